/*
 * Holds the parts that the add and the view-and-change registration dialogs share. The constructor
 * lays out the controls and wires each button to a handler. The pure virtual StoreNetwork, Cancel
 * and ApplyChosenHost are left to each subclass. Validate, and after it Writable, gate a store,
 * and Values gathers the fields and the draft into one NetSettings. SetValues does the reverse.
 * The browse commands fill the upload-file field directly, or pass the chosen log path to
 * LogFileFilter. The header test stores its log file in draft_ and hands the dialog itself to the
 * openHeaderTest hook.
 */
#include "network/RegistrationDialog.h"

#include "app/Application.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/HostTable.h"
#include "network/LogFileFilter.h"
#include "ui/Cp932.h"

namespace network {

namespace {

// Filter strings of the file dialogs, as description and mask pairs separated by "|", so
// filterIndex 1 picks the first pair.
const char* const kLogFilter = "ﾛｸﾞﾌｧｲﾙ(*.LOG)|*.LOG|すべてのﾌｧｲﾙ(*.*)|*.*|";
const char* const kTextFilter = "ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT|すべてのﾌｧｲﾙ(*.*)|*.*|";

// The start folder of a browse: the value up to and including its last
// "/"; nothing when it has none.
std::string StartFolderOf(const std::string& value)
{
    std::size_t slash = value.rfind('/');
    return slash == std::string::npos ? std::string() : value.substr(0, slash + 1);
}

} // namespace

RegistrationDialog::RegistrationDialog(app::Application& app, const std::string& name, bool addDialog)
    : ui::Form(app.desktop(), name, ui::FormKind::Dialog), app_(app), addDialog_(addDialog)
{
    // Sizes are in twips, the unit CentreOnScreen also works in.
    Move(0, 0, 8820, 5160);
    nameLabel.Move(120, 180, 1860, 255);
    nameBox.Move(2040, 120, 4500, 315);
    handleLabel.Move(120, 540, 1860, 255);
    handleBox.Move(2040, 480, 4500, 315);
    uploadFileLabel.Move(120, 900, 1860, 255);
    uploadFileBox.Move(2040, 840, 5460, 315);
    browseUploadFileButton.Move(7620, 840, 960, 315);
    logFolderLabel.Move(120, 1260, 1860, 255);
    logFolderBox.Move(2040, 1200, 5460, 315);
    browseLogFolderButton.Move(7620, 1200, 960, 315);
    hostLabel.Move(120, 1620, 1860, 255);
    hostCombo.Move(2040, 1560, 2520, 315);
    endMarkerLabel.Move(120, 1980, 1860, 255);
    endMarkerBox.Move(2040, 1920, 6540, 315);
    groupMailFrame.Move(120, 2400, 2700, 1200);
    // Once an option button has a container, its Move coordinates are relative to that frame
    // rather than to the dialog.
    groupMailOnOption.SetContainer(&groupMailFrame);
    groupMailOnOption.Move(240, 360, 2280, 300);
    groupMailOffOption.SetContainer(&groupMailFrame);
    groupMailOffOption.Move(240, 720, 2280, 300);
    readModeFrame.Move(3000, 2400, 2700, 1200);
    memberModeOption.SetContainer(&readModeFrame);
    memberModeOption.Move(240, 360, 2280, 300);
    sysopModeOption.SetContainer(&readModeFrame);
    sysopModeOption.Move(240, 720, 2280, 300);
    headerFrame.Move(5880, 2400, 2700, 1200);
    headerStateLabel.SetContainer(&headerFrame);
    headerStateLabel.Move(120, 360, 2460, 255);
    testHeadersButton.SetContainer(&headerFrame);
    testHeadersButton.Move(120, 720, 2460, 360);
    okButton.Move(3720, 3900, 1500, 420);
    okButton.SetDefault(true);
    cancelButton.Move(5340, 3900, 1500, 420);
    cancelButton.SetCancel(true);
    helpButton.Move(6960, 3900, 1500, 420);

    // Every field goes into the network list or the settings file, in
    // Shift-JIS.
    for (ui::TextBox* box : {&nameBox, &handleBox, &uploadFileBox, &logFolderBox, &endMarkerBox}) {
        box->SetFontName(ui::kFixedFont);
        box->SetShiftJisOnly(true);
    }
    // Limits on the text boxes; the upload-file and log-folder boxes take up to 255 each.
    nameBox.SetMaxLength(40);
    handleBox.SetMaxLength(80);
    uploadFileBox.SetMaxLength(255);
    logFolderBox.SetMaxLength(255);
    // Both option groups start on their first choice, so Values always finds one of each pair
    // selected.
    groupMailOnOption.SetValue(true);
    memberModeOption.SetValue(true);

    // Picking a host goes to the subclass, which decides how the frames and draft follow the
    // choice.
    hostCombo.onClick = [this] { ApplyChosenHost(); };
    okButton.onClick = [this] { StoreNetwork(); };
    cancelButton.onClick = [this] { Cancel(); };
    browseLogFolderButton.onClick = [this] { BrowseLogFolder(); };
    browseUploadFileButton.onClick = [this] { BrowseUploadFile(); };
    testHeadersButton.onClick = [this] { TestHeaders(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
}

void RegistrationDialog::Form_Load()
{
    CentreOnScreen();
    for (app::HostType host : app::kAllHosts) hostCombo.AddItem(hosts::ChoiceName(host));
    // The header test belongs to a window of its own; without it the
    // button stays off.
    testHeadersButton.SetEnabled(static_cast<bool>(app_.hooks.openHeaderTest));
}

void RegistrationDialog::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only a close by the user is intercepted: cancel = 1 stops the unload, and the subclass's
    // Cancel decides how the dialog is left; other unload modes go through untouched.
    if (unloadMode != ui::kCloseByUser) return;
    cancel = 1;
    Cancel();
}

bool RegistrationDialog::Validate()
{
    // A name of only blanks counts as no name.
    bool noName = app::TrimBlanks(nameBox.Text()).empty();
    // SjisRight takes the last Shift-JIS character, not the last byte; an upload text ending in
    // "/" names a folder, not a file.
    bool noFile = app::SjisRight(uploadFileBox.Text(), 1) == "/";
    // Writable runs only once both required fields pass, so at most one kind of message is shown
    // per attempt.
    if (!noName && !noFile) return Writable();
    if (noName && noFile)
        app_.MsgBox("「ネット名」が登録されていません。\nまた、「アップファイル名」が登録されていません。",
                    ui::kMbInformation, app::kGuidanceTitle);
    else if (noName) app_.MsgBox("「ネット名」が登録されていません。", ui::kMbInformation, app::kGuidanceTitle);
    else app_.MsgBox("「アップファイル名」が登録されていません。", ui::kMbInformation, app::kGuidanceTitle);
    (noName ? nameBox : uploadFileBox).SetFocus();
    // When both fields are missing, the name box gets the focus.
    return false;
}

bool RegistrationDialog::Writable()
{
    // The boxes are checked in this order, and only the first offending box is reported.
    for (ui::TextBox* box : {&nameBox, &handleBox, &uploadFileBox, &logFolderBox, &endMarkerBox}) {
        // FirstWithoutForm gives 0 when every character of the text has a CP932 form; otherwise it
        // gives the first character that lacks one.
        const char32_t missing = ui::cp932::FirstWithoutForm(box->Text());
        if (missing == 0) continue;
        app_.MsgBox(app::CharRefusedText(missing), ui::kMbInformation, app::kGuidanceTitle);
        box->SetFocus();
        return false;
    }
    return true;
}

namespace {

// The log-folder text as stored: a text that names an existing folder is
// that folder with every file ("*.*"), not its parent with the folder's
// name as the mask.
std::string LogFolderValue(const std::string& text)
{
    if (text.empty() || text.back() == '/' || !app::textfile::DirExists(text)) return text;
    return text + "/*.*";
}

} // namespace

NetSettings RegistrationDialog::Values() const
{
    NetSettings v;
    // Host type and list headers come from the draft, not from any control, so edits made by the
    // header test are carried into the stored settings.
    v.hostType = draft_.hostType;
    v.listHeader = draft_.listHeader;
    v.topMenuMark = endMarkerBox.Text();
    SetNetValue(v, NetKey::LogFolder, 0, LogFolderValue(logFolderBox.Text()));
    v.uploadFile = uploadFileBox.Text();
    v.handle = handleBox.Text();
    // The member option selected gives 0; otherwise the sysop option is assumed and 1 is stored.
    v.readModeSysop = memberModeOption.Value() ? 0 : 1; // 標準(ﾒﾝﾊﾞｰ) or 特殊(SYSOP)
    v.groupMail = groupMailOnOption.Value() ? 1 : 0;
    return v;
}

void RegistrationDialog::SetValues(const NetSettings& v)
{
    handleBox.SetText(v.handle);
    uploadFileBox.SetText(v.uploadFile);
    logFolderBox.SetText(NetValue(v, NetKey::LogFolder));
    endMarkerBox.SetText(v.topMenuMark);
    draft_.hostType = v.hostType;
    draft_.listHeader = v.listHeader;
    (v.readModeSysop == 0 ? memberModeOption : sysopModeOption).SetValue(true);
    (v.groupMail == 1 ? groupMailOnOption : groupMailOffOption).SetValue(true);
    // The host choice is set last, after the draft already holds the new host type and headers.
    ChooseHost(v.hostType);
}

void RegistrationDialog::ShowFramesFor(app::HostType host)
{
    // Which of the three frames show is decided entirely by the host's feature table.
    const hosts::HostFeatures& f = hosts::Features(host);
    groupMailFrame.SetVisible(f.groupMailFrame);
    readModeFrame.SetVisible(f.readModeFrame);
    headerFrame.SetVisible(f.headerFrame);
}

void RegistrationDialog::SetHeaderState(app::HostType host)
{
    const hosts::ListHeaders& headers = draft_.listHeader;
    // Only BigModel and Pidius get a caption; for any other host the label keeps whatever text it
    // had.
    if (host == app::HostType::BigModel)
        headerStateLabel.SetCaption(hosts::HeadersAreDefault(host, headers) ? "BIG-Model 標準設定"
                                                                            : "BIG-Model 非標準");
    else if (host == app::HostType::Pidius)
        headerStateLabel.SetCaption(hosts::HeadersAreDefault(host, headers) ? "ピディウス 標準設定"
                                                                            : "ピディウス 非標準");
}

void RegistrationDialog::ReturnToList()
{
    // The dialog is unloaded before the list is shown again. When no returnToList was given, the
    // dialog just closes.
    Unload();
    if (returnToList) returnToList();
}

void RegistrationDialog::BrowseLogFolder()
{
    ui::FileDialogOptions options;
    // Only the add dialog sets a title and reports a failed choice; the change dialog uses the
    // default title and stays silent.
    if (addDialog_) options.title = "ﾛｸﾞﾃﾞｨﾚｸﾄﾘｰの設定 + ﾛｸﾞﾌｧｲﾙ名(ﾜｲﾙﾄﾞｶｰﾄﾞ)の設定";
    options.filter = kLogFilter;
    options.filterIndex = 1;
    options.initDir = StartFolderOf(logFolderBox.Text());
    options.flags = ui::kOfnFileMustExist | ui::kOfnHideReadOnly;
    std::optional<std::string> path = app_.platform().ShowOpen(options);
    // No value means the user cancelled the file dialog. An empty path is treated as a choice that
    // could not be used.
    if (!path) return;
    if (path->empty()) {
        if (addDialog_)
            app_.MsgBox("ログファイルディレクトリー＋ファイル名(ワイルドカード)の設定ができませんでした。"
                        "再度、登録して下さい。 ");
        return;
    }
    // The chosen path is not written here; LogFileFilter gets the path and the log-folder box, and
    // fills the box itself while shown modally.
    LogFileFilter& filter = app_.form<LogFileFilter>();
    filter.Prefill(*path, logFolderBox);
    filter.ShowModal();
}

void RegistrationDialog::BrowseUploadFile()
{
    ui::FileDialogOptions options;
    if (addDialog_) options.title = "ｱｯﾌﾟﾌｧｲﾙ名の設定";
    options.filter = kTextFilter;
    options.filterIndex = 1;
    options.initDir = StartFolderOf(uploadFileBox.Text());
    // The file name is prefilled with DefaultUploadFileName(), and no must-exist flag is set, so a
    // new upload file may be named.
    options.fileName = DefaultUploadFileName();
    options.flags = ui::kOfnHideReadOnly;
    std::optional<std::string> path = app_.platform().ShowOpen(options);
    if (!path) return;
    // A path ending in "/" names a folder, which Validate would also reject.
    if (path->empty() || path->back() == '/') {
        if (addDialog_)
            app_.MsgBox("アップファイル名＋ディレクトリーの設定ができませんでした。再度、登録して下さい。 ");
        return;
    }
    uploadFileBox.SetText(*path);
}

void RegistrationDialog::TestHeaders()
{
    // The hook is checked again here because the method can be called while the button is still
    // enabled from an earlier load.
    if (!app_.hooks.openHeaderTest) return;
    ui::FileDialogOptions options;
    options.title = "ﾃｽﾄするﾛｸﾞﾌｧｲﾙの指定";
    options.filter = kLogFilter;
    options.filterIndex = 1;
    options.initDir = StartFolderOf(logFolderBox.Text());
    options.flags = ui::kOfnFileMustExist | ui::kOfnHideReadOnly;
    std::optional<std::string> path = app_.platform().ShowOpen(options);
    if (!path) return;
    // The test needs an existing file, so a missing path is refused even if the dialog returned
    // one.
    if (!app::textfile::FileExists(*path)) {
        app_.MsgBox("テスト用ログファイルの設定ができませんでした。再度、登録して下さい。  ");
        return;
    }
    // The path is stored in the draft before the hook runs, because the test window reads it
    // through Draft().
    draft_.testLogFile = *path;
    app_.hooks.openHeaderTest(*this);
}

void RegistrationDialog::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
