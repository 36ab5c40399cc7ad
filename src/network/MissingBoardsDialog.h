#pragma once

#include "network/BoardRows.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace network {

// Board addition: the boards of a freshly read log that the board list
// lacks, one row each. The user corrects texts (絵理香K版: also levels),
// drops rows, and appends the rest to the board list, or cancels.
//
// The caller loads the window (app.form<MissingBoardsDialog>()), puts the boards in with
// AddRow, and shows it modally; nothing comes back.
class MissingBoardsDialog : public ui::Form {
public:
    explicit MissingBoardsDialog(app::Application& app);

    ui::ListBox boardList{*this, "boardList"};

    // Edit panel.
    ui::Label symbolLabel{*this, "symbolLabel"};
    ui::TextBox levelBox{*this, "levelBox"};
    ui::TextBox boardNameBox{*this, "boardNameBox"};
    ui::CommandButton editOkButton{*this, "editOkButton", "OK"};
    ui::CommandButton editCancelButton{*this, "editCancelButton", "ｷｬﾝｾﾙ"};

    ui::CommandButton addBoardsButton{*this, "addBoardsButton", "上記ﾘｽﾄのﾎﾞｰﾄﾞを追加"};
    ui::CommandButton removeButton{*this, "removeButton", "ﾘｽﾄから削除"};
    ui::CommandButton editNameButton{*this, "editNameButton", "ﾎﾞｰﾄﾞ名の編集"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};

    // Adds a board at the end of the list (BoardListItem::Unlisted gives
    // the text a board found in a log is offered with).
    void AddRow(const BoardListItem& item) { rows_.Add(item); }
    BoardRows& Rows() { return rows_; }

    void Form_Load() override;
    void Cancel();
    void AddBoards();
    void RemoveSelected();
    void EditName();
    void ApplyEdit();
    void CancelEdit();
    void ShowHelpTopic();

private:
    void ShowEditPanel(bool on);
    // The message for an empty list; true when there are rows.
    bool HasRows();

    app::Application& app_;
    BoardRows rows_;
    int editIndex_ = -1;
};

} // namespace network
