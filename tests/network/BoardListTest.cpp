// The board list file: reading, writing, the name lookup, and the
// maintenance window with its BIG-Model scripts.
#include <filesystem>

#include "BoardFixture.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/BoardList.h"
#include "network/BoardListMaintenance.h"
#include "ui/Cp932.h"

using namespace app;
using namespace network;

namespace {

// A 絵理香K版 text line: the level padded to 12 bytes, a blank, the name.
std::string Eri(const std::string& level, const std::string& name) { return PadRight(level, 12) + " " + name; }

// Every test activates a host, writes TESTNET.BOD, and plays the maintenance window through the
// platform.
class BoardListTest : public BoardFixture {
protected:
    // Opens the maintenance window from the menu and plays it.
    void Maintain(std::function<void(BoardListMaintenance&)> play)
    {
        // The player is captured by value because the platform stores the handler beyond this
        // call.
        platform.OnModal("BoardListMaintenance", [play](ui::Form& f) { play(static_cast<BoardListMaintenance&>(f)); });
        // The window is opened only through the first maintenance menu item; with no board list
        // file it shows a stop message instead.
        app->main().maintenanceItems[0].click();
    }
    std::vector<std::string> Rows(BoardListMaintenance& f)
    {
        // Rows as displayed, which are built from the records, not copied from file lines.
        std::vector<std::string> rows;
        for (int i = 0; i < f.boardList.ListCount(); ++i) rows.push_back(f.boardList.List(i));
        return rows;
    }
};

// ---- File format ----

struct RoundTrip {
    HostType host;
    std::vector<std::string> lines;
    // BIG-Model drops the ';' and pads the symbol to 8 bytes plus a blank: "GENERAL" (7) gets two
    // blanks, "ＰＣ談話" (8) gets one, and "AＢＣＤＥ" (9) gets one without being cut.
    std::vector<std::string> rows; // as the maintenance list shows them
};

TEST_F(BoardListTest, SavingAWellFormedListReproducesItByteForByte)
{
    // KTBBS pads to 8 the same way and Mash pads to 32 ("koppela.sysad", 13 bytes, plus 20
    // blanks); for 絵理香K版 the row is the code, a blank, and the text line.
    const std::vector<RoundTrip> cases = {
        {HostType::BigModel,
         {kRuler, ";GENERAL", "雑談ボード", kRuler, ";ＰＣ談話", "パソコンの話題", kRuler, ";AＢＣＤＥ",
          "奇数バイトで切れる記号", kRuler},
         {"GENERAL  雑談ボード", "ＰＣ談話 パソコンの話題", "AＢＣＤＥ 奇数バイトで切れる記号"}},
        {HostType::Ktbbs,
         {kRuler, "FREE", "[FREE] <ボードコメント未設定>", kRuler, "ＡＢＣＤＥ", "全角の記号", kRuler},
         {"FREE     [FREE] <ボードコメント未設定>", "ＡＢＣＤＥ 全角の記号"}},
        {HostType::Mash,
         {kRuler, "koppela.sysad", "シスオペ連絡", kRuler, "ほげほげ.ふがふが.とても長いボード名です", "長い名前",
          kRuler},
         {"koppela.sysad                    シスオペ連絡", "ほげほげ.ふがふが.とても長いボード名です 長い名前"}},
        {HostType::ErikaK,
         {kRuler, "01", Eri("BJ\\", "総合掲示板"), kRuler, "0A", Eri("BJ\\ＰＣ\\", "パソコン"), kRuler},
         {"01 " + Eri("BJ\\", "総合掲示板"), "0A " + Eri("BJ\\ＰＣ\\", "パソコン")}},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE("host " + std::to_string(HostNumber(c.host)));
        // Each case switches the active host before writing, so the file is read by that host's
        // rules.
        Activate(c.host);
        WriteBod(c.lines);
        // The raw bytes, to compare with what a save writes.
        const std::string before = BodBytes();
        Maintain([&](BoardListMaintenance& f) {
            EXPECT_EQ(Rows(f), c.rows);
            f.saveButton.click();
        });
        // A save without edits must reproduce the file exactly, rulers and CRLFs included.
        EXPECT_EQ(BodBytes(), before);
    }
}

// Lines whose bytes encoding their text would not give back: stray bytes
// before an NEC-selected kanji (EE 74, written anew as FB 91, would pair
// with the stray EE into another symbol), NEC's code of a row 13 sign
// (87 9A for 81 E6), IBM's extension with an NEC code (FA 4A for 87 54), an
// NEC-selected IBM extension, half-width katakana and a lone lead byte.
// Stored, every line nobody edited keeps its bytes, wherever its board
// moved; an edited text is encoded; every board is still found.
TEST_F(BoardListTest, StoringKeepsTheBytesOfLinesNobodyEdited)
{
    // The file is built from raw bytes here, so the ruler carries its own CRLF.
    const std::string ruler = std::string(kRuler) + "\r\n";
    const std::string stray = "A\xEE\xEE\xEE\x74";
    struct Board {
        std::string symbol, text; // raw lines
    };
    const Board boards[] = {
        {stray, "\x87\x9A\x8A\xC2"},
        {"\x87\x9A", "\xED\x40\xEE\xEF"},
        {"\xFA\x4A\xFA\x5C", "\xB1\xB2\xB3 \x81"},
        {"B\x81\x20\x9F", "\xFC\xFC\x41"},
    };
    // RTBBS writes symbols without a ';', so the symbol lines are stored exactly as given.
    Activate(HostType::Rtbbs);
    std::string file = ruler;
    // Ruler first, then a symbol line, a text line and a ruler for each board.
    for (const Board& b : boards) file += b.symbol + "\r\n" + b.text + "\r\n" + ruler;
    WriteBytes(BodPath(), file);

    // Stored as it stands: byte for byte.
    Maintain([&](BoardListMaintenance& f) { f.saveButton.click(); });
    // No edit, so no line is re-encoded.
    EXPECT_EQ(BodBytes(), file);

    // The stray board's text edited, the last board moved to the top.
    Maintain([&](BoardListMaintenance& f) {
        f.boardList.select(0);
        f.editNameButton.click();
        f.boardNameBox.type("新しい名前");
        f.editOkButton.click();
        f.boardList.select(3);
        f.moveToTopButton.click();
        f.saveButton.click();
    });
    std::string expected = ruler;
    expected += boards[3].symbol + "\r\n" + boards[3].text + "\r\n" + ruler;
    // Only the edited text is encoded anew; the stray board's symbol line keeps its raw bytes.
    expected += stray + "\r\n" + ui::cp932::Encode("新しい名前") + "\r\n" + ruler;
    // Boards 1 and 2 follow unchanged after the two moved ones.
    for (int i : {1, 2}) expected += boards[i].symbol + "\r\n" + boards[i].text + "\r\n" + ruler;
    EXPECT_EQ(BodBytes(), expected);

    // Every board is found by its symbol as a log names it.
    const std::vector<std::string> lines = textfile::ReadTextLines(BodPath());
    for (const Board& b : boards) {
        // The symbol is decoded as text, the form a log would give it.
        const std::string symbol = ui::cp932::Decode(b.symbol);
        EXPECT_TRUE(FindBoardName(lines, HostType::Rtbbs, symbol).has_value()) << symbol;
    }
    // The stray symbol, decoded, finds the new name.
    EXPECT_EQ(FindBoardName(lines, HostType::Rtbbs, ui::cp932::Decode(stray)), "新しい名前");
}

TEST_F(BoardListTest, ReaderRulesPerHostAndLine)
{
    Activate(HostType::BigModel);
    // An empty line between records is a stray line too.
    WriteBod({kRuler, "stray line", "", ";A", "/text that starts with a slash", kRuler, "", ";LAST"});
    // Under the host rule, the stray line and both empty lines are dropped, and a line starting
    // with '/' right after a symbol is taken as its text.
    BoardFile host = ReadBoardFile(BodPath(), HostType::BigModel, BoardLineRule::Host);
    ASSERT_TRUE(host.exists);
    ASSERT_EQ(host.records.size(), 2u);
    EXPECT_EQ(host.records[0].symbolLine, ";A");
    EXPECT_EQ(host.records[0].textLine, "/text that starts with a slash");
    // A symbol line that is the file's last line has an empty text.
    EXPECT_EQ(host.records[1].symbolLine, ";LAST");
    EXPECT_EQ(host.records[1].textLine, "");

    // Every non-comment line begins a record for the selection dialog.
    BoardFile any = ReadBoardFile(BodPath(), HostType::BigModel, BoardLineRule::AnyLine);
    ASSERT_EQ(any.records.size(), 3u);
    EXPECT_EQ(any.records[0].symbolLine, "stray line");
    EXPECT_EQ(any.records[0].textLine, "");
    EXPECT_EQ(any.records[1].symbolLine, ";A");
    EXPECT_EQ(any.records[2].symbolLine, "");
    EXPECT_EQ(any.records[2].textLine, ";LAST");

    // NIFTY-Serve gives no records at all.
    EXPECT_TRUE(ReadBoardFile(BodPath(), HostType::Nifty, BoardLineRule::Host).records.empty());
    // A missing file is reported through exists, not through error.
    BoardFile missing = ReadBoardFile(BodPath() + ".none", HostType::BigModel, BoardLineRule::Host);
    EXPECT_FALSE(missing.exists);
    EXPECT_TRUE(missing.error.empty());
}

TEST_F(BoardListTest, WritersPutTheRulerAroundTrimmedRecords)
{
    Activate(HostType::Pidius);
    // Blanks around the symbol and the name are trimmed on write; Unlisted builds the text
    // "[ＸＹＺ１２] <ボードコメント未設定>" from the symbol.
    std::vector<BoardListItem> items{{" AB ", "  名前  "}, BoardListItem::Unlisted(HostType::Pidius, "ＸＹＺ１２")};
    ASSERT_TRUE(WriteBoardFile(BodPath(), HostType::Pidius, items));
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, ";AB", "名前", kRuler, ";ＸＹＺ１２",
                                      "[ＸＹＺ１２] <ボードコメント未設定>", kRuler}));
    // Appending adds records after the old end, with no ruler before them.
    ASSERT_TRUE(AppendBoardFile(BodPath(), HostType::Pidius, {{"NEW", "新"}}));
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, ";AB", "名前", kRuler, ";ＸＹＺ１２",
                                      "[ＸＹＺ１２] <ボードコメント未設定>", kRuler, ";NEW", "新", kRuler}));
    // NIFTY-Serve keeps no records: a ruler per row.
    ASSERT_TRUE(WriteBoardFile(BodPath(), HostType::Nifty, items));
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, kRuler, kRuler}));
}

// A hand-edited symbol line that starts with a blank and "/" is a record;
// stored trimmed it would turn into a comment, and its text line into the
// next record's symbol. It keeps one blank before the "/" instead.
TEST_F(BoardListTest, ASymbolStartingWithASlashStaysARecordWhenStored)
{
    for (HostType host : {HostType::Ktbbs, HostType::Mash, HostType::ErikaK}) {
        SCOPED_TRACE("host " + std::to_string(HostNumber(host)));
        Activate(host);
        // The symbol line has two leading blanks, a slash and a trailing blank.
        WriteBod({kRuler, "  /X ", "スラッシュで始まる記号", kRuler, "B", "次のボード", kRuler});
        Maintain([](BoardListMaintenance& f) { f.saveButton.click(); });
        // Stored with one blank kept before the '/', so a reread does not take it for a comment.
        EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, " /X", "スラッシュで始まる記号", kRuler, "B", "次のボード", kRuler}));
        BoardFile stored = ReadBoardFile(BodPath(), host, BoardLineRule::Host);
        ASSERT_EQ(stored.records.size(), 2u);
        // Read back, the symbol is trimmed to "/X".
        EXPECT_EQ(BoardListItem::FromRecord(host, stored.records[0]).symbol, "/X");
        EXPECT_EQ(stored.records[1].textLine, "次のボード");
        // 絵理香K版 lookup also needs a level, so only the other two hosts are searched by the bare
        // symbol.
        if (host != HostType::ErikaK) {
            EXPECT_EQ(FindBoardName(textfile::ReadTextLines(BodPath()), host, "/X"), "スラッシュで始まる記号");
        }
    }
}

TEST_F(BoardListTest, RowsOfBothFormsAndBackByColumns)
{
    // The symbol is trimmed to "FREE", padded to 8, and followed by a blank and "[FREE]
    // <ボードコメント未設定>".
    EXPECT_EQ(BoardListItem::Unlisted(HostType::Ktbbs, "FREE    ").Row(HostType::Ktbbs, BoardRowForm::Addition),
              "FREE     [FREE] <ボードコメント未設定>");
    // Mash pads to 32 and its unlisted text has no bracketed symbol.
    EXPECT_EQ(BoardListItem::Unlisted(HostType::Mash, "mash.board").Row(HostType::Mash, BoardRowForm::Addition),
              "mash.board                       <ボードコメント未設定>");
    BoardListItem eri = BoardListItem::Unlisted(HostType::ErikaK, "01", "BJ\\");
    // The addition form pads the code to 8; the text is the level padded to 12 bytes ("BJ\\" is 3
    // bytes, plus 9 blanks), a blank, then the name.
    EXPECT_EQ(eri.Row(HostType::ErikaK, BoardRowForm::Addition), "01      BJ\\          <ボードコメント未設定>");
    // The maintenance form puts a single blank after the code.
    EXPECT_EQ(eri.Row(HostType::ErikaK, BoardRowForm::Maintenance), "01 BJ\\          <ボードコメント未設定>");
    EXPECT_EQ(eri.Level(), "BJ\\");
    EXPECT_EQ(eri.Name(), "<ボードコメント未設定>");

    // A row taken apart by its columns, as the two dialogs read a bare row.
    BoardListItem back = BoardListItem::FromRow(HostType::ErikaK, eri.Row(HostType::ErikaK, BoardRowForm::Addition));
    EXPECT_EQ(back.symbol, "01");
    EXPECT_EQ(back.text, "BJ\\          <ボードコメント未設定>");
    // For BIG-Model both parts are trimmed.
    back = BoardListItem::FromRow(HostType::BigModel, "GENERAL  雑談 ");
    EXPECT_EQ(back.symbol, "GENERAL");
    EXPECT_EQ(back.text, "雑談");
}

// ---- Name lookup ----

struct Lookup {
    HostType host;
    std::vector<std::string> lines;
    std::string symbol;
    // nullopt means no record matched; an empty string means a symbol matched but no text line
    // follows it.
    std::optional<std::string> name;
};

TEST_F(BoardListTest, FindBoardNamePerHost)
{
    // The name " 雑談ボード " comes back with its blanks; ";TAIL" is the last line.
    const std::vector<std::string> big = {kRuler, ";GENERAL",   " 雑談ボード ", kRuler,
                                          ";ABC", "ABC の名前", kRuler,         ";TAIL"};
    const std::vector<Lookup> cases = {
        {HostType::BigModel, big, "GENERAL", " 雑談ボード "},
        {HostType::BigModel, big, "ABC     ", "ABC の名前"}, // trailing blanks of the symbol
        {HostType::Pidius, big, "ABC", "ABC の名前"},
        {HostType::BigModel, big, "abc", std::nullopt}, // case counts
        {HostType::BigModel, big, "TAIL", ""},          // no text line after the last symbol
        // A text line whose characters 2-9 equal the symbol matches too.
        {HostType::BigModel, {"xFAKE", "after text"}, "FAKE", "after text"},
        // Characters, not bytes: a full-width symbol of eight characters.
        {HostType::BigModel, {";ＡＢＣＤＥＦＧＨ", "全角"}, "ＡＢＣＤＥＦＧＨ", "全角"},
        {HostType::Ktbbs, {kRuler, "FREE", "フリー", kRuler}, "FREE", "フリー"},
        {HostType::Ktbbs, {kRuler, "FREE", "フリー", kRuler}, ";FREE", std::nullopt},
        {HostType::Mash, {kRuler, "koppela.sysad", "シスオペ", kRuler}, "koppela.sysad", "シスオペ"},
        {HostType::Nifty, {kRuler, "FREE", "フリー", kRuler}, "FREE", std::nullopt},
        // 絵理香K版: a code whose level differs is skipped with its text line.
        {HostType::ErikaK,
         {kRuler, "01", Eri("ＸＹ\\", "別の階層"), kRuler, "01", Eri("BJ\\", "総合掲示板"), kRuler},
         "01 BJ\\",
         "総合掲示板"},
        {HostType::ErikaK, {kRuler, "01", Eri("BJ\\ＰＣ\\", "パソコン"), kRuler}, "01 BJ\\ＰＣ\\", "パソコン"},
        {HostType::ErikaK, {kRuler, "01", Eri("BJ\\ＰＣ\\", "パソコン"), kRuler}, "02 BJ\\ＰＣ\\", std::nullopt},
        {HostType::ErikaK, {kRuler, "01"}, "01 BJ\\", std::nullopt},
        {HostType::BigModel, {}, "GENERAL", std::nullopt},
        {HostType::BigModel, {kRuler, kRuler}, "GENERAL", std::nullopt},
    };
    // The index goes into the failure message, since several cases share a symbol.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Lookup& c = cases[i];
        EXPECT_EQ(FindBoardName(c.lines, c.host, c.symbol), c.name) << "case " << i << ": " << c.symbol;
    }
}

TEST_F(BoardListTest, LookupTellsOfAMissAndOfAMissingFile)
{
    // The same information message covers a missing file and a missing symbol.
    const std::string miss =
        "BDLISTファイルに、『ボートシンボル』が登録されていません。\n【ボード名】が取得できませんでした。";
    Activate(HostType::BigModel);
    // Preset, so the tests can see the name being cleared on a miss.
    std::string name = "old";
    platform.Answer(ui::kAnswerOk);
    // The file does not exist yet.
    LookUpBoardName(*app, "GENERAL", name); // no board list at all
    EXPECT_EQ(name, "");

    WriteBod({kRuler, ";GENERAL", "雑談", kRuler});
    // A hit shows no message.
    LookUpBoardName(*app, "GENERAL", name);
    EXPECT_EQ(name, "雑談");
    name = "old";
    platform.Answer(ui::kAnswerOk);
    LookUpBoardName(*app, "OTHER", name);
    EXPECT_EQ(name, "");

    // One message for the missing file and one for "OTHER".
    ASSERT_EQ(platform.messages.size(), 2u);
    for (const auto& m : platform.messages) {
        EXPECT_EQ(m.prompt, miss);
        EXPECT_EQ(m.style, ui::kMbInformation);
        EXPECT_EQ(m.title, "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ");
    }
}

// ---- Maintenance window ----

TEST_F(BoardListTest, MenuWithoutAFileSaysSoAndOpensNothing)
{
    Activate(HostType::BigModel);
    platform.Answer(ui::kAnswerOk);
    // Clicked directly, since Maintain would register a handler for a window that never opens.
    app->main().maintenanceItems[0].click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "「ボードリスト」管理用ファイルがありません。");
    EXPECT_EQ(platform.messages[0].style, ui::kMbStop);
    EXPECT_TRUE(platform.modalsRun.empty());
}

TEST_F(BoardListTest, StrayLinesAreDroppedAndAnEmptyListLeavesOneRuler)
{
    Activate(HostType::BigModel);
    // "stray" comes before ";A" and "another stray" after its text; both are lost on save.
    WriteBod({kRuler, "stray", ";A", "Ａの名前", "another stray", kRuler, ";B", "Ｂの名前", kRuler});
    Maintain([&](BoardListMaintenance& f) {
        EXPECT_EQ(Rows(f), (std::vector<std::string>{"A        Ａの名前", "B        Ｂの名前"}));
        // The script buttons are offered for BIG-Model only.
        EXPECT_TRUE(f.unreadClearScriptButton.Visible());
        EXPECT_TRUE(f.searchListScriptButton.Visible());
        f.saveButton.click();
    });
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, ";A", "Ａの名前", kRuler, ";B", "Ｂの名前", kRuler}));

    Maintain([&](BoardListMaintenance& f) {
        f.boardList.select(0);
        // Toggling adds row 1 to the selection, so one remove takes both rows.
        f.boardList.toggle(1);
        f.removeButton.click();
        EXPECT_EQ(f.boardList.ListCount(), 0);
        f.saveButton.click();
    });
    // A list with no boards is still written as a single ruler.
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler}));
}

TEST_F(BoardListTest, NewBoardsPerHostAndRefusedEmptyInput)
{
    Activate(HostType::ErikaK);
    WriteBod({kRuler});
    Maintain([&](BoardListMaintenance& f) {
        // The script buttons are hidden for 絵理香K版, and the name box stays hidden until a panel
        // opens.
        EXPECT_FALSE(f.unreadClearScriptButton.Visible());
        EXPECT_FALSE(f.boardNameBox.Visible());
        // The add panel shows the level box and hides save and the order frame until it closes.
        f.addButton.click();
        EXPECT_TRUE(f.levelBox.Visible());
        EXPECT_FALSE(f.saveButton.Visible());
        EXPECT_FALSE(f.orderFrame.Visible());
        EXPECT_EQ(f.symbolBox.Text(), "01");
        EXPECT_EQ(f.levelBox.Text(), "BJ\\");
        EXPECT_EQ(f.boardNameBox.Text(), "<ボードコメント未設定>");
        // The box takes two bytes at most, so "0123" becomes "01".
        f.symbolBox.type("0123"); // two bytes at most
        EXPECT_EQ(f.symbolBox.Text(), "01");
        f.boardNameBox.type("総合");
        f.addOkButton.click();
        EXPECT_FALSE(f.levelBox.Visible());
        EXPECT_TRUE(f.saveButton.Visible());

        f.addButton.click();
        // An empty level is refused with the TOMAL97 message.
        f.levelBox.type("");
        platform.Answer(ui::kAnswerOk);
        f.addOkButton.click();
        // The panel stays open after the refusal so the input can be corrected.
        EXPECT_TRUE(f.addOkButton.Visible()); // the panel stays open
        // Cancelling the panel adds nothing.
        f.panelCancelButton.click();
        EXPECT_EQ(Rows(f), (std::vector<std::string>{"01 " + Eri("BJ\\", "総合")}));
        f.saveButton.click();
    });
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "ﾎﾞｰﾄﾞｼﾝﾎﾞﾙ、ﾎﾞｰﾄﾞ名、階層が入力されていません。");
    EXPECT_EQ(platform.messages[0].title, "TOMAL97");
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, "01", Eri("BJ\\", "総合"), kRuler}));

    Activate(HostType::Mash);
    WriteBod({kRuler});
    Maintain([&](BoardListMaintenance& f) {
        f.addButton.click();
        // The Mash default symbol, with a 32-byte limit.
        EXPECT_EQ(f.symbolBox.Text(), "koppela.sysad");
        EXPECT_EQ(f.symbolBox.MaxLength(), 32);
        f.addOkButton.click();
        // Two boards of one symbol are two records.
        f.addButton.click();
        f.addOkButton.click();
        f.saveButton.click();
    });
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, "koppela.sysad", "<ボードコメント未設定>", kRuler, "koppela.sysad",
                                      "<ボードコメント未設定>", kRuler}));
}

TEST_F(BoardListTest, EditingKeepsAWholeFullWidthSymbol)
{
    Activate(HostType::Ktbbs);
    WriteBod({kRuler, "AＢＣＤＥ", "旧名", kRuler});
    Maintain([&](BoardListMaintenance& f) {
        // Queues the OK for the no-selection message.
        platform.Answer(ui::kAnswerOk);
        f.editNameButton.click(); // nothing selected
        f.boardList.select(0);
        f.editNameButton.click();
        // The whole 9-byte symbol is shown, not cut to the row's 8 columns.
        EXPECT_EQ(f.symbolLabel.Caption(), "AＢＣＤＥ");
        EXPECT_EQ(f.boardNameBox.Text(), "旧名");
        EXPECT_EQ(f.EditIndex(), 0);
        // An empty name is refused with a message; the edit panel is used again next.
        f.boardNameBox.type("");
        platform.Answer(ui::kAnswerOk);
        f.editOkButton.click();
        f.boardNameBox.type("新しい名前");
        f.editOkButton.click();
        EXPECT_EQ(Rows(f), (std::vector<std::string>{"AＢＣＤＥ 新しい名前"}));
        f.saveButton.click();
    });
    // The no-selection message and the empty-name message, in that order.
    EXPECT_EQ(platform.Prompts(),
              (std::vector<std::string>{
                  "ﾎﾞｰﾄﾞ名の編集をするボードが選択されていません。\n【ボードリスト】から選択してください。",
                  "ﾎﾞｰﾄﾞ名が入力されていません。"}));
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, "AＢＣＤＥ", "新しい名前", kRuler}));

    // 絵理香K版: a level of three bytes is written padded to twelve.
    Activate(HostType::ErikaK);
    WriteBod({kRuler, "01", Eri("BJ\\ＰＣ\\", "パソコン"), kRuler});
    Maintain([&](BoardListMaintenance& f) {
        f.boardList.select(0);
        f.editNameButton.click();
        // Level and name are split from the text line.
        EXPECT_EQ(f.levelBox.Text(), "BJ\\ＰＣ\\");
        EXPECT_EQ(f.boardNameBox.Text(), "パソコン");
        f.levelBox.type("BJ\\");
        // The text line is rebuilt with the new level padded to 12 bytes.
        f.editOkButton.click();
        f.saveButton.click();
    });
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, "01", Eri("BJ\\", "パソコン"), kRuler}));
}

struct MoveCase {
    // A pointer to the button member, so one loop can click any of the four.
    ui::CommandButton BoardListMaintenance::*button; // 先頭へ, １つ上へ, １つ下へ, 最後へ
    int row;
    std::vector<std::string> order;
    // The expected message, or nullptr when the move must succeed.
    const char* refusal;
};

TEST_F(BoardListTest, MovesAndTheirRefusals)
{
    const char* top = "先頭です。これ以上、上(↑)にすることはできません。";
    const char* bottom = "最後です。これ以上、下(↓)にすることはできません。";
    // Top and up refuse at row 0, down and bottom refuse at row 3, and a refusal leaves the order
    // as it was.
    const std::vector<MoveCase> cases = {
        {&BoardListMaintenance::moveToTopButton, 2, {"C", "A", "B", "D"}, nullptr},
        {&BoardListMaintenance::moveUpButton, 2, {"A", "C", "B", "D"}, nullptr},
        {&BoardListMaintenance::moveDownButton, 1, {"A", "C", "B", "D"}, nullptr},
        {&BoardListMaintenance::moveToBottomButton, 1, {"A", "C", "D", "B"}, nullptr},
        {&BoardListMaintenance::moveToTopButton, 0, {"A", "B", "C", "D"}, top},
        {&BoardListMaintenance::moveUpButton, 0, {"A", "B", "C", "D"}, top},
        {&BoardListMaintenance::moveDownButton, 3, {"A", "B", "C", "D"}, bottom},
        {&BoardListMaintenance::moveToBottomButton, 3, {"A", "B", "C", "D"}, bottom},
    };
    Activate(HostType::Rtbbs);
    // The file only has to open the window; the cases rebuild their rows themselves.
    WriteBod({kRuler, "A", "a", kRuler, "B", "b", kRuler, "C", "c", kRuler, "D", "d", kRuler});
    Maintain([&](BoardListMaintenance& f) {
        for (const MoveCase& c : cases) {
            SCOPED_TRACE("case " + std::to_string(&c - cases.data()) + " row " + std::to_string(c.row));
            // Start each case from A B C D.
            while (f.boardList.ListCount() > 0) {
                f.boardList.select(0);
                f.removeButton.click();
            }
            // Added through Rows() directly, with symbol and text equal.
            for (const char* s : {"A", "B", "C", "D"}) f.Rows().Add({s, s});
            // Cleared so that each refusal check sees only its own message.
            platform.messages.clear();
            f.boardList.select(c.row);
            // An OK is queued only where a message box is expected.
            if (c.refusal) platform.Answer(ui::kAnswerOk);
            (f.*c.button).click();
            std::vector<std::string> order;
            for (const BoardListItem& item : f.Rows().Items()) order.push_back(item.symbol);
            EXPECT_EQ(order, c.order);
            if (c.refusal) {
                ASSERT_EQ(platform.messages.size(), 1u);
                EXPECT_EQ(platform.messages[0].prompt, c.refusal);
            } else {
                // The moved row is the current row at its new place.
                int moved = f.boardList.ListIndex();
                ASSERT_GE(moved, 0);
                EXPECT_EQ(f.Rows().Item(moved).symbol, c.order[static_cast<std::size_t>(moved)]);
                // 'A' + row is the letter the case started at that row; for example, to-top from
                // row 2 leaves "C" current at index 0.
                EXPECT_EQ(f.Rows().Item(moved).symbol, std::string(1, static_cast<char>('A' + c.row)));
                EXPECT_TRUE(f.boardList.Selected(moved));
            }
        }
        // Nothing selected.
        f.boardList.SetListIndex(-1);
        platform.Answer(ui::kAnswerOk);
        f.moveDownButton.click();
        EXPECT_EQ(platform.messages.back().prompt,
                  "ボードが選択されていません。\n【ボードリスト】から選択してください。");
        f.cancelButton.click(); // ｷｬﾝｾﾙ: the file stays
    });
    // Cancel writes nothing, so all the moves above leave the file as it was.
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler, "A", "a", kRuler, "B", "b", kRuler, "C", "c", kRuler, "D", "d", kRuler}));
}

// ---- BIG-Model scripts ----

TEST_F(BoardListTest, UnreadClearAndSearchListScriptsAreByteExact)
{
    Activate(HostType::BigModel);
    // The folder of the upload file becomes the save dialog's initial folder, as the initDir check
    // shows.
    app->shared.netSettings.uploadFile = dir.path() + "term/UP.TXT";
    WriteBod({kRuler, ";GENERAL", "雑談", kRuler, ";ＰＣ談話", "パソコン", kRuler});
    const std::string del = dir.path() + "term/DEL.TXT";
    const std::string acommand = dir.path() + "term/ACOMMAND.TXT";
    std::filesystem::create_directories(dir.path() + "term");
    // Longer than the new script, so the check proves the file is replaced whole.
    WriteBytes(del, "old content that is replaced whole, and longer than the new one\r\n");
    // Answers are used in queue order: two save dialogs, then two OK boxes.
    platform.AnswerSave(del);
    platform.AnswerSave(acommand);
    platform.Answer(ui::kAnswerOk);
    platform.Answer(ui::kAnswerOk);
    Maintain([&](BoardListMaintenance& f) {
        f.unreadClearScriptButton.click();
        f.searchListScriptButton.click();
        f.cancelButton.click();
    });
    // For each board, its symbol line, "R" and "/", with ";" closing the script.
    EXPECT_EQ(ReadBytes(del), Cp932Lines({";GENERAL", "R", "/", ";ＰＣ談話", "R", "/", ";"}));
    // ";U" and "6", every symbol line, then "^", "Y" and ";".
    EXPECT_EQ(ReadBytes(acommand), Cp932Lines({";U", "6", ";GENERAL", ";ＰＣ談話", "^", "Y", ";"}));
    EXPECT_EQ(platform.Prompts(),
              (std::vector<std::string>{"未読ｸﾘｱｺﾏﾝﾄﾞを【" + del + "】に作成しました。",
                                        "探索ﾘｽﾄの作成ﾌｧｲﾙﾞを【" + acommand + "】に作成しました。"}));
    // These messages use style 0.
    EXPECT_EQ(platform.messages[0].style, 0);
    EXPECT_EQ(platform.messages[0].title, "TOMAL97");

    ASSERT_EQ(platform.saveDialogs.size(), 2u);
    const ui::FileDialogOptions& d = platform.saveDialogs[0];
    EXPECT_EQ(d.title, "未読ｸﾘｱｺﾏﾝﾄﾞのﾌｧｲﾙ名指定");
    EXPECT_EQ(d.filter, "ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT|すべてのﾌｧｲﾙ(*.*)|*.*|");
    EXPECT_EQ(d.filterIndex, 1);
    EXPECT_EQ(d.flags, ui::kOfnHideReadOnly);
    EXPECT_EQ(d.initDir, dir.path() + "term/");
    EXPECT_EQ(d.fileName, "DEL.TXT");
    EXPECT_EQ(platform.saveDialogs[1].title, "探索ﾘｽﾄの作成のﾌｧｲﾙ名指定");
    EXPECT_EQ(platform.saveDialogs[1].fileName, "ACOMMAND.TXT");
}

TEST_F(BoardListTest, ScriptsOfAnEmptyListACancelAndAFailedWrite)
{
    Activate(HostType::BigModel);
    // Without a folder, the dialog gets an empty initial folder.
    app->shared.netSettings.uploadFile = "UP.TXT"; // no folder: the dialog's own
    WriteBod({kRuler});
    const std::string folder = dir.path() + "afolder";
    std::filesystem::create_directories(folder);
    // OK for the empty-list message, then a cancelled save, then a folder path, then OK for the
    // failure.
    platform.Answer(ui::kAnswerOk);
    platform.AnswerSave(std::nullopt);
    platform.AnswerSave(folder); // a folder can't be written as a file
    platform.Answer(ui::kAnswerOk);
    Maintain([&](BoardListMaintenance& f) {
        // With no boards, only the message appears and no save dialog opens, so saveDialogs[0]
        // belongs to the first search-list click.
        f.unreadClearScriptButton.click(); // empty list
        f.Rows().Add({"A", "a"});
        f.searchListScriptButton.click(); // cancelled: nothing written, nothing said
        // A folder cannot be opened as a file, so the write fails; the message ends in a blank,
        // and the window stays open.
        f.searchListScriptButton.click(); // fails: said, and the window stays
        EXPECT_TRUE(f.Visible());
        f.userClose();
    });
    EXPECT_EQ(platform.Prompts(),
              (std::vector<std::string>{"ﾎﾞｰﾄﾞﾘｽﾄを初期化して下さい。\n該当ﾈｯﾄﾜｰｸのﾛｸﾞﾌｧｲﾙを一度読んでください。",
                                        "探索ﾘｽﾄの作成ﾌｧｲﾙのファイル名が指定できませんでした。 "}));
    EXPECT_EQ(platform.messages[0].style, ui::kMbExclamation);
    EXPECT_EQ(platform.saveDialogs[0].initDir, "");
    // The failed write leaves the folder in place.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The close box writes nothing.
    EXPECT_EQ(BodBytes(), Cp932Lines({kRuler})); // the close box saves nothing
}

TEST_F(BoardListTest, AFailedSaveKeepsTheWindowAndTheFile)
{
    namespace fs = std::filesystem;
    Activate(HostType::Ktbbs);
    WriteBod({kRuler, "A", "a", kRuler});
    const std::string before = BodBytes();
    const std::string folder = app->shared.programFolder + "TMNETSET";
    platform.Answer(ui::kAnswerOk);
    Maintain([&](BoardListMaintenance& f) {
        // The folder is gone and a file stands in its place: nothing can be
        // written there.
        fs::rename(folder, folder + ".keep");
        WriteBytes(folder, "");
        f.Rows().Add({"B", "b"});
        f.saveButton.click();
        EXPECT_TRUE(f.Visible());
        f.cancelButton.click();
        // Restored inside the player so that BodBytes reads the original file afterwards.
        fs::remove(folder);
        fs::rename(folder + ".keep", folder);
    });
    ASSERT_EQ(platform.messages.size(), 1u);
    // rfind from position 0 checks only the first line of the message; the rest is not pinned.
    EXPECT_EQ(platform.messages[0].prompt.rfind("「ボードリスト」管理用ファイルに書き込めませんでした。\n", 0), 0u);
    // A failed save leaves the old file untouched.
    EXPECT_EQ(BodBytes(), before);
}

} // namespace
