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
class MGPNAME : public ui::Form {
public:
    explicit MGPNAME(app::Application& app);

    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1", "OK"};

    // Shows the prompt modally: the name after OK, nothing after the close
    // box.
    std::optional<std::string> Ask();

    void Form_Load() override;
    void Command1_Click();

private:
    app::Application& app_;
    std::optional<std::string> name_;
};

// The member IDs of a broadcast group, sorted, shown until OK.
class IDNAIYOU : public ui::Form {
public:
    explicit IDNAIYOU(app::Application& app);

    ui::ListBox List1{*this, "List1"};
    ui::CommandButton Command1{*this, "Command1", "OK"};

    void Form_Load() override;
    void Command1_Click() { Unload(); }
};

} // namespace addressing
