#pragma once

#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/PictureBox.h"
#include "ui/ProgressBar.h"
#include "ui/StatusBar.h"
#include "ui/Toolbar.h"

namespace app {

class Application;

// The main window: menus, toolbar, status bar and progress bar around the
// document windows.
class MDIForm1 : public ui::Form {
public:
    explicit MDIForm1(Application& app);

    // Menus, in order.
    ui::MenuItem File_Menu{"File_Menu", "ﾌｧｲﾙ(&F)"};
    ui::MenuItem File_Open{"File_Open", "ｵｰﾌﾟﾝ(&O)"};
    ui::MenuItem File_Close{"File_Close", "ｸﾛｰｽﾞ(&C)"};
    ui::MenuItem File_Sep1{"File_Sep1", "-"};
    ui::MenuItem Exit{"Exit", "終了(&E)"};

    ui::MenuItem M_EDIT{"M_EDIT", "編集(&E)"};
    ui::MenuItem CLIP_COPY{"CLIP_COPY", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ(&C)"};
    ui::MenuItem ED_CALL{"ED_CALL", "ｱｯﾌﾟﾌｧｲﾙの編集(&E)"};
    ui::MenuItem Edit_Sep1{"Edit_Sep1", "-"};
    ui::MenuItem COPR_MN{"COPR_MN", "引用者名表示(&I)"};
    ui::ControlArray<ui::MenuItem> COPR;
    ui::MenuItem Edit_Sep2{"Edit_Sep2", "-"};
    ui::MenuItem LOG_CUT{"LOG_CUT", "簡易ログカッター(&L)"};
    ui::MenuItem TITLE_MN{"TITLE_MN", "タイトルリスト作成(&T)"};
    ui::MenuItem Edit_Sep3{"Edit_Sep3", "-"};
    ui::MenuItem FIND_MN{"FIND_MN", "検索(&F)"};

    ui::MenuItem Board_Menu{"Board_Menu", "ﾎﾞｰﾄﾞ(&B)"};
    ui::MenuItem Board_Sel{"Board_Sel", "ﾎﾞｰﾄﾞ選択(&L)"};

    ui::MenuItem Mail_Menu{"Mail_Menu", "ﾒｰﾙ(&M)"};
    ui::MenuItem Mail_Id{"Mail_Id", "宛先(&L)"};

    ui::MenuItem CHK_MN{"CHK_MN", "ﾁｪｯｸ(&C)"};
    ui::MenuItem CHK{"CHK", "一括ｱｯﾌﾟﾌｧｲﾙのﾁｪｯｸ(&C)"};

    ui::MenuItem MODE_MN{"MODE_MN", "ﾓｰﾄﾞ(&D)"};
    ui::MenuItem MODE{"MODE", "表示ﾓｰﾄﾞ切換(&M)"};
    ui::ControlArray<ui::MenuItem> MODE_SELECT;

    ui::MenuItem TOPEND_MN{"TOPEND_MN", "移動(&V)"};
    ui::ControlArray<ui::MenuItem> TOPEND;

    ui::MenuItem Menu_Set{"Menu_Set", "設定(&S)"};
    ui::MenuItem Set{"Set", "ﾈｯﾄﾜｰｸの設定(&S)"};
    ui::MenuItem Set_Sep1{"Set_Sep1", "-"};
    ui::MenuItem CFG{"CFG", "環境設定(&C)"};
    ui::MenuItem Set_Sep2{"Set_Sep2", "-"};
    ui::MenuItem MENTE_MN{"MENTE_MN", "各種ﾒﾝﾃﾅﾝｽ(&M)"};
    ui::ControlArray<ui::MenuItem> MENTE;

    ui::MenuItem HELP{"HELP", "ﾍﾙﾌﾟ(&H)"};
    ui::MenuItem HELPFILE{"HELPFILE", "ﾍﾙﾌﾟ(&H)"};
    ui::MenuItem Help_Sep1{"Help_Sep1", "-"};
    ui::MenuItem Help_About{"Help_About", "ﾊﾞｰｼﾞｮﾝ情報(&A)"};

    ui::Toolbar Toolbar1{*this, "Toolbar1"};
    ui::StatusBar StatusBar6{*this, "StatusBar6", 6};
    ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};

    // Handlers. The menu items and toolbar buttons of the commands run
    // them through app.commands (Commands); these are the main window's own.
    void MDIForm_Load();
    void MDIForm_QueryUnload(int& cancel);
    void MDIForm_Unload();
    void SETREGSTORY();

    void File_Close_Click();
    void Exit_Click();
    void CLIP_COPY_Click();
    void COPR_Click(int index);
    void TOPEND_Click(int index);
    void Set_Click();
    // A maintenance dialog; the board list's needs the board-list file.
    void MENTE_Click(int index);
    void HELPFILE_Click();
    void Help_About_Click();
    void Toolbar1_ButtonClick(const ui::ToolButton& button);

    // Back to an active network without a log: open, exit, new article, new
    // mail, the network list and, with withSearch, the search on (each only
    // when its window is part of the program), close and clipboard copy off.
    void NoLogState(bool withSearch);

    void Form_Load() override { MDIForm_Load(); }
    void Form_QueryUnload(int& cancel, int) override { MDIForm_QueryUnload(cancel); }
    void Form_Unload(int&) override { MDIForm_Unload(); }

private:
    void BuildMenus();
    void BuildToolbar();
    // Ties the commands to their items and buttons, and gives the window's
    // own commands their actions.
    void BindCommands();

    Application& app_;
};

// The version window.
class About : public ui::Form {
public:
    explicit About(Application& app);

    ui::PictureBox Picture1{*this, "Picture1", "about"};
    ui::Label Label1{*this, "Label1", "TOMAL97"};
    ui::Label Label2{*this, "Label2", "Ver.3.00"};
    ui::Label Label3{*this, "Label3", "通信ログ閲覧・書き込み支援ツール"};
    ui::Label Label6{*this, "Label6"};
    ui::CommandButton Command1{*this, "Command1", "OK"};

    void Form_Load() override;
    void Form_Resize() override;
    void Command1_Click() { Unload(); }

private:
    Application& app_;
};

} // namespace app
