#pragma once

#include "addressing/IdRowEditor.h"
#include "app/TextFile.h"

namespace addressing {

// "IDﾘｽﾄ･ﾒﾝﾃﾅﾝｽ": the active network's ID list as rows, with dropped rows,
// edited handles and entries added by hand; "IDﾘｽﾄの更新" rewrites the file
// in the list's sorted order and closes. Modal, from the main window's
// maintenance menu.
class IDLIST_MENT : public IdRowEditor {
public:
    explicit IDLIST_MENT(app::Application& app);

    ui::CommandButton Command8{*this, "Command8", "新規追加"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command7{*this, "Command7", "OK"};
    ui::CommandButton& Command9 = HelpButton;

    void Form_Load() override;
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();

protected:
    void ShowListButtons(bool on) override;
    void HidePanels() override;
    bool StoreRows() override;

private:
    app::textfile::LineBytes readBytes_; // the file's lines as the rows were read
};

} // namespace addressing
