// MASH logs (host 6): board lines with long names, notes and responses,
// mail; the message table a read builds and the messages the viewer shows.
#include "app/MainWindow.h"
#include "logread/HostLogHarness.h"

using namespace app;
using namespace network;
using namespace logread;
using namespace viewer;

namespace {

using namespace hostlog;
constexpr HostType kMash = HostType::Mash;

// The line of a note that carries the sender: the date, then from byte 49
// the ID, a blank and the handle in brackets.
std::string IdLine(const std::string& id, const std::string& handle)
{
    return PadRight("Date : 97/05/18 21:30:00", 48) + id + " (" + handle + ")";
}

const std::string kRule(60, '-');

// A MASH session as the terminal program captures it.
const std::vector<std::string>& MashLines()
{
    static const std::vector<std::string> lines = {
        /* 0*/ "MASH Ver 3.10  ＢＢＳへようこそ",
        /* 1*/ "<<MASH>> ﾒｲﾝｺﾏﾝﾄﾞ (? でﾍﾙﾌﾟ) : R",
        /* 2*/ "<PC98>",
        /* 3*/ "Note    12",
        /* 4*/ kRule,
        /* 5*/ "Title: はじめまして",
        /* 6*/ IdLine("ABC00012", "たろう"),
        /* 7*/ "",
        /* 8*/ "本文の一行目です。",
        /* 9*/ "",
        /*10*/ "Note    12",
        /*11*/ "[ RESPONSE:    12 ]",
        /*12*/ "Title: Re: はじめまして",
        /*13*/ IdLine("XYZ00034", "はなこ"),
        /*14*/ "",
        /*15*/ "お返事です。",
        /*16*/ "Note    12",
        /*17*/ "[ RESPONSE:    12 ]",
        /*18*/ "Title: Re: はじめまして",
        /*19*/ "Subject: 追伸",
        /*20*/ IdLine("QRS00056", "じろう"),
        /*21*/ "",
        /*22*/ "追伸です。",
        /*23*/ "<s>top (s で中断)",
        /*24*/ "<SOFTWARE-DEV>",
        /*25*/ "Note     3",
        /*26*/ "Note     4",
        /*27*/ "Title: 消えるノート",
        /*28*/ "",
        /*29*/ "本文",
        /*30*/ "Number :     8",
        /*31*/ "From   : ABC00012 (たろう)",
        /*32*/ "Date   : 97/05/19 08:00:00",
        /*33*/ "To     : MYID0001",
        /*34*/ "Subject: お知らせ",
        /*35*/ "",
        /*36*/ "メール本文",
        /*37*/ "Note     5",
        /*38*/ kRule,
        /*39*/ "Title: ＩＤ行が短い",
        /*40*/ "Date : 97/05/18 21:30:00",
        /*41*/ "",
        /*42*/ "Note     6",
        /*43*/ kRule,
        /*44*/ "Title: ハンドルなし",
        /*45*/ PadRight("Date : 97/05/18 21:30:00", 48) + "NOHANDLE",
        /*46*/ "<",
        /*47*/ "Note     7",
        /*48*/ kRule,
        /*49*/ "Title: 名前のないボード",
        /*50*/ IdLine("ABC00012", "たろう"),
        /*51*/ "",
        /*52*/ "本文",
        /*53*/ "<<MASH>> ﾒｲﾝｺﾏﾝﾄﾞ (? でﾍﾙﾌﾟ) : G",
    };
    return lines;
}

// The messages of MashLines(), as the read records them.
std::vector<Found> MashMessages(const Log& log)
{
    return {
        {log.Offset(3), Title("PC98    ", "00012", "ABC00012", "たろう", "", "はじめまして"), 1, "ABC00012", "PC98"},
        {log.Offset(10), Title("PC98    ", "00012", "XYZ00034", "はなこ", "Re00012", "Re: はじめまして"), 1, "XYZ00034",
         "PC98"},
        // The "Subject:" line moves the sender one line down.
        {log.Offset(16), Title("PC98    ", "00012", "QRS00056", "じろう", "Re00012", "Re: はじめまして"), 1, "QRS00056",
         "PC98"},
        // 25: its third line is empty; the note of line 26 went with it.
        {log.Offset(30), Title("MAIL    ", "", "ABC00012", "たろう", "", "お知らせ"), 2, "ABC00012", std::nullopt},
        // Mail leaves the board as it was.
        {log.Offset(37), Title("SOFTWARE", "00005", "", "", "", "ＩＤ行が短い"), 1, "", "SOFTWARE-DEV"},
        {log.Offset(42), Title("SOFTWARE", "00006", "NOHANDLE", "", "", "ハンドルなし"), 1, "NOHANDLE", "SOFTWARE-DEV"},
        {log.Offset(47), Title("        ", "00007", "ABC00012", "たろう", "", "名前のないボード"), 1, "ABC00012", ""},
    };
}

using MashGrammarTest = GrammarTest<kMash>;

TEST_F(MashGrammarTest, ReadsBoardsNotesResponsesAndMail)
{
    Log log(MashLines());
    CollectingSink parsed = ParseToTheEnd(kMash, log.bytes, shared);
    EXPECT_EQ(parsed.found, MashMessages(log));
    // The board list gets the long names; "<" alone has none.
    EXPECT_EQ(parsed.boards, (std::vector<std::string>{"PC98", "SOFTWARE-DEV", ""}));
    // The columns, spelt out once.
    EXPECT_EQ(parsed.found[1].title, "PC98     00012  XYZ00034 はなこ           Re00012 Re: はじめまして");
}

TEST_F(MashGrammarTest, BoardLines)
{
    struct Case {
        std::string line;
        bool board;
        std::string name;
        std::string field;
    } cases[] = {
        {"<PC98>", true, "PC98", "PC98    "},
        {"<SOFTWARE-DEV>", true, "SOFTWARE-DEV", "SOFTWARE"},
        // Eight full-width characters: 16 bytes, kept whole.
        {"<パソコン通信全般の話題>", true, "パソコン通信全般の話題", "パソコン通信全般"},
        // No name at all: the long name is empty, the board field blank.
        {"<", true, "", "        "},
        {"<>", true, "", "        "},
        // Without its ">" the name loses its last byte all the same.
        {"<FREE", true, "FRE", "FREE    "},
        {"<<MASH>>", false, "", ""},
        {"<s>top", false, "", ""},
        {"＜PC98>", false, "", ""},
        {" <PC98>", false, "", ""},
    };
    for (const Case& c : cases) {
        shared.currentBoardName = "OLD";
        CollectingSink parsed = Parse(Log({c.line}));
        if (!c.board) {
            EXPECT_TRUE(parsed.boards.empty()) << c.line;
            EXPECT_EQ(shared.currentBoardName, "OLD") << c.line;
            EXPECT_EQ(shared.currentBoardField, "????????") << c.line;
            continue;
        }
        EXPECT_EQ(parsed.boards, std::vector<std::string>{c.name}) << c.line;
        EXPECT_EQ(shared.currentBoardName, c.name) << c.line;
        EXPECT_EQ(shared.currentBoardField, c.field) << c.line;
    }
}

TEST_F(MashGrammarTest, SenderFields)
{
    const std::string prefix = PadRight("Date : 97/05/18 21:30:00", 48);
    struct Case {
        std::string idLine;
        std::string id;
        std::string handle;
    } cases[] = {
        {IdLine("AB12", "短いID"), "AB12", "短いID"},
        // The handle has no limit of its own: it runs to the bracket.
        {IdLine("ABC00012", "とても長いハンドルネームを持つ人"), "ABC00012", "とても長いハンドルネームを持つ人"},
        // The ID stops after 8 bytes; the handle is still counted from it.
        {prefix + "ABCDEFGHIJ (x)", "ABCDEFGH", " (x"},
        // Lines that end before the handle: nothing is left for it.
        {prefix + "ABC00012", "ABC00012", ""},
        {prefix + "ABC00012 (", "ABC00012", ""},
        {prefix + "ABC00012 ()", "ABC00012", ""},
        {prefix, "", ""},
    };
    for (const Case& c : cases) {
        CollectingSink parsed = Parse(Log({"Note     1", kRule, "Title: t", c.idLine}));
        ASSERT_EQ(parsed.found.size(), 1u) << c.idLine;
        EXPECT_EQ(parsed.found[0].title, Title("????????", "00001", c.id, c.handle, "", "t")) << c.idLine;
        EXPECT_EQ(parsed.found[0].sender, c.id) << c.idLine;
    }

    // Mail: the ID at bytes 10-17, the handle from character 20 up to ")",
    // at most 16 characters.
    CollectingSink mail = Parse(Log({"Number :     1", "From   : AB12     (とても長いハンドルネームを持つ人です)",
                                     "Date   : 97/05/19 08:00:00", "To     : MYID0001", "Subject: 件名"}));
    ASSERT_EQ(mail.found.size(), 1u);
    EXPECT_EQ(mail.found[0].title, Title("MAIL    ", "", "AB12", "とても長いハンドルネームを持つ人", "", "件名"));
    EXPECT_EQ(mail.found[0].sender, "AB12");
}

TEST_F(MashGrammarTest, AFieldCutThroughADoubleByteCharacterKeepsItsByte)
{
    // The ID at bytes 10-17 ends in the first byte of "漢": the ID keeps that
    // byte, and the handle still starts at byte 26 of the TitleLine.
    CollectingSink parsed = Parse(Log({"Number :     1", "From   : ABCDEFG漢 (たろう)", "Date   : 97/05/19 08:00:00",
                                       "To     : MYID0001", "Subject: 件名"}));
    ASSERT_EQ(parsed.found.size(), 1u);
    const std::string title = ui::cp932::Encode(parsed.found[0].title);
    EXPECT_EQ(title.substr(16, 8), "ABCDEFG\x8A");
    EXPECT_EQ(title.substr(24, 1), " ");
    EXPECT_EQ(title.substr(25, 16), ui::cp932::Encode(PadRight("たろう", 16)));
    EXPECT_EQ(title.substr(50), ui::cp932::Encode("件名"));
    EXPECT_EQ(ui::cp932::Encode(parsed.found[0].sender), "ABCDEFG\x8A");
}

TEST_F(MashGrammarTest, BlocksAtTheEndOfTheLogReadMissingLinesAsEmpty)
{
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> titles;
    } cases[] = {
        // The third line is missing, so empty: nothing is recorded.
        {{"Note     1", kRule, "Title: t"}, {}},
        {{"Note     1"}, {}},
        // The sender line after "Subject:" is missing.
        {{"Note     1", "[ RESPONSE:     1 ]", "Title: t", "Subject: s"},
         {Title("????????", "00001", "", "", "Re00001", "t")}},
        {{"Number :     1", "From   : ABC00012 (たろう)"}, {Title("MAIL    ", "", "ABC00012", "たろう", "", "")}},
        {{"Number :     1"}, {Title("MAIL    ", "", "", "", "", "")}},
    };
    for (const Case& c : cases) {
        for (bool endLast : {true, false}) {
            Log log(c.lines, "\r\n", endLast);
            CollectingSink parsed = ParseToTheEnd(kMash, log.bytes, shared);
            std::vector<std::string> titles;
            for (const Found& f : parsed.found) titles.push_back(f.title);
            EXPECT_EQ(titles, c.titles) << c.lines.front();
            for (const Found& f : parsed.found) EXPECT_EQ(f.pos, 1);
        }
    }
}

TEST_F(MashGrammarTest, OffsetsAreTheRealLineStartsWhateverTheLineEnd)
{
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        Log log(MashLines(), lineEnd);
        CollectingSink parsed = Parse(log);
        EXPECT_EQ(parsed.found, MashMessages(log)) << static_cast<int>(lineEnd[0]);
    }
}

TEST_F(MashGrammarTest, TheLongBoardNameCarriesOverToTheNextRead)
{
    Parse(Log({"<PC98>", "Note     1", kRule, "Title: t", IdLine("ABC00012", "たろう")}));
    CollectingSink next = Parse(Log({"Note     2", kRule, "Title: u", IdLine("ABC00012", "たろう")}));
    ASSERT_EQ(next.found.size(), 1u);
    EXPECT_EQ(next.found[0].title.substr(0, 8), "????????");
    EXPECT_EQ(next.found[0].boardName, "PC98");
}

TEST_F(MashGrammarTest, ArbitraryBytesAreReadToTheEnd)
{
    ExpectArbitraryBytesToBeRead(kMash, {"<PC98>", "Note    12", "[ RESPONSE:    12 ]", "Subject: ", "Number :"});
}

// The same log through the open command: the message table, the viewer's
// lists, and each message shown up to the next "Note" or "<" line.
class MashReadTest : public HostLogTest {};

TEST_F(MashReadTest, ReadAndShow)
{
    Activate(kMash);
    InstallLaterCommands();
    const std::vector<std::string>& lines = MashLines();
    Shared& shared = app->shared;
    // What an earlier read left in the table.
    shared.messages.assign(10, Message{1, "", 0, "earlier read", ""});
    LogViewer& viewer = Read("mash.LOG", lines);

    const std::vector<Found> expected = MashMessages(Log(lines));
    ExpectTable(expected);
    EXPECT_EQ(shared.messages[3].boardName, ""); // mail has no long board name, whatever a read left before
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(viewer.accessOrderCombo.List(static_cast<int>(i)), expected[i].title) << i;
    EXPECT_EQ(viewer.boardEntries.Items(), (std::vector<std::string>{"", "PC98", "SOFTWARE-DEV"}));
    EXPECT_EQ(viewer.senders.Items(),
              (std::vector<std::string>{"", "ABC00012", "ABC00012", "ABC00012", "NOHANDLE", "QRS00056", "XYZ00034"}));
    EXPECT_FALSE(app->main().displayOrderMenu.Enabled());
    EXPECT_TRUE(app->main().cutLogItem.Enabled());

    // Each message runs from its first line to the line before the next
    // "Note" or "<" line.
    EXPECT_EQ(
        ShownTexts(viewer),
        (std::vector<std::string>{Shown(lines, 3, 9), Shown(lines, 10, 15), Shown(lines, 16, 22), Shown(lines, 30, 36),
                                  Shown(lines, 37, 41), Shown(lines, 42, 45), Shown(lines, 47, 52)}));
}

} // namespace
