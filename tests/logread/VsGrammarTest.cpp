// ＶＳ logs: board lines, mail and board messages, the fixed columns of
// their fields, and what the viewer shows of each.
#include <cstdio>

#include "logread/HostLogHarness.h"
#include "logread/VsGrammar.h"

using namespace app;
using namespace network;
using namespace logread;
using namespace viewer;

namespace {

using namespace hostlog;

constexpr HostType kHost = HostType::Vs;

// The board line: the 8-byte symbol in brackets at bytes 13-20.
std::string BoardLine(const std::string& symbol, const std::string& name)
{
    return "  Mess:    [" + PadRight(symbol, 8) + "] " + name;
}

// The header line of a board message: the number in bytes 9-12, the ID from
// byte 53 and the handle after one blank.
std::string MesLine(int number, const std::string& id, const std::string& handle)
{
    char head[16];
    std::snprintf(head, sizeof head, "Mes:    %4d", number);
    return head + PadRight("  97/05/18 21:30", 40) + id + " " + handle;
}

// The header line of a mail: the ID in bytes 53-60, the handle from byte 62.
std::string MailLine(int number, const std::string& id, const std::string& handle)
{
    return PadRight("Mail  No." + std::to_string(number) + "  97/05/18 21:30", 52) + PadRight(id, 8) + " " + handle;
}

// The title lines: the title from byte 15; a reply names its number in
// bytes 9-12.
std::string Subject(const std::string& title) { return "Subject     : " + title; }
std::string Reply(int number, const std::string& title)
{
    char head[16];
    std::snprintf(head, sizeof head, "(Re:    %4d) ", number);
    return head + title;
}

const std::string kRule = "------------------------------------------------";

using VsLogTest = HostLogTest;

TEST_F(VsLogTest, ReadsTheMessageTableAndShowsEachMessageToItsEndMark)
{
    Activate(kHost);
    const std::vector<std::string> lines = {
        /* 0*/ "ＶＳホストへようこそ",
        /* 1*/ BoardLine("FREE", "フリーボード"),
        /* 2*/ MesLine(12, "TARO01", "たろう"),
        /* 3*/ kRule,
        /* 4*/ Subject("はじめまして"),
        /* 5*/ "",
        /* 6*/ "本文です。",
        /* 7*/ MesLine(13, "HANAKO", "はなこ"),
        /* 8*/ kRule,
        /* 9*/ Reply(12, "はじめまして"),
        /*10*/ "",
        /*11*/ "返事です。",
        /*12*/ BoardLine("管理室", "管理者連絡"),
        /*13*/ MesLine(1, "SYSOP", "管理人"),
        /*14*/ kRule,
        /*15*/ Subject("保守のお知らせ"),
        /*16*/ "",
        /*17*/ "明日は保守です。",
        /*18*/ "",
        /*19*/ MailLine(3, "TARO01", "たろう"),
        /*20*/ Subject("私信"),
        /*21*/ "",
        /*22*/ "メール本文",
        /*23*/ "削除しますか (Y/N)",
        /*24*/ MesLine(14, "JIRO", "じろう"),
        /*25*/ kRule,
        /*26*/ Subject("メールの後"),
        /*27*/ "",
        /*28*/ "本文",
        /*29*/ hosts::DefaultEndOfReadMarker(kHost),
    };
    LogViewer& viewer = Read("vs.LOG", lines);
    const Log log(lines);
    EXPECT_EQ(Table(),
              (std::vector<Row>{
                  {log.Offset(2), Title("FREE    ", "00012", "TARO01", "たろう", "", "はじめまして"), 1},
                  {log.Offset(7), Title("FREE    ", "00013", "HANAKO", "はなこ", "Re00012", "はじめまして"), 1},
                  {log.Offset(13), Title("管理室  ", "00001", "SYSOP", "管理人", "", "保守のお知らせ"), 1},
                  {log.Offset(19), Title("MAIL    ", "", "TARO01", "たろう", "", "私信"), 2},
                  {log.Offset(24), Title("MAIL    ", "00014", "JIRO", "じろう", "", "メールの後"), 1},
              }));
    EXPECT_EQ(viewer.boardEntries.Items(), (std::vector<std::string>{"FREE    ", "管理室  "}));
    EXPECT_EQ(viewer.senders.Items(), (std::vector<std::string>{"HANAKO", "JIRO", "SYSOP", "TARO01", "TARO01"}));

    // The mail line ends nothing: the board message before it runs on to
    // the delete question.
    EXPECT_EQ(ShownTexts(viewer),
              (std::vector<std::string>{Shown(lines, 2, 6), Shown(lines, 7, 11), Shown(lines, 13, 22),
                                        Shown(lines, 19, 22), Shown(lines, 24, 28)}));
}

TEST(VsGrammarTest, BoardLines)
{
    ExpectBoardLines<logread::VsGrammar>({
        {"  Mess:    [ABC     ]", true, "ABC     "}, // bytes 13-20 as they stand
        {"  Mess:    [ABCDEFGHIJ]", true, "ABCDEFGH"},
        {"xxMess:    [ABC     ]", true, "ABC     "},
        {"  Mess:    [AB", true, "AB      "}, // a short line: filled to 8 bytes
        {"  Mess:    ", true, "        "},
        {"  Mess:   x[ABC     ]", false, ""},
        {"  Mess:", false, ""}, // no byte 11: not a blank
        {"  mess:    [ABC     ]", false, ""},
    });
}

TEST(VsGrammarTest, SenderAndTitleFields)
{
    ExpectTitles(kHost, {
                            {"a reply: RESP from bytes 9-12, the title from byte 15 all the same",
                             {MesLine(20, "ID01", "一"), kRule, "(Re:      12) 返事"},
                             Title("????????", "00020", "ID01", "一", "Re00012", "返事")},
                            {"a handle of 20 bytes: its first 16",
                             {MesLine(20, "ID01", "ABCDEFGHIJKLMNOPQRST"), kRule, Subject("題")},
                             Title("????????", "00020", "ID01", "ABCDEFGHIJKLMNOP", "", "題")},
                            {"mail: the ID as it stands, a handle longer than 16 bytes whole",
                             {MailLine(1, "AB CD", "ＡＢＣＤＥＦＧＨＩ"), Subject("私信")},
                             Title("MAIL    ", "", "AB CD", "ＡＢＣＤＥＦＧＨＩ", "", "私信")},
                        });
}

TEST(VsGrammarTest, AShortMailLineKeepsTheColumns)
{
    // The line ends inside the ID field: the ID is filled to its 8 bytes, so
    // the title still starts at byte 51.
    Shared shared;
    CollectingSink sink = Parse(kHost, {PadRight("Mail", 52) + "ID", Subject("私信")}, shared);
    ASSERT_EQ(sink.found.size(), 1u);
    EXPECT_EQ(sink.found[0].title, Title("MAIL    ", "", "ID", "", "", "私信"));
    EXPECT_EQ(SjisMid(sink.found[0].title, 17, 8), "ID      ");
    EXPECT_EQ(SjisMid(sink.found[0].title, 51), "私信");
    EXPECT_EQ(sink.found[0].sender, "ID");
}

TEST(VsGrammarTest, AHandleCutThroughADoubleByteCharacterKeepsTheColumns)
{
    ExpectACutHandleKeepsTheColumns(kHost, {MesLine(5, "ID01", "x管理人ＡＢＣＤＥＦ"), kRule, Reply(3, "題")},
                                    ui::cp932::Encode("x管理人ＡＢＣＤ") + "\x82", "Re00003 題");
}

TEST(VsGrammarTest, BlocksAtTheEndOfTheLogReadMissingLinesAsEmpty)
{
    for (bool endLast : {true, false}) {
        Shared shared;
        const Log log({BoardLine("FREE", ""), MesLine(1, "ID01", "一"), kRule}, "\r\n", endLast);
        CollectingSink sink = ParseToTheEnd(kHost, log.bytes, shared);
        EXPECT_EQ(sink.found,
                  (std::vector<Found>{{log.Offset(1), Title("FREE    ", "00001", "ID01", "一", "", ""), 1, "ID01"}}));
        const Log mail({MailLine(2, "ID02", "二")}, "\r\n", endLast);
        sink = Parse(kHost, mail.bytes, shared);
        EXPECT_EQ(sink.found, (std::vector<Found>{{1, Title("MAIL    ", "", "ID02", "二", "", ""), 2, "ID02"}}));
    }
}

TEST(VsGrammarTest, AMessageStartsAtItsLineWhateverTheLineEnds)
{
    ExpectTheMessageStartsAtItsLine(kHost,
                                    {BoardLine("FREE", ""), "本文", MesLine(1, "ID01", "一"), kRule, Subject("題")}, 2);
}

TEST(VsGrammarTest, ArbitraryBytesAreReadToTheEnd)
{
    ExpectArbitraryBytesToBeRead(kHost, {"  Mess:    [", "Mail", "Mes:    ", "(Re:    "});
}

} // namespace
