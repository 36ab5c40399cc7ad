// The program's start-up: the main window, its menus, toolbar and status
// bar, and the network list loaded inside it.
#include <filesystem>

#include "app/MainWindow.h"
#include "network/NetworkList.h"
#include "support/AppFixture.h"
#include "support/Unprivileged.h"

using namespace app;
using namespace network;

namespace {

// Start-up tests. Each one prepares the platform, then calls Launch or builds its own Application.
class StartupTest : public AppFixture {};

// Before a network is chosen, every toolbar button other than "quit" is disabled and shown mixed.
// Buttons are numbered from 1, and separators are skipped.
TEST_F(StartupTest, OnlyTheExitButtonIsUsableBeforeANetworkIsChosen)
{
    Launch();
    MainWindow& mainWindow = app->main();
    for (int i = 1; i <= mainWindow.toolbar.Count(); ++i) {
        const ui::ToolButton& b = mainWindow.toolbar.Button(i);
        if (b.separator) continue;
        EXPECT_EQ(b.enabled, b.key == "quit") << b.key;
        EXPECT_EQ(b.mixed, b.key != "quit") << b.key;
    }
    // a1 pressed, a2 and a3 released.
    EXPECT_TRUE(mainWindow.toolbar.Button(11).pressed);
    EXPECT_FALSE(mainWindow.toolbar.Button(12).pressed);
    EXPECT_FALSE(mainWindow.toolbar.Button(13).pressed);

    // Items that need an open network start disabled, while the top menus, help contents and about
    // stay usable.
    for (ui::MenuItem* item :
         {&mainWindow.openLogItem, &mainWindow.closeLogItem, &mainWindow.quitItem, &mainWindow.copyToClipboardItem,
          &mainWindow.editUploadFileItem, &mainWindow.quotedNameMenu, &mainWindow.cutLogItem, &mainWindow.titleListItem,
          &mainWindow.searchItem, &mainWindow.newArticleItem, &mainWindow.newMailItem, &mainWindow.checkUploadFileItem,
          &mainWindow.displayOrderMenu, &mainWindow.moveToEndItems[0], &mainWindow.moveToEndItems[1],
          &mainWindow.networkListItem, &mainWindow.environmentSettingsItem, &mainWindow.maintenanceMenu})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    for (ui::MenuItem* item : {&mainWindow.fileMenu, &mainWindow.editMenu, &mainWindow.helpMenu,
                               &mainWindow.helpContentsItem, &mainWindow.aboutItem})
        EXPECT_TRUE(item->Enabled()) << item->Name();
    // The first quoted-name item and the first display-order item start checked.
    EXPECT_TRUE(mainWindow.quotedNameItems[0].Checked());
    EXPECT_FALSE(mainWindow.quotedNameItems[1].Checked());
    EXPECT_TRUE(mainWindow.displayOrderItems[0].Checked());
    EXPECT_FALSE(mainWindow.displayOrderItems[2].Checked());
}

TEST_F(StartupTest, StatusPanelsCaptionAndPaths)
{
    // platform.now is set before Launch because the date panel is filled at start.
    platform.now = MakeTime(1997, 5, 18, 21, 30); // a Sunday
    Launch();
    MainWindow& mainWindow = app->main();
    EXPECT_EQ(mainWindow.Caption(), "TOMAL97");
    EXPECT_EQ(mainWindow.statusBar.PanelText(1), "Ver.3.00");
    EXPECT_EQ(mainWindow.statusBar.PanelText(2), "ｱｰﾃｨｸﾙ数");
    EXPECT_EQ(mainWindow.statusBar.PanelText(3), "容量");
    // Panel 4 shows a two-digit year, month and day, followed by WeekdayMark's mark.
    EXPECT_EQ(mainWindow.statusBar.PanelText(4), "97/05/18(日)");
    EXPECT_EQ(mainWindow.statusBar.PanelText(5), "");
    EXPECT_EQ(mainWindow.statusBar.PanelText(6), "HOST-PROG");
    EXPECT_FALSE(mainWindow.progressBar.Visible());

    const Shared& shared = app->shared;
    // Launch puts the program folder at "prog/" under the test folder. The work files are named
    // inside it, and TMNETSET/MAIL is created at start.
    EXPECT_EQ(shared.programFolder, dir.path() + "prog/");
    EXPECT_EQ(shared.systemFolder, "/usr/bin");
    EXPECT_EQ(shared.workFile, shared.programFolder + "TOMAL97.WRK");
    EXPECT_EQ(shared.compositionFile, shared.programFolder + "TOMAL97文章作成中.WRK");
    EXPECT_EQ(shared.unknownBoardField, "????????");
    EXPECT_EQ(shared.netSettings.signText[0], "フッター１行目");
    EXPECT_EQ(shared.netSettings.signAlign, 1);
    EXPECT_TRUE(std::filesystem::is_directory(shared.programFolder + "TMNETSET/MAIL"));
}

TEST_F(StartupTest, ProgramFolderWithTrailingSlashGetsNoSecond)
{
    // Passing the folder path itself, which already ends in a slash, must not give a doubled
    // slash.
    app = std::make_unique<Application>(platform, dir.path());
    app->Start();
    EXPECT_EQ(app->shared.programFolder, dir.path());
}

// A data folder the program may not write to is said to be so, and the
// program ends; two copies are not the cause.
TEST_F(StartupTest, AReadOnlyProgramFolderIsToldAndEndsTheStart)
{
    // Mode 0555 removes write permission. The start runs unprivileged so the permission applies,
    // on its own platform with OK queued for its one message.
    const std::string prog = dir.path() + "prog/";
    std::filesystem::create_directories(prog);
    std::filesystem::permissions(prog, std::filesystem::perms(0555));
    std::optional<std::string> said = RunUnprivileged([&] {
        ScriptedPlatform own;
        own.Answer(ui::kAnswerOk);
        Application start(own, prog);
        start.Start();
        EXPECT_TRUE(own.ended);
        EXPECT_EQ(start.loaded<MainWindow>(), nullptr);
        EXPECT_EQ(own.messages.size(), 1u);
        return own.messages.empty() ? std::string() : own.messages[0].prompt;
    });
    ASSERT_TRUE(said);
    // The message names the folder, the lock file it could not create, and the system's refusal
    // text. It must not be the two-copies message, and the folder must stay empty.
    EXPECT_TRUE(said->starts_with("データフォルダ「" + prog + "」に書き込めないため、起動できません。\n「" + prog +
                                  "TOMAL97.LCK」を作れませんでした。\nアクセスが拒否されました"))
        << *said;
    EXPECT_EQ(said->find("二つ同時"), std::string::npos) << *said;
    EXPECT_TRUE(std::filesystem::is_empty(prog));
}

TEST_F(StartupTest, NetworkListShowsTheRegisteredNetworksTrimmed)
{
    // Each NDB line holds a display name padded with blanks and then a network file name. Leading
    // and trailing blanks are dropped from both.
    WriteBytes(dir.path() + "prog/TOMAL97.NDB",
               Cp932Lines({"ＢＩＧネット                             BIGNET.NET",
                           "  KT-NET                                    KTNET.NET  "}));
    Launch();
    NetworkList* list = app->loaded<NetworkList>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Visible());
    ASSERT_EQ(list->nameList.ListCount(), 2);
    EXPECT_EQ(list->nameList.List(0), "ＢＩＧネット");
    EXPECT_EQ(list->nameList.List(1), "KT-NET");
    EXPECT_EQ(list->netFileList.List(0), "BIGNET.NET");
    EXPECT_EQ(list->netFileList.List(1), "KTNET.NET");
    // Selecting the second name gives its file name without ".NET" as the base.
    list->nameList.select(1);
    EXPECT_EQ(list->SelectedBase(), "KTNET");
}

TEST_F(StartupTest, ToolbarClickRunsTheHandlerOfItsKey)
{
    Launch();
    MainWindow& mainWindow = app->main();
    std::vector<std::string> calls;
    app->commands.openLog.SetAction([&] { calls.push_back("open"); });
    app->commands.displayOrder.SetAction([&](int i) { calls.push_back("mode" + std::to_string(i)); });
    app->commands.search.SetAction([&] { calls.push_back("find"); });
    app->commands.cutLog.SetAction([&] { calls.push_back("logcut"); });
    // All buttons are enabled first, because only quit is enabled at start.
    for (int i = 1; i <= mainWindow.toolbar.Count(); ++i) mainWindow.toolbar.SetButtonEnabled(i, true);

    // Worked example: button 1 runs openLog, 12 runs displayOrder with 1, 5 is a separator and
    // runs nothing, 15 runs cutLog and 16 runs search. That gives four calls in click order.
    mainWindow.toolbar.clickButton(1);
    mainWindow.toolbar.clickButton(12);
    mainWindow.toolbar.clickButton(5); // a separator: nothing
    mainWindow.toolbar.clickButton(15);
    mainWindow.toolbar.clickButton(16);
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "mode1", "logcut", "find"}));

    // A disabled button cannot be clicked.
    mainWindow.toolbar.SetButtonEnabled(1, false);
    mainWindow.toolbar.clickButton(1);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(StartupTest, ExitButtonEndsTheProgramAtOnce)
{
    Launch();
    // Button 3 is quit. It ends the program at once with no confirmation and calls help with
    // kHelpQuit.
    app->main().toolbar.clickButton(3);
    EXPECT_TRUE(platform.ended);
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_FALSE(platform.helpCalls.empty());
    EXPECT_EQ(platform.helpCalls.back().command, ui::kHelpQuit);
}

TEST_F(StartupTest, ClosingTheMainWindowAsksAndNoKeepsItOpen)
{
    Launch();
    MainWindow& mainWindow = app->main();
    // Answering No to the single question titled with the program name leaves the main window
    // loaded.
    platform.Answer(ui::kAnswerNo);
    mainWindow.userClose();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "『TOMAL97』を終了しますか？");
    EXPECT_EQ(platform.messages[0].style, 68);
    EXPECT_EQ(platform.messages[0].title, "TOMAL97");
    EXPECT_TRUE(mainWindow.Loaded());
    // The placement was written all the same.
    platform.settings.erase("TOMAL97/CFG/Top");
    platform.Answer(ui::kAnswerYes);
    mainWindow.userClose();
    EXPECT_FALSE(mainWindow.Loaded());
    EXPECT_EQ(app->LoadedForm("NetworkList"), nullptr);
    EXPECT_TRUE(platform.Setting("Top").has_value());
}

TEST_F(StartupTest, AboutShowsTheScreenResolution)
{
    // Screen size is given in platform units, 15 per pixel; the label must show it in pixels.
    platform.screenWidth = 800 * 15;
    platform.screenHeight = 600 * 15;
    Launch();
    std::string label;
    // Runs when the about window is shown modally: it reads the label, checks the window is
    // centred across the screen, and closes it with OK.
    platform.OnModal("AboutDialog", [&](ui::Form& f) {
        auto& about = static_cast<AboutDialog&>(f);
        label = about.resolutionLabel.Caption();
        EXPECT_DOUBLE_EQ(about.Left(), (platform.screenWidth - about.Width()) / 2);
        about.okButton.click();
    });
    app->main().aboutItem.click();
    EXPECT_EQ(label, "ビデオ解像度 : 800 x 600");
}

} // namespace
