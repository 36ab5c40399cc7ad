/*
 * The form that lists the registered networks and lets the user activate, view and change, add,
 * delete and reorder them. Form_Load fills two parallel list boxes from the network list: the
 * names, which are shown, and the settings-file names, which are hidden. It also keeps the bytes
 * the list was read in, so later rewrites return unchanged lines as they were. Deleting and moving
 * rewrite the list file before touching the boxes, so a failed write leaves the rows shown
 * matching the file. The view and add dialogs get a callback that reopens this form, and the form
 * unloads itself before showing them modally.
 */
#include "network/NetworkList.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/AddNetworkDialog.h"
#include "network/ChangeNetworkDialog.h"
#include "network/NetActivate.h"
#include "network/NetFiles.h"
#include "network/NetSettings.h"

namespace network {

namespace {

constexpr int kHelpContextNetworkList = 20;

// The network list shown again, read afresh, when a registration dialog
// closes.
std::function<void()> ReturnHere(app::Application& app)
{
    // The callback holds app by reference, so it must not be called after the Application is gone.
    return [&app] { app.form<NetworkList>(); };
}

} // namespace

NetworkList::NetworkList(app::Application& app) : ui::Form(app.desktop(), "NetworkList", ui::FormKind::Child), app_(app)
{
    SetCaption("対象ネットワークの設定");
    SetHelpContextID(kHelpContextNetworkList);
    Move(0, 0, 7080, 5700);
    networkListLabel.Move(120, 120, 4000, 255);
    nameList.Move(120, 420, 5100, 3660);
    // The hidden file list lies under the name list, and row i of each belongs to the same
    // network, so every insert, removal or move must touch both boxes alike.
    netFileList.Move(120, 420, 5100, 3660);
    netFileList.SetVisible(false);
    okButton.Move(5400, 420, 1440, 420);
    okButton.SetDefault(true);
    cancelButton.Move(5400, 900, 1440, 420);
    cancelButton.SetCancel(true);
    viewButton.Move(5400, 1560, 1440, 420);
    addButton.Move(5400, 2040, 1440, 420);
    deleteButton.Move(5400, 2520, 1440, 420);
    helpButton.Move(5400, 3660, 1440, 420);
    orderFrame.Move(120, 4200, 6720, 840);
    for (ui::CommandButton* b : {&moveUpButton, &moveDownButton, &moveToTopButton, &moveToBottomButton})
        b->SetContainer(&orderFrame);
    moveUpButton.Move(120, 300, 1500, 420);
    moveDownButton.Move(1740, 300, 1500, 420);
    moveToTopButton.Move(3360, 300, 1500, 420);
    moveToBottomButton.Move(4980, 300, 1500, 420);
    for (ui::Control* c : Controls()) c->SetFontName(ui::kFixedFont);

    nameList.onClick = [this] { RememberChosenNetwork(); };
    nameList.onDblClick = [this] { ActivateDoubleClickedNetwork(); };
    okButton.onClick = [this] { ActivateChosenNetwork(); };
    cancelButton.onClick = [this] { Cancel(); };
    viewButton.onClick = [this] { ViewNetwork(); };
    addButton.onClick = [this] { AddNetwork(); };
    deleteButton.onClick = [this] { DeleteNetwork(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
    moveUpButton.onClick = [this] { MoveUp(); };
    moveDownButton.onClick = [this] { MoveDown(); };
    moveToTopButton.onClick = [this] { MoveToTop(); };
    moveToBottomButton.onClick = [this] { MoveToBottom(); };
}

void NetworkList::Form_Load()
{
    app::Shared& shared = app_.shared;
    shared.programFolder = app_.ProgramFolder();
    // Paths are built by plain concatenation, so the folder must end in "/", e.g. "C:/TOMAL97"
    // becomes "C:/TOMAL97/" and the list becomes "C:/TOMAL97/TOMAL97.NDB".
    if (app::SjisRight(shared.programFolder, 1) != "/") shared.programFolder += "/";
    shared.netActive = 0;

    // An unreadable list is reported by ReadNetworkFile and yields nothing, leaving both boxes
    // empty and listBytes_ untouched.
    if (std::optional<app::textfile::TextLines> list = ReadNetworkFile(app_, NetworkListPath(shared), kNetworkListWhat)) {
        for (const std::string& line : list->lines) {
            nameList.AddItem(NetworkNameOfLine(line));
            netFileList.AddItem(NetFileOfLine(line));
        }
        // Kept for the rewrites in DeleteNetwork and MoveRow, which give lines left as they were
        // their original bytes.
        listBytes_ = std::move(list->bytes);
    }

    // The settings folder and its MAIL subfolder are created when missing; a failure is reported,
    // but loading goes on.
    for (const std::string& folder : {shared.programFolder + "TMNETSET", shared.programFolder + "TMNETSET/MAIL"}) {
        if (!app::textfile::DirExists(folder) && !app::textfile::MakeDir(folder))
            app_.MsgBox("フォルダ「" + folder + "」を作成できませんでした。", ui::kMbExclamation, app::kGuidanceTitle);
    }

    shared.workFile = shared.programFolder + "TOMAL97.WRK";
    shared.compositionFile = app::CompositionFileIn(shared.programFolder);
    shared.unknownBoardField = "????????";
    shared.helpFile = shared.programFolder + "TOMAL97.HLP";

    // Only the network list, help and the exit button stay usable.
    app::Commands& c = app_.commands;
    for (app::Command* off :
         {&c.openLog, &c.closeLog, &c.quit, &c.newArticle, &c.newMail, &c.checkUploadFile, &c.networkList})
        off->SetEnabled(false);
    c.editUploadFile.SetButtonsEnabled(false);
    c.displayOrder.SetButtonsEnabled(false);
    c.cutLog.SetEnabled(false);
    c.moveToEnds[0].SetMenuEnabled(false);
    c.moveToEnds[1].SetMenuEnabled(false);
    c.quit.SetButtonsEnabled(true);
}

void NetworkList::Form_Resize()
{
    ui::Platform& p = app_.platform();
    // Places the form 5% of the free screen space from the top-left corner, e.g. a screen width of
    // 15360 and a form width of 7080 give a left of 8280 × 0.05 = 414.
    SetLeft((p.ScreenWidthTwips() - Width()) * 0.05);
    SetTop((p.ScreenHeightTwips() - Height()) * 0.05);
}

void NetworkList::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only a close by the user is replaced with Cancel, which resets the commands and unloads the
    // form itself; other unload modes pass through.
    if (unloadMode != ui::kCloseByUser) return;
    cancel = 1;
    Cancel();
}

void NetworkList::RememberChosenNetwork()
{
    std::string file = netFileList.List(nameList.ListIndex());
    // Drops the last four characters (the extension) as SjisLength counts them, e.g. "NIFTY.NET"
    // gives "NIFTY"; the name is not checked the way BaseOfNetFile would.
    selectedBase_ = app::SjisLeft(file, app::SjisLength(file) - 4);
}

void NetworkList::Activate()
{
    int i = SelectedRow();
    if (i < 0) return;
    // The form unloads only when activation succeeds, so a failure leaves the list open.
    if (ActivateNetwork(app_, {nameList.List(i), netFileList.List(i)})) Unload();
}

int NetworkList::SelectedRow()
{
    // The first selected row wins. With no selection, the message depends on whether any network
    // is registered, and -1 tells every caller to stop.
    for (int i = 0; i < nameList.ListCount(); ++i)
        if (nameList.Selected(i)) return i;
    if (nameList.ListCount() == 0)
        app_.MsgBox("対象ネットワークが登録されていません。\n【新規追加】ボタンで登録してください。",
                    ui::kMbInformation, app::kGuidanceTitle);
    else
        app_.MsgBox("ネットワークが選択されていません。\n【対象ネットワークリスト】から選択してください。",
                    ui::kMbInformation, app::kGuidanceTitle);
    return -1;
}

std::vector<std::string> NetworkList::NetworkListLines(int skip) const
{
    std::vector<std::string> lines;
    // Lines are rebuilt from the boxes, with each name padded by NetworkListLine. The row at skip
    // is left out, and a skip matching no row keeps them all.
    for (int i = 0; i < nameList.ListCount(); ++i)
        if (i != skip) lines.push_back(NetworkListLine(nameList.List(i), netFileList.List(i)));
    return lines;
}

void NetworkList::Cancel()
{
    // With the name and caption cleared, only the list command and exit stay on after the form is
    // gone.
    app_.shared.netName.clear();
    app_.main().SetCaption("TOMAL97");
    Unload();
    app::Commands& c = app_.commands;
    c.openLog.SetEnabled(false);
    c.quit.SetEnabled(true);
    c.newArticle.SetEnabled(false);
    c.newMail.SetEnabled(false);
    c.networkList.SetEnabled(true);
}

void NetworkList::ViewNetwork()
{
    int i = SelectedRow();
    if (i < 0) return;
    app::Shared& shared = app_.shared;
    shared.netName.clear();
    app_.main().SetCaption("TOMAL97");

    // The viewed network's file name and paths stay with the dialog: the
    // active network keeps its own until another one is activated.
    std::string netFile = app::TrimBlanks(netFileList.List(i));
    // A name no path can be built from is reported as an inconsistency, and no dialog opens.
    if (!BaseOfNetFile(netFile)) {
        ShowInconsistency(app_);
        return;
    }
    const std::optional<app::textfile::TextLines> file =
        ReadNetworkFile(app_, NetSetFolder(shared) + netFile, kNetFileWhat);
    if (!file) return;
    // An unreadable file has already been reported, while a missing file means the list names a
    // network without settings.
    if (!file->exists) {
        ShowInconsistency(app_);
        return;
    }

    SetMousePointer(ui::kPointerHourglass);
    // The active network's host stands in when the file has no "HOSTTY:" line.
    ViewedNetSettings viewed = ReadNetSettingsForView(file->lines, shared.netSettings.hostType);
    if (!viewed.hostType) {
        SetMousePointer(ui::kPointerDefault);
        ShowInconsistency(app_);
        return;
    }
    // The list the dialog writes again, as it stands now.
    std::optional<app::textfile::TextLines> list = ReadNetworkFile(app_, NetworkListPath(shared), kNetworkListWhat);
    // The list is read again rather than taken from the boxes, so the dialog writes back the
    // file's current lines and bytes.
    if (!list) {
        SetMousePointer(ui::kPointerDefault);
        return;
    }

    ChangeNetworkDialog& dialog = app_.form<ChangeNetworkDialog>();
    dialog.returnToList = ReturnHere(app_);
    dialog.SetNetFile(netFile);
    // The dialog takes the host from the values, so the one found in the file is copied there.
    viewed.values.hostType = *viewed.hostType;
    dialog.SetValues(viewed.values);
    dialog.nameBox.SetText(nameList.List(i));
    dialog.networkListLines.Clear();
    for (const std::string& line : list->lines) dialog.networkListLines.AddItem(line);
    dialog.SetNetworkListBytes(std::move(list->bytes));
    dialog.rowLabel.SetCaption(std::to_string(i));
    dialog.ShowHeaderState();

    SetMousePointer(ui::kPointerDefault);
    // The form unloads before the modal dialog shows; returnToList brings it back, read afresh.
    Unload();
    dialog.ShowModal();
}

void NetworkList::AddNetwork()
{
    // kMaxNetworks caps the rows, and the message gives the cap as 50.
    if (nameList.ListCount() >= kMaxNetworks) {
        app_.MsgBox("ネットワーク設定数制限オーバーです。\nTOMAL97 は、【50】ネットワークまでです。", ui::kMbStop,
                    app::kLimitTitle);
        return;
    }
    const app::Shared& shared = app_.shared;
    AddNetworkDialog& dialog = app_.form<AddNetworkDialog>();
    dialog.returnToList = ReturnHere(app_);
    dialog.nameBox.SetText("新規追加・ネット名称");
    dialog.handleBox.SetText("ハンドル・ペンネーム");
    dialog.uploadFileBox.SetText(shared.programFolder);
    dialog.logFolderBox.SetText(shared.programFolder);
    dialog.memberModeOption.SetValue(true);
    dialog.groupMailOnOption.SetValue(true);
    Unload();
    dialog.ShowModal();
}

void NetworkList::DeleteNetwork()
{
    int i = SelectedRow();
    if (i < 0) return;
    SetMousePointer(ui::kPointerHourglass);
    // The list is written without row i before anything else changes, so on failure the boxes and
    // companion files stay as they were.
    if (!RewriteReporting(app_, NetworkListPath(app_.shared), NetworkListLines(i), listBytes_)) {
        SetMousePointer(ui::kPointerDefault);
        return;
    }
    std::string netFile = netFileList.List(i);
    nameList.RemoveItem(i);
    netFileList.RemoveItem(i);

    // The companion files go too, unless the name is unusable or another
    // row still names the same settings file.
    std::optional<std::string> base = BaseOfNetFile(netFile);
    bool shared = false;
    // Names compare without letter case, so "abc.net" on another row counts as the same file and
    // keeps the files.
    for (int r = 0; r < netFileList.ListCount(); ++r) shared = shared || SameFileName(netFileList.List(r), netFile);
    if (base && !shared) {
        // The companion files go in the order of kCompanionExtensions, with ".NET" last, and each
        // is removed only if it exists.
        for (const std::string& ext : kCompanionExtensions) {
            std::string path = NetSetFolder(app_.shared) + *base + ext;
            if (app::textfile::FileExists(path)) app::textfile::RemoveFile(path);
        }
        // The active network is gone: its settings are no longer written
        // anywhere (a network registered later under the same name keeps
        // its own).
        if (SameFileName(netFile, app_.shared.netFile)) app_.shared.netFile.clear();
    }
    SetMousePointer(ui::kPointerDefault);
    // The row is gone; files of a name no path can be built from stay.
    if (!base) ShowInconsistency(app_);
    if (app_.hooks.networkDeleted) app_.hooks.networkDeleted();
}

void NetworkList::MoveRow(int from, int to)
{
    SetMousePointer(ui::kPointerHourglass);
    std::vector<std::string> lines = NetworkListLines();
    // The moved line is taken out and put in at the target index. For example, rows A B C D moving
    // from 3 to 0 become D A B C.
    std::string moved = lines[static_cast<std::size_t>(from)];
    lines.erase(lines.begin() + from);
    lines.insert(lines.begin() + to, moved);
    if (RewriteReporting(app_, NetworkListPath(app_.shared), lines, listBytes_)) {
        std::string name = nameList.List(from);
        std::string file = netFileList.List(from);
        nameList.RemoveItem(from);
        netFileList.RemoveItem(from);
        // The boxes follow only after a successful write, and the selection follows the moved row.
        nameList.AddItem(name, to);
        netFileList.AddItem(file, to);
        nameList.SetListIndex(to);
    }
    SetMousePointer(ui::kPointerDefault);
}

namespace {

void ShowTopReached(app::Application& app)
{
    app.MsgBox("先頭です。これ以上、上(↑)にすることはできません。", ui::kMbInformation, app::kGuidanceTitle);
}

void ShowBottomReached(app::Application& app)
{
    app.MsgBox("最後です。これ以上、下(↓)にすることはできません。", ui::kMbInformation, app::kGuidanceTitle);
}

} // namespace

void NetworkList::MoveUp()
{
    int i = SelectedRow();
    if (i < 0) return;
    // The first row cannot move up, so a message is shown instead of rewriting.
    if (i == 0) return ShowTopReached(app_);
    MoveRow(i, i - 1);
}

void NetworkList::MoveDown()
{
    int i = SelectedRow();
    if (i < 0) return;
    if (i == nameList.ListCount() - 1) return ShowBottomReached(app_);
    MoveRow(i, i + 1);
}

void NetworkList::MoveToTop()
{
    int i = SelectedRow();
    if (i < 0) return;
    if (i == 0) return ShowTopReached(app_);
    MoveRow(i, 0);
}

void NetworkList::MoveToBottom()
{
    int i = SelectedRow();
    if (i < 0) return;
    if (i == nameList.ListCount() - 1) return ShowBottomReached(app_);
    // The target is the last index, which after the erase puts the row last. For example, A B C D
    // moving from 1 to 3 becomes A C D B.
    MoveRow(i, nameList.ListCount() - 1);
}

// Help opens at this form's own context, set to kHelpContextNetworkList in the constructor.
void NetworkList::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
