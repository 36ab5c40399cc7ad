// The recipient dialog's broadcast groups: the group list, adding a group's
// members to the box (AddGroupMembers), taking a name off the added groups
// (RemoveGroupName), saving the box as a new group, and viewing a group's members.
#include <algorithm>
#include <filesystem>

#include "addressing/GroupDialogs.h"
#include "addressing/RecipientDialog.h"
#include "app/Application.h"
#include "app/Sjis.h"
#include "app/TextFile.h"

namespace addressing {

namespace {

std::string MissingMemberFile(const std::string& file)
{
    return "同報ﾒｰﾙｸﾞﾙｰﾌﾟの登録ﾌｧｲﾙ【" + file + "】がありません。";
}

std::string InvalidMember(const std::string& line)
{
    return "同報ﾒｰﾙｸﾞﾙｰﾌﾟに登録されているＩＤ【" + line + "】は、正しいＩＤではありません。";
}

// The base name of a chosen path: its file name without the last extension;
// a name without one is taken whole.
std::string BaseNameOf(const std::string& path)
{
    std::string name = path.substr(path.rfind('/') + 1);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Whether the chosen path is the member file itself, so the save dialog has
// asked before replacing it.
bool SameFile(const std::string& chosen, const std::string& member)
{
    std::error_code ec;
    namespace fs = std::filesystem;
    return fs::weakly_canonical(chosen, ec) == fs::weakly_canonical(member, ec);
}

} // namespace

void RecipientDialog::RefreshGroups()
{
    GroupIndex index = ReadGroupIndex(app_.shared.groupIndexPath, true);
    if (!index.error.empty())
        app_.MsgBox("「同報メールグループ」管理用ファイルを読めませんでした。\n" + index.error, ui::kMbStop,
                    app::kGuidanceTitle);
    if (index.exists && index.error.empty()) {
        groupList.Clear();
        groups_ = index.entries;
        for (const GroupIndexEntry& entry : groups_) groupList.AddItem(entry.name);
    }
    const bool any = index.exists && groupList.ListCount() > 0;
    if (any) groupList.SetListIndex(0);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&groupList, &addGroupButton, &groupMembersButton,
                                                              &groupsLabel, &addedGroupsLabel})
        c->SetEnabled(any);
    const bool added = addedGroupList.ListCount() > 0;
    addedGroupList.SetEnabled(added);
    removeGroupNameButton.SetEnabled(added);
}

void RecipientDialog::AddGroupMembers()
{
    const app::HostType host = app_.shared.netSettings.hostType;
    // BIG-Model adds groups with broadcast mail only; MASH and 絵理香K版,
    // which take one recipient, never: each is told by its host's box-full
    // message.
    const RecipientLimits limits = LimitsOf(host, app_.shared.netSettings.groupMail);
    const bool groupsAllowed = host == app::HostType::Pidius || host == app::HostType::Ktbbs ||
                               host == app::HostType::Rtbbs || host == app::HostType::Vs ||
                               host == app::HostType::Nifty ||
                               (host == app::HostType::BigModel && app_.shared.netSettings.groupMail == 1);
    if (!groupsAllowed) {
        Tell(limits.boxFull);
        return;
    }
    const int current = groupList.ListIndex();
    if (current < 0 || current >= static_cast<int>(groups_.size())) return;
    const std::string name = groupList.List(current);
    const std::string file = groups_[static_cast<std::size_t>(current)].file;
    for (int i = 0; i < addedGroupList.ListCount(); ++i) {
        if (addedGroupList.List(i) != name) continue;
        Tell("その同報ﾒｰﾙｸﾞﾙｰﾌﾟ【" + name + "】は、すでに【宛先ＢＯＸ】にあります。");
        removeGroupNameButton.SetEnabled(true);
        addedGroupList.SetEnabled(true);
        return;
    }

    SetMousePointer(ui::kPointerHourglass);
    std::optional<std::vector<std::string>> members = MembersOf(file);
    if (!members) return;
    // NIFTY-Serve's count holds as the members come in; the other hosts'
    // counts are held to by OK.
    const std::vector<AddStep> steps = PlanGroupAdd(limits, host == app::HostType::Nifty, BoxItems(), *members);
    const bool anyAdded =
        std::any_of(steps.begin(), steps.end(), [](const AddStep& step) { return step.kind == AddStep::Kind::Add; });
    const bool boxFull = !steps.empty() && steps.back().kind == AddStep::Kind::BoxFull;
    // The name is listed before any member comes in; not when the full box
    // took none of them.
    if (anyAdded || !boxFull) {
        addedGroupList.AddItem(name);
        addedGroupList.SetListIndex(0);
        removeGroupNameButton.SetEnabled(true);
        addedGroupList.SetEnabled(true);
    }
    for (const AddStep& step : steps) {
        switch (step.kind) {
        case AddStep::Kind::Add:
            recipientList.AddItem(step.id);
            BoxFilled();
            break;
        case AddStep::Kind::NotValid: Tell(InvalidMember(step.id)); break;
        default: Tell(step.Message(limits)); break;
        }
    }
    SetMousePointer(ui::kPointerDefault);
}

std::optional<std::vector<std::string>> RecipientDialog::MembersOf(const std::string& file)
{
    MemberFile members = ReadMemberFile(MemberFolder(app_.shared), file);
    if (members.exists && members.error.empty()) return std::move(members.lines);
    Tell(members.exists ? "同報ﾒｰﾙｸﾞﾙｰﾌﾟの登録ﾌｧｲﾙ【" + file + "】を読めませんでした。\n" + members.error
                        : MissingMemberFile(file));
    SetMousePointer(ui::kPointerDefault);
    return std::nullopt;
}

void RecipientDialog::RemoveGroupName()
{
    if (addedGroupList.ListCount() == 0) {
        removeGroupNameButton.SetEnabled(false);
        addedGroupList.SetEnabled(false);
        return;
    }
    removeGroupNameButton.SetEnabled(true);
    addedGroupList.SetEnabled(true);
    if (addedGroupList.ListIndex() < 0) {
        Tell("【同報ﾒｰﾙｸﾞﾙｰﾌﾟ名】が選択されていません。");
        return;
    }
    Tell("【同報ﾒｰﾙｸﾞﾙｰﾌﾟ名】の削除のみを行います。「宛先ID一覧」中のＩＤは削除されません。");
    addedGroupList.RemoveItem(addedGroupList.ListIndex());
    const bool left = addedGroupList.ListCount() > 0;
    removeGroupNameButton.SetEnabled(left);
    addedGroupList.SetEnabled(left);
}

// 同報ﾒｰﾙｸﾞﾙｰﾌﾟとして保存: the box becomes a new group, after a question,
// its name and its member file.
void RecipientDialog::SaveBoxAsGroup()
{
    if (recipientList.ListCount() == 0) return;
    if (app_.MsgBox("宛先ID一覧の内容を同報ﾒｰﾙｸﾞﾙｰﾌﾟ【新規作成】として保存します。", ui::kMbYesNo | ui::kMbQuestion,
                    "同報ﾒｰﾙｸﾞﾙｰﾌﾟ【新規作成】") != ui::kAnswerYes)
        return;
    std::optional<std::string> name = app_.form<GroupNamePrompt>().Ask();
    if (!name) return;
    SetMousePointer(ui::kPointerHourglass);
    const bool saved = SaveGroup(*name);
    SetMousePointer(ui::kPointerDefault);
    if (saved) RefreshGroups();
}

// Writes the member file, then the index line: a failure on the way leaves
// no index line without its members.
bool RecipientDialog::SaveGroup(const std::string& name)
{
    const app::Shared& shared = app_.shared;
    const std::string folder = MemberFolder(shared);
    ui::FileDialogOptions options;
    options.title = "同報ﾒｰﾙｸﾞﾙｰﾌﾟの保存";
    options.flags = ui::kOfnOverwritePrompt | ui::kOfnHideReadOnly;
    options.filter = "同報ﾒｰﾙｸﾞﾙｰﾌﾟﾌｧｲﾙ(*.MGP)|*.MGP|";
    options.filterIndex = 1;
    options.initDir = shared.programFolder + "TMNETSET/MAIL";
    options.fileName = "*.MGP";
    std::optional<std::string> chosen = app_.platform().ShowSave(options);
    if (!chosen) return false;

    // Whatever folder and extension were chosen, the member file is the base
    // name with ".MGP" in the member folder.
    const std::string base = BaseNameOf(*chosen);
    if (base.empty()) {
        Tell("同報ﾒｰﾙｸﾞﾙｰﾌﾟのファイル名が指定されていません。");
        return false;
    }
    const std::string file = base + ".MGP";
    if (!SameFile(*chosen, folder + file) && app::textfile::FileExists(folder + file) &&
        app_.MsgBox("同報ﾒｰﾙｸﾞﾙｰﾌﾟﾌｧｲﾙ【" + file + "】は既にあります。\n置き換えますか？",
                    ui::kMbYesNo | ui::kMbQuestion | ui::kMbDefaultButton2, "同報ﾒｰﾙｸﾞﾙｰﾌﾟの保存") != ui::kAnswerYes)
        return false;

    std::string error;
    if (!WriteMemberFile(folder, file, BoxItems(), &error)) {
        app_.MsgBox("同報ﾒｰﾙｸﾞﾙｰﾌﾟﾌｧｲﾙ【" + file + "】に書き込めませんでした。\n" + error, ui::kMbStop,
                    app::kGuidanceTitle);
        return false;
    }
    if (!AppendGroupIndex(shared.groupIndexPath, name, base, &error)) {
        app_.MsgBox("「同報メールグループ」管理用ファイルに書き込めませんでした。\n" + error, ui::kMbStop,
                    app::kGuidanceTitle);
        return false;
    }
    return true;
}

// 同報ﾒｰﾙｸﾞﾙｰﾌﾟの内容確認: every line of the current group's member file,
// sorted; a line that is no member ID is shown and told.
void RecipientDialog::ShowGroupMembers()
{
    const int current = groupList.ListIndex();
    if (current < 0 || current >= static_cast<int>(groups_.size())) return;
    const std::string file = groups_[static_cast<std::size_t>(current)].file;
    SetMousePointer(ui::kPointerHourglass);
    std::optional<std::vector<std::string>> members = MembersOf(file);
    if (!members) return;
    GroupMembersViewer& viewer = app_.form<GroupMembersViewer>();
    for (const std::string& line : *members) {
        viewer.memberList.AddItem(line);
        if (!IsMemberId(line)) Tell(InvalidMember(line));
    }
    SetMousePointer(ui::kPointerDefault);
    viewer.ShowModal();
}

} // namespace addressing
