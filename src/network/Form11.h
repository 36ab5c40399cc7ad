#pragma once

#include "network/BoardRows.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace network {

// Board-list maintenance: the active network's board list as rows, with new
// boards, edited texts, removal, reordering, and the rewrite of the file;
// for BIG-Model also the unread-clear and search-list scripts made from the
// rows. Modal; the file changes only when the list is saved.
class Form11 : public ui::Form {
public:
    explicit Form11(app::Application& app);

    ui::ListBox List1{*this, "List1"};

    // Entry panel (new board / edited text).
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command11{*this, "Command11", "OK"};
    ui::CommandButton Command5{*this, "Command5", "OK"};
    ui::CommandButton Command12{*this, "Command12", "ｷｬﾝｾﾙ"};

    // List mode.
    ui::CommandButton Command2{*this, "Command2", "ﾎﾞｰﾄﾞﾘｽﾄの更新"};
    ui::CommandButton Command3{*this, "Command3", "ﾘｽﾄから削除"};
    ui::CommandButton Command4{*this, "Command4", "ﾎﾞｰﾄﾞ名の編集"};
    ui::CommandButton Command10{*this, "Command10", "新規追加"};
    ui::CommandButton Command1{*this, "Command1", "ｷｬﾝｾﾙ"};
    ui::Frame Frame1{*this, "Frame1", "ﾘｽﾄ順序変更"};
    ui::CommandButton Command6{*this, "Command6", "先頭へ"};
    ui::CommandButton Command7{*this, "Command7", "１つ上へ"};
    ui::CommandButton Command8{*this, "Command8", "１つ下へ"};
    ui::CommandButton Command9{*this, "Command9", "最後へ"};

    ui::CommandButton Command14{*this, "Command14", "ﾍﾙﾌﾟ(&H)"};
    ui::CommandButton Command13{*this, "Command13", "未読ｸﾘｱｺﾏﾝﾄﾞの作成"};
    ui::CommandButton Command15{*this, "Command15", "探索ﾘｽﾄの作成"};

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();

    // The boards behind the rows of List1.
    BoardRows& Rows() { return rows_; }
    // The row whose text the entry panel edits.
    int EditIndex() const { return editIndex_; }

private:
    void ShowListMode(bool on);
    void HideEntryPanel();
    void MoveCurrent(bool up, bool toEnd);
    void WriteScript(bool searchList);

    app::Application& app_;
    BoardRows rows_;
    int editIndex_ = -1;
};

} // namespace network
