#pragma once

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListControl.h"

class Application;

// The network list: the registered networks of "TOMAL97.NDB", in the
// user's order. A document window of the main window, and the first
// window of every run.
class File_Cfg : public ui::Form {
public:
    explicit File_Cfg(Application& app);

    ui::Label Label1{*this, "Label1", "対象ﾈｯﾄﾜｰｸﾘｽﾄ(&L):"};
    ui::ListBox List1{*this, "List1"};
    ui::ListBox List2{*this, "List2"};
    ui::CommandButton Command1{*this, "Command1", "OK"};
    ui::CommandButton Command2{*this, "Command2", "ｷｬﾝｾﾙ"};
    ui::CommandButton Command3{*this, "Command3", "内容確認"};
    ui::CommandButton Command5{*this, "Command5", "新規追加"};
    ui::CommandButton Command7{*this, "Command7", "削除"};
    ui::CommandButton Command8{*this, "Command8", "ﾍﾙﾌﾟ(&H)"};
    ui::Frame Frame1{*this, "Frame1", "ﾘｽﾄ順序変更"};
    ui::CommandButton Command9{*this, "Command9", "１つ上へ"};
    ui::CommandButton Command10{*this, "Command10", "１つ下へ"};
    ui::CommandButton Command4{*this, "Command4", "先頭へ"};
    ui::CommandButton Command6{*this, "Command6", "最後へ"};

    void Form_Load() override;
    void Form_Resize() override;
    void List1_Click();
    void Command8_Click();

    // The base name of the row last clicked.
    const std::string& SelectedBase() const { return selectedBase_; }

private:
    Application& app_;
    std::string selectedBase_;
};
