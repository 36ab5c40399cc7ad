// KTBBS logs: board lines, mail and board messages, the mail and messages
// being written that are no messages, and what the viewer shows of each.
#include <cstdio>

#include "logread/HostLogHarness.h"
#include "logread/KtbbsGrammar.h"

using namespace app;
using namespace network;
using namespace logread;
using namespace viewer;

namespace {

using namespace hostlog;

constexpr HostType kHost = HostType::Ktbbs;

// The header line of a board message: the number right-aligned in bytes
// 11-14, the date, the ID from byte 25 and the handle after one blank.
std::string MessageLine(int number, const std::string& id, const std::string& handle)
{
    char head[32];
    // The format gives "Message No" ten bytes, the number four (bytes 11-14), then a blank, the
    // date and a blank, so the ID starts at byte 25; a five-digit number would push every later
    // field right by one. The 24 bytes and their NUL fit in head.
    std::snprintf(head, sizeof head, "Message No%4d 97/05/18 ", number);
    return head + id + " " + handle;
}

// The header line of a mail: the ID from byte 26, the handle after one blank.
std::string PrivateLine(int number, const std::string& id, const std::string& handle)
{
    char head[32];
    // "Private   #" takes eleven bytes and the number bytes 12-15, so the ID starts at byte 26,
    // one byte later than in MessageLine.
    std::snprintf(head, sizeof head, "Private   #%4d 97/05/18 ", number);
    return head + id + " " + handle;
}

// The title line: the title from byte 7.
std::string Subject(const std::string& title) { return "題名: " + title; }

const std::string kDate = "日付: 97/05/18 21:30";
const std::string kRule = "----------------------------------------";
// This question after the rule line marks a message still being written; such a message is not
// recorded.
const std::string kConfirm = "これでよろしいですか？(Y/N)";
const std::string kPrompt = "メッセージを入力して下さい。";

using KtbbsLogTest = HostLogTest;

TEST_F(KtbbsLogTest, ReadsTheMessageTableAndShowsEachMessageToItsEndMark)
{
    Activate(kHost);
    // Each viewer rule here is met once: a reply title (10), a second board line (14), a mail
    // (21), a message after a mail (27) and an unfinished message at the end (33).
    const std::vector<std::string> lines = {
        /* 0*/ "ＫＴＢＢＳへようこそ",
        /* 1*/ "0001: FREE     フリーボード",
        /* 2*/ MessageLine(1, "TARO01", "たろう"),
        /* 3*/ kDate,
        /* 4*/ Subject("はじめまして"),
        /* 5*/ kRule,
        /* 6*/ "本文の一行目です。",
        /* 7*/ "よろしくお願いします。",
        /* 8*/ MessageLine(2, "HANAKO", "はなこ"),
        /* 9*/ kDate,
        /*10*/ Subject("Re:1)はじめまして"),
        /*11*/ kRule,
        /*12*/ "こちらこそ。",
        /*13*/ "",
        /*14*/ "0002: ＳＹＳＯＰ 管理者連絡",
        /*15*/ MessageLine(1234, "SYSOP", "管理人"),
        /*16*/ kDate,
        /*17*/ Subject("お知らせ"),
        /*18*/ kRule,
        /*19*/ "明日は保守です。",
        /*20*/ "",
        /*21*/ PrivateLine(3, "TARO01", "たろう"),
        /*22*/ kDate,
        /*23*/ Subject("私信"),
        /*24*/ kRule,
        /*25*/ "メールの本文",
        /*26*/ "削除しますか？ (Y/N)",
        /*27*/ MessageLine(5, "JIRO", "じろう"),
        /*28*/ kDate,
        /*29*/ Subject("メールの後"),
        /*30*/ kRule,
        /*31*/ "本文",
        /*32*/ "",
        /*33*/ MessageLine(6, "TARO01", "たろう"),
        /*34*/ kDate,
        /*35*/ Subject("書きかけ"),
        /*36*/ kRule,
        /*37*/ kConfirm,
        /*38*/ hosts::DefaultEndOfReadMarker(kHost),
    };
    LogViewer& viewer = Read("kt.LOG", lines);
    const Log log(lines);
    // The message being written (33) is not recorded.
    EXPECT_EQ(Table(),
              (std::vector<Row>{
                  {log.Offset(2), Title("FREE    ", "00001", "TARO01", "たろう", "", "はじめまして"), 1},
                  {log.Offset(8), Title("FREE    ", "00002", "HANAKO", "はなこ", "Re00001", "はじめまして"), 1},
                  {log.Offset(15), Title("ＳＹＳＯＰ", "01234", "SYSOP", "管理人", "", "お知らせ"), 1},
                  {log.Offset(21), Title("MAIL    ", "", "TARO01", "たろう", "", "私信"), 2},
                  {log.Offset(27), Title("MAIL    ", "00005", "JIRO", "じろう", "", "メールの後"), 1},
              }));
    EXPECT_EQ(viewer.boardEntries.Items(), (std::vector<std::string>{"FREE    ", "ＳＹＳＯＰ"}));
    // The senders are sorted and duplicates are kept: one entry per recorded row, so TARO01
    // appears for both its message and its mail.
    EXPECT_EQ(viewer.senders.Items(), (std::vector<std::string>{"HANAKO", "JIRO", "SYSOP", "TARO01", "TARO01"}));

    // Each message runs to the next "Message" line, board line, delete
    // question or top menu; a mail shown in the board's text runs on.
    EXPECT_EQ(ShownTexts(viewer),
              (std::vector<std::string>{Shown(lines, 2, 7), Shown(lines, 8, 13), Shown(lines, 15, 25),
                                        Shown(lines, 21, 25), Shown(lines, 27, 32)}));
}

TEST(KtbbsGrammarTest, BoardLines)
{
    // The board code starts after "0001:" and is cut at eight characters, not eight bytes. A line
    // whose fifth byte is not ':' is no board line, and neither is "1001:".
    ExpectBoardLines<logread::KtbbsGrammar>({
        {"0001: ABCD フリー", true, "ABCD    "},
        {"0001: ABCDEFGH", true, "ABCDEFGH"},
        {"0001: ABCDEFGHI", true, "ABCDEFGH"},                  // a ninth character is not taken
        {"0001: ＡＢＣＤＥＦＧＨＩ", true, "ＡＢＣＤＥＦＧＨ"}, // 8 characters, 16 bytes, whole
        {"0001:", true, "        "},
        {"0001", false, ""}, // no byte 5
        {"00001: ABC", false, ""},
        {"1001: ABC", false, ""},
    });
}

// A mail being written (1-5) swallows the Message line inside it. A message that reaches the input
// prompt (6-11) is also dropped, so only the message at 12 is found.
TEST(KtbbsGrammarTest, MailAndMessagesBeingWrittenAreNoMessages)
{
    Shared shared;
    const Log log({
        /* 0*/ "0001: FREE",
        /* 1*/ PrivateLine(1, "TARO01", "たろう"),
        /* 2*/ MessageLine(9, "LOST", "消える"), // consumed with the mail being written
        /* 3*/ Subject("下書き"),
        /* 4*/ kRule,
        /* 5*/ kConfirm,
        /* 6*/ MessageLine(2, "HANAKO", "はなこ"),
        /* 7*/ kDate,
        /* 8*/ Subject("入力中"),
        /* 9*/ kRule,
        /*10*/ "",
        /*11*/ kPrompt,
        /*12*/ MessageLine(3, "JIRO", "じろう"),
        /*13*/ kDate,
        /*14*/ Subject("記事"),
        /*15*/ kRule,
        /*16*/ "本文",
        /*17*/ "",
    });
    CollectingSink sink = Parse(kHost, log.bytes, shared);
    // The board stays: no mail was recorded.
    EXPECT_EQ(sink.found, (std::vector<Found>{
                              {log.Offset(12), Title("FREE    ", "00003", "JIRO", "じろう", "", "記事"), 1, "JIRO"}}));
    // No mail was recorded, so the board never switched to "MAIL    " and JIRO's message stays on
    // FREE.
    EXPECT_EQ(shared.currentBoardField, "FREE    ");
}

TEST(KtbbsGrammarTest, SenderAndTitleFields)
{
    // A message handle is cut at 16 bytes. A mail handle is scanned by characters, up to 16 of
    // them, and stops at a blank. A reply needs "Re:" then digits and ')' within the next four
    // bytes, with at least one digit. The ID is cut at eight bytes and one more byte is skipped,
    // so a ninth ID byte is lost and the following blank begins the handle.
    ExpectTitles(kHost, {
                            {"handle of 20 bytes: its first 16",
                             {MessageLine(7, "ID01", "ABCDEFGHIJKLMNOPQRST"), kDate, Subject("題"), kRule, "", ""},
                             Title("????????", "00007", "ID01", "ABCDEFGHIJKLMNOP", "", "題")},
                            {"handle of 10 bytes padded",
                             {MessageLine(7, "ID01", "ABCDEFGHIJ"), kDate, Subject("題"), kRule, "", ""},
                             Title("????????", "00007", "ID01", "ABCDEFGHIJ", "", "題")},
                            {"a reply to 123: RESP and the title after the parenthesis",
                             {MessageLine(7, "ID01", "ハンドル"), kDate, Subject("Re:123)返事の題"), kRule, "", ""},
                             Title("????????", "00007", "ID01", "ハンドル", "Re00123", "返事の題")},
                            {"a reply to 1: one digit is enough",
                             {MessageLine(7, "ID01", "ハンドル"), kDate, Subject("Re:1)題"), kRule, "", ""},
                             Title("????????", "00007", "ID01", "ハンドル", "Re00001", "題")},
                            {"\"Re:\" without a parenthesis in 4 bytes is no reply",
                             {MessageLine(7, "ID01", "ハンドル"), kDate, Subject("Re:12345題"), kRule, "", ""},
                             Title("????????", "00007", "ID01", "ハンドル", "", "Re:12345題")},
                            {"\"Re:\" before title text is no reply: no number made of title bytes",
                             {MessageLine(7, "ID01", "ハンドル"), kDate, Subject("Re:ご質問)の件"), kRule, "", ""},
                             Title("????????", "00007", "ID01", "ハンドル", "", "Re:ご質問)の件")},
                            {"\"Re:\" with no number before the parenthesis is no reply",
                             {MessageLine(7, "ID01", "ハンドル"), kDate, Subject("Re:)題"), kRule, "", ""},
                             Title("????????", "00007", "ID01", "ハンドル", "", "Re:)題")},
                            {"an ID of 9 bytes: its first 8; the handle starts after the ninth",
                             {MessageLine(7, "ABCDEFGHI", "ハンドル"), kDate, Subject("題"), kRule, "", ""},
                             Title("????????", "00007", "ABCDEFGH", " ハンドル", "", "題")},
                            {"mail: a full-width handle is scanned by characters, 16 of them",
                             {PrivateLine(1, "ID02", "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱ"), kDate, Subject("私信"),
                              kRule, "", ""},
                             Title("MAIL    ", "", "ID02", "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ", "", "私信")},
                            {"mail: the handle ends at a blank",
                             {PrivateLine(1, "ID02", "たろう 21:30"), kDate, Subject("私信"), kRule, "", ""},
                             Title("MAIL    ", "", "ID02", "たろう", "", "私信")},
                        });
}

TEST(KtbbsGrammarTest, AHandleCutThroughADoubleByteCharacterKeepsTheColumns)
{
    // 15 bytes, then the lead byte of "Ｅ" at the 16th.
    ExpectACutHandleKeepsTheColumns(
        kHost, {MessageLine(7, "ID01", "x管理人ＡＢＣＤＥＦ"), kDate, Subject("Re:3)題"), kRule, "", ""},
        ui::cp932::Encode("x管理人ＡＢＣＤ") + "\x82", "Re00003 題");
}

TEST(KtbbsGrammarTest, BlocksAtTheEndOfTheLogReadMissingLinesAsEmpty)
{
    // Each case runs twice: once with a line end after the last line and once without, so the
    // result must not depend on that final line end.
    for (bool endLast : {true, false}) {
        Shared shared;
        const Log log(
            {"0001: FREE", MessageLine(1, "ID01", "一"), kDate, Subject("最後"), PrivateLine(2, "ID02", "二")}, "\r\n",
            endLast);
        // The message still lacks its rule and text lines, so the Private line is read as one of
        // them, and lines past the end read as empty. Only the message is found.
        CollectingSink sink = ParseToTheEnd(kHost, log.bytes, shared);
        // The message's further lines run past the end; the mail line is one
        // of them.
        EXPECT_EQ(sink.found, (std::vector<Found>{
                                  {log.Offset(1), Title("FREE    ", "00001", "ID01", "一", "", "最後"), 1, "ID01"}}));
        const Log mail({PrivateLine(2, "ID02", "二")}, "\r\n", endLast);
        // A mail alone at the end has its later lines read as empty, so its title is empty. It is
        // found at position 1, the first byte of its log.
        sink = Parse(kHost, mail.bytes, shared);
        EXPECT_EQ(sink.found, (std::vector<Found>{{1, Title("MAIL    ", "", "ID02", "二", "", ""), 2, "ID02"}}));
    }
}

TEST(KtbbsGrammarTest, AMessageStartsAtItsLineWhateverTheLineEnds)
{
    ExpectTheMessageStartsAtItsLine(
        kHost, {"0001: FREE", "本文", MessageLine(1, "ID01", "一"), kDate, Subject("題"), kRule, "", ""}, 2);
}

TEST(KtbbsGrammarTest, ArbitraryBytesAreReadToTheEnd)
{
    // Each string is the opening of a KTBBS line cut off before its later fields, so the parser
    // must read on past the end of the log.
    ExpectArbitraryBytesToBeRead(kHost,
                                 {"0001: ", "Private   #   1 97/05/18 ", "Message No   1 97/05/18 ", "題名: Re:"});
}

} // namespace
