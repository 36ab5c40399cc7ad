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

// "メール宛先選択": the recipients of one mail. The destination box (List1,
// sorted) is filled from the active network's ID list (List2, with the
// handle of its current ID), by typing (Text1) and from broadcast groups
// (List3), within the limits of the host program; a box can be saved as a
// new group, and a group's members viewed.
//
// A caller loads the window, may put IDs into the box (a mail reply puts the
// correspondent's), and shows it:
//
//   Form2& dialog = app.form<addressing::Form2>();
//   dialog.List1.AddItem(sender);
//   std::optional<std::vector<std::string>> ids = dialog.Choose();
//
// The recipients come back in the box's order after OK; nothing after
// ｷｬﾝｾﾙ or the close box, which also put the main window's pointer back to
// normal (after OK that is left to the caller).
class Form2 : public ui::Form {
public:
    explicit Form2(app::Application& app);

    ui::Frame Frame1{*this, "Frame1", "宛先BOX"};
    ui::Label Label4{*this, "Label4", "追加した同報ﾒｰﾙｸﾞﾙｰﾌﾟ名"};
    ui::ListBox List5{*this, "List5"};
    ui::CommandButton Command8{*this, "Command8", "追加同報ﾒｰﾙｸﾞﾙｰﾌﾟ名の削除"};
    ui::Label Label5{*this, "Label5", "宛先ID一覧"};
    ui::ListBox List1{*this, "List1"};
    ui::CommandButton Command4{*this, "Command4", "IDの削除"};
    ui::CommandButton Command10{*this, "Command10", "同報ﾒｰﾙｸﾞﾙｰﾌﾟとして保存"};

    ui::PictureBox Image1{*this, "Image1", "leftarrow"};
    ui::CommandButton Command3{*this, "Command3", "追加"};
    ui::PictureBox Image3{*this, "Image3", "leftarrow"};
    ui::CommandButton Command5{*this, "Command5", "追加"};
    ui::PictureBox Image2{*this, "Image2", "leftarrow"};
    ui::CommandButton Command6{*this, "Command6", "追加"};

    ui::Label Label2{*this, "Label2", "IDリスト(&L)"};
    ui::Label Label6{*this, "Label6"};
    ui::ListBox List2{*this, "List2"};
    ui::Label Label3{*this, "Label3", "ID直接入力(&D)"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label1{*this, "Label1", "同報ﾒｰﾙｸﾞﾙｰﾌﾟ(&G)"};
    ui::ListBox List3{*this, "List3"};
    ui::CommandButton Command7{*this, "Command7", "同報ﾒｰﾙｸﾞﾙｰﾌﾟの内容確認"};

    ui::CommandButton Command1{*this, "Command1", "OK"};
    ui::CommandButton Command2{*this, "Command2", "ｷｬﾝｾﾙ"};
    ui::CommandButton Command9{*this, "Command9", "ﾍﾙﾌﾟ(&H)"};

    // Shows the dialog modally; the recipients after OK.
    std::optional<std::vector<std::string>> Choose();

    // The adds and removals of the box.
    void ID_ADD();
    void ID_DEL();
    void DOHO_ADD();
    void GRP_DEL();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    // F1 anywhere in the window opens the help topic, as the help button does.
    void Form_HelpKey() override { Command9_Click(); }
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Command7_Click();
    void Command9_Click();
    void Command10_Click();
    void List2_Click();
    void Text1_KeyPress(char32_t& key);

    // The member file of each group of List3, by position (the index line's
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
    // Adds the text of Text1 to the box.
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
