/*
 * Builds the fixed-layout TitleLine of a message from its cut fields, records the message, and
 * gives the host grammars the helpers that cut those fields from raw CP932 log lines. A grammar
 * fills a TitleFields with the byte and character scans and the reply-title and sender cuts. It
 * then calls RecordFixed, which joins the fields through FixedTitleLine and hands the record to
 * the context. The running board field is kept in ctx.shared.currentBoardField. AnnounceBoardField
 * sets it, and the RecordFixed without a board argument reads it, so messages take whichever board
 * was announced last.
 */
#include "logread/TitleLayout.h"

#include <algorithm>

#include "app/Sjis.h"
#include "ui/Cp932.h"

namespace logread {

namespace {

// Appends text filled with blanks to the given CP932 bytes.
void AppendPadded(std::string& line, std::string_view text, std::size_t bytes)
{
    line += text;
    // The width is what ui::cp932::ByteLength measures, not text.size(); a text already as wide as
    // `bytes` or wider gets no blanks and is kept whole.
    const std::size_t length = ui::cp932::ByteLength(text);
    if (bytes > length) line.append(bytes - length, ' ');
}

} // namespace

int BoardFieldExcess(std::string_view titleLine)
{
    // With no blank, find gives npos and substr takes the whole line. Example: "ABCDEFGHIJ 00012
    // ..." has 10 bytes before the blank, so the excess is 2.
    const std::size_t blank = titleLine.find(' ');
    const int bytes = app::SjisLength(titleLine.substr(0, blank));
    return bytes > 8 ? bytes - 8 : 0;
}

std::string FixedTitleLine(std::string_view board, const TitleFields& fields)
{
    std::string line;
    // The 42 covers the fixed blanks plus the padded widths (1+5+2+8+1+16+1+7+1). The field sizes
    // are added on top, so the fixed layout never reallocates.
    line.reserve(board.size() + 42 + fields.num.size() + fields.id.size() + fields.handle.size() + fields.resp.size() +
                 fields.title.size());
    // With an 8-byte board field the columns come out as: board 1-8, NUM 10-14, ID 17-24, HANDLE
    // 26-41, RESP 43-49, TITLE from 51.
    line += board;
    line += ' ';
    AppendPadded(line, fields.num, 5);
    line += "  ";
    AppendPadded(line, fields.id, 8);
    line += ' ';
    AppendPadded(line, fields.handle, 16);
    line += ' ';
    // A non-empty RESP is written unpadded. ResponseField's 7 bytes ("Re00012") fill the width
    // exactly, and any other length moves the title.
    if (fields.resp.empty()) line.append(7, ' ');
    else line += fields.resp;
    line += ' ';
    line += fields.title;
    return line;
}

void RecordFixed(ParseContext& ctx, std::int64_t pos, int kind, const TitleFields& fields)
{
    // The running board field set by AnnounceBoardField is used, with no long board name.
    RecordFixed(ctx, pos, kind, fields, ctx.shared.currentBoardField);
}

void RecordFixed(ParseContext& ctx, std::int64_t pos, int kind, const TitleFields& fields, std::string_view board,
                 const std::string* boardName)
{
    MessageRecord record;
    record.pos = pos;
    record.title = FixedTitleLine(board, fields);
    record.kind = kind;
    // The title line keeps the padded ID, but the sender has no blanks.
    record.sender = app::TrimBlanks(fields.id);
    record.boardName = boardName;
    ctx.Record(std::move(record));
}

void AnnounceBoardField(ParseContext& ctx, std::string field)
{
    // The field is moved into the shared state first, so the announcement must read the shared
    // copy, not the moved-from argument.
    ctx.shared.currentBoardField = std::move(field);
    ctx.AnnounceBoard(ctx.shared.currentBoardField);
}

std::string_view ByteScan(std::string_view raw, int from, char stop, int n)
{
    const std::string_view piece = app::BytesMid(raw, from, n);
    // With no stop byte the whole piece is kept; a stop at the first byte gives an empty scan.
    return piece.substr(0, piece.find(stop));
}

std::string CharScan(std::string_view raw, int from, char32_t stop, int n)
{
    // Only the n characters from character `from` on are decoded.
    const std::string_view rest = raw.substr(ui::cp932::CharStart(raw, from > 1 ? from - 1 : 0));
    // A negative n counts as 0 and yields empty text.
    const std::string text = app::DecodeField(rest.substr(0, ui::cp932::CharStart(rest, n > 0 ? n : 0)));
    std::size_t i = 0;
    for (int taken = 0; taken < n && i < text.size(); ++taken) {
        std::size_t next = i;
        // kNoStop matches no decoded character, so such a scan takes all n characters. Example:
        // "ABC/DE" from 1, stop '/', n 8 gives "ABC".
        if (ui::cp932::NextCodePoint(text, next) == stop) break;
        i = next;
    }
    return text.substr(0, i);
}

std::string CharsFrom(std::string_view raw, int from, int dropLast)
{
    // Only the characters from character `from` on are decoded: the
    // characters dropped from the end may reach back before it, and then
    // nothing is left.
    const std::string text = app::DecodeField(raw.substr(ui::cp932::CharStart(raw, from > 1 ? from - 1 : 0)));
    std::size_t end = text.size();
    // Each step drops one whole UTF-8 character. Example: "あい" (6 bytes) with dropLast 1 ends at
    // byte 3, giving "あ"; dropLast 3 runs out and returns empty.
    for (int dropped = 0; dropped < dropLast; ++dropped) {
        if (end == 0) return {};
        // Back over the continuation bytes of the last UTF-8 character.
        do --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    }
    return text.substr(0, end);
}

std::string TrimmedField(std::string_view raw, int from, int length)
{
    // BytesMid gives fewer bytes where the line is short; trimming comes after decoding, so blanks
    // inside the field stay.
    return app::TrimBlanks(app::DecodeField(app::BytesMid(raw, from, length)));
}

std::string ZeroFill(std::string_view value)
{
    const int len = app::SjisLength(value);
    // Example: "12" is 2 bytes and gets three zeros, giving "00012"; "123456" stays as it is.
    return len >= 5 ? std::string(value) : std::string(static_cast<std::size_t>(5 - len), '0') + std::string(value);
}

// Five zero-filled digits after "Re" make 7 bytes, the RESP width.
std::string ResponseField(std::string_view number) { return "Re" + ZeroFill(number); }

namespace {

// One to four digits closed by `close` at `from`.
bool IsReplyNumber(std::string_view raw, int from, char close)
{
    // Five bytes hold at most four digits and the close. For "12345)" the close lies beyond them
    // (npos), so that number is rejected.
    const std::string_view piece = app::BytesMid(raw, from, 5);
    const std::size_t end = piece.find(close);
    // A close at the first byte means no digits; no close within five bytes means too long or
    // absent.
    if (end == 0 || end == std::string_view::npos) return false;
    return std::all_of(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(end),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void CutReplyTitle(std::string_view raw, int from, std::string_view mark, char close, int skip, TitleFields& fields,
                   bool numbered)
{
    const int markLength = static_cast<int>(mark.size());
    const int number = from + markLength;
    // A missing mark, or with `numbered` a mark not followed by a proper number, leaves RESP
    // untouched and keeps the whole rest as title.
    if (app::BytesMid(raw, from, markLength) != mark || (numbered && !IsReplyNumber(raw, number, close))) {
        fields.title = app::DecodeField(app::BytesMid(raw, from));
        return;
    }
    // Example: mark "Re:" at column 51, so the number starts at 54. Given "12)", replied is "12",
    // RESP becomes "Re00012" and the title starts at 56+skip.
    const std::string_view replied = ByteScan(raw, number, close, 4);
    fields.resp = ResponseField(app::DecodeField(replied));
    fields.title = app::DecodeField(app::BytesMid(raw, number + static_cast<int>(replied.size()) + skip));
}

std::string ScannedBoardField(std::string_view raw, int from, char32_t stop)
{
    // PadRight only fills short fields: 8 full-width characters (16 bytes) are kept whole.
    return app::PadRight(CharScan(raw, from, stop, 8), 8);
}

void ScanIdAndHandle(std::string_view raw, int idColumn, TitleFields& fields)
{
    // The ID stops at a blank or after 8 bytes.
    const std::string_view id = ByteScan(raw, idColumn, ' ', 8);
    fields.id = app::DecodeField(id);
    // The handle starts one byte after the ID, skipping the blank that ended it. Example: idColumn
    // 53 and an 8-byte ID give a handle from byte 62.
    fields.handle = app::DecodeField(app::BytesMid(raw, idColumn + 1 + static_cast<int>(id.size()), 16));
}

} // namespace logread
