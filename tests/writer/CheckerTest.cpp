// The upload-file checker window: listing, stepping, the recipient viewer
// and what its opening and closing do to the main window.
#include <filesystem>

#include "WriterFixture.h"
#include "addressing/RecipientIdViewer.h"
#include "app/MainWindow.h"
#include "viewer/MessageViewer.h"
#include "writer/UploadFileChecker.h"

namespace {

using app::HostType;

using Lines = std::vector<std::string>;
using writer::UploadFileChecker;

class CheckerTest : public WriterFixture {
protected:
    void WriteUpload(const Lines& lines) { WriteBytes(UploadPath(), Cp932Lines(lines)); }
    UploadFileChecker* Checker() { return app->loaded<UploadFileChecker>(); }
    addressing::RecipientIdViewer* Recipients() { return app->loaded<addressing::RecipientIdViewer>(); }
    Lines RecipientIds()
    {
        Lines ids;
        if (auto* f = Recipients())
            for (int i = 0; i < f->idList.ListCount(); ++i) ids.push_back(f->idList.List(i));
        return ids;
    }
};

TEST_F(CheckerTest, NoUploadFileOrNoEntry)
{
    app::MainWindow& mainWindow = app->main();
    ASSERT_TRUE(mainWindow.checkUploadFileItem.Enabled());
    platform.Answer(ui::kAnswerOk);
    mainWindow.checkUploadFileItem.click();
    EXPECT_EQ(platform.Prompts().back(), "『一括アップロードファイル』が見つかりません。");

    WriteUpload({";", "^", "Y"});
    platform.Answer(ui::kAnswerOk);
    ClickTool("check");
    EXPECT_EQ(platform.Prompts().back(), "書き込みメッセージ数【0件】です。");
    EXPECT_EQ(platform.messages.back().style, ui::kMbStop);
    EXPECT_EQ(Checker(), nullptr);

    app->shared.netSettings.hostType = HostType::Ktbbs; // only BIG-Model and ピディウス files are checked
    mainWindow.checkUploadFileItem.click();
    EXPECT_EQ(platform.messages.size(), 2u);
}

// The three BIG-Model compositions written here, handed over and checked.
TEST_F(CheckerTest, ChecksWhatTheWritersWrote)
{
    WriteIdList({"TARO0001 たろう"});
    WriteBoardList({";TEST", "テストボード", ";OTHER", "別のボード"});
    const std::string info = InfoLine("00013", "TARO0001", "[00012] はじめまして");
    viewer::LogViewer& viewer = Read(HostType::BigModel, {"\";TEST\"", BigModelHeader(1), info, "", "本文"});
    KeepTitle();
    HandOver(true);
    viewer.respondButton.click();
    ChooseBoardRow(1);
    KeepTitle();
    HandOver(true);
    viewer.otherBoardButton.click();
    app->main().closeLogItem.click();
    ChooseBoardRow(0);
    EnterTitle("新しい記事");
    HandOver(true);
    app->main().newArticleItem.click();

    app->main().checkUploadFileItem.click();
    UploadFileChecker* checker = Checker();
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->entryCountLabel.Caption(), "3");
    struct Shown {
        std::string name, kind, title;
    } shown[] = {
        {"TEST", "レスポンス #00013 に対するレス", "はじめまして"},
        {"OTHER", "オリジナル書き込み", "はじめまして"},
        {"TEST", "オリジナル書き込み", "新しい記事"},
    };
    for (int i = 0; i < 3; ++i) {
        if (i > 0) checker->nextButton.click();
        EXPECT_EQ(checker->entryNumberLabel.Caption(), std::to_string(i + 1));
        EXPECT_EQ(checker->entryNameLabel.Caption(), shown[i].name);
        EXPECT_EQ(checker->kindLabel.Caption(), shown[i].kind);
        EXPECT_EQ(checker->titleLabel.Caption(), shown[i].title);
        EXPECT_FALSE(checker->endFaultLabel.Visible());
        EXPECT_TRUE(checker->entryText.Text().ends_with("^\r\nY\r\n"));
    }
    EXPECT_EQ(Recipients(), nullptr);
}

TEST_F(CheckerTest, WindowStepsAndRecipients)
{
    WriteUpload({"M",  "W", "BBB00002", "Y", "Y", "AAA00001", "Y", "N",        "件名", "本文", "^",      "Y", ";B", "W",
                 "題", "M", "^",        "Y", ";", "M",        "W", "CCC00003", "Y",    "N",    "二通目", "^", "Y"});
    app::MainWindow& mainWindow = app->main();
    mainWindow.checkUploadFileItem.click();
    UploadFileChecker* checker = Checker();
    ASSERT_NE(checker, nullptr);
    EXPECT_FALSE(checker->ControlBox());
    EXPECT_EQ(checker->Kind(), ui::FormKind::Child);
    EXPECT_EQ(checker->Caption(), "一括アップファイルの書式チェック");
    EXPECT_EQ(checker->filePathLabel.Caption(), UploadPath());
    EXPECT_EQ(checker->entryCountLabel.Caption(), "4"); // the "M" inside the board entry's text starts one too
    EXPECT_EQ(checker->kindLabel.Caption(), "電子メール");
    ASSERT_NE(Recipients(), nullptr);
    EXPECT_TRUE(Recipients()->Visible());
    EXPECT_EQ(RecipientIds(), (Lines{"AAA00001", "BBB00002"}));

    platform.Answer(ui::kAnswerOk);
    checker->previousButton.click();
    EXPECT_EQ(platform.Prompts().back(), "書き込みの【先頭】です。\nこれ以上、【前】にすることはできません。");
    checker->nextButton.click();
    EXPECT_EQ(checker->entryNameLabel.Caption(), "B");
    EXPECT_TRUE(checker->endFaultLabel.Visible());
    EXPECT_EQ(checker->endFaultLabel.Caption(), "【書式エラー】書き込み終了書式異常");
    // The "M" of that text: its "^" is taken for the W line, so its text runs
    // on into the next entry.
    checker->nextButton.click();
    EXPECT_EQ(checker->kindLabel.Caption(), "【書式エラー】[W]がありません。");
    EXPECT_TRUE(checker->endFaultLabel.Visible());
    checker->nextButton.click();
    // RecipientIdViewer shows the IDs of the mail shown now.
    EXPECT_EQ(RecipientIds(), (Lines{"CCC00003"}));
    platform.Answer(ui::kAnswerOk);
    checker->nextButton.click();
    EXPECT_EQ(platform.Prompts().back(), "【最後】の書き込みです。\nこれ以上、【後】にすることはできません。");
    EXPECT_EQ(checker->entryNumberLabel.Caption(), "4");

    // The file gone since the listing: told, the window stays.
    std::filesystem::remove(UploadPath());
    platform.Answer(ui::kAnswerOk);
    checker->previousButton.click();
    EXPECT_NE(platform.Prompts().back().find("読み込めませんでした"), std::string::npos);
    EXPECT_EQ(checker->entryText.Text(), "");
}

// Stepping through many mails to one ID (and a broadcast that names an ID
// twice), back and forth: the recipient viewer lists the shown mail's IDs,
// each once; a board entry leaves the last mail's IDs there. It floats above
// the main window and the checker in it, not modal.
TEST_F(CheckerTest, TheRecipientViewerListsEachIdOnce)
{
    app->shared.netSettings.groupMail = 1;
    Lines upload;
    for (int i = 0; i < 60; ++i) {
        if (i == 30) {
            for (const char* line : {";B", "W", "題", "本文", "^", "Y", ";"}) upload.emplace_back(line);
            continue;
        }
        Lines mail = i == 40 ? Lines{"M", "W", "SYSOP001", "Y", "Y", "GUEST002", "Y", "Y", "SYSOP001", "Y", "N"}
                             : Lines{"M", "W", "SYSOP001", "Y", "N"};
        for (const char* line : {"件名", "本文", "^", "Y"}) mail.emplace_back(line);
        upload.insert(upload.end(), mail.begin(), mail.end());
    }
    WriteUpload(upload);
    app->main().checkUploadFileItem.click();
    UploadFileChecker* checker = Checker();
    ASSERT_NE(checker, nullptr);
    ASSERT_EQ(checker->entryCountLabel.Caption(), "60");
    for (int step = 1; step < 60; ++step) {
        checker->nextButton.click();
        EXPECT_EQ(RecipientIds(), step == 40 ? (Lines{"GUEST002", "SYSOP001"}) : (Lines{"SYSOP001"})) << step;
    }
    for (int step = 0; step < 25; ++step) checker->previousButton.click();
    EXPECT_EQ(checker->entryNumberLabel.Caption(), "35");
    EXPECT_EQ(RecipientIds(), (Lines{"SYSOP001"}));

    addressing::RecipientIdViewer* recipients = Recipients();
    ASSERT_NE(recipients, nullptr);
    EXPECT_TRUE(recipients->Visible());
    EXPECT_FALSE(recipients->IsModal());
    EXPECT_TRUE(recipients->Owned());
    EXPECT_TRUE(recipients->ToolWindow());
}

TEST_F(CheckerTest, OpeningAndClosingSwitchTheMainWindow)
{
    InstallLaterCommands();
    app::MainWindow& mainWindow = app->main();
    mainWindow.NoLogState(true);
    WriteUpload({";B", "W", "題", "^", "Y", ";"});
    mainWindow.checkUploadFileItem.click();
    ASSERT_NE(Checker(), nullptr);
    EXPECT_EQ(mainWindow.statusBar.PanelText(1), "TOMAL97 テスト版");
    EXPECT_EQ(mainWindow.statusBar.PanelText(4), "97/05/12(月)");
    for (ui::MenuItem* item :
         {&mainWindow.openLogItem, &mainWindow.closeLogItem, &mainWindow.quotedNameMenu, &mainWindow.quitItem,
          &mainWindow.checkUploadFileItem, &mainWindow.newArticleItem, &mainWindow.newMailItem,
          &mainWindow.networkListItem, &mainWindow.displayOrderMenu, &mainWindow.cutLogItem, &mainWindow.searchItem})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    for (const char* key : {"open", "close", "check", "board", "mail", "net", "a1", "logcut", "find"})
        EXPECT_FALSE(ToolEnabled(key)) << key;
    EXPECT_TRUE(ToolEnabled("quit"));

    Checker()->cancelButton.click();
    EXPECT_EQ(Checker(), nullptr);
    for (ui::MenuItem* item :
         {&mainWindow.openLogItem, &mainWindow.quotedNameMenu, &mainWindow.quitItem, &mainWindow.checkUploadFileItem,
          &mainWindow.newArticleItem, &mainWindow.newMailItem, &mainWindow.networkListItem, &mainWindow.searchItem})
        EXPECT_TRUE(item->Enabled()) << item->Name();
    EXPECT_FALSE(mainWindow.closeLogItem.Enabled());
    for (const char* key : {"open", "check", "board", "mail", "net", "quit", "find"})
        EXPECT_TRUE(ToolEnabled(key)) << key;

    // The window has no close box: ｷｬﾝｾﾙ is the only way out.
    mainWindow.checkUploadFileItem.click();
    ASSERT_NE(Checker(), nullptr);
    Checker()->userClose();
    EXPECT_NE(Checker(), nullptr);
    Checker()->cancelButton.click();
}

// Closed over a read log, the display orders and the log cutter come back;
// over search results the cutter stays off (it cuts the read log).
TEST_F(CheckerTest, ClosingOverALogOrSearchResults)
{
    InstallLaterCommands();
    Read(HostType::BigModel, BigModelMessage(0, "00001", "TARO0001", "題"));
    app::MainWindow& mainWindow = app->main();
    app->shared.logLoaded = 1;
    WriteUpload({";B", "W", "題", "^", "Y", ";"});
    mainWindow.checkUploadFileItem.click();
    Checker()->cancelButton.click();
    EXPECT_TRUE(mainWindow.closeLogItem.Enabled());
    EXPECT_TRUE(mainWindow.displayOrderMenu.Enabled());
    EXPECT_TRUE(mainWindow.cutLogItem.Enabled());
    EXPECT_TRUE(ToolEnabled("logcut"));
    EXPECT_FALSE(mainWindow.openLogItem.Enabled());
    EXPECT_FALSE(mainWindow.searchItem.Enabled());

    app->shared.searchViewerOpen = 1;
    mainWindow.checkUploadFileItem.click();
    Checker()->cancelButton.click();
    EXPECT_TRUE(mainWindow.displayOrderMenu.Enabled());
    EXPECT_FALSE(mainWindow.cutLogItem.Enabled());
    EXPECT_FALSE(ToolEnabled("logcut"));
    app->shared.searchViewerOpen = 0;
}

// An upload file an editor saved in UTF-8 is turned back into Shift-JIS when
// the checker opens it, and the user told; the entries read as written. One
// with a character Shift-JIS lacks is refused naming its line, left as it
// is, and no window opens.
TEST_F(CheckerTest, UploadFileSavedAsUtf8IsCheckedInShiftJis)
{
    WriteBytes(UploadPath(), ";TEST\nW\nはじめまして\n本文\n^\nY\n;\n");
    platform.Answer(ui::kAnswerOk);
    app->main().checkUploadFileItem.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].prompt.find("Shift-JIS に戻しました"), std::string::npos);
    EXPECT_EQ(ReadBytes(UploadPath()), Cp932Lines({";TEST", "W", "はじめまして", "本文", "^", "Y", ";"}));
    UploadFileChecker* checker = Checker();
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->titleLabel.Caption(), "はじめまして");
    EXPECT_EQ(checker->entryText.Text(), "本文\r\n^\r\nY\r\n");
    checker->cancelButton.click();

    const std::string utf8 = ";TEST\nW\n了解\xF0\x9F\x98\x80\n^\nY\n";
    WriteBytes(UploadPath(), utf8);
    platform.Answer(ui::kAnswerOk);
    app->main().checkUploadFileItem.click();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[1].prompt.find("一括アップロード用ファイルの 3 行目"), std::string::npos)
        << platform.messages[1].prompt;
    EXPECT_EQ(ReadBytes(UploadPath()), utf8);
    EXPECT_EQ(Checker(), nullptr);
}

} // namespace
