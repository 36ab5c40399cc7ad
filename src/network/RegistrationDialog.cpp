#include "network/RegistrationDialog.h"

#include "app/Application.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/FILTER.h"
#include "network/HostTable.h"
#include "ui/Cp932.h"

namespace network {

namespace {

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
    Move(0, 0, 8820, 5160);
    Label1.Move(120, 180, 1860, 255);
    Text1.Move(2040, 120, 4500, 315);
    Label2.Move(120, 540, 1860, 255);
    Text6.Move(2040, 480, 4500, 315);
    Label4.Move(120, 900, 1860, 255);
    Text2.Move(2040, 840, 5460, 315);
    Command4.Move(7620, 840, 960, 315);
    Label6.Move(120, 1260, 1860, 255);
    Text8.Move(2040, 1200, 5460, 315);
    Command3.Move(7620, 1200, 960, 315);
    Label7.Move(120, 1620, 1860, 255);
    Combo1.Move(2040, 1560, 2520, 315);
    Label8.Move(120, 1980, 1860, 255);
    Text3.Move(2040, 1920, 6540, 315);
    Frame1.Move(120, 2400, 2700, 1200);
    Option1.SetContainer(&Frame1);
    Option1.Move(240, 360, 2280, 300);
    Option2.SetContainer(&Frame1);
    Option2.Move(240, 720, 2280, 300);
    Frame2.Move(3000, 2400, 2700, 1200);
    Option3.SetContainer(&Frame2);
    Option3.Move(240, 360, 2280, 300);
    Option4.SetContainer(&Frame2);
    Option4.Move(240, 720, 2280, 300);
    Frame3.Move(5880, 2400, 2700, 1200);
    Label3.SetContainer(&Frame3);
    Label3.Move(120, 360, 2460, 255);
    Command5.SetContainer(&Frame3);
    Command5.Move(120, 720, 2460, 360);
    Command1.Move(3720, 3900, 1500, 420);
    Command1.SetDefault(true);
    Command2.Move(5340, 3900, 1500, 420);
    Command2.SetCancel(true);
    Command8.Move(6960, 3900, 1500, 420);

    // Every field goes into the network list or the settings file, in
    // Shift-JIS.
    for (ui::TextBox* box : {&Text1, &Text6, &Text2, &Text8, &Text3}) {
        box->SetFontName(ui::kFixedFont);
        box->SetShiftJisOnly(true);
    }
    Text1.SetMaxLength(40);
    Text6.SetMaxLength(80);
    Text2.SetMaxLength(255);
    Text8.SetMaxLength(255);
    Option1.SetValue(true);
    Option3.SetValue(true);

    Combo1.onClick = [this] { Combo1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
}

void RegistrationDialog::Form_Load()
{
    CentreOnScreen();
    for (app::HostType host : app::kAllHosts) Combo1.AddItem(hosts::ChoiceName(host));
    // The header test belongs to a window of its own; without it the
    // button stays off.
    Command5.SetEnabled(static_cast<bool>(app_.hooks.openHeaderTest));
}

void RegistrationDialog::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode != ui::kCloseByUser) return;
    cancel = 1;
    Command2_Click();
}

bool RegistrationDialog::Validate()
{
    bool noName = app::TrimBlanks(Text1.Text()).empty();
    bool noFile = app::SjisRight(Text2.Text(), 1) == "/";
    if (!noName && !noFile) return Writable();
    if (noName && noFile)
        app_.MsgBox("「ネット名」が登録されていません。\nまた、「アップファイル名」が登録されていません。",
                    ui::kMbInformation, app::kGuidanceTitle);
    else if (noName) app_.MsgBox("「ネット名」が登録されていません。", ui::kMbInformation, app::kGuidanceTitle);
    else app_.MsgBox("「アップファイル名」が登録されていません。", ui::kMbInformation, app::kGuidanceTitle);
    (noName ? Text1 : Text2).SetFocus();
    return false;
}

bool RegistrationDialog::Writable()
{
    for (ui::TextBox* box : {&Text1, &Text6, &Text2, &Text8, &Text3}) {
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
    v.hostType = draft_.hostType;
    v.listHeader = draft_.listHeader;
    v.topMenuMark = Text3.Text();
    SetNetValue(v, NetKey::LogFolder, 0, LogFolderValue(Text8.Text()));
    v.uploadFile = Text2.Text();
    v.handle = Text6.Text();
    v.readModeSysop = Option3.Value() ? 0 : 1; // 標準(ﾒﾝﾊﾞｰ) or 特殊(SYSOP)
    v.groupMail = Option1.Value() ? 1 : 0;
    return v;
}

void RegistrationDialog::SetValues(const NetSettings& v)
{
    Text6.SetText(v.handle);
    Text2.SetText(v.uploadFile);
    Text8.SetText(NetValue(v, NetKey::LogFolder));
    Text3.SetText(v.topMenuMark);
    draft_.hostType = v.hostType;
    draft_.listHeader = v.listHeader;
    (v.readModeSysop == 0 ? Option3 : Option4).SetValue(true);
    (v.groupMail == 1 ? Option1 : Option2).SetValue(true);
    ChooseHost(v.hostType);
}

void RegistrationDialog::ShowFramesFor(app::HostType host)
{
    const hosts::HostFeatures& f = hosts::Features(host);
    Frame1.SetVisible(f.groupMailFrame);
    Frame2.SetVisible(f.readModeFrame);
    Frame3.SetVisible(f.headerFrame);
}

void RegistrationDialog::SetHeaderState(app::HostType host)
{
    const hosts::ListHeaders& headers = draft_.listHeader;
    if (host == app::HostType::BigModel)
        Label3.SetCaption(hosts::HeadersAreDefault(host, headers) ? "BIG-Model 標準設定" : "BIG-Model 非標準");
    else if (host == app::HostType::Pidius)
        Label3.SetCaption(hosts::HeadersAreDefault(host, headers) ? "ピディウス 標準設定" : "ピディウス 非標準");
}

void RegistrationDialog::ReturnToList()
{
    Unload();
    if (returnToList) returnToList();
}

void RegistrationDialog::Command3_Click()
{
    ui::FileDialogOptions options;
    if (addDialog_) options.title = "ﾛｸﾞﾃﾞｨﾚｸﾄﾘｰの設定 + ﾛｸﾞﾌｧｲﾙ名(ﾜｲﾙﾄﾞｶｰﾄﾞ)の設定";
    options.filter = kLogFilter;
    options.filterIndex = 1;
    options.initDir = StartFolderOf(Text8.Text());
    options.flags = ui::kOfnFileMustExist | ui::kOfnHideReadOnly;
    std::optional<std::string> path = app_.platform().ShowOpen(options);
    if (!path) return;
    if (path->empty()) {
        if (addDialog_)
            app_.MsgBox("ログファイルディレクトリー＋ファイル名(ワイルドカード)の設定ができませんでした。"
                        "再度、登録して下さい。 ");
        return;
    }
    FILTER& filter = app_.form<FILTER>();
    filter.Prefill(*path, Text8);
    filter.ShowModal();
}

void RegistrationDialog::Command4_Click()
{
    ui::FileDialogOptions options;
    if (addDialog_) options.title = "ｱｯﾌﾟﾌｧｲﾙ名の設定";
    options.filter = kTextFilter;
    options.filterIndex = 1;
    options.initDir = StartFolderOf(Text2.Text());
    options.fileName = DefaultUploadFileName();
    options.flags = ui::kOfnHideReadOnly;
    std::optional<std::string> path = app_.platform().ShowOpen(options);
    if (!path) return;
    if (path->empty() || path->back() == '/') {
        if (addDialog_)
            app_.MsgBox("アップファイル名＋ディレクトリーの設定ができませんでした。再度、登録して下さい。 ");
        return;
    }
    Text2.SetText(*path);
}

void RegistrationDialog::Command5_Click()
{
    if (!app_.hooks.openHeaderTest) return;
    ui::FileDialogOptions options;
    options.title = "ﾃｽﾄするﾛｸﾞﾌｧｲﾙの指定";
    options.filter = kLogFilter;
    options.filterIndex = 1;
    options.initDir = StartFolderOf(Text8.Text());
    options.flags = ui::kOfnFileMustExist | ui::kOfnHideReadOnly;
    std::optional<std::string> path = app_.platform().ShowOpen(options);
    if (!path) return;
    if (!app::textfile::FileExists(*path)) {
        app_.MsgBox("テスト用ログファイルの設定ができませんでした。再度、登録して下さい。  ");
        return;
    }
    draft_.testLogFile = *path;
    app_.hooks.openHeaderTest(*this);
}

void RegistrationDialog::Command8_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
