#pragma once

#include "network/BoardRows.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace network {

// Board addition: the boards of a freshly read log that the board list
// lacks, one row each. The user corrects texts (絵理香K版: also levels),
// drops rows, and appends the rest to the board list, or cancels.
//
// The caller loads the window (app.form<Form10>()), puts the boards in with
// AddRow, and shows it modally; nothing comes back.
class Form10 : public ui::Form {
public:
    explicit Form10(app::Application& app);

    ui::ListBox List1{*this, "List1"};

    // Edit panel.
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command5{*this, "Command5", "OK"};
    ui::CommandButton Command6{*this, "Command6", "ｷｬﾝｾﾙ"};

    ui::CommandButton Command2{*this, "Command2", "上記ﾘｽﾄのﾎﾞｰﾄﾞを追加"};
    ui::CommandButton Command3{*this, "Command3", "ﾘｽﾄから削除"};
    ui::CommandButton Command4{*this, "Command4", "ﾎﾞｰﾄﾞ名の編集"};
    ui::CommandButton Command1{*this, "Command1", "ｷｬﾝｾﾙ"};
    ui::CommandButton Command14{*this, "Command14", "ﾍﾙﾌﾟ(&H)"};

    // Adds a board at the end of the list (BoardListItem::Unlisted gives
    // the text a board found in a log is offered with).
    void AddRow(const BoardListItem& item) { rows_.Add(item); }
    BoardRows& Rows() { return rows_; }

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command14_Click();

private:
    void ShowEditPanel(bool on);
    // The message for an empty list; true when there are rows.
    bool HasRows();

    app::Application& app_;
    BoardRows rows_;
    int editIndex_ = -1;
};

} // namespace network
