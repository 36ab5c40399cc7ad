#include "network/MissingBoardsDialog.h"

#include "app/Application.h"

namespace network {

namespace {
constexpr int kHelpContextBoardAddition = 78;
const char* const kPickABoard = "【ボードリスト】から選択してください。";
} // namespace

MissingBoardsDialog::MissingBoardsDialog(app::Application& app)
    : ui::Form(app.desktop(), "MissingBoardsDialog", ui::FormKind::Dialog),
      app_(app),
      rows_(boardList, BoardRowForm::Addition, app.shared.netSettings.hostType)
{
    SetCaption("ボードリストに追加");
    SetHelpContextID(kHelpContextBoardAddition);
    Move(0, 0, 9150, 5600);

    boardList.Move(120, 120, 6300, 3900);
    boardList.SetMultiSelect(2);
    symbolLabel.Move(120, 4140, 3960, 315);
    symbolLabel.SetBorderStyle(1);
    levelBox.Move(4200, 4140, 2220, 315);
    levelBox.SetMaxLength(kEriLevelBytes);
    boardNameBox.Move(120, 4560, 6300, 315);
    for (ui::Control* c : {static_cast<ui::Control*>(&boardList), static_cast<ui::Control*>(&symbolLabel),
                           static_cast<ui::Control*>(&boardNameBox), static_cast<ui::Control*>(&levelBox)})
        c->SetFontName(ui::kFixedFont);
    // Names and levels go into the board list, in Shift-JIS.
    for (ui::TextBox* box : {&boardNameBox, &levelBox}) box->SetShiftJisOnly(true);
    editOkButton.Move(6600, 4140, 1080, 375);
    editCancelButton.Move(7800, 4140, 1080, 375);

    addBoardsButton.Move(6600, 120, 2280, 375);
    addBoardsButton.SetDefault(true);
    removeButton.Move(6600, 600, 2280, 375);
    editNameButton.Move(6600, 1080, 2280, 375);
    cancelButton.Move(6600, 1560, 2280, 375);
    cancelButton.SetCancel(true);
    helpButton.Move(6600, 2160, 2280, 375);
    // The buttons beside the list, then the edit panel: its boxes in turn,
    // then its OK.
    SetTabOrder({&boardList, &addBoardsButton, &removeButton, &editNameButton, &cancelButton, &helpButton, &levelBox,
                 &boardNameBox, &editOkButton, &editCancelButton});

    cancelButton.onClick = [this] { Cancel(); };
    addBoardsButton.onClick = [this] { AddBoards(); };
    removeButton.onClick = [this] { RemoveSelected(); };
    editNameButton.onClick = [this] { EditName(); };
    editOkButton.onClick = [this] { ApplyEdit(); };
    editCancelButton.onClick = [this] { CancelEdit(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
}

void MissingBoardsDialog::Form_Load()
{
    CentreOnScreen();
    ShowEditPanel(false);
}

void MissingBoardsDialog::ShowEditPanel(bool on)
{
    symbolLabel.SetVisible(on);
    boardNameBox.SetVisible(on);
    levelBox.SetVisible(on && app_.shared.netSettings.hostType == app::HostType::ErikaK);
    editOkButton.SetVisible(on);
    editCancelButton.SetVisible(on);
    for (ui::CommandButton* b : {&cancelButton, &addBoardsButton, &removeButton, &editNameButton}) b->SetVisible(!on);
}

bool MissingBoardsDialog::HasRows()
{
    if (rows_.Count() > 0) return true;
    app_.MsgBox("【ボードリスト】にボードがありません。", ui::kMbInformation, app::kGuidanceTitle);
    return false;
}

// ｷｬﾝｾﾙ: nothing is written.
void MissingBoardsDialog::Cancel() { Unload(); }

// 上記ﾘｽﾄのﾎﾞｰﾄﾞを追加: the rows go to the end of the board list.
void MissingBoardsDialog::AddBoards()
{
    if (rows_.StoreTo(app_, *this, BoardRows::Store::Append)) Unload();
}

// ﾘｽﾄから削除: every selected row goes, without a question.
void MissingBoardsDialog::RemoveSelected()
{
    if (HasRows()) rows_.RemoveSelected(app_);
}

// ﾎﾞｰﾄﾞ名の編集: the current row in the edit panel.
void MissingBoardsDialog::EditName()
{
    if (!HasRows()) return;
    int row = rows_.SelectedCurrent();
    if (row < 0) {
        app_.MsgBox(std::string("内容ｺﾒﾝﾄの編集をするボードが選択されていません。\n") + kPickABoard, ui::kMbInformation,
                    app::kGuidanceTitle);
        return;
    }
    BoardListItem item = rows_.Item(row);
    symbolLabel.SetCaption(item.symbol);
    if (app_.shared.netSettings.hostType == app::HostType::ErikaK) {
        boardNameBox.SetText(item.Name());
        levelBox.SetText(item.Level());
    } else {
        boardNameBox.SetText(item.text);
    }
    editIndex_ = row;
    ShowEditPanel(true);
}

// OK of the edit: the row keeps its symbol and takes the new text.
void MissingBoardsDialog::ApplyEdit()
{
    if (rows_.ApplyEdit(app_, editIndex_, boardNameBox.Text(), levelBox.Text())) ShowEditPanel(false);
}

// ｷｬﾝｾﾙ of the edit: the row stays as it was.
void MissingBoardsDialog::CancelEdit() { ShowEditPanel(false); }

void MissingBoardsDialog::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
