#pragma once

#include <functional>
#include <string>

#include "ui/CommandButton.h"
#include "ui/FileControls.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/ProgressBar.h"
#include "ui/TextBox.h"

namespace app {
class Application;
struct Shared;
} // namespace app

namespace logread {

class LogViewerPort;

// The log chooser: the logs of the browsed folder under a file pattern, the
// last name first; OK or a double-click reads the chosen log into the
// message viewer.
class LogChooser : public ui::Form {
public:
    explicit LogChooser(app::Application& app);

    // Each caption stands before its box, so that its key moves there.
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};
    ui::ListBox logList{*this, "logList"};
    ui::FileListBox fileListing{*this, "fileListing"};
    ui::Label patternLabel{*this, "patternLabel", "ﾌｧｲﾙの種類(&T)："};
    ui::ComboBox patternCombo{*this, "patternCombo", 2};
    ui::Label fileNameLabel{*this, "fileNameLabel", "ﾌｧｲﾙ名(&N)："};
    ui::TextBox fileNameBox{*this, "fileNameBox"};
    ui::Label folderLabel{*this, "folderLabel", "ﾃﾞｨﾚｸﾄﾘ(&D)："};
    ui::DirListBox folderList{*this, "folderList"};
    ui::Label driveLabel{*this, "driveLabel", "ﾄﾞﾗｲﾌﾞ(&V)："};
    ui::DriveListBox driveList{*this, "driveList"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton okButton{*this, "okButton", "OK"};
    ui::ProgressBar progressBar{*this, "progressBar"};
    ui::Label browsedFolderLabel{*this, "browsedFolderLabel"};

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void ApplyPattern();
    void ListChosenFolder();
    void BrowseChosenDrive();
    void TakeClickedName();
    void ReadDoubleClickedLog();
    void ReadChosenLog() { ReadLog(); }
    void Cancel();
    void ShowHelpTopic();

private:
    void ReadLog();
    void RefillList();

    app::Application& app_;
};

// The main window after a read or search that found messages: the display
// orders and (after a read) the log cutter on, the search off; no display
// orders for hosts 6 and 7, no log cutter for host 7 or search results,
// and neither while its window is not part of the program.
void MenusAfterRead(app::Application& app, bool search = false);

// The file patterns the log lists offer, the network's mask first; the
// first is picked (which lists the folder by it).
void AddLogPatterns(ui::ComboBox& patterns, const std::string& logMask);

// The folder box shows the folder and the file box lists it, also when the
// folder box showed it already (no Change then); `changed` runs once.
void BrowseTo(ui::DirListBox& folders, const std::string& folder, const std::function<void()>& changed);

// The names of the file box, from the last to the first.
void ListLastFirst(const ui::FileListBox& files, ui::ListBox& list);

// The path of a log name as typed: a name that is not a full path lies in
// the browsed folder.
std::string ResolveLogPath(const std::string& folder, const std::string& name);

// The folder box moved: the file box lists its folder under the chosen
// pattern, which becomes the browsed folder that the label shows.
void ListBrowsedFolder(app::Shared& shared, const ui::DirListBox& folders, const ui::ComboBox& patterns,
                       ui::FileListBox& files, ui::Label& browsedFolderLabel);

// The viewer lists the titles of the first count messages of the table,
// its board order at the first entry and its access order at message first.
void ListReadTitles(LogViewerPort& viewer, const app::Shared& shared, int count, int first);

// A read or search that found nothing: its viewer (if any) closes and the
// main window shows no log. Nothing may act as if one were open, and the
// browsed folder goes back now, not when a viewer is closed.
void CloseEmptyRead(app::Application& app, LogViewerPort* viewer);

// The progress bar of a dialog takes the main window's status-bar height,
// as far as the dialog's inner area below the bar's top allows: a taller
// status bar would push it out at the bottom.
void FitProgressBar(const ui::Form& dialog, ui::ProgressBar& bar, double statusBarHeight);

} // namespace logread
