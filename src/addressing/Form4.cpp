#include "addressing/Form4.h"

#include <algorithm>

#include "app/Application.h"

namespace addressing {

Form4::Form4(app::Application& app) : ui::Form(app.desktop(), "Form4", ui::FormKind::Dialog)
{
    SetCaption("宛先ＩＤ確認");
    // Beside the checker, not modal: it floats above the main window and
    // the checker in it, which stay usable.
    SetToolWindow(true);
    Move(0, 0, 3120, 4200);
    List1.Move(120, 120, 2760, 2940);
    List1.SetSorted(true);
    List1.SetFontName(ui::kFixedFont);
    List1.SetTabIndex(1);
    Command1.Move(840, 3240, 1320, 375);
    Command1.SetDefault(true);
    Command1.SetCancel(true);
    Command1.SetTabIndex(0);
    Command1.onClick = [this] { Command1_Click(); };
}

void Form4::Form_Load() { CentreOnScreen(); }

void Form4::ShowRecipients(const std::vector<std::string>& ids)
{
    // The entry shown, each ID once: the IDs of entries shown before go.
    std::vector<std::string> distinct;
    for (const std::string& id : ids)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
    List1.Clear();
    List1.AddItems(std::move(distinct));
    Show();
}

} // namespace addressing
