#pragma once

#include "app/TextFile.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListControl.h"

namespace app {
class Application;
} // namespace app

namespace network {

// The network list: the registered networks of "TOMAL97.NDB", in the
// user's order. A document window of the main window, and the first
// window of every run. From here a network is activated, registered,
// viewed and changed, deleted or moved within the list.
class File_Cfg : public ui::Form {
public:
    explicit File_Cfg(app::Application& app);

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
    // The close box counts as Cancel.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void List1_Click();
    void List1_DblClick() { Activate(); }
    void Command1_Click() { Activate(); }
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command4_Click();
    void Command6_Click();

    // The base name of the row last clicked.
    const std::string& SelectedBase() const { return selectedBase_; }

    // The most networks the list takes.
    static constexpr int kMaxNetworks = 50;

private:
    // Makes the chosen network the active one (NET_ACTIVATE) and closes.
    void Activate();
    // The selected row; with none the user is told why, and -1 returned.
    int SelectedRow();
    // Moves row `from` to place `to` in both lists and in "TOMAL97.NDB".
    void MoveRow(int from, int to);
    // The lines of "TOMAL97.NDB" for the rows shown, leaving out `skip`.
    std::vector<std::string> NetworkListLines(int skip = -1) const;

    app::Application& app_;
    std::string selectedBase_;
    // The bytes of "TOMAL97.NDB" as the rows were read: its rewrites keep
    // the lines left as they were.
    app::textfile::LineBytes listBytes_;
};

} // namespace network
