#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/Forward.h"

namespace app {

// A sender ID of a read log that the network's ID list lacks, with the
// handle it is offered with.
struct MissingId {
    std::string id;
    std::string handle;
};

// Commands of the main window whose windows belong to the subsystems built
// on top of this one. Each subsystem installs its own when the program is
// assembled; a command whose hook is empty does nothing (its menu item is
// kept off).
struct Hooks {
    std::function<void()> showNetworkList; // the network list, as a document window
    std::function<void()> NET_FILE_WRITE;  // rewrite the active network's settings file
    std::function<void()> File_Open_click; // the log chooser
    std::function<void()> FIND_MN_Click;   // the search dialog
    std::function<void()> CFG_Click;       // the environment settings
    std::function<void()> LOG_CUT_Click;
    std::function<void()> TITLE_MN_Click;
    std::function<void(int)> MODE_SELECT_Click;
    std::function<void()> Board_Sel_Click; // new article
    std::function<void()> CHK_Click;       // upload-file checker
    std::function<void()> ED_CALL_Click;   // edit the upload file
    std::function<void()> Mail_Id_Click;   // new mail
    // The board-header test, opened from a registration dialog: the test
    // works on the caller's draft and returns to it.
    std::function<void(ui::Form& caller)> openHeaderTest;
    // The two message viewers, for a read log and for search results:
    // created, loaded and shown on first use.
    std::function<ui::Form&()> Form1;
    std::function<ui::Form&()> K_FORM;
    // The ID-list addition dialog ("ＩＤリストに追加"), filled with one row per
    // ID and shown modally. While it is empty the viewer does not offer the
    // IDs a read log adds.
    std::function<void(const std::vector<MissingId>& ids)> ADD_ID;
    // The maintenance dialogs of the "MENTE" menu, by index.
    std::array<std::function<void()>, 4> MENTE;
};

} // namespace app
