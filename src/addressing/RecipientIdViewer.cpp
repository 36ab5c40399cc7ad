#include "addressing/RecipientIdViewer.h"

#include <algorithm>

#include "app/Application.h"

namespace addressing {

RecipientIdViewer::RecipientIdViewer(app::Application& app)
    : ui::Form(app.desktop(), "RecipientIdViewer", ui::FormKind::Dialog)
{
    SetCaption("宛先ＩＤ確認");
    // Beside the checker, not modal: it floats above the main window and
    // the checker in it, which stay usable.
    SetToolWindow(true);
    Move(0, 0, 3120, 4200);
    idList.Move(120, 120, 2760, 2940);
    idList.SetSorted(true);
    idList.SetFontName(ui::kFixedFont);
    idList.SetTabIndex(1);
    okButton.Move(840, 3240, 1320, 375);
    okButton.SetDefault(true);
    okButton.SetCancel(true);
    okButton.SetTabIndex(0);
    okButton.onClick = [this] { Close(); };
}

void RecipientIdViewer::Form_Load() { CentreOnScreen(); }

void RecipientIdViewer::ShowRecipients(const std::vector<std::string>& ids)
{
    // The entry shown, each ID once: the IDs of entries shown before go.
    std::vector<std::string> distinct;
    for (const std::string& id : ids)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
    idList.Clear();
    idList.AddItems(std::move(distinct));
    Show();
}

} // namespace addressing
