#include "app/MDIForm1.h"

#include "app/Application.h"
#include "app/DateText.h"
#include "app/Registry.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "app/ToolState.h"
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

MDIForm1::MDIForm1(Application& app) : ui::Form(app.desktop(), "MDIForm1", ui::FormKind::Main), app_(app)
{
    SetCaption("TOMAL97");
    // Design size 640 x 480 pixels; the stored placement replaces it.
    Move(1200, 900, 9600, 7200);
    SetChrome(120, 1440);
    BuildMenus();
    BuildToolbar();
    StatusBar6.SetFontName("ＭＳ ゴシック");
}

void MDIForm1::BuildMenus()
{
    COPR.Add("COPR", "ＩＤ  (&I)", 0);
    COPR.Add("COPR", "ﾊﾝﾄﾞﾙ(&H)", 1);
    COPR.Add("COPR", "両方  (&A)", 2);
    MODE_SELECT.Add("MODE_SELECT", "ｱｸｾｽ順(&A)", 0);
    MODE_SELECT.Add("MODE_SELECT", "ﾎﾞｰﾄﾞ順(&B)", 1);
    MODE_SELECT.Add("MODE_SELECT", "ﾚｽﾎﾟﾝｽ･ﾂﾘｰ表示(&C)", 2);
    MODE_SELECT[0].SetChecked(true);
    TOPEND.Add("TOPEND", "先頭へ(&T)", 0);
    TOPEND.Add("TOPEND", "末尾へ(&E)", 1);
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

    for (ui::MenuItem* menu :
         {&File_Menu, &M_EDIT, &Board_Menu, &Mail_Menu, &CHK_MN, &MODE_MN, &TOPEND_MN, &Menu_Set, &HELP})
        AddMenu(*menu);

    File_Open.onClick = [this] { File_Open_click(); };
    File_Close.onClick = [this] { File_Close_Click(); };
    Exit.onClick = [this] { Exit_Click(); };
    CLIP_COPY.onClick = [this] { CLIP_COPY_Click(); };
    ED_CALL.onClick = [this] { ED_CALL_Click(); };
    for (int i = 0; i < 3; ++i) COPR[i].onClick = [this, i] { COPR_Click(i); };
    LOG_CUT.onClick = [this] { LOG_CUT_Click(); };
    TITLE_MN.onClick = [this] { TITLE_MN_Click(); };
    FIND_MN.onClick = [this] { FIND_MN_Click(); };
    Board_Sel.onClick = [this] { Board_Sel_Click(); };
    Mail_Id.onClick = [this] { Mail_Id_Click(); };
    CHK.onClick = [this] { CHK_Click(); };
    for (int i = 0; i < 3; ++i) MODE_SELECT[i].onClick = [this, i] { MODE_SELECT_Click(i); };
    for (int i = 0; i < 2; ++i) TOPEND[i].onClick = [this, i] { TOPEND_Click(i); };
    Set.onClick = [this] { Set_Click(); };
    CFG.onClick = [this] { CFG_Click(); };
    for (int i = 0; i < 4; ++i) MENTE[i].onClick = [this, i] { MENTE_Click(i); };
    HELPFILE.onClick = [this] { HELPFILE_Click(); };
    Help_About.onClick = [this] { Help_About_Click(); };
}

void MDIForm1::BuildToolbar()
{
    for (const ToolDef& tool : kTools) {
        if (*tool.key) Toolbar1.AddButton(tool.key, tool.toolTip, tool.image);
        else Toolbar1.AddSeparator();
    }
    Toolbar1.onButtonClick = [this](const ui::ToolButton& button) { Toolbar1_ButtonClick(button); };
}

void MDIForm1::MDIForm_Load()
{
    Shared& g = app_.g;
    // Footer defaults, until a network's settings file sets them.
    g.gNet.signAlign = 1;
    g.gNet.signText[0] = "フッター１行目";
    g.gNet.signText[1] = "フッター２行目";
    g.gNet.signText[2] = "TOMAL97";
    g.gNet.signText[3] = "フッター４行目";
    g.gNet.footerOn[0] = 1;
    g.gNet.footerOn[1] = 1;
    g.gNet.footerOn[2] = 1;

    g.gSearchViewOpen = 0;
    g.gNet.autoIdList = 1;
    g.gNet.autoBoardList = 1;
    g.gButtonHeight = 10;
    g.gLogLoaded = 0;
    g.gNet.coprSel = 0;

    COPR[0].SetChecked(true);
    COPR[1].SetChecked(false);
    COPR[2].SetChecked(false);

    CLIP_COPY.SetEnabled(false);
    ED_CALL.SetEnabled(false);
    FIND_MN.SetEnabled(false);
    TITLE_MN.SetEnabled(false);
    TOOL_DISABLE_ED(app_);
    COPR_MN.SetEnabled(false);
    MODE.SetEnabled(false);
    MENTE_MN.SetEnabled(false);
    CFG.SetEnabled(false);
    LOG_CUT.SetEnabled(false);
    TOOL_DISABLE_A1(app_);
    TOOL_DISABLE_A2(app_);
    TOOL_DISABLE_A3(app_);
    TOOL_DISABLE_LOGCUT(app_);
    TOOL_DISABLE_FIND(app_);
    TOOL_DISABLE_UP(app_);
    TOOL_DISABLE_DOWN(app_);

    ProgressBar1.SetVisible(false);
    ProgressBar1.SetHeight(StatusBar6.Height());

    StatusBar6.SetPanelText(1, "Ver.3.00");
    StatusBar6.SetPanelText(2, "ｱｰﾃｨｸﾙ数");
    StatusBar6.SetPanelText(3, "容量");
    std::tm now = app_.Now();
    StatusBar6.SetPanelText(4, DateYYMMDD(now) + WEEKDAY_MARK(now));
    StatusBar6.SetPanelText(6, "HOST-PROG");

    g.gWinDir = WINDIR_GET();
    g.gAppPath = app_.ProgramFolder();
    if (SJIS_RIGHT(g.gAppPath, 1) != "/") g.gAppPath += "/";

    SETREGSTORY();

    g.gViewMode = 0;
    MODE_SELECT[0].SetChecked(true);
    MODE_SELECT[1].SetChecked(false);
    MODE_SELECT[2].SetChecked(false);
    TOOL_PRESS_A1(app_);
    TOOL_RELEASE_A2(app_);
    TOOL_RELEASE_A3(app_);
}

void MDIForm1::SETREGSTORY() { app::SETREGSTORY(app_); }

void MDIForm1::MDIForm_QueryUnload(int& cancel)
{
    int answer = app_.MsgBox("『TOMAL97』を終了しますか？", ui::kMbYesNo | ui::kMbInformation, Caption());
    if (answer == ui::kAnswerNo) cancel = 1;
    WritePlacement(app_);
}

void MDIForm1::MDIForm_Unload()
{
    for (const char* name : {"Bord_Sel", "Form2", "File_Cfg", "Cfg_Sel", "File_IO", "Cfg_Edit", "Form1", "K_FORM"}) {
        if (ui::Form* form = app_.LoadedForm(name)) form->Unload();
    }
    WritePlacement(app_);
}

void MDIForm1::Exit_Click()
{
    WritePlacement(app_);
    std::string logDir = app_.g.gNet.logDir;
    if (!logDir.empty() && logDir.back() != '/') logDir += '/';
    std::string markFile = logDir + "TOMAL97.MRK";
    if (!logDir.empty() && textfile::FileExists(markFile)) {
        int answer = app_.MsgBox("マークファイルが存在します。\nクリアしますか？", ui::kMbYesNo | ui::kMbQuestion,
                                 "マークファイル存在チェック");
        if (answer == ui::kAnswerYes) app_.MoveToTrash(markFile);
    }
    app_.platform().Help(app_.g.gHelpFile, ui::kHelpQuit, 0);
    app_.platform().EndProgram();
}

void MDIForm1::File_Open_click()
{
    if (app_.hooks.File_Open_click) app_.hooks.File_Open_click();
}

void MDIForm1::NoLogState(bool withSearch)
{
    const Hooks& h = app_.hooks;
    auto pair = [this](ui::MenuItem& item, bool on, void (*enable)(Application&), void (*disable)(Application&)) {
        item.SetEnabled(on);
        (on ? enable : disable)(app_);
    };
    pair(File_Open, static_cast<bool>(h.File_Open_click), TOOL_ENABLE_OPEN, TOOL_DISABLE_OPEN);
    File_Close.SetEnabled(false);
    TOOL_DISABLE_CLOSE(app_);
    Exit.SetEnabled(true);
    TOOL_ENABLE_QUIT(app_);
    CLIP_COPY.SetEnabled(false);
    pair(Board_Sel, static_cast<bool>(h.Board_Sel_Click), TOOL_ENABLE_BOARD, TOOL_DISABLE_BOARD);
    pair(Mail_Id, static_cast<bool>(h.Mail_Id_Click), TOOL_ENABLE_MAIL, TOOL_DISABLE_MAIL);
    pair(Set, static_cast<bool>(h.showNetworkList), TOOL_ENABLE_NET, TOOL_DISABLE_NET);
    if (withSearch) SearchOn();
}

void MDIForm1::SearchOn()
{
    bool on = static_cast<bool>(app_.hooks.FIND_MN_Click);
    FIND_MN.SetEnabled(on);
    (on ? TOOL_ENABLE_FIND : TOOL_DISABLE_FIND)(app_);
}

void MDIForm1::File_Close_Click()
{
    Shared& g = app_.g;
    NoLogState(false);
    MODE.SetEnabled(false);
    TOOL_DISABLE_A1(app_);
    TOOL_DISABLE_A2(app_);
    TOOL_DISABLE_A3(app_);
    TOOL_DISABLE_LOGCUT(app_);
    LOG_CUT.SetEnabled(false);
    SearchOn();

    if (ui::Form* viewer = app_.LoadedForm(g.gSearchViewOpen == 1 ? "K_FORM" : "Form1")) viewer->Unload();

    if (g.gLogLoaded == 1) g.gCurDir = g.gSavedDir;

    g.gLogLoaded = 0;
    g.gViewMode = 0;
    MODE_SELECT[0].SetChecked(true);
    MODE_SELECT[1].SetChecked(false);
    MODE_SELECT[2].SetChecked(false);
    TOOL_PRESS_A1(app_);
    TOOL_RELEASE_A2(app_);
    TOOL_RELEASE_A3(app_);
    g.gTreeBuilt = 0;

    if (g.gNet.hostType == app::HostType::Nifty) {
        Board_Sel.SetEnabled(false);
        TOOL_DISABLE_BOARD(app_);
        Mail_Id.SetEnabled(false);
        TOOL_DISABLE_MAIL(app_);
    }
}

namespace {

// The title list and message pane of the current display order in the
// open viewer.
ui::Form* OpenViewer(Application& app) { return app.LoadedForm(app.g.gSearchViewOpen == 1 ? "K_FORM" : "Form1"); }

} // namespace

void MDIForm1::CLIP_COPY_Click()
{
    ui::Form* viewer = OpenViewer(app_);
    if (!viewer) return;
    int mode = app_.g.gViewMode;
    if (mode < 0 || mode > 2) return;
    auto* pane = dynamic_cast<ui::TextBox*>(viewer->FindControl("Text" + std::to_string(mode + 1)));
    app_.platform().SetClipboardText("");
    app_.platform().SetClipboardText(pane ? pane->SelText() : std::string());
}

void MDIForm1::TOPEND_Click(int index)
{
    ui::Form* viewer = OpenViewer(app_);
    if (!viewer || (index != 0 && index != 1)) return;
    int mode = app_.g.gViewMode;
    if (mode < 0 || mode > 2) return;
    auto* list = dynamic_cast<ui::ListControl*>(viewer->FindControl("Combo" + std::to_string(mode + 1)));
    if (!list || list->ListCount() == 0) return;
    list->SetListIndex(index == 0 ? 0 : list->ListCount() - 1);
}

void MDIForm1::ED_CALL_Click()
{
    if (app_.hooks.ED_CALL_Click) app_.hooks.ED_CALL_Click();
}

void MDIForm1::COPR_Click(int index)
{
    if (index < 0 || index > 2) return;
    app_.g.gNet.coprSel = index;
    for (int i = 0; i < 3; ++i) COPR[i].SetChecked(i == index);
    REG_SAVE(app_);
    if (app_.hooks.NET_FILE_WRITE) app_.hooks.NET_FILE_WRITE();
}

void MDIForm1::LOG_CUT_Click()
{
    if (app_.hooks.LOG_CUT_Click) app_.hooks.LOG_CUT_Click();
}

void MDIForm1::TITLE_MN_Click()
{
    if (app_.hooks.TITLE_MN_Click) app_.hooks.TITLE_MN_Click();
}

void MDIForm1::FIND_MN_Click()
{
    if (app_.hooks.FIND_MN_Click) app_.hooks.FIND_MN_Click();
}

void MDIForm1::Board_Sel_Click()
{
    if (app_.hooks.Board_Sel_Click) app_.hooks.Board_Sel_Click();
}

void MDIForm1::Mail_Id_Click()
{
    if (app_.hooks.Mail_Id_Click) app_.hooks.Mail_Id_Click();
}

void MDIForm1::CHK_Click()
{
    if (app_.hooks.CHK_Click) app_.hooks.CHK_Click();
}

void MDIForm1::MODE_SELECT_Click(int index)
{
    if (app_.hooks.MODE_SELECT_Click) app_.hooks.MODE_SELECT_Click(index);
}

void MDIForm1::Set_Click()
{
    app_.g.gNetName.clear();
    SetCaption("TOMAL97");
    if (app_.hooks.showNetworkList) app_.hooks.showNetworkList();
}

void MDIForm1::CFG_Click()
{
    if (app_.hooks.CFG_Click) app_.hooks.CFG_Click();
}

void MDIForm1::MENTE_Click(int index)
{
    if (index < 0 || index > 3) return;
    if (index == 0 && !textfile::FileExists(app_.g.gBodPath)) {
        app_.MsgBox("「ボードリスト」管理用ファイルがありません。", ui::kMbStop, kGuidanceTitle);
        return;
    }
    if (app_.hooks.MENTE[static_cast<std::size_t>(index)]) app_.hooks.MENTE[static_cast<std::size_t>(index)]();
}

void MDIForm1::HELPFILE_Click() { app_.ShowHelp(ui::kHelpContents, HelpContextID()); }

void MDIForm1::Help_About_Click() { app_.form<About>().ShowModal(); }

void MDIForm1::Toolbar1_ButtonClick(const ui::ToolButton& button)
{
    const std::string& key = button.key;
    if (key == "open") File_Open_click();
    else if (key == "close") File_Close_Click();
    else if (key == "quit") Exit_Click();
    else if (key == "check") CHK_Click();
    else if (key == "ed") ED_CALL_Click();
    else if (key == "board") Board_Sel_Click();
    else if (key == "mail") Mail_Id_Click();
    else if (key == "net") Set_Click();
    else if (key == "a1") MODE_SELECT_Click(0);
    else if (key == "a2") MODE_SELECT_Click(1);
    else if (key == "a3") MODE_SELECT_Click(2);
    else if (key == "logcut") LOG_CUT_Click();
    else if (key == "find") FIND_MN_Click();
    else if (key == "up") TOPEND_Click(0);
    else if (key == "down") TOPEND_Click(1);
}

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
    long tppx = static_cast<long>(p.TwipsPerPixelX() + 0.5);
    long tppy = static_cast<long>(p.TwipsPerPixelY() + 0.5);
    long w = static_cast<long>(p.ScreenWidthTwips() + 0.5) / (tppx > 0 ? tppx : 1);
    long h = static_cast<long>(p.ScreenHeightTwips() + 0.5) / (tppy > 0 ? tppy : 1);
    Label6.SetCaption("ビデオ解像度 : " + std::to_string(w) + " x " + std::to_string(h));
}

void About::Form_Resize() { CentreOnScreen(); }

} // namespace app
