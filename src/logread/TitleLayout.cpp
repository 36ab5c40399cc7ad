#include "logread/TitleLayout.h"

#include "app/Sjis.h"
#include "ui/Cp932.h"

namespace logread {

namespace {

// The byte offset in UTF-8 text at which character n (1-based) starts; the
// size of the text when it has fewer characters.
std::size_t CharOffset(std::string_view text, int n)
{
    std::size_t i = 0;
    for (int skip = 1; skip < n && i < text.size(); ++skip) ui::cp932::NextCodePoint(text, i);
    return i;
}

} // namespace

std::string FixedTitleLine(std::string_view board, const TitleFields& fields)
{
    std::string line(board);
    line += ' ';
    line += app::PadRight(fields.num, 5);
    line += "  ";
    line += app::PadRight(fields.id, 8);
    line += ' ';
    line += app::PadRight(fields.handle, 16);
    line += ' ';
    line += fields.resp.empty() ? std::string(7, ' ') : fields.resp;
    line += ' ';
    line += fields.title;
    return line;
}

void RecordFixed(ParseContext& ctx, std::int64_t pos, int kind, const TitleFields& fields)
{
    RecordFixed(ctx, pos, kind, fields, ctx.g.gCurBoard);
}

void RecordFixed(ParseContext& ctx, std::int64_t pos, int kind, const TitleFields& fields, std::string_view board,
                 const std::string* boardName)
{
    MessageRecord record;
    record.pos = pos;
    record.title = FixedTitleLine(board, fields);
    record.kind = kind;
    record.sender = app::TrimBlanks(fields.id);
    record.boardName = boardName;
    ctx.Record(std::move(record));
}

void AnnounceBoardField(ParseContext& ctx, std::string field)
{
    ctx.g.gCurBoard = std::move(field);
    ctx.AnnounceBoard(ctx.g.gCurBoard);
}

std::string_view ByteScan(std::string_view raw, int from, char stop, int n)
{
    const std::string_view piece = app::BytesMid(raw, from, n);
    return piece.substr(0, piece.find(stop));
}

std::string CharScan(std::string_view raw, int from, char32_t stop, int n)
{
    const std::string text = app::DecodeField(raw);
    std::size_t i = CharOffset(text, from);
    const std::size_t begin = i;
    for (int taken = 0; taken < n && i < text.size(); ++taken) {
        std::size_t next = i;
        if (ui::cp932::NextCodePoint(text, next) == stop) break;
        i = next;
    }
    return text.substr(begin, i - begin);
}

std::string CharsFrom(std::string_view raw, int from, int dropLast)
{
    const std::string text = app::DecodeField(raw);
    std::size_t end = text.size();
    for (int dropped = 0; dropped < dropLast; ++dropped) {
        if (end == 0) return {};
        // Back over the continuation bytes of the last UTF-8 character.
        do --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    }
    const std::size_t begin = CharOffset(text, from);
    return begin < end ? text.substr(begin, end - begin) : std::string();
}

std::string TrimmedField(std::string_view raw, int from, int length)
{
    return app::TrimBlanks(app::DecodeField(app::BytesMid(raw, from, length)));
}

std::string ZeroFill(std::string_view value)
{
    const int len = app::SJIS_LEN(value);
    return len >= 5 ? std::string(value) : std::string(static_cast<std::size_t>(5 - len), '0') + std::string(value);
}

std::string ResponseField(std::string_view number) { return "Re" + ZeroFill(number); }

void CutReplyTitle(std::string_view raw, int from, std::string_view mark, char close, int skip, TitleFields& fields)
{
    const int markLength = static_cast<int>(mark.size());
    if (app::BytesMid(raw, from, markLength) != mark) {
        fields.title = app::DecodeField(app::BytesMid(raw, from));
        return;
    }
    const int number = from + markLength;
    const std::string_view replied = ByteScan(raw, number, close, 4);
    fields.resp = ResponseField(app::DecodeField(replied));
    fields.title = app::DecodeField(app::BytesMid(raw, number + static_cast<int>(replied.size()) + skip));
}

std::string ScannedBoardField(std::string_view raw, int from, char32_t stop)
{
    return app::PadRight(CharScan(raw, from, stop, 8), 8);
}

void ScanIdAndHandle(std::string_view raw, int idColumn, TitleFields& fields)
{
    const std::string_view id = ByteScan(raw, idColumn, ' ', 8);
    fields.id = app::DecodeField(id);
    fields.handle = app::DecodeField(app::BytesMid(raw, idColumn + 1 + static_cast<int>(id.size()), 16));
}

} // namespace logread
