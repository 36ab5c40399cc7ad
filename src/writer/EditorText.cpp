#include "writer/EditorText.h"

#include <unordered_set>

#include "app/AppendJournal.h"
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

// The kinds of code point the UTF-8 reading is judged by.
enum class Kind {
    Text,      // text a person writes, anywhere
    JisLetter, // a Greek or Cyrillic letter JIS X 0208 has: text, and a base for a mark
    Letter,    // a Latin-1, Latin Extended, IPA, other Greek or Cyrillic letter: text alone
    Mark,      // a combining diacritical mark: text after a letter only
    NotText,   // a C1 control, another script
};

bool In(char32_t cp, char32_t first, char32_t last) { return cp >= first && cp <= last; }

Kind KindOf(char32_t cp)
{
    if (cp < 0x80) return Kind::Text;
    if (cp < 0xA0) return Kind::NotText;
    if (cp < 0xC0 || cp == 0xD7 || cp == 0xF7) return Kind::Text;
    if (cp < 0x300) return Kind::Letter;
    if (cp < 0x370) return Kind::Mark;
    if (In(cp, 0x391, 0x3A1) || In(cp, 0x3A3, 0x3A9) || In(cp, 0x3B1, 0x3C1) || In(cp, 0x3C3, 0x3C9) || cp == 0x401 ||
        In(cp, 0x410, 0x44F) || cp == 0x451)
        return Kind::JisLetter;
    if (cp < 0x530) return Kind::Letter;
    if (cp < 0x2000) return Kind::NotText;
    if (cp < 0x2C00 || In(cp, 0x2E00, 0x9FFF) || In(cp, 0xAC00, 0xD7A3) || In(cp, 0xE000, 0xFAFF) ||
        In(cp, 0xFE00, 0xFE1F) || In(cp, 0xFE30, 0xFE6F) || cp == 0xFEFF || In(cp, 0xFF00, 0xFFEF) ||
        In(cp, 0x1F000, 0x1FBFF) || In(cp, 0x20000, 0x3FFFF) || In(cp, 0xE0000, 0xE01EF))
        return Kind::Text;
    return Kind::NotText;
}

// The next code point of strict UTF-8 at s[i] (s[i] >= 0x80), advancing i;
// nothing (i unchanged) when the bytes there are no such character.
std::optional<char32_t> NextStrict(std::string_view s, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t cp;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 1;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 2;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 3;
        cp = b & 0x07;
    } else {
        return std::nullopt;
    }
    if (i + n >= s.size()) return std::nullopt;
    for (std::size_t k = 1; k <= n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    i += n + 1;
    return cp;
}

bool AsciiLetter(char32_t cp) { return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'); }

// Whether the bytes are strict UTF-8, and whether their UTF-8 reading is
// text a person writes (Readings::utf8IsText).
void JudgeUtf8(std::string_view s, Readings& readings)
{
    bool text = true;
    Kind before = Kind::Text;
    bool markMayFollow = false; // the code point before is a letter, or a mark after one
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            markMayFollow = AsciiLetter(static_cast<unsigned char>(s[i]));
            before = Kind::Text;
            ++i;
            continue;
        }
        const std::optional<char32_t> cp = NextStrict(s, i);
        if (!cp) {
            readings.strictUtf8 = false;
            readings.utf8IsText = false;
            return;
        }
        const Kind kind = KindOf(*cp);
        if (kind == Kind::NotText || (kind == Kind::Letter && before == Kind::Letter) ||
            (kind == Kind::Mark && !markMayFollow))
            text = false;
        markMayFollow = kind == Kind::Letter || kind == Kind::JisLetter || (kind == Kind::Mark && markMayFollow);
        before = kind;
    }
    readings.strictUtf8 = true;
    readings.utf8IsText = text;
}

bool HalfWidthKatakana(unsigned char b) { return b >= 0xA1 && b <= 0xDF; }

// A level-2 kanji or an NEC-selected or IBM extension kanji.
bool LevelTwoOrExtension(unsigned lead, unsigned trail)
{
    const unsigned code = lead << 8 | trail;
    return In(code, 0x989F, 0xEAA4) || In(code, 0xED40, 0xEEEC) || In(code, 0xFA5C, 0xFC4B);
}

// Whether the CP932 reading of the bytes is text a person writes
// (Readings::cp932IsText).
bool Cp932IsText(std::string_view s)
{
    std::size_t doubleByte = 0; // double-byte characters
    std::size_t kanji = 0;      // of them level-2 or extension kanji
    std::size_t groups = 0;     // of those followed by one half-width katakana alone
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80 || HalfWidthKatakana(b)) {
            ++i;
            continue;
        }
        if (ui::cp932::CharLength(s, i) != 2) return false;
        const auto trail = static_cast<unsigned char>(s[i + 1]);
        if (b >= 0xF0 && b <= 0xF9) return false; // user-defined
        ++doubleByte;
        i += 2;
        if (!LevelTwoOrExtension(b, trail)) continue;
        ++kanji;
        if (i < s.size() && HalfWidthKatakana(static_cast<unsigned char>(s[i])) &&
            (i + 1 >= s.size() || !HalfWidthKatakana(static_cast<unsigned char>(s[i + 1]))))
            ++groups;
    }
    return !(groups >= 2 && 2 * kanji > doubleByte);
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

WrittenLine WrittenLineOf(std::string_view cp932) { return WrittenLineOf(cp932, ui::cp932::Decode(cp932)); }

WrittenLine WrittenLineOf(std::string_view cp932, std::string_view utf8)
{
    return WrittenLine{app::Checksum(cp932), app::Checksum(utf8)};
}

LineEvidence EvidenceOfLines(std::string_view raw, const std::vector<WrittenLine>& written)
{
    if (written.empty()) return LineEvidence::None;
    std::unordered_set<std::uint64_t> present;
    for (const std::string_view line : SplitLines(raw)) present.insert(app::Checksum(line));
    std::unordered_set<std::uint64_t> cp932Forms;
    std::unordered_set<std::uint64_t> utf8Forms;
    for (const WrittenLine& line : written) {
        cp932Forms.insert(line.cp932);
        utf8Forms.insert(line.utf8);
    }
    bool utf8 = false;
    for (const WrittenLine& line : written) {
        if (line.cp932 == line.utf8) continue;
        if (present.contains(line.cp932) && !utf8Forms.contains(line.cp932)) return LineEvidence::ShiftJis;
        utf8 = utf8 || (present.contains(line.utf8) && !cp932Forms.contains(line.utf8));
    }
    return utf8 ? LineEvidence::Utf8 : LineEvidence::None;
}

Readings ReadingsOf(std::string_view raw)
{
    Readings readings;
    readings.nonAscii = HasNonAscii(raw);
    JudgeUtf8(raw, readings);
    readings.cp932IsText = Cp932IsText(raw);
    return readings;
}

bool Utf8WithoutEvidence(std::string_view raw)
{
    if (!HasNonAscii(raw)) return false;
    Readings readings;
    JudgeUtf8(raw, readings);
    return readings.utf8IsText && !Cp932IsText(raw);
}

bool SavedAsUtf8(std::string_view raw, const std::vector<WrittenLine>& written)
{
    if (raw.starts_with(kByteOrderMark)) return true;
    switch (EvidenceOfLines(raw, written)) {
    case LineEvidence::ShiftJis: return false;
    case LineEvidence::Utf8: return true;
    case LineEvidence::None: break;
    }
    return Utf8WithoutEvidence(raw);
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
