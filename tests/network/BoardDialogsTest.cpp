// The board addition dialog (filled by its caller) and the board selection
// dialog with its shared results.
#include <cstdio>

#include "BoardFixture.h"
#include "app/Sjis.h"
#include "network/BoardSelectionDialog.h"
#include "network/MissingBoardsDialog.h"

using namespace app;
using namespace network;

namespace {

// Fixture with two helpers: Add fills MissingBoardsDialog row by row through AddRow, as the
// detection does, then shows it; Select plays the selection dialog through
// BoardSelectionDialog::Choose and returns its result.
class BoardDialogsTest : public BoardFixture {
protected:
    // Fills the addition dialog as the detection does, then plays it.
    void Add(const std::vector<BoardListItem>& items, std::function<void(MissingBoardsDialog&)> play)
    {
        MissingBoardsDialog& f = app->form<MissingBoardsDialog>();
        for (const BoardListItem& item : items) f.AddRow(item);
        // Registered before ShowModal, so the handler is in place when the dialog opens and plays
        // it.
        platform.OnModal("MissingBoardsDialog",
                         [play](ui::Form& form) { play(static_cast<MissingBoardsDialog&>(form)); });
        f.ShowModal();
    }
    // Shows the selection dialog, plays it and returns its choice.
    std::optional<BoardChoice> Select(std::function<void(BoardSelectionDialog&)> play)
    {
        platform.OnModal("BoardSelectionDialog",
                         [play](ui::Form& form) { play(static_cast<BoardSelectionDialog&>(form)); });
        return BoardSelectionDialog::Choose(*app);
    }
};

// ---- Board addition ----

TEST_F(BoardDialogsTest, AdditionAppendsItsRowsAfterTheOldEnd)
{
    Activate(HostType::BigModel);
    WriteBod({kRuler, ";OLD", "古いボード", kRuler});
    // The symbol "NEWS    " is padded to eight columns; "ＡＢＣＤＥ" takes ten bytes in CP932, more
    // than eight.
    Add({BoardListItem::Unlisted(HostType::BigModel, "NEWS    "),
         BoardListItem::Unlisted(HostType::BigModel, "ＡＢＣＤＥ")},
        [&](MissingBoardsDialog& f) {
            EXPECT_EQ(f.boardList.List(0), "NEWS     [NEWS] <ボードコメント未設定>");
            // A full-width symbol longer than its column shifts the text.
            EXPECT_EQ(f.boardList.List(1), "ＡＢＣＤＥ [ＡＢＣＤＥ] <ボードコメント未設定>");
            EXPECT_FALSE(f.boardNameBox.Visible());
            f.addBoardsButton.click();
        });
    // The BIG-Model record is ";" plus the symbol, then the name line and a ruler, appended after
    // the old last ruler.
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, ";OLD", "古いボード", kRuler, ";NEWS", "[NEWS] <ボードコメント未設定>",
                                      kRuler, ";ＡＢＣＤＥ", "[ＡＢＣＤＥ] <ボードコメント未設定>", kRuler}));

    // Read again, the full-width board is known whole: its symbol line is
    // what the maintenance list and the lookup find.
    BoardFile file = ReadBoardFile(BodPath(), HostType::BigModel, BoardLineRule::Host);
    ASSERT_EQ(file.records.size(), 3u);
    // Record 2 is the second new board, and FromRecord gives its symbol without the ";".
    EXPECT_EQ(BoardListItem::FromRecord(HostType::BigModel, file.records[2]).symbol, "ＡＢＣＤＥ");
}

TEST_F(BoardDialogsTest, AdditionCreatesAMissingFileAndEditsMASHAndEriRows)
{
    // No list file was written for MASH, so the addition creates it; its record is symbol line,
    // name line and ruler, with no ruler before it.
    Activate(HostType::Mash);
    Add({BoardListItem::Unlisted(HostType::Mash, "mash.board.general")}, [&](MissingBoardsDialog& f) {
        // A MASH row pads the symbol to 32 columns and shows no bracketed name.
        EXPECT_EQ(f.boardList.List(0), PadRight("mash.board.general", 32) + " <ボードコメント未設定>");
        f.boardList.select(0);
        f.editNameButton.click();
        EXPECT_FALSE(f.levelBox.Visible()); // the level is for 絵理香K版 only
        EXPECT_EQ(f.symbolLabel.Caption(), "mash.board.general");
        f.boardNameBox.type("一般");
        f.editOkButton.click();
        f.addBoardsButton.click();
    });
    EXPECT_EQ(BodBytes(), Cp932Lines({"mash.board.general", "一般", kRuler}));

    Activate(HostType::ErikaK);
    WriteBod({kRuler});
    Add({BoardListItem::Unlisted(HostType::ErikaK, "01", "BJ\\"),
         BoardListItem::Unlisted(HostType::ErikaK, "02", "BJ\\ＰＣ\\")},
        [&](MissingBoardsDialog& f) {
            // An ErikaK row pads the symbol to 8 bytes and the level to 13: "BJ\\" is 3 bytes plus
            // 10 blanks, and "BJ\\ＰＣ\\" is 8 bytes in CP932 plus 5.
            EXPECT_EQ(f.boardList.List(0), "01      BJ\\          <ボードコメント未設定>");
            f.boardList.select(1);
            f.editNameButton.click();
            EXPECT_TRUE(f.levelBox.Visible());
            EXPECT_EQ(f.symbolLabel.Caption(), "02");
            EXPECT_EQ(f.levelBox.Text(), "BJ\\ＰＣ\\");
            EXPECT_EQ(f.boardNameBox.Text(), "<ボードコメント未設定>");
            EXPECT_FALSE(f.addBoardsButton.Visible());
            // An empty level is refused with a message, so an OK is queued before editOkButton is
            // clicked.
            f.levelBox.type("");
            platform.Answer(ui::kAnswerOk);
            f.editOkButton.click(); // refused: the panel stays
            EXPECT_TRUE(f.editOkButton.Visible());
            f.levelBox.type("BJ\\");
            f.boardNameBox.type("パソコン");
            f.editOkButton.click();
            EXPECT_EQ(f.boardList.List(1), "02      BJ\\          パソコン");
            EXPECT_TRUE(f.addBoardsButton.Visible());
            f.addBoardsButton.click();
        });
    EXPECT_EQ(platform.Prompts(), (std::vector<std::string>{"ﾎﾞｰﾄﾞ名 または 階層 が入力されていません。"}));
    EXPECT_EQ(platform.messages[0].title, "TOMAL97");
    // Each ErikaK record is a ruler, the symbol line, then one line holding the padded level and
    // the name.
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, "01", "BJ\\          <ボードコメント未設定>", kRuler, "02",
                                      "BJ\\          パソコン", kRuler}));
}

TEST_F(BoardDialogsTest, AdditionRemovesSelectedRowsAndCancelWritesNothing)
{
    Activate(HostType::Ktbbs);
    WriteBod({kRuler});
    // Each brace pair builds an item from a symbol and a name.
    Add({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}}, [&](MissingBoardsDialog& f) {
        platform.Answer(ui::kAnswerOk);
        // Remove with nothing selected raises the message answered by the OK just queued.
        f.removeButton.click(); // nothing selected
        f.boardList.select(0);
        // Rows 0 and 2 (A and C) are selected together; removing them leaves B and D in order.
        f.boardList.toggle(2);
        f.removeButton.click();
        EXPECT_EQ(f.Rows().Items().size(), 2u);
        EXPECT_EQ(f.Rows().Item(0).symbol, "B");
        EXPECT_EQ(f.Rows().Item(1).symbol, "D");
        f.addBoardsButton.click();
    });
    EXPECT_EQ(platform.Prompts(), (std::vector<std::string>{
                                      "削除するボードが選択されていません。\n【ボードリスト】から選択してください。"}));
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, "B", "b", kRuler, "D", "d", kRuler}));

    // Cancel and the close box append nothing; the file bytes checked at the end are unchanged.
    Add({{"X", "x"}}, [&](MissingBoardsDialog& f) { f.cancelButton.click(); });
    Add({{"Y", "y"}}, [&](MissingBoardsDialog& f) { f.userClose(); });
    // All rows removed: the list is empty and nothing is appended.
    Add({{"Z", "z"}}, [&](MissingBoardsDialog& f) {
        f.boardList.select(0);
        f.removeButton.click();
        // The OK answers the message that the empty list raises.
        platform.Answer(ui::kAnswerOk);
        f.editNameButton.click();
        f.addBoardsButton.click();
    });
    EXPECT_EQ(platform.Prompts().back(), "【ボードリスト】にボードがありません。");
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, "B", "b", kRuler, "D", "d", kRuler}));
}

TEST_F(BoardDialogsTest, ARowPutStraightIntoTheListIsReadByItsColumns)
{
    Activate(HostType::ErikaK);
    WriteBod({kRuler});
    MissingBoardsDialog& f = app->form<MissingBoardsDialog>();
    // A row added straight to the list, not through AddRow, is split by its columns: eight bytes
    // of symbol, then the rest as the second line of the record.
    f.boardList.AddItem("01      BJ\\          総合");
    platform.OnModal("MissingBoardsDialog",
                     [](ui::Form& form) { static_cast<MissingBoardsDialog&>(form).addBoardsButton.click(); });
    f.ShowModal();
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, "01", "BJ\\          総合", kRuler}));
}

// ---- Board selection ----

struct Selection {
    HostType host;
    std::vector<std::string> lines;
    // (none)
    int pick; // -1: OK without a click; else a double-click on that row
    // The rows the dialog is expected to show, in order; board and level are the expected choice.
    std::vector<std::string> rows;
    std::string board;
    std::string level;
};

TEST_F(BoardDialogsTest, SelectionReturnsTheStoredSymbolLine)
{
    const std::vector<Selection> cases = {
        {HostType::BigModel,
         {kRuler, ";GENERAL", "雑談", kRuler, ";PC", "パソコン", kRuler},
         -1,
         {"雑談", "パソコン"},
         ";GENERAL",
         ""},
        {HostType::BigModel,
         {kRuler, ";GENERAL", "雑談", kRuler, ";PC", "パソコン", kRuler},
         1,
         {"雑談", "パソコン"},
         ";PC",
         ""},
        // Blanks at either end of the stored line come back with it.
        {HostType::Ktbbs, {" FREE  ", "/フリー", kRuler}, -1, {"/フリー"}, " FREE  ", ""},
        {HostType::Mash, {"koppela.sysad", "シスオペ"}, 0, {"シスオペ"}, "koppela.sysad", ""},
        {HostType::ErikaK,
         {kRuler, "01", "BJ\\          総合", kRuler, "02", "BJ\\ＰＣ\\     パソコン", kRuler},
         1,
         {"01 BJ\\          総合", "02 BJ\\ＰＣ\\     パソコン"},
         "02",
         "BJ\\ＰＣ\\"},
    };
    for (const Selection& c : cases) {
        SCOPED_TRACE("host " + std::to_string(HostNumber(c.host)));
        Activate(c.host);
        WriteBod(c.lines);
        const std::optional<BoardChoice> choice = Select([&](BoardSelectionDialog& f) {
            std::vector<std::string> rows;
            for (int i = 0; i < f.boardList.ListCount(); ++i) rows.push_back(f.boardList.List(i));
            EXPECT_EQ(rows, c.rows);
            EXPECT_EQ(f.levelLabel.Visible(), c.host == HostType::ErikaK);
            EXPECT_EQ(f.boardList.ListIndex(), 0); // the first row is shown at once
            if (c.pick < 0) f.okButton.click();
            else f.boardList.dblClick(c.pick);
        });
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->board, c.board);
        EXPECT_EQ(choice->level, c.level);
    }
}

TEST_F(BoardDialogsTest, SelectionLabelsForEriHost)
{
    Activate(HostType::ErikaK);
    WriteBod({kRuler, "01", "BJ\\          総合", kRuler});
    Select([&](BoardSelectionDialog& f) {
        EXPECT_EQ(f.boardNameLabel.Caption(), "総合");
        EXPECT_EQ(f.symbolLabel.Caption(), "01");
        EXPECT_EQ(f.levelLabel.Caption(), "BJ\\");
        f.cancelButton.click();
    });
}

TEST_F(BoardDialogsTest, CancelCloseBoxAndEmptyListsAllCountAsCancel)
{
    Activate(HostType::BigModel);
    WriteBod({kRuler, ";GENERAL", "雑談", kRuler});
    // A choice is made first, so the later cases show that an earlier OK is not carried over.
    ASSERT_TRUE(Select([&](BoardSelectionDialog& f) { f.okButton.click(); }).has_value());

    // ｷｬﾝｾﾙ and the close box after an earlier OK: no choice.
    EXPECT_FALSE(Select([&](BoardSelectionDialog& f) { f.cancelButton.click(); }).has_value());
    EXPECT_FALSE(Select([&](BoardSelectionDialog& f) { f.userClose(); }).has_value());

    // A list of comment lines only, and a missing file: nothing to choose,
    // and OK is no choice.
    for (bool missing : {false, true}) {
        // std::remove deletes the list file for the missing-file case.
        if (missing) std::remove(BodPath().c_str());
        else WriteBod({kRuler, kRuler});
        const std::optional<BoardChoice> choice = Select([&](BoardSelectionDialog& f) {
            EXPECT_EQ(f.boardList.ListCount(), 0);
            f.okButton.click();
        });
        EXPECT_FALSE(choice.has_value());
    }
    // None of these cases raises a message.
    EXPECT_TRUE(platform.messages.empty());
}

// A record whose symbol line is empty is still the board the user chose:
// the dialog hands it back as stored, for its caller to refuse by name.
TEST_F(BoardDialogsTest, ABoardWithAnEmptySymbolLineIsStillAChoice)
{
    Activate(HostType::Ktbbs);
    // The record's symbol line is empty, between a ruler and the name line.
    WriteBod({kRuler, "", "空行のボード", kRuler});
    const std::optional<BoardChoice> choice = Select([&](BoardSelectionDialog& f) {
        EXPECT_EQ(f.boardList.List(0), "空行のボード");
        EXPECT_EQ(f.symbolLabel.Caption(), "");
        f.okButton.click();
    });
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->board, "");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BoardDialogsTest, SelectionHoldsMoreThanAThousandBoards)
{
    Activate(HostType::Ktbbs);
    std::vector<std::string> lines{kRuler};
    // 1500 records, each closed by a ruler, with symbols from B0 to B1499.
    for (int i = 0; i < 1500; ++i) {
        lines.push_back("B" + std::to_string(i));
        lines.push_back("ボード" + std::to_string(i));
        lines.emplace_back(kRuler);
    }
    WriteBod(lines);
    const std::optional<BoardChoice> choice = Select([&](BoardSelectionDialog& f) {
        EXPECT_EQ(f.boardList.ListCount(), 1500);
        // The last row, index 1499, maps back to its own record.
        f.boardList.dblClick(1499);
    });
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->board, "B1499");
}

TEST_F(BoardDialogsTest, MaintenanceButtonPointsElsewhereAndStays)
{
    Activate(HostType::BigModel);
    // The OK answers the guidance message that the maintenance button shows.
    platform.Answer(ui::kAnswerOk);
    Select([&](BoardSelectionDialog& f) {
        f.maintenanceButton.click();
        // The dialog stays open after the message, and Cancel then closes it.
        EXPECT_TRUE(f.Visible());
        f.cancelButton.click();
    });
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt,
              "ﾎﾞｰﾄﾞﾘｽﾄのﾒﾝﾃﾅﾝｽは、ﾌｧｲﾙを閉じてから、[設定]-[各種ﾒﾝﾃﾅﾝｽ]-[ﾎﾞｰﾄﾞﾘｽﾄ]で行います。");
    EXPECT_EQ(platform.messages[0].style, ui::kMbInformation);
    EXPECT_EQ(platform.messages[0].title, "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ");
}

} // namespace
