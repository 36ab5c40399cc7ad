/*
 * A dialog for choosing a log file and reading it into the message table. Form_Load fills the
 * patterns, browses to the configured log folder (or the program folder when it is missing) and
 * lists the files; a change of folder, pattern or drive lists them again, copied from the hidden
 * File_List into List1 in reverse order. LOG_READ resolves the chosen name, opens the log, runs
 * the host's grammar through a ReadRecorder, reports a limit or read error, then fills the viewer
 * or closes an empty read, and unloads. shared.browsedFolder follows the browsing and is set back
 * to shared.savedFolder on Cancel or on an empty read.
 */
#include "logread/File_IO.h"

#include <algorithm>
#include <array>
#include <climits>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/TextFile.h"
#include "logread/Grammars.h"
#include "logread/LastReadPointer.h"
#include "logread/LogParser.h"
#include "logread/LogViewerPort.h"
#include "ui/ProgressPacer.h"

namespace logread {

namespace {

constexpr int kHelpContextChooser = 30;

// Records into the message table, collects the board entries and senders
// for the viewer's lists, and moves the chooser's progress bar by time.
class ReadRecorder : public TableRecorder {
public:
    // How many bytes are read between two looks at the clock.
    static constexpr std::int64_t kBytesPerLook = 64 * 1024;

    // Example: a 3,000,000,000-byte log gives max 3,000,000,020, scale_ 1 + 1 = 2, and a bar range
    // up to 1,500,000,010, which fits an int.
    ReadRecorder(app::Application& app, ui::ProgressBar& progress, std::int64_t length)
        : TableRecorder(app.shared), progress_(progress), pacer_(progress, app.platform())
    {
        // The bar counts bytes; a log too long for its range counts in steps.
        const std::int64_t max = length + 20;
        scale_ = 1 + max / INT_MAX;
        progress.SetMin(1);
        progress.SetMax(static_cast<int>(max / scale_));
        progress.SetVisible(true);
        progress.SetValue(1);
    }

    void MainLine(const LineFlow& lines) override
    {
        const std::int64_t nextPos = lines.NextPos();
        // The clock is consulted at most once per 64 KiB of input; the first look comes once
        // reading passes the first 64 KiB.
        if (nextPos < nextLook_) return;
        nextLook_ = nextPos + kBytesPerLook;
        pacer_.Reached(static_cast<int>(nextPos / scale_));
    }
    // Every announcement is appended in read order, repeats included.
    void AnnounceBoard(const std::string& item) override { boards.push_back(item); }
    // The read has stopped before the byte at pos: the bar shows it (and
    // the screen when it next repaints).
    void Stopped(std::int64_t pos) { progress_.SetValue(static_cast<int>(pos / scale_)); }

    // What the viewer's board and sender lists get, in the order read.
    std::vector<std::string> boards;
    std::vector<std::string> senders;

protected:
    // One sender per recorded message, in the order the records are made.
    void Recorded(const MessageRecord& record) override { senders.push_back(record.sender); }

private:
    ui::ProgressBar& progress_;
    ui::ProgressPacer pacer_;
    std::int64_t scale_ = 1;
    std::int64_t nextLook_ = kBytesPerLook;
};

} // namespace

void AddLogPatterns(ui::ComboBox& patterns, const std::string& logMask)
{
    // The empty entry stands for the configured log mask, so the selected first item is that mask.
    for (const char* pattern : {"", "*.MRK", "*.LOG", "*.TXT", "*.*", "*.BK*"})
        patterns.AddItem(*pattern ? std::string(pattern) : logMask);
    patterns.SetListIndex(0);
}

void BrowseTo(ui::DirListBox& folders, const std::string& folder, const std::function<void()>& changed)
{
    const std::string before = folders.Path();
    folders.SetPath(folder);
    if (folders.Path() == before) changed(); // the same folder raises no Change
}

void ListLastFirst(const ui::FileListBox& files, ui::ListBox& list)
{
    list.Clear();
    // Reversed, so the file listed last by File_List comes first in List1.
    for (int i = files.ListCount() - 1; i >= 0; --i) list.AddItem(files.List(i));
}

std::string ResolveLogPath(const std::string& folder, const std::string& name)
{
    // An absolute name, or no folder, is used as given. Example: folder "/logs" or "/logs/" with
    // name "a.LOG" both give "/logs/a.LOG".
    if (name.starts_with("/") || folder.empty()) return name;
    return folder.ends_with("/") ? folder + name : folder + "/" + name;
}

void ListBrowsedFolder(app::Shared& shared, const ui::DirListBox& folders, const ui::ComboBox& patterns,
                       ui::FileListBox& files, ui::Label& folderLabel)
{
    files.SetPattern(patterns.Text());
    shared.browsedFolder = folders.Path();
    files.SetPath(shared.browsedFolder);
    folderLabel.SetCaption(shared.browsedFolder);
}

void FitProgressBar(const ui::Form& dialog, ui::ProgressBar& bar, double statusBarHeight)
{
    const double room = dialog.InnerHeightTwips() - bar.Top();
    // The room below the bar's top is used only when it is positive and smaller than the status
    // bar. Example: inner height 4300 and top 3960 give 340, used when the status bar is 360.
    bar.SetHeight(room > 0 && room < statusBarHeight ? room : statusBarHeight);
}

void ListReadTitles(LogViewerPort& viewer, const app::Shared& shared, int count, int first)
{
    std::vector<std::string> titles;
    titles.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) titles.push_back(shared.messages[static_cast<std::size_t>(i)].title);
    viewer.AddTitles(std::move(titles));
    // The board order starts at its first entry, and the access order starts at the entry the
    // last-read pointer gives.
    viewer.SelectBoardOrderEntry(0);
    viewer.SelectAccessOrderEntry(first);
}

void CloseEmptyRead(app::Application& app, LogViewerPort* viewer)
{
    if (viewer) viewer->Window().Unload();
    app.main().NoLogState(true);
    app.shared.logLoaded = 0;
    app.shared.browsedFolder = app.shared.savedFolder;
}

void MenusAfterRead(app::Application& app, bool search)
{
    app::Commands& c = app.commands;
    const app::HostType host = app.shared.netSettings.hostType;
    // A command whose window is not part of the program stays off.
    c.displayOrder.SetEnabledIfAvailable(host != app::HostType::Mash && host != app::HostType::ErikaK);
    c.cutLog.SetEnabledIfAvailable(!search && host != app::HostType::ErikaK);
    c.search.SetEnabled(false);
}

File_IO::File_IO(app::Application& app) : ui::Form(app.desktop(), "File_IO", ui::FormKind::Dialog), app_(app)
{
    SetCaption("ﾛｸﾞﾌｧｲﾙ選択");
    SetHelpContextID(kHelpContextChooser);
    Move(0, 0, 6720, 4740);
    Label4.Move(120, 120, 2760, 240);
    File_Name.Move(120, 390, 2760, 300);
    List1.Move(120, 750, 2760, 2340);
    List1.SetFontName(ui::kFixedFont);
    Label2.Move(3000, 120, 2280, 240);
    Label3.Move(3000, 390, 2280, 240);
    Dir_Name.Move(3000, 750, 2280, 2340);
    Label5.Move(120, 3210, 2760, 240);
    Combo1.Move(120, 3480, 2760, 300);
    Label1.Move(3000, 3210, 2280, 240);
    Sel_Drive.Move(3000, 3480, 2280, 300);
    Command1.Move(5460, 390, 1080, 360);
    Command1.SetDefault(true);
    Command2.Move(5460, 870, 1080, 360);
    Command2.SetCancel(true);
    Command8.Move(5460, 1350, 1080, 360);
    ProgressBar1.Move(120, 3960, 6420, 240);
    File_List.Move(5460, 1830, 1080, 1260);
    // File_List is never shown; it only supplies the names that RefillList copies into List1.
    File_List.SetVisible(false);

    Combo1.onClick = [this] { Combo1_Click(); };
    Dir_Name.onChange = [this] { Dir_Name_Change(); };
    Sel_Drive.onChange = [this] { Sel_Drive_Change(); };
    List1.onClick = [this] { List1_Click(); };
    List1.onDblClick = [this] { List1_DblClick(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
}

void File_IO::Form_Load()
{
    app::Shared& shared = app_.shared;
    CentreOnScreen();

    AddLogPatterns(Combo1, shared.netSettings.logMask);

    // The folder in use before browsing is kept, so Cancel and an empty read can restore it.
    shared.savedDrive = std::string(1, '/'); // no drives: the one root
    shared.savedFolder = shared.browsedFolder;

    std::string folder = shared.netSettings.logDir;
    if (!app::textfile::DirExists(folder)) {
        app_.MsgBox("ログフォルダ「" + folder + "」が見つかりません。\nプログラムのフォルダを表示します。",
                    ui::kMbExclamation, app::kGuidanceTitle);
        folder = shared.programFolder;
    }
    BrowseTo(Dir_Name, folder, [this] { Dir_Name_Change(); });
    Sel_Drive.SetDrive("/");
    Label3.SetCaption(shared.browsedFolder);
    RefillList();

    ProgressBar1.SetVisible(false);
    FitProgressBar(*this, ProgressBar1, app_.main().statusBar.Height());
}

void File_IO::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The close box counts as Cancel.
    if (unloadMode != ui::kCloseByUser) return;
    // Setting cancel stops the default close; Command2_Click unloads the form itself and restores
    // the folder.
    cancel = 1;
    Command2_Click();
}

void File_IO::RefillList() { ListLastFirst(File_List, List1); }

void File_IO::Combo1_Click()
{
    File_List.SetPattern(Combo1.Text());
    File_Name.SetText("");
    RefillList();
}

void File_IO::Dir_Name_Change()
{
    ListBrowsedFolder(app_.shared, Dir_Name, Combo1, File_List, Label3);
    File_Name.SetText("");
    RefillList();
}

void File_IO::Sel_Drive_Change()
{
    Dir_Name.SetPath(Sel_Drive.Drive());
    File_Name.SetText("");
    RefillList();
}

void File_IO::List1_Click() { File_Name.SetText(List1.Text()); }

void File_IO::List1_DblClick()
{
    File_Name.SetText(List1.Text());
    LOG_READ();
}

void File_IO::Command2_Click()
{
    Unload();
    app_.shared.browsedFolder = app_.shared.savedFolder;
}

void File_IO::Command8_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

void File_IO::LOG_READ()
{
    app::Shared& shared = app_.shared;
    // The table is emptied before any check, so a read that stops on a missing name or a failed
    // open leaves it empty.
    shared.messages.clear();
    const std::string name = File_Name.Text();
    if (name.empty()) {
        app_.MsgBox("ファイルが選択されていません。\n【ファイルリストボックス】から選択してください。",
                    ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    // The log is reopened by this path for every message shown.
    const std::string path = ResolveLogPath(shared.browsedFolder, name);
    LogReader reader;
    if (!reader.Open(path)) {
        app_.MsgBox("ログファイル【" + name + "】を開けません。\n" + reader.error(), ui::kMbExclamation,
                    app::kGuidanceTitle);
        return;
    }

    SetMousePointer(ui::kPointerHourglass);
    shared.logLoaded = 1;
    shared.offerMissingEntries = 0; // set again only when this read reaches the end of the log
    // viewer can be null; every later use of it checks for that first.
    LogViewerPort* viewer = OpenViewer(app_, false);
    if (viewer) viewer->Window().SetCaption(name);
    shared.logPath = path;

    ReadRecorder recorder(app_, ProgressBar1, reader.size());
    ParseEnd end = ParseEnd::EndOfFile;
    // With no grammar for the host, end stays EndOfFile and nothing is recorded, so the read ends
    // as an empty one.
    if (std::unique_ptr<HostGrammar> grammar = MakeGrammar(shared.netSettings.hostType))
        end = ParseLog(reader, *grammar, shared, recorder);
    recorder.Stopped(reader.NextOffset());
    if (viewer) {
        viewer->AddBoardEntries(std::move(recorder.boards));
        viewer->AddSenders(std::move(recorder.senders));
    }
    // The error text is copied before Close.
    const std::string readError = reader.error();
    reader.Close();
    const int count = recorder.Count();
    // offerMissingEntries is set back to 1 only on the last branch, when the read neither hit the
    // message limit nor failed.
    if (end == ParseEnd::Limit) {
        app_.MsgBox("読み込みメッセージ数制限オーバーです。\nTOMAL97 は、【4,000】メッセージまでです。", ui::kMbStop,
                    app::kLimitTitle);
    } else if (end == ParseEnd::ReadError) {
        app_.MsgBox("ログファイル【" + name + "】を最後まで読み込めませんでした。\n" + readError, ui::kMbExclamation,
                    app::kGuidanceTitle);
    } else {
        shared.offerMissingEntries = 1;
    }

    // An empty read unloads the viewer and clears logLoaded. The progress bar is still reset and
    // the dialog unloaded below.
    if (count == 0) {
        app_.MsgBox("読み込みメッセージ数【0件】です。", ui::kMbInformation, app::kGuidanceTitle);
        CloseEmptyRead(app_, viewer);
    } else {
        // The returned index is the access-order entry to select first.
        const int first = UpdateLastReadPointer(app_, name, count);
        if (viewer) ListReadTitles(*viewer, shared, count, first);
        MenusAfterRead(app_);
        SetMousePointer(ui::kPointerDefault);
        app_.main().statusBar.SetPanelText(5, "ｱｸｾｽ順");
    }

    // Every read that got past opening the log resets the bar and closes the dialog, whatever its
    // outcome.
    ProgressBar1.SetVisible(false);
    ProgressBar1.SetValue(ProgressBar1.Min());
    Unload();
}

} // namespace logread
