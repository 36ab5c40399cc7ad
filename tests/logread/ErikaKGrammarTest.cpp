// 絵理香K版 logs (host 7): list lines that announce boards and open
// messages, dated follow-ups, mail, the long board names of the prompts;
// the message table a read builds and the messages the viewer shows.
#include "app/MainWindow.h"
#include "logread/HostLogHarness.h"

using namespace app;
using namespace network;
using namespace logread;
using namespace viewer;

namespace {

using namespace hostlog;
constexpr HostType kErika = HostType::ErikaK;

const std::string kRule(26, '-');

// A list line: board code, number (4 bytes), date and time, ID at bytes
// 24-31, the reply count, the title from byte 37.
std::string ListLine(const std::string& code, const std::string& number, const std::string& id,
                     const std::string& title)
{
    return code + " " + number + " 97/05/18 21:30 " + PadRight(id, 8) + " (3) " + title;
}

// The dated line that opens a follow-up: the ID at bytes 19-26.
std::string FollowUpLine(const std::string& id, const std::string& handle)
{
    return "97/05/18 22:00:00 " + PadRight(id, 8) + " " + handle;
}

// A mail line: "/" at bytes 8 and 11, ":" at 17, the ID at 21-28, the
// title from byte 41.
std::string MailLine(const std::string& id, const std::string& title)
{
    return PadRight("  12 97/05/19 08:00 " + id, 40) + title;
}

// A session as the terminal program captures it.
const std::vector<std::string>& ErikaLines()
{
    static const std::vector<std::string> lines = {
        /* 0*/ "絵理香K版 BBS へようこそ",
        /* 1*/ "MAIN> B",
        /* 2*/ "BOARD ﾘｽﾄ  01:PC98  02:SOFT",
        /* 3*/ "(BJ\\PC98) R",
        /* 4*/ ListLine("01", "  12", "ABC00012", "はじめまして"),
        /* 5*/ kRule,
        /* 6*/ "本文の一行目です。",
        /* 7*/ "本文の二行目です。",
        /* 8*/ "本文の三行目です。",
        /* 9*/ kRule,
        /*10*/ FollowUpLine("XYZ00034", "はなこ"),
        /*11*/ "お返事です。",
        /*12*/ "よろしく。",
        /*13*/ kRule,
        /*14*/ FollowUpLine("QQQ00001", "じろう"),
        /*15*/ "<< 書き込み中 >>",
        /*16*/ "",
        /*17*/ "(BJ\\SOFT\\WINDOWS\\TOOLS) R",
        /*18*/ ListLine("02", "   3", "DEF00001", "一覧の一行目"),
        /*19*/ ListLine("02", "   4", "GHI00002", "一覧の二行目"),
        /*20*/ ListLine("02", "   5", "JKL00003", "一覧の三行目"),
        /*21*/ ListLine("02", "   6", "MNO00004", "一覧の四行目"),
        /*22*/ FollowUpLine("PQR00005", "さぶろう"),
        /*23*/ "返信です。",
        /*24*/ "",
        /*25*/ ListLine("02", "   7", "STU00006", "二つ目の話題"),
        /*26*/ kRule,
        /*27*/ "本文",
        /*28*/ "続き",
        /*29*/ "Left Time 00:12:34",
        /*30*/ "MAIN> M",
        /*31*/ MailLine("ABC00012", "お知らせ"),
        /*32*/ std::string(44, '-'),
        /*33*/ "メール本文",
        /*34*/ "この手紙を削除しますか？ (Y/N)",
        /*35*/ "MAIN> G",
    };
    return lines;
}

std::vector<Found> ErikaMessages(const Log& log)
{
    return {
        // Shown from the line below the rule.
        {log.Offset(6), Title("01      ", "00012", "ABC00012", "", "", "はじめまして"), 1, "ABC00012", "BJ\\PC98"},
        {log.Offset(10), Title("01      ", "", "XYZ00034", "", "Re00012", "はじめまして"), 1, "XYZ00034", "BJ\\PC98"},
        // 14 is still being written. 18 is a line of a listing: not
        // recorded, but its number and title stay for the follow-up; 19 to
        // 21 went with it.
        {log.Offset(22), Title("02      ", "", "PQR00005", "", "Re00003", "一覧の一行目"), 1, "PQR00005",
         "BJ\\SOFT\\WIND"},
        {log.Offset(27), Title("02      ", "00007", "STU00006", "", "", "二つ目の話題"), 1, "STU00006",
         "BJ\\SOFT\\WIND"},
        {log.Offset(31), Title("MAIL    ", "", "ABC00012", "", "", "お知らせ"), 2, "ABC00012", std::nullopt},
    };
}

const std::vector<std::string> kErikaBoards = {"01      BJ\\PC98", "02      BJ\\SOFT\\WIND", "02      BJ\\SOFT\\WIND"};

using ErikaKGrammarTest = GrammarTest<kErika>;

TEST_F(ErikaKGrammarTest, ReadsListLinesFollowUpsAndMail)
{
    Log log(ErikaLines());
    CollectingSink parsed = ParseToTheEnd(kErika, log.bytes, shared);
    EXPECT_EQ(parsed.found, ErikaMessages(log));
    // The 8-byte board field directly followed by the long name.
    EXPECT_EQ(parsed.boards, kErikaBoards);
    EXPECT_EQ(parsed.found[1].title,
              "01" + std::string(14, ' ') + "XYZ00034" + std::string(18, ' ') + "Re00012 はじめまして");
    EXPECT_EQ(shared.currentBoardName, "BJ\\");
}

TEST_F(ErikaKGrammarTest, LongBoardNamesFromThePrompts)
{
    struct Case {
        std::string line;
        std::string name;
    } cases[] = {
        {"(BJ\\PC98) R", "BJ\\PC98"},
        {"(BJ\\)", "BJ\\"},
        {"(BJ\\SOFT\\WINDOWS\\TOOLS) R", "BJ\\SOFT\\WIND"}, // at most 12 characters
        {"(BJ\\ＰＣ９８)", "BJ\\ＰＣ９８"},
        {"(BJ\\PC98", "BJ\\PC98"},
        {"MAIN>", "BJ\\"},
        {"MAIN> B", "BJ\\"},
        {"MAIN", "OLD"},
        {"(BJ", "OLD"},
        {" (BJ\\PC98)", "OLD"},
        {"ＭＡＩＮ>", "OLD"},
    };
    for (const Case& c : cases) {
        shared.currentBoardName = "OLD";
        CollectingSink parsed = Parse(Log({c.line}));
        EXPECT_EQ(shared.currentBoardName, c.name) << c.line;
        // Prompts announce no board.
        EXPECT_TRUE(parsed.boards.empty()) << c.line;
        EXPECT_EQ(shared.currentBoardField, "????????") << c.line;
    }
}

TEST_F(ErikaKGrammarTest, AFollowUpBeforeAnyListLineHasNoNumberAndNoTitle)
{
    Log log({FollowUpLine("XYZ00034", "はなこ"), "本文", ""});
    CollectingSink parsed = Parse(log);
    ASSERT_EQ(parsed.found.size(), 1u);
    // "Re" alone: the columns after it move 5 bytes left.
    EXPECT_EQ(parsed.found[0].title, "????????" + std::string(8, ' ') + "XYZ00034" + std::string(18, ' ') + "Re ");
    EXPECT_EQ(parsed.found[0].pos, 1);

    // The number and title of the last list line belong to one read.
    Parse(Log({ListLine("01", "  12", "ABC00012", "題"), "x"}));
    EXPECT_EQ(Parse(log).found.at(0).title, parsed.found[0].title);
}

TEST_F(ErikaKGrammarTest, AFieldCutThroughADoubleByteCharacterKeepsItsByte)
{
    // Bytes 24-31 end in the first byte of "漢": the ID keeps it, and the
    // later columns of the TitleLine stay where they belong.
    const std::string list = "01    1 97/05/18 21:30 ABCDEFG漢(3) 題名";
    CollectingSink parsed = Parse(Log({list, kRule, "本文", "本文"}));
    ASSERT_EQ(parsed.found.size(), 1u);
    const std::string title = ui::cp932::Encode(parsed.found[0].title);
    EXPECT_EQ(title.substr(9, 5), "00001");
    EXPECT_EQ(title.substr(16, 8), "ABCDEFG\x8A");
    EXPECT_EQ(title.substr(24, 26), std::string(26, ' '));
    EXPECT_EQ(title.substr(50), ui::cp932::Encode("題名"));
}

TEST_F(ErikaKGrammarTest, BlocksAtTheEndOfTheLogReadMissingLinesAsEmpty)
{
    struct Case {
        std::vector<std::string> lines;
        std::size_t recorded;
        bool atEnd; // shown from the end of the log
    } cases[] = {
        // A list line without its rule is no message.
        {{ListLine("01", "   1", "ABC00012", "題")}, 0, false},
        {{ListLine("01", "   1", "ABC00012", "題"), kRule}, 1, true},
        {{FollowUpLine("ABC00012", "x")}, 1, false},
        {{MailLine("ABC00012", "題")}, 1, false},
    };
    for (const Case& c : cases) {
        for (bool endLast : {true, false}) {
            Log log(c.lines, "\r\n", endLast);
            CollectingSink parsed = ParseToTheEnd(kErika, log.bytes, shared);
            ASSERT_EQ(parsed.found.size(), c.recorded) << c.lines.front();
            if (c.recorded) {
                EXPECT_EQ(parsed.found[0].pos, c.atEnd ? log.End() : 1) << c.lines.front();
            }
        }
    }
}

TEST_F(ErikaKGrammarTest, OffsetsAreTheRealLineStartsWhateverTheLineEnd)
{
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        Log log(ErikaLines(), lineEnd);
        EXPECT_EQ(Parse(log).found, ErikaMessages(log)) << static_cast<int>(lineEnd[0]);
    }
}

TEST_F(ErikaKGrammarTest, ArbitraryBytesAreReadToTheEnd)
{
    ExpectArbitraryBytesToBeRead(kErika, {ListLine("01", "  12", "ABC00012", "題"), kRule, FollowUpLine("XYZ00034", ""),
                                          MailLine("ABC00012", "題"), "(BJ\\PC98) R", "MAIN> "});
}

// The same log through the open command: the message table, the viewer's
// lists, and each message shown up to its end line.
class ErikaKReadTest : public HostLogTest {};

TEST_F(ErikaKReadTest, ReadAndShow)
{
    Activate(kErika);
    InstallLaterCommands();
    const std::vector<std::string>& lines = ErikaLines();
    LogViewer& viewer = Read("erika.LOG", lines);

    const std::vector<Found> expected = ErikaMessages(Log(lines));
    ExpectTable(expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(viewer.accessOrderCombo.List(static_cast<int>(i)), expected[i].title) << i;
    EXPECT_EQ(viewer.boardEntries.Items(), kErikaBoards);
    EXPECT_EQ(viewer.senders.Items(),
              (std::vector<std::string>{"ABC00012", "ABC00012", "PQR00005", "STU00006", "XYZ00034"}));
    EXPECT_FALSE(app->main().displayOrderMenu.Enabled());
    EXPECT_FALSE(app->main().cutLogItem.Enabled());

    // Each message runs up to the line before its end line: a rule of 26
    // hyphens, a list line, "Left Time", the mail prompt.
    EXPECT_EQ(ShownTexts(viewer),
              (std::vector<std::string>{Shown(lines, 6, 8), Shown(lines, 10, 12), Shown(lines, 22, 24),
                                        Shown(lines, 27, 28), Shown(lines, 31, 33)}));
}

} // namespace
