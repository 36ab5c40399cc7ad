// The main window's commands around an open viewer: close, exit, the close
// request, clipboard copy, quoting style, first/last and maintenance.
#include <filesystem>

#include "app/MDIForm1.h"
#include "logread/File_IO.h"
#include "support/LogFixture.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace logread;
using namespace viewer;

namespace {

// The main window's menu items and toolbar buttons as they are switched on
// ("File_Open+") and off ("button close-"), in the order it happens.
class SwitchLog {
public:
    explicit SwitchLog(MDIForm1& mdi) : mdi_(mdi)
    {
        for (ui::MenuItem* menu : mdi.Menus()) Watch(*menu);
        for (int i = 1; i <= mdi.Toolbar1.Count(); ++i) enabled_.push_back(mdi.Toolbar1.Button(i).enabled);
        toolbarId_ = mdi.Toolbar1.Observe([this](const ui::Change& c) {
            if (c.what != ui::What::Buttons || c.index < 1) return;
            const ui::ToolButton& b = mdi_.Toolbar1.Button(c.index);
            auto slot = enabled_.begin() + (c.index - 1);
            if (*slot == b.enabled) return;
            *slot = b.enabled;
            log.push_back("button " + b.key + (b.enabled ? "+" : "-"));
        });
    }
    ~SwitchLog()
    {
        for (auto& [item, id] : items_) item->Unobserve(id);
        mdi_.Toolbar1.Unobserve(toolbarId_);
    }

    std::vector<std::string> log;

private:
    void Watch(ui::MenuItem& item)
    {
        std::string name = item.Name();
        if (item.Index() >= 0) name += "(" + std::to_string(item.Index()) + ")";
        ui::MenuItem* p = &item;
        items_.emplace_back(p, item.Observe([this, p, name](const ui::Change& c) {
            if (c.what == ui::What::Enabled) log.push_back(name + (p->Enabled() ? "+" : "-"));
        }));
        for (ui::MenuItem* sub : item.Items()) Watch(*sub);
    }

    MDIForm1& mdi_;
    std::vector<std::pair<ui::MenuItem*, int>> items_;
    std::vector<bool> enabled_;
    int toolbarId_ = 0;
};

class MainCommandsTest : public LogFixture {
protected:
    Form1& Open()
    {
        std::vector<std::string> lines{"\";FREE\""};
        for (auto m : {BigModelMessage(0, "00001", "AAA00001", "一", {"最初の本文"}),
                       BigModelMessage(0, "00002", "BBB00002", "二", {"二番目"}),
                       BigModelMessage(0, "00003", "CCC00003", "三", {"最後の本文"})})
            lines.insert(lines.end(), m.begin(), m.end());
        WriteLog("a.LOG", lines);
        app->shared.browsedFolder = "/before";
        ReadLog("a.LOG");
        EXPECT_NE(Viewer(), nullptr);
        return *Viewer();
    }
};

TEST_F(MainCommandsTest, CloseReturnsToTheNetworkState)
{
    InstallLaterCommands();
    Open();
    MDIForm1& mdi = app->main();
    Shared& shared = app->shared;
    shared.displayOrder = 1;
    shared.treeBuilt = 1;
    mdi.MODE_SELECT[0].SetChecked(false);
    mdi.MODE_SELECT[1].SetChecked(true);
    const std::string panel2 = mdi.StatusBar6.PanelText(2);

    mdi.Toolbar1.clickButton(2);
    EXPECT_EQ(Viewer(), nullptr);
    for (ui::MenuItem* on : {&mdi.File_Open, &mdi.Exit, &mdi.Board_Sel, &mdi.Mail_Id, &mdi.Set, &mdi.FIND_MN})
        EXPECT_TRUE(on->Enabled()) << on->Name();
    for (ui::MenuItem* off :
         {&mdi.File_Close, &mdi.CLIP_COPY, &mdi.MODE, &mdi.LOG_CUT, &mdi.TITLE_MN, &mdi.TOPEND[0], &mdi.TOPEND[1]})
        EXPECT_FALSE(off->Enabled()) << off->Name();
    for (int index : {1, 3, 7, 8, 9, 16}) EXPECT_TRUE(mdi.Toolbar1.Button(index).enabled) << index;
    for (int index : {2, 11, 12, 13, 15, 18, 19}) EXPECT_FALSE(mdi.Toolbar1.Button(index).enabled) << index;
    EXPECT_TRUE(mdi.MODE_SELECT[0].Checked());
    EXPECT_FALSE(mdi.MODE_SELECT[1].Checked());
    EXPECT_TRUE(mdi.Toolbar1.Button(11).pressed);
    EXPECT_FALSE(mdi.Toolbar1.Button(12).pressed);
    EXPECT_EQ(shared.logLoaded, 0);
    EXPECT_EQ(shared.displayOrder, 0);
    EXPECT_EQ(shared.treeBuilt, 0);
    EXPECT_EQ(shared.browsedFolder, "/before"); // the folder before the chooser
    EXPECT_EQ(shared.MessageCount(), 3);        // the table stays until the next read
    EXPECT_EQ(mdi.StatusBar6.PanelText(2), panel2);

    // The log can be read again. Without the new-mail window, its command
    // stays off when the viewer closes.
    ReadLog("a.LOG");
    EXPECT_NE(Viewer(), nullptr);
    app->commands.newMail.ClearAction();
    mdi.File_Close.click();
    EXPECT_FALSE(mdi.Mail_Id.Enabled());
    EXPECT_FALSE(mdi.Toolbar1.Button(8).enabled);
    EXPECT_TRUE(mdi.Board_Sel.Enabled());
}

// Each command switches its menu item, then its buttons.
TEST_F(MainCommandsTest, CloseSwitchesItemsAndButtonsInItsOrder)
{
    InstallLaterCommands();
    Open();
    MDIForm1& mdi = app->main();
    SwitchLog switches(mdi);
    mdi.File_Close.click();
    EXPECT_EQ(switches.log,
              (std::vector<std::string>{"File_Open+", "button open+", "File_Close-", "button close-", "Exit+",
                                        "CLIP_COPY-", "Board_Sel+", "button board+", "Mail_Id+", "button mail+", "Set+",
                                        "button net+", "MODE-", "button a1-", "button a2-", "button a3-", "LOG_CUT-",
                                        "button logcut-", "FIND_MN+", "button find+",
                                        // the viewer's own unload
                                        "TITLE_MN-", "TOPEND(0)-", "button up-", "TOPEND(1)-", "button down-"}));
}

TEST_F(MainCommandsTest, CloseOnANiftyServeNetworkLeavesNewArticleAndMailOff)
{
    InstallLaterCommands();
    Open();
    app->shared.netSettings.hostType = HostType::Nifty;
    MDIForm1& mdi = app->main();
    mdi.File_Close.click();
    EXPECT_FALSE(mdi.Board_Sel.Enabled());
    EXPECT_FALSE(mdi.Mail_Id.Enabled());
    EXPECT_FALSE(mdi.Toolbar1.Button(7).enabled);
    EXPECT_FALSE(mdi.Toolbar1.Button(8).enabled);
    EXPECT_TRUE(mdi.File_Open.Enabled());
}

TEST_F(MainCommandsTest, ExitOffersToClearTheMarkFile)
{
    const std::string mark = LogDir() + "TOMAL97.MRK";
    WriteBytes(mark, "x");
    platform.Answer(ui::kAnswerNo);
    app->main().Exit.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "マークファイルが存在します。\nクリアしますか？");
    EXPECT_EQ(platform.messages[0].style, 36);
    EXPECT_EQ(platform.messages[0].title, "マークファイル存在チェック");
    EXPECT_TRUE(platform.trashed.empty());
    EXPECT_TRUE(platform.ended);
    EXPECT_TRUE(platform.Setting("Top").has_value());

    platform.Answer(ui::kAnswerYes);
    app->main().Toolbar1.clickButton(3); // the exit button works with a log open too
    EXPECT_EQ(platform.trashed, std::vector<std::string>{mark});

    // A log folder written without its closing slash finds the mark file too.
    WriteBytes(mark, "x");
    app->shared.netSettings.logDir.pop_back();
    platform.Answer(ui::kAnswerNo);
    app->main().Exit.click();
    EXPECT_EQ(platform.messages.size(), 3u);
    EXPECT_EQ(platform.helpCalls.back().command, ui::kHelpQuit);
}

// A network whose log folder setting holds no folder (a bare pattern): the
// marks go to the program folder, and that is the file exit offers to clear.
TEST_F(MainCommandsTest, ExitOffersTheMarkFileWhereTheMarksWent)
{
    Form1& viewer = Open();
    app->shared.netSettings.logDir.clear();
    viewer.Combo1.select(1);
    platform.Answer(ui::kAnswerOk);
    viewer.Command6.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "【マーク】しました。");
    const std::string mark = app->shared.programFolder + "TOMAL97.MRK";
    ASSERT_TRUE(std::filesystem::exists(mark));
    WriteBytes(LogDir() + "TOMAL97.MRK", "x"); // another network's marks stay out of it

    platform.Answer(ui::kAnswerYes);
    app->main().Toolbar1.clickButton(3);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].prompt, "マークファイルが存在します。\nクリアしますか？");
    EXPECT_EQ(platform.trashed, std::vector<std::string>{mark});
    EXPECT_TRUE(platform.ended);
}

TEST_F(MainCommandsTest, ClosingTheMainWindowUnloadsTheViewer)
{
    Open();
    MDIForm1& mdi = app->main();
    platform.Answer(ui::kAnswerYes);
    mdi.userClose();
    EXPECT_EQ(platform.messages.back().title, mdi.Caption());
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_FALSE(mdi.Loaded());
}

TEST_F(MainCommandsTest, ClipboardCopiesTheSelectionOfTheCurrentPane)
{
    Form1& viewer = Open();
    MDIForm1& mdi = app->main();
    viewer.Text1.selectText(0, 5);
    mdi.CLIP_COPY.click();
    EXPECT_EQ(platform.clipboard, "00001");
    EXPECT_EQ(platform.clipboardHistory.size(), 2u); // cleared first

    app->shared.displayOrder = 1; // board order: its own pane
    viewer.Text2.selectText(0, 0);
    mdi.CLIP_COPY.click();
    EXPECT_EQ(platform.clipboard, "");

    // With the search viewer open, its pane.
    mdi.File_Close.click();
    K_FORM& search = app->form<K_FORM>();
    search.Text2.SetText("検索結果の本文");
    search.Text2.selectText(2, 3);
    app->shared.displayOrder = 1;
    mdi.CLIP_COPY.click();
    EXPECT_EQ(platform.clipboard, "結果の");
}

TEST_F(MainCommandsTest, FirstAndLastSelectAndShow)
{
    Form1& viewer = Open();
    MDIForm1& mdi = app->main();
    mdi.TOPEND[0].click();
    EXPECT_EQ(viewer.Combo1.ListIndex(), 0);
    EXPECT_NE(viewer.Text1.Text().find("最初の本文"), std::string::npos);
    mdi.Toolbar1.clickButton(19);
    EXPECT_EQ(viewer.Combo1.ListIndex(), 2);
    EXPECT_NE(viewer.Text1.Text().find("最後の本文"), std::string::npos);
    EXPECT_EQ(mdi.StatusBar6.PanelText(2), "3/3");

    app->shared.displayOrder = 1;
    mdi.Toolbar1.clickButton(18);
    EXPECT_EQ(viewer.Combo2.ListIndex(), 0);
    mdi.TOPEND[1].click();
    EXPECT_EQ(viewer.Combo2.ListIndex(), 2);
    EXPECT_NE(viewer.Text2.Text().find("最後の本文"), std::string::npos);
}

TEST_F(MainCommandsTest, QuotingStyleIsSavedAtOnce)
{
    int writes = 0;
    app->hooks.rewriteNetFile = [&] { ++writes; };
    platform.settings.erase("TOMAL97/CFG/Mark");
    MDIForm1& mdi = app->main();
    mdi.COPR[2].click();
    EXPECT_EQ(app->shared.netSettings.coprSel, 2);
    EXPECT_FALSE(mdi.COPR[0].Checked());
    EXPECT_FALSE(mdi.COPR[1].Checked());
    EXPECT_TRUE(mdi.COPR[2].Checked());
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(platform.Setting("Mark").has_value());
}

TEST_F(MainCommandsTest, BoardListMaintenanceNeedsTheBoardListFile)
{
    int opened = 0;
    app->commands.maintenance[0].SetAction([&] { ++opened; });
    platform.Answer(ui::kAnswerOk);
    app->main().MENTE[0].click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "「ボードリスト」管理用ファイルがありません。");
    EXPECT_EQ(platform.messages[0].style, 16);
    EXPECT_EQ(opened, 0);
    WriteBytes(app->shared.boardListPath, "");
    app->main().MENTE[0].click();
    EXPECT_EQ(opened, 1);
}

} // namespace
