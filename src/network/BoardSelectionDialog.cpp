/*
 * Lets the user pick one board from the active network's board list for a new article or a reply.
 * Form_Load reads the list into records_ and fills boardList with one row per record, so row i and
 * records_[i] stay paired. A click on a row copies that record into the labels, and OK then builds
 * its choice from the labels rather than from the record. Choose runs one modal showing and
 * returns choice_, which only AcceptBoard sets.
 */
#include "network/BoardSelectionDialog.h"

#include "app/Application.h"

namespace network {

namespace {
constexpr int kHelpContextBoardSelection = 76;
} // namespace

BoardSelectionDialog::BoardSelectionDialog(app::Application& app)
    : ui::Form(app.desktop(), "BoardSelectionDialog", ui::FormKind::Dialog), app_(app)
{
    SetCaption("ボード選択");
    SetHelpContextID(kHelpContextBoardSelection);
    SetSizable(true);
    // The form is 8160 wide; the buttons at x 6300 sit just right of the list, whose right edge is
    // at 120 + 6000 = 6120.
    Move(0, 0, 8160, 5400);

    boardListLabel.Move(120, 120, 3000, 255);
    boardList.Move(120, 420, 6000, 3300);
    boardList.SetFontName(ui::kFixedFont);
    boardNameHeading.Move(120, 3900, 1800, 255);
    boardNameLabel.Move(1920, 3870, 4200, 315);
    boardNameLabel.SetBorderStyle(1);
    symbolHeading.Move(120, 4320, 1800, 255);
    symbolLabel.Move(1920, 4290, 2400, 315);
    symbolLabel.SetBorderStyle(1);
    levelHeading.Move(4440, 4320, 480, 255);
    levelLabel.Move(4920, 4290, 1200, 315);
    levelLabel.SetBorderStyle(1);
    for (ui::Label* l : {&boardNameLabel, &symbolLabel, &levelLabel}) l->SetFontName(ui::kFixedFont);

    okButton.Move(6300, 420, 1620, 375);
    okButton.SetDefault(true);
    cancelButton.Move(6300, 900, 1620, 375);
    cancelButton.SetCancel(true);
    maintenanceButton.Move(6300, 1560, 1620, 375);
    helpButton.Move(6300, 2040, 1620, 375);

    boardList.onClick = [this] { ShowChosenBoard(); };
    boardList.onDblClick = [this] { AcceptDoubleClickedBoard(); };
    okButton.onClick = [this] { AcceptBoard(); };
    cancelButton.onClick = [this] { Cancel(); };
    maintenanceButton.onClick = [this] { ExplainMaintenance(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
}

std::optional<BoardChoice> BoardSelectionDialog::Choose(app::Application& app)
{
    // ShowModal returns once AcceptBoard or Cancel unloads the form, and choice_ stays empty
    // unless OK or a double-click set it.
    BoardSelectionDialog& dialog = app.form<BoardSelectionDialog>();
    dialog.ShowModal();
    return dialog.choice_;
}

void BoardSelectionDialog::Form_Load()
{
    CentreOnScreen();
    const app::Shared& shared = app_.shared;
    // The level heading and label appear only for 絵理香K版. For other hosts ShowChosenBoard never
    // sets the level caption, and that caption is what goes into BoardChoice::level.
    levelHeading.SetVisible(shared.netSettings.hostType == app::HostType::ErikaK);
    levelLabel.SetVisible(shared.netSettings.hostType == app::HostType::ErikaK);

    // A missing list gives an empty choice, without a word.
    BoardFile file = ReadBoardFile(shared.boardListPath, shared.netSettings.hostType, BoardLineRule::AnyLine);
    // A read error is reported, but whatever records the read returned are still listed.
    if (!file.error.empty()) app_.MsgBox(kBoardFileUnreadable + file.error, ui::kMbStop, app::kGuidanceTitle);
    records_ = std::move(file.records);
    for (const BoardRecord& record : records_)
        boardList.AddItem(shared.netSettings.hostType == app::HostType::ErikaK
                              ? record.symbolLine + " " + record.textLine
                              : record.textLine);
    // Row 0 is made current whenever there is a row, so OK passes the ListIndex() < 0 check in
    // AcceptBoard.
    if (boardList.ListCount() > 0) boardList.SetListIndex(0);
}

void BoardSelectionDialog::Form_Resize() { CentreOnScreen(); }

void BoardSelectionDialog::ShowChosenBoard()
{
    int i = boardList.ListIndex();
    // A click with no current row (-1), or on a row with no record in records_, is ignored.
    if (i < 0 || i >= static_cast<int>(records_.size())) return;
    const BoardRecord& record = records_[static_cast<std::size_t>(i)];
    const app::HostType host = app_.shared.netSettings.hostType;
    // With Nifty the labels are left as they were.
    if (host == app::HostType::Nifty) return;
    symbolLabel.SetCaption(record.symbolLine);
    if (host == app::HostType::ErikaK) {
        BoardListItem item = BoardListItem::FromRecord(host, record);
        boardNameLabel.SetCaption(item.Name());
        levelLabel.SetCaption(item.Level());
    } else {
        // Hosts other than 絵理香K版 show the row's own text as the name, which is the record's text
        // line.
        boardNameLabel.SetCaption(boardList.List(i));
    }
}

void BoardSelectionDialog::AcceptDoubleClickedBoard() { AcceptBoard(); }

// OK: the shown board is the choice, as its labels show it (a board whose
// symbol line is empty too: the caller refuses it by name). With no board
// to show (an empty list) there is nothing to choose, and OK counts as
// ｷｬﾝｾﾙ.
void BoardSelectionDialog::AcceptBoard()
{
    if (boardList.ListIndex() < 0) {
        Cancel();
        return;
    }
    choice_ = BoardChoice{symbolLabel.Caption(), levelLabel.Caption()};
    Unload();
}

// ｷｬﾝｾﾙ: no choice.
void BoardSelectionDialog::Cancel() { Unload(); }

void BoardSelectionDialog::ExplainMaintenance()
{
    app_.MsgBox("ﾎﾞｰﾄﾞﾘｽﾄのﾒﾝﾃﾅﾝｽは、ﾌｧｲﾙを閉じてから、[設定]-[各種ﾒﾝﾃﾅﾝｽ]-[ﾎﾞｰﾄﾞﾘｽﾄ]で行います。", ui::kMbInformation,
                app::kGuidanceTitle);
}

void BoardSelectionDialog::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
