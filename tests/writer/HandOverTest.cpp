// The editor hand-over: the edited composition appended to the upload file
// and moved to the trash; the upload file opened in the editor.
#include <filesystem>

#include "WriterFixture.h"
#include "app/AppendJournal.h"
#include "app/MainWindow.h"
#include "writer/EditorHandOver.h"

namespace {

constexpr const char* kQuestion =
    "起動したエディターを終了してから操作して下さい。\n\n作成文章を一括アップロード用ファイルに追加しますか？";

class HandOverTest : public WriterFixture {
protected:
    void Compose(const std::string& bytes) { WriteBytes(ComposePath(), bytes); }
    void Run() { writer::HandOverComposition(*app, writer::EditorStart::Started); }
};

TEST_F(HandOverTest, NoCompositionAsksNothing)
{
    WriteBytes(UploadPath(), "A\r\n");
    Run();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(ReadBytes(UploadPath()), "A\r\n");
}

// What each composition adds to an upload file that holds "OLD" CR LF.
TEST_F(HandOverTest, YesAppendsEveryLineWithCrLf)
{
    const std::string sjis = "\x82\xCD\x82\xB6\x82\xDF"; // はじめ in CP932
    struct Case {
        const char* name;
        std::string composition;
        std::string added;
    } cases[] = {
        {"two lines", "L1\r\nL2\r\n", "L1\r\nL2\r\n"},
        {"no final line end", "L1\r\nL2", "L1\r\nL2\r\n"},
        {"last line empty", "L1\r\n\r\n", "L1\r\n\r\n"},
        {"empty file", "", "\r\n"},
        {"LF and CR line ends", "L1\nL2\rL3\n", "L1\r\nL2\r\nL3\r\n"},
        {"CP932 as it is", sjis + "\r\n\xED\x40\xFA\x5C\n", sjis + "\r\n\xED\x40\xFA\x5C\r\n"},
        {"UTF-8 saved by the editor", "\xEF\xBB\xBFはじめまして\nOK",
         "\x82\xCD\x82\xB6\x82\xDF\x82\xDC\x82\xB5\x82\xC4\r\nOK\r\n"},
        {"UTF-8 wave dash and minus", "〜−", "\x81\x60\x81\x7C\r\n"},
    };
    for (const Case& c : cases) {
        WriteBytes(UploadPath(), "OLD\r\n");
        Compose(c.composition);
        HandOver(true);
        Run();
        EXPECT_EQ(ReadBytes(UploadPath()), "OLD\r\n" + c.added) << c.name;
        EXPECT_FALSE(std::filesystem::exists(ComposePath())) << c.name;
        ASSERT_FALSE(platform.trashed.empty());
        EXPECT_EQ(platform.trashed.back(), ComposePath());
    }
    EXPECT_EQ(platform.Prompts(), std::vector<std::string>(std::size(cases), kQuestion));
    EXPECT_EQ(platform.messages.front().title, "TOMAL97");
    EXPECT_EQ(platform.messages.front().style, ui::kMbYesNo | ui::kMbQuestion);
}

TEST_F(HandOverTest, MissingUploadFileIsCreatedAndOneWithoutFinalLineEndGetsOne)
{
    Compose("A\r\n");
    HandOver(true);
    Run();
    EXPECT_EQ(ReadBytes(UploadPath()), "A\r\n");

    WriteBytes(UploadPath(), "^\r\nY");
    Compose("B\r\n");
    HandOver(true);
    Run();
    EXPECT_EQ(ReadBytes(UploadPath()), "^\r\nY\r\nB\r\n");
}

TEST_F(HandOverTest, NoTrashesTheCompositionAndLeavesTheUploadFile)
{
    WriteBytes(UploadPath(), "OLD\r\n");
    Compose("A\r\n");
    HandOver(false);
    Run();
    EXPECT_EQ(ReadBytes(UploadPath()), "OLD\r\n");
    EXPECT_EQ(platform.trashed, std::vector<std::string>{ComposePath()});
    EXPECT_FALSE(std::filesystem::exists(ComposePath()));
}

// A UTF-8 character without a CP932 form: the line and the composition
// file are named, nothing is appended, the editor is started on the
// composition again and the question comes again; No then keeps the
// composition for the user to mend.
TEST_F(HandOverTest, CharacterWithoutCp932FormIsRefusedNamingTheLine)
{
    WriteBytes(UploadPath(), "OLD\r\n");
    Compose("はい\n한국\n");
    HandOver(true);
    platform.Answer(ui::kAnswerOk);
    HandOver(false);
    platform.Answer(ui::kAnswerOk);
    Run();
    ASSERT_EQ(platform.messages.size(), 4u);
    EXPECT_EQ(platform.messages[1].prompt,
              "作成文章の 2 行目に、Shift-JIS にない文字があります。\n一括アップロード用ファイルに追加できません。\n"
              "作成文章ファイル【" +
                  ComposePath() +
                  "】をエディターで開きます。エディターで直して保存し、エディターを終了してから、次の問いに答えて"
                  "下さい。\n作成文章は、そのまま残っています。");
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].argument, ComposePath());
    EXPECT_EQ(platform.messages[2].prompt, kQuestion);
    EXPECT_NE(platform.messages[3].prompt.find("残しました"), std::string::npos) << platform.messages[3].prompt;
    EXPECT_EQ(ReadBytes(UploadPath()), "OLD\r\n");
    EXPECT_TRUE(platform.trashed.empty());
    EXPECT_EQ(ReadBytes(ComposePath()), "はい\n한국\n");
}

// The same when the editor that is to mend it does not start: nothing more
// is asked, nothing appended, the composition stays for the next one.
TEST_F(HandOverTest, AnEditorThatDoesNotStartToMendEndsTheHandOver)
{
    WriteBytes(UploadPath(), "OLD\r\n");
    Compose("はい\n한국\n");
    platform.launchFails = true;
    HandOver(true);
    platform.Answer(ui::kAnswerOk);
    platform.Answer(ui::kAnswerOk);
    Run();
    const std::vector<std::string> told = platform.Prompts();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[2],
              "エディター【xdg-open】でファイル【" + ComposePath() +
                  "】を開けませんでした。\nno such program\n[設定]-[環境設定]の「エディター」を確認して下さい。\n"
                  "作成文章は、一括アップロード用ファイルに追加せず、作成文章ファイルに残しました。\nこの作成"
                  "文章は、次に作成する文章の前に入り、一緒に一括アップロード用ファイルへ追加されます。");
    EXPECT_EQ(ReadBytes(UploadPath()), "OLD\r\n");
    EXPECT_EQ(ReadBytes(ComposePath()), "はい\n한국\n");
    EXPECT_TRUE(platform.trashed.empty());
}

// The private-use characters U+F780 to U+F7FF stand in memory for bytes
// that begin no CP932 character; in an editor's UTF-8 they are characters
// without a CP932 form like any other. Written as their byte, that byte would
// pair with the next one into another character ("日" U+F781 "A" would go
// out as "日＼").
TEST_F(HandOverTest, PrivateUseCharacterStandingForAByteIsRefused)
{
    for (const char* line : {"日\xEF\x9E\x81"
                             "A",
                             "\xEF\x9F\xBF", "末尾\xEF\x9E\x80"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(writer::UploadBytesOfComposition(std::string("はい\r\n") + line + "\r\n"));
    }
    // Characters beside that range still go over.
    EXPECT_EQ(writer::UploadBytesOfComposition("日\xEE\x80\x80"
                                               "A\n"),
              std::optional<std::string>("\x93\xFA\xF0\x40"
                                         "A\r\n"));

    WriteBytes(UploadPath(), "OLD\r\n");
    Compose("はい\n日\xEF\x9E\x81"
            "A\n");
    HandOver(true);
    platform.Answer(ui::kAnswerOk);
    HandOver(false);
    platform.Answer(ui::kAnswerOk);
    Run();
    ASSERT_EQ(platform.messages.size(), 4u);
    EXPECT_NE(platform.messages[1].prompt.find("2 行目"), std::string::npos) << platform.messages[1].prompt;
    EXPECT_EQ(ReadBytes(UploadPath()), "OLD\r\n");
}

// An upload file that cannot be written: told, the composition kept and the
// question asked again; Yes once the folder is there appends it once.
TEST_F(HandOverTest, FailedAppendKeepsTheCompositionAndAsksAgain)
{
    const std::string folder = dir.path() + "up/";
    app->shared.netSettings.uploadFile = folder + "UP.TXT";
    Compose("A\r\n");
    HandOver(true);
    platform.Answer(ui::kAnswerOk, [&] { std::filesystem::create_directories(folder); });
    HandOver(true);
    Run();
    ASSERT_EQ(platform.messages.size(), 3u);
    EXPECT_NE(platform.messages[1].prompt.find("UP.TXT】に追加できませんでした"), std::string::npos)
        << platform.messages[1].prompt;
    EXPECT_NE(platform.messages[1].prompt.find("そのまま残っています"), std::string::npos);
    EXPECT_EQ(platform.messages[2].prompt, kQuestion);
    EXPECT_EQ(ReadBytes(UploadPath()), "A\r\n");
    EXPECT_EQ(platform.trashed, std::vector<std::string>{ComposePath()});
}

// After a failed append No (and Escape or the close box, which come as No
// or Cancel) keeps the composition where it is, and says so; the next
// composition is added after it and the next hand-over takes both along.
TEST_F(HandOverTest, NoAfterAFailedAppendKeepsTheCompositionForTheNextHandOver)
{
    for (const int no : {ui::kAnswerNo, ui::kAnswerCancel}) {
        SCOPED_TRACE(no);
        const std::string folder = dir.path() + "up" + std::to_string(no) + "/";
        app->shared.netSettings.uploadFile = folder + "UP.TXT";
        Compose("A\r\n");
        HandOver(true);
        platform.Answer(ui::kAnswerOk);
        platform.Answer(no);
        platform.Answer(ui::kAnswerOk);
        Run();
        ASSERT_EQ(platform.messages.size(), 4u);
        EXPECT_EQ(platform.messages[3].prompt, "作成文章ファイル【" + ComposePath() +
                                                   "】は、ごみ箱へ移さずに残しました。\nこの作成文章は、次に作成"
                                                   "する文章の前に入り、一緒に一括アップロード用ファイルへ追加"
                                                   "されます。");
        EXPECT_EQ(platform.messages[3].title, "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ");
        EXPECT_EQ(ReadBytes(ComposePath()), "A\r\n");
        EXPECT_TRUE(platform.trashed.empty());

        std::filesystem::create_directories(folder);
        ASSERT_EQ(writer::HandToEditor(*app, {"B"}), writer::EditorStart::Started);
        HandOver(true);
        Run();
        EXPECT_EQ(ReadBytes(UploadPath()), "A\r\nB\r\n");
        EXPECT_FALSE(std::filesystem::exists(ComposePath()));
        platform.messages.clear();
        platform.trashed.clear();
    }
}

// The composition file is written whole through a temporary file and a
// rename: a leftover stays in front (its last line ended first), nothing
// else is left in the folder.
TEST_F(HandOverTest, CompositionIsRewrittenWholeAfterTheLeftover)
{
    ASSERT_EQ(writer::HandToEditor(*app, {"はじめ", "ﾃｽﾄ"}), writer::EditorStart::Started);
    EXPECT_EQ(ReadBytes(ComposePath()), Bytes({"はじめ", "ﾃｽﾄ"}));
    Compose("LEFT");
    ASSERT_EQ(writer::HandToEditor(*app, {"次"}), writer::EditorStart::Started);
    EXPECT_EQ(ReadBytes(ComposePath()), "LEFT\r\n" + Bytes({"次"}));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() + "prog"))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    EXPECT_EQ(platform.launches.size(), 2u);

    // After a leftover an editor saved in UTF-8 the new lines go in UTF-8,
    // and the whole goes over in Shift-JIS.
    Compose("\xEF\xBB\xBFはじめ\n");
    ASSERT_EQ(writer::HandToEditor(*app, {"次"}), writer::EditorStart::Started);
    EXPECT_EQ(ReadBytes(ComposePath()), "\xEF\xBB\xBFはじめ\n次\r\n");
    HandOver(true);
    Run();
    EXPECT_EQ(ReadBytes(UploadPath()), Bytes({"はじめ", "次"}));
}

// The lines the program wrote tell the hand-over what the editor did:
// Shift-JIS bytes that read as UTF-8 ("譌･譛ｬ" is UTF-8 "日本") still
// standing go over as they are, after a restart too (the evidence beside
// the composition), and the evidence goes with the composition.
TEST_F(HandOverTest, TheProgramsOwnLinesStillThereKeepTheFileShiftJis)
{
    const std::string sjis = "\xE6\x97\xA5\xE6\x9C\xAC"; // 譌･譛ｬ
    const std::string evidence = dir.path() + "prog/TOMAL97.EVD";
    ASSERT_EQ(writer::HandToEditor(*app, {"譌･譛ｬ"}), writer::EditorStart::Started);
    ASSERT_EQ(ReadBytes(ComposePath()), sjis + "\r\n");
    EXPECT_TRUE(std::filesystem::exists(evidence));
    HandOver(true);
    Run();
    EXPECT_EQ(ReadBytes(UploadPath()), sjis + "\r\n");
    EXPECT_FALSE(std::filesystem::exists(evidence));

    ASSERT_EQ(writer::HandToEditor(*app, {"譌･譛ｬ"}), writer::EditorStart::Started);
    platform.Answer(ui::kAnswerOk); // the composition left is named at the start
    Launch();
    ActivateNetwork(app::HostType::BigModel);
    app->shared.netSettings.uploadFile = dir.path() + "prog/ROREDUZ.TXT";
    HandOver(true);
    Run();
    EXPECT_EQ(ReadBytes(UploadPath()), sjis + "\r\n" + sjis + "\r\n");
    EXPECT_FALSE(std::filesystem::exists(evidence));
}

// A composition whose append was whole when the program stopped (killed
// before its journal recorded it) is retired before the next composition is
// written, and the user told: it is never handed over twice.
TEST_F(HandOverTest, AnAppendedCompositionGoesBeforeTheNextIsWritten)
{
    struct Killed {};
    WriteBytes(UploadPath(), "OLD\r\n");
    Compose("A\r\n");
    app->writeStep = [](std::string_view step) {
        if (step == "append synced: ROREDUZ.TXT") throw Killed{};
    };
    HandOver(true);
    EXPECT_THROW(Run(), Killed);
    app->writeStep = {};
    EXPECT_EQ(ReadBytes(UploadPath()), "OLD\r\nA\r\n");
    EXPECT_TRUE(std::filesystem::exists(ComposePath()));

    platform.Answer(ui::kAnswerOk);
    ASSERT_EQ(writer::HandToEditor(*app, {"B"}), writer::EditorStart::Started);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].prompt,
              "作成文章ファイル【" + ComposePath() +
                  "】は、アップロード用ファイルに追加済みです。\nアップロード用ファイル：【" + UploadPath() +
                  "】\n作成文章ファイルは、ごみ箱へ移しました。");
    EXPECT_EQ(ReadBytes(ComposePath()), "B\r\n");
    EXPECT_EQ(platform.trashed, std::vector<std::string>{ComposePath()});
    HandOver(true);
    Run();
    EXPECT_EQ(ReadBytes(UploadPath()), "OLD\r\nA\r\nB\r\n");
    EXPECT_EQ(platform.messages.size(), 3u);
}

// An upload file an editor saved in UTF-8 goes back to Shift-JIS (CR LF)
// before anything is appended, and the user is told; one holding a
// character Shift-JIS lacks is refused naming its line, and nothing is
// appended.
TEST_F(HandOverTest, UploadFileSavedAsUtf8GoesBackToShiftJis)
{
    WriteBytes(UploadPath(), "\xEF\xBB\xBF;TEST\nW\nはじめまして\n^\nY\n");
    Compose(Bytes({"次"}));
    HandOver(true);
    platform.Answer(ui::kAnswerOk);
    Run();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].prompt, "一括アップロード用ファイル【" + UploadPath() +
                                               "】は、エディターで UTF-8 に変えられていたため、Shift-JIS "
                                               "に戻しました。");
    EXPECT_EQ(platform.messages[1].style, ui::kMbInformation);
    EXPECT_EQ(ReadBytes(UploadPath()), Bytes({";TEST", "W", "はじめまして", "^", "Y", "次"}));

    const std::string utf8 = "W\r\n了解\xF0\x9F\x98\x80\r\n";
    WriteBytes(UploadPath(), utf8);
    Compose(Bytes({"次"}));
    HandOver(true);
    platform.Answer(ui::kAnswerOk);
    HandOver(false);
    platform.Answer(ui::kAnswerOk);
    Run();
    ASSERT_EQ(platform.messages.size(), 6u);
    EXPECT_NE(
        platform.messages[3].prompt.find("一括アップロード用ファイルの 2 行目に、Shift-JIS にない文字があります。"),
        std::string::npos)
        << platform.messages[3].prompt;
    EXPECT_NE(platform.messages[3].prompt.find("そのまま残っています"), std::string::npos);
    EXPECT_EQ(ReadBytes(UploadPath()), utf8);
    EXPECT_EQ(ReadBytes(ComposePath()), Bytes({"次"}));
}

// After a good append a composition the trash refuses is deleted: the next
// hand-over cannot add it twice.
TEST_F(HandOverTest, AppendedCompositionTheTrashRefusesIsDeleted)
{
    Compose("A\r\n");
    platform.trashFails = true;
    HandOver(true);
    platform.Answer(ui::kAnswerOk);
    Run();
    EXPECT_NE(platform.messages[1].prompt.find("済んでいるため、削除しました"), std::string::npos)
        << platform.messages[1].prompt;
    EXPECT_FALSE(std::filesystem::exists(ComposePath()));
    Run(); // nothing left to hand over
    EXPECT_EQ(ReadBytes(UploadPath()), "A\r\n");
    EXPECT_EQ(platform.messages.size(), 2u);
}

// No with a trash that refuses: told, and the composition stays for the
// next hand-over.
TEST_F(HandOverTest, RefusedTrashAfterNoKeepsTheComposition)
{
    Compose("A\r\n");
    platform.trashFails = true;
    HandOver(false);
    platform.Answer(ui::kAnswerOk);
    Run();
    EXPECT_NE(platform.messages[1].prompt.find("ごみ箱へ移動できませんでした"), std::string::npos);
    EXPECT_EQ(ReadBytes(ComposePath()), "A\r\n");
    EXPECT_FALSE(std::filesystem::exists(UploadPath()));
}

TEST_F(HandOverTest, EditUploadFileStartsTheEditorWithThePathAsOneArgument)
{
    app::MainWindow& mainWindow = app->main();
    ASSERT_TRUE(mainWindow.editUploadFileItem.Enabled());
    platform.Answer(ui::kAnswerOk);
    mainWindow.editUploadFileItem.click();
    EXPECT_EQ(platform.Prompts(), std::vector<std::string>{"『アップロードファイル』が見つかりません。"});
    EXPECT_TRUE(platform.launches.empty());

    app->shared.netSettings.uploadFile = dir.path() + "my \"up\" 'file'.TXT";
    app->shared.editorPath = "/usr/bin/my editor";
    WriteBytes(UploadPath(), "A\r\n");
    ClickTool("ed");
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].program, "/usr/bin/my editor");
    EXPECT_EQ(platform.launches[0].argument, dir.path() + "my \"up\" 'file'.TXT");
}

TEST_F(HandOverTest, FailedEditorStartNamesTheEditorTheFileAndTheSetting)
{
    WriteBytes(UploadPath(), "A\r\n");
    platform.launchFails = true;
    platform.Answer(ui::kAnswerOk);
    writer::EditUploadFile(*app);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "エディター【xdg-open】でファイル【" + UploadPath() +
                                               "】を開けませんでした。\nno such program\n"
                                               "[設定]-[環境設定]の「エディター」を確認して下さい。");
    EXPECT_EQ(platform.messages[0].style, ui::kMbExclamation);
    EXPECT_EQ(platform.messages[0].title, app::kGuidanceTitle);
}

} // namespace
