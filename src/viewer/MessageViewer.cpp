#include "viewer/MessageViewer.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "ui/Cp932.h"
#include "viewer/ViewEndMarks.h"

namespace viewer {

namespace {

// The title lists' height with their font, in millimetres.
constexpr double kListHeight = 6.35;

} // namespace

std::string FormatByteCount(std::size_t count)
{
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
    for (ui::ComboBox* list : {&Combo1, &Combo2, &Combo3}) list->Move(0, 0, 150, kListHeight);
    Combo2.SetSorted(true);
    for (ui::TextBox* pane : {&Text1, &Text2, &Text3}) {
        pane->Move(0, kListHeight + 10, 150, 60);
        pane->SetMultiLine(true);
        pane->SetLocked(true);
        pane->SetScrollBars(2);
    }
    Command4.SetDefault(true);
    int tab = 0;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Command4, &Command3, &Command1, &Command2, &Command5, &Command6, &Text1,
                                             &Combo1, &Combo2, &Text2, &Combo3, &Text3})
        c->SetTabIndex(tab++);

    Combo1.onClick = [this] { Combo1_Click(); };
    Combo2.onClick = [this] { Combo2_Click(); };
    Combo3.onClick = [this] { Combo3_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    for (const auto& install : app.hooks.viewerCommands) install(*this);
}

void AddViewerCommands(app::Application& app, std::function<void(MessageViewer&)> install)
{
    app.hooks.viewerCommands.push_back(
        [install = std::move(install)](ui::Form& viewer) { install(static_cast<MessageViewer&>(viewer)); });
}

void MessageViewer::Form_Load()
{
    app::Shared& shared = app_.shared;
    if (search_) shared.searchViewerOpen = 1;
    // The viewer opens filling the main window's document area; the layout
    // then places its controls for that size, as after any resize.
    const ui::Form& main = app_.MainForm();
    if (main.InnerWidthTwips() > 0 && main.InnerHeightTwips() > 0)
        Move(0, 0, main.InnerWidthTwips(), main.InnerHeightTwips());
    Combo1.SetVisible(true);
    Text1.SetVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo2, &Combo3, &Text2, &Text3}) c->SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo1, &Combo2, &Combo3, &Text1, &Text2, &Text3})
        c->SetFontName(ui::kFixedFont);

    Command1.SetHeight(shared.viewerButtonHeight);
    for (ui::CommandButton* b : {&Command2, &Command3, &Command4, &Command5, &Command6})
        b->SetHeight(Command1.Height());
    Command1.SetTop(Combo1.Top() + Combo1.Height());
    for (ui::CommandButton* b : {&Command2, &Command3, &Command4, &Command5, &Command6}) b->SetTop(Command1.Top());
    // The commands on the shown message come with their writers; until one
    // is installed its button stays off.
    for (ui::CommandButton* b : {&Command1, &Command2, &Command5, &Command6}) b->SetEnabled(b->onClick != nullptr);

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
    const double u = w / 10;
    for (ui::ComboBox* list : {&Combo1, &Combo2, &Combo3}) list->SetWidth(w);
    for (int m = 0; m < 3; ++m) {
        ui::ComboBox& list = TitleList(m);
        ui::TextBox& pane = Pane(m);
        pane.SetTop(list.Top() + list.Height() + Command1.Height());
        // A window too short for the pane keeps the pane's height.
        if (h - pane.Top() > 0) pane.SetHeight(h - pane.Top());
        pane.SetWidth(w);
    }
    Command1.SetLeft(0);
    Command2.SetLeft(Command1.Left() + u);
    Command5.SetLeft(Command2.Left() + u);
    Command6.SetLeft(Command5.Left() + u);
    Command3.SetLeft(w - 3 * u);
    Command4.SetLeft(w - 2 * u);
    Command1.SetWidth(u);
    for (ui::CommandButton* b : {&Command2, &Command5, &Command6, &Command3, &Command4}) b->SetWidth(Command1.Width());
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
    if (m == 1) return Combo2;
    if (m == 2) return Combo3;
    return Combo1;
}

ui::TextBox& MessageViewer::Pane(int m)
{
    if (m == 1) return Text2;
    if (m == 2) return Text3;
    return Text1;
}

int MessageViewer::SelectedMessage(int m)
{
    ui::ComboBox& list = TitleList(m);
    if (list.ListIndex() < 0) return -1;
    return static_cast<int>(list.ItemData(list.ListIndex()));
}

void MessageViewer::AddTitles(std::vector<std::string> titleLines)
{
    std::vector<std::int64_t> messages(titleLines.size());
    for (std::size_t i = 0; i < messages.size(); ++i) messages[i] = static_cast<std::int64_t>(i);
    Combo2.AddItems(titleLines, messages);
    Combo1.AddItems(std::move(titleLines), std::move(messages));
}

const std::string& MessageViewer::LogOf(int k) const
{
    return search_ ? app_.shared.messages[static_cast<std::size_t>(k)].srcFile : app_.shared.logPath;
}

void MessageViewer::MESSAGE_SHOW(int m)
{
    app::Shared& shared = app_.shared;
    app::MainWindow& mdi = app_.main();
    ui::ComboBox& list = TitleList(m);
    ui::TextBox& pane = Pane(m);
    const int p = list.ListIndex();
    if (p < 0) return;
    SetMousePointer(ui::kPointerHourglass);
    mdi.statusBar.SetPanelText(2, std::to_string(p + 1) + "/" + std::to_string(shared.MessageCount()));
    Command3.SetEnabled(p + 1 != 1);
    Command4.SetEnabled(p + 1 != shared.MessageCount());

    const int k = SelectedMessage(m);
    std::string text;
    std::string error;
    const bool read = k >= 0 && k < shared.MessageCount() &&
                      logread::ReadMessageText(LogOf(k), shared.messages[static_cast<std::size_t>(k)].pos,
                                               viewer::ViewEndMarks(shared, m), text, &error);
    if (!read) {
        // The log vanished or was cut since it was read: say so, and leave
        // the viewer as usable as before.
        pane.SetText("");
        mdi.statusBar.SetPanelText(3, "");
        SetMousePointer(ui::kPointerDefault);
        app_.MsgBox("メッセージを表示できません。\nログファイル【" +
                        (k >= 0 && k < shared.MessageCount() ? LogOf(k) : "") + "】を読み込めませんでした。\n" + error,
                    ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    mdi.statusBar.SetPanelText(3, FormatByteCount(text.size()));
    pane.SetText(ui::cp932::Decode(text));
    SetMousePointer(ui::kPointerDefault);
}

void MessageViewer::Command3_Click()
{
    ui::ComboBox& list = TitleList(app_.shared.displayOrder);
    if (list.ListIndex() > 0) {
        list.SetListIndex(list.ListIndex() - 1);
        return;
    }
    app_.MsgBox("ログファイルの【先頭】です。\nこれ以上、【前】にすることはできません。", ui::kMbInformation,
                app::kGuidanceTitle);
}

void MessageViewer::Command4_Click()
{
    ui::ComboBox& list = TitleList(app_.shared.displayOrder);
    if (list.ListIndex() < app_.shared.MessageCount() - 1) {
        list.SetListIndex(list.ListIndex() + 1);
        return;
    }
    app_.MsgBox("ログファイルの【最後】です。\nこれ以上、【後】にすることはできません。", ui::kMbInformation,
                app::kGuidanceTitle);
}

K_FORM::K_FORM(app::Application& app) : MessageViewer(app, "K_FORM", true)
{
    Label1.SetFontName("ＭＳ Ｐゴシック");
    Label1.SetFontSize(12);
    Label1.SetAutoSize(true);
    Label1.Move(0, 0, 80, kListHeight);
}

void K_FORM::Form_Load()
{
    MessageViewer::Form_Load();
    Label1.SetTop(Command6.Top() + Command6.Height() / 3);
}

void K_FORM::Form_Resize()
{
    MessageViewer::Form_Resize();
    Label1.SetLeft(Command6.Left() + Command6.Width() + 2);
}

} // namespace viewer
