/*
 * Builds the main window: the constructor lays out the menus and toolbar and ties each menu item
 * and button to a command in app_.commands. MDIForm_Load then sets the starting state in
 * app_.shared and disables what needs an open log. Click handlers either run a command or act on
 * the open viewer, which is "K_FORM" when the search viewer is open and "Form1" otherwise; they
 * pick its controls by the current display order. Closing the log, quitting and unloading also go
 * through here, along with the About dialog.
 */
#include "app/MDIForm1.h"

#include "app/Application.h"
#include "app/DateText.h"
#include "app/Registry.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"

namespace app {

namespace {

// The toolbar: key, tooltip and image of each button; an empty key is a
// separator.
struct ToolDef {
    const char* key;
    const char* toolTip;
    int image;
};

// The toolbar takes its buttons in this order; a button's key is what Toolbar1_ButtonClick hands
// to commands.RunButton. Separators have an empty key and tooltip and image 0, and BuildToolbar
// adds them as separators without reading the other fields.
constexpr ToolDef kTools[] = {
    {"open", "ﾛｸﾞﾌｧｲﾙを開く", 1},
    {"close", "ﾛｸﾞﾌｧｲﾙを閉じる", 2},
    {"quit", "TOMAL97 を終了する", 3},
    {"check", "ｱｯﾌﾟﾛｰﾄﾞﾌｧｲﾙをﾁｪｯｸする", 4},
    {"", "", 0},
    {"ed", "ｱｯﾌﾟﾛｰﾄﾞﾌｧｲﾙを編集する", 5},
    {"board", "書き込むﾎﾞｰﾄﾞの選択", 6},
    {"mail", "ﾒｰﾙを書く", 7},
    {"net", "ﾈｯﾄの選択及び設定", 8},
    {"", "", 0},
    {"a1", "ﾀｲﾄﾙｿｰﾄ:ｱｸｾｽ順", 9},
    {"a2", "ﾀｲﾄﾙｿｰﾄ:ﾎﾞｰﾄﾞ順", 10},
    {"a3", "ﾀｲﾄﾙｿｰﾄ:ﾚｽﾎﾟﾝｽ･ﾂﾘｰ表示", 11},
    {"", "", 0},
    {"logcut", "簡易ログカッター", 12},
    {"find", "検索", 13},
    {"", "", 0},
    {"up", "先頭へ移動", 14},
    {"down", "末尾へ移動", 15},
};

} // namespace

// BindCommands runs last because it hands each command a menu item appended by BuildMenus, and it
// also passes Toolbar1, which BuildToolbar has filled with buttons by then.
MDIForm1::MDIForm1(Application& app) : ui::Form(app.desktop(), "MDIForm1", ui::FormKind::Main), app_(app)
{
    SetCaption("TOMAL97");
    // Design size 640 x 480 pixels; the stored placement replaces it.
    Move(1200, 900, 9600, 7200);
    SetChrome(120, 1440);
    BuildMenus();
    BuildToolbar();
    BindCommands();
    StatusBar6.SetFontName("ＭＳ ゴシック");
}

MDIForm1& Application::main() { return form<MDIForm1>(); }

ui::Form& Application::MainWindow() { return main(); }

void MDIForm1::BuildMenus()
{
    // The index of each COPR item is the value COPR_Click stores in netSettings.coprSel.
    COPR.Add("COPR", "ＩＤ  (&I)", 0);
    COPR.Add("COPR", "ﾊﾝﾄﾞﾙ(&H)", 1);
    COPR.Add("COPR", "両方  (&A)", 2);
    // The index of each MODE_SELECT item is the display order passed to displayOrder.Run and kept
    // in shared.displayOrder.
    MODE_SELECT.Add("MODE_SELECT", "ｱｸｾｽ順(&A)", 0);
    MODE_SELECT.Add("MODE_SELECT", "ﾎﾞｰﾄﾞ順(&B)", 1);
    MODE_SELECT.Add("MODE_SELECT", "ﾚｽﾎﾟﾝｽ･ﾂﾘｰ表示(&C)", 2);
    MODE_SELECT[0].SetChecked(true);
    TOPEND.Add("TOPEND", "先頭へ(&T)", 0);
    TOPEND.Add("TOPEND", "末尾へ(&E)", 1);
    // The index of each MENTE item selects commands.maintenance[index]. Index 0 (board list) runs
    // only when the board list file exists; see MENTE_Click.
    MENTE.Add("MENTE", "ﾎﾞｰﾄﾞﾘｽﾄ(&B)", 0);
    MENTE.Add("MENTE", "IDﾘｽﾄ(&I)", 1);
    MENTE.Add("MENTE", "同報ﾒｰﾙｸﾞﾙｰﾌﾟ(&M)", 2);
    MENTE.Add("MENTE", "Ｕｺﾏﾝﾄﾞ設定変更(&U)", 3);

    File_Menu.Append(File_Open);
    File_Menu.Append(File_Close);
    File_Menu.Append(File_Sep1);
    File_Menu.Append(Exit);

    M_EDIT.Append(CLIP_COPY);
    M_EDIT.Append(ED_CALL);
    M_EDIT.Append(Edit_Sep1);
    M_EDIT.Append(COPR_MN);
    for (int i = 0; i < 3; ++i) COPR_MN.Append(COPR[i]);
    M_EDIT.Append(Edit_Sep2);
    M_EDIT.Append(LOG_CUT);
    M_EDIT.Append(TITLE_MN);
    M_EDIT.Append(Edit_Sep3);
    M_EDIT.Append(FIND_MN);

    Board_Menu.Append(Board_Sel);
    Mail_Menu.Append(Mail_Id);
    CHK_MN.Append(CHK);

    MODE_MN.Append(MODE);
    for (int i = 0; i < 3; ++i) MODE.Append(MODE_SELECT[i]);

    for (int i = 0; i < 2; ++i) TOPEND_MN.Append(TOPEND[i]);

    Menu_Set.Append(Set);
    Menu_Set.Append(Set_Sep1);
    Menu_Set.Append(CFG);
    Menu_Set.Append(Set_Sep2);
    Menu_Set.Append(MENTE_MN);
    for (int i = 0; i < 4; ++i) MENTE_MN.Append(MENTE[i]);

    HELP.Append(HELPFILE);
    HELP.Append(Help_Sep1);
    HELP.Append(Help_About);

    // Each top-level menu is added in the order of this list, after all of its submenus are
    // filled.
    for (ui::MenuItem* menu :
         {&File_Menu, &M_EDIT, &Board_Menu, &Mail_Menu, &CHK_MN, &MODE_MN, &TOPEND_MN, &Menu_Set, &HELP})
        AddMenu(*menu);

    // c refers into app_, so these handlers reach the same Commands object that BindCommands
    // configures.
    Commands& c = app_.commands;
    File_Open.onClick = [&c] { c.openLog.Run(); };
    File_Close.onClick = [&c] { c.closeLog.Run(); };
    Exit.onClick = [&c] { c.quit.Run(); };
    CLIP_COPY.onClick = [&c] { c.copyToClipboard.Run(); };
    ED_CALL.onClick = [&c] { c.editUploadFile.Run(); };
    // The COPR and MENTE items go through the form's handlers, which check the index (and for
    // MENTE, the board list file) before acting. Every other item runs its command directly.
    for (int i = 0; i < 3; ++i) COPR[i].onClick = [this, i] { COPR_Click(i); };
    LOG_CUT.onClick = [&c] { c.cutLog.Run(); };
    TITLE_MN.onClick = [&c] { c.titleList.Run(); };
    FIND_MN.onClick = [&c] { c.search.Run(); };
    Board_Sel.onClick = [&c] { c.newArticle.Run(); };
    Mail_Id.onClick = [&c] { c.newMail.Run(); };
    CHK.onClick = [&c] { c.checkUploadFile.Run(); };
    for (int i = 0; i < 3; ++i) MODE_SELECT[i].onClick = [&c, i] { c.displayOrder.Run(i); };
    for (int i = 0; i < 2; ++i) TOPEND[i].onClick = [&c, i] { c.moveToEnds[static_cast<std::size_t>(i)].Run(); };
    Set.onClick = [&c] { c.networkList.Run(); };
    CFG.onClick = [&c] { c.environmentSettings.Run(); };
    for (int i = 0; i < 4; ++i) MENTE[i].onClick = [this, i] { MENTE_Click(i); };
    HELPFILE.onClick = [this] { HELPFILE_Click(); };
    Help_About.onClick = [this] { Help_About_Click(); };
}

void MDIForm1::BuildToolbar()
{
    for (const ToolDef& tool : kTools) {
        // A key whose first character is the terminator (an empty key) marks a separator.
        if (*tool.key) Toolbar1.AddButton(tool.key, tool.toolTip, tool.image);
        else Toolbar1.AddSeparator();
    }
    Toolbar1.onButtonClick = [this](const ui::ToolButton& button) { Toolbar1_ButtonClick(button); };
}

void MDIForm1::BindCommands()
{
    Commands& c = app_.commands;
    // Every command is bound with the same loadWindow function object, held by pointer.
    const std::function<void()>* load = &c.loadWindow;
    // displayOrder is bound to the MODE submenu as a whole, whereas each maintenance command and
    // each end move is bound to its own item.
    for (auto [command, item] :
         std::initializer_list<std::pair<Command*, ui::MenuItem*>>{{&c.openLog, &File_Open},
                                                                   {&c.closeLog, &File_Close},
                                                                   {&c.quit, &Exit},
                                                                   {&c.checkUploadFile, &CHK},
                                                                   {&c.editUploadFile, &ED_CALL},
                                                                   {&c.newArticle, &Board_Sel},
                                                                   {&c.newMail, &Mail_Id},
                                                                   {&c.networkList, &Set},
                                                                   {&c.displayOrder, &MODE},
                                                                   {&c.cutLog, &LOG_CUT},
                                                                   {&c.search, &FIND_MN},
                                                                   {&c.moveToEnds[0], &TOPEND[0]},
                                                                   {&c.moveToEnds[1], &TOPEND[1]},
                                                                   {&c.copyToClipboard, &CLIP_COPY},
                                                                   {&c.titleList, &TITLE_MN},
                                                                   {&c.environmentSettings, &CFG},
                                                                   {&c.maintenance[0], &MENTE[0]},
                                                                   {&c.maintenance[1], &MENTE[1]},
                                                                   {&c.maintenance[2], &MENTE[2]},
                                                                   {&c.maintenance[3], &MENTE[3]}})
        command->Bind(*item, Toolbar1, load);
    // Only these five commands get their actions from this form: closing the log, quitting, the
    // network list, copying and the two end moves.
    c.closeLog.SetAction([this] { File_Close_Click(); });
    c.quit.SetAction([this] { Exit_Click(); });
    c.networkList.SetAction([this] { Set_Click(); });
    c.copyToClipboard.SetAction([this] { CLIP_COPY_Click(); });
    for (int i = 0; i < 2; ++i) c.moveToEnds[static_cast<std::size_t>(i)].SetAction([this, i] { TOPEND_Click(i); });
}

void MDIForm1::MDIForm_Load()
{
    // The settings (the footer among them) have their keys' defaults until
    // the registry and a network's settings file set them.
    Shared& shared = app_.shared;
    // The viewer and log checks elsewhere in this form compare these values with 1, so 0 means no
    // search viewer and no log loaded.
    shared.searchViewerOpen = 0;
    shared.viewerButtonHeight = 10;
    shared.logLoaded = 0;

    COPR[0].SetChecked(true);
    COPR[1].SetChecked(false);
    COPR[2].SetChecked(false);

    Commands& c = app_.commands;
    // These start disabled. File_Close_Click puts displayOrder and cutLog back into this disabled
    // state when a log is closed.
    c.copyToClipboard.SetEnabled(false);
    c.editUploadFile.SetEnabled(false);
    c.search.SetEnabled(false);
    c.titleList.SetEnabled(false);
    COPR_MN.SetEnabled(false);
    c.displayOrder.SetEnabled(false);
    MENTE_MN.SetEnabled(false);
    c.environmentSettings.SetEnabled(false);
    c.cutLog.SetEnabled(false);
    // Only the toolbar buttons of the end moves are disabled here; their menu items are left as
    // they are.
    c.moveToEnds[0].SetButtonsEnabled(false);
    c.moveToEnds[1].SetButtonsEnabled(false);

    ProgressBar1.SetVisible(false);
    // The progress bar stays hidden and matches the status bar's height so that it can cover it.
    ProgressBar1.SetHeight(StatusBar6.Height());

    StatusBar6.SetPanelText(1, "Ver.3.00");
    StatusBar6.SetPanelText(2, "ｱｰﾃｨｸﾙ数");
    StatusBar6.SetPanelText(3, "容量");
    std::tm now = app_.Now();
    StatusBar6.SetPanelText(4, DateYYMMDD(now) + WeekdayMark(now));
    StatusBar6.SetPanelText(6, "HOST-PROG");

    shared.systemFolder = SystemFolder();
    shared.programFolder = app_.ProgramFolder();
    // Makes sure the program folder ends in "/" so that file names can be appended to it; for
    // example, "/opt/tomal" becomes "/opt/tomal/".
    if (SjisRight(shared.programFolder, 1) != "/") shared.programFolder += "/";

    // Registry settings load only after the system and program folders have been filled in.
    SETREGSTORY();

    // The viewers start in access order (0), with item 0 checked and button 0 pressed, the same
    // reset that File_Close_Click makes.
    shared.displayOrder = 0;
    MODE_SELECT[0].SetChecked(true);
    MODE_SELECT[1].SetChecked(false);
    MODE_SELECT[2].SetChecked(false);
    c.displayOrder.PressButton(0);
}

void MDIForm1::SETREGSTORY() { app::LoadRegistrySettings(app_); }

void MDIForm1::MDIForm_QueryUnload(int& cancel)
{
    // Answering No sets cancel to 1 and keeps the program running; the window placement is written
    // either way.
    int answer = app_.MsgBox("『TOMAL97』を終了しますか？", ui::kMbYesNo | ui::kMbInformation, Caption());
    if (answer == ui::kAnswerNo) cancel = 1;
    WritePlacement(app_);
}

void MDIForm1::MDIForm_Unload()
{
    // Each child form is unloaded by name, and any name that is not loaded is skipped.
    for (const char* name : {"Bord_Sel", "Form2", "File_Cfg", "Cfg_Sel", "File_IO", "Cfg_Edit", "Form1", "K_FORM"}) {
        if (ui::Form* form = app_.LoadedForm(name)) form->Unload();
    }
    WritePlacement(app_);
}

void MDIForm1::Exit_Click()
{
    // The placement is written before the mark file question. With no hook or an empty path, the
    // question is skipped, and a Yes moves the file to the trash.
    WritePlacement(app_);
    // The mark file where the viewers put the marks: the log folder, or the
    // program folder when the network has none.
    const std::string markFile = app_.hooks.markFilePath ? app_.hooks.markFilePath() : std::string();
    if (!markFile.empty() && textfile::FileExists(markFile)) {
        int answer = app_.MsgBox("マークファイルが存在します。\nクリアしますか？", ui::kMbYesNo | ui::kMbQuestion,
                                 "マークファイル存在チェック");
        if (answer == ui::kAnswerYes) app_.MoveToTrash(markFile);
    }
    // The help session is closed before the program ends.
    app_.platform().Help(app_.shared.helpFile, ui::kHelpQuit, 0);
    app_.platform().EndProgram();
}

void MDIForm1::NoLogState(bool withSearch)
{
    Commands& c = app_.commands;
    // SetEnabledIfAvailable is used for commands that may be unavailable; close and copy are
    // plainly disabled because no log is open.
    c.openLog.SetEnabledIfAvailable(true);
    c.closeLog.SetEnabled(false);
    c.quit.SetEnabled(true);
    c.copyToClipboard.SetEnabled(false);
    c.newArticle.SetEnabledIfAvailable(true);
    c.newMail.SetEnabledIfAvailable(true);
    c.networkList.SetEnabledIfAvailable(true);
    if (withSearch) c.search.SetEnabledIfAvailable(true);
}

void MDIForm1::File_Close_Click()
{
    app::Shared& shared = app_.shared;
    Commands& c = app_.commands;
    // Passes false because search is enabled right after, whatever the network.
    NoLogState(false);
    c.displayOrder.SetEnabled(false);
    c.cutLog.SetEnabled(false);
    c.search.SetEnabledIfAvailable(true);

    // Unloads whichever viewer holds the log: K_FORM for search hits, otherwise Form1.
    if (ui::Form* viewer = app_.LoadedForm(shared.searchViewerOpen == 1 ? "K_FORM" : "Form1")) viewer->Unload();

    // The browsed folder goes back to the saved one only when a log had actually been loaded.
    if (shared.logLoaded == 1) shared.browsedFolder = shared.savedFolder;

    shared.logLoaded = 0;
    shared.displayOrder = 0;
    MODE_SELECT[0].SetChecked(true);
    MODE_SELECT[1].SetChecked(false);
    MODE_SELECT[2].SetChecked(false);
    c.displayOrder.PressButton(0);
    StatusBar6.SetPanelText(5, "ｱｸｾｽ順");
    shared.treeBuilt = 0;

    // NIFTY-Serve: no new article or mail until the network is activated
    // again.
    if (shared.netSettings.hostType == app::HostType::Nifty) {
        c.newArticle.SetEnabled(false);
        c.newMail.SetEnabled(false);
    }
}

namespace {

// The title list and message pane of the current display order in the
// open viewer.
ui::Form* OpenViewer(Application& app) { return app.LoadedForm(app.shared.searchViewerOpen == 1 ? "K_FORM" : "Form1"); }

} // namespace

void MDIForm1::CLIP_COPY_Click()
{
    ui::Form* viewer = OpenViewer(app_);
    if (!viewer) return;
    int mode = app_.shared.displayOrder;
    if (mode < 0 || mode > 2) return;
    // The display order picks the pane: order 0 reads "Text1" and order 2 reads "Text3". An
    // out-of-range order has already returned.
    auto* pane = dynamic_cast<ui::TextBox*>(viewer->FindControl("Text" + std::to_string(mode + 1)));
    // The clipboard is emptied first, so a missing pane leaves it empty rather than holding old
    // text.
    app_.platform().SetClipboardText("");
    app_.platform().SetClipboardText(pane ? pane->SelText() : std::string());
}

void MDIForm1::TOPEND_Click(int index)
{
    ui::Form* viewer = OpenViewer(app_);
    if (!viewer || (index != 0 && index != 1)) return;
    int mode = app_.shared.displayOrder;
    if (mode < 0 || mode > 2) return;
    // Same mapping as the copy command, with lists "Combo1" to "Combo3". Index 0 selects the first
    // entry; index 1 selects the last, so with 25 entries it selects 24.
    auto* list = dynamic_cast<ui::ListControl*>(viewer->FindControl("Combo" + std::to_string(mode + 1)));
    if (!list || list->ListCount() == 0) return;
    list->SetListIndex(index == 0 ? 0 : list->ListCount() - 1);
}

void MDIForm1::COPR_Click(int index)
{
    if (index < 0 || index > 2) return;
    // The chosen item becomes the only checked one. The setting is saved to the registry and to
    // the network file when the hook is set.
    app_.shared.netSettings.coprSel = index;
    for (int i = 0; i < 3; ++i) COPR[i].SetChecked(i == index);
    SaveRegistrySettings(app_);
    if (app_.hooks.rewriteNetFile) app_.hooks.rewriteNetFile();
}

void MDIForm1::Set_Click()
{
    // The current network name and caption are cleared before the network list is shown.
    app_.shared.netName.clear();
    SetCaption("TOMAL97");
    if (app_.hooks.showNetworkList) app_.hooks.showNetworkList();
}

void MDIForm1::MENTE_Click(int index)
{
    if (index < 0 || index > 3) return;
    // Without the board list file, only a stop message is shown and no maintenance command runs.
    if (index == 0 && !textfile::FileExists(app_.shared.boardListPath)) {
        app_.MsgBox("「ボードリスト」管理用ファイルがありません。", ui::kMbStop, kGuidanceTitle);
        return;
    }
    app_.commands.maintenance[static_cast<std::size_t>(index)].Run();
}

void MDIForm1::HELPFILE_Click() { app_.ShowHelp(ui::kHelpContents, HelpContextID()); }

void MDIForm1::Help_About_Click() { app_.form<About>().ShowModal(); }

void MDIForm1::Toolbar1_ButtonClick(const ui::ToolButton& button) { app_.commands.RunButton(button.key); }

About::About(Application& app) : ui::Form(app.desktop(), "About", ui::FormKind::Dialog), app_(app)
{
    SetCaption("ﾊﾞｰｼﾞｮﾝ情報");
    Move(0, 0, 5700, 3300);
    Picture1.Move(240, 240, 960, 960);
    Label1.Move(1440, 240, 3900, 360);
    Label1.SetFontSize(14);
    Label1.SetFontBold(true);
    Label2.Move(1440, 660, 3900, 300);
    Label3.Move(1440, 1000, 3900, 300);
    Label6.Move(1440, 1440, 3900, 300);
    Command1.Move(2100, 2160, 1400, 420);
    Command1.SetDefault(true);
    Command1.SetCancel(true);
    Command1.onClick = [this] { Command1_Click(); };
}

void About::Form_Load()
{
    ui::Platform& p = app_.platform();
    // Twips per pixel are rounded to whole numbers, and 0 is replaced by 1 so the division is
    // defined. For example, 19200 twips at 15 per pixel gives a width of 1280.
    long tppx = static_cast<long>(p.TwipsPerPixelX() + 0.5);
    long tppy = static_cast<long>(p.TwipsPerPixelY() + 0.5);
    long w = static_cast<long>(p.ScreenWidthTwips() + 0.5) / (tppx > 0 ? tppx : 1);
    long h = static_cast<long>(p.ScreenHeightTwips() + 0.5) / (tppy > 0 ? tppy : 1);
    Label6.SetCaption("ビデオ解像度 : " + std::to_string(w) + " x " + std::to_string(h));
}

// Recentres the dialog on every resize, including its first showing.
void About::Form_Resize() { CentreOnScreen(); }

} // namespace app
