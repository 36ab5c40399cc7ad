#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "app/AppendJournal.h"
#include "app/Command.h"
#include "app/Hooks.h"
#include "app/InstanceLock.h"
#include "app/Shared.h"
#include "app/TextFile.h"
#include "ui/Desktop.h"
#include "ui/Form.h"
#include "ui/Platform.h"

namespace app {

class MainWindow;

// One run of the program: its platform, its windows and its shared values.
// Windows are created and loaded on first use through form<T>(); a window
// that was unloaded is built afresh on its next use.
class Application {
public:
    Application(ui::Platform& platform, std::string programFolder);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    ui::Platform& platform() const { return platform_; }
    ui::Desktop& desktop() { return desktop_; }
    const std::string& ProgramFolder() const { return programFolder_; }

    Shared shared;
    Hooks hooks;
    // The main window's commands: one per menu item and its toolbar buttons.
    Commands commands;
    // A crash test's probe in the writes of the hand-over, the composition
    // file, the log cutter and the mark, called by name after each of their
    // steps; unset in the program.
    textfile::WriteStep writeStep;
    // What the append journal asks of the system, answered otherwise by a
    // test (a program folder with another identity, a close that fails);
    // unset in the program.
    JournalSystem journalSystem;

    // The window of type F, created and loaded when needed.
    template <class F>
    F& form()
    {
        auto& slot = forms_[std::type_index(typeid(F))];
        if (!slot || slot->Retired()) {
            if (slot) desktop_.Retire(std::move(slot));
            slot = std::make_unique<F>(*this);
        }
        if (!slot->Loaded()) slot->Load();
        return static_cast<F&>(*slot);
    }

    // The window of type F when it is loaded, else nullptr (nothing is
    // created).
    template <class F>
    F* loaded()
    {
        auto it = forms_.find(std::type_index(typeid(F)));
        if (it == forms_.end() || !it->second || !it->second->Loaded()) return nullptr;
        return static_cast<F*>(it->second.get());
    }

    template <class F>
    void unloadIfLoaded()
    {
        if (F* f = loaded<F>()) f->Unload();
    }

    // A loaded window by name, else nullptr.
    ui::Form* LoadedForm(const std::string& name) const;

    // The main window, created and loaded when needed (MainWindow.cpp), and
    // the same as a plain window.
    MainWindow& main();
    ui::Form& MainForm();

    // A message box; with no title of its own it shows the program's name.
    int MsgBox(const std::string& prompt, int style = 0, const std::string& title = {});
    // Moves a file to the trash; a failure is reported and the file kept,
    // the report followed by `kept` (what becomes of the file, when the
    // caller has more to say). A link is not moved: the file it leads to
    // (through every link) is, and the link stays as it is.
    bool MoveToTrash(const std::string& path, const std::string& kept = {});
    // The same for the file the name `path` was found to lead to (a link
    // resolved once, before): that file is moved, wherever the name leads
    // now.
    bool MoveToTrash(const std::string& path, const std::string& file, const std::string& kept);
    // Opens the help file; without one the user is told so.
    void ShowHelp(int command, int context);
    std::tm Now() const { return platform_.Now(); }

    // Starts the program: claims the program folder, clears what crashed
    // rewrites left there, settles an append a crash interrupted (its
    // journal in the program folder), then opens the main window and the network list
    // in it. A second start over a folder another running program holds is
    // refused with a message and ends the program.
    void Start();

private:
    ui::Platform& platform_;
    ui::Desktop desktop_;
    std::string programFolder_;
    app::InstanceLock lock_;
    std::map<std::type_index, std::unique_ptr<ui::Form>> forms_;
};

// The title of guidance and error messages, and of the fixed limits.
inline constexpr const char* kGuidanceTitle = "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ";
inline constexpr const char* kLimitTitle = "仕様制限";

// What the user is told of a character a field that takes Shift-JIS only
// refused, or a dialog's OK found in a field: "「€」は Shift-JIS にない
// 文字のため使えません。".
std::string CharRefusedText(char32_t refused);

} // namespace app
