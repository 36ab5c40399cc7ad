/*
 * Reads a chosen log into the message table and the viewer, and holds the helpers the search
 * dialog shares. The chooser lists the browsed folder's files under a pattern, last name first,
 * and a click puts a name in the name box. OK or a double-click resolves that name against the
 * browsed folder and parses the log with the host's grammar through ReadRecorder, which records
 * messages, gathers board entries and senders and moves the progress bar. It then reports the
 * limit or a read error, updates the last-read pointer and lists the titles, or closes an empty
 * read. Load saves the browsed folder, and Cancel and an empty read restore it.
 */
#include "logread/LogChooser.h"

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

    ReadRecorder(app::Application& app, ui::ProgressBar& progress, std::int64_t length)
        : TableRecorder(app.shared), progress_(progress), pacer_(progress, app.platform())
    {
        // The bar counts bytes; a log too long for its range counts in steps.
        const std::int64_t max = length + 20;
        // The bar range is an int, so bytes are divided by scale_. A 1,000-byte log gives max
        // 1,020 and scale 1. A 5,000,000,000-byte log gives max 5,000,000,020, which divided by
        // 2,147,483,647 is 2, so scale is 3 and the bar's max is 1,666,666,673.
        scale_ = 1 + max / INT_MAX;
        progress.SetMin(1);
        progress.SetMax(static_cast<int>(max / scale_));
        progress.SetVisible(true);
        progress.SetValue(1);
    }

    void MainLine(const LineFlow& lines) override
    {
        // The line is recorded first; the bar is only looked at once nextPos passes nextLook_,
        // that is, once per 64 KiB read.
        TableRecorder::MainLine(lines);
        const std::int64_t nextPos = lines.NextPos();
        if (nextPos < nextLook_) return;
        nextLook_ = nextPos + kBytesPerLook;
        // Scaled the same way as the maximum; the pacer decides when the bar shows it.
        pacer_.Reached(static_cast<int>(nextPos / scale_));
    }
    void AnnounceBoard(const std::string& item) override { boards.push_back(item); }
    // The read has stopped before the byte at pos: the bar shows it (and
    // the screen when it next repaints).
    void Stopped(std::int64_t pos) { progress_.SetValue(static_cast<int>(pos / scale_)); }

    // What the viewer's board and sender lists get, in the order read.
    std::vector<std::string> boards;
    std::vector<std::string> senders;

protected:
    // Each record passed here adds its sender, so senders follow the order in which messages were
    // recorded.
    void Recorded(const MessageRecord& record) override { senders.push_back(record.sender); }

private:
    ui::ProgressBar& progress_;
    ui::ProgressPacer pacer_;
    std::int64_t scale_ = 1;
    // The first look comes after the first 64 KiB.
    std::int64_t nextLook_ = kBytesPerLook;
};

} // namespace

void AddLogPatterns(ui::ComboBox& patterns, const std::string& logMask)
{
    // The empty entry stands for the network's log mask, so that mask becomes item 0, the one
    // picked below.
    for (const char* pattern : {"", "*.MRK", "*.LOG", "*.TXT", "*.*", "*.BK*"})
        patterns.AddItem(*pattern ? std::string(pattern) : logMask);
    patterns.SetListIndex(0);
}

void BrowseTo(ui::DirListBox& folders, const std::string& folder, const std::function<void()>& changed)
{
    const std::string before = folders.Path();
    folders.SetPath(folder);
    // Example: the box already shows /logs and folder is /logs; the path stays the same and no
    // Change fires, so changed is called here. When the path does change, the box's own Change
    // handler does the listing instead.
    if (folders.Path() == before) changed(); // the same folder raises no Change
}

void ListLastFirst(const ui::FileListBox& files, ui::ListBox& list)
{
    list.Clear();
    // Files A, B, C are listed as C, B, A.
    for (int i = files.ListCount() - 1; i >= 0; --i) list.AddItem(files.List(i));
}

std::string ResolveLogPath(const std::string& folder, const std::string& name)
{
    // A full path, or a name with no folder, is returned as it stands. Otherwise the two are
    // joined with one slash: "/logs" or "/logs/" with "a.log" both give "/logs/a.log".
    if (name.starts_with("/") || folder.empty()) return name;
    return folder.ends_with("/") ? folder + name : folder + "/" + name;
}

void ListBrowsedFolder(app::Shared& shared, const ui::DirListBox& folders, const ui::ComboBox& patterns,
                       ui::FileListBox& files, ui::Label& browsedFolderLabel)
{
    // The pattern is set before the path, so the new folder is listed under the chosen pattern.
    files.SetPattern(patterns.Text());
    shared.browsedFolder = folders.Path();
    files.SetPath(shared.browsedFolder);
    browsedFolderLabel.SetCaption(shared.browsedFolder);
}

void FitProgressBar(const ui::Form& dialog, ui::ProgressBar& bar, double statusBarHeight)
{
    // Example: inner height 4300 and bar top 3960 leave room 340. A 300-high status bar gives 300,
    // and a 400-high one is cut to 340. When there is no room left, the status-bar height is used.
    const double room = dialog.InnerHeightTwips() - bar.Top();
    bar.SetHeight(room > 0 && room < statusBarHeight ? room : statusBarHeight);
}

void ListReadTitles(LogViewerPort& viewer, const app::Shared& shared, int count, int first)
{
    std::vector<std::string> titles;
    titles.reserve(static_cast<std::size_t>(count));
    // count must not exceed the table's size; titles come from the table in the order they were
    // recorded.
    for (int i = 0; i < count; ++i) titles.push_back(shared.messages[static_cast<std::size_t>(i)].title);
    viewer.AddTitles(std::move(titles));
    viewer.SelectBoardOrderEntry(0);
    viewer.SelectAccessOrderEntry(first);
}

void CloseEmptyRead(app::Application& app, LogViewerPort* viewer)
{
    // The viewer may be null when none opened.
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

LogChooser::LogChooser(app::Application& app) : ui::Form(app.desktop(), "LogChooser", ui::FormKind::Dialog), app_(app)
{
    SetCaption("ﾛｸﾞﾌｧｲﾙ選択");
    SetHelpContextID(kHelpContextChooser);
    Move(0, 0, 6720, 4740);
    fileNameLabel.Move(120, 120, 2760, 240);
    fileNameBox.Move(120, 390, 2760, 300);
    logList.Move(120, 750, 2760, 2340);
    logList.SetFontName(ui::kFixedFont);
    folderLabel.Move(3000, 120, 2280, 240);
    browsedFolderLabel.Move(3000, 390, 2280, 240);
    folderList.Move(3000, 750, 2280, 2340);
    patternLabel.Move(120, 3210, 2760, 240);
    patternCombo.Move(120, 3480, 2760, 300);
    driveLabel.Move(3000, 3210, 2280, 240);
    driveList.Move(3000, 3480, 2280, 300);
    okButton.Move(5460, 390, 1080, 360);
    okButton.SetDefault(true);
    cancelButton.Move(5460, 870, 1080, 360);
    cancelButton.SetCancel(true);
    helpButton.Move(5460, 1350, 1080, 360);
    progressBar.Move(120, 3960, 6420, 240);
    // The hidden file box does the listing; logList shows its names in reverse.
    fileListing.Move(5460, 1830, 1080, 1260);
    fileListing.SetVisible(false);

    patternCombo.onClick = [this] { ApplyPattern(); };
    folderList.onChange = [this] { ListChosenFolder(); };
    driveList.onChange = [this] { BrowseChosenDrive(); };
    logList.onClick = [this] { TakeClickedName(); };
    logList.onDblClick = [this] { ReadDoubleClickedLog(); };
    okButton.onClick = [this] { ReadChosenLog(); };
    cancelButton.onClick = [this] { Cancel(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
}

void LogChooser::Form_Load()
{
    app::Shared& shared = app_.shared;
    CentreOnScreen();

    AddLogPatterns(patternCombo, shared.netSettings.logMask);

    shared.savedDrive = std::string(1, '/'); // no drives: the one root
    shared.savedFolder = shared.browsedFolder;

    std::string folder = shared.netSettings.logDir;
    // Unlike the search dialog, a missing log folder falls back to the program folder so there is
    // still something to browse.
    if (!app::textfile::DirExists(folder)) {
        app_.MsgBox("ログフォルダ「" + folder + "」が見つかりません。\nプログラムのフォルダを表示します。",
                    ui::kMbExclamation, app::kGuidanceTitle);
        folder = shared.programFolder;
    }
    BrowseTo(folderList, folder, [this] { ListChosenFolder(); });
    driveList.SetDrive("/");
    // ListChosenFolder, reached through BrowseTo, has already set browsedFolder.
    browsedFolderLabel.SetCaption(shared.browsedFolder);
    RefillList();

    progressBar.SetVisible(false);
    FitProgressBar(*this, progressBar, app_.main().statusBar.Height());
}

void LogChooser::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The close box counts as Cancel.
    if (unloadMode != ui::kCloseByUser) return;
    // The close is stopped because Cancel unloads by itself and restores the folder; other unload
    // modes go through.
    cancel = 1;
    Cancel();
}

void LogChooser::RefillList() { ListLastFirst(fileListing, logList); }

void LogChooser::ApplyPattern()
{
    fileListing.SetPattern(patternCombo.Text());
    // The name box is cleared whenever the list changes, so a name from the previous listing is
    // not kept.
    fileNameBox.SetText("");
    RefillList();
}

void LogChooser::ListChosenFolder()
{
    ListBrowsedFolder(app_.shared, folderList, patternCombo, fileListing, browsedFolderLabel);
    fileNameBox.SetText("");
    RefillList();
}

void LogChooser::BrowseChosenDrive()
{
    // If the path changes, the folder box's Change lists the drive's folder through
    // ListChosenFolder.
    folderList.SetPath(driveList.Drive());
    fileNameBox.SetText("");
    RefillList();
}

// A click only copies the name; the user may also type one.
void LogChooser::TakeClickedName() { fileNameBox.SetText(logList.Text()); }

void LogChooser::ReadDoubleClickedLog()
{
    fileNameBox.SetText(logList.Text());
    ReadLog();
}

void LogChooser::Cancel()
{
    Unload();
    app_.shared.browsedFolder = app_.shared.savedFolder;
}

void LogChooser::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

void LogChooser::ReadLog()
{
    app::Shared& shared = app_.shared;
    // The table is cleared before the name is checked, so even an empty name leaves no messages.
    shared.messages.clear();
    const std::string name = fileNameBox.Text();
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
    // A limit stop or a read error leaves this at 0; only a read that reaches the end of the log
    // sets it.
    shared.offerMissingEntries = 0; // set again only when this read reaches the end of the log
    LogViewerPort* viewer = OpenViewer(app_, false);
    if (viewer) viewer->Window().SetCaption(name);
    // Kept so that shown messages can be read again from this path.
    shared.logPath = path;

    ReadRecorder recorder(app_, progressBar, reader.size());
    ParseEnd end = ParseEnd::EndOfFile;
    // With no grammar, end stays EndOfFile and nothing is recorded, so the read ends as one with 0
    // messages.
    if (std::unique_ptr<HostGrammar> grammar = MakeGrammar(shared.netSettings.hostType))
        end = ParseLog(reader, *grammar, shared, recorder);
    // The bar shows where the read stopped, which falls short of full after an error or the limit.
    recorder.Stopped(reader.NextOffset());
    if (viewer) {
        viewer->AddBoardEntries(std::move(recorder.boards));
        viewer->AddSenders(std::move(recorder.senders));
    }
    const std::string readError = reader.error();
    reader.Close();
    const int count = recorder.Count();
    if (end == ParseEnd::Limit) {
        app_.MsgBox("読み込みメッセージ数制限オーバーです。\nTOMAL97 は、【4,000】メッセージまでです。", ui::kMbStop,
                    app::kLimitTitle);
    } else if (end == ParseEnd::ReadError) {
        app_.MsgBox("ログファイル【" + name + "】を最後まで読み込めませんでした。\n" + readError, ui::kMbExclamation,
                    app::kGuidanceTitle);
    } else {
        shared.offerMissingEntries = 1;
    }

    if (count == 0) {
        app_.MsgBox("読み込みメッセージ数【0件】です。", ui::kMbInformation, app::kGuidanceTitle);
        CloseEmptyRead(app_, viewer);
    } else {
        // Example: the pointer names the same log with 10 messages. A read of 15 selects index 10,
        // the first new message; a read of 10 selects 9, the last one; a different log, or no
        // earlier count, selects 0.
        const int first = UpdateLastReadPointer(app_, name, count);
        if (viewer) ListReadTitles(*viewer, shared, count, first);
        MenusAfterRead(app_);
        SetMousePointer(ui::kPointerDefault);
        app_.main().statusBar.SetPanelText(5, "ｱｸｾｽ順");
    }

    // Both outcomes reset the bar and unload, while the early returns above leave the dialog open
    // for another try.
    progressBar.SetVisible(false);
    progressBar.SetValue(progressBar.Min());
    Unload();
}

} // namespace logread
