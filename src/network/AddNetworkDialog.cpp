#include "network/AddNetworkDialog.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/HostTable.h"
#include "network/NetFiles.h"
#include "ui/Cp932.h"

namespace network {

namespace {
constexpr int kHelpContextAdd = 21;
}

AddNetworkDialog::AddNetworkDialog(app::Application& app) : RegistrationDialog(app, "AddNetworkDialog", true)
{
    SetCaption("ﾈｯﾄﾜｰｸ登録の新規追加   ");
    SetHelpContextID(kHelpContextAdd);
    okButton.SetCaption("登録(&R)");
}

void AddNetworkDialog::Form_Load()
{
    RegistrationDialog::Form_Load();
    ChooseHost(app::HostType::BigModel);
    Draft().hostType = app::HostType::BigModel;
    headerStateLabel.SetCaption("BIG-Model 標準設定");
    Draft().listHeader = hosts::BigModelDefaultHeaders();
}

void AddNetworkDialog::ApplyChosenHost()
{
    std::optional<app::HostType> host = ChosenHost();
    if (!host) return;
    Draft().hostType = *host;
    endMarkerBox.SetText(hosts::DefaultEndOfReadMarker(*host));
    if (*host == app::HostType::BigModel) Draft().listHeader = hosts::BigModelDefaultHeaders();
    if (*host == app::HostType::Pidius) Draft().listHeader = hosts::PidiusDefaultHeaders();
    SetHeaderState(*host);
    ShowFramesFor(*host);
}

std::optional<std::string> AddNetworkDialog::BaseNameFor(const std::string& path)
{
    // The base is the file name before its last "."; a name without one is
    // taken whole, as the dialog's default extension would complete it.
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    std::size_t dot = name.rfind('.');
    std::string base = app::TrimBlanks(dot == std::string::npos ? name : name.substr(0, dot));
    if (base.empty()) {
        app_.MsgBox("ネットワーク設定ファイルの名前が指定されていません。\n別の名前を指定してください。",
                    ui::kMbInformation, app::kGuidanceTitle);
        return std::nullopt;
    }
    // The network list keeps the name in CP932: a character without a CP932
    // form would come back as "?" and the files would never be found; a
    // control byte makes a name no path may be built from.
    if (ui::cp932::Decode(ui::cp932::Encode(base)) != base || !BaseOfNetFile(base + ".NET")) {
        app_.MsgBox("「" + base + ".NET」は、使用できない文字を含んでいます。\n別の名前を指定してください。",
                    ui::kMbInformation, app::kGuidanceTitle);
        return std::nullopt;
    }
    // Another network's files must not be replaced by the new network's: a
    // list that cannot be read cannot tell whose they are.
    const std::optional<app::textfile::TextLines> list =
        ReadNetworkFile(app_, NetworkListPath(app_.shared), kNetworkListWhat);
    if (!list) return std::nullopt;
    for (const std::string& line : list->lines) {
        std::optional<std::string> used = BaseOfNetFile(NetFileOfLine(line));
        if (!used || !SameFileName(*used, base)) continue;
        app_.MsgBox("「" + base + ".NET」は、ネットワーク「" + NetworkNameOfLine(line) +
                        "」が使用しています。\n別の名前を指定してください。",
                    ui::kMbInformation, app::kGuidanceTitle);
        return std::nullopt;
    }
    return base;
}

std::vector<std::string> AddNetworkDialog::WriteNetworkFiles(const std::string& base)
{
    const std::string stem = NetSetFolder(app_.shared) + base;
    const std::vector<std::pair<std::string, std::vector<std::string>>> files = {
        {".NET", AddDialogNetLines(nameBox.Text(), Values())},
        {".BOD", {}},
        {".IDL", {"DUMY1 ダミー"}},
        {".POT", {}},
        {".DOH", {}}};
    std::vector<std::string> written;
    for (const auto& [ext, lines] : files) {
        if (!RewriteReporting(app_, stem + ext, lines)) {
            RemoveFiles(written);
            return {};
        }
        written.push_back(stem + ext);
    }
    return written;
}

void AddNetworkDialog::RemoveFiles(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) app::textfile::RemoveFile(path);
}

void AddNetworkDialog::StoreNetwork()
{
    if (!Validate()) return;
    app::Shared& shared = app_.shared;
    ui::FileDialogOptions options;
    options.filter = "ﾈｯﾄﾜｰｸ設定ﾌｧｲﾙ(*.NET)|*.NET|";
    options.filterIndex = 1;
    options.initDir = NetSetFolder(shared);
    options.fileName = "*.NET";
    options.flags = ui::kOfnOverwritePrompt | ui::kOfnHideReadOnly;
    std::optional<std::string> path = app_.platform().ShowSave(options);
    if (!path) return;
    std::optional<std::string> base = BaseNameFor(*path);
    if (!base) return;

    // The network list learns of the network last, so a failure on the way
    // leaves no half-registered network behind.
    SetMousePointer(ui::kPointerHourglass);
    const std::vector<std::string> files = WriteNetworkFiles(*base);
    bool written = !files.empty();
    if (written && !AppendReporting(app_, NetworkListPath(shared), {NetworkListLine(nameBox.Text(), *base + ".NET")})) {
        // The list does not name the network: its files go again.
        RemoveFiles(files);
        written = false;
    }
    SetMousePointer(ui::kPointerDefault);
    if (!written) return;

    ReturnToList();
    app_.commands.quit.SetEnabled(true);
}

void AddNetworkDialog::Cancel()
{
    app_.commands.quit.SetEnabled(true);
    ReturnToList();
}

} // namespace network
