#pragma once

#include <string>

#include "app/HostType.h"
#include "app/NetSettings.h"

namespace ui {
class Form;
}

namespace network {

// What a registration dialog is registering, as the board-header test and
// the header editor work on it: its own copy, so that the active network's
// values change only when a network is activated.
struct HeaderDraft {
    app::HostType hostType = app::HostType::BigModel;
    app::ListHeaders listHeader;
    std::string testLogFile; // the sample log of the test
};

// The registration dialog that opened the board-header test: the test and
// the header editor it opens are told it, and work on its draft.
class HeaderTestCaller {
public:
    virtual ui::Form& Window() = 0;
    virtual HeaderDraft& Draft() = 0;
    // Shows the header state after the editor's OK (its headerStateLabel).
    virtual void SetHeaderStateText(const std::string& text) = 0;

protected:
    ~HeaderTestCaller() = default;
};

} // namespace network
