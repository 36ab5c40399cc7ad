#pragma once

#include "app/TextFile.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListControl.h"

namespace app {
class Application;
} // namespace app

namespace network {

// The network list: the registered networks of "TOMAL97.NDB", in the
// user's order. A document window of the main window, and the first
// window of every run. From here a network is activated, registered,
// viewed and changed, deleted or moved within the list.
class NetworkList : public ui::Form {
public:
    explicit NetworkList(app::Application& app);

    ui::Label networkListLabel{*this, "networkListLabel", "対象ﾈｯﾄﾜｰｸﾘｽﾄ(&L):"};
    ui::ListBox nameList{*this, "nameList"};
    ui::ListBox netFileList{*this, "netFileList"};
    ui::CommandButton okButton{*this, "okButton", "OK"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton viewButton{*this, "viewButton", "内容確認"};
    ui::CommandButton addButton{*this, "addButton", "新規追加"};
    ui::CommandButton deleteButton{*this, "deleteButton", "削除"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};
    ui::Frame orderFrame{*this, "orderFrame", "ﾘｽﾄ順序変更"};
    ui::CommandButton moveUpButton{*this, "moveUpButton", "１つ上へ"};
    ui::CommandButton moveDownButton{*this, "moveDownButton", "１つ下へ"};
    ui::CommandButton moveToTopButton{*this, "moveToTopButton", "先頭へ"};
    ui::CommandButton moveToBottomButton{*this, "moveToBottomButton", "最後へ"};

    void Form_Load() override;
    void Form_Resize() override;
    // The close box counts as Cancel.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void RememberChosenNetwork();
    void ActivateDoubleClickedNetwork() { Activate(); }
    void ActivateChosenNetwork() { Activate(); }
    void Cancel();
    void ViewNetwork();
    void AddNetwork();
    void DeleteNetwork();
    void ShowHelpTopic();
    void MoveUp();
    void MoveDown();
    void MoveToTop();
    void MoveToBottom();

    // The base name of the row last clicked.
    const std::string& SelectedBase() const { return selectedBase_; }

    // The most networks the list takes.
    static constexpr int kMaxNetworks = 50;

private:
    // Makes the chosen network the active one (ActivateNetwork) and closes.
    void Activate();
    // The selected row; with none the user is told why, and -1 returned.
    int SelectedRow();
    // Moves row `from` to place `to` in both lists and in "TOMAL97.NDB".
    void MoveRow(int from, int to);
    // The lines of "TOMAL97.NDB" for the rows shown, leaving out `skip`.
    std::vector<std::string> NetworkListLines(int skip = -1) const;

    app::Application& app_;
    std::string selectedBase_;
    // The bytes of "TOMAL97.NDB" as the rows were read: its rewrites keep
    // the lines left as they were.
    app::textfile::LineBytes listBytes_;
};

} // namespace network
