#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "network/IdList.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace addressing {

// The editing surface of the two ID-list dialogs (IDLIST_MENT, ADD_ID): the
// rows of List1 (sorted, extended selection, one IdListRow each, its ID and
// handle kept behind the row so that a longer ID survives), dropping the
// selected rows, and editing the handle of the current row in a panel under
// the list. Nothing reaches the file but by StoreRows; ｷｬﾝｾﾙ and the close
// box drop every change.
class IdRowEditor : public ui::Form {
public:
    ui::ListBox List1{*this, "List1"};
    ui::CommandButton Command2{*this, "Command2", "ﾘｽﾄから削除"};
    ui::CommandButton Command4{*this, "Command4", "ﾊﾝﾄﾞﾙの編集"};
    ui::CommandButton Command3; // store the rows (the default button)
    ui::CommandButton HelpButton;
    ui::CommandButton Command1{*this, "Command1", "ｷｬﾝｾﾙ"};

    // Edit panel; the new-entry panel of IDLIST_MENT shares its places.
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command5{*this, "Command5", "OK"};
    ui::CommandButton Command6{*this, "Command6", "ｷｬﾝｾﾙ"};

    // Adds rows; the list puts them in order.
    void AddRows(std::vector<network::IdListRow> rows);
    void AddRow(const network::IdListRow& row) { AddRows({row}); }
    // Adds rows as read by network::ReadIdListShownRows: a row that is
    // shown whole is read back from its text when asked for.
    void AddShownRows(network::IdListShownRows rows);
    network::IdListRow Row(int index) const;
    std::vector<network::IdListRow> Rows() const;

    void Form_Load() override;
    void Command1_Click() { Unload(); }
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void HelpButton_Click();

protected:
    IdRowEditor(app::Application& app, const std::string& name, const std::string& helpButton,
                const std::string& storeCaption, int helpContext);

    // Shows the list buttons (the list state) or hides them for a panel.
    virtual void ShowListButtons(bool on);
    // Hides both panels.
    virtual void HidePanels();
    // Writes the rows; the dialog closes when it worked.
    virtual bool StoreRows() = 0;
    // The message for an empty list; true when there are rows.
    bool HasRows();
    void Tell(const std::string& message, const std::string& title);
    // Writes the rows to the ID list through write under the hourglass; a
    // failure is told.
    using RowWriter =
        std::function<bool(const std::string& path, const std::vector<network::IdListRow>& rows, std::string* error)>;
    bool Write(const RowWriter& write);

    app::Application& app_;

private:
    void Layout();

    // The row behind each list item: item data k > 0 is rows_[k - 1] (a
    // dropped row's place stays unused).
    std::vector<network::IdListRow> rows_;
    std::int64_t editKey_ = 0; // the row whose handle is edited
    // The place in rows_ of the row behind an item; rows_.size() for an
    // item put in without one.
    std::size_t SlotOf(int index) const;
};

} // namespace addressing
