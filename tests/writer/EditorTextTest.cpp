// Whether a file the user's editor saved is UTF-8 or Shift-JIS, where the
// bytes could be either: Shift-JIS half-width katakana and level-2 kanji
// can make valid UTF-8.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/Cp932.h"
#include "writer/EditorHandOver.h"
#include "writer/EditorText.h"

namespace {

// The three-byte UTF-8 byte-order mark; the cases below expect it to be dropped from the upload
// form and to outweigh the evidence of the program's own lines.
const std::string kBom = "\xEF\xBB\xBF";

// The rule without evidence: each reading judged, and the decision. The
// bytes are written out where they matter (CP932 or UTF-8 of the text
// named).
TEST(EditorText, WithoutEvidenceUtf8OnlyWhereOnlyItsReadingIsText)
{
    // Each row gives the three judgements ReadingsOf must report, and the decision. In every row
    // the decision is UTF-8 only when the bytes are strict UTF-8, that reading is text, and the
    // CP932 reading is not. A tie, where both readings are text, goes to Shift-JIS, as does ASCII
    // alone.
    const struct Case {
        const char* name;
        std::string raw;
        // Whether the bytes are well-formed UTF-8 at all; no row with this false has its UTF-8
        // reading judged text.
        bool strictUtf8;
        bool utf8IsText;
        bool cp932IsText;
        bool utf8; // the decision
    } cases[] = {
        // Shift-JIS that is valid UTF-8 too.
        {"ﾃｽﾄ。 (reads ýāB)", "\xC3\xBD\xC4\x81\x42\r\n", true, false, true, false},
        {"ﾃｽﾄ、ﾒｰﾙ。 (reads ýāAҰفB)", "\xC3\xBD\xC4\x81\x41\xD2\xB0\xD9\x81\x42", true, false, true, false},
        {"ﾂｱ (reads ±): a tie", "\xC2\xB1\r\n", true, true, true, false},
        {"ﾃｽ (reads ý, a letter alone): a tie", "\xC3\xBD\r\n", true, true, true, false},
        {"ﾒｰ (reads Ұ): a tie", "\xD2\xB0\r\n", true, true, true, false},
        {"ﾗｲ (reads Hebrew ײ)", "\xD7\xB2\r\n", true, false, true, false},
        {"ﾂ and 80 (reads a C1 control; 80 begins no CP932 character)", "\xC2\x80", true, false, false, false},
        {"a blank and ﾌｧ (reads a combining cedilla after a blank)", " \xCC\xA7", true, false, true, false},
        {"苺｡, a level-2 kanji and a half-width katakana (reads 䕡): a tie", "\xE4\x95\xA1\r\n", true, true, true,
         false},
        {"縺ゅ≠ (reads ああ): a tie", "\xE3\x81\x82\xE3\x81\x82\r\n", true, true, true, false},
        {"UTF-8 日 (reads 譌･): a tie", "\xE6\x97\xA5\r\n", true, true, true, false},
        {"UTF-8 café (reads cafﾃｩ): a tie", "caf\xC3\xA9\r\n", true, true, true, false},
        {"Shift-JIS half-width katakana that are no UTF-8", "\xB1\xB2\xB3\r\n", false, false, true, false},
        {"ordinary Shift-JIS", "\x82\xCD\x82\xB6\x82\xDF\x82\xDC\x82\xB5\x82\xC4\r\n", false, false, true, false},
        {"ASCII only", "^\r\nY", true, true, true, false},
        // UTF-8 an editor saved.
        {"UTF-8 日本 (reads 譌･譛ｬ: two level-2 kanji each before one katakana)", "\xE6\x97\xA5\xE6\x9C\xAC", true,
         true, false, true},
        {"UTF-8 Japanese", "こんにちは。今日はいい天気です。\r\n", true, true, false, true},
        {"UTF-8 half-width katakana", "ﾃｽﾄ。\r\n", true, true, false, true},
        {"UTF-8 × (C3 97: 97 has no trail byte)", "\xC3\x97\n", true, true, false, true},
        {"UTF-8 ★♪ and ①", "★♪①\r\n", true, true, false, true},
        {"UTF-8 face (ΦωΦ) and Д: the letters JIS has stand together", "ねこ(ΦωΦ)と(*´Д`)\r\n", true, true, false,
         true},
        {"UTF-8 emoji (reads a user-defined character)", "了解\xF0\x9F\x98\x80\r\n", true, true, false, true},
        {"UTF-8 Korean with Japanese", "はい、한국\r\n", true, true, false, true},
        {"UTF-8 with a private-use character", "日\xEE\x80\x80\r\n", true, true, false, true},
        {"UTF-8 한국 alone (reads two kanji and two katakana): a tie", "한국", true, true, true, false},
    };
    // Both the rule without evidence and SavedAsUtf8, given only the bytes, must reach the row's
    // decision. So on these rows, none of which begins with a byte-order mark, the two agree.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const writer::Readings readings = writer::ReadingsOf(c.raw);
        EXPECT_EQ(readings.strictUtf8, c.strictUtf8);
        EXPECT_EQ(readings.utf8IsText, c.utf8IsText);
        EXPECT_EQ(readings.cp932IsText, c.cp932IsText);
        EXPECT_EQ(writer::Utf8WithoutEvidence(c.raw), c.utf8);
        EXPECT_EQ(writer::SavedAsUtf8(c.raw), c.utf8);
    }
}

// Where the CP932 reading stops being text: two level-2 or extension kanji
// each before one half-width katakana alone, and more than half of the
// double-byte characters such kanji; every byte a character, none
// user-defined.
TEST(EditorText, Cp932ReadingThatLooksLikeUtf8)
{
    // Traced through the rows: "two, half" has four double-byte characters, two of them kanji each
    // before one katakana. That is exactly half, so the reading stays text. Dropping one trailing
    // pair in "two, more than half" makes it two of three, and the reading stops being text.
    // Level-1 kanji in the same pattern stay text.
    const struct Case {
        const char* name;
        std::string raw;
        bool cp932IsText;
    } cases[] = {
        {"one kanji before a katakana", "\xE6\x97\xA5", true},
        {"two", "\xE6\x97\xA5\xE6\x9C\xAC", false},
        {"two, half of the double-byte characters", "\xE6\x97\xA5\xE6\x9C\xAC\x82\xA0\x82\xA0", true},
        {"two, more than half", "\xE6\x97\xA5\xE6\x9C\xAC\x82\xA0", false},
        {"two, each before two katakana", "\xE6\x97\xA5\xB1\xE6\x9C\xAC\xB1", true},
        {"IBM extension kanji", "\xFA\x5C\xB1\xFB\x80\xB1", false},
        {"NEC-selected IBM extension kanji", "\xED\x40\xB1\xEE\x80\xB1", false},
        {"level-1 kanji", "\x93\xFA\xB1\x96\x7B\xB1", true},
        {"a user-defined character", "\xF0\x40", false},
        {"an unassigned code", "\x85\x40", false},
        {"a lead byte at the end", "\x82", false},
        {"80", "\x80", false},
        {"A0", "\xA0", false},
        {"FD", "\xFD", false},
    };
    // Only the CP932 judgement is checked here; the other readings and the decision are covered by
    // the test above.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writer::ReadingsOf(c.raw).cp932IsText, c.cp932IsText);
    }
}

// With the program's own lines: the CP932 form of one standing in the file
// makes it Shift-JIS; else its UTF-8 form makes it UTF-8; a byte-order mark
// outweighs them; lines not found leave it to the rule without evidence.
TEST(EditorText, TheProgramsLinesDecideFirst)
{
    // These are byte strings the first test judges on their own, so each case shows what the
    // program's lines change from that bytes-only result.
    const std::string aaSjis = "\xE3\x81\x82\xE3\x81\x82";    // 縺ゅ≠ in Shift-JIS, ああ in UTF-8
    const std::string aaCp932 = "\x82\xA0\x82\xA0";           // ああ in Shift-JIS
    const std::string nihonSjis = "\xE6\x97\xA5\xE6\x9C\xAC"; // 譌･譛ｬ in Shift-JIS, 日本 in UTF-8
    const std::string test = "\x83\x65\x83\x58\x83\x67";      // テスト
    const struct Case {
        const char* name;
        std::string raw;
        // An empty list leaves the decision to the bytes, as "the same without it" shows: the
        // UTF-8 reading wins there, and the upload form is converted to CP932.
        std::vector<writer::WrittenLine> written;
        writer::LineEvidence evidence;
        std::optional<std::string> upload; // the upload form; nothing: refused
    } cases[] = {
        {"the program's Shift-JIS line that reads as UTF-8 日本",
         "W\r\n" + nihonSjis + "\r\n",
         {writer::WrittenLineOf(nihonSjis)},
         writer::LineEvidence::ShiftJis,
         "W\r\n" + nihonSjis + "\r\n"},
        {"the same without it",
         "W\r\n" + nihonSjis + "\r\n",
         {},
         writer::LineEvidence::None,
         "W\r\n\x93\xFA\x96\x7B\r\n"},
        {"the program's ああ turned into UTF-8 (a tie without it)",
         "W\r\n" + aaSjis + "\r\n",
         {writer::WrittenLineOf(aaCp932)},
         writer::LineEvidence::Utf8,
         "W\r\n" + aaCp932 + "\r\n"},
        {"the program's lines turned into UTF-8 beside the user's",
         "W\r\nテスト\r\nはい\r\n",
         {writer::WrittenLineOf(test)},
         writer::LineEvidence::Utf8,
         "W\r\n" + test + "\r\n\x82\xCD\x82\xA2\r\n"},
        {"one line in CP932 outweighs another in UTF-8",
         test + "\r\nテスト\r\n",
         {writer::WrittenLineOf(test)},
         writer::LineEvidence::ShiftJis,
         test + "\r\nテスト\r\n"},
        {"a line written in UTF-8 after a UTF-8 leftover",
         "はい\r\n",
         {writer::WrittenLineOf("\x82\xCD\x82\xA2", "はい")},
         writer::LineEvidence::Utf8,
         "\x82\xCD\x82\xA2\r\n"},
        {"lines not found",
         "W\r\n" + aaSjis + "\r\n",
         {writer::WrittenLineOf(test)},
         writer::LineEvidence::None,
         "W\r\n" + aaSjis + "\r\n"},
        {"a line whose CP932 form is another's UTF-8 form tells nothing",
         aaSjis + "\r\n",
         {writer::WrittenLineOf(aaSjis), writer::WrittenLineOf(aaCp932)},
         writer::LineEvidence::None,
         aaSjis + "\r\n"},
        {"a byte-order mark outweighs them",
         kBom + "W\n" + aaSjis + "\n",
         {writer::WrittenLineOf(aaSjis)},
         writer::LineEvidence::ShiftJis,
         "W\r\n" + aaCp932 + "\r\n"},
        {"a character without a CP932 form among the program's UTF-8 lines",
         "テスト\r\n\xF0\x9F\x98\x80\r\n",
         {writer::WrittenLineOf(test)},
         writer::LineEvidence::Utf8,
         std::nullopt},
    };
    // EvidenceOfLines reports what the lines say even where a byte-order mark overrules it. In the
    // byte-order mark case it reports Shift-JIS, yet the upload form is converted from UTF-8, with
    // the mark dropped and LF ends made CR LF.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writer::EvidenceOfLines(c.raw, c.written), c.evidence);
        // A fresh refusal for each case: it must stay empty exactly when an upload form comes
        // back, and it is printed if the check fails.
        std::string refusal;
        EXPECT_EQ(writer::UploadBytesOfComposition(c.raw, &refusal, c.written), c.upload);
        EXPECT_EQ(refusal.empty(), c.upload.has_value()) << refusal;
    }
}

// UploadForm converts only when told the text is UTF-8. Shift-JIS passes byte for byte, every line
// end becomes CR LF, a last line without one gets one, and empty input becomes a single empty
// line.
TEST(EditorText, UploadFormOfEitherEncoding)
{
    const struct Case {
        const char* name;
        std::string raw;
        bool utf8;
        std::optional<std::string> upload;
    } cases[] = {
        {"Shift-JIS, byte for byte, lines ended CR LF", "\xC3\xBD\xC4\x81\x42\nA", false,
         "\xC3\xBD\xC4\x81\x42\r\nA\r\n"},
        {"UTF-8 to CP932", "タイトル\n", true, "\x83\x5E\x83\x43\x83\x67\x83\x8B\r\n"},
        {"a byte-order mark dropped", kBom + "ABC\n", true, "ABC\r\n"},
        {"a character Shift-JIS lacks", "한\n", true, std::nullopt},
        {"nothing is one empty line", "", false, "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument is the file's name as a refusal message gives it. No refusal is asked
        // for here, so a character Shift-JIS lacks shows only as nothing returned.
        EXPECT_EQ(writer::UploadForm(c.raw, c.utf8, "作成文章"), c.upload);
    }
}

TEST(EditorText, RefusalNamesTheLineOfTheFile)
{
    std::string refusal;
    EXPECT_FALSE(writer::UploadForm("あ\r\nい\r\n한\r\n", true, "一括アップロード用ファイル", &refusal));
    EXPECT_EQ(refusal, "一括アップロード用ファイルの 3 行目に、Shift-JIS にない文字があります。");
}

} // namespace
