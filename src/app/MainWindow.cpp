/*
 * Builds the program's main window and its version dialog, and carries the main window's share of
 * the program's state changes. The constructor builds the menus and the toolbar, then ties each
 * Command in app_.commands to its menu item, the toolbar and c.loadWindow. Menu clicks run those
 * commands, and toolbar clicks are routed by button key through Commands::RunButton. StartUp,
 * AskToQuit and ShutDown run on the form's load, query-unload and unload events. CloseLog and
 * NoLogState reset the enabled commands and the flags in app_.shared (logLoaded, displayOrder,
 * searchViewerOpen), and the viewers are reached only by form and control name.
 */
#include "app/MainWindow.h"

#include "app/Application.h"
#include "app/DateText.h"
#include "app/KeptFiles.h"
#include "app/Registry.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "app/UsersFileQuestion.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"

namespace app {

namespace {

// The toolbar: key, tooltip and image of each button; an empty key is a
// separator.
struct ToolDef {
    // BuildToolbar tests only the first character of the key, so any non-empty key makes a button.
    const char* key;
    const char* toolTip;
    // The button's image number; separators carry 0, which is never read for them.
    int image;
};

// Buttons and separators appear in this order: 19 entries, of which 4 are separators and 15 are
// buttons using images 1 to 15.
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

MainWindow::MainWindow(Application& app) : ui::Form(app.desktop(), "MainWindow", ui::FormKind::Main), app_(app)
{
    SetCaption("TOMAL97");
    // Design size 640 x 480 pixels; the stored placement replaces it.
    Move(1200, 900, 9600, 7200);
    SetChrome(120, 1440);
    // BindCommands comes after both builders, so the toolbar it passes to each command already
    // holds its buttons.
    BuildMenus();
    BuildToolbar();
    BindCommands();
    statusBar.SetFontName("ＭＳ ゴシック");
}

// Both accessors return the one MainWindow that form<MainWindow>() yields; MainForm hands it out
// as a plain ui::Form.
MainWindow& Application::main() { return form<MainWindow>(); }

ui::Form& Application::MainForm() { return main(); }

// The index given to each Add matches the loop bounds below (3, 3, 2 and 4). Adding an item to an
// array means raising the matching count in every loop that walks it.
void MainWindow::BuildMenus()
{
    quotedNameItems.Add("quotedNameItems", "ＩＤ  (&I)", 0);
    quotedNameItems.Add("quotedNameItems", "ﾊﾝﾄﾞﾙ(&H)", 1);
    quotedNameItems.Add("quotedNameItems", "両方  (&A)", 2);
    displayOrderItems.Add("displayOrderItems", "ｱｸｾｽ順(&A)", 0);
    displayOrderItems.Add("displayOrderItems", "ﾎﾞｰﾄﾞ順(&B)", 1);
    displayOrderItems.Add("displayOrderItems", "ﾚｽﾎﾟﾝｽ･ﾂﾘｰ表示(&C)", 2);
    // Access order starts checked, the same order 0 that StartUp and CloseLog restore.
    displayOrderItems[0].SetChecked(true);
    moveToEndItems.Add("moveToEndItems", "先頭へ(&T)", 0);
    moveToEndItems.Add("moveToEndItems", "末尾へ(&E)", 1);
    maintenanceItems.Add("maintenanceItems", "ﾎﾞｰﾄﾞﾘｽﾄ(&B)", 0);
    maintenanceItems.Add("maintenanceItems", "IDﾘｽﾄ(&I)", 1);
    maintenanceItems.Add("maintenanceItems", "同報ﾒｰﾙｸﾞﾙｰﾌﾟ(&M)", 2);
    maintenanceItems.Add("maintenanceItems", "Ｕｺﾏﾝﾄﾞ設定変更(&U)", 3);

    fileMenu.Append(openLogItem);
    fileMenu.Append(closeLogItem);
    fileMenu.Append(separatorBeforeQuit);
    fileMenu.Append(quitItem);

    editMenu.Append(copyToClipboardItem);
    editMenu.Append(editUploadFileItem);
    editMenu.Append(separatorBeforeQuotedName);
    editMenu.Append(quotedNameMenu);
    for (int i = 0; i < 3; ++i) quotedNameMenu.Append(quotedNameItems[i]);
    editMenu.Append(separatorBeforeLogCut);
    editMenu.Append(cutLogItem);
    editMenu.Append(titleListItem);
    editMenu.Append(separatorBeforeSearch);
    editMenu.Append(searchItem);

    boardMenu.Append(newArticleItem);
    mailMenu.Append(newMailItem);
    checkMenu.Append(checkUploadFileItem);

    modeMenu.Append(displayOrderMenu);
    for (int i = 0; i < 3; ++i) displayOrderMenu.Append(displayOrderItems[i]);

    for (int i = 0; i < 2; ++i) moveMenu.Append(moveToEndItems[i]);

    settingsMenu.Append(networkListItem);
    settingsMenu.Append(separatorBeforeEnvironment);
    settingsMenu.Append(environmentSettingsItem);
    settingsMenu.Append(separatorBeforeMaintenance);
    settingsMenu.Append(maintenanceMenu);
    for (int i = 0; i < 4; ++i) maintenanceMenu.Append(maintenanceItems[i]);

    helpMenu.Append(helpContentsItem);
    helpMenu.Append(separatorBeforeAbout);
    helpMenu.Append(aboutItem);

    // The top-level menus join the menu bar in this order.
    for (ui::MenuItem* menu :
         {&fileMenu, &editMenu, &boardMenu, &mailMenu, &checkMenu, &modeMenu, &moveMenu, &settingsMenu, &helpMenu})
        AddMenu(*menu);

    // The lambdas capture c by reference to app_.commands, so they rely on that object staying at
    // one address while the items can still be clicked.
    Commands& c = app_.commands;
    openLogItem.onClick = [&c] { c.openLog.Run(); };
    closeLogItem.onClick = [&c] { c.closeLog.Run(); };
    quitItem.onClick = [&c] { c.quit.Run(); };
    copyToClipboardItem.onClick = [&c] { c.copyToClipboard.Run(); };
    editUploadFileItem.onClick = [&c] { c.editUploadFile.Run(); };
    // The quoted-name items call a window method directly, with their index 0 to 2, rather than a
    // command.
    for (int i = 0; i < 3; ++i) quotedNameItems[i].onClick = [this, i] { ChooseQuotedName(i); };
    cutLogItem.onClick = [&c] { c.cutLog.Run(); };
    titleListItem.onClick = [&c] { c.titleList.Run(); };
    searchItem.onClick = [&c] { c.search.Run(); };
    newArticleItem.onClick = [&c] { c.newArticle.Run(); };
    newMailItem.onClick = [&c] { c.newMail.Run(); };
    checkUploadFileItem.onClick = [&c] { c.checkUploadFile.Run(); };
    // Each display-order item passes its index to the one displayOrder command; for example, the
    // tree item runs displayOrder.Run(2).
    for (int i = 0; i < 3; ++i) displayOrderItems[i].onClick = [&c, i] { c.displayOrder.Run(i); };
    for (int i = 0; i < 2; ++i)
        moveToEndItems[i].onClick = [&c, i] { c.moveToEnds[static_cast<std::size_t>(i)].Run(); };
    networkListItem.onClick = [&c] { c.networkList.Run(); };
    environmentSettingsItem.onClick = [&c] { c.environmentSettings.Run(); };
    // Maintenance goes through OpenMaintenance, so the board-list check runs before the command.
    for (int i = 0; i < 4; ++i) maintenanceItems[i].onClick = [this, i] { OpenMaintenance(i); };
    helpContentsItem.onClick = [this] { ShowHelpContents(); };
    aboutItem.onClick = [this] { ShowAbout(); };
}

void MainWindow::BuildToolbar()
{
    for (const ToolDef& tool : kTools) {
        if (*tool.key) toolbar.AddButton(tool.key, tool.toolTip, tool.image);
        else toolbar.AddSeparator();
    }
    // Every toolbar click is routed by the clicked button's key.
    toolbar.onButtonClick = [this](const ui::ToolButton& button) { RunToolbarButton(button); };
}

// displayOrder is bound to the submenu displayOrderMenu rather than to its three items. Every
// command gets the same pointer to c.loadWindow.
void MainWindow::BindCommands()
{
    Commands& c = app_.commands;
    const std::function<void()>* load = &c.loadWindow;
    for (auto [command, item] :
         std::initializer_list<std::pair<Command*, ui::MenuItem*>>{{&c.openLog, &openLogItem},
                                                                   {&c.closeLog, &closeLogItem},
                                                                   {&c.quit, &quitItem},
                                                                   {&c.checkUploadFile, &checkUploadFileItem},
                                                                   {&c.editUploadFile, &editUploadFileItem},
                                                                   {&c.newArticle, &newArticleItem},
                                                                   {&c.newMail, &newMailItem},
                                                                   {&c.networkList, &networkListItem},
                                                                   {&c.displayOrder, &displayOrderMenu},
                                                                   {&c.cutLog, &cutLogItem},
                                                                   {&c.search, &searchItem},
                                                                   {&c.moveToEnds[0], &moveToEndItems[0]},
                                                                   {&c.moveToEnds[1], &moveToEndItems[1]},
                                                                   {&c.copyToClipboard, &copyToClipboardItem},
                                                                   {&c.titleList, &titleListItem},
                                                                   {&c.environmentSettings, &environmentSettingsItem},
                                                                   {&c.maintenance[0], &maintenanceItems[0]},
                                                                   {&c.maintenance[1], &maintenanceItems[1]},
                                                                   {&c.maintenance[2], &maintenanceItems[2]},
                                                                   {&c.maintenance[3], &maintenanceItems[3]}})
        command->Bind(*item, toolbar, load);
    // These are the actions of the window's own commands; a menu click reaches them through Run on
    // the command.
    c.closeLog.SetAction([this] { CloseLog(); });
    c.quit.SetAction([this] { Quit(); });
    c.networkList.SetAction([this] { ShowNetworkList(); });
    c.copyToClipboard.SetAction([this] { CopySelectionToClipboard(); });
    for (int i = 0; i < 2; ++i)
        c.moveToEnds[static_cast<std::size_t>(i)].SetAction([this, i] { ShowFirstOrLastMessage(i); });
}

// Resets the shared flags, turns off the commands that need a log, and fills the status panels. It
// then resolves the folders and loads the registry settings.
void MainWindow::StartUp()
{
    // The settings (the footer among them) have their keys' defaults until
    // the registry and a network's settings file set them.
    Shared& shared = app_.shared;
    shared.searchViewerOpen = 0;
    shared.viewerButtonHeight = 10;
    shared.logLoaded = 0;

    quotedNameItems[0].SetChecked(true);
    quotedNameItems[1].SetChecked(false);
    quotedNameItems[2].SetChecked(false);

    Commands& c = app_.commands;
    c.copyToClipboard.SetEnabled(false);
    c.editUploadFile.SetEnabled(false);
    c.search.SetEnabled(false);
    c.titleList.SetEnabled(false);
    quotedNameMenu.SetEnabled(false);
    c.displayOrder.SetEnabled(false);
    maintenanceMenu.SetEnabled(false);
    c.environmentSettings.SetEnabled(false);
    c.cutLog.SetEnabled(false);
    // For the two move commands only the buttons are switched off, through SetButtonsEnabled.
    c.moveToEnds[0].SetButtonsEnabled(false);
    c.moveToEnds[1].SetButtonsEnabled(false);

    progressBar.SetVisible(false);
    // The hidden progress bar takes the status bar's height.
    progressBar.SetHeight(statusBar.Height());

    // Panels are numbered from 1. Panel 5 is left for the display-order name that CloseLog writes.
    statusBar.SetPanelText(1, "Ver.3.00");
    statusBar.SetPanelText(2, "ｱｰﾃｨｸﾙ数");
    statusBar.SetPanelText(3, "容量");
    std::tm now = app_.Now();
    statusBar.SetPanelText(4, DateYYMMDD(now) + WeekdayMark(now));
    statusBar.SetPanelText(6, "HOST-PROG");

    shared.systemFolder = SystemFolder();
    shared.programFolder = app_.ProgramFolder();
    // Guarantees a trailing slash so file names can be appended; for example, "prog" becomes
    // "prog/".
    if (SjisRight(shared.programFolder, 1) != "/") shared.programFolder += "/";

    LoadRegistrySettings();

    // Runs after LoadRegistrySettings, so whatever was loaded, the program starts in display order
    // 0 with its item checked and its button pressed.
    shared.displayOrder = 0;
    displayOrderItems[0].SetChecked(true);
    displayOrderItems[1].SetChecked(false);
    displayOrderItems[2].SetChecked(false);
    c.displayOrder.PressButton(0);
}

void MainWindow::LoadRegistrySettings() { app::LoadRegistrySettings(app_); }

// A No answer sets cancel to 1, which the form event takes back as a refusal to unload. The window
// placement is written even when quitting is refused.
void MainWindow::AskToQuit(int& cancel)
{
    int answer = app_.MsgBox("『TOMAL97』を終了しますか？", ui::kMbYesNo | ui::kMbInformation, Caption());
    if (answer == ui::kAnswerNo) cancel = 1;
    WritePlacement(app_);
}

// LoadedForm returns null for a form that is not loaded, so only open secondary windows are
// unloaded. The placement is then written again.
void MainWindow::ShutDown()
{
    for (const char* name : {"BoardSelectionDialog", "RecipientDialog", "NetworkList", "ChangeNetworkDialog",
                             "LogChooser", "AddNetworkDialog", "LogViewer", "SearchResultsViewer"}) {
        if (ui::Form* form = app_.LoadedForm(name)) form->Unload();
    }
    WritePlacement(app_);
}

void MainWindow::Quit()
{
    WritePlacement(app_);
    // The mark file where the viewers put the marks: the log folder, or the
    // program folder when the network has none.
    const std::string markFile = app_.hooks.markFilePath ? app_.hooks.markFilePath() : std::string();
    const bool standing = !markFile.empty() && textfile::FileExists(markFile);
    // A file the program keeps (a log a viewer has open among them) is never
    // cleared as the mark file: it is named, and nothing is asked; a Yes
    // clears the file judged after it.
    const UsersFile file{TakenAs::MarkFile, markFile, "マークファイル存在チェック", [&](const KeptFile& kept) {
                             return kept.Reason(markFile, "マークファイル「" + markFile + "」") + "、クリアしません。";
                         }};
    // The offer is made only when the file exists.
    if (standing)
        OfferToClear(app_, file, "マークファイルが存在します。\nクリアしますか？", ui::kMbYesNo | ui::kMbQuestion);
    // Help is called with kHelpQuit before EndProgram.
    app_.platform().Help(app_.shared.helpFile, ui::kHelpQuit, 0);
    app_.platform().EndProgram();
}

void MainWindow::NoLogState(bool withSearch)
{
    Commands& c = app_.commands;
    c.openLog.SetEnabledIfAvailable(true);
    c.closeLog.SetEnabled(false);
    c.quit.SetEnabled(true);
    c.copyToClipboard.SetEnabled(false);
    c.newArticle.SetEnabledIfAvailable(true);
    c.newMail.SetEnabledIfAvailable(true);
    c.networkList.SetEnabledIfAvailable(true);
    // CloseLog passes false here and sets the search state itself afterwards.
    if (withSearch) c.search.SetEnabledIfAvailable(true);
}

void MainWindow::CloseLog()
{
    app::Shared& shared = app_.shared;
    Commands& c = app_.commands;
    // Order matters: NoLogState first, then the log-only commands off and search back on.
    NoLogState(false);
    c.displayOrder.SetEnabled(false);
    c.cutLog.SetEnabled(false);
    c.search.SetEnabledIfAvailable(true);

    // The viewer to unload follows searchViewerOpen, the same choice that OpenViewer makes.
    if (ui::Form* viewer = app_.LoadedForm(shared.searchViewerOpen == 1 ? "SearchResultsViewer" : "LogViewer"))
        viewer->Unload();

    // This must run before logLoaded is cleared below, or the saved folder would never be
    // restored.
    if (shared.logLoaded == 1) shared.browsedFolder = shared.savedFolder;

    shared.logLoaded = 0;
    shared.displayOrder = 0;
    displayOrderItems[0].SetChecked(true);
    displayOrderItems[1].SetChecked(false);
    displayOrderItems[2].SetChecked(false);
    c.displayOrder.PressButton(0);
    // Panel 5 shows the access-order name, matching the reset to order 0.
    statusBar.SetPanelText(5, "ｱｸｾｽ順");
    shared.treeBuilt = 0;

    // NIFTY-Serve: no new article or mail until the network is activated
    // again.
    if (shared.netSettings.hostType == app::HostType::Nifty) {
        // This overrides what NoLogState just enabled, so it must stay after that call.
        c.newArticle.SetEnabled(false);
        c.newMail.SetEnabled(false);
    }
}

namespace {

// The viewer's title list and message pane of each display order, found by
// name: the main window does not know the viewer's class.
constexpr const char* kTitleLists[] = {"accessOrderCombo", "boardOrderCombo", "treeOrderCombo"};
// Both tables are indexed by shared.displayOrder, 0 to 2, in the same order as displayOrderItems.
constexpr const char* kMessagePanes[] = {"accessOrderPane", "boardOrderPane", "treeOrderPane"};

// The viewer that is open: the one of search results while they are shown.
ui::Form* OpenViewer(Application& app)
{
    return app.LoadedForm(app.shared.searchViewerOpen == 1 ? "SearchResultsViewer" : "LogViewer");
}

} // namespace

// Does nothing when no viewer is loaded or the display order is outside 0 to 2, which also guards
// the table index. The clipboard is set to empty first, so it stays empty when the pane is missing
// or is not a TextBox.
void MainWindow::CopySelectionToClipboard()
{
    ui::Form* viewer = OpenViewer(app_);
    if (!viewer) return;
    int mode = app_.shared.displayOrder;
    if (mode < 0 || mode > 2) return;
    // dynamic_cast yields null when the control is absent or is not a TextBox.
    auto* pane = dynamic_cast<ui::TextBox*>(viewer->FindControl(kMessagePanes[mode]));
    app_.platform().SetClipboardText("");
    app_.platform().SetClipboardText(pane ? pane->SelText() : std::string());
}

// Index 0 selects the first title and index 1 the last; with 12 entries, index 1 selects entry 11.
// Any other index, a missing list or an empty list leaves the selection as it is.
void MainWindow::ShowFirstOrLastMessage(int index)
{
    ui::Form* viewer = OpenViewer(app_);
    if (!viewer || (index != 0 && index != 1)) return;
    int mode = app_.shared.displayOrder;
    if (mode < 0 || mode > 2) return;
    auto* list = dynamic_cast<ui::ListControl*>(viewer->FindControl(kTitleLists[mode]));
    if (!list || list->ListCount() == 0) return;
    list->SetListIndex(index == 0 ? 0 : list->ListCount() - 1);
}

// An index outside 0 to 2 is ignored. The checks act like radio buttons, and the choice is saved
// to the registry and, when the hook exists, to the network file.
void MainWindow::ChooseQuotedName(int index)
{
    if (index < 0 || index > 2) return;
    app_.shared.netSettings.coprSel = index;
    for (int i = 0; i < 3; ++i) quotedNameItems[i].SetChecked(i == index);
    SaveRegistrySettings(app_);
    if (app_.hooks.rewriteNetFile) app_.hooks.rewriteNetFile();
}

// The network name and caption are cleared even when no showNetworkList hook is set.
void MainWindow::ShowNetworkList()
{
    app_.shared.netName.clear();
    SetCaption("TOMAL97");
    if (app_.hooks.showNetworkList) app_.hooks.showNetworkList();
}

// Indices outside 0 to 3 are ignored. Only index 0, the board list, needs its file at
// boardListPath; without it the user gets a message and no dialog.
void MainWindow::OpenMaintenance(int index)
{
    if (index < 0 || index > 3) return;
    if (index == 0 && !textfile::FileExists(app_.shared.boardListPath)) {
        app_.MsgBox("「ボードリスト」管理用ファイルがありません。", ui::kMbStop, kGuidanceTitle);
        return;
    }
    app_.commands.maintenance[static_cast<std::size_t>(index)].Run();
}

void MainWindow::ShowHelpContents() { app_.ShowHelp(ui::kHelpContents, HelpContextID()); }

// Opens the single AboutDialog modally.
void MainWindow::ShowAbout() { app_.form<AboutDialog>().ShowModal(); }

void MainWindow::RunToolbarButton(const ui::ToolButton& button) { app_.commands.RunButton(button.key); }

// The layout is in the same units as the main window's Move. Clicking OK unloads the dialog
// through Close.
AboutDialog::AboutDialog(Application& app) : ui::Form(app.desktop(), "AboutDialog", ui::FormKind::Dialog), app_(app)
{
    SetCaption("ﾊﾞｰｼﾞｮﾝ情報");
    Move(0, 0, 5700, 3300);
    iconPicture.Move(240, 240, 960, 960);
    programNameLabel.Move(1440, 240, 3900, 360);
    programNameLabel.SetFontSize(14);
    programNameLabel.SetFontBold(true);
    versionLabel.Move(1440, 660, 3900, 300);
    descriptionLabel.Move(1440, 1000, 3900, 300);
    resolutionLabel.Move(1440, 1440, 3900, 300);
    okButton.Move(2100, 2160, 1400, 420);
    okButton.SetDefault(true);
    okButton.SetCancel(true);
    okButton.onClick = [this] { Close(); };
}

// Converts the screen size to pixels. Twips per pixel are rounded to whole numbers and a zero
// falls back to 1, so the division cannot fault. For example, 15 twips per pixel and 19200 twips
// wide give 1280.
void AboutDialog::Form_Load()
{
    ui::Platform& p = app_.platform();
    long tppx = static_cast<long>(p.TwipsPerPixelX() + 0.5);
    long tppy = static_cast<long>(p.TwipsPerPixelY() + 0.5);
    long w = static_cast<long>(p.ScreenWidthTwips() + 0.5) / (tppx > 0 ? tppx : 1);
    long h = static_cast<long>(p.ScreenHeightTwips() + 0.5) / (tppy > 0 ? tppy : 1);
    resolutionLabel.SetCaption("ビデオ解像度 : " + std::to_string(w) + " x " + std::to_string(h));
}

// The dialog is re-centred on every resize.
void AboutDialog::Form_Resize() { CentreOnScreen(); }

} // namespace app
