/*
 * Board chooser for a new article or a reply elsewhere. Form_Load lists the active network's board
 * records in List1, in the same order as records_. List1_Click shows the clicked record's name,
 * symbol and, for 絵理香K版, level in Label1, Label2 and Label7. Command1_Click builds choice_ from
 * Label2 and Label7, and Choose returns that choice once the modal showing ends.
 */
#include "network/Bord_Sel.h"

#include "app/Application.h"

namespace network {

namespace {
constexpr int kHelpContextBoardSelection = 76;
} // namespace

Bord_Sel::Bord_Sel(app::Application& app) : ui::Form(app.desktop(), "Bord_Sel", ui::FormKind::Dialog), app_(app)
{
    SetCaption("ボード選択");
    SetHelpContextID(kHelpContextBoardSelection);
    SetSizable(true);
    Move(0, 0, 8160, 5400);

    Label3.Move(120, 120, 3000, 255);
    List1.Move(120, 420, 6000, 3300);
    List1.SetFontName(ui::kFixedFont);
    Label4.Move(120, 3900, 1800, 255);
    Label1.Move(1920, 3870, 4200, 315);
    Label1.SetBorderStyle(1);
    Label5.Move(120, 4320, 1800, 255);
    Label2.Move(1920, 4290, 2400, 315);
    Label2.SetBorderStyle(1);
    Label6.Move(4440, 4320, 480, 255);
    Label7.Move(4920, 4290, 1200, 315);
    Label7.SetBorderStyle(1);
    for (ui::Label* l : {&Label1, &Label2, &Label7}) l->SetFontName(ui::kFixedFont);

    Command1.Move(6300, 420, 1620, 375);
    Command1.SetDefault(true);
    Command2.Move(6300, 900, 1620, 375);
    Command2.SetCancel(true);
    Command3.Move(6300, 1560, 1620, 375);
    Command9.Move(6300, 2040, 1620, 375);

    List1.onClick = [this] { List1_Click(); };
    List1.onDblClick = [this] { List1_DblClick(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
}

std::optional<BoardChoice> Bord_Sel::Choose(app::Application& app)
{
    // ShowModal blocks until Command1_Click or Command2_Click unloads the form; choice_ is read
    // after that.
    Bord_Sel& dialog = app.form<Bord_Sel>();
    dialog.ShowModal();
    return dialog.choice_;
}

void Bord_Sel::Form_Load()
{
    CentreOnScreen();
    const app::Shared& shared = app_.shared;
    // Label6 and Label7 (the level) are visible only for 絵理香K版.
    Label6.SetVisible(shared.netSettings.hostType == app::HostType::ErikaK);
    Label7.SetVisible(shared.netSettings.hostType == app::HostType::ErikaK);

    // A missing list gives an empty choice, without a word.
    BoardFile file = ReadBoardFile(shared.boardListPath, shared.netSettings.hostType, BoardLineRule::AnyLine);
    // A failed read is reported with its error text; the returned records are listed anyway.
    if (!file.error.empty()) app_.MsgBox(kBoardFileUnreadable + file.error, ui::kMbStop, app::kGuidanceTitle);
    records_ = std::move(file.records);
    for (const BoardRecord& record : records_)
        List1.AddItem(shared.netSettings.hostType == app::HostType::ErikaK ? record.symbolLine + " " + record.textLine
                                                                           : record.textLine);
    if (List1.ListCount() > 0) List1.SetListIndex(0);
}

void Bord_Sel::Form_Resize() { CentreOnScreen(); }

void Bord_Sel::List1_Click()
{
    int i = List1.ListIndex();
    // A current index of -1, or one with no matching record, does nothing.
    if (i < 0 || i >= static_cast<int>(records_.size())) return;
    const BoardRecord& record = records_[static_cast<std::size_t>(i)];
    const app::HostType host = app_.shared.netSettings.hostType;
    if (host == app::HostType::Nifty) return;
    // Label2 gets the symbol line exactly as stored, and Command1_Click passes it on as
    // BoardChoice::board.
    Label2.SetCaption(record.symbolLine);
    if (host == app::HostType::ErikaK) {
        // A 絵理香K版 record is parsed into a BoardListItem so its name and level can be shown apart.
        BoardListItem item = BoardListItem::FromRecord(host, record);
        Label1.SetCaption(item.Name());
        Label7.SetCaption(item.Level());
    } else {
        Label1.SetCaption(List1.List(i));
    }
}

void Bord_Sel::List1_DblClick() { Command1_Click(); }

// OK: the shown board is the choice, as its labels show it (a board whose
// symbol line is empty too: the caller refuses it by name). With no board
// to show (an empty list) there is nothing to choose, and OK counts as
// ｷｬﾝｾﾙ.
void Bord_Sel::Command1_Click()
{
    if (List1.ListIndex() < 0) {
        Command2_Click();
        return;
    }
    // The choice is what the labels show, so it follows the last click that was handled.
    choice_ = BoardChoice{Label2.Caption(), Label7.Caption()};
    Unload();
}

// ｷｬﾝｾﾙ: no choice.
void Bord_Sel::Command2_Click() { Unload(); }

void Bord_Sel::Command3_Click()
{
    app_.MsgBox("ﾎﾞｰﾄﾞﾘｽﾄのﾒﾝﾃﾅﾝｽは、ﾌｧｲﾙを閉じてから、[設定]-[各種ﾒﾝﾃﾅﾝｽ]-[ﾎﾞｰﾄﾞﾘｽﾄ]で行います。", ui::kMbInformation,
                app::kGuidanceTitle);
}

void Bord_Sel::Command9_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
