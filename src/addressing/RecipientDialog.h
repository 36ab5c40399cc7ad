#pragma once

#include <optional>
#include <string>
#include <vector>

#include "addressing/GroupFiles.h"
#include "addressing/RecipientLimits.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace addressing {

// "メール宛先選択": the recipients of one mail. The destination box (recipientList,
// sorted) is filled from the active network's ID list (idList, with the
// handle of its current ID), by typing (typedIdBox) and from broadcast groups
// (groupList), within the limits of the host program; a box can be saved as a
// new group, and a group's members viewed.
//
// A caller loads the window, may put IDs into the box (a mail reply puts the
// correspondent's), and shows it:
//
//   RecipientDialog& dialog = app.form<addressing::RecipientDialog>();
//   dialog.recipientList.AddItem(sender);
//   std::optional<std::vector<std::string>> ids = dialog.Choose();
//
// The recipients come back in the box's order after OK; nothing after
// ｷｬﾝｾﾙ or the close box, which also put the main window's pointer back to
// normal (after OK that is left to the caller).
class RecipientDialog : public ui::Form {
public:
    explicit RecipientDialog(app::Application& app);

    ui::Frame recipientBoxFrame{*this, "recipientBoxFrame", "宛先BOX"};
    ui::Label addedGroupsLabel{*this, "addedGroupsLabel", "追加した同報ﾒｰﾙｸﾞﾙｰﾌﾟ名"};
    ui::ListBox addedGroupList{*this, "addedGroupList"};
    ui::CommandButton removeGroupNameButton{*this, "removeGroupNameButton", "追加同報ﾒｰﾙｸﾞﾙｰﾌﾟ名の削除"};
    ui::Label recipientsLabel{*this, "recipientsLabel", "宛先ID一覧"};
    ui::ListBox recipientList{*this, "recipientList"};
    ui::CommandButton removeIdButton{*this, "removeIdButton", "IDの削除"};
    ui::CommandButton saveAsGroupButton{*this, "saveAsGroupButton", "同報ﾒｰﾙｸﾞﾙｰﾌﾟとして保存"};

    ui::PictureBox idListArrow{*this, "idListArrow", "leftarrow"};
    ui::CommandButton addListedButton{*this, "addListedButton", "追加"};
    ui::PictureBox typedIdArrow{*this, "typedIdArrow", "leftarrow"};
    ui::CommandButton addTypedButton{*this, "addTypedButton", "追加"};
    ui::PictureBox groupArrow{*this, "groupArrow", "leftarrow"};
    ui::CommandButton addGroupButton{*this, "addGroupButton", "追加"};

    ui::Label idListLabel{*this, "idListLabel", "IDリスト(&L)"};
    ui::Label handleLabel{*this, "handleLabel"};
    ui::ListBox idList{*this, "idList"};
    ui::Label typedIdLabel{*this, "typedIdLabel", "ID直接入力(&D)"};
    ui::TextBox typedIdBox{*this, "typedIdBox"};
    ui::Label groupsLabel{*this, "groupsLabel", "同報ﾒｰﾙｸﾞﾙｰﾌﾟ(&G)"};
    ui::ListBox groupList{*this, "groupList"};
    ui::CommandButton groupMembersButton{*this, "groupMembersButton", "同報ﾒｰﾙｸﾞﾙｰﾌﾟの内容確認"};

    ui::CommandButton okButton{*this, "okButton", "OK"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};

    // Shows the dialog modally; the recipients after OK.
    std::optional<std::vector<std::string>> Choose();

    // The adds and removals of the box.
    void AddListedIds();
    void RemoveSelectedIds();
    void AddGroupMembers();
    void RemoveGroupName();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    // F1 anywhere in the window opens the help topic, as the help button does.
    void Form_HelpKey() override { ShowHelpTopic(); }
    void AcceptRecipients();
    void Cancel();
    void AddTypedId();
    void ShowGroupMembers();
    void ShowHelpTopic();
    void SaveBoxAsGroup();
    void ShowCurrentHandle();
    void TakeTypedIdKey(char32_t& key);

    // The member file of each group of groupList, by position (the index line's
    // file name).
    const std::vector<GroupIndexEntry>& Groups() const { return groups_; }

private:
    enum class TypedOutcome { Added, BoxFull, Duplicate, Refused };

    void Layout();
    void LoadIdList();
    // Fills the group list from the index; the names of added groups stay.
    void RefreshGroups();
    // Enables the box and its buttons and makes its first ID current.
    void BoxFilled();
    void SelectFirstOfBox();
    std::vector<std::string> BoxItems() const;
    // The limits of the active network's host.
    RecipientLimits Limits() const;
    // Adds the text of typedIdBox to the box.
    TypedOutcome TypedAdd();
    bool SaveGroup(const std::string& name);
    // The lines of a group's member file; a missing or unreadable file is
    // told (and the pointer put back) and gives nothing.
    std::optional<std::vector<std::string>> MembersOf(const std::string& file);
    void Tell(const std::string& message);

    app::Application& app_;
    std::vector<GroupIndexEntry> groups_;
    std::optional<std::vector<std::string>> recipients_;
};

} // namespace addressing
