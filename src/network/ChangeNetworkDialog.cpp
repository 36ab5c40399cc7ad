/*
 * Handles the view-and-change dialog's own steps on top of RegistrationDialog. Picking a host
 * reshapes the frames. StoreNetwork writes the settings file and then the network-list row. Cancel
 * restores the main commands before going back to the list.
 */
#include "network/ChangeNetworkDialog.h"

#include <charconv>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "network/HostTable.h"
#include "network/NetFiles.h"

namespace network {

namespace {
constexpr int kHelpContextView = 22;
}

ChangeNetworkDialog::ChangeNetworkDialog(app::Application& app) : RegistrationDialog(app, "ChangeNetworkDialog", false)
{
    SetCaption("対象ネットワークの設定【内容確認】");
    SetHelpContextID(kHelpContextView);
    okButton.SetCaption("OK");
    // Both controls hold state only and stay hidden: the network list's lines, and the row of the
    // viewed network among them.
    networkListLines.Move(120, 3900, 1200, 300);
    networkListLines.SetVisible(false);
    rowLabel.Move(1440, 3900, 600, 255);
    rowLabel.SetVisible(false);
}

void ChangeNetworkDialog::ApplyChosenHost()
{
    std::optional<app::HostType> host = ChosenHost();
    if (!host) return;
    Draft().hostType = *host;
    ShowFramesFor(*host);
}

void ChangeNetworkDialog::ShowHeaderState() { SetHeaderState(Draft().hostType); }

void ChangeNetworkDialog::StoreNetwork()
{
    if (!Validate()) return;
    const std::string& text = rowLabel.Caption();
    int row = -1;
    // rowLabel must parse completely as a decimal row inside networkListLines. "0" passes with one
    // row; "", "-1", "1 " or a row equal to the count are refused, and so is a settings-file name
    // that BaseOfNetFile refuses.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), row);
    if (ec != std::errc() || end != text.data() + text.size() || row < 0 || row >= networkListLines.ListCount() ||
        !BaseOfNetFile(netFile_)) {
        ShowInconsistency(app_);
        return;
    }

    app::Shared& shared = app_.shared;
    // The settings file is written first; when that fails, nothing more is written and the dialog
    // stays open.
    if (!RewriteNetFile(app_, NetSetFolder(shared) + netFile_, ChangeDialogNetLines(nameBox.Text(), Values()),
                        NetWriter::Dialog))
        return;

    std::vector<std::string> lines;
    for (int r = 0; r < networkListLines.ListCount(); ++r)
        lines.push_back(r == row ? NetworkListLine(nameBox.Text(), netFile_) : networkListLines.List(r));
    SetMousePointer(ui::kPointerHourglass);
    bool written = RewriteReporting(app_, NetworkListPath(shared), lines, listBytes_);
    SetMousePointer(ui::kPointerDefault);
    if (written) ReturnToList();
}

void ChangeNetworkDialog::Cancel()
{
    app::Commands& c = app_.commands;
    // Open-log, new-article and new-mail follow whether netActive is 1; quit is always enabled.
    bool active = app_.shared.netActive == 1;
    c.openLog.SetEnabled(active);
    c.newArticle.SetEnabled(active);
    c.newMail.SetEnabled(active);
    c.quit.SetEnabled(true);
    ReturnToList();
}

} // namespace network
