#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "logread/LogParser.h"

// The fixed list part of the TitleLine of hosts 2 to 7, and the column rules
// by which their grammars cut its fields out of log lines. Columns are
// 1-based CP932 byte columns of the raw line (a full-width character counts
// 2) unless a rule counts characters; a field cut through a double-byte
// character keeps its lone byte, so later columns never move.
namespace logread {

// The board field of mail, which later messages without a board line of
// their own inherit.
inline constexpr const char* kMailBoardField = "MAIL    ";
// The board field of telegrams.
inline constexpr const char* kTelegramBoardField = "TELEGRAM";

// The fields of a fixed-layout TitleLine (UTF-8), as a grammar cuts them;
// FixedTitleLine fills each to its width.
struct TitleFields {
    std::string num;    // bytes 10-14; empty where the host gives no number
    std::string id;     // 17-24
    std::string handle; // 26-41
    std::string resp;   // 43-49: "Re" and the replied-to number as the
                        // grammar forms it, written as it is; empty: blanks
    std::string title;  // from 51
};

// The board field, a blank, NUM, two blanks, ID, a blank, HANDLE, a blank,
// RESP, a blank and TITLE. NUM, ID and HANDLE are padded with blanks to
// their widths, an empty RESP is 7 blanks; a longer field (or board field)
// is kept whole, and so is a shorter RESP: every later column moves by the
// difference.
std::string FixedTitleLine(std::string_view board, const TitleFields& fields);

// How far a board field longer than its 8 bytes (a full-width code, a long
// NIFTY-Serve name) moves every later column of its TitleLine: the bytes of
// the field up to its first blank beyond 8.
int BoardFieldExcess(std::string_view titleLine);

// Records a message on the running board; its sender is the ID
// trimmed of blanks.
void RecordFixed(ParseContext& ctx, std::int64_t pos, int kind, const TitleFields& fields);
// The same with a board field of its own, the running board left as it is; boardName:
// the long board name written with the message, if any.
void RecordFixed(ParseContext& ctx, std::int64_t pos, int kind, const TitleFields& fields, std::string_view board,
                 const std::string* boardName = nullptr);

// A board line of an 8-byte board field: it becomes the running board, and the
// board list of the read gets it as it is.
void AnnounceBoardField(ParseContext& ctx, std::string field);

// Byte n of a raw line is c; a line shorter than n has no byte n, so it is
// not c (and such a byte counts as "not a blank").
inline bool ByteIs(std::string_view raw, std::size_t n, char c) { return raw.size() >= n && raw[n - 1] == c; }

// Single bytes of a raw line from column `from` on, at most n, stopping
// before the first byte equal to stop; the scan length is the size of the
// result.
std::string_view ByteScan(std::string_view raw, int from, char stop, int n);

// No character stops a scan.
inline constexpr char32_t kNoStop = 0xFFFFFFFF;

// Characters of a raw line from character `from` (1-based) on, at most n,
// stopping before the first character equal to stop; as UTF-8 text.
std::string CharScan(std::string_view raw, int from, char32_t stop, int n);

// Characters of a raw line from character `from` (1-based) on, without the
// last `dropLast` characters of the line; empty when the line ends before
// that.
std::string CharsFrom(std::string_view raw, int from, int dropLast = 0);

// The text of length raw bytes from a column on (fewer where the line ends
// earlier), blanks at both ends removed.
std::string TrimmedField(std::string_view raw, int from, int length);

// "0" characters before the value until it is 5 bytes long; a value of 5
// bytes or more stays as it is.
std::string ZeroFill(std::string_view value);

// RESP of a reply: "Re" and the replied-to number zero-filled.
std::string ResponseField(std::string_view number);

// The title of a line whose title, from column `from`, may begin with a
// reply mark: the mark, the replied-to number up to `close` (at most 4
// bytes), then `skip` more bytes (the close and what follows it) before the
// title; RESP names the number. Without the mark RESP stays blank and the
// title runs from `from`. With `numbered`, only the mark followed by one to
// four digits and `close` is a reply: a title that merely begins with the
// mark keeps it, whole, and RESP stays blank.
void CutReplyTitle(std::string_view raw, int from, std::string_view mark, char close, int skip, TitleFields& fields,
                   bool numbered = false);

// A board field scanned by characters: from character `from` of the raw
// line, up to stop, at most 8 characters, padded with blanks to 8 bytes
// (8 full-width characters stay whole).
std::string ScannedBoardField(std::string_view raw, int from, char32_t stop);

// The sender of a message line: ID a byte scan from idColumn up to a blank,
// at most 8 bytes; HANDLE the 16 bytes that follow the byte after the ID
// (the rest of the line when shorter).
void ScanIdAndHandle(std::string_view raw, int idColumn, TitleFields& fields);

} // namespace logread
