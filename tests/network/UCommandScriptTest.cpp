// The U-command script dialog and "UCOMMAND.TXT".
#include <filesystem>

#include "BoardFixture.h"
#include "app/MainWindow.h"
#include "network/UCommandScriptDialog.h"

using namespace app;
using namespace network;

namespace {

class UCommandScriptTest : public BoardFixture {
protected:
    void SetUp() override
    {
        platform.now = MakeTime(1997, 5, 3, 9, 5);
        // MakeTime takes no seconds, so they are set apart; the 7 becomes the last field of
        // "09:05:07" in the scripts and of "090507" in the time boxes.
        platform.now.tm_sec = 7;
        // Each test starts with a fixed clock and an active BIG-Model network whose upload file
        // lies in a "term" folder, so the dialog's date and time defaults and its save folder are
        // known in advance.
        Activate(HostType::BigModel);
        // The save dialog starts in this file's folder, which is why its initDir is expected to be
        // "term/".
        app->shared.netSettings.uploadFile = dir.path() + "term/UP.TXT";
        // The folder must exist before a script can be written into it.
        std::filesystem::create_directories(dir.path() + "term");
        script = dir.path() + "term/UCOMMAND.TXT";
    }
    // Opens the dialog from the menu and plays it.
    void Run(std::function<void(UCommandScriptDialog&)> play)
    {
        // The player is registered before the menu item is clicked: the dialog runs modally, so
        // the click returns only after the dialog is closed.
        platform.OnModal("UCommandScriptDialog", [play](ui::Form& f) { play(static_cast<UCommandScriptDialog&>(f)); });
        app->main().maintenanceItems[3].click();
    }
    std::string script;
};

// One script: a label for the failure trace, the clicks to make on the dialog, and the lines the
// file must then hold.
struct ScriptCase {
    const char* what;
    std::function<void(UCommandScriptDialog&)> choose;
    std::vector<std::string> lines;
};

TEST_F(UCommandScriptTest, ScriptsAreByteExact)
{
    const std::vector<ScriptCase> cases = {
        {"menu mode and protocol",
         [](UCommandScriptDialog& f) {
             // Ticked groups keep their default option: menu mode writes "1","2" and the protocol
             // "10","5".
             f.menuModeCheck.click();
             f.protocolCheck.click();
         },
         {";U", "1", "2", "10", "5", ";"}},
        {"profile",
         [](UCommandScriptDialog& f) {
             // The profile item writes "3", the typed text and a closing "Y".
             f.profileCheck.click();
             f.profileBox.type("よろしく");
         },
         {";U", "3", "よろしく", "Y", ";"}},
        {"empty profile", [](UCommandScriptDialog& f) { f.profileCheck.click(); }, {";U", "3", "", "Y", ";"}},
        {"last login at its defaults",
         [](UCommandScriptDialog& f) { f.lastLoginCheck.click(); },
         {";U", "5", "97-05-03", "09:05:07", ";"}},
        {"a month typed as 5",
         [](UCommandScriptDialog& f) {
             f.lastLoginCheck.click();
             // Typing replaces the month box's "05": the "5" goes into the file unpadded, as
             // "97-5-03".
             f.monthBox.type("5");
         },
         {";U", "5", "97-5-03", "09:05:07", ";"}},
        {"all five at their defaults",
         [](UCommandScriptDialog& f) {
             // With every group ticked, the items follow each other between ";U" and ";" as 1, 3,
             // 5, 9, 10.
             for (ui::CheckBox* c :
                  {&f.menuModeCheck, &f.profileCheck, &f.lastLoginCheck, &f.telegramCheck, &f.protocolCheck})
                 c->click();
             f.profileBox.type("プロフィール");
         },
         {";U", "1", "2", "3", "プロフィール", "Y", "5", "97-05-03", "09:05:07", "9", "1", "10", "5", ";"}},
        {"other choices",
         [](UCommandScriptDialog& f) {
             f.menuModeCheck.click();
             // Each option changes only the second line of its item: ANSI gives "1","3",
             // members-only telegrams "9","2" and XMODEM "10","1".
             f.ansiOption.click();
             f.telegramCheck.click();
             f.membersOnlyTelegramsOption.click();
             f.protocolCheck.click();
             f.xmodemOption.click();
         },
         {";U", "1", "3", "9", "2", "10", "1", ";"}},
        {"a group ticked again starts from its default",
         [](UCommandScriptDialog& f) {
             f.telegramCheck.click();
             f.refuseAllTelegramsOption.click();
             // Unticking hides the group's frame. Ticking it again resets its options, so
             // accept-all is back although refuse-all had been chosen.
             f.telegramCheck.click();
             EXPECT_FALSE(f.telegramFrame.Visible());
             f.telegramCheck.click();
             EXPECT_TRUE(f.acceptAllTelegramsOption.Value());
             // A protocol choice that is made and then unticked leaves no "10" item in the file.
             f.protocolCheck.click();
             f.ymodemOption.click();
             f.protocolCheck.click(); // unticked: never written
         },
         {";U", "9", "1", ";"}},
    };
    // Each case opens the dialog anew and writes the same script path, so every case overwrites
    // the file of the one before.
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that each case sees only the message its own write produced.
        platform.messages.clear();
        // Queued answers, used in order: the save dialog returns the script path, and the message
        // box that follows is answered OK.
        platform.AnswerSave(script);
        platform.Answer(ui::kAnswerOk);
        Run([&](UCommandScriptDialog& f) {
            c.choose(f);
            f.okButton.click();
            // A successful write unloads the dialog before the OK click returns.
            EXPECT_FALSE(f.Loaded());
        });
        EXPECT_EQ(ReadBytes(script), Cp932Lines(c.lines));
        ASSERT_EQ(platform.messages.size(), 1u);
        // The message embeds the full path that the save dialog returned.
        EXPECT_EQ(platform.messages[0].prompt, "Ｕｺﾏﾝﾄﾞの設定変更のﾌｧｲﾙﾞを【" + script + "】に作成しました。");
        EXPECT_EQ(platform.messages[0].style, 0);
    }
    // The options are the same in every case, so only the first save dialog is checked; at()
    // throws, failing the test, if none was shown.
    const ui::FileDialogOptions& d = platform.saveDialogs.at(0);
    EXPECT_EQ(d.title, "Ｕｺﾏﾝﾄﾞの設定変更ﾌｧｲﾙ名指定");
    EXPECT_EQ(d.filter, "ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT|すべてのﾌｧｲﾙ(*.*)|*.*|");
    EXPECT_EQ(d.fileName, "UCOMMAND.TXT");
    EXPECT_EQ(d.flags, ui::kOfnHideReadOnly);
    EXPECT_EQ(d.initDir, dir.path() + "term/");
}

TEST_F(UCommandScriptTest, OpensWithDefaultsAndEveryItemHidden)
{
    Run([&](UCommandScriptDialog& f) {
        EXPECT_TRUE(f.shiftJisOption.Value());
        EXPECT_TRUE(f.acceptAllTelegramsOption.Value());
        EXPECT_TRUE(f.ymodemGOption.Value());
        for (ui::Control* c :
             {static_cast<ui::Control*>(&f.menuModeFrame), static_cast<ui::Control*>(&f.profileBox),
              static_cast<ui::Control*>(&f.loginDateFrame), static_cast<ui::Control*>(&f.loginTimeFrame),
              static_cast<ui::Control*>(&f.telegramFrame), static_cast<ui::Control*>(&f.protocolFrame)})
            EXPECT_FALSE(c->Visible()) << c->Name();
        // The date and time boxes are filled from the fixed clock, two digits to a box.
        EXPECT_EQ(f.yearBox.Text() + f.monthBox.Text() + f.dayBox.Text(), "970503");
        EXPECT_EQ(f.hourBox.Text() + f.minuteBox.Text() + f.secondBox.Text(), "090507");
        f.profileCheck.click();
        EXPECT_TRUE(f.profileBox.Visible());
        // The profile box keeps at most 42 characters, so 8 of the 50 typed are dropped.
        f.profileBox.type(std::string(50, 'x'));
        EXPECT_EQ(f.profileBox.Text().size(), 42u);
        f.cancelButton.click();
    });
    // Cancel writes nothing.
    EXPECT_FALSE(std::filesystem::exists(script));
}

TEST_F(UCommandScriptTest, NothingTickedACancelledDialogAndAFailedWriteKeepTheDialog)
{
    const std::string folder = dir.path() + "term/afolder";
    std::filesystem::create_directories(folder);
    // Answers are queued in the order the dialog asks: OK for the nothing-ticked warning, no name
    // from the first save dialog, a folder as the name from the second, then OK for the failure
    // message.
    platform.Answer(ui::kAnswerOk);
    platform.AnswerSave(std::nullopt);
    platform.AnswerSave(folder);
    platform.Answer(ui::kAnswerOk);
    Run([&](UCommandScriptDialog& f) {
        f.okButton.click(); // nothing ticked
        f.menuModeCheck.click();
        f.ankOption.click();
        f.okButton.click(); // cancelled
        // A folder cannot be opened as a file, so this write fails.
        f.okButton.click(); // can't be written
        // After all three failures the dialog is still up, keeps its choices and shows no busy
        // pointer.
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(f.ankOption.Value());
        EXPECT_EQ(f.MousePointer(), ui::kPointerDefault);
        f.userClose();
    });
    // Only two messages appear, because a cancelled save dialog shows none.
    EXPECT_EQ(platform.Prompts(),
              (std::vector<std::string>{"設定されていません。チェックボックスをチェックして、該当の設定をして下さい。",
                                        "Ｕｺﾏﾝﾄﾞの設定変更のﾌｧｲﾙのファイル名が指定できませんでした。 "}));
    EXPECT_EQ(platform.messages[0].style, ui::kMbExclamation);
    EXPECT_EQ(platform.messages[0].title, "TOMAL97");
    // The folder that was given as the file name is still a folder.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// The start folder is the upload path up to and including its last slash: a path ending in "/"
// stays whole, a bare name gives "" and "/UP.TXT" gives "/".
TEST_F(UCommandScriptTest, StartFolderFollowsTheUploadFile)
{
    for (const auto& [upload, folder] : std::vector<std::pair<std::string, std::string>>{
             {"/home/user/term/", "/home/user/term/"}, {"UP.TXT", ""}, {"/UP.TXT", "/"}}) {
        app->shared.netSettings.uploadFile = upload;
        // The save dialog is cancelled, so OK leaves the dialog up and its cancel button then
        // closes it.
        platform.AnswerSave(std::nullopt);
        Run([&](UCommandScriptDialog& f) {
            f.menuModeCheck.click();
            f.okButton.click();
            f.cancelButton.click();
        });
        EXPECT_EQ(platform.saveDialogs.back().initDir, folder) << upload;
    }
}

} // namespace
