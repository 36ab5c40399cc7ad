/*
 * Encodes and checks the fields of the record lines. Text is escaped byte by byte through the
 * precomputed kForms table, and Unescape reverses it. Checksums become fixed-width hexadecimal
 * fields, and decimal fields are parsed. Fields splits a line, and Body checks a record's header
 * and "END" frame. Unescape and ParseHexField share HexDigit, which takes only capital letters, so
 * a lowercase "%e3" or "ff" field is refused.
 */
#include "app/RecordText.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

namespace app::record {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each byte as a field holds it: itself, or "%" and two digits.
struct Form {
    char text[4];
    std::size_t size;
};
// Only bytes 0x21 to 0x7E other than "%" stand as themselves. For example, the blank 0x20 becomes
// "%20", "%" becomes "%25" and byte 0xE3 becomes "%E3".
constexpr std::array<Form, 256> kForms = [] {
    std::array<Form, 256> forms{};
    for (std::size_t b = 0; b < forms.size(); ++b) {
        if (b > 0x20 && b < 0x7F && b != '%') forms[b] = {{static_cast<char>(b)}, 1};
        else forms[b] = {{'%', kHex[b >> 4], kHex[b & 15]}, 3};
    }
    return forms;
}();

} // namespace

std::string Escape(std::string_view s)
{
    std::string out;
    EscapeTo(out, s);
    return out;
}

void EscapeTo(std::string& out, std::string_view s)
{
    // The field's length first; then each byte's form goes in whole (room
    // for the last one's four bytes), and the field's own length stands.
    std::size_t size = 0;
    for (const char c : s) size += kForms[static_cast<unsigned char>(c)].size;
    const std::size_t start = out.size();
    // Each memcpy copies all four bytes of a form, even a one-byte one, so the last copy needs
    // spare room past the field. For "a b" the size is 1+3+1 = 5 and the buffer is 9; the final
    // resize trims back to 5.
    out.resize(start + size + sizeof(Form::text));
    char* to = out.data() + start;
    for (const char c : s) {
        const Form& form = kForms[static_cast<unsigned char>(c)];
        std::memcpy(to, form.text, sizeof form.text);
        to += form.size;
    }
    out.resize(start + size);
}

std::optional<std::string> Unescape(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // A "%" needs two bytes after it, so "ab%4" (one byte left) gives nothing.
        if (i + 2 >= s.size()) return std::nullopt;
        const int hi = HexDigit(s[i + 1]);
        const int lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::string HexField(std::uint64_t value)
{
    char text[17];
    // The digits fill from the right, low nibble first, and leading zeros are kept: 255 gives
    // "00000000000000FF".
    for (int i = 15; i >= 0; --i, value >>= 4) text[i] = kHex[value & 15];
    text[16] = '\0';
    return text;
}

std::optional<std::uint64_t> ParseHexField(std::string_view s)
{
    std::uint64_t value = 0;
    if (s.size() != 16) return std::nullopt;
    for (const char c : s) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        // Sixteen four-bit digits exactly fill 64 bits, so this shift cannot overflow.
        value = value << 4 | static_cast<std::uint64_t>(d);
    }
    return value;
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view s)
{
    std::uint64_t n = 0;
    // A leading blank or sign is refused here; a value past 2^64-1 makes from_chars fail.
    if (s.empty() || s[0] < '0' || s[0] > '9') return std::nullopt;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return n;
}

std::optional<std::int64_t> ParseLength(std::string_view s)
{
    const std::optional<std::uint64_t> n = ParseUnsigned(s);
    if (!n || *n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(*n);
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    // With "<=", an empty line yields one empty field, and "a " yields {"a", ""}.
    while (at <= line.size()) {
        const std::size_t blank = line.find(' ', at);
        const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
        fields.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return fields;
}

std::optional<std::vector<std::string_view>> Body(std::string_view text, std::string_view header)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        // A last line without CR LF makes the whole text fail.
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    // The header and "END" must be separate lines; the body between them may be empty.
    if (lines.size() < 2 || lines.front() != header || lines.back() != "END") return std::nullopt;
    return std::vector<std::string_view>(lines.begin() + 1, lines.end() - 1);
}

} // namespace app::record
