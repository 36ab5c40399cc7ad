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

// The editing surface of the two ID-list dialogs (IdListMaintenance, MissingIdsDialog): the
// rows of idList (sorted, extended selection, one IdListRow each, its ID and
// handle kept behind the row so that a longer ID survives), dropping the
// selected rows, and editing the handle of the current row in a panel under
// the list. Nothing reaches the file but by StoreRows; ｷｬﾝｾﾙ and the close
// box drop every change.
class IdRowEditor : public ui::Form {
public:
    ui::ListBox idList{*this, "idList"};
    ui::CommandButton removeButton{*this, "removeButton", "ﾘｽﾄから削除"};
    ui::CommandButton editHandleButton{*this, "editHandleButton", "ﾊﾝﾄﾞﾙの編集"};
    ui::CommandButton storeButton; // store the rows (the default button)
    ui::CommandButton helpButton;
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};

    // Edit panel; the new-entry panel of IdListMaintenance shares its places.
    ui::Label idLabel{*this, "idLabel"};
    ui::TextBox handleBox{*this, "handleBox"};
    ui::CommandButton editOkButton{*this, "editOkButton", "OK"};
    ui::CommandButton panelCancelButton{*this, "panelCancelButton", "ｷｬﾝｾﾙ"};

    // Adds rows; the list puts them in order.
    void AddRows(std::vector<network::IdListRow> rows);
    void AddRow(const network::IdListRow& row) { AddRows({row}); }
    // Adds rows as read by network::ReadIdListShownRows: a row that is
    // shown whole is read back from its text when asked for.
    void AddShownRows(network::IdListShownRows rows);
    network::IdListRow Row(int index) const;
    std::vector<network::IdListRow> Rows() const;

    void Form_Load() override;
    void Cancel() { Unload(); }
    void RemoveSelected();
    void EditHandle();
    void ApplyEdit();
    void CancelPanel();
    void ShowHelpTopic();

protected:
    IdRowEditor(app::Application& app, const std::string& name, const std::string& storeCaption, int helpContext);

    // Shows the list buttons (the list state) or hides them for a panel.
    virtual void ShowListButtons(bool on);
    // Hides both panels.
    virtual void HidePanels();
    // Opens a panel from the button that opened it: the list buttons go.
    void OpenPanel(ui::CommandButton& opener);
    // Closes the panel open: the list buttons come back, and the keyboard
    // goes on where the panel was opened, so Space opens it again.
    void ClosePanel();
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
    ui::CommandButton* opener_ = nullptr; // the button that opened the panel open
    // The place in rows_ of the row behind an item; rows_.size() for an
    // item put in without one.
    std::size_t SlotOf(int index) const;
};

} // namespace addressing
