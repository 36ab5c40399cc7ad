#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/Forward.h"

namespace app {

// One command of the main window: its menu item, the toolbar buttons that
// stand for it (none, one, or the three of the display orders), and what
// running it does. One call switches the item and its buttons together;
// the few places that switch one side alone have calls of their own. A
// command whose window belongs to a subsystem that is not part of the
// program has no action: it does nothing, and is kept off.
class Command {
public:
    explicit Command(std::vector<std::string> buttonKeys = {}) : keys_(std::move(buttonKeys)) {}

    // What running the command does; the subsystem whose window it opens
    // sets it when the program is assembled. The index is the place of the
    // chosen item or button among the command's (the display orders).
    void SetAction(std::function<void()> action);
    void SetAction(std::function<void(int index)> action);
    void ClearAction() { action_ = nullptr; }
    bool Available() const { return static_cast<bool>(action_); }
    // Runs the action, whatever the state of the item and its buttons.
    void Run(int index = 0) const;

    // The menu item and its buttons on or off. A disabled button takes the
    // greyed, mixed look first; an enabled one loses it first.
    void SetEnabled(bool on);
    // On only when the command has an action.
    void SetEnabledIfAvailable(bool on) { SetEnabled(on && Available()); }
    void SetMenuEnabled(bool on);
    void SetButtonsEnabled(bool on);
    // Shows button `index` pressed and the command's other buttons released
    // (the display orders: exactly one is pressed).
    void PressButton(int index);

    const std::vector<std::string>& ButtonKeys() const { return keys_; }

    // The main window ties the command to its item and toolbar when it is
    // built; until then the window is loaded on the first switch.
    void Bind(ui::MenuItem& item, ui::Toolbar& bar, const std::function<void()>* loadWindow);

private:
    void Load() const;

    std::vector<std::string> keys_;
    std::function<void(int)> action_;
    ui::MenuItem* item_ = nullptr;
    ui::Toolbar* bar_ = nullptr;
    const std::function<void()>* loadWindow_ = nullptr;
};

// The main window's commands, each with its toolbar button keys and the
// handler that runs it. The main window gives its own commands their
// actions; the others get them from their subsystems.
struct Commands {
    Commands();

    Command openLog;                    // "open": the log chooser
    Command closeLog;                   // "close": closes the log
    Command quit;                       // "quit": ends the program
    Command checkUploadFile;            // "check": the upload-file checker
    Command editUploadFile;             // "ed": editing the upload file
    Command newArticle;                 // "board": a new article
    Command newMail;                    // "mail": a new mail
    Command networkList;                // "net": back to the network list
    Command displayOrder;               // "a1", "a2", "a3": the display orders
    Command cutLog;                     // "logcut": the log cutter
    Command search;                     // "find": the search
    std::array<Command, 2> moveToEnds;  // "up", "down": the first and the last message
    Command copyToClipboard;            // no button: copies the message shown
    Command titleList;                  // no button: the title list
    Command environmentSettings;        // no button: the environment settings
    std::array<Command, 4> maintenance; // no button: the maintenance dialogs

    // Creates and loads the main window (the application sets it).
    std::function<void()> loadWindow;

    // Runs the command of the toolbar button with the key; a key of no
    // command (a separator) does nothing.
    void RunButton(const std::string& key) const;

private:
    std::vector<const Command*> WithButtons() const;
};

} // namespace app
