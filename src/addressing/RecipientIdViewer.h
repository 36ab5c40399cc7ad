#pragma once

#include <string>
#include <vector>

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/ListControl.h"

namespace app {
class Application;
} // namespace app

namespace addressing {

// "宛先ＩＤ確認": the recipient IDs of the mail entry of the upload file that
// the upload-file checker shows, sorted, each once. The checker shows the
// window beside it, not modal: a tool window floating above the main window
// and the checker in it. Each entry shown replaces the IDs of the one
// before. "OK" or the close box closes and empties it.
//
//   app.form<addressing::RecipientIdViewer>().ShowRecipients(ids);
class RecipientIdViewer : public ui::Form {
public:
    explicit RecipientIdViewer(app::Application& app);

    ui::ListBox idList{*this, "idList"};
    ui::CommandButton okButton{*this, "okButton", "OK"};

    // Lists these IDs, each once, in place of those listed before, and shows
    // the window.
    void ShowRecipients(const std::vector<std::string>& ids);

    void Form_Load() override;
    void Close() { Unload(); }
};

} // namespace addressing
