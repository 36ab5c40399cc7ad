/*
 * A child window that shows one upload-file entry at a time together with its check.
 * CheckUploadFile checks the host, that the file exists and its encoding, lists the entries and
 * hands them to ShowEntries. 前 and 後 only move the hidden list's index; its click handler,
 * CheckChosenEntry, reads the file again and shows that entry's check. Form_Load switches off
 * main-window commands while the window is open, and CloseChecker switches them back on, depending
 * on whether a log is loaded, before unloading.
 */
#include "writer/UploadFileChecker.h"

#include "addressing/RecipientIdViewer.h"
#include "app/Application.h"
#include "app/DateText.h"
#include "app/MainWindow.h"
#include "app/Registry.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "logread/LogChooser.h"
#include "writer/EditorHandOver.h"

namespace writer {
namespace {

// Inner size of the window at design time, in twips.
constexpr double kInnerWidth = 9240;
constexpr double kInnerHeight = 5760;

// Shows the configured upload path with the read error on the next line.
void Unreadable(app::Application& app, const std::string& error)
{
    app.MsgBox("『一括アップロードファイル』【" + app.shared.netSettings.uploadFile + "】を読み込めませんでした。\n" +
                   error,
               ui::kMbExclamation, app::kGuidanceTitle);
}

} // namespace

UploadFileChecker::UploadFileChecker(app::Application& app)
    : ui::Form(app.desktop(), "UploadFileChecker", ui::FormKind::Child), app_(app)
{
    SetCaption("一括アップファイルの書式チェック");
    SetControlBox(false);
    SetSizable(true);
    // The outer size is the inner design size plus 120 by 465 twips, which is 9360 by 6225.
    Move(0, 0, kInnerWidth + 120, kInnerHeight + 465);

    entryList.Move(240, 240, 972, 228);
    // The list only holds the names and the current index; the window shows one entry at a time.
    entryList.SetVisible(false);
    fileHeading.Move(120, 120, 720, 264);
    filePathLabel.Move(960, 120, 5892, 732);
    endFaultLabel.Move(1680, 0, 5412, 372);
    entryNumberLabel.Move(7440, 120, 612, 372);
    entryCountSeparator.Move(8040, 120, 372, 372);
    entryCountLabel.Move(8400, 120, 612, 372);
    previousButton.Move(6960, 480, 972, 372);
    nextButton.Move(8040, 480, 972, 372);
    cancelButton.Move(8040, 960, 972, 372);
    entryNameHeading.Move(144, 1008, 2400, 264);
    entryNameLabel.Move(2760, 960, 1812, 372);
    kindHeading.Move(120, 1440, 1440, 264);
    kindLabel.Move(1680, 1440, 7452, 732);
    titleHeading.Move(144, 2400, 960, 264);
    titleLabel.Move(1200, 2280, 7932, 372);
    entryText.Move(0, 2880, 9252, 2892);
    entryText.SetMultiLine(true);
    entryText.SetScrollBars(2);
    // Every visible control takes the fixed font; entryList is left out because it is never shown.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &fileHeading, &filePathLabel, &endFaultLabel, &entryNumberLabel, &entryCountSeparator, &entryCountLabel,
             &previousButton, &nextButton, &cancelButton, &entryNameHeading, &entryNameLabel, &kindHeading, &kindLabel,
             &titleHeading, &titleLabel, &entryText})
        c->SetFontName(ui::kFixedFont);
    cancelButton.SetCancel(true);

    // Selecting an entry, 前, 後 and ｷｬﾝｾﾙ each run one member function.
    entryList.onClick = [this] { CheckChosenEntry(); };
    previousButton.onClick = [this] { ShowPreviousEntry(); };
    nextButton.onClick = [this] { ShowNextEntry(); };
    cancelButton.onClick = [this] { CloseChecker(); };
}

void UploadFileChecker::Form_Load()
{
    app::MainWindow& mainWindow = app_.main();
    mainWindow.statusBar.SetPanelText(1, "TOMAL97 テスト版");
    mainWindow.statusBar.SetPanelText(2, "ｱｰﾃｨｸﾙ数");
    mainWindow.statusBar.SetPanelText(3, "容量");
    const std::tm now = app_.Now();
    mainWindow.statusBar.SetPanelText(4, app::DateYYMMDD(now) + app::WeekdayMark(now));

    entryText.SetFontName(ui::kFixedFont);
    // If no entry is chosen yet and the index is -1, this label reads 0.
    entryNumberLabel.SetCaption(std::to_string(entryList.ListIndex() + 1));
    filePathLabel.SetCaption(app_.shared.netSettings.uploadFile);

    // These commands stay off until CloseChecker turns them back on, directly or through
    // NoLogState or MenusAfterRead.
    app::Commands& c = app_.commands;
    c.openLog.SetEnabled(false);
    c.closeLog.SetEnabled(false);
    mainWindow.quotedNameMenu.SetEnabled(false);
    c.quit.SetMenuEnabled(false); // the exit button stays
    c.checkUploadFile.SetEnabled(false);
    c.newArticle.SetEnabled(false);
    c.newMail.SetEnabled(false);
    c.networkList.SetEnabled(false);
    c.displayOrder.SetEnabled(false);
    c.cutLog.SetEnabled(false);
    // A search would open its results over the checker, and closing them
    // would bring back the commands the checker keeps off.
    c.search.SetEnabled(false);

    // Stays hidden until an entry's check reports an end fault.
    endFaultLabel.SetVisible(false);
}

// Takes the entries, fills the list and sets the count. Index 0 is set only when there is at least
// one entry.
void UploadFileChecker::ShowEntries(std::vector<UploadEntry> entries)
{
    entries_ = std::move(entries);
    for (const UploadEntry& entry : entries_) entryList.AddItem(entry.name);
    entryCountLabel.SetCaption(std::to_string(entries_.size()));
    if (!entries_.empty()) entryList.SetListIndex(0);
}

void UploadFileChecker::CheckChosenEntry()
{
    const int i = entryList.ListIndex();
    // Guards against an index of -1 or one past the entries.
    if (i < 0 || i >= static_cast<int>(entries_.size())) return;
    const UploadEntry& entry = entries_[static_cast<std::size_t>(i)];
    SetMousePointer(ui::kPointerHourglass);
    endFaultLabel.SetVisible(false);
    entryNumberLabel.SetCaption(std::to_string(i + 1));
    entryNameLabel.SetCaption(entry.name);

    // The file is read again on each selection, so its current bytes are checked at the offsets
    // found when it was listed.
    std::string bytes;
    std::string error;
    // On a read failure the three fields are cleared, so the previous entry's check is not left
    // beside this entry's name.
    if (!app::textfile::ReadFileBytes(app_.shared.netSettings.uploadFile, bytes, &error)) {
        kindLabel.SetCaption("");
        titleLabel.SetCaption("");
        entryText.SetText("");
        SetMousePointer(ui::kPointerDefault);
        Unreadable(app_, error);
        return;
    }
    const EntryCheck check =
        CheckUploadEntry(bytes, entry, app_.shared.netSettings.hostType, app_.shared.netSettings.groupMail);
    kindLabel.SetCaption(check.kind);
    titleLabel.SetCaption(check.title);
    // The label was hidden above, so a fault from the previous entry does not carry over.
    if (check.endFault) {
        endFaultLabel.SetCaption(kEndFault);
        endFaultLabel.SetVisible(true);
    }
    // Only mail entries send their recipients to the viewer; a board entry leaves the viewer as it
    // was.
    if (entry.mail) app_.form<addressing::RecipientIdViewer>().ShowRecipients(check.recipients);
    entryText.SetText(check.text);
    SetMousePointer(ui::kPointerDefault);
}

void UploadFileChecker::ShowPreviousEntry()
{
    // At the first entry a message is shown and the index does not wrap.
    if (entryList.ListIndex() > 0) {
        entryList.SetListIndex(entryList.ListIndex() - 1);
        return;
    }
    app_.MsgBox("書き込みの【先頭】です。\nこれ以上、【前】にすることはできません。", ui::kMbInformation,
                app::kGuidanceTitle);
}

void UploadFileChecker::ShowNextEntry()
{
    // With 3 entries, index 2 is the last one: 2 < 2 fails, so the message is shown.
    if (entryList.ListIndex() < static_cast<int>(entries_.size()) - 1) {
        entryList.SetListIndex(entryList.ListIndex() + 1);
        return;
    }
    app_.MsgBox("【最後】の書き込みです。\nこれ以上、【後】にすることはできません。", ui::kMbInformation,
                app::kGuidanceTitle);
}

// ｷｬﾝｾﾙ: the main window's commands back as the viewer (if one is open)
// or an active network without a log has them.
void UploadFileChecker::CloseChecker()
{
    const app::Shared& shared = app_.shared;
    app::Commands& c = app_.commands;
    // Only the value 1 counts as a loaded log.
    const bool logLoaded = shared.logLoaded == 1;
    if (logLoaded) c.closeLog.SetEnabled(true);
    else app_.main().NoLogState(true);
    c.quit.SetEnabled(true);
    c.checkUploadFile.SetEnabledIfAvailable(true);
    endFaultLabel.SetVisible(false);
    app_.main().quotedNameMenu.SetEnabled(true);
    // The display orders as the read left them; the log cutter cuts the
    // read log, never search results.
    if (logLoaded) logread::MenusAfterRead(app_, shared.searchViewerOpen == 1);
    Unload();
}

void UploadFileChecker::Form_Resize()
{
    const double w = ScaleWidth();
    const double h = ScaleHeight();
    entryText.SetWidth(w);
    // The text box fills the space below its top. If the window is shorter than that top (for
    // example 2000 against 2880), the old height stays.
    if (h - entryText.Top() > 0) entryText.SetHeight(h - entryText.Top());
    // Settings are saved on every resize.
    app::SaveRegistrySettings(app_);
}

// Runs only for the BigModel and Pidius hosts; for any other host it returns without a message.
void CheckUploadFile(app::Application& app)
{
    const app::Shared& shared = app.shared;
    if (shared.netSettings.hostType != app::HostType::BigModel && shared.netSettings.hostType != app::HostType::Pidius)
        return;
    if (!app::textfile::Exists(shared.netSettings.uploadFile)) {
        app.MsgBox("『一括アップロードファイル』が見つかりません。", ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    // An upload file an editor turned into UTF-8 is read as it was written.
    if (std::string problem; !RestoreUploadFileEncoding(app, problem)) {
        app.MsgBox(problem, ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    std::vector<UploadEntry> entries;
    std::string error;
    if (!ListUploadEntries(shared.netSettings.uploadFile, entries, &error)) return Unreadable(app, error);
    if (entries.empty()) {
        app.MsgBox("書き込みメッセージ数【0件】です。", ui::kMbStop, app::kGuidanceTitle);
        return;
    }
    // Fetches the checker window and hands it the entries, which makes it check the first one.
    app.form<UploadFileChecker>().ShowEntries(std::move(entries));
}

} // namespace writer
