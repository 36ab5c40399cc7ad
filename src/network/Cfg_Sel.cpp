/*
 * Shows one registered network's settings on top of RegistrationDialog and, on OK, stores them.
 * The settings file is written first, then the network's line in the network list. That list is
 * held in the hidden List1, and the row number is carried in the hidden Label5.
 */
#include "network/Cfg_Sel.h"

#include <charconv>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "network/HostTable.h"
#include "network/NetFiles.h"

namespace network {

namespace {
constexpr int kHelpContextView = 22;
}

Cfg_Sel::Cfg_Sel(app::Application& app) : RegistrationDialog(app, "Cfg_Sel", false)
{
    SetCaption("対象ネットワークの設定【内容確認】");
    SetHelpContextID(kHelpContextView);
    Command1.SetCaption("OK");
    List1.Move(120, 3900, 1200, 300);
    List1.SetVisible(false);
    Label5.Move(1440, 3900, 600, 255);
    Label5.SetVisible(false);
}

void Cfg_Sel::Combo1_Click()
{
    std::optional<app::HostType> host = ChosenHost();
    // When no host is chosen, the draft and the frames stay as they were.
    if (!host) return;
    Draft().hostType = *host;
    ShowFramesFor(*host);
}

void Cfg_Sel::ShowHeaderState() { SetHeaderState(Draft().hostType); }

void Cfg_Sel::Command1_Click()
{
    if (!Validate()) return;
    const std::string& text = Label5.Caption();
    int row = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), row);
    // Label5 must hold a whole decimal row in range: "2" passes with 5 rows, while "", "2x" or "5"
    // are refused. A settings-file name that BaseOfNetFile rejects is refused too.
    if (ec != std::errc() || end != text.data() + text.size() || row < 0 || row >= List1.ListCount() ||
        !BaseOfNetFile(netFile_)) {
        ShowInconsistency(app_);
        return;
    }

    app::Shared& shared = app_.shared;
    // If the settings-file write fails, the method returns here, before the list is touched.
    if (!RewriteNetFile(app_, NetSetFolder(shared) + netFile_, ChangeDialogNetLines(Text1.Text(), Values()),
                        NetWriter::Dialog))
        return;

    std::vector<std::string> lines;
    // Only the viewed row is rebuilt from Text1 and netFile_; every other row is copied as listed.
    for (int r = 0; r < List1.ListCount(); ++r)
        lines.push_back(r == row ? NetworkListLine(Text1.Text(), netFile_) : List1.List(r));
    SetMousePointer(ui::kPointerHourglass);
    bool written = RewriteReporting(app_, NetworkListPath(shared), lines, listBytes_);
    SetMousePointer(ui::kPointerDefault);
    if (written) ReturnToList();
}

void Cfg_Sel::Command2_Click()
{
    app::Commands& c = app_.commands;
    // Open-log, new-article and new-mail are enabled only when netActive is 1; quit is always
    // enabled.
    bool active = app_.shared.netActive == 1;
    c.openLog.SetEnabled(active);
    c.newArticle.SetEnabled(active);
    c.newMail.SetEnabled(active);
    c.quit.SetEnabled(true);
    ReturnToList();
}

} // namespace network
