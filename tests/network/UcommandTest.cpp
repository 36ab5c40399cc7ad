// The U-command script dialog and "UCOMMAND.TXT".
#include <filesystem>

#include "BoardFixture.h"
#include "app/MainWindow.h"
#include "network/UCOMMD.h"

using namespace app;
using namespace network;

namespace {

// Each test starts with a fixed clock and an active BIG-Model network whose upload file lies in a
// "term" folder, so the dialog's date and time defaults and its save folder are known in advance.
class UcommandTest : public BoardFixture {
protected:
    void SetUp() override
    {
        platform.now = MakeTime(1997, 5, 3, 9, 5);
        // MakeTime takes no seconds; the 7 becomes the last field of "09:05:07" and of "090507".
        platform.now.tm_sec = 7;
        Activate(HostType::BigModel);
        // The save dialog starts in this file's folder, hence the expected initDir "term/".
        app->shared.netSettings.uploadFile = dir.path() + "term/UP.TXT";
        // The folder must exist before a script can be written into it.
        std::filesystem::create_directories(dir.path() + "term");
        script = dir.path() + "term/UCOMMAND.TXT";
    }
    // Opens the dialog from the menu and plays it.
    void Run(std::function<void(UCOMMD&)> play)
    {
        // Registered before the click, since the modal dialog holds the click until the dialog
        // closes.
        platform.OnModal("UCOMMD", [play](ui::Form& f) { play(static_cast<UCOMMD&>(f)); });
        app->main().maintenanceItems[3].click();
    }
    std::string script;
};

// One script: a trace label, the clicks to make, and the lines the file must then hold.
struct ScriptCase {
    const char* what;
    std::function<void(UCOMMD&)> choose;
    std::vector<std::string> lines;
};

TEST_F(UcommandTest, ScriptsAreByteExact)
{
    const std::vector<ScriptCase> cases = {
        {"menu mode and protocol",
         [](UCOMMD& f) {
             // Ticked with their default options, these two boxes write "1","2" and "10","5".
             f.Check1.click();
             f.Check5.click();
         },
         {";U", "1", "2", "10", "5", ";"}},
        {"profile",
         [](UCOMMD& f) {
             // This item writes "3", the text typed into Text1, and a closing "Y".
             f.Check2.click();
             f.Text1.type("よろしく");
         },
         {";U", "3", "よろしく", "Y", ";"}},
        {"empty profile", [](UCOMMD& f) { f.Check2.click(); }, {";U", "3", "", "Y", ";"}},
        {"last login at its defaults", [](UCOMMD& f) { f.Check3.click(); }, {";U", "5", "97-05-03", "09:05:07", ";"}},
        {"a month typed as 5",
         [](UCOMMD& f) {
             f.Check3.click();
             // Text3 holds the "05" of the date; typing replaces it, and the "5" is written
             // unpadded as "97-5-03".
             f.Text3.type("5");
         },
         {";U", "5", "97-5-03", "09:05:07", ";"}},
        {"all five at their defaults",
         [](UCOMMD& f) {
             // With all five ticked, the items follow each other as 1, 3, 5, 9, 10 between ";U"
             // and ";".
             for (ui::CheckBox* c : {&f.Check1, &f.Check2, &f.Check3, &f.Check4, &f.Check5}) c->click();
             f.Text1.type("プロフィール");
         },
         {";U", "1", "2", "3", "プロフィール", "Y", "5", "97-05-03", "09:05:07", "9", "1", "10", "5", ";"}},
        {"other choices",
         [](UCOMMD& f) {
             f.Check1.click();
             // Each option changes only the second line of its item: "1","3", then "9","2", then
             // "10","1".
             f.Option3.click();
             f.Check4.click();
             f.Option5.click();
             f.Check5.click();
             f.Option10.click();
         },
         {";U", "1", "3", "9", "2", "10", "1", ";"}},
        {"a group ticked again starts from its default",
         [](UCOMMD& f) {
             f.Check4.click();
             f.Option6.click();
             // Unticking hides the group's frame. Ticking it again restores Option4, its default,
             // so the "9" item is written with "1".
             f.Check4.click();
             EXPECT_FALSE(f.Frame4.Visible());
             f.Check4.click();
             EXPECT_TRUE(f.Option4.Value());
             f.Check5.click();
             f.Option8.click();
             f.Check5.click(); // unticked: never written
         },
         {";U", "9", "1", ";"}},
    };
    // Each case opens the dialog anew and overwrites the same script path.
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that each case sees only the message its own write produced.
        platform.messages.clear();
        // Queued answers: the save dialog returns the script path and the message after it gets
        // OK.
        platform.AnswerSave(script);
        platform.Answer(ui::kAnswerOk);
        Run([&](UCOMMD& f) {
            c.choose(f);
            f.Command1.click();
            // A successful write unloads the dialog before the click returns.
            EXPECT_FALSE(f.Loaded());
        });
        EXPECT_EQ(ReadBytes(script), Cp932Lines(c.lines));
        ASSERT_EQ(platform.messages.size(), 1u);
        // The message embeds the full path that the save dialog returned.
        EXPECT_EQ(platform.messages[0].prompt, "Ｕｺﾏﾝﾄﾞの設定変更のﾌｧｲﾙﾞを【" + script + "】に作成しました。");
        EXPECT_EQ(platform.messages[0].style, 0);
    }
    // The options are the same in every case, so only the first save dialog is checked.
    const ui::FileDialogOptions& d = platform.saveDialogs.at(0);
    EXPECT_EQ(d.title, "Ｕｺﾏﾝﾄﾞの設定変更ﾌｧｲﾙ名指定");
    EXPECT_EQ(d.filter, "ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT|すべてのﾌｧｲﾙ(*.*)|*.*|");
    EXPECT_EQ(d.fileName, "UCOMMAND.TXT");
    EXPECT_EQ(d.flags, ui::kOfnHideReadOnly);
    EXPECT_EQ(d.initDir, dir.path() + "term/");
}

TEST_F(UcommandTest, OpensWithDefaultsAndEveryItemHidden)
{
    Run([&](UCOMMD& f) {
        EXPECT_TRUE(f.Option2.Value());
        EXPECT_TRUE(f.Option4.Value());
        EXPECT_TRUE(f.Option7.Value());
        for (ui::Control* c : {static_cast<ui::Control*>(&f.Frame1), static_cast<ui::Control*>(&f.Text1),
                               static_cast<ui::Control*>(&f.Frame2), static_cast<ui::Control*>(&f.Frame3),
                               static_cast<ui::Control*>(&f.Frame4), static_cast<ui::Control*>(&f.Frame5)})
            EXPECT_FALSE(c->Visible()) << c->Name();
        // The date and time boxes are filled from the fixed clock, two digits to a box.
        EXPECT_EQ(f.Text2.Text() + f.Text3.Text() + f.Text4.Text(), "970503");
        EXPECT_EQ(f.Text5.Text() + f.Text6.Text() + f.Text7.Text(), "090507");
        f.Check2.click();
        EXPECT_TRUE(f.Text1.Visible());
        // Text1 keeps at most 42 characters of the 50 typed.
        f.Text1.type(std::string(50, 'x'));
        EXPECT_EQ(f.Text1.Text().size(), 42u);
        // Command2 closes the dialog without writing anything.
        f.Command2.click();
    });
    EXPECT_FALSE(std::filesystem::exists(script));
}

TEST_F(UcommandTest, NothingTickedACancelledDialogAndAFailedWriteKeepTheDialog)
{
    const std::string folder = dir.path() + "term/afolder";
    std::filesystem::create_directories(folder);
    // Answers in the order they are asked for: OK for the nothing-ticked warning, no name, then a
    // folder as the name, then OK for the failure message.
    platform.Answer(ui::kAnswerOk);
    platform.AnswerSave(std::nullopt);
    platform.AnswerSave(folder);
    platform.Answer(ui::kAnswerOk);
    Run([&](UCOMMD& f) {
        f.Command1.click(); // nothing ticked
        f.Check1.click();
        f.Option1.click();
        f.Command1.click(); // cancelled
        // A folder cannot be opened as a file, so this write fails and the dialog keeps its
        // choice.
        f.Command1.click(); // can't be written
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(f.Option1.Value());
        EXPECT_EQ(f.MousePointer(), ui::kPointerDefault);
        f.userClose();
    });
    // A cancelled save dialog adds no message, so there are only two.
    EXPECT_EQ(platform.Prompts(),
              (std::vector<std::string>{"設定されていません。チェックボックスをチェックして、該当の設定をして下さい。",
                                        "Ｕｺﾏﾝﾄﾞの設定変更のﾌｧｲﾙのファイル名が指定できませんでした。 "}));
    EXPECT_EQ(platform.messages[0].style, ui::kMbExclamation);
    EXPECT_EQ(platform.messages[0].title, "TOMAL97");
    // The folder that was given as the name is still a folder.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// The start folder is the upload path up to and including its last slash: "" for a bare name, "/"
// for a file at the root.
TEST_F(UcommandTest, StartFolderFollowsTheUploadFile)
{
    for (const auto& [upload, folder] : std::vector<std::pair<std::string, std::string>>{
             {"/home/user/term/", "/home/user/term/"}, {"UP.TXT", ""}, {"/UP.TXT", "/"}}) {
        app->shared.netSettings.uploadFile = upload;
        // The cancelled save keeps the dialog up, and Command2 then closes it.
        platform.AnswerSave(std::nullopt);
        Run([&](UCOMMD& f) {
            f.Check1.click();
            f.Command1.click();
            f.Command2.click();
        });
        EXPECT_EQ(platform.saveDialogs.back().initDir, folder) << upload;
    }
}

} // namespace
