#include "app/IMAGESHOW.h"

#include <initializer_list>

#include "app/Application.h"

namespace app {

IMAGESHOW::IMAGESHOW(Application& app) : ui::Form(app.desktop(), "IMAGESHOW", ui::FormKind::Dialog), app_(app)
{
    SetCaption("サインアップ文字列の確認（全体表示）");
    Move(0, 0, 10440, 4200);
    Label1.Move(120, 120, 6000, 255);
    List1.Move(120, 420, 10020, 2100);
    for (ui::TextBox* field : {&Text1, &Text2, &Text3}) {
        field->Move(120, 2640, 10020, 330);
        field->SetShiftJisOnly(true); // the handle and the footer lines go into the settings file
    }
    Command2.Move(120, 3120, 1800, 420);
    Command4.Move(2040, 3120, 1800, 420);
    Command5.Move(3960, 3120, 1800, 420);
    Command3.Move(6720, 3120, 1560, 420);
    Command1.Move(8400, 3120, 1560, 420);
    Command1.SetCancel(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&List1, &Text1, &Text2, &Text3})
        c->SetFontName(ui::kFixedFont);

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Text1.onKeyUp = [this](int, int) { Text1_KeyUp(); };
    Text2.onKeyUp = [this](int, int) { Text2_KeyUp(); };
    Text3.onChange = [this] { Text3_Change(); };
}

// Rows: the two rulers, footer line 1 (when on), the dated line (when on;
// once for each alignment when none is chosen), the handle, footer line 4
// (when on). Typing replaces rows, so their number stays as opened.
int IMAGESHOW::HandleRow() const { return List1.ListCount() - 1 - (footer_.line4On ? 1 : 0); }

void IMAGESHOW::Form_Load()
{
    // With no edit chosen, the save button stays hidden until ChooseEdit shows it.
    editMode_ = 0;
    Command2.SetVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Text2, &Text3, &Command3}) c->SetVisible(false);
}

void IMAGESHOW::SetFooter(const FooterDraft& footer)
{
    footer_ = footer;
    Command4.SetVisible(footer.line1On);
    Command5.SetVisible(footer.line4On);
}

void IMAGESHOW::Form_Resize()
{
    // Centres the dialog vertically only; the left edge stays at 100 twips.
    double top = (app_.platform().ScreenHeightTwips() - Height()) / 2;
    Move(100, top, Width(), Height());
}

// Shows only the chosen field and enables only its button, so another edit cannot start before the
// dialog closes. The mode decides what Command3_Click saves.
void IMAGESHOW::ChooseEdit(ui::CommandButton& button, ui::TextBox& field, const std::string& text, int mode)
{
    for (ui::TextBox* f : {&Text1, &Text2, &Text3}) f->SetVisible(f == &field);
    for (ui::CommandButton* b : {&Command2, &Command4, &Command5}) b->SetEnabled(b == &button);
    editMode_ = mode;
    Command3.SetVisible(true);
    field.SetText(text);
}

void IMAGESHOW::Command2_Click() { ChooseEdit(Command2, Text1, app_.shared.netSettings.handle, 1); }

void IMAGESHOW::Command4_Click() { ChooseEdit(Command4, Text2, footer_.line1, 2); }

void IMAGESHOW::Command5_Click() { ChooseEdit(Command5, Text3, footer_.line4, 3); }

void IMAGESHOW::ReplaceRow(int row, const std::string& text)
{
    if (row < 0 || row >= List1.ListCount()) return;
    List1.RemoveItem(row);
    // Inserting at the same index keeps the row count, which HandleRow depends on.
    List1.AddItem(text, row);
}

void IMAGESHOW::Text1_KeyUp() { ReplaceRow(HandleRow(), Text1.Text()); }

void IMAGESHOW::Text2_KeyUp()
{
    if (footer_.line1On) ReplaceRow(2, Text2.Text());
}

void IMAGESHOW::Text3_Change() { ReplaceRow(HandleRow() + 1, Text3.Text()); }

void IMAGESHOW::Command3_Click()
{
    Shared& shared = app_.shared;
    if (editMode_ == 1) {
        shared.netSettings.handle = Text1.Text();
    } else if (editMode_ == 2) {
        shared.netSettings.signText[0] = Text2.Text();
        // Only footer lines produce a correction; a changed handle is kept only in the shared
        // settings.
        correction_ = FooterCorrection{1, Text2.Text()};
    } else if (editMode_ == 3) {
        shared.netSettings.signText[3] = Text3.Text();
        correction_ = FooterCorrection{4, Text3.Text()};
    }
    SetMousePointer(ui::kPointerHourglass);
    // Without the hook, nothing is written to the file, but the change is still stored and the
    // dialog still closes.
    if (app_.hooks.rewriteNetFile) app_.hooks.rewriteNetFile();
    SetMousePointer(ui::kPointerDefault);
    Unload();
}

void IMAGESHOW::Command1_Click() { Unload(); }

} // namespace app
