/*
 * Runs the search dialog. The hidden folder and file boxes list the network's log folder under the
 * chosen pattern, and List1 shows those names last first; the user moves names into List2, the
 * targets. OK resolves each target against the log folder and searches them with a progress bar
 * counted in logs, then lists the matches in the viewer or closes it when none were found. Load
 * saves the browsed folder, and Cancel or the close box puts it back.
 */
#include "logread/K_IO.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/TextFile.h"
#include "logread/File_IO.h"
#include "logread/LogFind.h"
#include "logread/LogViewerPort.h"

namespace logread {

namespace {

constexpr int kHelpContextSearch = 47;

} // namespace

K_IO::K_IO(app::Application& app) : ui::Form(app.desktop(), "K_IO", ui::FormKind::Dialog), app_(app)
{
    SetCaption("検索");
    SetHelpContextID(kHelpContextSearch);
    Move(0, 0, 8040, 4440);
    Label4.Move(120, 120, 2760, 240);
    List1.Move(120, 390, 2760, 3060);
    // Several names can be selected at once; Command3 moves them all in one click.
    List1.SetMultiSelect(2);
    List1.SetFontName(ui::kFixedFont);
    Command3.Move(3000, 1170, 1080, 360);
    Command4.Move(3000, 1650, 1080, 360);
    Label1.Move(4200, 120, 2400, 240);
    List2.Move(4200, 390, 2400, 2220);
    // Targets are kept sorted, so LOG_FIND searches them in name order, not in the order they were
    // added.
    List2.SetSorted(true);
    List2.SetFontName(ui::kFixedFont);
    Label2.Move(4200, 2730, 2400, 240);
    Text1.Move(4200, 3000, 2400, 300);
    Command1.Move(6780, 390, 1080, 360);
    Command1.SetDefault(true);
    Command2.Move(6780, 870, 1080, 360);
    Command2.SetCancel(true);
    Command8.Move(6780, 1350, 1080, 360);
    ProgressBar1.Move(120, 3570, 7740, 240);
    // The hidden listing controls share one spot; they still list files while invisible.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Sel_Drive, &Dir_Name, &File_List, &Combo1, &Label3}) {
        c->Move(6780, 1830, 1080, 300);
        c->SetVisible(false);
    }
    // Tab order covers only the visible controls, in the order given.
    int tab = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&List1, &Command3, &Command4, &List2, &Text1, &Command1,
                                                              &Command2, &Command8})
        c->SetTabIndex(tab++);

    Combo1.onClick = [this] { Combo1_Click(); };
    Dir_Name.onChange = [this] { Dir_Name_Change(); };
    List1.onDblClick = [this] { List1_DblClick(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
}

void K_IO::Form_Load()
{
    app::Shared& shared = app_.shared;
    CentreOnScreen();
    AddLogPatterns(Combo1, shared.netSettings.logMask);

    // Cancel restores browsedFolder from savedFolder, since Dir_Name_Change overwrites it while
    // the dialog is open.
    shared.savedDrive = std::string(1, '/'); // no drives: the one root
    shared.savedFolder = shared.browsedFolder;
    // Unlike the chooser there is no fallback folder: Dir_Name is not moved, so the file box may
    // have no path, and RefillList then leaves List1 empty.
    if (!app::textfile::DirExists(shared.netSettings.logDir)) {
        // The targets are opened in the log folder: without it there is
        // nothing to search.
        app_.MsgBox("ログフォルダ「" + shared.netSettings.logDir + "」が見つかりません。", ui::kMbExclamation,
                    app::kGuidanceTitle);
    } else {
        // BrowseTo runs Dir_Name_Change even when the folder box already showed the log folder, so
        // the file box is always set to it.
        BrowseTo(Dir_Name, shared.netSettings.logDir, [this] { Dir_Name_Change(); });
    }
    Sel_Drive.SetDrive("/");
    Label3.SetCaption(shared.browsedFolder);
    RefillList();

    ProgressBar1.SetVisible(false);
    FitProgressBar(*this, ProgressBar1, app_.main().statusBar.Height());
}

void K_IO::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The close box counts as Cancel.
    if (unloadMode != ui::kCloseByUser) return;
    cancel = 1;
    Command2_Click();
}

void K_IO::RefillList()
{
    // With no path set the file box lists nothing worth showing, so List1 is only cleared.
    if (File_List.Path().empty()) {
        List1.Clear();
        return;
    }
    ListLastFirst(File_List, List1);
}

void K_IO::Combo1_Click()
{
    File_List.SetPattern(Combo1.Text());
    RefillList();
}

void K_IO::Dir_Name_Change()
{
    ListBrowsedFolder(app_.shared, Dir_Name, Combo1, File_List, Label3);
    RefillList();
}

void K_IO::List1_DblClick()
{
    // A double-click moves one name from all logs to the targets, like Command3 for a single item.
    const int i = List1.ListIndex();
    if (i < 0 || i >= List1.ListCount()) return; // no current log
    List2.AddItem(List1.List(i));
    List1.RemoveItem(i);
}

bool K_IO::TellEmpty()
{
    // An empty List1 means either that every name has been moved or that the folder listed none.
    if (List1.ListCount() > 0) return false;
    app_.MsgBox("全ログファイルが空です。", ui::kMbInformation, app::kGuidanceTitle);
    return true;
}

void K_IO::Command3_Click()
{
    if (TellEmpty()) return;
    if (List1.SelCount() == 0) {
        app_.MsgBox(
            "検索対象ログファイルに追加するログファイルが選択されていません。\n【全ログファイル】から選択してくだ"
            "さい。",
            ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    // i is not advanced after a removal, because the next name shifts into slot i. For example,
    // with 0 and 1 selected, removing 0 moves the old 1 to 0, where it is checked again.
    for (int i = 0; i < List1.ListCount();) {
        if (!List1.Selected(i)) {
            ++i;
            continue;
        }
        List2.AddItem(List1.List(i));
        List1.RemoveItem(i);
    }
}

void K_IO::Command4_Click()
{
    if (TellEmpty()) return;
    // Always takes index 0 until nothing is left, so the shifting never skips a name.
    while (List1.ListCount() > 0) {
        List2.AddItem(List1.List(0));
        List1.RemoveItem(0);
    }
}

void K_IO::Command1_Click()
{
    // A search needs both the text and at least one target; otherwise the message names what is
    // missing, and focus goes to Text1 only when the text is the missing part.
    const bool text = !Text1.Text().empty();
    const bool targets = List2.ListCount() > 0;
    if (text && targets) {
        LOG_FIND();
    } else if (!text && !targets) {
        app_.MsgBox("「対象検索ログファイル」及び「検索文字列」が指定させていません。", ui::kMbInformation);
    } else if (!text) {
        app_.MsgBox("検索文字列が指定させていません。", ui::kMbInformation);
        Text1.SetFocus();
    } else {
        app_.MsgBox("対象検索ログファイルが指定させていません。", ui::kMbInformation);
    }
}

void K_IO::Command2_Click()
{
    Unload();
    // Restored after Unload; any folder browsed during the dialog is forgotten.
    app_.shared.browsedFolder = app_.shared.savedFolder;
}

void K_IO::Command8_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

void K_IO::LOG_FIND()
{
    app::Shared& shared = app_.shared;
    const std::string text = Text1.Text();
    std::vector<std::string> paths;
    // Targets are resolved against the log folder, which is where the hidden boxes list them from,
    // not against browsedFolder.
    for (int i = 0; i < List2.ListCount(); ++i)
        paths.push_back(ResolveLogPath(shared.netSettings.logDir, List2.List(i)));

    SetMousePointer(ui::kPointerHourglass);
    // Set before the viewer opens; CloseEmptyRead sets it back to 0 when nothing is found.
    shared.logLoaded = 1;
    // The viewer may be null, and each later use checks it.
    LogViewerPort* viewer = OpenViewer(app_, true);
    if (viewer) viewer->Window().SetCaption("検索処理");
    ProgressBar1.SetMin(0);
    // The bar counts logs: with three targets it runs from 0 to 3.
    ProgressBar1.SetMax(static_cast<int>(paths.size()));
    ProgressBar1.SetVisible(true);
    ProgressBar1.SetValue(0);

    // The first callback moves the bar to the target reached and lets pending events run; the
    // second only lets events run.
    const SearchResult result = SearchLogs(
        shared, paths, text,
        [this](int target) {
            ProgressBar1.SetValue(target);
            app_.platform().DoEvents();
        },
        [this] { app_.platform().DoEvents(); });
    ProgressBar1.SetValue(ProgressBar1.Max()); // every log read
    // Exceeding the limit is reported, but whatever was found is still shown below.
    if (result.limit) {
        app_.MsgBox("読み込みメッセージ数制限オーバーです。\nTOMAL97 は、【4,000】メッセージまでです。", ui::kMbStop,
                    app::kLimitTitle);
    }
    if (!result.unreadable.empty()) {
        std::string names;
        // Each unreadable path is put on its own line of the message.
        for (const std::string& path : result.unreadable) names += "\n" + path;
        app_.MsgBox("次のログファイルを読み込めませんでした。" + names, ui::kMbExclamation, app::kGuidanceTitle);
    }

    // The pointer goes back to normal before the message box, and then the viewer and the log
    // state are dropped.
    if (result.count == 0) {
        SetMousePointer(ui::kPointerDefault);
        app_.MsgBox("検索文字列【 " + text + " 】は、見つかりませんでした。", ui::kMbInformation, app::kGuidanceTitle);
        CloseEmptyRead(app_, viewer);
    } else {
        if (viewer) {
            // Every message in the table is listed, with the access order at its first entry;
            // search results update no last-read pointer.
            ListReadTitles(*viewer, shared, shared.MessageCount(), 0);
            // Only a viewer window with a label named Label1 shows the search text.
            if (auto* label = dynamic_cast<ui::Label*>(viewer->Window().FindControl("Label1")))
                label->SetCaption("【 " + text + " 】");
        }
        // search=true keeps the log cutter off for results.
        MenusAfterRead(app_, true);
        SetMousePointer(ui::kPointerDefault);
        app_.main().statusBar.SetPanelText(5, "ｱｸｾｽ順");
    }

    // The bar is hidden and reset on both outcomes, and the dialog always unloads after a search.
    ProgressBar1.SetVisible(false);
    ProgressBar1.SetValue(ProgressBar1.Min());
    Unload();
}

} // namespace logread
