// What reaches the upload file when a composition comes back from the
// editor, in either encoding, through the hand-over as the user drives it:
// the writer hands its lines to the editor, the editor saves the file (in
// CP932, or in UTF-8 as some editors do), the user answers the question.
// Shift-JIS bytes that happen to be valid UTF-8 (half-width katakana before
// full-width punctuation, a level-2 kanji before a half-width katakana) go
// byte for byte; UTF-8 goes back to CP932; the program's own lines, kept
// beside the composition across a restart, decide where they stand.
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "WriterFixture.h"
#include "app/MainWindow.h"
#include "ui/Cp932.h"
#include "writer/EditorHandOver.h"
#include "writer/UploadFileChecker.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kQuestion =
    "起動したエディターを終了してから操作して下さい。\n\n作成文章を一括アップロード用ファイルに追加しますか？";

// The texts and their CP932 bytes.
const std::string kTestKatakana = "\xC3\xBD\xC4\x81\x42";                     // ﾃｽﾄ。 (UTF-8 "ýāB")
const std::string kMailKatakana = "\xC3\xBD\xC4\x81\x41\xD2\xB0\xD9\x81\x42"; // ﾃｽﾄ、ﾒｰﾙ。 (UTF-8 "ýāAҰفB")
const std::string kStrawberry = "\xE4\x95\xA1";                               // 苺｡ (UTF-8 "䕡")
const std::string kNihonMisread = "\xE6\x97\xA5\xE6\x9C\xAC";                 // 譌･譛ｬ (UTF-8 "日本")
const std::string kTest = "\x83\x65\x83\x58\x83\x67";                         // テスト
const std::string kWeather = "\x8D\xA1\x93\xFA\x82\xCD\x90\xB0\x82\xEA\x81\x42"; // 今日は晴れ。
const std::string kAa = "\x82\xA0\x82\xA0";                                      // ああ
const std::string kBom = "\xEF\xBB\xBF";

std::string CrLf(std::initializer_list<std::string> lines)
{
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// How the editor saved the file.
enum class Saved { Cp932, Utf8, Utf8WithBom };

std::string SavedBytes(Saved saved, const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    switch (saved) {
    case Saved::Cp932: return ui::cp932::Encode(text);
    case Saved::Utf8: return text;
    case Saved::Utf8WithBom: return kBom + text;
    }
    return text;
}

class EncodingDecisionTest : public WriterFixture {
protected:
    std::string EvidencePath() const { return dir.path() + "prog/TOMAL97.EVD"; }
    std::string StatePath() const { return dir.path() + "prog/TOMAL97.UPS"; }

    // The program started again over the same folder.
    void Restart()
    {
        platform.Answer(ui::kAnswerOk); // the composition left is named at the start
        Launch();
        platform.messages.clear();
        ActivateNetwork(app::HostType::BigModel);
        app->shared.netSettings.uploadFile = app->shared.programFolder + "ROREDUZ.TXT";
    }

    // A composition written by the program and saved by the editor.
    void Compose(const Lines& program, Saved saved, const Lines& text)
    {
        ASSERT_EQ(writer::HandToEditor(*app, program), writer::EditorStart::Started);
        WriteBytes(ComposePath(), SavedBytes(saved, text));
    }

    // The katakana entry as the program handed it over: composed in CP932,
    // kept, and appended; the messages told after the question are read.
    void HandOverKatakanaEntry(std::size_t messagesTold = 0)
    {
        Compose({";TEST", "W", "ﾃｽﾄ。"}, Saved::Cp932, {";TEST", "W", "ﾃｽﾄ。", "ﾃｽﾄ、ﾒｰﾙ。", "^", "Y"});
        HandOver(true);
        for (std::size_t i = 0; i < messagesTold; ++i) platform.Answer(ui::kAnswerOk);
        writer::HandOverComposition(*app, writer::EditorStart::Started);
    }

    // What was said after the questions.
    std::vector<std::string> Told() const
    {
        std::vector<std::string> told;
        for (const std::string& prompt : platform.Prompts())
            if (prompt != kQuestion) told.push_back(prompt);
        return told;
    }
};

const std::string kKatakanaEntry = CrLf({";TEST", "W", kTestKatakana, kMailKatakana, "^", "Y"});

// A composition handed over onto no upload file: the bytes that make the
// upload file, and what the user is told. A composition refused is named,
// the editor started on it again, and the question asked again, which the
// user answers once the line is mended.
TEST_F(EncodingDecisionTest, WhatReachesTheUploadFile)
{
    const struct Row {
        const char* name;
        Lines program; // what the writer hands to the editor
        Saved saved;   // how the editor saved
        Lines text;    // what it saved
        bool restart;  // the program started again before the hand-over
        std::string upload;
        std::vector<std::string> told = {};
        std::optional<Lines> mended = std::nullopt; // what the editor saves while the question is asked again
    } rows[] = {
        {"Shift-JIS ﾃｽﾄ。, the program's lines kept",
         {";TEST", "W", "ﾃｽﾄ。"},
         Saved::Cp932,
         {";TEST", "W", "ﾃｽﾄ。", "ﾃｽﾄ、ﾒｰﾙ。", "^", "Y"},
         false,
         kKatakanaEntry},
        {"Shift-JIS ﾃｽﾄ。, the program's lines deleted",
         {";TEST", "W", "ﾃｽﾄ。"},
         Saved::Cp932,
         {";TEST", "W", "ﾃｽﾄ、ﾒｰﾙ。", "^", "Y"},
         false,
         CrLf({";TEST", "W", kMailKatakana, "^", "Y"})},
        {"Shift-JIS ﾃｽﾄ。, the program's lines ASCII",
         {";TEST", "W", "TEST"},
         Saved::Cp932,
         {";TEST", "W", "TEST", "ﾃｽﾄ。", "^", "Y"},
         false,
         CrLf({";TEST", "W", "TEST", kTestKatakana, "^", "Y"})},
        {"a level-2 kanji before a half-width katakana, the program's lines kept",
         {";TEST", "W", "苺｡"},
         Saved::Cp932,
         {";TEST", "W", "苺｡", "苺｡", "^", "Y"},
         false,
         CrLf({";TEST", "W", kStrawberry, kStrawberry, "^", "Y"})},
        {"a level-2 kanji before a half-width katakana, the program's lines deleted",
         {";TEST", "W", "苺｡"},
         Saved::Cp932,
         {";TEST", "W", "TITLE", "苺｡", "^", "Y"},
         false,
         CrLf({";TEST", "W", "TITLE", kStrawberry, "^", "Y"})},
        {"ordinary Japanese, the program's lines kept",
         {";TEST", "W", "テスト"},
         Saved::Cp932,
         {";TEST", "W", "テスト", "今日は晴れ。", "^", "Y"},
         false,
         CrLf({";TEST", "W", kTest, kWeather, "^", "Y"})},
        {"ordinary Japanese, the program's lines deleted",
         {";TEST", "W", "テスト"},
         Saved::Cp932,
         {";TEST", "W", "今日は晴れ。", "^", "Y"},
         false,
         CrLf({";TEST", "W", kWeather, "^", "Y"})},
        {"UTF-8 Japanese, the program's lines kept",
         {";TEST", "W", "テスト"},
         Saved::Utf8,
         {";TEST", "W", "テスト", "今日は晴れ。", "^", "Y"},
         false,
         CrLf({";TEST", "W", kTest, kWeather, "^", "Y"})},
        {"UTF-8 Japanese, the program's lines deleted",
         {";TEST", "W", "テスト"},
         Saved::Utf8,
         {";TEST", "W", "今日は晴れ。", "^", "Y"},
         false,
         CrLf({";TEST", "W", kWeather, "^", "Y"})},
        {"UTF-8 half-width katakana",
         {";TEST", "W", "TEST"},
         Saved::Utf8,
         {";TEST", "W", "TEST", "ﾃｽﾄ。", "^", "Y"},
         false,
         CrLf({";TEST", "W", "TEST", kTestKatakana, "^", "Y"})},
        {"UTF-8 with a byte-order mark",
         {";TEST", "W", "TEST"},
         Saved::Utf8WithBom,
         {";TEST", "W", "TEST", "今日は晴れ。", "^", "Y"},
         false,
         CrLf({";TEST", "W", "TEST", kWeather, "^", "Y"})},
        {"a character without a CP932 form",
         {";TEST", "W", "テスト"},
         Saved::Utf8,
         {";TEST", "W", "テスト", "了解😀", "^", "Y"},
         false,
         CrLf({";TEST", "W", kTest, "\x97\xB9\x89\xF0\x82\xC5\x82\xB7\x81\x42", "^", "Y"}), // 了解です。
         {"作成文章の 4 行目に、Shift-JIS にない文字があります。\n一括アップロード用ファイルに追加できません。\n"
          "作成文章ファイル【" +
          ComposePath() +
          "】をエディターで開きます。エディターで直して保存し、エディターを終了してから、次の問いに答えて下さい。\n"
          "作成文章は、そのまま残っています。"},
         Lines{";TEST", "W", "テスト", "了解です。", "^", "Y"}},
        {"a restart: the program's Shift-JIS line that reads as UTF-8 日本",
         {";TEST", "W", "譌･譛ｬ"},
         Saved::Cp932,
         {";TEST", "W", "譌･譛ｬ", "^", "Y"},
         true,
         CrLf({";TEST", "W", kNihonMisread, "^", "Y"})},
        {"a restart: the program's ああ saved in UTF-8, which reads as CP932 縺ゅ≠",
         {";TEST", "W", "ああ"},
         Saved::Utf8,
         {";TEST", "W", "ああ", "^", "Y"},
         true,
         CrLf({";TEST", "W", kAa, "^", "Y"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(UploadPath());
        fs::remove(StatePath());
        platform.messages.clear();
        platform.launches.clear();
        Compose(row.program, row.saved, row.text);
        if (row.restart) Restart();
        HandOver(true);
        if (row.mended) {
            platform.Answer(ui::kAnswerOk);
            platform.Answer(ui::kAnswerYes, [&] { WriteBytes(ComposePath(), SavedBytes(row.saved, *row.mended)); });
        }
        writer::HandOverComposition(*app, writer::EditorStart::Started);
        EXPECT_EQ(ReadBytes(UploadPath()), row.upload);
        EXPECT_EQ(Told(), row.told);
        EXPECT_FALSE(fs::exists(ComposePath()));
        EXPECT_FALSE(fs::exists(EvidencePath()));
        // The editor on the composition: once by the writer, once more to
        // mend it.
        ASSERT_EQ(platform.launches.size(), row.mended ? 2u : 1u);
        EXPECT_EQ(platform.launches.back().argument, ComposePath());
    }
}

// The upload file an earlier hand-over left holding a katakana entry, as it
// then stands, and the next katakana entry handed over after it: what the
// upload file holds, and what the user is told.
TEST_F(EncodingDecisionTest, UploadFileHoldingShiftJisThatReadsAsUtf8)
{
    const std::string resaved = ui::cp932::Decode(kKatakanaEntry); // the same in UTF-8
    // 😀 (valid UTF-8 only, with no CP932 form) as many times as fit.
    const std::string refusedIfRead = Repeat("\xF0\x9F\x98\x80", static_cast<int>(kKatakanaEntry.size() - 2) / 4) +
                                      std::string((kKatakanaEntry.size() - 2) % 4, 'A') + "\r\n";
    const struct Row {
        const char* name;
        std::function<void()> since; // what became of it since
        std::string upload;
        std::vector<std::string> told;
    } rows[] = {
        {"as the program left it", [] {}, kKatakanaEntry + kKatakanaEntry, {}},
        {"as the program left it, its state forgotten",
         [this] { fs::remove(StatePath()); },
         kKatakanaEntry + kKatakanaEntry,
         {}},
        {"touched, the same bytes",
         [this] { WriteBytes(UploadPath(), kKatakanaEntry); },
         kKatakanaEntry + kKatakanaEntry,
         {}},
        {"other bytes of the same length with the same time: not read",
         [&] {
             struct stat before;
             ASSERT_EQ(::stat(UploadPath().c_str(), &before), 0);
             std::fstream out(UploadPath(), std::ios::binary | std::ios::in | std::ios::out);
             out << refusedIfRead;
             out.close();
             const struct timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, UploadPath().c_str(), times, 0), 0);
         },
         refusedIfRead + kKatakanaEntry,
         {}},
        {"saved by the editor in UTF-8",
         [&] { WriteBytes(UploadPath(), resaved); },
         kKatakanaEntry + kKatakanaEntry,
         {"一括アップロード用ファイル【" + UploadPath() +
          "】は、エディターで UTF-8 に変えられていたため、Shift-JIS に戻しました。"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(UploadPath());
        fs::remove(StatePath());
        HandOverKatakanaEntry();
        ASSERT_EQ(ReadBytes(UploadPath()), kKatakanaEntry);
        row.since();
        platform.messages.clear();
        HandOverKatakanaEntry(row.told.size());
        EXPECT_EQ(ReadBytes(UploadPath()), row.upload);
        EXPECT_EQ(Told(), row.told);
    }
}

// Where the evidence and the state cannot be written (a folder stands in
// their place) the composition and the upload file are written all the
// same, and the bytes alone decide.
TEST_F(EncodingDecisionTest, RecordsThatCannotBeWrittenLeaveTheDecisionToTheBytes)
{
    fs::create_directories(EvidencePath() + "/x");
    fs::create_directories(StatePath() + "/x");
    HandOverKatakanaEntry();
    HandOverKatakanaEntry();
    EXPECT_EQ(ReadBytes(UploadPath()), kKatakanaEntry + kKatakanaEntry);

    // Shift-JIS that reads as UTF-8 日本, without the program's lines to
    // go by, is taken for UTF-8.
    fs::remove(UploadPath());
    Compose({";TEST", "W", "譌･譛ｬ"}, Saved::Cp932, {";TEST", "W", "譌･譛ｬ", "^", "Y"});
    HandOver(true);
    writer::HandOverComposition(*app, writer::EditorStart::Started);
    EXPECT_EQ(ReadBytes(UploadPath()), Cp932Lines({";TEST", "W", "日本", "^", "Y"}));
    EXPECT_EQ(Told(), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_directory(EvidencePath()));
    EXPECT_TRUE(fs::is_directory(StatePath()));
}

// The checker shows such an entry as it stands, without a word.
TEST_F(EncodingDecisionTest, CheckerShowsTheKatakanaEntry)
{
    HandOverKatakanaEntry();
    fs::remove(StatePath()); // judged by its bytes alone
    platform.messages.clear();
    app->main().checkUploadFileItem.click();
    EXPECT_EQ(Told(), std::vector<std::string>{});
    writer::UploadFileChecker* checker = app->loaded<writer::UploadFileChecker>();
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->titleLabel.Caption(), "ﾃｽﾄ。");
    EXPECT_EQ(checker->entryText.Text(), "ﾃｽﾄ、ﾒｰﾙ。\r\n^\r\nY\r\n");
    EXPECT_EQ(ReadBytes(UploadPath()), kKatakanaEntry);
    checker->cancelButton.click();
}

} // namespace
