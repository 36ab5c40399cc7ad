#pragma once

#include <string>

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
    // One board-entry line of the log.
    virtual void AddBoardEntry(const std::string& item) = 0;
    // The sender of one recorded message.
    virtual void AddSender(const std::string& id) = 0;
    // The TitleLine of message i of the message table, to the board-order
    // list and then to the access-order list; each entry keeps i.
    virtual void AddTitle(const std::string& titleLine, int message) = 0;
    // Selecting an entry shows its message.
    virtual void SelectBoardOrderEntry(int position) = 0;
    virtual void SelectAccessOrderEntry(int message) = 0;

protected:
    ~LogViewerPort() = default;
};

// The viewer for a read log (search: the one for search results), created,
// loaded and shown when needed; nullptr when no viewer is installed.
LogViewerPort* OpenViewer(app::Application& app, bool search);

} // namespace logread
