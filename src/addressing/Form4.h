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

// "宛先ＩＤ確認": the recipient IDs of mail entries of the upload file,
// sorted. The upload-file checker adds the IDs of the entry it shows and
// shows the window beside it, not modal and without an owner; while the
// window stays open, the IDs of every entry shown since it opened stand
// together. "OK" or the close box closes and empties it.
//
//   app.form<addressing::Form4>().ShowRecipients(ids);
class Form4 : public ui::Form {
public:
    explicit Form4(app::Application& app);

    ui::ListBox List1{*this, "List1"};
    ui::CommandButton Command1{*this, "Command1", "OK"};

    // Adds the IDs to the list, one item each, and shows the window.
    void ShowRecipients(const std::vector<std::string>& ids);

    void Form_Load() override;
    void Command1_Click() { Unload(); }
};

} // namespace addressing
