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
class BoardSelectionDialog : public ui::Form {
public:
    explicit BoardSelectionDialog(app::Application& app);

    // Shows the selection modally; the board chosen (OK pressed), or
    // nothing.
    static std::optional<BoardChoice> Choose(app::Application& app);

    ui::Label boardListLabel{*this, "boardListLabel", "ﾎﾞｰﾄﾞﾘｽﾄ(&L)："};
    ui::ListBox boardList{*this, "boardList"};
    ui::Label boardNameHeading{*this, "boardNameHeading", "選択ﾎﾞｰﾄﾞ名："};
    ui::Label boardNameLabel{*this, "boardNameLabel"};
    ui::Label symbolHeading{*this, "symbolHeading", "選択ﾎﾞｰﾄﾞｼﾝﾎﾞﾙ："};
    ui::Label symbolLabel{*this, "symbolLabel"};
    ui::Label levelHeading{*this, "levelHeading", "階層"};
    ui::Label levelLabel{*this, "levelLabel"};
    ui::CommandButton okButton{*this, "okButton", "OK"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton maintenanceButton{*this, "maintenanceButton", "ﾒﾝﾃﾅﾝｽ"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};

    void Form_Load() override;
    void Form_Resize() override;
    void ShowChosenBoard();
    void AcceptDoubleClickedBoard();
    void AcceptBoard();
    void Cancel();
    void ExplainMaintenance();
    void ShowHelpTopic();

private:
    app::Application& app_;
    // The record of each row of boardList.
    std::vector<BoardRecord> records_;
    // The choice of this showing; a window is loaded afresh for each.
    std::optional<BoardChoice> choice_;
};

} // namespace network
