#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "logread/LogParser.h"

// The pieces of a TitleLine that more than one host grammar builds, and the
// column rules their fields are cut by. Lines arrive as raw CP932 bytes;
// columns are 1-based byte columns. Each field is cut from the raw bytes and
// decoded on its own (DecodeField), so a field cut through a double-byte
// character keeps its lone byte and the later columns stay in place.
namespace logread {

// The board fields of mail and telegrams.
inline constexpr const char* kMailBoardField = "MAIL    ";
inline constexpr const char* kTelegramBoardField = "TELEGRAM";

// The fields of a fixed-layout TitleLine (UTF-8), as a grammar cuts them;
// FixedTitleLine fills each to its width.
struct TitleFields {
    std::string num;     // bytes 10-14; empty where the host gives no number
    std::string id;      // 17-24
    std::string handle;  // 26-41
    std::string resp;    // 43-49: "Re" and the replied-to number, or empty
    std::string title;   // from 51
};

// The board field (8 bytes), a blank, NUM, two blanks, ID, a blank, HANDLE,
// a blank, RESP, a blank and TITLE; each field filled with blanks to its
// width, a longer one kept whole (and every later column moved by its
// excess).
std::string FixedTitleLine(std::string_view board, const TitleFields& fields);

// Records a message with the fixed TitleLine; the sender is the ID trimmed
// of blanks. boardName: the long board name written with it, if any.
void RecordFixedTitle(ParseContext& ctx, std::int64_t pos, std::string_view boardField, const TitleFields& fields,
                      int kind, const std::string* boardName = nullptr);

// Byte n (1-based) of a raw line is c; a line shorter than n has no such
// byte, so "byte n is not a blank" holds for it.
inline bool ByteIs(std::string_view raw, std::size_t n, char c) { return raw.size() >= n && raw[n - 1] == c; }

// Single bytes of a raw line from column `from` on, at most n, stopping
// before the first byte equal to stop.
std::string_view ByteScan(std::string_view raw, int from, char stop, int n);

// A board field scanned by characters: from character `from` of the raw
// line, up to stop, at most 8 characters, padded with blanks to 8 bytes
// (8 full-width characters stay whole).
std::string ScannedBoardField(std::string_view raw, int from, char32_t stop);

// "0" characters before the value until it is 5 bytes long; a value of 5
// bytes or more stays as it is.
std::string ZeroFill(std::string_view value);

}  // namespace logread
