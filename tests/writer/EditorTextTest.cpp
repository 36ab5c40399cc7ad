// Whether a file the user's editor saved is UTF-8 or Shift-JIS, where the
// bytes could be either: two Shift-JIS half-width katakana can make a
// 2-byte UTF-8 sequence.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "writer/EditorHandOver.h"
#include "writer/EditorText.h"

namespace {

TEST(EditorText, WhatReadsAsEitherStaysShiftJis)
{
    const std::string kBom = "\xEF\xBB\xBF";
    const std::string kAaSjis = "\xE3\x81\x82\xE3\x81\x82"; // "縺ゅ≠" in Shift-JIS, "ああ" in UTF-8
    const struct Case {
        const char* name;
        std::string raw;
        std::vector<std::string> programLines;
        bool utf8;
        std::optional<std::string> upload; // the upload form; nothing: refused
    } cases[] = {
        // Shift-JIS half-width katakana pairs that are valid UTF-8 too.
        {"ﾂｱ (UTF-8 ±)", "\xC2\xB1\r\n", {}, false, "\xC2\xB1\r\n"},
        {"ﾃｽ (UTF-8 ý)", "\xC3\xBD\r\n", {}, false, "\xC3\xBD\r\n"},
        {"ﾒｰ (UTF-8 Ұ)", "\xD2\xB0\r\n", {}, false, "\xD2\xB0\r\n"},
        {"katakana in a title line", "W\r\n\xC3\xBD\xC2\xB1 OK\r\n", {}, false, "W\r\n\xC3\xBD\xC2\xB1 OK\r\n"},
        {"katakana that are no UTF-8", "\xB1\xB2\xB3\r\n", {}, false, "\xB1\xB2\xB3\r\n"},
        {"Shift-JIS full-width", "\x82\xCD\x82\xB6\x82\xDF\r\n", {}, false, "\x82\xCD\x82\xB6\x82\xDF\r\n"},
        {"ASCII only", "^\r\nY", {}, false, "^\r\nY\r\n"},
        // UTF-8 an editor saved.
        {"a full-width title", "タイトル\n", {}, true, "\x83\x5E\x83\x43\x83\x67\x83\x8B\r\n"},
        {"a 2-byte character katakana cannot make (×)", "\xC3\x97\n", {}, true, "\x81\x7E\r\n"},
        {"ambiguous pairs beside a full-width character", "\xC2\xB1\nあ\n", {}, true, "\x81\x7D\r\n\x82\xA0\r\n"},
        {"a byte-order mark over ASCII", kBom + "ABC\n", {}, true, "ABC\r\n"},
        {"a byte-order mark over an ambiguous pair", kBom + "\xC2\xB1", {}, true, "\x81\x7D\r\n"},
        {"a character Shift-JIS lacks", "한\n", {}, true, std::nullopt},
        // The program's own lines decide where they still stand.
        {"the program's Shift-JIS lines still there",
         "W\r\n" + kAaSjis + "\r\n",
         {kAaSjis},
         false,
         "W\r\n" + kAaSjis + "\r\n"},
        {"the same without them known", "W\r\n" + kAaSjis + "\r\n", {}, true, "W\r\n\x82\xA0\x82\xA0\r\n"},
        {"the program's lines turned into UTF-8",
         "W\r\nテスト\r\nはい\r\n",
         {"\x83\x65\x83\x58\x83\x67"},
         true,
         "W\r\n\x83\x65\x83\x58\x83\x67\r\n\x82\xCD\x82\xA2\r\n"},
        {"a byte-order mark outweighs them", kBom + kAaSjis + "\n", {kAaSjis}, true, "\x82\xA0\x82\xA0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writer::SavedAsUtf8(c.raw, c.programLines), c.utf8);
        std::string refusal;
        EXPECT_EQ(writer::UploadBytesOfComposition(c.raw, &refusal, c.programLines), c.upload);
        EXPECT_EQ(refusal.empty(), c.upload.has_value()) << refusal;
    }
}

TEST(EditorText, RefusalNamesTheLineOfTheFile)
{
    std::string refusal;
    EXPECT_FALSE(writer::UploadForm("あ\r\nい\r\n한\r\n", true, "一括アップロード用ファイル", &refusal));
    EXPECT_EQ(refusal, "一括アップロード用ファイルの 3 行目に、Shift-JIS にない文字があります。");
}

} // namespace
