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
class File_IO : public ui::Form {
public:
    explicit File_IO(app::Application& app);

    // Each caption stands before its box, so that its key moves there.
    ui::CommandButton Command8{*this, "Command8", "ﾍﾙﾌﾟ(&H)"};
    ui::ListBox List1{*this, "List1"};
    ui::FileListBox File_List{*this, "File_List"};
    ui::Label Label5{*this, "Label5", "ﾌｧｲﾙの種類(&T)："};
    ui::ComboBox Combo1{*this, "Combo1", 2};
    ui::Label Label4{*this, "Label4", "ﾌｧｲﾙ名(&N)："};
    ui::TextBox File_Name{*this, "File_Name"};
    ui::Label Label2{*this, "Label2", "ﾃﾞｨﾚｸﾄﾘ(&D)："};
    ui::DirListBox Dir_Name{*this, "Dir_Name"};
    ui::Label Label1{*this, "Label1", "ﾄﾞﾗｲﾌﾞ(&V)："};
    ui::DriveListBox Sel_Drive{*this, "Sel_Drive"};
    ui::CommandButton Command2{*this, "Command2", "ｷｬﾝｾﾙ"};
    ui::CommandButton Command1{*this, "Command1", "OK"};
    ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    ui::Label Label3{*this, "Label3"};

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Combo1_Click();
    void Dir_Name_Change();
    void Sel_Drive_Change();
    void List1_Click();
    void List1_DblClick();
    void Command1_Click() { LOG_READ(); }
    void Command2_Click();
    void Command8_Click();

private:
    void LOG_READ();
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
                       ui::FileListBox& files, ui::Label& folderLabel);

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
