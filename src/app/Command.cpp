#include "app/Command.h"

#include <algorithm>

#include "app/Application.h"
#include "app/MDIForm1.h"

namespace app {

Command::Command(Application& app, ItemOf item, std::vector<std::string> buttonKeys)
    : app_(app), item_(item), keys_(std::move(buttonKeys))
{}

void Command::SetAction(std::function<void()> action)
{
    if (!action) return ClearAction();
    action_ = [action = std::move(action)](int) { action(); };
}

void Command::SetAction(std::function<void(int)> action) { action_ = std::move(action); }

void Command::Run(int index) const
{
    if (action_) action_(index);
}

ui::MenuItem& Command::Item() const { return item_(app_.main()); }

ui::Toolbar& Command::Bar() const { return app_.main().Toolbar1; }

void Command::SetEnabled(bool on)
{
    SetMenuEnabled(on);
    SetButtonsEnabled(on);
}

void Command::SetMenuEnabled(bool on) { Item().SetEnabled(on); }

void Command::SetButtonsEnabled(bool on)
{
    ui::Toolbar& bar = Bar();
    for (const std::string& key : keys_) {
        const int index = bar.IndexOf(key);
        bar.SetButtonMixed(index, !on);
        bar.SetButtonEnabled(index, on);
    }
}

void Command::PressButton(int index)
{
    ui::Toolbar& bar = Bar();
    for (std::size_t i = 0; i < keys_.size(); ++i)
        bar.SetButtonPressed(bar.IndexOf(keys_[i]), static_cast<int>(i) == index);
}

namespace {

// A menu item of the main window, and an item of one of its menu arrays.
template <ui::MenuItem MDIForm1::*Member>
ui::MenuItem& Item(MDIForm1& m)
{
    return m.*Member;
}
template <ui::ControlArray<ui::MenuItem> MDIForm1::*Array, int Index>
ui::MenuItem& ItemOf(MDIForm1& m)
{
    return (m.*Array)[Index];
}

// The main window's handlers that make up its own commands.
template <void (MDIForm1::*Handler)()>
std::function<void()> Own(Application& app)
{
    return [&app] { (app.main().*Handler)(); };
}

} // namespace

Commands::Commands(Application& app)
    : File_Open(app, &Item<&MDIForm1::File_Open>, {"open"}),
      File_Close(app, &Item<&MDIForm1::File_Close>, {"close"}),
      Exit(app, &Item<&MDIForm1::Exit>, {"quit"}),
      CHK(app, &Item<&MDIForm1::CHK>, {"check"}),
      ED_CALL(app, &Item<&MDIForm1::ED_CALL>, {"ed"}),
      Board_Sel(app, &Item<&MDIForm1::Board_Sel>, {"board"}),
      Mail_Id(app, &Item<&MDIForm1::Mail_Id>, {"mail"}),
      Set(app, &Item<&MDIForm1::Set>, {"net"}),
      MODE(app, &Item<&MDIForm1::MODE>, {"a1", "a2", "a3"}),
      LOG_CUT(app, &Item<&MDIForm1::LOG_CUT>, {"logcut"}),
      FIND_MN(app, &Item<&MDIForm1::FIND_MN>, {"find"}),
      TOPEND{Command(app, &ItemOf<&MDIForm1::TOPEND, 0>, {"up"}),
             Command(app, &ItemOf<&MDIForm1::TOPEND, 1>, {"down"})},
      CLIP_COPY(app, &Item<&MDIForm1::CLIP_COPY>),
      TITLE_MN(app, &Item<&MDIForm1::TITLE_MN>),
      CFG(app, &Item<&MDIForm1::CFG>),
      MENTE{Command(app, &ItemOf<&MDIForm1::MENTE, 0>), Command(app, &ItemOf<&MDIForm1::MENTE, 1>),
            Command(app, &ItemOf<&MDIForm1::MENTE, 2>), Command(app, &ItemOf<&MDIForm1::MENTE, 3>)}
{
    File_Close.SetAction(Own<&MDIForm1::File_Close_Click>(app));
    Exit.SetAction(Own<&MDIForm1::Exit_Click>(app));
    Set.SetAction(Own<&MDIForm1::Set_Click>(app));
    CLIP_COPY.SetAction(Own<&MDIForm1::CLIP_COPY_Click>(app));
    for (int i = 0; i < 2; ++i)
        TOPEND[static_cast<std::size_t>(i)].SetAction([&app, i] { app.main().TOPEND_Click(i); });
}

std::vector<const Command*> Commands::WithButtons() const
{
    return {&File_Open, &File_Close, &Exit,    &CHK,     &ED_CALL,   &Board_Sel, &Mail_Id,
            &Set,       &MODE,       &LOG_CUT, &FIND_MN, &TOPEND[0], &TOPEND[1]};
}

void Commands::RunButton(const std::string& key) const
{
    for (const Command* command : WithButtons()) {
        const std::vector<std::string>& keys = command->ButtonKeys();
        auto it = std::find(keys.begin(), keys.end(), key);
        if (it != keys.end()) return command->Run(static_cast<int>(it - keys.begin()));
    }
}

} // namespace app
