#include "logread/TitleLayout.h"

#include "app/Sjis.h"
#include "ui/Cp932.h"

namespace logread {

std::string FixedTitleLine(std::string_view board, const TitleFields& fields)
{
    std::string line = PadRight(board, 8);
    line += ' ';
    line += PadRight(fields.num, 5);
    line += "  ";
    line += PadRight(fields.id, 8);
    line += ' ';
    line += PadRight(fields.handle, 16);
    line += ' ';
    line += PadRight(fields.resp, 7);
    line += ' ';
    line += fields.title;
    return line;
}

void RecordFixedTitle(ParseContext& ctx, std::int64_t pos, std::string_view boardField, const TitleFields& fields,
                      int kind, const std::string* boardName)
{
    MessageRecord record;
    record.pos = pos;
    record.title = FixedTitleLine(boardField, fields);
    record.kind = kind;
    record.sender = TrimBlanks(fields.id);
    record.boardName = boardName;
    ctx.Record(std::move(record));
}

std::string_view ByteScan(std::string_view raw, int from, char stop, int n)
{
    const std::string_view bytes = BytesMid(raw, from, n);
    return bytes.substr(0, bytes.find(stop));
}

std::string ScannedBoardField(std::string_view raw, int from, char32_t stop)
{
    const std::string text = DecodeField(raw);
    std::size_t i = 0;
    for (int c = 1; c < from && i < text.size(); ++c) ui::cp932::NextCodePoint(text, i);
    std::size_t begin = i;
    std::size_t end = i;
    for (int chars = 0; chars < 8 && i < text.size(); ++chars) {
        std::size_t next = i;
        if (ui::cp932::NextCodePoint(text, next) == stop) break;
        i = end = next;
    }
    return PadRight(std::string_view(text).substr(begin, end - begin), 8);
}

std::string ZeroFill(std::string_view value)
{
    const int length = SJIS_LEN(value);
    if (length >= 5) return std::string(value);
    return std::string(static_cast<std::size_t>(5 - length), '0') + std::string(value);
}

}  // namespace logread
