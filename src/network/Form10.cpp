/*
 * Builds and drives the board-addition dialog: the constructor lays out the list, an edit panel
 * and the command buttons, and wires each button's onClick to its handler. The rows live in a
 * BoardRows bound to List1 and built for the active host type, and every change to them goes
 * through it. The edit panel and the main buttons are never shown together: ShowEditPanel swaps
 * them, so an edit ends only through its own OK or Cancel. Nothing reaches the board list until
 * the append command succeeds.
 */
#include "network/Form10.h"

#include "app/Application.h"

namespace network {

namespace {
constexpr int kHelpContextBoardAddition = 78;
const char* const kPickABoard = "【ボードリスト】から選択してください。";
} // namespace

Form10::Form10(app::Application& app)
    : ui::Form(app.desktop(), "Form10", ui::FormKind::Dialog),
      app_(app),
      rows_(List1, BoardRowForm::Addition, app.shared.netSettings.hostType)
{
    SetCaption("ボードリストに追加");
    SetHelpContextID(kHelpContextBoardAddition);
    Move(0, 0, 9150, 5600);

    List1.Move(120, 120, 6300, 3900);
    List1.SetMultiSelect(2);
    Label1.Move(120, 4140, 3960, 315);
    Label1.SetBorderStyle(1);
    Text2.Move(4200, 4140, 2220, 315);
    // The level box gets its byte limit once here, since only the 絵理香K版 edit panel ever shows it.
    Text2.SetMaxLength(kEriLevelBytes);
    Text1.Move(120, 4560, 6300, 315);
    for (ui::Control* c : {static_cast<ui::Control*>(&List1), static_cast<ui::Control*>(&Label1),
                           static_cast<ui::Control*>(&Text1), static_cast<ui::Control*>(&Text2)})
        c->SetFontName(ui::kFixedFont);
    // Names and levels go into the board list, in Shift-JIS.
    for (ui::TextBox* box : {&Text1, &Text2}) box->SetShiftJisOnly(true);
    Command5.Move(6600, 4140, 1080, 375);
    Command6.Move(7800, 4140, 1080, 375);

    Command2.Move(6600, 120, 2280, 375);
    Command2.SetDefault(true);
    Command3.Move(6600, 600, 2280, 375);
    Command4.Move(6600, 1080, 2280, 375);
    Command1.Move(6600, 1560, 2280, 375);
    Command1.SetCancel(true);
    Command14.Move(6600, 2160, 2280, 375);

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command14.onClick = [this] { Command14_Click(); };
}

void Form10::Form_Load()
{
    CentreOnScreen();
    // The window opens in list mode, with the main buttons showing and the edit panel hidden.
    ShowEditPanel(false);
}

void Form10::ShowEditPanel(bool on)
{
    Label1.SetVisible(on);
    Text1.SetVisible(on);
    // The level box shows only for 絵理香K版, whose rows carry a level beside the name.
    Text2.SetVisible(on && app_.shared.netSettings.hostType == app::HostType::ErikaK);
    Command5.SetVisible(on);
    Command6.SetVisible(on);
    for (ui::CommandButton* b : {&Command1, &Command2, &Command3, &Command4}) b->SetVisible(!on);
}

bool Form10::HasRows()
{
    if (rows_.Count() > 0) return true;
    app_.MsgBox("【ボードリスト】にボードがありません。", ui::kMbInformation, app::kGuidanceTitle);
    return false;
}

// ｷｬﾝｾﾙ: nothing is written.
void Form10::Command1_Click() { Unload(); }

// 上記ﾘｽﾄのﾎﾞｰﾄﾞを追加: the rows go to the end of the board list.
void Form10::Command2_Click()
{
    // When StoreTo reports failure the window stays open with its rows, so the user can correct
    // them or cancel.
    if (rows_.StoreTo(app_, *this, BoardRows::Store::Append)) Unload();
}

// ﾘｽﾄから削除: every selected row goes, without a question.
void Form10::Command3_Click()
{
    if (HasRows()) rows_.RemoveSelected(app_);
}

// ﾎﾞｰﾄﾞ名の編集: the current row in the edit panel.
void Form10::Command4_Click()
{
    if (!HasRows()) return;
    // SelectedCurrent gives a negative row when none is current; then only the message shows and
    // the panel stays hidden.
    int row = rows_.SelectedCurrent();
    if (row < 0) {
        app_.MsgBox(std::string("内容ｺﾒﾝﾄの編集をするボードが選択されていません。\n") + kPickABoard, ui::kMbInformation,
                    app::kGuidanceTitle);
        return;
    }
    BoardListItem item = rows_.Item(row);
    Label1.SetCaption(item.symbol);
    if (app_.shared.netSettings.hostType == app::HostType::ErikaK) {
        Text1.SetText(item.Name());
        Text2.SetText(item.Level());
    } else {
        Text1.SetText(item.text);
    }
    // editIndex_ tells Command5_Click which row the edit applies to; ApplyEdit decides whether the
    // texts are taken, and the panel stays open when it refuses them.
    editIndex_ = row;
    ShowEditPanel(true);
}

// OK of the edit: the row keeps its symbol and takes the new text.
void Form10::Command5_Click()
{
    if (rows_.ApplyEdit(app_, editIndex_, Text1.Text(), Text2.Text())) ShowEditPanel(false);
}

// ｷｬﾝｾﾙ of the edit: the row stays as it was.
void Form10::Command6_Click() { ShowEditPanel(false); }

void Form10::Command14_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
