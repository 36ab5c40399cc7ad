#pragma once

#include "ui/CommandButton.h"
#include "ui/FileControls.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/ProgressBar.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace logread {

// The search dialog: the logs of the network's log folder on the left, the
// logs to search on the right with the search text under them; OK searches
// them and shows what it found in the search-results viewer.
class K_IO : public ui::Form {
public:
    explicit K_IO(app::Application& app);

    ui::Label Label4{*this, "Label4", "全ログファイル"};
    ui::ListBox List1{*this, "List1"};
    ui::CommandButton Command3{*this, "Command3", "追加 ->"};
    ui::CommandButton Command4{*this, "Command4", "全部追加"};
    ui::Label Label1{*this, "Label1", "検索対象ログファイル"};
    ui::ListBox List2{*this, "List2"};
    ui::Label Label2{*this, "Label2", "検索文字列"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1", "OK"};
    ui::CommandButton Command2{*this, "Command2", "ｷｬﾝｾﾙ"};
    ui::CommandButton Command8{*this, "Command8", "ﾍﾙﾌﾟ"};
    ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};

    // Never shown: they list the log folder.
    ui::DriveListBox Sel_Drive{*this, "Sel_Drive"};
    ui::DirListBox Dir_Name{*this, "Dir_Name"};
    ui::FileListBox File_List{*this, "File_List"};
    ui::ComboBox Combo1{*this, "Combo1", 2};
    ui::Label Label3{*this, "Label3"};

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Combo1_Click();
    void Dir_Name_Change();
    void List1_DblClick();
    void Command3_Click();
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command8_Click();

private:
    // Searches the target logs for the text and shows what it found.
    void LOG_FIND();
    void RefillList();
    // The user is told that List1 is empty; false when it is not.
    bool TellEmpty();

    app::Application& app_;
};

} // namespace logread
