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
class GroupMaintenance : public ui::Form {
public:
    explicit GroupMaintenance(app::Application& app);

    ui::ListBox groupList{*this, "groupList"}; // group names
    ui::CommandButton newGroupButton{*this, "newGroupButton", "新規作成"};
    ui::CommandButton removeGroupButton{*this, "removeGroupButton", "ﾘｽﾄから削除"};
    ui::CommandButton renameButton{*this, "renameButton", "ｸﾞﾙｰﾌﾟ名の編集"};
    ui::CommandButton showMembersButton{*this, "showMembersButton", "ｸﾞﾙｰﾌﾟ内容表示"};
    ui::Frame orderFrame{*this, "orderFrame", "ﾘｽﾄ順序変更"};
    ui::CommandButton moveToTopButton{*this, "moveToTopButton", "先頭へ"};
    ui::CommandButton moveUpButton{*this, "moveUpButton", "１つ上へ"};
    ui::CommandButton moveDownButton{*this, "moveDownButton", "１つ下へ"};
    ui::CommandButton moveToBottomButton{*this, "moveToBottomButton", "最後へ"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};

    // Renaming.
    ui::TextBox renameBox{*this, "renameBox"};
    ui::CommandButton renameOkButton{*this, "renameOkButton", "OK"};

    // Member editing.
    ui::ListBox memberList{*this, "memberList"}; // member IDs
    ui::CommandButton addIdButton{*this, "addIdButton", "ID追加"};
    ui::TextBox idBox{*this, "idBox"};
    ui::CommandButton idOkButton{*this, "idOkButton", "OK"};
    ui::CommandButton removeIdButton{*this, "removeIdButton", "ID削除"};
    ui::CommandButton saveMembersButton{*this, "saveMembersButton", "更新"};
    ui::CommandButton viewCancelButton{*this, "viewCancelButton", "ｷｬﾝｾﾙ"};

    // The member file of each group, by row (the index's file names).
    const std::vector<std::string>& Files() const { return files_; }

    void Form_Load() override;
    void LeaveOtherGroupsMembers();
    void Cancel() { Unload(); }
    void ShowHelpTopic();
    void RemoveGroup();
    void StartRename();
    void ApplyRename();
    void ExplainNewGroup();
    void CancelView() { GroupView(); }
    void ShowMembers();
    void RemoveSelectedIds();
    void ShowIdBox();
    void AddId();
    void SaveMembers();
    void TakeIdKey(char32_t& key);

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
    std::vector<std::string> files_; // the member file of each row of groupList
    View view_ = View::Groups;
    int editIndex_ = -1;  // the row being renamed
    int membersRow_ = -1; // the row whose members are edited
    // The bytes of the index and of the member file shown, as read: their
    // rewrites keep the lines left as they were.
    app::textfile::LineBytes indexBytes_;
    app::textfile::LineBytes memberBytes_;
};

} // namespace addressing
