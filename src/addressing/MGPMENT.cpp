/*
 * Maintains the broadcast-group index and the member list of one group at a time. Form_Load fills
 * List1 with the group names and files_ with each row's member file name, and every move or
 * removal changes both lists at the same index, because WriteIndex pairs them by position.
 * EnterView switches the lower half between the group, renaming and member views and enables the
 * group buttons only in the group view. Command13 reads one member file into List2 and remembers
 * its row and bytes. Command17 then writes the members and then the index, passing the bytes read
 * earlier to each writer.
 */
#include "addressing/MGPMENT.h"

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
// This is the fixed first line of the message; the writer's error text is appended after it.
const char* const kIndexUnwritable = "「同報メールグループ」管理用ファイルに書き込めませんでした。\n";

} // namespace

MGPMENT::MGPMENT(app::Application& app) : ui::Form(app.desktop(), "MGPMENT", ui::FormKind::Dialog), app_(app)
{
    SetCaption("同報ﾒｰﾙｸﾞﾙｰﾌﾟ･ﾒﾝﾃﾅﾝｽ");
    SetHelpContextID(kHelpContextGroups);
    Layout();

    List1.onClick = [this] { List1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    // Command6 moves to the top, Command7 one place up, Command8 one place down and Command9 to
    // the bottom.
    Command6.onClick = [this] { MoveGroup(true, true); };
    Command7.onClick = [this] { MoveGroup(true, false); };
    Command8.onClick = [this] { MoveGroup(false, false); };
    Command9.onClick = [this] { MoveGroup(false, true); };
    Command10.onClick = [this] { Command10_Click(); };
    Command12.onClick = [this] { Command12_Click(); };
    Command13.onClick = [this] { Command13_Click(); };
    Command14.onClick = [this] { Command14_Click(); };
    Command15.onClick = [this] { Command15_Click(); };
    Command16.onClick = [this] { Command16_Click(); };
    Command17.onClick = [this] { Command17_Click(); };
    // The key is passed by reference so that Text3_KeyPress can replace it before the box receives
    // it.
    Text3.onKeyPress = [this](char32_t& key) { Text3_KeyPress(key); };
    // The group name goes into the index, the ID into the member file.
    Text1.SetShiftJisOnly(true);
    Text3.SetShiftJisOnly(true);
}

void MGPMENT::Layout()
{
    Move(0, 0, 8520, 6300);
    List1.Move(120, 120, 4200, 2400);
    Command10.Move(4440, 120, 1800, 375);
    Command3.Move(4440, 540, 1800, 375);
    Command4.Move(4440, 960, 1800, 375);
    Command13.Move(4440, 1380, 1800, 375);
    Frame1.Move(6360, 60, 1920, 2100);
    // The four order buttons are placed inside Frame1, so their coordinates are relative to the
    // frame.
    for (ui::CommandButton* b : {&Command6, &Command7, &Command8, &Command9}) b->SetContainer(&Frame1);
    Command6.Move(120, 300, 1680, 375);
    Command7.Move(120, 720, 1680, 375);
    Command8.Move(120, 1140, 1680, 375);
    Command9.Move(120, 1560, 1680, 375);
    Command2.Move(6360, 2280, 1920, 375);
    // Escape cancels what is on screen: the member view, else the dialog.
    Command1.Move(6360, 2700, 1920, 375);
    Command1.SetCancel(true);

    // Text1 and List2 share one top-left corner; EnterView makes at most one of them visible.
    Text1.Move(120, 2700, 4200, 330);
    Command5.Move(5580, 2700, 660, 375);
    List2.Move(120, 2700, 4200, 2880);
    List2.SetMultiSelect(2);
    // Command15 and Text3 share a place; Command15_Click swaps the button for the box.
    Command15.Move(4440, 2700, 1080, 375);
    Text3.Move(4440, 2700, 1080, 330);
    Text3.SetMaxChars(network::kIdBytes);
    Command16.Move(5580, 2700, 660, 375);
    Command14.Move(4440, 3180, 1800, 375);
    Command17.Move(4440, 5220, 1800, 375);
    Command17.SetDefault(true);
    Command12.Move(6360, 5220, 1920, 375);
    // Command12 is the other cancel button. EnterView shows Command1 only in the group view and
    // Command12 only outside it, so Escape either unloads the dialog or returns to the group view.
    Command12.SetCancel(true);
    for (ui::Control* control : Controls()) control->SetFontName(ui::kFixedFont);
}

void MGPMENT::Form_Load()
{
    CentreOnScreen();
    // The group view is entered before reading, so the lower half starts empty.
    GroupView();
    SetMousePointer(ui::kPointerHourglass);
    GroupIndex index = GROUP_INDEX_READ(app_.shared.groupIndexPath, false);
    for (const GroupIndexEntry& entry : index.entries) {
        List1.AddItem(entry.name);
        // files_ grows in step with List1, one file name per group row.
        files_.push_back(entry.file);
    }
    // The bytes are kept so that WriteIndex can hand them to the index writer.
    indexBytes_ = std::move(index.bytes);
    SetMousePointer(ui::kPointerDefault);
    // A missing file and an unreadable file each give their own stop message.
    if (!index.exists) Tell("「同報メールグループ」管理用ファイルがありません。", app::kGuidanceTitle, ui::kMbStop);
    else if (!index.error.empty())
        Tell("「同報メールグループ」管理用ファイルを読めませんでした。\n" + index.error, app::kGuidanceTitle,
             ui::kMbStop);
}

void MGPMENT::Tell(const std::string& message, const std::string& title, int icon)
{
    app_.MsgBox(message, icon, title);
}

void MGPMENT::GroupView()
{
    List2.Clear();
    Text1.SetText("");
    EnterView(View::Groups);
}

void MGPMENT::EnterView(View view)
{
    view_ = view;
    const bool groups = view == View::Groups;
    const bool members = view == View::Members;
    // Outside the group view the group buttons and the order frame are disabled, so rows cannot be
    // moved or removed while editIndex_ or membersRow_ points at a row.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command10, &Command3, &Command4, &Command13, &Frame1,
                                                              &Command6, &Command7, &Command8, &Command9})
        c->SetEnabled(groups);
    Command1.SetVisible(groups);
    Text1.SetVisible(view == View::Renaming);
    Command5.SetVisible(view == View::Renaming);
    List2.SetVisible(members);
    Command14.SetVisible(members);
    Command17.SetVisible(members);
    Command15.SetVisible(members);
    // Every view change hides the ID box and its OK, so the box opens only through Command15.
    Text3.SetVisible(false);
    Command16.SetVisible(false);
    Command12.SetVisible(!groups);
}

// A click on a group: a member list shown for another group goes, unsaved,
// so that "更新" never writes one group's members over another's.
void MGPMENT::List1_Click()
{
    if (view_ == View::Members && List1.ListIndex() != membersRow_) GroupView();
}

int MGPMENT::SelectedGroup(const char* noneSelected)
{
    // An empty list and a list with nothing selected both give -1, and only the message differs.
    // For example, three groups with none selected show noneSelected and return -1.
    if (List1.ListCount() == 0) {
        Tell(kNoGroups, app::kGuidanceTitle);
        return -1;
    }
    if (List1.ListIndex() < 0) Tell(noneSelected, app::kGuidanceTitle);
    return List1.ListIndex();
}

void MGPMENT::MoveGroup(bool up, bool toEnd)
{
    const int i = SelectedGroup("同報メールグループが選択されていません。");
    if (i < 0) return;
    const int last = List1.ListCount() - 1;
    // Moving up from the first row or down from the last row is refused with a message.
    if (up ? i == 0 : i == last) {
        Tell(up ? "先頭です。これ以上、上(↑)にすることはできません。"
                : "最後です。これ以上、下(↓)にすることはできません。",
             app::kGuidanceTitle);
        return;
    }
    // For example, with five rows and i = 3, 先頭へ gives 0, １つ上へ gives 2, １つ下へ gives 4 and 最後へ gives
    // 4.
    const int to = up ? (toEnd ? 0 : i - 1) : (toEnd ? last : i + 1);
    const std::string name = List1.List(i);
    const std::string file = files_[static_cast<std::size_t>(i)];
    // The name and the file are removed and reinserted at the same index in both lists, so files_
    // stays paired with List1. `to` is counted in the list after the removal, and that still lands
    // the row one place up or down.
    List1.RemoveItem(i);
    files_.erase(files_.begin() + i);
    List1.AddItem(name, to);
    files_.insert(files_.begin() + to, file);
    // The moved row is selected again so that repeated clicks keep moving the same group.
    List1.SetListIndex(to);
}

// ﾘｽﾄから削除: the selected group goes from the index at once (its member
// file stays); the index is written whatever was removed.
void MGPMENT::Command3_Click()
{
    const int i = SelectedGroup("削除する同報メールグループが選択されていません。");
    // SelectedGroup gives -1 both for an empty list and for no selection. Only an empty list stops
    // here, so groups with none selected still rewrite the index.
    if (List1.ListCount() == 0) return;
    if (i >= 0) {
        List1.RemoveItem(i);
        files_.erase(files_.begin() + i);
    }
    if (List1.ListCount() == 0) Tell("同報メールグループがありません。", "TOMAL97");
    WriteIndex();
}

// ｸﾞﾙｰﾌﾟ名の編集: the selected name in the rename box.
void MGPMENT::Command4_Click()
{
    const int i = SelectedGroup("グループ名の編集をする同報ﾒｰﾙｸﾞﾙｰﾌﾟが選択されていません。");
    if (i < 0) return;
    // Command5 later writes the new name to this row.
    editIndex_ = i;
    Text1.SetText(List1.List(i));
    EnterView(View::Renaming);
}

// OK of the rename: a name of 1 to 40 bytes, as typed; the row keeps its
// member file and is no longer selected.
void MGPMENT::Command5_Click()
{
    const std::string& name = Text1.Text();
    // The length is counted in Shift_JIS bytes, so a full-width character counts two against
    // kGroupNameBytes.
    const int bytes = app::SjisLength(name);
    if (bytes == 0) {
        Tell("グループ名が入力されていません。", "TOMAL97");
        return;
    }
    if (bytes > kGroupNameBytes) {
        Tell("グループ名は、半角４０文字までです。【" + std::to_string(bytes) + "】文字ありました。",
             app::kGuidanceTitle);
        return;
    }
    // Only List1 changes here; the name reaches the index file at the next WriteIndex, from
    // ﾘｽﾄから削除 or 更新.
    List1.SetList(editIndex_, name);
    // A renamed row that is still selected is deselected.
    if (List1.ListIndex() == editIndex_) List1.SetListIndex(-1);
    GroupView();
}

void MGPMENT::Command2_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

void MGPMENT::Command10_Click()
{
    Tell("「同報ﾒｰﾙｸﾞﾙｰﾌﾟ」の新規作成は、「ﾒｰﾙ」-「同報ﾒｰﾙｸﾞﾙｰﾌﾟとして保存」で行ってください。", app::kGuidanceTitle);
}

// ｸﾞﾙｰﾌﾟ内容表示: the selected group's member lines, as they stand.
void MGPMENT::Command13_Click()
{
    const int i = SelectedGroup("内容表示をする同報ﾒｰﾙｸﾞﾙｰﾌﾟが選択されていません。");
    if (i < 0) return;
    SetMousePointer(ui::kPointerHourglass);
    // The file is read by the name paired with the row. A missing or unreadable file leaves the
    // view as it was.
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
    // membersRow_ tells Command17 which file to write and lets List1_Click notice a click on
    // another group.
    membersRow_ = i;
    memberBytes_ = std::move(members.bytes);
    // List2 is already empty at this point: Command13 is enabled only in the group view, which is
    // entered through GroupView, and GroupView clears List2.
    EnterView(View::Members);
    for (const std::string& line : members.lines) List2.AddItem(line);
}

// ID削除: the selected IDs go; the others keep their order.
void MGPMENT::Command14_Click()
{
    if (List2.ListCount() == 0) {
        Tell("登録ＩＤがありません。", app::kGuidanceTitle);
        return;
    }
    if (List2.SelCount() == 0) {
        Tell("削除するＩＤが選択されていません。", app::kGuidanceTitle);
        return;
    }
    // The loop walks from the end so that removals do not shift the items still to be checked.
    for (int i = List2.ListCount() - 1; i >= 0; --i)
        if (List2.Selected(i)) List2.RemoveItem(i);
}

// ID追加: the ID box in its place, with the text it had.
void MGPMENT::Command15_Click()
{
    Command15.SetVisible(false);
    Text3.SetVisible(true);
    Command16.SetVisible(true);
}

// OK of the ID box (or Enter in it): a new member ID at the end.
void MGPMENT::Command16_Click()
{
    const std::string id = Text3.Text();
    // The length is counted in Shift_JIS bytes and checked again here, on top of the box's
    // character limit.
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
    // Duplicates are found by exact string comparison. A duplicate clears the box, while the other
    // refusals keep the text so it can be corrected.
    for (int i = 0; i < List2.ListCount(); ++i) {
        if (List2.List(i) != id) continue;
        Tell("そのＩＤ【" + id + "】は、すでに【リスト】に登録してあります。", app::kGuidanceTitle);
        Text3.SetText("");
        return;
    }
    // List2 is not made sorted in Layout, so the new ID goes last.
    List2.AddItem(id);
    Text3.SetText("");
}

void MGPMENT::Text3_KeyPress(char32_t& key)
{
    // The box receives the upper-cased key; Enter acts as OK and triggers Command16.
    key = UpperKey(key);
    if (key == static_cast<char32_t>(ui::kKeyReturn)) Command16_Click();
}

// 更新: the members of the edited group, then the index; a failure keeps
// the members on the screen.
void MGPMENT::Command17_Click()
{
    // An empty list writes nothing: after the message the view returns to groups and the member
    // file stays as it was.
    if (List2.ListCount() == 0) {
        Tell("同報メールグループの内容が空です。", "TOMAL97");
        GroupView();
        return;
    }
    std::vector<std::string> ids;
    for (int i = 0; i < List2.ListCount(); ++i) ids.push_back(List2.List(i));
    const std::string file = files_[static_cast<std::size_t>(membersRow_)];
    SetMousePointer(ui::kPointerHourglass);
    std::string error;
    // The members are written first. A failure returns before the index is written and keeps List2
    // on screen.
    const bool written = GROUP_MEMBERS_WRITE(MemberFolder(app_.shared), file, ids, &error, &memberBytes_);
    SetMousePointer(ui::kPointerDefault);
    if (!written) {
        Tell("同報メールグループのファイル【" + file + "】に書き込めませんでした。\n" + error, app::kGuidanceTitle,
             ui::kMbStop);
        return;
    }
    // If the members were written but the index was not, WriteIndex has already shown its message
    // and the member view stays.
    if (WriteIndex()) GroupView();
}

bool MGPMENT::WriteIndex()
{
    std::vector<GroupIndexEntry> entries;
    // Each List1 row is paired with files_ at the same index.
    for (int i = 0; i < List1.ListCount(); ++i) entries.push_back({List1.List(i), files_[static_cast<std::size_t>(i)]});
    SetMousePointer(ui::kPointerHourglass);
    std::string error;
    const bool written = GROUP_INDEX_WRITE(app_.shared.groupIndexPath, entries, &error, &indexBytes_);
    SetMousePointer(ui::kPointerDefault);
    if (!written) Tell(kIndexUnwritable + error, app::kGuidanceTitle, ui::kMbStop);
    return written;
}

} // namespace addressing
