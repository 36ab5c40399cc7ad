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
class MainWindow : public ui::Form {
public:
    explicit MainWindow(Application& app);

    // Menus, in order.
    ui::MenuItem fileMenu{"fileMenu", "ﾌｧｲﾙ(&F)"};
    ui::MenuItem openLogItem{"openLogItem", "ｵｰﾌﾟﾝ(&O)"};
    ui::MenuItem closeLogItem{"closeLogItem", "ｸﾛｰｽﾞ(&C)"};
    ui::MenuItem separatorBeforeQuit{"separatorBeforeQuit", "-"};
    ui::MenuItem quitItem{"quitItem", "終了(&E)"};

    ui::MenuItem editMenu{"editMenu", "編集(&E)"};
    ui::MenuItem copyToClipboardItem{"copyToClipboardItem", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ(&C)"};
    ui::MenuItem editUploadFileItem{"editUploadFileItem", "ｱｯﾌﾟﾌｧｲﾙの編集(&E)"};
    ui::MenuItem separatorBeforeQuotedName{"separatorBeforeQuotedName", "-"};
    ui::MenuItem quotedNameMenu{"quotedNameMenu", "引用者名表示(&I)"};
    ui::ControlArray<ui::MenuItem> quotedNameItems;
    ui::MenuItem separatorBeforeLogCut{"separatorBeforeLogCut", "-"};
    ui::MenuItem cutLogItem{"cutLogItem", "簡易ログカッター(&L)"};
    ui::MenuItem titleListItem{"titleListItem", "タイトルリスト作成(&T)"};
    ui::MenuItem separatorBeforeSearch{"separatorBeforeSearch", "-"};
    ui::MenuItem searchItem{"searchItem", "検索(&F)"};

    ui::MenuItem boardMenu{"boardMenu", "ﾎﾞｰﾄﾞ(&B)"};
    ui::MenuItem newArticleItem{"newArticleItem", "ﾎﾞｰﾄﾞ選択(&L)"};

    ui::MenuItem mailMenu{"mailMenu", "ﾒｰﾙ(&M)"};
    ui::MenuItem newMailItem{"newMailItem", "宛先(&L)"};

    ui::MenuItem checkMenu{"checkMenu", "ﾁｪｯｸ(&C)"};
    ui::MenuItem checkUploadFileItem{"checkUploadFileItem", "一括ｱｯﾌﾟﾌｧｲﾙのﾁｪｯｸ(&C)"};

    ui::MenuItem modeMenu{"modeMenu", "ﾓｰﾄﾞ(&D)"};
    ui::MenuItem displayOrderMenu{"displayOrderMenu", "表示ﾓｰﾄﾞ切換(&M)"};
    ui::ControlArray<ui::MenuItem> displayOrderItems;

    ui::MenuItem moveMenu{"moveMenu", "移動(&V)"};
    ui::ControlArray<ui::MenuItem> moveToEndItems;

    ui::MenuItem settingsMenu{"settingsMenu", "設定(&S)"};
    ui::MenuItem networkListItem{"networkListItem", "ﾈｯﾄﾜｰｸの設定(&S)"};
    ui::MenuItem separatorBeforeEnvironment{"separatorBeforeEnvironment", "-"};
    ui::MenuItem environmentSettingsItem{"environmentSettingsItem", "環境設定(&C)"};
    ui::MenuItem separatorBeforeMaintenance{"separatorBeforeMaintenance", "-"};
    ui::MenuItem maintenanceMenu{"maintenanceMenu", "各種ﾒﾝﾃﾅﾝｽ(&M)"};
    ui::ControlArray<ui::MenuItem> maintenanceItems;

    ui::MenuItem helpMenu{"helpMenu", "ﾍﾙﾌﾟ(&H)"};
    ui::MenuItem helpContentsItem{"helpContentsItem", "ﾍﾙﾌﾟ(&H)"};
    ui::MenuItem separatorBeforeAbout{"separatorBeforeAbout", "-"};
    ui::MenuItem aboutItem{"aboutItem", "ﾊﾞｰｼﾞｮﾝ情報(&A)"};

    ui::Toolbar toolbar{*this, "toolbar"};
    ui::StatusBar statusBar{*this, "statusBar", 6};
    ui::ProgressBar progressBar{*this, "progressBar"};

    // Handlers. The menu items and toolbar buttons of the commands run
    // them through app.commands (Commands); these are the main window's own.
    void StartUp();
    void AskToQuit(int& cancel);
    void ShutDown();
    void LoadRegistrySettings();

    void CloseLog();
    void Quit();
    void CopySelectionToClipboard();
    void ChooseQuotedName(int index);
    void ShowFirstOrLastMessage(int index);
    void ShowNetworkList();
    // A maintenance dialog; the board list's needs the board-list file.
    void OpenMaintenance(int index);
    void ShowHelpContents();
    void ShowAbout();
    void RunToolbarButton(const ui::ToolButton& button);

    // Back to an active network without a log: open, exit, new article, new
    // mail, the network list and, with withSearch, the search on (each only
    // when its window is part of the program), close and clipboard copy off.
    void NoLogState(bool withSearch);

    void Form_Load() override { StartUp(); }
    void Form_QueryUnload(int& cancel, int) override { AskToQuit(cancel); }
    void Form_Unload(int&) override { ShutDown(); }

private:
    void BuildMenus();
    void BuildToolbar();
    // Ties the commands to their items and buttons, and gives the window's
    // own commands their actions.
    void BindCommands();

    Application& app_;
};

// The version window.
class AboutDialog : public ui::Form {
public:
    explicit AboutDialog(Application& app);

    ui::PictureBox iconPicture{*this, "iconPicture", "about"};
    ui::Label programNameLabel{*this, "programNameLabel", "TOMAL97"};
    ui::Label versionLabel{*this, "versionLabel", "Ver.3.00"};
    ui::Label descriptionLabel{*this, "descriptionLabel", "通信ログ閲覧・書き込み支援ツール"};
    ui::Label resolutionLabel{*this, "resolutionLabel"};
    ui::CommandButton okButton{*this, "okButton", "OK"};

    void Form_Load() override;
    void Form_Resize() override;
    void Close() { Unload(); }

private:
    Application& app_;
};

} // namespace app
