/*
 * Implements the commands. Each action is stored as a function of the chosen index. Switching a
 * command reaches the menu item and toolbar buttons the main window bound, and loads that window
 * first through the loadWindow pointer. Commands lists the commands that have buttons and maps a
 * clicked key to its command and to the key's place among that command's keys.
 */
#include "app/Command.h"

#include <algorithm>

#include "ui/Menu.h"
#include "ui/Toolbar.h"

namespace app {

void Command::SetAction(std::function<void()> action)
{
    // An empty function clears the action, so Available() reports false instead of wrapping
    // nothing. A plain action ignores the index.
    if (!action) return ClearAction();
    action_ = [action = std::move(action)](int) { action(); };
}

void Command::SetAction(std::function<void(int)> action) { action_ = std::move(action); }

void Command::Run(int index) const
{
    if (action_) action_(index);
}

void Command::Bind(ui::MenuItem& item, ui::Toolbar& bar, const std::function<void()>* loadWindow)
{
    item_ = &item;
    bar_ = &bar;
    loadWindow_ = loadWindow;
}

void Command::Load() const
{
    // Both the pointer and the function it points to may be empty; then nothing is loaded, and
    // item_ and bar_ stay as they are.
    if (loadWindow_ && *loadWindow_) (*loadWindow_)();
}

void Command::SetEnabled(bool on)
{
    SetMenuEnabled(on);
    SetButtonsEnabled(on);
}

void Command::SetMenuEnabled(bool on)
{
    // Loading the window first gives it the chance to bind this command, so item_ is set before it
    // is read. If nothing binds it, the call does nothing.
    Load();
    if (item_) item_->SetEnabled(on);
}

void Command::SetButtonsEnabled(bool on)
{
    Load();
    if (!bar_) return;
    for (const std::string& key : keys_) {
        const int index = bar_->IndexOf(key);
        bar_->SetButtonMixed(index, !on);
        bar_->SetButtonEnabled(index, on);
    }
}

void Command::PressButton(int index)
{
    Load();
    if (!bar_) return;
    // Example for the display orders with index 1: "a2" is pressed, and "a1" and "a3" are
    // released. An index outside 0 to 2 releases all three.
    for (std::size_t i = 0; i < keys_.size(); ++i)
        bar_->SetButtonPressed(bar_->IndexOf(keys_[i]), static_cast<int>(i) == index);
}

// Only the commands with toolbar buttons get keys here; the rest start with none.
Commands::Commands()
    : openLog({"open"}),
      closeLog({"close"}),
      quit({"quit"}),
      checkUploadFile({"check"}),
      editUploadFile({"ed"}),
      newArticle({"board"}),
      newMail({"mail"}),
      networkList({"net"}),
      displayOrder({"a1", "a2", "a3"}),
      cutLog({"logcut"}),
      search({"find"}),
      moveToEnds{Command({"up"}), Command({"down"})}
{}

// The commands whose keys RunButton searches; a command left out of this list never runs from a
// button.
std::vector<const Command*> Commands::WithButtons() const
{
    return {&openLog,     &closeLog,     &quit,   &checkUploadFile, &editUploadFile, &newArticle,   &newMail,
            &networkList, &displayOrder, &cutLog, &search,          &moveToEnds[0],  &moveToEnds[1]};
}

void Commands::RunButton(const std::string& key) const
{
    for (const Command* command : WithButtons()) {
        const std::vector<std::string>& keys = command->ButtonKeys();
        auto it = std::find(keys.begin(), keys.end(), key);
        // The index is the key's place within its command, e.g. "a3" runs displayOrder with 2. The
        // first command that holds the key wins, and an unknown key runs nothing.
        if (it != keys.end()) return command->Run(static_cast<int>(it - keys.begin()));
    }
}

} // namespace app
