#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text files the user's editor saves (the composition file, the upload
// file): whether the editor turned them into UTF-8, and their upload form.
//
// Shift-JIS bytes can be valid UTF-8 too: a half-width katakana (C2-DF)
// followed by a half-width katakana or the lead byte (81-9F) of a
// full-width character makes a 2-byte UTF-8 character ("ﾃｽﾄ。" is
// C3 BD C4 81 42, "ýāB"), and a level-2 kanji (lead E0-EA) followed by a
// half-width katakana a 3-byte one. So the encoding is decided from
// evidence first, and bytes that read well both ways go as they are.
namespace writer {

// A non-ASCII line the program wrote into a file the editor is to edit,
// as checksums (app::Checksum) of the two forms it can stand in there: its
// CP932 bytes, and its UTF-8 form (what an editor that saves in UTF-8 makes
// of it).
struct WrittenLine {
    std::uint64_t cp932 = 0;
    std::uint64_t utf8 = 0;
    bool operator==(const WrittenLine&) const = default;
};
// The line written as these CP932 bytes; its UTF-8 form is what they read
// as.
WrittenLine WrittenLineOf(std::string_view cp932);
// The same with its UTF-8 form given (a line written in UTF-8).
WrittenLine WrittenLineOf(std::string_view cp932, std::string_view utf8);

// What the program's lines tell of a file: Shift-JIS when one of them
// stands in it as a line in its CP932 form; else UTF-8 when one stands in
// it in its UTF-8 form; else nothing. A line whose CP932 form is another
// one's UTF-8 form tells nothing.
enum class LineEvidence { None, ShiftJis, Utf8 };
LineEvidence EvidenceOfLines(std::string_view raw, const std::vector<WrittenLine>& written);

// The two readings of bytes, judged without evidence.
struct Readings {
    bool nonAscii = false;   // a byte beyond ASCII
    bool strictUtf8 = false; // valid UTF-8: no overlong form, surrogate or code point past U+10FFFF
    // Its UTF-8 reading is text a person writes: ASCII; kana (the
    // half-width katakana U+FF61-FF9F too), kanji (CJK blocks U+2E80-9FFF,
    // compatibility ideographs, the supplementary ideographic planes and
    // their variation selectors), full-width forms, CJK punctuation, Hangul
    // syllables, private use characters (the user-defined ones of CP932
    // read as such); the symbols Japanese text uses (the Latin-1 symbols
    // U+00A0-00BF, × and ÷; general punctuation, letterlike, number forms,
    // arrows, mathematical and technical signs, enclosed alphanumerics, box
    // drawing, geometric shapes, miscellaneous symbols and dingbats
    // U+2000-2BFF and U+2E00-2E7F; the vertical, compatibility and small
    // forms) and emoji (U+1F000-1FBFF, with their variation selectors and
    // tags); and letters of Latin-1, Latin Extended, IPA, the spacing
    // modifiers, Greek and Cyrillic standing alone. It is not when it holds
    // a C1 control (U+0080-009F); two such letters side by side (the Greek
    // and Cyrillic letters JIS X 0208 has excepted: they stand together in
    // Japanese text and in faces like "(ΦωΦ)"); a combining mark
    // (U+0300-036F) after anything but a letter or another such mark; or
    // any other script (Armenian to NKo U+0530-07FF, U+0800-1FFF,
    // U+2C00-2DFF, U+A000-ABFF, ...). That is what Shift-JIS read as UTF-8
    // looks like ("ﾃｽﾄ。" reads "ýāB").
    bool utf8IsText = false;
    // Its CP932 reading is text a person writes: every byte begins a
    // CP932 character (not 80, A0, FD-FF, a lead byte without a valid trail
    // byte, an unassigned code), no user-defined character (F040-F9FC), and
    // it does not look like UTF-8 read as CP932. It does when at least two
    // of its level-2 or extension kanji (level 2: 989F-EAA4; NEC-selected
    // IBM extension: ED40-EEEC; IBM extension: FA5C-FC4B) are each followed
    // by one half-width katakana alone (no half-width katakana after it),
    // and more than half of its double-byte characters are such kanji: a
    // 3-byte UTF-8 character reads in CP932 as such a kanji and, mostly,
    // a half-width katakana ("日本" reads "譌･譛ｬ").
    bool cp932IsText = false;
};
Readings ReadingsOf(std::string_view raw);

// Whether bytes without evidence are UTF-8: only when they are valid
// UTF-8 beyond ASCII whose UTF-8 reading is text a person writes and whose
// CP932 reading is not. Bytes that read well both ways (a single 3-byte
// UTF-8 character is also a level-2 kanji and a half-width katakana), or
// neither, are Shift-JIS: they go byte for byte.
bool Utf8WithoutEvidence(std::string_view raw);

// Whether bytes an editor saved are UTF-8 rather than Shift-JIS: UTF-8 when
// they begin with a byte-order mark; otherwise as the program's own lines
// in them tell (EvidenceOfLines); without such evidence by
// Utf8WithoutEvidence.
bool SavedAsUtf8(std::string_view raw, const std::vector<WrittenLine>& written = {});

// The upload form of such bytes: every line (split at CR LF, LF or CR; no
// bytes are one empty line) ended by CR LF; UTF-8 converted to CP932
// without its byte-order mark, anything else byte for byte. Nothing when a
// UTF-8 character has no CP932 form, with *refusal naming the line of
// `what` ("作成文章", "一括アップロード用ファイル").
std::optional<std::string> UploadForm(std::string_view raw, bool utf8, const std::string& what,
                                      std::string* refusal = nullptr);

// Whether bytes hold anything beyond ASCII.
bool HasNonAscii(std::string_view bytes);

} // namespace writer
