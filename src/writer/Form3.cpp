/*
 * Opens the upload-file format checker on BigModel and Pidius hosts, and steps through the file's
 * entries one at a time. CHK_Click runs first: it restores the file's encoding, lists its entries
 * and hands them to the child window with ShowEntries. Each selection rereads the file and shows
 * that entry's kind, title, text and end fault, and gives a mail entry's recipients to
 * addressing::Form4. Form_Load turns off the main window's commands while the checker is open, and
 * Command1_Click turns them back on before unloading, so the two calls come as a pair.
 */
#include "writer/Form3.h"

#include <fstream>
#include <iterator>

#include "addressing/Form4.h"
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

// The file is read in binary, so the checker sees its bytes as they are on disk. False only when
// it cannot be opened or a read error leaves the stream bad; an empty file reads as no bytes and
// succeeds.
bool ReadUploadFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

void Unreadable(app::Application& app)
{
    app.MsgBox("『一括アップロードファイル』【" + app.shared.netSettings.uploadFile + "】を読み込めませんでした。",
               ui::kMbExclamation, app::kGuidanceTitle);
}

} // namespace

Form3::Form3(app::Application& app) : ui::Form(app.desktop(), "Form3", ui::FormKind::Child), app_(app)
{
    SetCaption("一括アップファイルの書式チェック");
    SetControlBox(false);
    SetSizable(true);
    Move(0, 0, kInnerWidth + 120, kInnerHeight + 465);

    List1.Move(240, 240, 972, 228);
    // List1 is never shown: it holds the entry names and the selected index that Label4, Command3
    // and Command4 go by.
    List1.SetVisible(false);
    Label11.Move(120, 120, 720, 264);
    Label12.Move(960, 120, 5892, 732);
    Label13.Move(1680, 0, 5412, 372);
    Label4.Move(7440, 120, 612, 372);
    Label5.Move(8040, 120, 372, 372);
    Label3.Move(8400, 120, 612, 372);
    Command3.Move(6960, 480, 972, 372);
    Command4.Move(8040, 480, 972, 372);
    Command1.Move(8040, 960, 972, 372);
    Label1.Move(144, 1008, 2400, 264);
    Label2.Move(2760, 960, 1812, 372);
    Label6.Move(120, 1440, 1440, 264);
    Label7.Move(1680, 1440, 7452, 732);
    Label8.Move(144, 2400, 960, 264);
    Label10.Move(1200, 2280, 7932, 372);
    Text1.Move(0, 2880, 9252, 2892);
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(2);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label11, &Label12, &Label13, &Label4, &Label5, &Label3,
                                                              &Command3, &Command4, &Command1, &Label1, &Label2,
                                                              &Label6, &Label7, &Label8, &Label10, &Text1})
        c->SetFontName(ui::kFixedFont);
    // Escape presses Command1, so leaving by the keyboard also brings the commands back.
    Command1.SetCancel(true);

    List1.onClick = [this] { List1_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void Form3::Form_Load()
{
    app::MainWindow& mdi = app_.main();
    mdi.statusBar.SetPanelText(1, "TOMAL97 テスト版");
    mdi.statusBar.SetPanelText(2, "ｱｰﾃｨｸﾙ数");
    mdi.statusBar.SetPanelText(3, "容量");
    const std::tm now = app_.Now();
    mdi.statusBar.SetPanelText(4, app::DateYYMMDD(now) + app::WeekdayMark(now));

    Text1.SetFontName(ui::kFixedFont);
    Label4.SetCaption(std::to_string(List1.ListIndex() + 1));
    Label12.SetCaption(app_.shared.netSettings.uploadFile);

    // Each command turned off here is turned back on in Command1_Click; one added here needs its
    // match there, or it stays off after the checker closes.
    app::Commands& c = app_.commands;
    c.openLog.SetEnabled(false);
    c.closeLog.SetEnabled(false);
    mdi.quotedNameMenu.SetEnabled(false);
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

    Label13.SetVisible(false);
}

void Form3::ShowEntries(std::vector<UploadEntry> entries)
{
    // The entries are stored before the names are added, so a List1 index is also an index into
    // entries_.
    entries_ = std::move(entries);
    for (const UploadEntry& entry : entries_) List1.AddItem(entry.name);
    Label3.SetCaption(std::to_string(entries_.size()));
    if (!entries_.empty()) List1.SetListIndex(0);
}

void Form3::List1_Click()
{
    const int i = List1.ListIndex();
    // An index outside entries_ (no selection) does nothing, which leaves the labels showing the
    // last entry.
    if (i < 0 || i >= static_cast<int>(entries_.size())) return;
    const UploadEntry& entry = entries_[static_cast<std::size_t>(i)];
    SetMousePointer(ui::kPointerHourglass);
    // The end-fault label is hidden first, so a fault of the entry shown before does not carry
    // over.
    Label13.SetVisible(false);
    Label4.SetCaption(std::to_string(i + 1));
    Label2.SetCaption(entry.name);

    std::string bytes;
    // The file is read again on each selection, so the check sees it as it stands now. On failure
    // the fields are cleared, so no stale entry stays on screen.
    if (!ReadUploadFile(app_.shared.netSettings.uploadFile, bytes)) {
        Label7.SetCaption("");
        Label10.SetCaption("");
        Text1.SetText("");
        SetMousePointer(ui::kPointerDefault);
        Unreadable(app_);
        return;
    }
    const EntryCheck check =
        CheckUploadEntry(bytes, entry, app_.shared.netSettings.hostType, app_.shared.netSettings.groupMail);
    Label7.SetCaption(check.kind);
    Label10.SetCaption(check.title);
    if (check.endFault) {
        Label13.SetCaption(kEndFault);
        Label13.SetVisible(true);
    }
    if (entry.mail) app_.form<addressing::Form4>().ShowRecipients(check.recipients);
    Text1.SetText(check.text);
    SetMousePointer(ui::kPointerDefault);
}

void Form3::Command3_Click()
{
    if (List1.ListIndex() > 0) {
        List1.SetListIndex(List1.ListIndex() - 1);
        return;
    }
    app_.MsgBox("書き込みの【先頭】です。\nこれ以上、【前】にすることはできません。", ui::kMbInformation,
                app::kGuidanceTitle);
}

void Form3::Command4_Click()
{
    // With no entries, size() - 1 is -1 and no index passes, so the user is told this is the last
    // entry.
    if (List1.ListIndex() < static_cast<int>(entries_.size()) - 1) {
        List1.SetListIndex(List1.ListIndex() + 1);
        return;
    }
    app_.MsgBox("【最後】の書き込みです。\nこれ以上、【後】にすることはできません。", ui::kMbInformation,
                app::kGuidanceTitle);
}

// ｷｬﾝｾﾙ: the main window's commands back as the viewer (if one is open)
// or an active network without a log has them.
void Form3::Command1_Click()
{
    const app::Shared& shared = app_.shared;
    app::Commands& c = app_.commands;
    // The commands come back in two ways: with a log read, Close Log is turned on; without one,
    // the main window's no-log state is restored.
    const bool logLoaded = shared.logLoaded == 1;
    if (logLoaded) c.closeLog.SetEnabled(true);
    else app_.main().NoLogState(true);
    c.quit.SetEnabled(true);
    c.checkUploadFile.SetEnabledIfAvailable(true);
    Label13.SetVisible(false);
    app_.main().quotedNameMenu.SetEnabled(true);
    // The display orders as the read left them; the log cutter cuts the
    // read log, never search results.
    if (logLoaded) logread::MenusAfterRead(app_, shared.searchViewerOpen == 1);
    // Unload comes last, after the commands are back.
    Unload();
}

void Form3::Form_Resize()
{
    const double w = ScaleWidth();
    const double h = ScaleHeight();
    Text1.SetWidth(w);
    // The height changes only when the window reaches below Text1's top; a shorter window would
    // give a height of zero or less.
    if (h - Text1.Top() > 0) Text1.SetHeight(h - Text1.Top());
    app::SaveRegistrySettings(app_);
}

void CHK_Click(app::Application& app)
{
    const app::Shared& shared = app.shared;
    // Other host types get no check and no message.
    if (shared.netSettings.hostType != app::HostType::BigModel && shared.netSettings.hostType != app::HostType::Pidius)
        return;
    if (!app::textfile::FileExists(shared.netSettings.uploadFile)) {
        app.MsgBox("『一括アップロードファイル』が見つかりません。", ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    // An upload file an editor turned into UTF-8 is read as it was written.
    if (std::string problem; !RestoreUploadFileEncoding(app, problem)) {
        app.MsgBox(problem, ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    std::vector<UploadEntry> entries;
    if (!ListUploadEntries(shared.netSettings.uploadFile, entries)) return Unreadable(app);
    // An upload file with no entries is reported and the checker is not opened.
    if (entries.empty()) {
        app.MsgBox("書き込みメッセージ数【0件】です。", ui::kMbStop, app::kGuidanceTitle);
        return;
    }
    app.form<Form3>().ShowEntries(std::move(entries));
}

} // namespace writer
