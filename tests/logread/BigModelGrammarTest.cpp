// The BIG-Model grammar in the parser frame: which lines become messages,
// with which offsets, TitleLines, kinds and senders, in both read modes.
#include "logread/BigModelGrammar.h"
#include "logread/HostLogHarness.h"

using namespace app;
using namespace network;
using namespace logread;

namespace {

using namespace hostlog;

class BigModelGrammarTest : public ::testing::Test {
protected:
    BigModelGrammarTest()
    {
        shared.netSettings.listHeader = hosts::BigModelDefaultHeaders();
        shared.unknownBoardField = "????????";
    }

    CollectingSink Parse(const std::string& bytes, int sysop)
    {
        shared.netSettings.readModeSysop = sysop;
        return hostlog::Parse(app::HostType::BigModel, bytes, shared);
    }

    Shared shared;
};

std::string H(int k) { return BigModelHeader(k); }
// A line of a listing that member read mode skips: ":" at bytes 19 and 22,
// no blank at byte 35.
std::string SkippedLine(const std::string& number) { return InfoLine(number, "XYZ00001", "").substr(0, 33) + " *"; }

// One log with the cases that matter, read in both modes.
const std::vector<std::string>& Lines()
{
    static const std::vector<std::string> lines = {
        /* 0*/ H(0),
        /* 1*/ InfoLine("00001", "AAA00001", "はじめに"),
        /* 2*/ "",
        /* 3*/ "本文",
        /* 4*/ "\";FREE\"",
        /* 5*/ H(0),
        /* 6*/ InfoLine("00002", "BBB00002", "記事"),
        /* 7*/ "",
        /* 8*/ "本文",
        /* 9*/ H(0) + " (続き)",
        /*10*/ InfoLine("00003", "CCC00003", "見出しの後に文字"),
        /*11*/ "",
        /*12*/ H(2),
        /*13*/ InfoLine("00004", "DDD00004", "メール"),
        /*14*/ "宛先: XXX",
        /*15*/ "",
        /*16*/ "メール本文",
        /*17*/ H(0),
        /*18*/ InfoLine("00005", "EEE00005", "メールの後"),
        /*19*/ "",
        /*20*/ "\";LONGBOARDNAME",
        /*21*/ H(2),
        /*22*/ InfoLine("00006", "FFF00006", "届かないメール"),
        /*23*/ "x",
        /*24*/ "空でない",
        /*25*/ H(0),
        /*26*/ InfoLine("00007", "GGG00007", "空行なし"),
        /*27*/ "\";LOST\"",
        /*28*/ H(3),
        /*29*/ InfoLine("00008", "HHH00008", "電報"),
        /*30*/ H(7),
        /*31*/ InfoLine("00009", "III00009", "回答"),
        /*32*/ "",
        /*33*/ H(6),
        /*34*/ InfoLine("00010", "JJJ00010", "質問"),
        /*35*/ "",
        /*36*/ "\";ＢＯＡＲＤ\"",
        /*37*/ H(0),
        /*38*/ SkippedLine("00011"),
        /*39*/ SkippedLine("00011"),
        /*40*/ InfoLine("00012", "KKK00012", "読み飛ばしの後"),
        /*41*/ "",
        /*42*/ H(1),
        /*43*/ SkippedLine("00013"),
        /*44*/ "\";NEWBRD\"",
        /*45*/ H(7),
        /*46*/ SkippedLine("00014"),
        /*47*/ "\";IGNORED\"",
        /*48*/ H(4),
        /*49*/ InfoLine("00015", "LLL00015", "ソフト"),
        /*50*/ "",
        /*51*/ H(0),
        /*52*/ SkippedLine("00016"),
        /*53*/ "",
        /*54*/ "本文",
    };
    return lines;
}

TEST_F(BigModelGrammarTest, MemberReadMode)
{
    const std::vector<std::string>& lines = Lines();
    Log log(lines);
    CollectingSink sink = Parse(log.bytes, 0);
    auto info = [&](std::size_t line) { return lines[line]; };
    std::vector<Found> expected = {
        {log.Offset(1), "???????? " + info(1), 0, "AAA00001"},
        {log.Offset(6), "FREE     " + info(6), 0, "BBB00002"},
        {log.Offset(10), "FREE     " + info(10), 0, "CCC00003"},
        {log.Offset(13), "MAIL     " + info(13), 2, "DDD00004"},
        {log.Offset(18), "MAIL     " + info(18), 0, "EEE00005"},
        // 22: the mail's third line is not empty; 26: no empty line, and the
        // board line after it is lost.
        {log.Offset(29), "TELEGRAM " + info(29), 3, "HHH00008"},
        {log.Offset(31), "質問回答 " + info(31), 7, "III00009"},
        // The answer left the board as it was.
        {log.Offset(34), "TELEGRAM " + info(34), 6, "JJJ00010"},
        // The skipped run: the message starts at its info line.
        {log.Offset(40), "ＢＯＡＲＤ " + info(40), 0, "KKK00012"},
        // 44 changed the board without announcing it; 47 changed nothing.
        {log.Offset(49), "NEWBRD   " + info(49), 4, "LLL00015"},
    };
    EXPECT_EQ(sink.found, expected);
    EXPECT_EQ(sink.boards, (std::vector<std::string>{";FREE    ", ";LONGBOAR", ";ＢＯＡＲＤ"}));
    EXPECT_EQ(shared.currentBoardField, "NEWBRD  ");
}

TEST_F(BigModelGrammarTest, SysopReadModeTakesTheFirstLineAsTheInfoLine)
{
    const std::vector<std::string>& lines = Lines();
    Log log(lines);
    CollectingSink sink = Parse(log.bytes, 1);
    ASSERT_EQ(sink.found.size(), 10u);
    // The same up to the skipped runs, which are not skipped: 37-39, 42-44
    // and 45-47 record nothing, and the line after a header is the info line.
    EXPECT_EQ(sink.found[7].pos, log.Offset(34));
    EXPECT_EQ(sink.found[8], (Found{log.Offset(49), "ＢＯＡＲＤ " + lines[49], 4, "LLL00015"}));
    EXPECT_EQ(sink.found[9], (Found{log.Offset(52), "ＢＯＡＲＤ " + lines[52], 0, "XYZ00001"}));
}

TEST_F(BigModelGrammarTest, BoardFields)
{
    using G = logread::BigModelGrammar;
    struct Case {
        const char* line;
        const char* field;
    } cases[] = {
        {"\";FREE\"", "FREE    "},
        {"\";ABCDEFGH\"", "ABCDEFGH"},
        {"\";ABCDEFGHIJK", "ABCDEFGH"},
        {"\";AB", "AB      "},
        {"\";\"", "        "},
        {"\";ＡＢＣＤＥＦＧＨＩ\"", "ＡＢＣＤＥＦＧＨ"}, // 8 characters, 16 bytes, whole
    };
    for (const Case& c : cases) {
        std::string raw = ui::cp932::Encode(c.line);
        EXPECT_TRUE(G::IsBoardLine(raw)) << c.line;
        EXPECT_EQ(G::BoardField(raw), c.field) << c.line;
    }
    EXPECT_FALSE(G::IsBoardLine(";FREE"));
    EXPECT_FALSE(G::IsBoardLine("\"FREE\""));
}

TEST_F(BigModelGrammarTest, BlocksAtTheEndOfTheLogReadMissingLinesAsEmpty)
{
    struct Case {
        std::vector<std::string> lines;
        int sysop;
        std::size_t recorded;
    } cases[] = {
        // A mail header and its info line, then the end: the two missing
        // lines read as empty, so the mail is recorded.
        {{H(2), InfoLine("00001", "AAA00001", "最後のメール")}, 0, 1},
        {{H(0), InfoLine("00001", "AAA00001", "最後の記事")}, 1, 1},
        {{H(3)}, 0, 1},
        // A header alone: its missing info line is empty, and so is the line after it.
        {{H(0)}, 0, 1},
        // A skipped run up to the end of the log.
        {{H(0), SkippedLine("00001"), SkippedLine("00002")}, 0, 1},
        {{H(2), InfoLine("00001", "AAA00001", "x"), "not empty"}, 0, 1},
    };
    for (const Case& c : cases) {
        for (bool endLast : {true, false}) {
            Log log(c.lines, "\r\n", endLast);
            shared.netSettings.readModeSysop = c.sysop;
            CollectingSink sink = ParseToTheEnd(app::HostType::BigModel, log.bytes, shared);
            ASSERT_EQ(sink.found.size(), c.recorded) << c.lines.front();
            // A message whose info line is missing starts at the end of the log.
            EXPECT_LE(sink.found[0].pos, static_cast<std::int64_t>(log.bytes.size()) + 1);
        }
    }
}

TEST_F(BigModelGrammarTest, OffsetsAreTheRealLineStartsWhateverTheLineEnd)
{
    const std::vector<std::string> lines = {"\";FREE\"", H(0), InfoLine("00001", "AAA00001", "一"), "",
                                            "本文",      H(1), InfoLine("00002", "BBB00002", "二"), ""};
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        for (bool endLast : {true, false}) {
            Log log(lines, lineEnd, endLast);
            CollectingSink sink = Parse(log.bytes, 0);
            ASSERT_EQ(sink.found.size(), 2u);
            EXPECT_EQ(sink.found[0].pos, log.Offset(2));
            EXPECT_EQ(sink.found[1].pos, log.Offset(6));
            EXPECT_EQ(sink.found[1].title, "FREE     " + lines[6]);
        }
    }
}

TEST_F(BigModelGrammarTest, AnEmptyListHeaderMatchesEveryLine)
{
    shared.netSettings.listHeader[3] = "";
    Log log({"", "一行目", "本文", "\";FREE\"", "x"});
    CollectingSink sink = Parse(log.bytes, 0);
    // Each line the main loop reads, empty ones too, opens a telegram whose
    // info line is the line after it; the last one reads past the end.
    ASSERT_EQ(sink.found.size(), 3u);
    EXPECT_EQ(sink.found[0], (Found{log.Offset(1), "TELEGRAM 一行目", 3, ""}));
    EXPECT_EQ(sink.found[1].title, "TELEGRAM \";FREE\"");
    EXPECT_EQ(sink.found[2].pos, static_cast<std::int64_t>(log.bytes.size()) + 1);
}

TEST_F(BigModelGrammarTest, ParserSurvivesArbitraryBytes)
{
    // Bytes that are no text at all, with stray line ends, headers and board
    // lines: the read ends at the end of the file.
    std::string bytes;
    unsigned seed = 7;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245 + 12345;
        bytes += static_cast<char>(seed >> 16);
        if (i % 997 == 0) bytes += ui::cp932::Encode(H(static_cast<int>(seed % 8))) + "\r";
        if (i % 1499 == 0) bytes += "\n\";\x81";
    }
    for (int sysop : {0, 1}) {
        shared.netSettings.readModeSysop = sysop;
        CollectingSink sink = ParseToTheEnd(app::HostType::BigModel, bytes, shared);
        for (const Found& f : sink.found) EXPECT_LE(f.pos, static_cast<std::int64_t>(bytes.size()) + 1);
    }
}

} // namespace
