#pragma once

#include <string>
#include <vector>

#include "app/TextFile.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/ListControl.h"
#include "ui/Platform.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace addressing {

// "同報ﾒｰﾙｸﾞﾙｰﾌﾟ･ﾒﾝﾃﾅﾝｽ": the active network's broadcast groups, reordered,
// renamed and removed from the index, and the members of one group at a
// time edited. Moves and renames change only the list; "ﾘｽﾄから削除" and
// "更新" (members first, then the index) write; closing drops the rest.
//
// Three views share the lower half: the group view, renaming (the rename
// box) and member editing (the member list with its ID box).
class MGPMENT : public ui::Form {
public:
    explicit MGPMENT(app::Application& app);

    ui::ListBox List1{*this, "List1"}; // group names
    ui::CommandButton Command10{*this, "Command10", "新規作成"};
    ui::CommandButton Command3{*this, "Command3", "ﾘｽﾄから削除"};
    ui::CommandButton Command4{*this, "Command4", "ｸﾞﾙｰﾌﾟ名の編集"};
    ui::CommandButton Command13{*this, "Command13", "ｸﾞﾙｰﾌﾟ内容表示"};
    ui::Frame Frame1{*this, "Frame1", "ﾘｽﾄ順序変更"};
    ui::CommandButton Command6{*this, "Command6", "先頭へ"};
    ui::CommandButton Command7{*this, "Command7", "１つ上へ"};
    ui::CommandButton Command8{*this, "Command8", "１つ下へ"};
    ui::CommandButton Command9{*this, "Command9", "最後へ"};
    ui::CommandButton Command2{*this, "Command2", "ﾍﾙﾌﾟ(&H)"};
    ui::CommandButton Command1{*this, "Command1", "ｷｬﾝｾﾙ"};

    // Renaming.
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command5{*this, "Command5", "OK"};

    // Member editing.
    ui::ListBox List2{*this, "List2"}; // member IDs
    ui::CommandButton Command15{*this, "Command15", "ID追加"};
    ui::TextBox Text3{*this, "Text3"};
    ui::CommandButton Command16{*this, "Command16", "OK"};
    ui::CommandButton Command14{*this, "Command14", "ID削除"};
    ui::CommandButton Command17{*this, "Command17", "更新"};
    ui::CommandButton Command12{*this, "Command12", "ｷｬﾝｾﾙ"};

    // The member file of each group, by row (the index's file names).
    const std::vector<std::string>& Files() const { return files_; }

    void Form_Load() override;
    void List1_Click();
    void Command1_Click() { Unload(); }
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command10_Click();
    void Command12_Click() { GroupView(); }
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Text3_KeyPress(char32_t& key);

private:
    enum class View { Groups, Renaming, Members };

    void Layout();
    void GroupView();
    void EnterView(View view);
    // The selected row, after the checks every group button makes.
    int SelectedGroup(const char* noneSelected);
    // Moves the selected row up or down, one place or to the end.
    void MoveGroup(bool up, bool toEnd);
    bool WriteIndex();
    void Tell(const std::string& message, const std::string& title, int icon = ui::kMbInformation);

    app::Application& app_;
    std::vector<std::string> files_; // List3
    View view_ = View::Groups;
    int editIndex_ = -1;  // the row being renamed
    int membersRow_ = -1; // the row whose members are edited
    // The bytes of the index and of the member file shown, as read: their
    // rewrites keep the lines left as they were.
    app::textfile::LineBytes indexBytes_;
    app::textfile::LineBytes memberBytes_;
};

} // namespace addressing
