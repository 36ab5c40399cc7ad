#pragma once

#include "network/BoardRows.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace network {

// Board-list maintenance: the active network's board list as rows, with new
// boards, edited texts, removal, reordering, and the rewrite of the file;
// for BIG-Model also the unread-clear and search-list scripts made from the
// rows. Modal; the file changes only when the list is saved.
class BoardListMaintenance : public ui::Form {
public:
    explicit BoardListMaintenance(app::Application& app);

    ui::ListBox boardList{*this, "boardList"};

    // Entry panel (new board / edited text).
    ui::Label symbolLabel{*this, "symbolLabel"};
    ui::TextBox symbolBox{*this, "symbolBox"};
    ui::TextBox levelBox{*this, "levelBox"};
    ui::TextBox boardNameBox{*this, "boardNameBox"};
    ui::CommandButton addOkButton{*this, "addOkButton", "OK"};
    ui::CommandButton editOkButton{*this, "editOkButton", "OK"};
    ui::CommandButton panelCancelButton{*this, "panelCancelButton", "ｷｬﾝｾﾙ"};

    // List mode.
    ui::CommandButton saveButton{*this, "saveButton", "ﾎﾞｰﾄﾞﾘｽﾄの更新"};
    ui::CommandButton removeButton{*this, "removeButton", "ﾘｽﾄから削除"};
    ui::CommandButton editNameButton{*this, "editNameButton", "ﾎﾞｰﾄﾞ名の編集"};
    ui::CommandButton addButton{*this, "addButton", "新規追加"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::Frame orderFrame{*this, "orderFrame", "ﾘｽﾄ順序変更"};
    ui::CommandButton moveToTopButton{*this, "moveToTopButton", "先頭へ"};
    ui::CommandButton moveUpButton{*this, "moveUpButton", "１つ上へ"};
    ui::CommandButton moveDownButton{*this, "moveDownButton", "１つ下へ"};
    ui::CommandButton moveToBottomButton{*this, "moveToBottomButton", "最後へ"};

    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};
    ui::CommandButton unreadClearScriptButton{*this, "unreadClearScriptButton", "未読ｸﾘｱｺﾏﾝﾄﾞの作成"};
    ui::CommandButton searchListScriptButton{*this, "searchListScriptButton", "探索ﾘｽﾄの作成"};

    void Form_Load() override;
    void Cancel();
    void SaveList();
    void RemoveSelected();
    void EditName();
    void ApplyEdit();
    void MoveToTop();
    void MoveUp();
    void MoveDown();
    void MoveToBottom();
    void StartNewEntry();
    void AddEntry();
    void CancelPanel();
    void WriteUnreadClearScript();
    void ShowHelpTopic();
    void WriteSearchListScript();

    // The boards behind the rows of boardList.
    BoardRows& Rows() { return rows_; }
    // The row whose text the entry panel edits.
    int EditIndex() const { return editIndex_; }

private:
    void ShowListMode(bool on);
    void HideEntryPanel();
    void MoveCurrent(bool up, bool toEnd);
    void WriteScript(bool searchList);

    app::Application& app_;
    BoardRows rows_;
    int editIndex_ = -1;
};

} // namespace network
