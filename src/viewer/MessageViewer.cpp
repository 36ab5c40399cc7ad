/*
 * Implements the message viewer shared by the log viewer and the search-results viewer. The
 * constructor lays out three title lists (access, board and tree order), each paired with a
 * read-only pane, wires the clicks and runs the registered command installers. Form_Load sizes the
 * viewer to the main window, shows access order and enables the app commands, and Form_Unload
 * turns several of them back off. Each list row's item data is an index into shared.messages,
 * which SelectedMessage, LogOf and ShowMessage use to read that message's text from its log.
 * SearchResultsViewer adds a label placed after the mark button.
 */
#include "viewer/MessageViewer.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "logread/ViewEndMarks.h"
#include "ui/Cp932.h"

namespace viewer {

namespace {

// The title lists' height with their font, in millimetres.
constexpr double kListHeight = 6.35;

} // namespace

std::string FormatByteCount(std::size_t count)
{
    // Zero gives an empty string, so the size panel stays blank. Otherwise a comma goes before
    // each digit that starts a group of three counted from the right: 1234567 gets commas before
    // indexes 1 and 4, giving "1,234,567".
    if (count == 0) return {};
    std::string digits = std::to_string(count);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

MessageViewer::MessageViewer(app::Application& app, std::string name, bool search)
    : ui::Form(app.desktop(), std::move(name), ui::FormKind::Child), app_(app), search_(search)
{
    SetControlBox(false);
    SetScaleMode(ui::ScaleMode::Millimetres);
    Move(0, 0, 9360, 5760);
    for (ui::ComboBox* list : {&accessOrderCombo, &boardOrderCombo, &treeOrderCombo})
        list->Move(0, 0, 150, kListHeight);
    // Board order is sorted; rows are tied to messages through their item data, not their
    // position.
    boardOrderCombo.SetSorted(true);
    for (ui::TextBox* pane : {&accessOrderPane, &boardOrderPane, &treeOrderPane}) {
        pane->Move(0, kListHeight + 10, 150, 60);
        pane->SetMultiLine(true);
        pane->SetLocked(true);
        pane->SetScrollBars(2);
    }
    nextButton.SetDefault(true);
    SetTabOrder({&nextButton, &previousButton, &respondButton, &otherBoardButton, &mailButton, &markButton,
                 &accessOrderPane, &accessOrderCombo, &boardOrderCombo, &boardOrderPane, &treeOrderCombo,
                 &treeOrderPane});

    accessOrderCombo.onClick = [this] { ShowAccessOrderMessage(); };
    boardOrderCombo.onClick = [this] { ShowBoardOrderMessage(); };
    treeOrderCombo.onClick = [this] { ShowTreeOrderMessage(); };
    previousButton.onClick = [this] { ShowPreviousMessage(); };
    nextButton.onClick = [this] { ShowNextMessage(); };
    markButton.onClick = [this] { MarkSelectedMessage(); };
    // Installers run after the built-in handlers are set, so they can add handlers for the other
    // buttons. Form_Load later enables only the buttons that have a handler. Only installers
    // registered before this viewer is constructed reach it.
    for (const auto& install : app.hooks.viewerCommands) install(*this);
}

void AddViewerCommands(app::Application& app, std::function<void(MessageViewer&)> install)
{
    // The constructor above calls each hook with itself, a MessageViewer, which the static_cast
    // relies on.
    app.hooks.viewerCommands.push_back(
        [install = std::move(install)](ui::Form& viewer) { install(static_cast<MessageViewer&>(viewer)); });
}

void MessageViewer::Form_Load()
{
    app::Shared& shared = app_.shared;
    // OpenMessageViewer reads this flag to choose the search viewer; Form_Unload resets it.
    if (search_) shared.searchViewerOpen = 1;
    // The viewer opens filling the main window's document area; the layout
    // then places its controls for that size, as after any resize.
    const ui::Form& main = app_.MainForm();
    // A main window with no inner area yet leaves the constructor's size in place.
    if (main.InnerWidthTwips() > 0 && main.InnerHeightTwips() > 0)
        Move(0, 0, main.InnerWidthTwips(), main.InnerHeightTwips());
    // Every viewer opens in access order; the other lists and panes stay hidden until
    // SwitchDisplayOrder shows them.
    accessOrderCombo.SetVisible(true);
    accessOrderPane.SetVisible(true);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&boardOrderCombo, &treeOrderCombo, &boardOrderPane, &treeOrderPane})
        c->SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&accessOrderCombo, &boardOrderCombo, &treeOrderCombo,
                                                              &accessOrderPane, &boardOrderPane, &treeOrderPane})
        c->SetFontName(ui::kFixedFont);

    respondButton.SetHeight(shared.viewerButtonHeight);
    for (ui::CommandButton* b : {&otherBoardButton, &previousButton, &nextButton, &mailButton, &markButton})
        b->SetHeight(respondButton.Height());
    // The buttons form one row just below the title list, all as tall as respondButton, which
    // takes its height from the shared settings.
    respondButton.SetTop(accessOrderCombo.Top() + accessOrderCombo.Height());
    for (ui::CommandButton* b : {&otherBoardButton, &previousButton, &nextButton, &mailButton, &markButton})
        b->SetTop(respondButton.Top());
    // The commands on the shown message come with their writers; until one
    // is installed its button stays off.
    for (ui::CommandButton* b : {&respondButton, &otherBoardButton, &mailButton, &markButton})
        b->SetEnabled(b->onClick != nullptr);

    app::Commands& c = app_.commands;
    c.closeLog.SetEnabled(true);
    c.openLog.SetEnabled(false);
    c.quit.SetMenuEnabled(false); // the exit button stays usable
    c.copyToClipboard.SetEnabled(true);
    c.newArticle.SetEnabled(false);
    c.newMail.SetEnabled(false);
    c.networkList.SetEnabled(false);
    c.titleList.SetEnabledIfAvailable(true);
    if (search_) c.search.SetEnabled(false);
    c.moveToEnds[0].SetEnabled(true);
    c.moveToEnds[1].SetEnabled(true);
}

void MessageViewer::Form_Resize()
{
    const double w = ScaleWidth();
    const double h = ScaleHeight();
    // Each button takes a tenth of the width. Respond, other board, mail and mark sit at 0, u, 2u
    // and 3u; previous and next sit at w−3u and w−2u. With w = 150, u is 15, previous spans
    // 105–120 and next 120–135.
    const double u = w / 10;
    for (ui::ComboBox* list : {&accessOrderCombo, &boardOrderCombo, &treeOrderCombo}) list->SetWidth(w);
    for (int m = 0; m < 3; ++m) {
        ui::ComboBox& list = TitleList(m);
        ui::TextBox& pane = Pane(m);
        // Each pane starts below its list plus the button row, which sits between them.
        pane.SetTop(list.Top() + list.Height() + respondButton.Height());
        // A window too short for the pane keeps the pane's height.
        if (h - pane.Top() > 0) pane.SetHeight(h - pane.Top());
        pane.SetWidth(w);
    }
    respondButton.SetLeft(0);
    otherBoardButton.SetLeft(respondButton.Left() + u);
    mailButton.SetLeft(otherBoardButton.Left() + u);
    markButton.SetLeft(mailButton.Left() + u);
    previousButton.SetLeft(w - 3 * u);
    nextButton.SetLeft(w - 2 * u);
    respondButton.SetWidth(u);
    for (ui::CommandButton* b : {&otherBoardButton, &mailButton, &markButton, &previousButton, &nextButton})
        b->SetWidth(respondButton.Width());
}

void MessageViewer::Form_Unload(int&)
{
    app::Commands& c = app_.commands;
    if (search_) c.search.SetEnabled(true);
    c.titleList.SetEnabled(false);
    c.moveToEnds[0].SetEnabled(false);
    c.moveToEnds[1].SetEnabled(false);
    if (search_) app_.shared.searchViewerOpen = 0;
}

ui::ComboBox& MessageViewer::TitleList(int m)
{
    // Any m other than 1 or 2, out-of-range values included, yields the access-order list; Pane
    // follows the same rule.
    if (m == 1) return boardOrderCombo;
    if (m == 2) return treeOrderCombo;
    return accessOrderCombo;
}

ui::TextBox& MessageViewer::Pane(int m)
{
    if (m == 1) return boardOrderPane;
    if (m == 2) return treeOrderPane;
    return accessOrderPane;
}

int MessageViewer::SelectedMessage(int m)
{
    ui::ComboBox& list = TitleList(m);
    // Gives -1 when nothing is selected; otherwise the row's item data, an index into
    // shared.messages.
    if (list.ListIndex() < 0) return -1;
    return static_cast<int>(list.ItemData(list.ListIndex()));
}

void MessageViewer::AddTitles(std::vector<std::string> titleLines)
{
    std::vector<std::int64_t> messages(titleLines.size());
    for (std::size_t i = 0; i < messages.size(); ++i) messages[i] = static_cast<std::int64_t>(i);
    // Both lists get the same lines, with item data 0 to n-1 so that line i names message i. Board
    // order receives copies because access order then takes ownership of the vectors.
    boardOrderCombo.AddItems(titleLines, messages);
    accessOrderCombo.AddItems(std::move(titleLines), std::move(messages));
}

const std::string& MessageViewer::LogOf(int k) const
{
    // A search gathers hits from many logs, so each message names its own source file; a plain log
    // viewer reads every message from shared.logPath.
    return search_ ? app_.shared.messages[static_cast<std::size_t>(k)].srcFile : app_.shared.logPath;
}

void MessageViewer::ShowMessage(int m)
{
    app::Shared& shared = app_.shared;
    app::MainWindow& mainWindow = app_.main();
    ui::ComboBox& list = TitleList(m);
    ui::TextBox& pane = Pane(m);
    // p is the row position in the list, not the message index. With p = 0 of 10 rows, panel 2
    // shows "1/10" and previous is disabled.
    const int p = list.ListIndex();
    if (p < 0) return;
    SetMousePointer(ui::kPointerHourglass);
    mainWindow.statusBar.SetPanelText(2, std::to_string(p + 1) + "/" + std::to_string(shared.MessageCount()));
    previousButton.SetEnabled(p + 1 != 1);
    nextButton.SetEnabled(p + 1 != shared.MessageCount());

    const int k = SelectedMessage(m);
    std::string text;
    std::string error;
    // The raw bytes are read from the log starting at the message's recorded position, ending
    // where the end marks for order m say.
    const bool read = k >= 0 && k < shared.MessageCount() &&
                      logread::ReadMessageText(LogOf(k), shared.messages[static_cast<std::size_t>(k)].pos,
                                               logread::ViewEndMarks(shared, m), text, &error);
    if (!read) {
        // The log vanished or was cut since it was read: say so, and leave
        // the viewer as usable as before.
        pane.SetText("");
        shownSize_[OrderIndex(m)].clear();
        mainWindow.statusBar.SetPanelText(3, "");
        SetMousePointer(ui::kPointerDefault);
        app_.MsgBox("メッセージを表示できません。\nログファイル【" +
                        (k >= 0 && k < shared.MessageCount() ? LogOf(k) : "") + "】を読み込めませんでした。\n" + error,
                    ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    // The size is the byte count before CP932 decoding, kept per order so that switching back can
    // restore panel 3; 2048 bytes shows "2,048".
    shownSize_[OrderIndex(m)] = FormatByteCount(text.size());
    mainWindow.statusBar.SetPanelText(3, ShownSize(m));
    pane.SetText(ui::cp932::Decode(text));
    SetMousePointer(ui::kPointerDefault);
}

void MessageViewer::ShowPreviousMessage()
{
    ui::ComboBox& list = TitleList(app_.shared.displayOrder);
    // Moves the selection within the current display order's list; at the first row the user is
    // told instead.
    if (list.ListIndex() > 0) {
        list.SetListIndex(list.ListIndex() - 1);
        return;
    }
    app_.MsgBox("ログファイルの【先頭】です。\nこれ以上、【前】にすることはできません。", ui::kMbInformation,
                app::kGuidanceTitle);
}

void MessageViewer::ShowNextMessage()
{
    ui::ComboBox& list = TitleList(app_.shared.displayOrder);
    // At row MessageCount() - 1 the user is told this is the last message.
    if (list.ListIndex() < app_.shared.MessageCount() - 1) {
        list.SetListIndex(list.ListIndex() + 1);
        return;
    }
    app_.MsgBox("ログファイルの【最後】です。\nこれ以上、【後】にすることはできません。", ui::kMbInformation,
                app::kGuidanceTitle);
}

SearchResultsViewer::SearchResultsViewer(app::Application& app) : MessageViewer(app, "SearchResultsViewer", true)
{
    searchTextLabel.SetFontName("ＭＳ Ｐゴシック");
    searchTextLabel.SetFontSize(12);
    searchTextLabel.SetAutoSize(true);
    searchTextLabel.Move(0, 0, 80, kListHeight);
}

void SearchResultsViewer::Form_Load()
{
    MessageViewer::Form_Load();
    // markButton's top is set by the base Form_Load, so the label is placed after it, a third of a
    // button height lower.
    searchTextLabel.SetTop(markButton.Top() + markButton.Height() / 3);
}

void SearchResultsViewer::Form_Resize()
{
    MessageViewer::Form_Resize();
    // Runs after the base resize has moved markButton, so the label sits 2 mm to its right.
    searchTextLabel.SetLeft(markButton.Left() + markButton.Width() + 2);
}

} // namespace viewer
