#pragma once

#include <functional>

#include "ui/Forward.h"

namespace app {

// What the main window and the subsystems below reach of the windows that
// belong to the subsystems built on top of them. Each subsystem installs its
// own when the program is assembled; the main window's commands get their
// actions the same way (Commands).
struct Hooks {
    std::function<void()> showNetworkList; // the network list, as a document window
    std::function<void()> NET_FILE_WRITE;  // rewrite the active network's settings file
    // The board-header test, opened from a registration dialog: the test
    // works on the caller's draft and returns to it.
    std::function<void(ui::Form& caller)> openHeaderTest;
    // The two message viewers, for a read log and for search results:
    // created, loaded and shown on first use.
    std::function<ui::Form&()> Form1;
    std::function<ui::Form&()> K_FORM;
};

} // namespace app
