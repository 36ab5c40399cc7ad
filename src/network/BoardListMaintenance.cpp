/*
 * Runs the modal board-list maintenance dialog. It loads the active network's board list into a
 * BoardRows wrapper over the list box, lets the user add, edit, remove and reorder boards, and
 * rewrites the file only when the list is saved. The list buttons and order frame share the area
 * under the list with an entry panel: ShowListMode and HideEntryPanel switch between the two, and
 * each panel's OK or cancel returns to list mode. EditName records the edited row in editIndex_
 * for ApplyEdit. For BIG-Model only, the rows as they stand can also be written out as
 * unread-clear and search-list command scripts.
 */
#include "network/BoardListMaintenance.h"

#include "app/Application.h"
#include "app/Sjis.h"
#include "network/CommandScript.h"

namespace network {

namespace {

// This is the help context set on the form, which ShowHelpTopic reads back through HelpContextID.
constexpr int kHelpContextBoardMaintenance = 77;

const char* const kPickABoard = "【ボードリスト】から選択してください。";
const char* const kAtTop = "先頭です。これ以上、上(↑)にすることはできません。";
const char* const kAtBottom = "最後です。これ以上、下(↓)にすることはできません。";

// These are the strings and file constant handed to SaveCommandScript for each of the two scripts.
const CommandScript kUnreadClear{"未読ｸﾘｱｺﾏﾝﾄﾞのﾌｧｲﾙ名指定", kUnreadClearFile, "未読ｸﾘｱｺﾏﾝﾄﾞを【",
                                 "未読ｸﾘｱｺﾏﾝﾄﾞのファイル名が指定できませんでした。 "};
const CommandScript kSearchList{"探索ﾘｽﾄの作成のﾌｧｲﾙ名指定", kSearchListFile, "探索ﾘｽﾄの作成ﾌｧｲﾙﾞを【",
                                "探索ﾘｽﾄの作成ﾌｧｲﾙのファイル名が指定できませんでした。 "};

} // namespace

BoardListMaintenance::BoardListMaintenance(app::Application& app)
    : ui::Form(app.desktop(), "BoardListMaintenance", ui::FormKind::Dialog),
      app_(app),
      rows_(boardList, BoardRowForm::Maintenance, app.shared.netSettings.hostType)
{
    SetCaption("ﾎﾞｰﾄﾞﾘｽﾄ･ﾒﾝﾃﾅﾝｽ");
    SetHelpContextID(kHelpContextBoardMaintenance);
    Move(0, 0, 9150, 6000);

    boardList.Move(120, 120, 6300, 3900);
    // Several rows can be selected so that RemoveSelected can take them out together. Moves and
    // edits act only on the current row, and only while it is also selected.
    boardList.SetMultiSelect(2);
    boardList.SetFontName(ui::kFixedFont);

    // The symbol label and the symbol box share one place. The label shows the fixed symbol while
    // a text is edited, and the box takes a new symbol when a board is added.
    symbolLabel.Move(120, 4140, 3960, 315);
    symbolLabel.SetBorderStyle(1);
    symbolBox.Move(120, 4140, 3960, 315);
    levelBox.Move(4200, 4140, 2220, 315);
    boardNameBox.Move(120, 4560, 6300, 315);
    for (ui::Control* c : {static_cast<ui::Control*>(&symbolLabel), static_cast<ui::Control*>(&boardNameBox),
                           static_cast<ui::Control*>(&symbolBox), static_cast<ui::Control*>(&levelBox)})
        c->SetFontName(ui::kFixedFont);
    // Symbols, names and levels go into the board list, in Shift-JIS.
    for (ui::TextBox* box : {&boardNameBox, &symbolBox, &levelBox}) box->SetShiftJisOnly(true);
    addOkButton.Move(3960, 5040, 1200, 375);
    editOkButton.Move(3960, 5040, 1200, 375);
    panelCancelButton.Move(5220, 5040, 1200, 375);

    saveButton.Move(6600, 120, 2280, 375);
    saveButton.SetDefault(true);
    removeButton.Move(6600, 600, 2280, 375);
    editNameButton.Move(6600, 1080, 2280, 375);
    addButton.Move(6600, 1560, 2280, 375);
    cancelButton.Move(6600, 2040, 2280, 375);
    cancelButton.SetCancel(true);
    helpButton.Move(6600, 2640, 2280, 375);
    unreadClearScriptButton.Move(6600, 3240, 2280, 375);
    searchListScriptButton.Move(6600, 3720, 2280, 375);

    // The order frame covers the entry panel's area, so list mode and a panel are never shown
    // together.
    orderFrame.Move(120, 4140, 6300, 780);
    for (ui::CommandButton* b : {&moveToTopButton, &moveUpButton, &moveDownButton, &moveToBottomButton})
        b->SetContainer(&orderFrame);
    moveToTopButton.Move(120, 300, 1440, 375);
    moveUpButton.Move(1650, 300, 1440, 375);
    moveDownButton.Move(3180, 300, 1440, 375);
    moveToBottomButton.Move(4710, 300, 1440, 375);
    // The buttons beside the list, then the panel under it (which shares its
    // place with the order buttons): its boxes in turn, then its OK.
    SetTabOrder({&boardList, &saveButton, &removeButton, &editNameButton, &addButton, &cancelButton, &helpButton,
                 &unreadClearScriptButton, &searchListScriptButton, &symbolBox, &levelBox, &boardNameBox,
                 &moveToTopButton, &moveUpButton, &moveDownButton, &moveToBottomButton, &addOkButton, &editOkButton,
                 &panelCancelButton});

    cancelButton.onClick = [this] { Cancel(); };
    saveButton.onClick = [this] { SaveList(); };
    removeButton.onClick = [this] { RemoveSelected(); };
    editNameButton.onClick = [this] { EditName(); };
    editOkButton.onClick = [this] { ApplyEdit(); };
    moveToTopButton.onClick = [this] { MoveToTop(); };
    moveUpButton.onClick = [this] { MoveUp(); };
    moveDownButton.onClick = [this] { MoveDown(); };
    moveToBottomButton.onClick = [this] { MoveToBottom(); };
    addButton.onClick = [this] { StartNewEntry(); };
    addOkButton.onClick = [this] { AddEntry(); };
    panelCancelButton.onClick = [this] { CancelPanel(); };
    unreadClearScriptButton.onClick = [this] { WriteUnreadClearScript(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
    searchListScriptButton.onClick = [this] { WriteSearchListScript(); };
}

void BoardListMaintenance::Form_Load()
{
    CentreOnScreen();

    // The dialog opens in list mode with the entry panel hidden.
    HideEntryPanel();
    const app::Shared& shared = app_.shared;
    // The script buttons apply only to BIG-Model.
    if (shared.netSettings.hostType != app::HostType::BigModel) {
        unreadClearScriptButton.SetVisible(false);
        searchListScriptButton.SetVisible(false);
    }

    SetMousePointer(ui::kPointerHourglass);
    // With the Host rule, hosts 0 and 1 read only ";" lines as records, and NIFTY-Serve reads no
    // records at all.
    BoardFile file = ReadBoardFile(shared.boardListPath, shared.netSettings.hostType, BoardLineRule::Host);
    for (const BoardRecord& record : file.records)
        rows_.Add(BoardListItem::FromRecord(shared.netSettings.hostType, record));
    // The read bytes let SaveList write unchanged lines back byte for byte.
    rows_.KeepReadBytes(std::move(file.bytes));
    SetMousePointer(ui::kPointerDefault);

    // A missing file leaves an empty list and saving stays enabled; only an unreadable file
    // disables it.
    if (!file.exists) {
        app_.MsgBox("「ボードリスト」管理用ファイルがありません。", ui::kMbStop, app::kGuidanceTitle);
    } else if (!file.error.empty()) {
        // Saving what could be read would lose the rest of the file.
        saveButton.SetEnabled(false);
        app_.MsgBox(kBoardFileUnreadable + file.error, ui::kMbStop, app::kGuidanceTitle);
    }
}

void BoardListMaintenance::ShowListMode(bool on)
{
    for (ui::Control* c : {static_cast<ui::Control*>(&cancelButton), static_cast<ui::Control*>(&saveButton),
                           static_cast<ui::Control*>(&removeButton), static_cast<ui::Control*>(&editNameButton),
                           static_cast<ui::Control*>(&addButton), static_cast<ui::Control*>(&orderFrame)})
        c->SetVisible(on);
}

void BoardListMaintenance::HideEntryPanel()
{
    for (ui::Control* c : {static_cast<ui::Control*>(&symbolLabel), static_cast<ui::Control*>(&boardNameBox),
                           static_cast<ui::Control*>(&symbolBox), static_cast<ui::Control*>(&levelBox),
                           static_cast<ui::Control*>(&addOkButton), static_cast<ui::Control*>(&editOkButton),
                           static_cast<ui::Control*>(&panelCancelButton)})
        c->SetVisible(false);
}

// ｷｬﾝｾﾙ: the rows are dropped, the file stays as it was.
void BoardListMaintenance::Cancel() { Unload(); }

// ﾎﾞｰﾄﾞﾘｽﾄの更新: the file is rewritten from the rows.
void BoardListMaintenance::SaveList()
{
    // The dialog closes only when the write succeeded. On failure StoreTo has already told the
    // user, and the rows stay for another try.
    if (rows_.StoreTo(app_, *this, BoardRows::Store::Rewrite)) Unload();
}

// ﾘｽﾄから削除: every selected row goes, without a question.
void BoardListMaintenance::RemoveSelected() { rows_.RemoveSelected(app_); }

// ﾎﾞｰﾄﾞ名の編集: the text of the current row in the entry panel.
void BoardListMaintenance::EditName()
{
    // SelectedCurrent gives -1 unless the current row is also selected.
    int row = rows_.SelectedCurrent();
    if (row < 0) {
        app_.MsgBox(std::string("ﾎﾞｰﾄﾞ名の編集をするボードが選択されていません。\n") + kPickABoard, ui::kMbInformation,
                    app::kGuidanceTitle);
        return;
    }
    BoardListItem item = rows_.Item(row);
    symbolLabel.SetCaption(item.symbol);
    // For ErikaK the text is split into a name and a 12-byte level shown in two boxes.
    // BoardRows::ApplyEdit joins them again with EriText.
    if (app_.shared.netSettings.hostType == app::HostType::ErikaK) {
        boardNameBox.SetText(item.Name());
        levelBox.SetMaxLength(kEriLevelBytes);
        levelBox.SetText(item.Level());
        levelBox.SetVisible(true);
    } else {
        boardNameBox.SetText(item.text);
    }
    // ApplyEdit writes back to this row. The index stays valid because list mode, and with it
    // removal and reordering, is hidden while the panel is open.
    editIndex_ = row;
    symbolLabel.SetVisible(true);
    boardNameBox.SetVisible(true);
    editOkButton.SetVisible(true);
    panelCancelButton.SetVisible(true);
    ShowListMode(false);
}

// OK of the edit: the row keeps its symbol and takes the new text.
void BoardListMaintenance::ApplyEdit()
{
    // On empty input ApplyEdit has already told the user, and the panel stays open.
    if (!rows_.ApplyEdit(app_, editIndex_, boardNameBox.Text(), levelBox.Text())) return;
    HideEntryPanel();
    ShowListMode(true);
}

// The current row moves up (toward the top) or down, one place or to the
// end; the first row can't go up, nor the last down.
void BoardListMaintenance::MoveCurrent(bool up, bool toEnd)
{
    int k = rows_.SelectedCurrent();
    if (k < 0) {
        app_.MsgBox(std::string("ボードが選択されていません。\n") + kPickABoard, ui::kMbInformation,
                    app::kGuidanceTitle);
        return;
    }
    int last = rows_.Count() - 1;
    // Example: with 5 rows, last is 4. Moving row 4 down is refused, and moving row 2 to the
    // bottom sends it to 4.
    if (up ? k == 0 : k >= last) {
        app_.MsgBox(up ? kAtTop : kAtBottom, ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    int to = up ? (toEnd ? 0 : k - 1) : (toEnd ? last : k + 1);
    rows_.Move(k, to);
}

void BoardListMaintenance::MoveToTop() { MoveCurrent(true, true); }     // 先頭へ
void BoardListMaintenance::MoveUp() { MoveCurrent(true, false); }       // １つ上へ
void BoardListMaintenance::MoveDown() { MoveCurrent(false, false); }    // １つ下へ
void BoardListMaintenance::MoveToBottom() { MoveCurrent(false, true); } // 最後へ

// 新規追加: the entry panel with the host's example symbol.
void BoardListMaintenance::StartNewEntry()
{
    const app::HostType host = app_.shared.netSettings.hostType;
    // Each host gets its own example values and a symbol limit equal to the byte width of its
    // symbol column, so a new symbol fills that column and does not shift the text.
    if (host == app::HostType::Mash) {
        symbolBox.SetMaxLength(kMashNameBytes);
        symbolBox.SetText("koppela.sysad");
    } else if (host == app::HostType::ErikaK) {
        symbolBox.SetMaxLength(kEriCodeBytes);
        symbolBox.SetText("01");
        levelBox.SetMaxLength(kEriLevelBytes);
        levelBox.SetText("BJ\\");
        levelBox.SetVisible(true);
    } else {
        symbolBox.SetMaxLength(kSymbolBytes);
        symbolBox.SetText("BOARD");
    }
    boardNameBox.SetText(kNoBoardComment);
    boardNameBox.SetVisible(true);
    symbolBox.SetVisible(true);
    addOkButton.SetVisible(true);
    panelCancelButton.SetVisible(true);
    ShowListMode(false);
}

// OK of the new entry: the board is added at the end of the list.
void BoardListMaintenance::AddEntry()
{
    std::string symbol = app::TrimBlanks(symbolBox.Text());
    if (app_.shared.netSettings.hostType == app::HostType::ErikaK) {
        // ErikaK also needs a level. The text is built with EriText so that Level and Name can
        // split it again later.
        if (symbol.empty() || boardNameBox.Text().empty() || levelBox.Text().empty()) {
            app_.MsgBox("ﾎﾞｰﾄﾞｼﾝﾎﾞﾙ、ﾎﾞｰﾄﾞ名、階層が入力されていません。", ui::kMbInformation);
            return;
        }
        // New boards go to the end of the list and reach the file only when the list is saved.
        rows_.Add({symbol, BoardListItem::EriText(levelBox.Text(), boardNameBox.Text())});
    } else {
        if (symbol.empty() || boardNameBox.Text().empty()) {
            app_.MsgBox("ﾎﾞｰﾄﾞｼﾝﾎﾞﾙ、ﾎﾞｰﾄﾞ名が入力されていません。", ui::kMbInformation);
            return;
        }
        rows_.Add({symbol, boardNameBox.Text()});
    }
    HideEntryPanel();
    ShowListMode(true);
}

// ｷｬﾝｾﾙ of either panel: the list stays as it was.
void BoardListMaintenance::CancelPanel()
{
    HideEntryPanel();
    ShowListMode(true);
    // Only the name box is cleared here; StartNewEntry and EditName refill the other boxes before
    // they are shown again.
    boardNameBox.SetText("");
}

void BoardListMaintenance::WriteUnreadClearScript() { WriteScript(false); }

void BoardListMaintenance::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

void BoardListMaintenance::WriteSearchListScript() { WriteScript(true); }

// The scripts are made from the rows as they stand, saved or not.
void BoardListMaintenance::WriteScript(bool searchList)
{
    // An empty list gives no script, and the message asks the user to fill the list by reading the
    // network's log.
    if (rows_.Count() == 0) {
        app_.MsgBox("ﾎﾞｰﾄﾞﾘｽﾄを初期化して下さい。\n該当ﾈｯﾄﾜｰｸのﾛｸﾞﾌｧｲﾙを一度読んでください。", ui::kMbExclamation);
        return;
    }
    std::vector<std::string> symbols;
    // The scripts take the symbols without ";", in row order, including unsaved changes.
    for (const BoardListItem& item : rows_.Items()) symbols.push_back(app::TrimBlanks(item.symbol));
    if (searchList) SaveCommandScript(app_, *this, kSearchList, SearchListScript(symbols));
    else SaveCommandScript(app_, *this, kUnreadClear, UnreadClearScript(symbols));
}

} // namespace network
