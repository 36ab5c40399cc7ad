/*
 * Runs a dialog for choosing logs to search. Hidden file controls list the log folder into
 * allLogs, and the add buttons move entries from allLogs to the sorted targetLogs. OK checks that
 * both a search text and a target are given, resolves each target against the log folder and hands
 * the paths to SearchLogs. SearchLogs drives the progress bar and keeps the window responsive
 * through two callbacks. Its result is either listed in a viewer or, when nothing matched, the
 * empty read is closed. The browsed folder is saved on load and put back on Cancel.
 */
#include "logread/SearchDialog.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/TextFile.h"
#include "logread/LogChooser.h"
#include "logread/LogFind.h"
#include "logread/LogViewerPort.h"

namespace logread {

namespace {

constexpr int kHelpContextSearch = 47;

} // namespace

SearchDialog::SearchDialog(app::Application& app)
    : ui::Form(app.desktop(), "SearchDialog", ui::FormKind::Dialog), app_(app)
{
    SetCaption("検索");
    SetHelpContextID(kHelpContextSearch);
    Move(0, 0, 8040, 4440);
    allLogsLabel.Move(120, 120, 2760, 240);
    allLogs.Move(120, 390, 2760, 3060);
    allLogs.SetMultiSelect(2);
    allLogs.SetFontName(ui::kFixedFont);
    addButton.Move(3000, 1170, 1080, 360);
    addAllButton.Move(3000, 1650, 1080, 360);
    targetLogsLabel.Move(4200, 120, 2400, 240);
    targetLogs.Move(4200, 390, 2400, 2220);
    targetLogs.SetSorted(true);
    targetLogs.SetFontName(ui::kFixedFont);
    searchTextLabel.Move(4200, 2730, 2400, 240);
    searchTextBox.Move(4200, 3000, 2400, 300);
    okButton.Move(6780, 390, 1080, 360);
    okButton.SetDefault(true);
    cancelButton.Move(6780, 870, 1080, 360);
    cancelButton.SetCancel(true);
    helpButton.Move(6780, 1350, 1080, 360);
    progressBar.Move(120, 3570, 7740, 240);
    // These controls take part in listing the folder but are never seen, so they are only parked
    // and hidden.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&driveList, &folderList, &fileListing, &patternCombo,
                                                              &browsedFolderLabel}) {
        c->Move(6780, 1830, 1080, 300);
        c->SetVisible(false);
    }
    SetTabOrder(
        {&allLogs, &addButton, &addAllButton, &targetLogs, &searchTextBox, &okButton, &cancelButton, &helpButton});

    // A new pattern or a new folder refills allLogs through RefillList.
    patternCombo.onClick = [this] { ApplyPattern(); };
    folderList.onChange = [this] { ListChosenFolder(); };
    allLogs.onDblClick = [this] { AddDoubleClickedLog(); };
    addButton.onClick = [this] { AddSelectedLogs(); };
    addAllButton.onClick = [this] { AddAllLogs(); };
    okButton.onClick = [this] { StartSearch(); };
    cancelButton.onClick = [this] { Cancel(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
}

void SearchDialog::Form_Load()
{
    app::Shared& shared = app_.shared;
    CentreOnScreen();
    AddLogPatterns(patternCombo, shared.netSettings.logMask);

    // savedFolder keeps the browsed folder so that Cancel can restore it after ListChosenFolder
    // has moved it.
    shared.savedDrive = std::string(1, '/'); // no drives: the one root
    shared.savedFolder = shared.browsedFolder;
    if (!app::textfile::DirExists(shared.netSettings.logDir)) {
        // The targets are opened in the log folder: without it there is
        // nothing to search.
        app_.MsgBox("ログフォルダ「" + shared.netSettings.logDir + "」が見つかりません。", ui::kMbExclamation,
                    app::kGuidanceTitle);
    } else {
        BrowseTo(folderList, shared.netSettings.logDir, [this] { ListChosenFolder(); });
    }
    driveList.SetDrive("/");
    browsedFolderLabel.SetCaption(shared.browsedFolder);
    RefillList();

    progressBar.SetVisible(false);
    FitProgressBar(*this, progressBar, app_.main().statusBar.Height());
}

// Only a close by the user is intercepted; other unloads pass through unchanged.
void SearchDialog::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The close box counts as Cancel.
    if (unloadMode != ui::kCloseByUser) return;
    // Setting cancel stops this unload, and Cancel then unloads the form itself after restoring
    // the folder.
    cancel = 1;
    Cancel();
}

void SearchDialog::RefillList()
{
    // With no folder listed there is nothing to show, so allLogs is emptied instead of refilled.
    if (fileListing.Path().empty()) {
        allLogs.Clear();
        return;
    }
    ListLastFirst(fileListing, allLogs);
}

void SearchDialog::ApplyPattern()
{
    fileListing.SetPattern(patternCombo.Text());
    RefillList();
}

void SearchDialog::ListChosenFolder()
{
    ListBrowsedFolder(app_.shared, folderList, patternCombo, fileListing, browsedFolderLabel);
    RefillList();
}

void SearchDialog::AddDoubleClickedLog()
{
    const int i = allLogs.ListIndex();
    // ListIndex is negative when no entry is current.
    if (i < 0 || i >= allLogs.ListCount()) return; // no current log
    targetLogs.AddItem(allLogs.List(i));
    allLogs.RemoveItem(i);
}

bool SearchDialog::TellEmpty()
{
    if (allLogs.ListCount() > 0) return false;
    app_.MsgBox("全ログファイルが空です。", ui::kMbInformation, app::kGuidanceTitle);
    return true;
}

void SearchDialog::AddSelectedLogs()
{
    if (TellEmpty()) return;
    if (allLogs.SelCount() == 0) {
        app_.MsgBox(
            "検索対象ログファイルに追加するログファイルが選択されていません。\n【全ログファイル】から選択してくだ"
            "さい。",
            ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    // i advances only past unselected entries, because removing entry i shifts the next one into
    // i. With entries A, B, C and A and B selected: A goes, B moves to 0 and goes, C moves to 0
    // and is skipped, so i becomes 1 and the loop ends.
    for (int i = 0; i < allLogs.ListCount();) {
        if (!allLogs.Selected(i)) {
            ++i;
            continue;
        }
        targetLogs.AddItem(allLogs.List(i));
        allLogs.RemoveItem(i);
    }
}

void SearchDialog::AddAllLogs()
{
    if (TellEmpty()) return;
    // Entry 0 is always taken, since each removal shifts the rest up.
    while (allLogs.ListCount() > 0) {
        targetLogs.AddItem(allLogs.List(0));
        allLogs.RemoveItem(0);
    }
}

void SearchDialog::StartSearch()
{
    const bool text = !searchTextBox.Text().empty();
    const bool targets = targetLogs.ListCount() > 0;
    if (text && targets) {
        SearchTargets();
    } else if (!text && !targets) {
        app_.MsgBox("「対象検索ログファイル」及び「検索文字列」が指定させていません。", ui::kMbInformation);
    } else if (!text) {
        app_.MsgBox("検索文字列が指定させていません。", ui::kMbInformation);
        searchTextBox.SetFocus();
    } else {
        app_.MsgBox("対象検索ログファイルが指定させていません。", ui::kMbInformation);
    }
}

void SearchDialog::Cancel()
{
    Unload();
    app_.shared.browsedFolder = app_.shared.savedFolder;
}

void SearchDialog::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

void SearchDialog::SearchTargets()
{
    app::Shared& shared = app_.shared;
    const std::string text = searchTextBox.Text();
    std::vector<std::string> paths;
    for (int i = 0; i < targetLogs.ListCount(); ++i)
        paths.push_back(ResolveLogPath(shared.netSettings.logDir, targetLogs.List(i)));

    SetMousePointer(ui::kPointerHourglass);
    // The viewer is opened for a loaded log; OpenViewer may give none, so each later use of the
    // viewer is guarded.
    shared.logLoaded = 1;
    LogViewerPort* viewer = OpenViewer(app_, true);
    if (viewer) viewer->Window().SetCaption("検索処理");
    progressBar.SetMin(0);
    // One step per target log; the first callback sets the bar to the index SearchLogs passes it.
    progressBar.SetMax(static_cast<int>(paths.size()));
    progressBar.SetVisible(true);
    progressBar.SetValue(0);

    const SearchResult result = SearchLogs(
        shared, paths, text,
        [this](int target) {
            progressBar.SetValue(target);
            app_.platform().DoEvents();
        },
        [this] { app_.platform().DoEvents(); });
    // The bar is set to its maximum, since the callback only reports the index of a target as it
    // starts.
    progressBar.SetValue(progressBar.Max()); // every log read
    if (result.limit) {
        app_.MsgBox("読み込みメッセージ数制限オーバーです。\nTOMAL97 は、【4,000】メッセージまでです。", ui::kMbStop,
                    app::kLimitTitle);
    }
    // Unreadable logs are named one per line in a single message.
    if (!result.unreadable.empty()) {
        std::string names;
        for (const std::string& path : result.unreadable) names += "\n" + path;
        app_.MsgBox("次のログファイルを読み込めませんでした。" + names, ui::kMbExclamation, app::kGuidanceTitle);
    }

    if (result.count == 0) {
        SetMousePointer(ui::kPointerDefault);
        app_.MsgBox("検索文字列【 " + text + " 】は、見つかりませんでした。", ui::kMbInformation, app::kGuidanceTitle);
        // Nothing was found, so the viewer opened for this search is closed again.
        CloseEmptyRead(app_, viewer);
    } else {
        if (viewer) {
            ListReadTitles(*viewer, shared, shared.MessageCount(), 0);
            if (auto* label = dynamic_cast<ui::Label*>(viewer->Window().FindControl("searchTextLabel")))
                label->SetCaption("【 " + text + " 】");
        }
        MenusAfterRead(app_, true);
        SetMousePointer(ui::kPointerDefault);
        app_.main().statusBar.SetPanelText(5, "ｱｸｾｽ順");
    }

    // Both outcomes hide and reset the bar before the dialog unloads.
    progressBar.SetVisible(false);
    progressBar.SetValue(progressBar.Min());
    Unload();
}

} // namespace logread
