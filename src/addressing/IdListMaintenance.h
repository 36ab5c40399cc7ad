#pragma once

#include "addressing/IdRowEditor.h"
#include "app/TextFile.h"

namespace addressing {

// "IDﾘｽﾄ･ﾒﾝﾃﾅﾝｽ": the active network's ID list as rows, with dropped rows,
// edited handles and entries added by hand; "IDﾘｽﾄの更新" rewrites the file
// in the list's sorted order and closes. Modal, from the main window's
// maintenance menu.
class IdListMaintenance : public IdRowEditor {
public:
    explicit IdListMaintenance(app::Application& app);

    ui::CommandButton addButton{*this, "addButton", "新規追加"};
    ui::TextBox newIdBox{*this, "newIdBox"};
    ui::CommandButton addOkButton{*this, "addOkButton", "OK"};

    void Form_Load() override;
    void CancelPanel();
    void AddEntry();
    void StartNewEntry();

protected:
    void ShowListButtons(bool on) override;
    void HidePanels() override;
    bool StoreRows() override;

private:
    app::textfile::LineBytes readBytes_; // the file's lines as the rows were read
};

} // namespace addressing
