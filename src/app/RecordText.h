#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small records the program keeps in its folder beside the user's
// files (the append journal, what it knows of the composition and of the
// upload file): ASCII lines ended CR LF, a header line first and "END"
// last, each line fields separated by one blank.
namespace app::record {

// A text (a path) as one field: every byte outside printable ASCII, the
// blank and "%" written %XX.
std::string Escape(std::string_view s);
// The same, appended to out.
void EscapeTo(std::string& out, std::string_view s);
// The text of such a field; nothing when a "%" is not followed by two
// capital hexadecimal digits.
std::optional<std::string> Unescape(std::string_view s);

// A 64-bit value (a checksum) as 16 capital hexadecimal digits, and back;
// nothing unless the field is exactly that.
std::string HexField(std::uint64_t value);
std::optional<std::uint64_t> ParseHexField(std::string_view s);

// A decimal number from 0 on, without sign or blanks; nothing otherwise
// or when it does not fit.
std::optional<std::uint64_t> ParseUnsigned(std::string_view s);
// The same as a length or an offset: nothing past the largest int64.
std::optional<std::int64_t> ParseLength(std::string_view s);

// The fields of a line, split at each blank (two blanks make an empty
// field between them).
std::vector<std::string_view> Fields(std::string_view line);

// The lines of a record between its header line and "END" (each without
// its CR LF); nothing when the text is not wholly such lines, every one
// ended CR LF, beginning with the header and ending with "END".
std::optional<std::vector<std::string_view>> Body(std::string_view text, std::string_view header);

} // namespace app::record
