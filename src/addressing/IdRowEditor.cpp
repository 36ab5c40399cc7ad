/*
 * Keeps ID-list rows behind a sorted, multi-select list box so the user can drop rows and edit one
 * row's handle before a subclass stores them. Each item's item data is a 1-based key into rows_,
 * or 0 for an item added from its shown text alone. SlotOf turns a key into a slot, and Row parses
 * the item text when there is no slot. EditHandle opens the edit panel through OpenPanel, and
 * ApplyEdit or CancelPanel close it through ClosePanel, which brings back the list buttons and the
 * focus. StoreRows is left to the subclass; Write hands a writer the Rows() in list order and
 * reports a failed write.
 */
#include "addressing/IdRowEditor.h"

#include <iterator>

#include "app/Application.h"
#include "app/Sjis.h"

namespace addressing {

namespace {
// The most characters the handle box accepts.
constexpr int kHandleChars = 42;
// Second line of both "nothing selected" messages, pointing the user at the ID list.
const char* const kPickAnId = "【ＩＤリスト】から選択してください。";
} // namespace

IdRowEditor::IdRowEditor(app::Application& app, const std::string& name, const std::string& storeCaption,
                         int helpContext)
    : ui::Form(app.desktop(), name, ui::FormKind::Dialog),
      storeButton(*this, "storeButton", storeCaption),
      helpButton(*this, "helpButton", "ﾍﾙﾌﾟ(&H)"),
      app_(app)
{
    // This context is what ShowHelpTopic later passes to ShowHelp.
    SetHelpContextID(helpContext);
    Layout();
    cancelButton.onClick = [this] { Cancel(); };
    removeButton.onClick = [this] { RemoveSelected(); };
    // The dialog unloads only when the subclass's StoreRows reports success. After a failed write
    // it stays open with the list as it was, so the user can store again or cancel.
    storeButton.onClick = [this] {
        if (StoreRows()) Unload();
    };
    editHandleButton.onClick = [this] { EditHandle(); };
    editOkButton.onClick = [this] { ApplyEdit(); };
    panelCancelButton.onClick = [this] { CancelPanel(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
}

void IdRowEditor::Layout()
{
    Move(0, 0, 8520, 5400);
    idList.Move(120, 120, 6120, 3780);
    // Because the list is sorted, item positions follow the item text and not the order of adding,
    // so rows are found through item data rather than by position.
    idList.SetSorted(true);
    idList.SetMultiSelect(2);
    removeButton.Move(6360, 120, 1920, 375);
    editHandleButton.Move(6360, 600, 1920, 375);
    idLabel.Move(120, 4020, 1200, 330);
    idLabel.SetBorderStyle(1);
    handleBox.Move(1440, 4020, 4800, 330);
    handleBox.SetMaxChars(kHandleChars);
    handleBox.SetShiftJisOnly(true); // the handle goes into the ID list
    editOkButton.Move(6360, 4000, 1920, 375);
    storeButton.Move(120, 4500, 2400, 375);
    storeButton.SetDefault(true);
    helpButton.Move(2640, 4500, 1560, 375);
    // Escape cancels what is on screen: the handle edit, else the dialog.
    cancelButton.Move(6360, 4500, 1920, 375);
    cancelButton.SetCancel(true);
    // This button sits in the same place as cancelButton, and only one of the two is visible at a
    // time: ShowListButtons hides cancelButton while a panel is up, and HidePanels hides this one.
    panelCancelButton.Move(6360, 4500, 1920, 375);
    panelCancelButton.SetCancel(true);
    SetTabOrder({&idList, &removeButton, &editHandleButton, &handleBox, &editOkButton, &storeButton, &helpButton,
                 &cancelButton, &panelCancelButton});
}

void IdRowEditor::Form_Load()
{
    CentreOnScreen();
    for (ui::Control* control : Controls()) control->SetFontName(ui::kFixedFont);
    // The dialog starts in the list state; the edit panel's controls stay hidden until EditHandle
    // shows them.
    HidePanels();
}

void IdRowEditor::AddRows(std::vector<network::IdListRow> rows)
{
    std::vector<std::string> texts;
    std::vector<std::int64_t> keys;
    texts.reserve(rows.size());
    keys.reserve(rows.size());
    for (const network::IdListRow& row : rows) {
        texts.push_back(row.Row());
        // Keys are worked out before the rows are appended and continue after the rows already
        // held. For example, with three rows held, two new rows get keys 4 and 5, which point at
        // rows_[3] and rows_[4] after the insert below.
        keys.push_back(static_cast<std::int64_t>(rows_.size() + keys.size() + 1));
    }
    // Appending at the end leaves every earlier slot where it was, so keys already handed to the
    // list stay valid.
    if (rows_.empty()) rows_ = std::move(rows);
    else rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    idList.AddItems(std::move(texts), std::move(keys));
}

void IdRowEditor::AddShownRows(network::IdListShownRows rows)
{
    // Items not named in rows.kept keep key 0, so Row rebuilds them from their shown text.
    std::vector<std::int64_t> keys(rows.texts.size(), 0);
    for (auto& [index, row] : rows.kept) {
        rows_.push_back(std::move(row));
        // After the push, rows_.size() is the 1-based place of the row just added.
        keys[index] = static_cast<std::int64_t>(rows_.size());
    }
    idList.AddItems(std::move(rows.texts), std::move(keys));
}

network::IdListRow IdRowEditor::Row(int index) const
{
    // An item with a valid key returns a copy of its stored row, which keeps the ID and handle as
    // held rather than as shown.
    if (const std::size_t slot = SlotOf(index); slot < rows_.size()) return rows_[slot];
    return network::IdListRow::FromRow(idList.List(index));
}

std::size_t IdRowEditor::SlotOf(int index) const
{
    const std::int64_t key = idList.ItemData(index);
    // Zero, negative and too-large keys all map to rows_.size(), which callers read as "no stored
    // row".
    if (key <= 0 || key > static_cast<std::int64_t>(rows_.size())) return rows_.size();
    return static_cast<std::size_t>(key - 1);
}

std::vector<network::IdListRow> IdRowEditor::Rows() const
{
    std::vector<network::IdListRow> rows;
    rows.reserve(static_cast<std::size_t>(idList.ListCount()));
    // Rows come out in the list's sorted display order, and removed items are absent.
    for (int i = 0; i < idList.ListCount(); ++i) rows.push_back(Row(i));
    return rows;
}

void IdRowEditor::ShowListButtons(bool on)
{
    // cancelButton is hidden along with the others, so while a panel is up Escape reaches
    // panelCancelButton only.
    for (ui::CommandButton* b : {&cancelButton, &removeButton, &storeButton, &editHandleButton}) b->SetVisible(on);
}

void IdRowEditor::HidePanels()
{
    for (ui::Control* c : std::initializer_list<ui::Control*>{&idLabel, &handleBox, &editOkButton, &panelCancelButton})
        c->SetVisible(false);
}

void IdRowEditor::OpenPanel(ui::CommandButton& opener)
{
    // The button is remembered so that ClosePanel can give it the focus back.
    opener_ = &opener;
    ShowListButtons(false);
}

void IdRowEditor::ClosePanel()
{
    HidePanels();
    ShowListButtons(true);
    // opener_ stays null until a panel has been opened at least once.
    if (opener_) opener_->SetFocus();
}

void IdRowEditor::Tell(const std::string& message, const std::string& title)
{
    app_.MsgBox(message, ui::kMbInformation, title);
}

bool IdRowEditor::HasRows()
{
    if (idList.ListCount() > 0) return true;
    Tell("【ＩＤリスト】にＩＤがありません。", app::kGuidanceTitle);
    return false;
}

// ﾘｽﾄから削除: every selected row goes, without a question.
void IdRowEditor::RemoveSelected()
{
    if (!HasRows()) return;
    if (idList.SelCount() == 0) {
        Tell(std::string("削除するＩＤが選択されていません。\n") + kPickAnId, app::kGuidanceTitle);
        return;
    }
    // The loop walks from the end so that removing an item does not shift the items still to be
    // checked. The removed items' rows stay in rows_; only the list items go.
    for (int i = idList.ListCount() - 1; i >= 0; --i) {
        if (!idList.Selected(i)) continue;
        idList.RemoveItem(i);
    }
}

// ﾊﾝﾄﾞﾙの編集: the handle of the current row (the one clicked last) in the
// edit panel.
void IdRowEditor::EditHandle()
{
    if (!HasRows()) return;
    if (idList.SelCount() == 0) {
        Tell(std::string("ハンドルを編集をするＩＤが選択されていません。\n") + kPickAnId, app::kGuidanceTitle);
        return;
    }
    int current = idList.ListIndex();
    // With no current item, the first selected item is taken, because the loop stops as soon as
    // current is set.
    for (int i = 0; current < 0 && i < idList.ListCount(); ++i)
        if (idList.Selected(i)) current = i;
    network::IdListRow row = Row(current);
    // An item without a stored row gets one now, parsed from its text, together with a key
    // pointing at it, so that ApplyEdit can find and change that row by key.
    if (SlotOf(current) == rows_.size()) {
        rows_.push_back(row);
        idList.SetItemData(current, static_cast<std::int64_t>(rows_.size()));
    }
    // The key is kept rather than the position because positions in the sorted list follow the
    // item texts.
    editKey_ = idList.ItemData(current);
    // The ID is padded to kIdBytes so the label shows it at a fixed width.
    idLabel.SetCaption(app::PadRight(row.id, network::kIdBytes));
    handleBox.SetText(row.handle);
    idLabel.SetVisible(true);
    handleBox.SetVisible(true);
    editOkButton.SetVisible(true);
    panelCancelButton.SetVisible(true);
    OpenPanel(editHandleButton);
}

// OK of the edit: the row keeps its ID and its place and takes the handle
// as typed.
void IdRowEditor::ApplyEdit()
{
    // An empty handle is refused, and the panel stays open for another try.
    if (handleBox.Text().empty()) {
        Tell("ハンドル名が入力されていません。", "TOMAL97");
        return;
    }
    for (int i = 0; i < idList.ListCount(); ++i) {
        // If no item carries editKey_ any more, nothing changes, but the panel still closes.
        if (idList.ItemData(i) != editKey_) continue;
        network::IdListRow& row = rows_[static_cast<std::size_t>(editKey_ - 1)];
        row.handle = handleBox.Text();
        // The item text is rebuilt from the stored row with its new handle, so the ID held in
        // rows_ is kept as it was.
        idList.SetList(i, row.Row());
        break;
    }
    ClosePanel();
}

// ｷｬﾝｾﾙ of a panel: the list stays as it was.
void IdRowEditor::CancelPanel()
{
    ClosePanel();
    // The box is cleared only after the panel closes, and neither rows_ nor the list is touched.
    handleBox.SetText("");
}

void IdRowEditor::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

bool IdRowEditor::Write(const RowWriter& write)
{
    SetMousePointer(ui::kPointerHourglass);
    std::string error;
    // The writer receives the ID-list path, the rows in list order and a string that it fills with
    // its error text.
    const bool written = write(app_.shared.idListPath, Rows(), &error);
    SetMousePointer(ui::kPointerDefault);
    // On failure the writer's error text follows the fixed message, and returning false keeps the
    // dialog open.
    if (!written)
        app_.MsgBox("「ＩＤリスト」管理用ファイルに書き込めませんでした。\n" + error, ui::kMbStop, app::kGuidanceTitle);
    return written;
}

} // namespace addressing
