/*
 * Dialog that edits one network's group index and the members of one group at a time. Form_Load
 * fills groupList with the index's names and files_ with their member file names, row for row;
 * every move or removal changes both together, so row i of groupList always pairs with files_[i].
 * EnterView switches among three views that share the lower half by showing and hiding controls
 * and by enabling the group buttons only in the group view. Renames and moves change only the
 * list; RemoveGroup and SaveMembers write, and WriteIndex rebuilds the whole index from groupList
 * and files_, passing the bytes kept from Form_Load.
 */
#include "addressing/GroupMaintenance.h"

#include <algorithm>

#include "addressing/GroupFiles.h"
#include "addressing/RecipientLimits.h"
#include "app/Application.h"
#include "app/Sjis.h"
#include "network/IdList.h"

namespace addressing {

namespace {

constexpr int kHelpContextGroups = 80;
const char* const kNoGroups = "同報メールグループは登録されていません。";
const char* const kIndexUnwritable = "「同報メールグループ」管理用ファイルに書き込めませんでした。\n";

} // namespace

GroupMaintenance::GroupMaintenance(app::Application& app)
    : ui::Form(app.desktop(), "GroupMaintenance", ui::FormKind::Dialog), app_(app)
{
    SetCaption("同報ﾒｰﾙｸﾞﾙｰﾌﾟ･ﾒﾝﾃﾅﾝｽ");
    SetHelpContextID(kHelpContextGroups);
    Layout();

    // Clicking another row while its members are shown drops the unsaved member list.
    groupList.onClick = [this] { LeaveOtherGroupsMembers(); };
    cancelButton.onClick = [this] { Cancel(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
    removeGroupButton.onClick = [this] { RemoveGroup(); };
    renameButton.onClick = [this] { StartRename(); };
    renameOkButton.onClick = [this] { ApplyRename(); };
    moveToTopButton.onClick = [this] { MoveGroup(true, true); };
    moveUpButton.onClick = [this] { MoveGroup(true, false); };
    moveDownButton.onClick = [this] { MoveGroup(false, false); };
    moveToBottomButton.onClick = [this] { MoveGroup(false, true); };
    newGroupButton.onClick = [this] { ExplainNewGroup(); };
    viewCancelButton.onClick = [this] { CancelView(); };
    showMembersButton.onClick = [this] { ShowMembers(); };
    removeIdButton.onClick = [this] { RemoveSelectedIds(); };
    addIdButton.onClick = [this] { ShowIdBox(); };
    idOkButton.onClick = [this] { AddId(); };
    saveMembersButton.onClick = [this] { SaveMembers(); };
    idBox.onKeyPress = [this](char32_t& key) { TakeIdKey(key); };
    // The group name goes into the index, the ID into the member file.
    renameBox.SetShiftJisOnly(true);
    idBox.SetShiftJisOnly(true);
}

void GroupMaintenance::Layout()
{
    Move(0, 0, 8520, 6300);
    groupList.Move(120, 120, 4200, 2400);
    newGroupButton.Move(4440, 120, 1800, 375);
    removeGroupButton.Move(4440, 540, 1800, 375);
    renameButton.Move(4440, 960, 1800, 375);
    showMembersButton.Move(4440, 1380, 1800, 375);
    orderFrame.Move(6360, 60, 1920, 2100);
    for (ui::CommandButton* b : {&moveToTopButton, &moveUpButton, &moveDownButton, &moveToBottomButton})
        b->SetContainer(&orderFrame);
    moveToTopButton.Move(120, 300, 1680, 375);
    moveUpButton.Move(120, 720, 1680, 375);
    moveDownButton.Move(120, 1140, 1680, 375);
    moveToBottomButton.Move(120, 1560, 1680, 375);
    helpButton.Move(6360, 2280, 1920, 375);
    // Escape cancels what is on screen: the member view, else the dialog.
    cancelButton.Move(6360, 2700, 1920, 375);
    cancelButton.SetCancel(true);

    // The rename box, the member list, the add-ID button and the ID box all sit at the same
    // height; EnterView keeps only one view's controls visible.
    renameBox.Move(120, 2700, 4200, 330);
    renameOkButton.Move(5580, 2700, 660, 375);
    memberList.Move(120, 2700, 4200, 2880);
    // With several rows selectable, RemoveSelectedIds can drop many IDs at once.
    memberList.SetMultiSelect(2);
    addIdButton.Move(4440, 2700, 1080, 375);
    idBox.Move(4440, 2700, 1080, 330);
    // AddId still measures the text in bytes with SjisLength before accepting it.
    idBox.SetMaxChars(network::kIdBytes);
    idOkButton.Move(5580, 2700, 660, 375);
    removeIdButton.Move(4440, 3180, 1800, 375);
    saveMembersButton.Move(4440, 5220, 1800, 375);
    saveMembersButton.SetDefault(true);
    viewCancelButton.Move(6360, 5220, 1920, 375);
    // This button is shown in both the renaming and the member views, and it goes back to the
    // group view through CancelView.
    viewCancelButton.SetCancel(true);
    // The views share the lower half: each box before the buttons of its row.
    SetTabOrder({&groupList,          &newGroupButton,  &removeGroupButton, &renameButton,
                 &showMembersButton,  &moveToTopButton, &moveUpButton,      &moveDownButton,
                 &moveToBottomButton, &helpButton,      &memberList,        &renameBox,
                 &addIdButton,        &idBox,           &renameOkButton,    &idOkButton,
                 &cancelButton,       &removeIdButton,  &saveMembersButton, &viewCancelButton});
    for (ui::Control* control : Controls()) control->SetFontName(ui::kFixedFont);
}

void GroupMaintenance::Form_Load()
{
    CentreOnScreen();
    GroupView();
    SetMousePointer(ui::kPointerHourglass);
    // With false, every line gives a row, short ones included, so WriteIndex writes back as many
    // lines as were read.
    GroupIndex index = ReadGroupIndex(app_.shared.groupIndexPath, false);
    for (const GroupIndexEntry& entry : index.entries) {
        groupList.AddItem(entry.name);
        files_.push_back(entry.file);
    }
    // Kept for WriteIndex, so that unchanged lines are rewritten as they were read.
    indexBytes_ = std::move(index.bytes);
    SetMousePointer(ui::kPointerDefault);
    // A missing index leaves the list empty; a read error still leaves whatever rows were read on
    // screen.
    if (!index.exists) Tell("「同報メールグループ」管理用ファイルがありません。", app::kGuidanceTitle, ui::kMbStop);
    else if (!index.error.empty())
        Tell("「同報メールグループ」管理用ファイルを読めませんでした。\n" + index.error, app::kGuidanceTitle,
             ui::kMbStop);
}

void GroupMaintenance::Tell(const std::string& message, const std::string& title, int icon)
{
    app_.MsgBox(message, icon, title);
}

void GroupMaintenance::GroupView()
{
    memberList.Clear();
    renameBox.SetText("");
    EnterView(View::Groups);
}

void GroupMaintenance::EnterView(View view)
{
    view_ = view;
    const bool groups = view == View::Groups;
    const bool members = view == View::Members;
    // Group buttons are enabled only in the group view, so rows cannot be moved or removed while a
    // rename or a member list is open, and membersRow_ and editIndex_ keep pointing at the right
    // row.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&newGroupButton, &removeGroupButton, &renameButton,
                                                              &showMembersButton, &orderFrame, &moveToTopButton,
                                                              &moveUpButton, &moveDownButton, &moveToBottomButton})
        c->SetEnabled(groups);
    cancelButton.SetVisible(groups);
    renameBox.SetVisible(view == View::Renaming);
    renameOkButton.SetVisible(view == View::Renaming);
    memberList.SetVisible(members);
    removeIdButton.SetVisible(members);
    saveMembersButton.SetVisible(members);
    addIdButton.SetVisible(members);
    // The ID box is hidden on every view change, so ShowIdBox must be clicked again each time.
    idBox.SetVisible(false);
    idOkButton.SetVisible(false);
    viewCancelButton.SetVisible(!groups);
}

// A click on a group: a member list shown for another group goes, unsaved,
// so that "更新" never writes one group's members over another's.
void GroupMaintenance::LeaveOtherGroupsMembers()
{
    if (view_ == View::Members && groupList.ListIndex() != membersRow_) GroupView();
}

int GroupMaintenance::SelectedGroup(const char* noneSelected)
{
    if (groupList.ListCount() == 0) {
        Tell(kNoGroups, app::kGuidanceTitle);
        return -1;
    }
    // ListIndex is -1 here, so the caller's check on a negative result stops it after the message.
    if (groupList.ListIndex() < 0) Tell(noneSelected, app::kGuidanceTitle);
    return groupList.ListIndex();
}

void GroupMaintenance::MoveGroup(bool up, bool toEnd)
{
    const int i = SelectedGroup("同報メールグループが選択されていません。");
    if (i < 0) return;
    const int last = groupList.ListCount() - 1;
    // The top row cannot go up and the bottom row cannot go down, even with toEnd, where the move
    // would be a no-op.
    if (up ? i == 0 : i == last) {
        Tell(up ? "先頭です。これ以上、上(↑)にすることはできません。"
                : "最後です。これ以上、下(↓)にすることはできません。",
             app::kGuidanceTitle);
        return;
    }
    // With i = 3 and last = 5: one up gives 2, to the top gives 0, one down gives 4, to the bottom
    // gives 5.
    const int to = up ? (toEnd ? 0 : i - 1) : (toEnd ? last : i + 1);
    // The name and the file are copied before their rows are removed; after removal, to is at most
    // the new count, so an insert at last appends.
    const std::string name = groupList.List(i);
    const std::string file = files_[static_cast<std::size_t>(i)];
    groupList.RemoveItem(i);
    files_.erase(files_.begin() + i);
    groupList.AddItem(name, to);
    files_.insert(files_.begin() + to, file);
    // The selection follows the moved row, so repeated clicks keep moving it.
    groupList.SetListIndex(to);
}

// ﾘｽﾄから削除: the selected group goes from the index at once (its member
// file stays); the index is written whatever was removed.
void GroupMaintenance::RemoveGroup()
{
    const int i = SelectedGroup("削除する同報メールグループが選択されていません。");
    // SelectedGroup has already told that there are no groups; with rows but none selected,
    // nothing is removed and the index is still written.
    if (groupList.ListCount() == 0) return;
    if (i >= 0) {
        groupList.RemoveItem(i);
        files_.erase(files_.begin() + i);
    }
    if (groupList.ListCount() == 0) Tell("同報メールグループがありません。", "TOMAL97");
    WriteIndex();
}

// ｸﾞﾙｰﾌﾟ名の編集: the selected name in the rename box.
void GroupMaintenance::StartRename()
{
    const int i = SelectedGroup("グループ名の編集をする同報ﾒｰﾙｸﾞﾙｰﾌﾟが選択されていません。");
    if (i < 0) return;
    // Remembered for ApplyRename, since the selection can change while the rename box is open.
    editIndex_ = i;
    renameBox.SetText(groupList.List(i));
    EnterView(View::Renaming);
}

// OK of the rename: a name of 1 to 40 bytes, as typed; the row keeps its
// member file and is no longer selected.
void GroupMaintenance::ApplyRename()
{
    const std::string& name = renameBox.Text();
    const int bytes = app::SjisLength(name);
    if (bytes == 0) {
        Tell("グループ名が入力されていません。", "TOMAL97");
        return;
    }
    // For example, a name of 41 bytes is refused and the message shows 41.
    if (bytes > kGroupNameBytes) {
        Tell("グループ名は、半角４０文字までです。【" + std::to_string(bytes) + "】文字ありました。",
             app::kGuidanceTitle);
        return;
    }
    // files_ is left untouched, so the row keeps its member file; nothing is written until the
    // next write of the index.
    groupList.SetList(editIndex_, name);
    if (groupList.ListIndex() == editIndex_) groupList.SetListIndex(-1);
    GroupView();
}

void GroupMaintenance::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

void GroupMaintenance::ExplainNewGroup()
{
    Tell("「同報ﾒｰﾙｸﾞﾙｰﾌﾟ」の新規作成は、「ﾒｰﾙ」-「同報ﾒｰﾙｸﾞﾙｰﾌﾟとして保存」で行ってください。", app::kGuidanceTitle);
}

// ｸﾞﾙｰﾌﾟ内容表示: the selected group's member lines, as they stand.
void GroupMaintenance::ShowMembers()
{
    const int i = SelectedGroup("内容表示をする同報ﾒｰﾙｸﾞﾙｰﾌﾟが選択されていません。");
    if (i < 0) return;
    SetMousePointer(ui::kPointerHourglass);
    // A file name that ReadMemberFile refuses comes back as not existing and gets the missing-file
    // message.
    MemberFile members = ReadMemberFile(MemberFolder(app_.shared), files_[static_cast<std::size_t>(i)]);
    SetMousePointer(ui::kPointerDefault);
    if (!members.exists) {
        Tell("同報メールグループのファイルがありません。", app::kGuidanceTitle, ui::kMbStop);
        return;
    }
    if (!members.error.empty()) {
        Tell("同報メールグループのファイルを読めませんでした。\n" + members.error, app::kGuidanceTitle, ui::kMbStop);
        return;
    }
    // The row and the bytes are set only after a successful read. memberList is empty here,
    // because this button is enabled only in the group view and GroupView clears memberList.
    membersRow_ = i;
    memberBytes_ = std::move(members.bytes);
    EnterView(View::Members);
    for (const std::string& line : members.lines) memberList.AddItem(line);
}

// ID削除: the selected IDs go; the others keep their order.
void GroupMaintenance::RemoveSelectedIds()
{
    if (memberList.ListCount() == 0) {
        Tell("登録ＩＤがありません。", app::kGuidanceTitle);
        return;
    }
    if (memberList.SelCount() == 0) {
        Tell("削除するＩＤが選択されていません。", app::kGuidanceTitle);
        return;
    }
    // Going from the last row up means a removal shifts only rows already passed; going forward
    // after removing row 2 would skip the row that moved into 2.
    for (int i = memberList.ListCount() - 1; i >= 0; --i)
        if (memberList.Selected(i)) memberList.RemoveItem(i);
}

// ID追加: the ID box in its place, with the text it had.
void GroupMaintenance::ShowIdBox()
{
    addIdButton.SetVisible(false);
    idBox.SetVisible(true);
    idOkButton.SetVisible(true);
}

// OK of the ID box (or Enter in it): a new member ID at the end.
void GroupMaintenance::AddId()
{
    const std::string id = idBox.Text();
    const int bytes = app::SjisLength(id);
    if (bytes == 0) {
        Tell("【ＩＤ】を入力してください。", app::kGuidanceTitle);
        return;
    }
    if (bytes > network::kIdBytes) {
        Tell("ＩＤは、半角８文字までです。【" + std::to_string(bytes) + "】文字ありました。", app::kGuidanceTitle);
        return;
    }
    if (!IsMemberId(id)) {
        Tell("そのＩＤ【" + id + "】は、正しいＩＤではありません。", app::kGuidanceTitle);
        return;
    }
    // The comparison is exact, so IDs that differ only in case count as different; a duplicate is
    // refused and the box is emptied.
    for (int i = 0; i < memberList.ListCount(); ++i) {
        if (memberList.List(i) != id) continue;
        Tell("そのＩＤ【" + id + "】は、すでに【リスト】に登録してあります。", app::kGuidanceTitle);
        idBox.SetText("");
        return;
    }
    memberList.AddItem(id);
    idBox.SetText("");
}

void GroupMaintenance::TakeIdKey(char32_t& key)
{
    // The key is changed in place before the box takes it, so typed IDs reach the box in upper
    // case.
    key = UpperKey(key);
    if (key == static_cast<char32_t>(ui::kKeyReturn)) AddId();
}

// 更新: the members of the edited group, then the index; a failure keeps
// the members on the screen.
void GroupMaintenance::SaveMembers()
{
    // An empty list is not written; the view returns to the groups and the edit is dropped.
    if (memberList.ListCount() == 0) {
        Tell("同報メールグループの内容が空です。", "TOMAL97");
        GroupView();
        return;
    }
    std::vector<std::string> ids;
    for (int i = 0; i < memberList.ListCount(); ++i) ids.push_back(memberList.List(i));
    // membersRow_ is still the row that was opened, since rows cannot move or be removed in the
    // member view and a click on another row leaves it.
    const std::string file = files_[static_cast<std::size_t>(membersRow_)];
    SetMousePointer(ui::kPointerHourglass);
    std::string error;
    // The bytes read in ShowMembers let unchanged member lines be written back as they were read.
    const bool written = WriteMemberFile(MemberFolder(app_.shared), file, ids, &error, &memberBytes_);
    SetMousePointer(ui::kPointerDefault);
    if (!written) {
        Tell("同報メールグループのファイル【" + file + "】に書き込めませんでした。\n" + error, app::kGuidanceTitle,
             ui::kMbStop);
        return;
    }
    // The index is written after the member file; if the index write fails, the written member
    // file stays and the member view stays open.
    if (WriteIndex()) GroupView();
}

bool GroupMaintenance::WriteIndex()
{
    std::vector<GroupIndexEntry> entries;
    // Names and file names are paired by position, in the list's current order.
    for (int i = 0; i < groupList.ListCount(); ++i)
        entries.push_back({groupList.List(i), files_[static_cast<std::size_t>(i)]});
    SetMousePointer(ui::kPointerHourglass);
    std::string error;
    const bool written = WriteGroupIndex(app_.shared.groupIndexPath, entries, &error, &indexBytes_);
    SetMousePointer(ui::kPointerDefault);
    // The helper's error text follows the fixed message.
    if (!written) Tell(kIndexUnwritable + error, app::kGuidanceTitle, ui::kMbStop);
    return written;
}

} // namespace addressing
