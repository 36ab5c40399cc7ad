#include "app/FullFooterDialog.h"

#include <initializer_list>

#include "app/Application.h"

namespace app {

FullFooterDialog::FullFooterDialog(Application& app)
    : ui::Form(app.desktop(), "FullFooterDialog", ui::FormKind::Dialog), app_(app)
{
    SetCaption("サインアップ文字列の確認（全体表示）");
    Move(0, 0, 10440, 4200);
    rulerNote.Move(120, 120, 6000, 255);
    footerRows.Move(120, 420, 10020, 2100);
    // The three fields share one position, and ChooseEdit shows only the chosen one.
    for (ui::TextBox* field : {&handleBox, &firstLineBox, &lastLineBox}) {
        field->Move(120, 2640, 10020, 330);
        field->SetShiftJisOnly(true); // the handle and the footer lines go into the settings file
    }
    editHandleButton.Move(120, 3120, 1800, 420);
    editFirstLineButton.Move(2040, 3120, 1800, 420);
    editLastLineButton.Move(3960, 3120, 1800, 420);
    saveButton.Move(6720, 3120, 1560, 420);
    cancelButton.Move(8400, 3120, 1560, 420);
    cancelButton.SetCancel(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&footerRows, &handleBox, &firstLineBox, &lastLineBox})
        c->SetFontName(ui::kFixedFont);

    cancelButton.onClick = [this] { Cancel(); };
    editHandleButton.onClick = [this] { EditHandle(); };
    saveButton.onClick = [this] { SaveCorrection(); };
    editFirstLineButton.onClick = [this] { EditFirstLine(); };
    editLastLineButton.onClick = [this] { EditLastLine(); };
    handleBox.onKeyUp = [this](int, int) { ShowTypedHandle(); };
    firstLineBox.onKeyUp = [this](int, int) { ShowTypedFirstLine(); };
    lastLineBox.onChange = [this] { ShowTypedLastLine(); };
}

// Rows: the two rulers, footer line 1 (when on), the dated line (when on;
// once for each alignment when none is chosen), the handle, footer line 4
// (when on). Typing replaces rows, so their number stays as opened.
int FullFooterDialog::HandleRow() const { return footerRows.ListCount() - 1 - (footer_.line4On ? 1 : 0); }

// Starts with no edit chosen: mode 0, no field shown and no save button.
void FullFooterDialog::Form_Load()
{
    editMode_ = 0;
    editHandleButton.SetVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&handleBox, &firstLineBox, &lastLineBox, &saveButton})
        c->SetVisible(false);
}

// Keeps the switches and texts for the row arithmetic and for each edit's starting text; a line
// button appears only when its line is on.
void FullFooterDialog::SetFooter(const FooterDraft& footer)
{
    footer_ = footer;
    editFirstLineButton.SetVisible(footer.line1On);
    editLastLineButton.SetVisible(footer.line4On);
}

// Keeps the dialog 100 in from the left and centred vertically on the screen.
void FullFooterDialog::Form_Resize()
{
    double top = (app_.platform().ScreenHeightTwips() - Height()) / 2;
    Move(100, top, Width(), Height());
}

void FullFooterDialog::ChooseEdit(ui::CommandButton& button, ui::TextBox& field, const std::string& text, int mode)
{
    for (ui::TextBox* f : {&handleBox, &firstLineBox, &lastLineBox}) f->SetVisible(f == &field);
    for (ui::CommandButton* b : {&editHandleButton, &editFirstLineButton, &editLastLineButton})
        b->SetEnabled(b == &button);
    editMode_ = mode;
    saveButton.SetVisible(true);
    field.SetText(text);
}

void FullFooterDialog::EditHandle() { ChooseEdit(editHandleButton, handleBox, app_.shared.netSettings.handle, 1); }

void FullFooterDialog::EditFirstLine() { ChooseEdit(editFirstLineButton, firstLineBox, footer_.line1, 2); }

void FullFooterDialog::EditLastLine() { ChooseEdit(editLastLineButton, lastLineBox, footer_.line4, 3); }

// Removing and then inserting at the same index keeps the row count; an index out of range is
// ignored.
void FullFooterDialog::ReplaceRow(int row, const std::string& text)
{
    if (row < 0 || row >= footerRows.ListCount()) return;
    footerRows.RemoveItem(row);
    footerRows.AddItem(text, row);
}

void FullFooterDialog::ShowTypedHandle() { ReplaceRow(HandleRow(), handleBox.Text()); }

void FullFooterDialog::ShowTypedFirstLine()
{
    if (footer_.line1On) ReplaceRow(2, firstLineBox.Text());
}

void FullFooterDialog::ShowTypedLastLine() { ReplaceRow(HandleRow() + 1, lastLineBox.Text()); }

// Mode 1 changes only the handle in shared, where the settings form's handle line reads it; modes
// 2 and 3 also record a correction. Mode 0 writes nothing but still rewrites the network file.
void FullFooterDialog::SaveCorrection()
{
    Shared& shared = app_.shared;
    if (editMode_ == 1) {
        shared.netSettings.handle = handleBox.Text();
    } else if (editMode_ == 2) {
        shared.netSettings.signText[0] = firstLineBox.Text();
        correction_ = FooterCorrection{1, firstLineBox.Text()};
    } else if (editMode_ == 3) {
        shared.netSettings.signText[3] = lastLineBox.Text();
        correction_ = FooterCorrection{4, lastLineBox.Text()};
    }
    SetMousePointer(ui::kPointerHourglass);
    if (app_.hooks.rewriteNetFile) app_.hooks.rewriteNetFile();
    SetMousePointer(ui::kPointerDefault);
    Unload();
}

void FullFooterDialog::Cancel() { Unload(); }

} // namespace app
