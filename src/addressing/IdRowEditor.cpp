#include "addressing/IdRowEditor.h"

#include <iterator>

#include "app/Application.h"
#include "app/Sjis.h"

namespace addressing {

namespace {
constexpr int kHandleChars = 42;
const char* const kPickAnId = "【ＩＤリスト】から選択してください。";
} // namespace

IdRowEditor::IdRowEditor(app::Application& app, const std::string& name, const std::string& helpButton,
                         const std::string& storeCaption, int helpContext)
    : ui::Form(app.desktop(), name, ui::FormKind::Dialog),
      Command3(*this, "Command3", storeCaption),
      HelpButton(*this, helpButton, "ﾍﾙﾌﾟ(&H)"),
      app_(app)
{
    SetHelpContextID(helpContext);
    Layout();
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] {
        if (StoreRows()) Unload();
    };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    HelpButton.onClick = [this] { HelpButton_Click(); };
}

void IdRowEditor::Layout()
{
    Move(0, 0, 8520, 5400);
    List1.Move(120, 120, 6120, 3780);
    List1.SetSorted(true);
    List1.SetMultiSelect(2);
    Command2.Move(6360, 120, 1920, 375);
    Command4.Move(6360, 600, 1920, 375);
    Label1.Move(120, 4020, 1200, 330);
    Label1.SetBorderStyle(1);
    Text1.Move(1440, 4020, 4800, 330);
    Text1.SetMaxChars(kHandleChars);
    Text1.SetShiftJisOnly(true); // the handle goes into the ID list
    Command5.Move(6360, 4000, 1920, 375);
    Command3.Move(120, 4500, 2400, 375);
    Command3.SetDefault(true);
    HelpButton.Move(2640, 4500, 1560, 375);
    // Escape cancels what is on screen: the handle edit, else the dialog.
    Command1.Move(6360, 4500, 1920, 375);
    Command1.SetCancel(true);
    Command6.Move(6360, 4500, 1920, 375);
    Command6.SetCancel(true);
}

void IdRowEditor::Form_Load()
{
    CentreOnScreen();
    for (ui::Control* control : Controls()) control->SetFontName(ui::kFixedFont);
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
        keys.push_back(static_cast<std::int64_t>(rows_.size() + keys.size() + 1));
    }
    if (rows_.empty()) rows_ = std::move(rows);
    else rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    List1.AddItems(std::move(texts), std::move(keys));
}

void IdRowEditor::AddShownRows(network::IdListShownRows rows)
{
    std::vector<std::int64_t> keys(rows.texts.size(), 0);
    for (auto& [index, row] : rows.kept) {
        rows_.push_back(std::move(row));
        keys[index] = static_cast<std::int64_t>(rows_.size());
    }
    List1.AddItems(std::move(rows.texts), std::move(keys));
}

network::IdListRow IdRowEditor::Row(int index) const
{
    if (const std::size_t slot = SlotOf(index); slot < rows_.size()) return rows_[slot];
    return network::IdListRow::FromRow(List1.List(index));
}

std::size_t IdRowEditor::SlotOf(int index) const
{
    const std::int64_t key = List1.ItemData(index);
    if (key <= 0 || key > static_cast<std::int64_t>(rows_.size())) return rows_.size();
    return static_cast<std::size_t>(key - 1);
}

std::vector<network::IdListRow> IdRowEditor::Rows() const
{
    std::vector<network::IdListRow> rows;
    rows.reserve(static_cast<std::size_t>(List1.ListCount()));
    for (int i = 0; i < List1.ListCount(); ++i) rows.push_back(Row(i));
    return rows;
}

void IdRowEditor::ShowListButtons(bool on)
{
    for (ui::CommandButton* b : {&Command1, &Command2, &Command3, &Command4}) b->SetVisible(on);
}

void IdRowEditor::HidePanels()
{
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &Text1, &Command5, &Command6})
        c->SetVisible(false);
}

void IdRowEditor::Tell(const std::string& message, const std::string& title)
{
    app_.MsgBox(message, ui::kMbInformation, title);
}

bool IdRowEditor::HasRows()
{
    if (List1.ListCount() > 0) return true;
    Tell("【ＩＤリスト】にＩＤがありません。", app::kGuidanceTitle);
    return false;
}

// ﾘｽﾄから削除: every selected row goes, without a question.
void IdRowEditor::Command2_Click()
{
    if (!HasRows()) return;
    if (List1.SelCount() == 0) {
        Tell(std::string("削除するＩＤが選択されていません。\n") + kPickAnId, app::kGuidanceTitle);
        return;
    }
    for (int i = List1.ListCount() - 1; i >= 0; --i) {
        if (!List1.Selected(i)) continue;
        List1.RemoveItem(i);
    }
}

// ﾊﾝﾄﾞﾙの編集: the handle of the current row (the one clicked last) in the
// edit panel.
void IdRowEditor::Command4_Click()
{
    if (!HasRows()) return;
    if (List1.SelCount() == 0) {
        Tell(std::string("ハンドルを編集をするＩＤが選択されていません。\n") + kPickAnId, app::kGuidanceTitle);
        return;
    }
    int current = List1.ListIndex();
    for (int i = 0; current < 0 && i < List1.ListCount(); ++i)
        if (List1.Selected(i)) current = i;
    network::IdListRow row = Row(current);
    if (SlotOf(current) == rows_.size()) {
        rows_.push_back(row);
        List1.SetItemData(current, static_cast<std::int64_t>(rows_.size()));
    }
    editKey_ = List1.ItemData(current);
    Label1.SetCaption(app::PadRight(row.id, network::kIdBytes));
    Text1.SetText(row.handle);
    Label1.SetVisible(true);
    Text1.SetVisible(true);
    Command5.SetVisible(true);
    Command6.SetVisible(true);
    ShowListButtons(false);
}

// OK of the edit: the row keeps its ID and its place and takes the handle
// as typed.
void IdRowEditor::Command5_Click()
{
    if (Text1.Text().empty()) {
        Tell("ハンドル名が入力されていません。", "TOMAL97");
        return;
    }
    for (int i = 0; i < List1.ListCount(); ++i) {
        if (List1.ItemData(i) != editKey_) continue;
        network::IdListRow& row = rows_[static_cast<std::size_t>(editKey_ - 1)];
        row.handle = Text1.Text();
        List1.SetList(i, row.Row());
        break;
    }
    HidePanels();
    ShowListButtons(true);
}

// ｷｬﾝｾﾙ of a panel: the list stays as it was.
void IdRowEditor::Command6_Click()
{
    HidePanels();
    ShowListButtons(true);
    Text1.SetText("");
}

void IdRowEditor::HelpButton_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

bool IdRowEditor::Write(const RowWriter& write)
{
    SetMousePointer(ui::kPointerHourglass);
    std::string error;
    const bool written = write(app_.shared.idListPath, Rows(), &error);
    SetMousePointer(ui::kPointerDefault);
    if (!written)
        app_.MsgBox("「ＩＤリスト」管理用ファイルに書き込めませんでした。\n" + error, ui::kMbStop, app::kGuidanceTitle);
    return written;
}

} // namespace addressing
