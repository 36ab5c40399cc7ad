#include "writer/EditorText.h"

#include <unordered_set>

#include "ui/Cp932.h"

namespace writer {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of raw, without their ends.
std::vector<std::string_view> SplitLines(std::string_view raw)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] != '\r' && raw[i] != '\n') {
            ++i;
            continue;
        }
        lines.push_back(raw.substr(start, i - start));
        i += (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < raw.size() || lines.empty()) lines.push_back(raw.substr(start));
    return lines;
}

// What strict UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF) makes of the bytes.
struct Utf8Scan {
    bool valid = true;
    bool onlyUtf8 = false; // a sequence half-width katakana pairs cannot make
};

Utf8Scan ScanUtf8(std::string_view s)
{
    Utf8Scan scan;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n;
        char32_t cp;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            cp = b & 0x07;
        } else {
            scan.valid = false;
            return scan;
        }
        if (i + n >= s.size()) {
            scan.valid = false;
            return scan;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                scan.valid = false;
                return scan;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) {
            scan.valid = false;
            return scan;
        }
        // Two half-width katakana (A1-DF each) make C2-DF A1-BF only.
        if (n > 1 || static_cast<unsigned char>(s[i + 1]) < 0xA1) scan.onlyUtf8 = true;
        i += n + 1;
    }
    return scan;
}

// CP932 bytes of a UTF-8 line; nothing when a character has no CP932 form.
// The private-use characters that stand in memory for a byte beginning no
// character have none in an editor's text: written as their byte, it would
// pair with the next one into another character.
std::optional<std::string> LineToCp932(std::string_view utf8)
{
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = ui::cp932::NextCodePoint(utf8, i);
        if (ui::cp932::IsPreservedByte(cp)) return std::nullopt;
        const std::size_t before = out.size();
        ui::cp932::AppendChar(out, cp);
        if (cp != U'?' && out.size() == before + 1 && out.back() == '?') return std::nullopt;
    }
    return out;
}

} // namespace

bool HasNonAscii(std::string_view bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

bool SavedAsUtf8(std::string_view raw, const std::vector<std::string>& programLines)
{
    if (raw.starts_with(kByteOrderMark)) return true;
    const Utf8Scan scan = ScanUtf8(raw);
    if (!scan.valid || !scan.onlyUtf8) return false;
    if (programLines.empty()) return true;
    // The program's own Shift-JIS lines still there: the editor kept the
    // file in Shift-JIS.
    const std::vector<std::string_view> lines = SplitLines(raw);
    const std::unordered_set<std::string_view> present(lines.begin(), lines.end());
    for (const std::string& line : programLines)
        if (HasNonAscii(line) && present.contains(line)) return false;
    return true;
}

std::optional<std::string> UploadForm(std::string_view raw, bool utf8, const std::string& what, std::string* refusal)
{
    if (utf8 && raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
    std::string out;
    out.reserve(raw.size() + raw.size() / 16 + 2);
    int number = 0;
    for (std::string_view line : SplitLines(raw)) {
        ++number;
        if (!utf8) {
            out += line;
        } else if (std::optional<std::string> bytes = LineToCp932(line)) {
            out += *bytes;
        } else {
            if (refusal) *refusal = what + "の " + std::to_string(number) + " 行目に、Shift-JIS にない文字があります。";
            return std::nullopt;
        }
        out += "\r\n";
    }
    return out;
}

} // namespace writer
