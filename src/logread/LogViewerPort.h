#pragma once

#include <string>
#include <vector>

#include "ui/Forward.h"

namespace app {
class Application;
}

namespace logread {

// What the log read and the search put into a message viewer window: its
// title lists, in access and board order, and the board and sender lists
// the viewer checks against the network's lists after a read.
class LogViewerPort {
public:
    virtual ui::Form& Window() = 0;
    // The board-entry lines of the log, in the order read.
    virtual void AddBoardEntries(std::vector<std::string> items) = 0;
    // The senders of the recorded messages, in the order read.
    virtual void AddSenders(std::vector<std::string> ids) = 0;
    // The TitleLines of messages 0, 1, ... of the message table, to the
    // board-order list and to the access-order list; each entry keeps its
    // message's index. Each list is filled in one step.
    virtual void AddTitles(std::vector<std::string> titleLines) = 0;
    // Selecting an entry shows its message.
    virtual void SelectBoardOrderEntry(int position) = 0;
    virtual void SelectAccessOrderEntry(int message) = 0;
    // The title list of a display order (0 access order, 1 board order, 2
    // response tree), as it is listed.
    virtual ui::ComboBox& TitleList(int order) = 0;

protected:
    ~LogViewerPort() = default;
};

// The viewer for a read log (search: the one for search results), created,
// loaded and shown when needed; nullptr when no viewer is installed.
LogViewerPort* OpenViewer(app::Application& app, bool search);

// The viewer that is open (the one for search results while
// searchViewerOpen is 1); nullptr when none is.
LogViewerPort* LoadedViewer(app::Application& app);

} // namespace logread
