/*
 * Builds and drives the board-list maintenance dialog: the constructor lays out the list, an entry
 * panel, the list-mode buttons and the order frame, and wires every button to its handler.
 * Form_Load reads the active host's board file into a BoardRows bound to List1. All edits, moves
 * and removals then change only those rows until the update command rewrites the file through
 * StoreTo. The entry panel serves both the new-board and the edit-text commands, and while it is
 * open the list-mode controls are hidden, so it ends only through its OK or Cancel. For BIG-Model
 * the rows can also be turned into command scripts.
 */
#include "network/Form11.h"

#include "app/Application.h"
#include "app/Sjis.h"
#include "network/CommandScript.h"

namespace network {

namespace {

constexpr int kHelpContextBoardMaintenance = 77;

const char* const kPickABoard = "【ボードリスト】から選択してください。";
const char* const kAtTop = "先頭です。これ以上、上(↑)にすることはできません。";
const char* const kAtBottom = "最後です。これ以上、下(↓)にすることはできません。";

// The two scripts the BIG-Model buttons write; each pairs its captions and messages with its file
// name constant for SaveCommandScript.
const CommandScript kUnreadClear{"未読ｸﾘｱｺﾏﾝﾄﾞのﾌｧｲﾙ名指定", kUnreadClearFile, "未読ｸﾘｱｺﾏﾝﾄﾞを【",
                                 "未読ｸﾘｱｺﾏﾝﾄﾞのファイル名が指定できませんでした。 "};
const CommandScript kSearchList{"探索ﾘｽﾄの作成のﾌｧｲﾙ名指定", kSearchListFile, "探索ﾘｽﾄの作成ﾌｧｲﾙﾞを【",
                                "探索ﾘｽﾄの作成ﾌｧｲﾙのファイル名が指定できませんでした。 "};

} // namespace

Form11::Form11(app::Application& app)
    : ui::Form(app.desktop(), "Form11", ui::FormKind::Dialog),
      app_(app),
      rows_(List1, BoardRowForm::Maintenance, app.shared.netSettings.hostType)
{
    SetCaption("ﾎﾞｰﾄﾞﾘｽﾄ･ﾒﾝﾃﾅﾝｽ");
    SetHelpContextID(kHelpContextBoardMaintenance);
    Move(0, 0, 9150, 6000);

    List1.Move(120, 120, 6300, 3900);
    List1.SetMultiSelect(2);
    List1.SetFontName(ui::kFixedFont);

    Label1.Move(120, 4140, 3960, 315);
    Label1.SetBorderStyle(1);
    // Text2 takes the symbol of a new board in the place of Label1, which shows the fixed symbol
    // of an edited row; the code never makes both visible at once.
    Text2.Move(120, 4140, 3960, 315);
    Text3.Move(4200, 4140, 2220, 315);
    Text1.Move(120, 4560, 6300, 315);
    for (ui::Control* c : {static_cast<ui::Control*>(&Label1), static_cast<ui::Control*>(&Text1),
                           static_cast<ui::Control*>(&Text2), static_cast<ui::Control*>(&Text3)})
        c->SetFontName(ui::kFixedFont);
    // Symbols, names and levels go into the board list, in Shift-JIS.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3}) box->SetShiftJisOnly(true);
    Command11.Move(3960, 5040, 1200, 375);
    // Command11 and Command5 share one place; Command10 shows only Command11 for a new board and
    // Command4 shows only Command5 for an edit.
    Command5.Move(3960, 5040, 1200, 375);
    Command12.Move(5220, 5040, 1200, 375);

    Command2.Move(6600, 120, 2280, 375);
    Command2.SetDefault(true);
    Command3.Move(6600, 600, 2280, 375);
    Command4.Move(6600, 1080, 2280, 375);
    Command10.Move(6600, 1560, 2280, 375);
    Command1.Move(6600, 2040, 2280, 375);
    Command1.SetCancel(true);
    Command14.Move(6600, 2640, 2280, 375);
    Command13.Move(6600, 3240, 2280, 375);
    Command15.Move(6600, 3720, 2280, 375);

    Frame1.Move(120, 4140, 6300, 780);
    // The four order buttons move into Frame1, so the positions below are relative to the frame,
    // and ShowListMode hides them together with it.
    for (ui::CommandButton* b : {&Command6, &Command7, &Command8, &Command9}) b->SetContainer(&Frame1);
    Command6.Move(120, 300, 1440, 375);
    Command7.Move(1650, 300, 1440, 375);
    Command8.Move(3180, 300, 1440, 375);
    Command9.Move(4710, 300, 1440, 375);

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    Command11.onClick = [this] { Command11_Click(); };
    Command12.onClick = [this] { Command12_Click(); };
    Command13.onClick = [this] { Command13_Click(); };
    Command14.onClick = [this] { Command14_Click(); };
    Command15.onClick = [this] { Command15_Click(); };
}

void Form11::Form_Load()
{
    CentreOnScreen();

    HideEntryPanel();
    const app::Shared& shared = app_.shared;
    // The two script buttons stay only for BIG-Model.
    if (shared.netSettings.hostType != app::HostType::BigModel) {
        Command13.SetVisible(false);
        Command15.SetVisible(false);
    }

    // The hourglass covers both the read and the filling of the rows.
    SetMousePointer(ui::kPointerHourglass);
    // The rows take every record the read returned, even when file.error is set and reported
    // below.
    BoardFile file = ReadBoardFile(shared.boardListPath, shared.netSettings.hostType, BoardLineRule::Host);
    for (const BoardRecord& record : file.records)
        rows_.Add(BoardListItem::FromRecord(shared.netSettings.hostType, record));
    rows_.KeepReadBytes(std::move(file.bytes));
    SetMousePointer(ui::kPointerDefault);

    // A missing file leaves the list empty and the update button enabled; a read error instead
    // disables the update button.
    if (!file.exists) {
        app_.MsgBox("「ボードリスト」管理用ファイルがありません。", ui::kMbStop, app::kGuidanceTitle);
    } else if (!file.error.empty()) {
        // Saving what could be read would lose the rest of the file.
        Command2.SetEnabled(false);
        app_.MsgBox(kBoardFileUnreadable + file.error, ui::kMbStop, app::kGuidanceTitle);
    }
}

void Form11::ShowListMode(bool on)
{
    for (ui::Control* c : {static_cast<ui::Control*>(&Command1), static_cast<ui::Control*>(&Command2),
                           static_cast<ui::Control*>(&Command3), static_cast<ui::Control*>(&Command4),
                           static_cast<ui::Control*>(&Command10), static_cast<ui::Control*>(&Frame1)})
        c->SetVisible(on);
}

void Form11::HideEntryPanel()
{
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Label1), static_cast<ui::Control*>(&Text1), static_cast<ui::Control*>(&Text2),
          static_cast<ui::Control*>(&Text3), static_cast<ui::Control*>(&Command11),
          static_cast<ui::Control*>(&Command5), static_cast<ui::Control*>(&Command12)})
        c->SetVisible(false);
}

// ｷｬﾝｾﾙ: the rows are dropped, the file stays as it was.
void Form11::Command1_Click() { Unload(); }

// ﾎﾞｰﾄﾞﾘｽﾄの更新: the file is rewritten from the rows.
void Form11::Command2_Click()
{
    // When StoreTo reports failure the window stays open with its rows.
    if (rows_.StoreTo(app_, *this, BoardRows::Store::Rewrite)) Unload();
}

// ﾘｽﾄから削除: every selected row goes, without a question.
void Form11::Command3_Click() { rows_.RemoveSelected(app_); }

// ﾎﾞｰﾄﾞ名の編集: the text of the current row in the entry panel.
void Form11::Command4_Click()
{
    // Unlike the addition dialog, no empty-list check comes first; an empty list simply has no
    // current row, so the message below shows.
    int row = rows_.SelectedCurrent();
    if (row < 0) {
        app_.MsgBox(std::string("ﾎﾞｰﾄﾞ名の編集をするボードが選択されていません。\n") + kPickABoard, ui::kMbInformation,
                    app::kGuidanceTitle);
        return;
    }
    BoardListItem item = rows_.Item(row);
    Label1.SetCaption(item.symbol);
    if (app_.shared.netSettings.hostType == app::HostType::ErikaK) {
        Text1.SetText(item.Name());
        // For 絵理香K版 the text splits into a name and a level, each in its own box, the level
        // limited to kEriLevelBytes.
        Text3.SetMaxLength(kEriLevelBytes);
        Text3.SetText(item.Level());
        Text3.SetVisible(true);
    } else {
        Text1.SetText(item.text);
    }
    // editIndex_ names the row Command5_Click applies the edit to; ShowListMode(false) then leaves
    // only the panel's OK and Cancel to end the edit.
    editIndex_ = row;
    Label1.SetVisible(true);
    Text1.SetVisible(true);
    Command5.SetVisible(true);
    Command12.SetVisible(true);
    ShowListMode(false);
}

// OK of the edit: the row keeps its symbol and takes the new text.
void Form11::Command5_Click()
{
    // When ApplyEdit refuses the texts the panel stays open with them.
    if (!rows_.ApplyEdit(app_, editIndex_, Text1.Text(), Text3.Text())) return;
    HideEntryPanel();
    ShowListMode(true);
}

// The current row moves up (toward the top) or down, one place or to the
// end; the first row can't go up, nor the last down.
void Form11::MoveCurrent(bool up, bool toEnd)
{
    int k = rows_.SelectedCurrent();
    if (k < 0) {
        app_.MsgBox(std::string("ボードが選択されていません。\n") + kPickABoard, ui::kMbInformation,
                    app::kGuidanceTitle);
        return;
    }
    int last = rows_.Count() - 1;
    // With a single row, row 0 is both first and last (last is 0), so neither direction moves.
    if (up ? k == 0 : k >= last) {
        app_.MsgBox(up ? kAtTop : kAtBottom, ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    // Example with five rows and current row 2: one place up gives 1, to the top 0, one place down
    // 3, to the end 4.
    int to = up ? (toEnd ? 0 : k - 1) : (toEnd ? last : k + 1);
    rows_.Move(k, to);
}

void Form11::Command6_Click() { MoveCurrent(true, true); }   // 先頭へ
void Form11::Command7_Click() { MoveCurrent(true, false); }  // １つ上へ
void Form11::Command8_Click() { MoveCurrent(false, false); } // １つ下へ
void Form11::Command9_Click() { MoveCurrent(false, true); }  // 最後へ

// 新規追加: the entry panel with the host's example symbol.
void Form11::Command10_Click()
{
    // Each host gets its own symbol limit and a sample symbol to overwrite; 絵理香K版 also shows the
    // level box with a sample level.
    const app::HostType host = app_.shared.netSettings.hostType;
    if (host == app::HostType::Mash) {
        Text2.SetMaxLength(kMashNameBytes);
        Text2.SetText("koppela.sysad");
    } else if (host == app::HostType::ErikaK) {
        Text2.SetMaxLength(kEriCodeBytes);
        Text2.SetText("01");
        Text3.SetMaxLength(kEriLevelBytes);
        Text3.SetText("BJ\\");
        Text3.SetVisible(true);
    } else {
        Text2.SetMaxLength(kSymbolBytes);
        Text2.SetText("BOARD");
    }
    // Label1 stays hidden: a new board's symbol is typed into Text2 in its place.
    Text1.SetText(kNoBoardComment);
    Text1.SetVisible(true);
    Text2.SetVisible(true);
    Command11.SetVisible(true);
    Command12.SetVisible(true);
    ShowListMode(false);
}

// OK of the new entry: the board is added at the end of the list.
void Form11::Command11_Click()
{
    // Only the symbol is trimmed, so an all-blank symbol counts as empty; name and level are
    // checked as typed.
    std::string symbol = app::TrimBlanks(Text2.Text());
    if (app_.shared.netSettings.hostType == app::HostType::ErikaK) {
        if (symbol.empty() || Text1.Text().empty() || Text3.Text().empty()) {
            app_.MsgBox("ﾎﾞｰﾄﾞｼﾝﾎﾞﾙ、ﾎﾞｰﾄﾞ名、階層が入力されていません。", ui::kMbInformation);
            return;
        }
        // For 絵理香K版 the row text is composed from level and name by EriText; the new row goes at
        // the end.
        rows_.Add({symbol, BoardListItem::EriText(Text3.Text(), Text1.Text())});
    } else {
        if (symbol.empty() || Text1.Text().empty()) {
            app_.MsgBox("ﾎﾞｰﾄﾞｼﾝﾎﾞﾙ、ﾎﾞｰﾄﾞ名が入力されていません。", ui::kMbInformation);
            return;
        }
        rows_.Add({symbol, Text1.Text()});
    }
    HideEntryPanel();
    ShowListMode(true);
}

// ｷｬﾝｾﾙ of either panel: the list stays as it was.
void Form11::Command12_Click()
{
    HideEntryPanel();
    ShowListMode(true);
    // Only the name box is cleared here; the other boxes are set again by Command4 or Command10
    // before they are shown.
    Text1.SetText("");
}

void Form11::Command13_Click() { WriteScript(false); }

void Form11::Command14_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

void Form11::Command15_Click() { WriteScript(true); }

// The scripts are made from the rows as they stand, saved or not.
void Form11::WriteScript(bool searchList)
{
    // With no rows there is nothing to put in a script, and the user is told to build the list
    // first.
    if (rows_.Count() == 0) {
        app_.MsgBox("ﾎﾞｰﾄﾞﾘｽﾄを初期化して下さい。\n該当ﾈｯﾄﾜｰｸのﾛｸﾞﾌｧｲﾙを一度読んでください。", ui::kMbExclamation);
        return;
    }
    std::vector<std::string> symbols;
    // Symbols are taken in list order with blanks trimmed, including edits not yet saved.
    for (const BoardListItem& item : rows_.Items()) symbols.push_back(app::TrimBlanks(item.symbol));
    if (searchList) SaveCommandScript(app_, *this, kSearchList, SearchListScript(symbols));
    else SaveCommandScript(app_, *this, kUnreadClear, UnreadClearScript(symbols));
}

} // namespace network
