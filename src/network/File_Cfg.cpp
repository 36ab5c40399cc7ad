/*
 * The network-list window shown at start-up. Form_Load fixes the program folder and the shared
 * work, compose and help file paths. It reads the network list into two parallel list boxes,
 * visible names in List1 and hidden settings-file names in List2, makes the settings folders and
 * disables the main window's commands. Clicking a name then stores the matching settings file's
 * base name in selectedBase_.
 */
#include "network/File_Cfg.h"

#include "app/Application.h"
#include "app/MDIForm1.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "app/ToolState.h"

namespace {
constexpr int kHelpContextNetworkList = 20;
}

File_Cfg::File_Cfg(Application& app) : ui::Form(app.desktop(), "File_Cfg", ui::FormKind::Child), app_(app)
{
    SetCaption("対象ネットワークの設定");
    SetHelpContextID(kHelpContextNetworkList);
    Move(0, 0, 7080, 5700);
    Label1.Move(120, 120, 4000, 255);
    List1.Move(120, 420, 5100, 3660);
    List2.Move(120, 420, 5100, 3660);
    List2.SetVisible(false);
    Command1.Move(5400, 420, 1440, 420);
    Command1.SetDefault(true);
    Command2.Move(5400, 900, 1440, 420);
    Command2.SetCancel(true);
    Command3.Move(5400, 1560, 1440, 420);
    Command5.Move(5400, 2040, 1440, 420);
    Command7.Move(5400, 2520, 1440, 420);
    Command8.Move(5400, 3660, 1440, 420);
    Frame1.Move(120, 4200, 6720, 840);
    // These four buttons are placed inside Frame1, so their positions are relative to the frame.
    for (ui::CommandButton* b : {&Command9, &Command10, &Command4, &Command6}) b->SetContainer(&Frame1);
    Command9.Move(120, 300, 1500, 420);
    Command10.Move(1740, 300, 1500, 420);
    Command4.Move(3360, 300, 1500, 420);
    Command6.Move(4980, 300, 1500, 420);
    for (ui::Control* c : Controls()) c->SetFontName(ui::kFixedFont);

    List1.onClick = [this] { List1_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
}

void File_Cfg::Form_Load()
{
    Shared& g = app_.g;
    g.gAppPath = app_.ProgramFolder();
    // A trailing "/" is added when missing so file names can be appended directly: "/apps/tm"
    // becomes "/apps/tm/".
    if (SJIS_RIGHT(g.gAppPath, 1) != "/") g.gAppPath += "/";
    // No network is active while the list is shown.
    g.gNetActive = 0;

    std::string ndb = g.gAppPath + "TOMAL97.NDB";
    if (textfile::FileExists(ndb)) {
        for (const std::string& line : textfile::ReadTextLines(ndb)) {
            // Each line holds the name in its first 40 characters and the settings-file name from
            // position 42 on. Both are trimmed, and each line adds one row to each list so their
            // indexes match.
            List1.AddItem(TrimBlanks(SJIS_LEFT(line, 40)));
            List2.AddItem(TrimBlanks(SJIS_MID(line, 42)));
        }
    }

    // The parent folder comes first, so the MAIL folder is attempted after it; a failure is only
    // reported.
    for (const std::string& folder : {g.gAppPath + "TMNETSET", g.gAppPath + "TMNETSET/MAIL"}) {
        if (!textfile::DirExists(folder) && !textfile::MakeDir(folder))
            app_.MsgBox("フォルダ「" + folder + "」を作成できませんでした。", ui::kMbExclamation, kGuidanceTitle);
    }

    g.gWorkFile = g.gAppPath + "TOMAL97.WRK";
    g.gComposeFile = g.gAppPath + "TOMAL97文章作成中.WRK";
    g.gUnknownId = "????????";
    g.gHelpFile = g.gAppPath + "TOMAL97.HLP";

    MDIForm1& mdi = app_.main();
    mdi.File_Open.SetEnabled(false);
    TOOL_DISABLE_OPEN(app_);
    mdi.File_Close.SetEnabled(false);
    TOOL_DISABLE_CLOSE(app_);
    mdi.Exit.SetEnabled(false);
    TOOL_DISABLE_QUIT(app_);
    mdi.Board_Sel.SetEnabled(false);
    TOOL_DISABLE_BOARD(app_);
    mdi.Mail_Id.SetEnabled(false);
    TOOL_DISABLE_MAIL(app_);
    mdi.CHK.SetEnabled(false);
    TOOL_DISABLE_CHECK(app_);
    mdi.Set.SetEnabled(false);
    TOOL_DISABLE_NET(app_);
    TOOL_DISABLE_ED(app_);
    TOOL_DISABLE_A1(app_);
    TOOL_DISABLE_A2(app_);
    TOOL_DISABLE_A3(app_);
    TOOL_DISABLE_LOGCUT(app_);
    mdi.LOG_CUT.SetEnabled(false);
    mdi.TOPEND[0].SetEnabled(false);
    mdi.TOPEND[1].SetEnabled(false);
    // Because this comes after the disables, the quit tool ends up enabled.
    TOOL_ENABLE_QUIT(app_);
}

void File_Cfg::Form_Resize()
{
    ui::Platform& p = app_.platform();
    // The window sits at 5% of the spare space from the top left: with a screen 15360 wide and a
    // form 7080 wide, the left is (15360 - 7080) * 0.05 = 414.
    SetLeft((p.ScreenWidthTwips() - Width()) * 0.05);
    SetTop((p.ScreenHeightTwips() - Height()) * 0.05);
}

void File_Cfg::List1_Click()
{
    std::string file = List2.List(List1.ListIndex());
    // The base name is the settings-file name without its last four characters, so "NET1.CFG"
    // becomes "NET1".
    selectedBase_ = SJIS_LEFT(file, SJIS_LEN(file) - 4);
}

void File_Cfg::Command8_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }
