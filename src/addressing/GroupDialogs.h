#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace addressing {

// The name of a new broadcast group, asked for when the recipient dialog
// saves its box: at most 40 characters typed, at most 40 bytes accepted.
class GroupNamePrompt : public ui::Form {
public:
    explicit GroupNamePrompt(app::Application& app);

    ui::TextBox nameBox{*this, "nameBox"};
    ui::CommandButton okButton{*this, "okButton", "OK"};

    // Shows the prompt modally: the name after OK, nothing after the close
    // box.
    std::optional<std::string> Ask();

    void Form_Load() override;
    void AcceptName();

private:
    app::Application& app_;
    std::optional<std::string> name_;
};

// The member IDs of a broadcast group, sorted, shown until OK.
class GroupMembersViewer : public ui::Form {
public:
    explicit GroupMembersViewer(app::Application& app);

    ui::ListBox memberList{*this, "memberList"};
    ui::CommandButton okButton{*this, "okButton", "OK"};

    void Form_Load() override;
    void Close() { Unload(); }
};

} // namespace addressing
