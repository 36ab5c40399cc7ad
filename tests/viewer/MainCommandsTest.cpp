// The main window's commands around an open viewer: close, exit, the close
// request, clipboard copy, quoting style, first/last and maintenance.
#include <filesystem>

#include "app/MainWindow.h"
#include "logread/LogChooser.h"
#include "support/LogFixture.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace logread;
using namespace viewer;

namespace {

// The main window's menu items and toolbar buttons as they are switched on
// ("openLogItem+") and off ("button close-"), in the order it happens.
class SwitchLog {
public:
    // Before any observer is set up, each toolbar button's current enabled state is recorded, so
    // the toolbar callback can log only real switches and not every notification.
    explicit SwitchLog(MainWindow& mainWindow) : mdi_(mainWindow)
    {
        for (ui::MenuItem* menu : mainWindow.Menus()) Watch(*menu);
        // enabled_ is indexed from zero while buttons are numbered from one, so button n's state
        // sits in enabled_[n - 1]; the callback below relies on that mapping.
        for (int i = 1; i <= mainWindow.toolbar.Count(); ++i) enabled_.push_back(mainWindow.toolbar.Button(i).enabled);
        toolbarId_ = mainWindow.toolbar.Observe([this](const ui::Change& c) {
            // Only button changes with an index of one or more map to a slot in enabled_; any
            // other toolbar change is ignored.
            if (c.what != ui::What::Buttons || c.index < 1) return;
            const ui::ToolButton& b = mdi_.toolbar.Button(c.index);
            auto slot = enabled_.begin() + (c.index - 1);
            // A notification that leaves the enabled state as it was (for example a button only
            // being pressed) adds nothing, so the log holds only on/off switches.
            if (*slot == b.enabled) return;
            *slot = b.enabled;
            log.push_back("button " + b.key + (b.enabled ? "+" : "-"));
        });
    }
    // Each observer is removed with the id its Observe call returned, so no callback that captures
    // this can run after the SwitchLog is gone.
    ~SwitchLog()
    {
        for (auto& [item, id] : items_) item->Unobserve(id);
        mdi_.toolbar.Unobserve(toolbarId_);
    }

    // Entries appear in the order the notifications arrive, with menu items and buttons
    // interleaved, which is the order the close test compares.
    std::vector<std::string> log;

private:
    // Walks a menu item and all of its sub-items recursively, so one call per top-level menu
    // covers the whole menu tree.
    void Watch(ui::MenuItem& item)
    {
        std::string name = item.Name();
        // Items that belong to an array report an index of zero or more and get it as a suffix, as
        // in "moveToEndItems(0)"; other items keep their bare name.
        if (item.Index() >= 0) name += "(" + std::to_string(item.Index()) + ")";
        ui::MenuItem* p = &item;
        // The lambda captures the item pointer and the name by value and reads Enabled() when the
        // notification fires, so the + or - shows the state after the change.
        items_.emplace_back(p, item.Observe([this, p, name](const ui::Change& c) {
            if (c.what == ui::What::Enabled) log.push_back(name + (p->Enabled() ? "+" : "-"));
        }));
        for (ui::MenuItem* sub : item.Items()) Watch(*sub);
    }

    MainWindow& mdi_;
    // Each item is paired with its observer id so the destructor can unobserve it.
    std::vector<std::pair<ui::MenuItem*, int>> items_;
    std::vector<bool> enabled_;
    int toolbarId_ = 0;
};

class MainCommandsTest : public LogFixture {
protected:
    // Writes and reads a FREE board log of three BIG-Model messages whose first and last bodies
    // are distinct, so the first/last and clipboard tests can tell the messages apart.
    LogViewer& Open()
    {
        std::vector<std::string> lines{"\";FREE\""};
        for (auto m : {BigModelMessage(0, "00001", "AAA00001", "一", {"最初の本文"}),
                       BigModelMessage(0, "00002", "BBB00002", "二", {"二番目"}),
                       BigModelMessage(0, "00003", "CCC00003", "三", {"最後の本文"})})
            lines.insert(lines.end(), m.begin(), m.end());
        WriteLog("a.LOG", lines);
        // Set before reading; the close test expects exactly this folder back after the viewer
        // closes.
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
    MainWindow& mainWindow = app->main();
    Shared& shared = app->shared;
    // Board order and a built tree are set by hand, so closing has a non-default state to reset.
    shared.displayOrder = 1;
    shared.treeBuilt = 1;
    mainWindow.displayOrderItems[0].SetChecked(false);
    mainWindow.displayOrderItems[1].SetChecked(true);
    // Kept so the test can show that closing leaves the position panel unchanged.
    const std::string panel2 = mainWindow.statusBar.PanelText(2);

    // Button 2 is the close button; the test below logs it as "button close-" when it is switched
    // off.
    mainWindow.toolbar.clickButton(2);
    EXPECT_EQ(Viewer(), nullptr);
    for (ui::MenuItem* on : {&mainWindow.openLogItem, &mainWindow.quitItem, &mainWindow.newArticleItem,
                             &mainWindow.newMailItem, &mainWindow.networkListItem, &mainWindow.searchItem})
        EXPECT_TRUE(on->Enabled()) << on->Name();
    for (ui::MenuItem* off : {&mainWindow.closeLogItem, &mainWindow.copyToClipboardItem, &mainWindow.displayOrderMenu,
                              &mainWindow.cutLogItem, &mainWindow.titleListItem, &mainWindow.moveToEndItems[0],
                              &mainWindow.moveToEndItems[1]})
        EXPECT_FALSE(off->Enabled()) << off->Name();
    // Buttons expected to be on after closing: those for open, exit, new article, new mail,
    // network list and search.
    for (int index : {1, 3, 7, 8, 9, 16}) EXPECT_TRUE(mainWindow.toolbar.Button(index).enabled) << index;
    for (int index : {2, 11, 12, 13, 15, 18, 19}) EXPECT_FALSE(mainWindow.toolbar.Button(index).enabled) << index;
    EXPECT_TRUE(mainWindow.displayOrderItems[0].Checked());
    EXPECT_FALSE(mainWindow.displayOrderItems[1].Checked());
    EXPECT_TRUE(mainWindow.toolbar.Button(11).pressed);
    EXPECT_FALSE(mainWindow.toolbar.Button(12).pressed);
    EXPECT_EQ(shared.logLoaded, 0);
    EXPECT_EQ(shared.displayOrder, 0);
    EXPECT_EQ(shared.treeBuilt, 0);
    EXPECT_EQ(shared.browsedFolder, "/before"); // the folder before the chooser
    EXPECT_EQ(shared.MessageCount(), 3);        // the table stays until the next read
    EXPECT_EQ(mainWindow.statusBar.PanelText(2), panel2);

    // The log can be read again. Without the new-mail window, its command
    // stays off when the viewer closes.
    ReadLog("a.LOG");
    EXPECT_NE(Viewer(), nullptr);
    app->commands.newMail.ClearAction();
    mainWindow.closeLogItem.click();
    EXPECT_FALSE(mainWindow.newMailItem.Enabled());
    EXPECT_FALSE(mainWindow.toolbar.Button(8).enabled);
    EXPECT_TRUE(mainWindow.newArticleItem.Enabled());
}

// Each command switches its menu item, then its buttons.
TEST_F(MainCommandsTest, CloseSwitchesItemsAndButtonsInItsOrder)
{
    InstallLaterCommands();
    Open();
    MainWindow& mainWindow = app->main();
    SwitchLog switches(mainWindow);
    mainWindow.closeLogItem.click();
    // The main window's items and buttons switch first; the viewer's own unload comes last and
    // switches off the title list and the first/last commands.
    EXPECT_EQ(switches.log,
              (std::vector<std::string>{
                  "openLogItem+", "button open+", "closeLogItem-", "button close-", "quitItem+", "copyToClipboardItem-",
                  "newArticleItem+", "button board+", "newMailItem+", "button mail+", "networkListItem+", "button net+",
                  "displayOrderMenu-", "button a1-", "button a2-", "button a3-", "cutLogItem-", "button logcut-",
                  "searchItem+", "button find+",
                  // the viewer's own unload
                  "titleListItem-", "moveToEndItems(0)-", "button up-", "moveToEndItems(1)-", "button down-"}));
}

TEST_F(MainCommandsTest, CloseOnANiftyServeNetworkLeavesNewArticleAndMailOff)
{
    InstallLaterCommands();
    Open();
    // The host type is changed only after the read, so only the close command sees a NIFTY-Serve
    // network.
    app->shared.netSettings.hostType = HostType::Nifty;
    MainWindow& mainWindow = app->main();
    mainWindow.closeLogItem.click();
    EXPECT_FALSE(mainWindow.newArticleItem.Enabled());
    EXPECT_FALSE(mainWindow.newMailItem.Enabled());
    EXPECT_FALSE(mainWindow.toolbar.Button(7).enabled);
    EXPECT_FALSE(mainWindow.toolbar.Button(8).enabled);
    EXPECT_TRUE(mainWindow.openLogItem.Enabled());
}

TEST_F(MainCommandsTest, ExitOffersToClearTheMarkFile)
{
    const std::string mark = LogDir() + "TOMAL97.MRK";
    WriteBytes(mark, "x");
    // Answering No trashes nothing, yet the program still ends and the "Top" setting is still
    // saved.
    platform.Answer(ui::kAnswerNo);
    app->main().quitItem.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "マークファイルが存在します。\nクリアしますか？");
    EXPECT_EQ(platform.messages[0].style, 36);
    EXPECT_EQ(platform.messages[0].title, "マークファイル存在チェック");
    EXPECT_TRUE(platform.trashed.empty());
    EXPECT_TRUE(platform.ended);
    EXPECT_TRUE(platform.Setting("Top").has_value());

    platform.Answer(ui::kAnswerYes);
    // Answering Yes moves the mark file to the trash.
    app->main().toolbar.clickButton(3); // the exit button works with a log open too
    EXPECT_EQ(platform.trashed, std::vector<std::string>{mark});

    // A log folder written without its closing slash finds the mark file too.
    WriteBytes(mark, "x");
    // Drops the trailing slash of the log folder, so the mark file path must be built with the
    // separator added back.
    app->shared.netSettings.logDir.pop_back();
    platform.Answer(ui::kAnswerNo);
    app->main().quitItem.click();
    // Three prompts in all: one for each of the two earlier exits and one for this one.
    EXPECT_EQ(platform.messages.size(), 3u);
    EXPECT_EQ(platform.helpCalls.back().command, ui::kHelpQuit);
}

// A network whose log folder setting holds no folder (a bare pattern): the
// marks go to the program folder, and that is the file exit offers to clear.
TEST_F(MainCommandsTest, ExitOffersTheMarkFileWhereTheMarksWent)
{
    LogViewer& viewer = Open();
    // With an empty log folder the mark is written to the program folder, as the existence check
    // below shows.
    app->shared.netSettings.logDir.clear();
    viewer.accessOrderCombo.select(1);
    platform.Answer(ui::kAnswerOk);
    viewer.markButton.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "【マーク】しました。");
    const std::string mark = app->shared.programFolder + "TOMAL97.MRK";
    ASSERT_TRUE(std::filesystem::exists(mark));
    // This file sits in a different folder; the trash list holding only the program-folder file
    // shows exit looks only where the marks went.
    WriteBytes(LogDir() + "TOMAL97.MRK", "x"); // another network's marks stay out of it

    platform.Answer(ui::kAnswerYes);
    app->main().toolbar.clickButton(3);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].prompt, "マークファイルが存在します。\nクリアしますか？");
    EXPECT_EQ(platform.trashed, std::vector<std::string>{mark});
    EXPECT_TRUE(platform.ended);
}

TEST_F(MainCommandsTest, ClosingTheMainWindowUnloadsTheViewer)
{
    Open();
    MainWindow& mainWindow = app->main();
    platform.Answer(ui::kAnswerYes);
    // Simulates the user closing the main window; the prompt is answered Yes and its title is the
    // window caption.
    mainWindow.userClose();
    EXPECT_EQ(platform.messages.back().title, mainWindow.Caption());
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_FALSE(mainWindow.Loaded());
}

TEST_F(MainCommandsTest, ClipboardCopiesTheSelectionOfTheCurrentPane)
{
    LogViewer& viewer = Open();
    MainWindow& mainWindow = app->main();
    // Selects the first five characters of the shown message, which begin with its number "00001".
    viewer.accessOrderPane.selectText(0, 5);
    mainWindow.copyToClipboardItem.click();
    EXPECT_EQ(platform.clipboard, "00001");
    // Two clipboard writes for one copy: the clipboard is emptied, then the text is set.
    EXPECT_EQ(platform.clipboardHistory.size(), 2u); // cleared first

    // Setting displayOrder directly is enough to make the copy read from the board-order pane.
    app->shared.displayOrder = 1; // board order: its own pane
    // An empty selection copies an empty string.
    viewer.boardOrderPane.selectText(0, 0);
    mainWindow.copyToClipboardItem.click();
    EXPECT_EQ(platform.clipboard, "");

    // With the search viewer open, its pane.
    mainWindow.closeLogItem.click();
    SearchResultsViewer& search = app->form<SearchResultsViewer>();
    search.boardOrderPane.SetText("検索結果の本文");
    // Starting at character 2 and taking 3 characters of "検索結果の本文" gives "結果の", counted in
    // characters, not bytes.
    search.boardOrderPane.selectText(2, 3);
    app->shared.displayOrder = 1;
    mainWindow.copyToClipboardItem.click();
    EXPECT_EQ(platform.clipboard, "結果の");
}

TEST_F(MainCommandsTest, FirstAndLastSelectAndShow)
{
    LogViewer& viewer = Open();
    MainWindow& mainWindow = app->main();
    mainWindow.moveToEndItems[0].click();
    EXPECT_EQ(viewer.accessOrderCombo.ListIndex(), 0);
    EXPECT_NE(viewer.accessOrderPane.Text().find("最初の本文"), std::string::npos);
    // Toolbar button 19 acts as "last" and button 18 as "first", matching moveToEndItems[1] and
    // [0].
    mainWindow.toolbar.clickButton(19);
    EXPECT_EQ(viewer.accessOrderCombo.ListIndex(), 2);
    EXPECT_NE(viewer.accessOrderPane.Text().find("最後の本文"), std::string::npos);
    EXPECT_EQ(mainWindow.statusBar.PanelText(2), "3/3");

    // With board order chosen, first and last move the board combo and leave the access combo
    // alone.
    app->shared.displayOrder = 1;
    mainWindow.toolbar.clickButton(18);
    EXPECT_EQ(viewer.boardOrderCombo.ListIndex(), 0);
    mainWindow.moveToEndItems[1].click();
    EXPECT_EQ(viewer.boardOrderCombo.ListIndex(), 2);
    EXPECT_NE(viewer.boardOrderPane.Text().find("最後の本文"), std::string::npos);
}

TEST_F(MainCommandsTest, QuotingStyleIsSavedAtOnce)
{
    int writes = 0;
    // Counts rewrites of the network file; one click must cause exactly one write.
    app->hooks.rewriteNetFile = [&] { ++writes; };
    // The Mark setting is removed first, so the check below shows that the click wrote it again.
    platform.settings.erase("TOMAL97/CFG/Mark");
    MainWindow& mainWindow = app->main();
    mainWindow.quotedNameItems[2].click();
    EXPECT_EQ(app->shared.netSettings.coprSel, 2);
    EXPECT_FALSE(mainWindow.quotedNameItems[0].Checked());
    EXPECT_FALSE(mainWindow.quotedNameItems[1].Checked());
    EXPECT_TRUE(mainWindow.quotedNameItems[2].Checked());
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(platform.Setting("Mark").has_value());
}

TEST_F(MainCommandsTest, BoardListMaintenanceNeedsTheBoardListFile)
{
    int opened = 0;
    // The action only counts calls; it must not run while the board list file is missing.
    app->commands.maintenance[0].SetAction([&] { ++opened; });
    platform.Answer(ui::kAnswerOk);
    app->main().maintenanceItems[0].click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "「ボードリスト」管理用ファイルがありません。");
    EXPECT_EQ(platform.messages[0].style, 16);
    EXPECT_EQ(opened, 0);
    // An empty file is enough: the command needs the file to exist, whatever it holds.
    WriteBytes(app->shared.boardListPath, "");
    app->main().maintenanceItems[0].click();
    EXPECT_EQ(opened, 1);
}

} // namespace
