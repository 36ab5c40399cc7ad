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
class SearchDialog : public ui::Form {
public:
    explicit SearchDialog(app::Application& app);

    ui::Label allLogsLabel{*this, "allLogsLabel", "全ログファイル"};
    ui::ListBox allLogs{*this, "allLogs"};
    ui::CommandButton addButton{*this, "addButton", "追加 ->"};
    ui::CommandButton addAllButton{*this, "addAllButton", "全部追加"};
    ui::Label targetLogsLabel{*this, "targetLogsLabel", "検索対象ログファイル"};
    ui::ListBox targetLogs{*this, "targetLogs"};
    ui::Label searchTextLabel{*this, "searchTextLabel", "検索文字列"};
    ui::TextBox searchTextBox{*this, "searchTextBox"};
    ui::CommandButton okButton{*this, "okButton", "OK"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ"};
    ui::ProgressBar progressBar{*this, "progressBar"};

    // Never shown: they list the log folder.
    ui::DriveListBox driveList{*this, "driveList"};
    ui::DirListBox folderList{*this, "folderList"};
    ui::FileListBox fileListing{*this, "fileListing"};
    ui::ComboBox patternCombo{*this, "patternCombo", 2};
    ui::Label browsedFolderLabel{*this, "browsedFolderLabel"};

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void ApplyPattern();
    void ListChosenFolder();
    void AddDoubleClickedLog();
    void AddSelectedLogs();
    void AddAllLogs();
    void StartSearch();
    void Cancel();
    void ShowHelpTopic();

private:
    // Searches the target logs for the text and shows what it found.
    void SearchTargets();
    void RefillList();
    // The user is told that allLogs is empty; false when it is not.
    bool TellEmpty();

    app::Application& app_;
};

} // namespace logread
