// The program's start-up: the main window, its menus, toolbar and status
// bar, and the network list loaded inside it.
#include <filesystem>

#include "app/MDIForm1.h"
#include "network/File_Cfg.h"
#include "support/AppFixture.h"

using namespace app;
using namespace network;

namespace {

class StartupTest : public AppFixture {};

TEST_F(StartupTest, OnlyTheExitButtonIsUsableBeforeANetworkIsChosen)
{
    Launch();
    MDIForm1& mdi = app->main();
    for (int i = 1; i <= mdi.Toolbar1.Count(); ++i) {
        const ui::ToolButton& b = mdi.Toolbar1.Button(i);
        if (b.separator) continue;
        EXPECT_EQ(b.enabled, b.key == "quit") << b.key;
        EXPECT_EQ(b.mixed, b.key != "quit") << b.key;
    }
    // a1 pressed, a2 and a3 released.
    EXPECT_TRUE(mdi.Toolbar1.Button(11).pressed);
    EXPECT_FALSE(mdi.Toolbar1.Button(12).pressed);
    EXPECT_FALSE(mdi.Toolbar1.Button(13).pressed);

    for (ui::MenuItem* item : {&mdi.File_Open, &mdi.File_Close, &mdi.Exit, &mdi.CLIP_COPY, &mdi.ED_CALL, &mdi.COPR_MN,
                               &mdi.LOG_CUT, &mdi.TITLE_MN, &mdi.FIND_MN, &mdi.Board_Sel, &mdi.Mail_Id, &mdi.CHK,
                               &mdi.MODE, &mdi.TOPEND[0], &mdi.TOPEND[1], &mdi.Set, &mdi.CFG, &mdi.MENTE_MN})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    for (ui::MenuItem* item : {&mdi.File_Menu, &mdi.M_EDIT, &mdi.HELP, &mdi.HELPFILE, &mdi.Help_About})
        EXPECT_TRUE(item->Enabled()) << item->Name();
    EXPECT_TRUE(mdi.COPR[0].Checked());
    EXPECT_FALSE(mdi.COPR[1].Checked());
    EXPECT_TRUE(mdi.MODE_SELECT[0].Checked());
    EXPECT_FALSE(mdi.MODE_SELECT[2].Checked());
}

TEST_F(StartupTest, StatusPanelsCaptionAndPaths)
{
    platform.now = MakeTime(1997, 5, 18, 21, 30); // a Sunday
    Launch();
    MDIForm1& mdi = app->main();
    EXPECT_EQ(mdi.Caption(), "TOMAL97");
    EXPECT_EQ(mdi.StatusBar6.PanelText(1), "Ver.3.00");
    EXPECT_EQ(mdi.StatusBar6.PanelText(2), "ｱｰﾃｨｸﾙ数");
    EXPECT_EQ(mdi.StatusBar6.PanelText(3), "容量");
    EXPECT_EQ(mdi.StatusBar6.PanelText(4), "97/05/18(日)");
    EXPECT_EQ(mdi.StatusBar6.PanelText(5), "");
    EXPECT_EQ(mdi.StatusBar6.PanelText(6), "HOST-PROG");
    EXPECT_FALSE(mdi.ProgressBar1.Visible());

    const Shared& shared = app->shared;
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
    app = std::make_unique<Application>(platform, dir.path());
    app->Start();
    EXPECT_EQ(app->shared.programFolder, dir.path());
}

TEST_F(StartupTest, NetworkListShowsTheRegisteredNetworksTrimmed)
{
    WriteBytes(dir.path() + "prog/TOMAL97.NDB",
               Cp932Lines({"ＢＩＧネット                             BIGNET.NET",
                           "  KT-NET                                    KTNET.NET  "}));
    Launch();
    File_Cfg* list = app->loaded<File_Cfg>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Visible());
    ASSERT_EQ(list->List1.ListCount(), 2);
    EXPECT_EQ(list->List1.List(0), "ＢＩＧネット");
    EXPECT_EQ(list->List1.List(1), "KT-NET");
    EXPECT_EQ(list->List2.List(0), "BIGNET.NET");
    EXPECT_EQ(list->List2.List(1), "KTNET.NET");
    list->List1.select(1);
    EXPECT_EQ(list->SelectedBase(), "KTNET");
}

TEST_F(StartupTest, ToolbarClickRunsTheHandlerOfItsKey)
{
    Launch();
    MDIForm1& mdi = app->main();
    std::vector<std::string> calls;
    app->commands.openLog.SetAction([&] { calls.push_back("open"); });
    app->commands.displayOrder.SetAction([&](int i) { calls.push_back("mode" + std::to_string(i)); });
    app->commands.search.SetAction([&] { calls.push_back("find"); });
    app->commands.cutLog.SetAction([&] { calls.push_back("logcut"); });
    for (int i = 1; i <= mdi.Toolbar1.Count(); ++i) mdi.Toolbar1.SetButtonEnabled(i, true);

    mdi.Toolbar1.clickButton(1);
    mdi.Toolbar1.clickButton(12);
    mdi.Toolbar1.clickButton(5); // a separator: nothing
    mdi.Toolbar1.clickButton(15);
    mdi.Toolbar1.clickButton(16);
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "mode1", "logcut", "find"}));

    // A disabled button cannot be clicked.
    mdi.Toolbar1.SetButtonEnabled(1, false);
    mdi.Toolbar1.clickButton(1);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(StartupTest, ExitButtonEndsTheProgramAtOnce)
{
    Launch();
    app->main().Toolbar1.clickButton(3);
    EXPECT_TRUE(platform.ended);
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_FALSE(platform.helpCalls.empty());
    EXPECT_EQ(platform.helpCalls.back().command, ui::kHelpQuit);
}

TEST_F(StartupTest, ClosingTheMainWindowAsksAndNoKeepsItOpen)
{
    Launch();
    MDIForm1& mdi = app->main();
    platform.Answer(ui::kAnswerNo);
    mdi.userClose();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "『TOMAL97』を終了しますか？");
    EXPECT_EQ(platform.messages[0].style, 68);
    EXPECT_EQ(platform.messages[0].title, "TOMAL97");
    EXPECT_TRUE(mdi.Loaded());
    // The placement was written all the same.
    platform.settings.erase("TOMAL97/CFG/Top");
    platform.Answer(ui::kAnswerYes);
    mdi.userClose();
    EXPECT_FALSE(mdi.Loaded());
    EXPECT_EQ(app->LoadedForm("File_Cfg"), nullptr);
    EXPECT_TRUE(platform.Setting("Top").has_value());
}

TEST_F(StartupTest, AboutShowsTheScreenResolution)
{
    platform.screenWidth = 800 * 15;
    platform.screenHeight = 600 * 15;
    Launch();
    std::string label;
    platform.OnModal("About", [&](ui::Form& f) {
        auto& about = static_cast<About&>(f);
        label = about.Label6.Caption();
        EXPECT_DOUBLE_EQ(about.Left(), (platform.screenWidth - about.Width()) / 2);
        about.Command1.click();
    });
    app->main().Help_About.click();
    EXPECT_EQ(label, "ビデオ解像度 : 800 x 600");
}

} // namespace
