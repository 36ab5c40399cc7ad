#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Byte-column helpers. Texts are UTF-8 in memory, but every column, width
// and length below counts the bytes of the text's Shift-JIS (CP932) form:
// one byte for ASCII and half-width katakana, two for full-width characters.
// A cut never moves to a character boundary: cutting a double-byte character
// leaves a lone byte, decoded the byte-preserving way of ui::cp932 (a lone
// lead byte at the end becomes U+F700 + byte; a leading trail byte decodes
// on its own, e.g. 0x41 -> "A").

// Bytes of the CP932 form.
int SjisLength(std::string_view text);
// From 1-based byte column start, length bytes (to the end without a
// length). A start past the end or a length of 0 gives ""; a length beyond
// the end gives the rest. A start below 1 counts as 1, a negative length as 0.
std::string SjisMid(std::string_view text, int start, std::optional<int> length = std::nullopt);
// First / last n bytes; the whole text when n reaches its length, "" for n <= 0.
std::string SjisLeft(std::string_view text, int n);
std::string SjisRight(std::string_view text, int n);

inline constexpr int kSjisToBytes = 128; // UTF-8 text -> CP932 bytes
inline constexpr int kSjisToText = 64;   // CP932 bytes -> UTF-8 text
// Converts between UTF-8 text and CP932 bytes; any other mode returns the
// value unchanged.
std::string SjisConvert(std::string_view value, int mode);

// Raw CP932 bytes (lines of a log as read from disk), cut with the same
// column rules as SjisMid / SjisLeft / SjisRight. The views point into raw.
std::string_view BytesMid(std::string_view raw, int start, std::optional<int> length = std::nullopt);
std::string_view BytesLeft(std::string_view raw, int n);
std::string_view BytesRight(std::string_view raw, int n);
// UTF-8 text of a raw field (ui::cp932::Decode).
std::string DecodeField(std::string_view raw);

// "(日)" for Sunday through "(土)" for Saturday, from tm_wday.
std::string WeekdayMark(const std::tm& date);
// The folder that stands in for the Windows folder (no trailing slash).
std::string SystemFolder();

// Remove ASCII blanks (U+0020 only) at both ends / the start / the end.
std::string TrimBlanks(std::string_view text);
std::string LTrimBlanks(std::string_view text);
std::string RTrimBlanks(std::string_view text);

// The text followed by blanks up to `bytes` CP932 bytes; a longer text is
// returned whole.
std::string PadRight(std::string_view text, int bytes);

} // namespace app
