// The ピディウス grammar: a log as the host writes it, read through the
// log chooser into the viewer, and the grammar's edge cases.
#include "logread/PidiusGrammar.h"
#include "logread/HostLogHarness.h"

using namespace app;
using namespace network;
using namespace logread;
using namespace viewer;

namespace {

using namespace hostlog;

// The lines of a ピディウス log, in the host's columns.
std::string H(int k) { return hosts::PidiusDefaultHeaders().at(static_cast<std::size_t>(k)); }
const std::string kRuler = "-----  -------- ---------------- ------------------------------";
const std::string kBodyMark = "-------< 本文 >-----------------";
const std::string kEnd = "** 以上 **";
// Number 1-5, ID 8-15, handle 17-32, title from 34.
std::string ArticleLine(const std::string& num, const std::string& id, const std::string& handle,
                        const std::string& title)
{
    return PadRight(num, 5) + "  " + PadRight(id, 8) + " " + PadRight(handle, 16) + " " + title;
}
// As an article, with the response field at 34-40 and the title from 42.
std::string ResponseLine(const std::string& num, const std::string& id, const std::string& handle,
                         const std::string& resp, const std::string& title)
{
    return ArticleLine(num, id, handle, PadRight(resp, 7) + " " + title);
}
const std::string kDateLine = std::string(16, ' ') + "97/05/18 21:30:15";
// File name 8-32, sender 33-40, date from 42.
std::string MailLine(const std::string& num, const std::string& id)
{
    return PadRight(num, 5) + "  " + PadRight("MAIL" + num + ".TXT", 25) + PadRight(id, 8) +
           " 97/05/18 21:30:15 1234      私信";
}
// Number 1-3, ID 5-12, handle 14-29, date from 31.
std::string TelegramLine(const std::string& num, const std::string& id, const std::string& handle)
{
    return PadRight(num, 3) + " " + PadRight(id, 8) + " " + PadRight(handle, 16) + " 97/05/18 21:30:15";
}
// Number 1-5, file name 8-30, ID 31-38, date from 40.
std::string SoftwareLine(const std::string& num, const std::string& file, const std::string& id)
{
    return PadRight(num, 5) + "  " + PadRight(file, 23) + PadRight(id, 8) + " 97/05/18 21:30:15 12345     10    ﾂｰﾙ";
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A log with every kind of message and the runs the grammar passes over.
const std::vector<std::string>& Lines()
{
    static const std::vector<std::string> lines = {
        /* 0*/ "ピディウス・ネット  ようこそ",
        /* 1*/ H(3),
        /* 2*/ "---  -------- ---------------- --------",
        /* 3*/ TelegramLine("12", "PID00004", "じろう"),
        /* 4*/ "  今夜チャットしませんか",
        /* 5*/ "^",
        /* 6*/ ";FREE     フリートーク",
        /* 7*/ H(0),
        /* 8*/ kRuler,
        /* 9*/ ArticleLine("00001", "PID00001", "たろう", "はじめまして"),
        /*10*/ kDateLine,
        /*11*/ kBodyMark,
        /*12*/ "よろしくお願いします。",
        /*13*/ kEnd,
        /*14*/ H(1),
        /*15*/ kRuler,
        /*16*/ ResponseLine("00002", "PID00002", "はなこ", "Re00001", "Re:はじめまして"),
        /*17*/ kDateLine,
        /*18*/ kBodyMark,
        /*19*/ "こちらこそ。",
        /*20*/ "",
        /*21*/ "二段落目。",
        /*22*/ "^",
        /*23*/ H(2),
        /*24*/ kRuler,
        /*25*/ MailLine("    1", "PID00003"),
        /*26*/ "Subject : 私信です",
        /*27*/ kBodyMark,
        /*28*/ "メールの本文",
        /*29*/ kEnd,
        // After a mail, articles carry its board field until a board line.
        /*30*/ H(0),
        /*31*/ kRuler,
        /*32*/ ArticleLine("00003", "PID00001", "たろう", "メールの後"),
        /*33*/ kDateLine,
        /*34*/ "本文",
        /*35*/ H(0), // a whole list header ends the message above
        /*36*/ kRuler,
        // Byte 6 is not a blank: lines are taken two at a time.
        /*37*/ "[続き] 2/2 ページ",
        /*38*/ "",
        /*39*/ ArticleLine("00004", "PID00005", "さぶろう", "読み飛ばしの後"),
        /*40*/ kDateLine,
        /*41*/ "本文",
        /*42*/ kEnd,
        /*43*/ H(0),
        /*44*/ kRuler,
        /*45*/ "[続き] 2/2 ページ",
        /*46*/ "",
        // A board line at the end of the run: the board changes unannounced.
        /*47*/ ";PROG     プログラミング",
        /*48*/ H(4),
        /*49*/ kRuler,
        /*50*/ SoftwareLine("00005", "TOOL.LZH", "PID00005"),
        /*51*/ "題名:便利なツール",
        /*52*/ "ツールの説明",
        /*53*/ "^",
        /*54*/ H(4),
        /*55*/ kRuler,
        // One line passed over: the message starts after the list line.
        /*56*/ "[続き] 2/2 ページ",
        /*57*/ SoftwareLine("00006", "GAME.LZH", "PID00006"),
        /*58*/ "題名:ゲーム",
        /*59*/ "^",
        // Byte 7 is not a blank: a deleted article, not recorded.
        /*60*/ H(0),
        /*61*/ kRuler,
        /*62*/ "00007 (削除されました)",
        /*63*/ "本文",
        // A mail whose list line fails: nothing recorded, the board is mail.
        /*64*/ H(2),
        /*65*/ kRuler,
        /*66*/ "    2 (削除されました)",
        /*67*/ "Subject : x",
        /*68*/ H(1),
        /*69*/ kRuler,
        /*70*/ ResponseLine("00008", "PID00002", "はなこ", "Re00004", "Re:読み飛ばしの後"),
        /*71*/ kDateLine,
        /*72*/ "最後の本文",
        /*73*/ "*** 検索終了 ***",
    };
    return lines;
}

// Titles of the log above, in log order.
std::vector<std::string> ExpectedTitles()
{
    const std::vector<std::string>& lines = Lines();
    return {
        "TELEGRAM    12  PID00004 じろう" + Blanks(10) + Blanks(9) + "今夜チャットしませんか",
        "FREE     " + lines[9],
        "FREE     " + lines[16],
        "MAIL    " + Blanks(8) + "PID00003" + Blanks(26) + "私信です",
        "MAIL     " + lines[32],
        "MAIL     " + lines[39],
        "PROG     00005  PID00005" + Blanks(26) + "便利なツール",
        "PROG     00006  PID00006" + Blanks(26) + "ゲーム",
        "MAIL     " + lines[70],
    };
}

// The settings of a ピディウス network.
void PidiusSettings(Shared& shared) { shared.netSettings.listHeader = hosts::PidiusDefaultHeaders(); }

class PidiusLogTest : public HostLogTest {
protected:
    void SetUp() override
    {
        HostLogTest::SetUp();
        Activate(app::HostType::Pidius);
        PidiusSettings(app->shared);
    }
};

TEST_F(PidiusLogTest, ReadsTheMessageTableAndShowsEachMessageToItsEndMark)
{
    const std::vector<std::string>& lines = Lines();
    LogViewer& viewer = Read("p.LOG", lines);
    const Log log(lines);

    // Where each message is shown from: telegrams at the title line, mail
    // and software at the list line, or after it when lines were passed
    // over; articles and responses after their list line.
    const std::vector<std::string> titles = ExpectedTitles();
    EXPECT_EQ(Table(), (std::vector<Row>{
                           {log.Offset(4), titles[0], 3},
                           {log.Offset(10), titles[1], 0},
                           {log.Offset(17), titles[2], 1},
                           {log.Offset(25), titles[3], 2},
                           {log.Offset(33), titles[4], 0},
                           {log.Offset(40), titles[5], 0},
                           {log.Offset(50), titles[6], 4},
                           {log.Offset(58), titles[7], 4},
                           {log.Offset(71), titles[8], 1},
                       }));
    // PROG ended a run of passed-over lines: no item for it.
    EXPECT_EQ(viewer.boardEntries.Items(), (std::vector<std::string>{";FREE    "}));
    // The senders as cut, eight bytes each.
    EXPECT_EQ(viewer.senders.Items(),
              (std::vector<std::string>{"PID00001", "PID00001", "PID00002", "PID00002", "PID00003", "PID00004",
                                        "PID00005", "PID00005", "PID00006"}));

    // Each message shows up to its end mark, without the body markers.
    auto text = [&](std::initializer_list<std::size_t> shown) {
        std::string out;
        for (std::size_t line : shown) out += lines[line] + "\r\n";
        return out;
    };
    const std::vector<std::string> texts = {
        text({4}),          text({10, 12}), text({17, 19, 20, 21}), text({25, 26, 28}), text({33, 34}), text({40, 41}),
        text({50, 51, 52}), text({58}),     text({71, 72}),
    };
    EXPECT_EQ(ShownTexts(viewer), texts);
}

class PidiusGrammarTest : public GrammarTest<app::HostType::Pidius> {
protected:
    PidiusGrammarTest() { PidiusSettings(shared); }
};

TEST_F(PidiusGrammarTest, BoardFields)
{
    using G = logread::PidiusGrammar;
    struct Case {
        const char* line;
        const char* field;
    } cases[] = {
        {";FREE     フリー", "FREE    "},
        {";ABCDEFGHIJ", "ABCDEFGH"},
        {";ABCDEFGH IJ", "ABCDEFGH"},
        {";AB", "AB      "},
        {";", "        "},
        {"; FREE", "        "},
        {";ＡＢＣＤＥＦＧＨＩ", "ＡＢＣＤＥＦＧＨ"}, // 8 characters, 16 bytes, whole
    };
    for (const Case& c : cases) {
        const std::string raw = ui::cp932::Encode(c.line);
        EXPECT_TRUE(G::IsBoardLine(raw)) << c.line;
        EXPECT_EQ(G::BoardField(raw), c.field) << c.line;
    }
    EXPECT_FALSE(G::IsBoardLine(" ;FREE"));
    EXPECT_FALSE(G::IsBoardLine("\";FREE\""));
}

TEST_F(PidiusGrammarTest, ShortListLinesHaveNoBlankAtBytesSixAndSeven)
{
    // A line too short for byte 6 is passed over like any line without a
    // blank there; one too short for byte 7 is no list line.
    Log log({";FREE", H(0), kRuler, "00001", "x", ArticleLine("00002", "PID00002", "はなこ", "二"), kDateLine, H(0),
             kRuler, "00003 ", kDateLine});
    CollectingSink parsed = Parse(log);
    const std::string title = "FREE     " + ArticleLine("00002", "PID00002", "はなこ", "二");
    EXPECT_EQ(parsed.found, (std::vector<Found>{{log.Offset(6), title, 0, "PID00002"}}));
}

TEST_F(PidiusGrammarTest, TelegramNumbersAreRightAligned)
{
    struct Case {
        const char* number;
        const char* field;
    } cases[] = {{"123", "  123"}, {"12 ", "   12"}, {" 7 ", "    7"}, {"   ", "     "}};
    for (const Case& c : cases) {
        Log log({H(3), kRuler, std::string(c.number) + " PID00004 じろう            ", "  電報"});
        CollectingSink parsed = Parse(log);
        ASSERT_EQ(parsed.found.size(), 1u) << c.number;
        EXPECT_EQ(SjisMid(parsed.found[0].title, 10, 5), c.field) << c.number;
        EXPECT_EQ(SjisMid(parsed.found[0].title, 51), "電報") << c.number;
    }
}

TEST_F(PidiusGrammarTest, ListLinesThatEndEarlyKeepTheTitleColumn)
{
    // A sender of five bytes at the end of a mail list line, a telegram
    // list line that ends after its ID, a software list line that ends
    // inside the ID: the missing bytes are blanks, the title stays at 51.
    Log log({H(2), kRuler, PadRight("    1", 32) + "PID03", "Subject : メール", H(3), kRuler, " 12 PID00004", "  電報",
             H(4), kRuler, PadRight("00002", 30) + "PID0", "題名:ソフト"});
    CollectingSink parsed = Parse(log);
    ASSERT_EQ(parsed.found.size(), 3u);
    EXPECT_EQ(parsed.found[0].title, "MAIL    " + Blanks(8) + "PID03   " + Blanks(26) + "メール");
    EXPECT_EQ(parsed.found[1].title, "TELEGRAM    12  PID00004" + Blanks(26) + "電報");
    EXPECT_EQ(parsed.found[2].title, "TELEGRAM 00002  PID0    " + Blanks(26) + "ソフト");
}

TEST_F(PidiusGrammarTest, FieldsCutThroughADoubleByteCharacterKeepTheirBytes)
{
    // A file name running into the sender column of a mail, a handle cut at
    // its last byte and a software ID cut at its first: each field keeps its
    // bytes, so the title still starts at byte 51.
    const std::string mail = PadRight("00001  ", 31) + "全角ID12 97/05/18";                  // 全 at bytes 32-33
    const std::string telegram = "  1 PID00004 " + PadRight("ハンドル", 15) + "名 97/05/18"; // 名 at 29-30
    const std::string software = PadRight("00002  ", 29) + "名PID0000 97/05/18";             // 名 at 30-31
    Log log({H(2), kRuler, mail, "Subject : メール", H(3), kRuler, telegram, "  電報", H(4), kRuler, software,
             "題名:ソフト"});
    CollectingSink parsed = Parse(log);
    ASSERT_EQ(parsed.found.size(), 3u);
    struct Check {
        std::string raw;  // the list line
        int from, length; // the field's bytes in it
        int column;       // and in the TitleLine
        const char* title;
    } checks[] = {{mail, 33, 8, 17, "メール"}, {telegram, 14, 16, 26, "電報"}, {software, 31, 8, 17, "ソフト"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Check& c = checks[i];
        const std::string title = ui::cp932::Encode(parsed.found[i].title);
        const std::string line = ui::cp932::Encode(c.raw);
        EXPECT_EQ(BytesMid(title, c.column, c.length), BytesMid(line, c.from, c.length)) << i;
        EXPECT_EQ(BytesMid(title, 51), ui::cp932::Encode(c.title)) << i;
    }
}

TEST_F(PidiusGrammarTest, BlocksAtTheEndOfTheLogReadMissingLinesAsEmpty)
{
    const std::string article = ArticleLine("00001", "PID00001", "たろう", "最後");
    struct Case {
        std::vector<std::string> lines;
        std::size_t recorded;
    } cases[] = {
        {{H(0)}, 0},
        {{H(0), kRuler, "[続き] 2/2 ページ"}, 0},
        {{H(0), kRuler, article}, 1},
        {{H(2), kRuler, MailLine("    1", "PID00003")}, 1},
        {{H(2)}, 0},
        {{H(3)}, 1},
        {{H(4), kRuler}, 0},
        {{H(4), kRuler, SoftwareLine("00005", "TOOL.LZH", "PID00005")}, 1},
    };
    for (const Case& c : cases) {
        for (bool endLast : {true, false}) {
            Log log(c.lines, "\r\n", endLast);
            CollectingSink parsed = ParseToTheEnd(app::HostType::Pidius, log.bytes, shared);
            ASSERT_EQ(parsed.found.size(), c.recorded) << c.lines.back();
            for (const Found& f : parsed.found) EXPECT_LE(f.pos, log.End());
        }
    }
}

TEST_F(PidiusGrammarTest, ParserSurvivesArbitraryBytes)
{
    std::string bytes;
    unsigned seed = 11;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245 + 12345;
        bytes += static_cast<char>(seed >> 16);
        if (i % 613 == 0) bytes += "\r\n" + ui::cp932::Encode(H(static_cast<int>(seed % 5))) + "\n";
        if (i % 1499 == 0) bytes += "\n;\x81";
    }
    CollectingSink parsed = ParseToTheEnd(app::HostType::Pidius, bytes, shared);
    for (const Found& f : parsed.found) EXPECT_LE(f.pos, static_cast<std::int64_t>(bytes.size()) + 1);
}

} // namespace
