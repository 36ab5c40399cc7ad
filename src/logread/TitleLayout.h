#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The pieces of a TitleLine that more than one host grammar builds. Lines
// arrive as raw CP932 bytes; each field is cut from them by byte columns
// and decoded on its own (DecodeField), so a field cut through a double-byte
// character keeps its bytes and the later columns stay in place.
namespace logread {

// The board fields of mail and telegrams.
inline constexpr const char* kMailField = "MAIL    ";
inline constexpr const char* kTelegramField = "TELEGRAM";

// Byte n (1-based) of a raw line is c; a line shorter than n has no such
// byte, so "byte n is not a blank" holds for it.
inline bool ByteIs(std::string_view raw, std::size_t n, char c) { return raw.size() >= n && raw[n - 1] == c; }

// A byte scan: the bytes from 1-based byte `from` on, stopping before the
// first blank or after `max` bytes.
std::string_view BytesToBlank(std::string_view raw, int from, int max);

// The board field of a board line whose symbol starts after its first
// `skip` bytes: the characters up to the first `stop` character, at most 8,
// padded with blanks to 8 bytes (a longer symbol of full-width characters
// stays whole).
std::string SymbolBoardField(std::string_view raw, std::size_t skip, char32_t stop);

// The fixed list layout, each field (UTF-8) filled with blanks to its width
// and a longer one kept whole: board field (8 bytes), blank, NUM (5), two
// blanks, ID (8), blank, HANDLE (16), blank, RESP (7), blank, TITLE. With an
// 8-byte board field the fields start at bytes 10, 17, 26, 43 and 51.
std::string FixedTitleLine(std::string_view board, std::string_view num, std::string_view id,
                           std::string_view handle, std::string_view resp, std::string_view title);

// "0" characters in front of the text until it is `bytes` bytes long.
std::string ZeroFill(std::string_view text, int bytes);

}  // namespace logread
