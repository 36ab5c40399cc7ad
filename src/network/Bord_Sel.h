#pragma once

#include <optional>
#include <string>
#include <vector>

#include "network/BoardList.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"

namespace app {
class Application;
} // namespace app

namespace network {

// The board chosen in the board selection.
struct BoardChoice {
    // The chosen record's symbol line as stored (";" and the
    // symbol for BIG-Model and ピディウス, blanks and all).
    std::string board;
    // 絵理香K版: the chosen board's level; else "".
    std::string level;
};

// Board selection for a new article or a reply on another board: the
// records of the active network's board list, one row each. Choose shows it
// modally and returns the choice: a board after OK or a double-click on a
// row (its symbol line as stored, empty as well); nothing after ｷｬﾝｾﾙ, the
// close box or OK with no board to choose.
class Bord_Sel : public ui::Form {
public:
    explicit Bord_Sel(app::Application& app);

    // Shows the selection modally; the board chosen (OK pressed), or
    // nothing.
    static std::optional<BoardChoice> Choose(app::Application& app);

    ui::Label Label3{*this, "Label3", "ﾎﾞｰﾄﾞﾘｽﾄ(&L)："};
    ui::ListBox List1{*this, "List1"};
    ui::Label Label4{*this, "Label4", "選択ﾎﾞｰﾄﾞ名："};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label5{*this, "Label5", "選択ﾎﾞｰﾄﾞｼﾝﾎﾞﾙ："};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label6{*this, "Label6", "階層"};
    ui::Label Label7{*this, "Label7"};
    ui::CommandButton Command1{*this, "Command1", "OK"};
    ui::CommandButton Command2{*this, "Command2", "ｷｬﾝｾﾙ"};
    ui::CommandButton Command3{*this, "Command3", "ﾒﾝﾃﾅﾝｽ"};
    ui::CommandButton Command9{*this, "Command9", "ﾍﾙﾌﾟ(&H)"};

    void Form_Load() override;
    void Form_Resize() override;
    void List1_Click();
    void List1_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command9_Click();

private:
    app::Application& app_;
    // The record of each row of List1.
    std::vector<BoardRecord> records_;
    // The choice of this showing; a window is loaded afresh for each.
    std::optional<BoardChoice> choice_;
};

} // namespace network
