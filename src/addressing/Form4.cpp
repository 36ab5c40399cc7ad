#include "addressing/Form4.h"

#include "app/Application.h"

namespace addressing {

Form4::Form4(app::Application& app) : ui::Form(app.desktop(), "Form4", ui::FormKind::Dialog)
{
    SetCaption("宛先ＩＤ確認");
    SetOwned(false);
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
    for (const std::string& id : ids) List1.AddItem(id);
    Show();
}

} // namespace addressing
