// RTBBS logs: board lines, mail and board messages with the sender and the
// title on their third and fifth lines, and what the viewer shows of each.
#include <cstdio>

#include "logread/HostLogHarness.h"
#include "logread/RtbbsGrammar.h"

using namespace app;
using namespace network;
using namespace logread;
using namespace viewer;

namespace {

using namespace hostlog;

// The host every test here activates, parses for or expects titles from.
constexpr HostType kHost = HostType::Rtbbs;

// The header line of a board message: its number from byte 15 up to "/".
std::string ReadLine(int number, int of)
{
    // 48 bytes fit the longest line this can build: "Read summary #" is 14 bytes, plus two ints of
    // at most 11 characters each and the slash, plus the terminator, which comes to 38.
    char line[48];
    std::snprintf(line, sizeof line, "Read summary #%d/%d", number, of);
    return line;
}

// The sender line: the ID from byte 11, the handle in bytes 21-28.
std::string From(const std::string& id, const std::string& handle) { return "From    : " + PadRight(id, 10) + handle; }
// The title line: the title from byte 11.
std::string Subject(const std::string& title) { return "Subject : " + title; }

const std::string kDate = "Date    : 97/05/18 21:30";

// The five lines after a header line, and the text.
std::vector<std::string> Body(const std::string& id, const std::string& handle, const std::string& to,
                              const std::string& title, const std::string& text)
{
    return {"", kDate, From(id, handle), "To      : " + to, Subject(title), "", text};
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

using RtbbsLogTest = HostLogTest;

TEST_F(RtbbsLogTest, ReadsTheMessageTableAndShowsEachMessageToItsEndMark)
{
    Activate(kHost);
    // A Body adds seven lines. That is why a mark steps by 7 after a Body and by 8 after a header
    // with its Body, as from 11 to 19.
    const std::vector<std::string> lines = Join({
        /* 0*/ {"ＲＴＢＢＳネットへようこそ"},
        /* 1*/ {"#001 FREE     フリーボード"},
        /* 2*/ {ReadLine(12, 30)},
        /* 3*/ Body("TARO01", "たろう", "ALL", "はじめまして", "本文です。"),
        /*10*/ {"[RET]:"},
        /*11*/ {ReadLine(13, 30)},
        /*12*/ Body("HANAKO", "はなこ", "TARO01", "Res [#12] はじめまして", "返事です。"),
        /*19*/ {"DIRECTIVE : "},
        /*20*/ {"#002 ＳＹＳＯＰ 管理者連絡"},
        /*21*/ {ReadLine(1, 1)},
        /*22*/ Body("SYSOP", "管理人", "ALL", "保守のお知らせ", "明日は保守です。"),
        /*29*/ {"[RET]:"},
        /*30*/ {"Mail status : 1 new"},
        /*31*/ Body("TARO01", "たろう", "JIRO", "私信", "メール本文"),
        /*38*/ {"[RET]:"},
        /*39*/ {ReadLine(14, 30)},
        /*40*/ Body("JIRO", "じろう", "ALL", "メールの後", "本文"),
        /*47*/ {hosts::DefaultEndOfReadMarker(kHost)},
    });
    LogViewer& viewer = Read("rt.LOG", lines);
    const Log log(lines);
    // Each row gives where the message is shown from (its header line), its title and its kind, 1
    // for a board message and 2 for mail. The read at 39 keeps the MAIL board field because no
    // board line comes between it and the mail. "Res [#12]" becomes Re00012 and is cut from the
    // title.
    EXPECT_EQ(Table(),
              (std::vector<Row>{
                  {log.Offset(2), Title("FREE    ", "00012", "TARO01", "たろう", "", "はじめまして"), 1},
                  {log.Offset(11), Title("FREE    ", "00013", "HANAKO", "はなこ", "Re00012", "はじめまして"), 1},
                  {log.Offset(21), Title("ＳＹＳＯＰ", "00001", "SYSOP", "管理人", "", "保守のお知らせ"), 1},
                  {log.Offset(30), Title("MAIL    ", "", "TARO01", "たろう", "", "私信"), 2},
                  {log.Offset(39), Title("MAIL    ", "00014", "JIRO", "じろう", "", "メールの後"), 1},
              }));
    // Board entries come only from the board lines at 1 and 20, not from mail. Senders are listed
    // in sorted order rather than log order, with TARO01 kept twice.
    EXPECT_EQ(viewer.boardEntries.Items(), (std::vector<std::string>{"FREE    ", "ＳＹＳＯＰ"}));
    EXPECT_EQ(viewer.senders.Items(), (std::vector<std::string>{"HANAKO", "JIRO", "SYSOP", "TARO01", "TARO01"}));

    // Each message is shown from its header through its text, seven lines on. The "[RET]:" and
    // "DIRECTIVE : " lines after it are not shown.
    EXPECT_EQ(ShownTexts(viewer),
              (std::vector<std::string>{Shown(lines, 2, 9), Shown(lines, 11, 18), Shown(lines, 21, 28),
                                        Shown(lines, 30, 37), Shown(lines, 39, 46)}));
}

TEST(RtbbsGrammarTest, BoardLines)
{
    // The field runs from byte 6 up to the first blank, keeps at most 8 bytes and is padded with
    // blanks to 8. "#0012 ABC" fails because byte 5 is a digit, and " #01 ABC" fails because byte
    // 1 is not "#".
    ExpectBoardLines<logread::RtbbsGrammar>({
        {"#001 ABCD フリー", true, "ABCD    "},
        {"#001 ABCDEFGHIJ", true, "ABCDEFGH"},
        {"#001 ＡＢＣ 全角", true, "ＡＢＣ  "},
        {"#001 ", true, "        "},
        {"#001", false, ""}, // no byte 5: not a blank
        {"#0012 ABC", false, ""},
        {" #01 ABC", false, ""},
    });
}

TEST(RtbbsGrammarTest, NumberSenderAndTitleFields)
{
    ExpectTitles(
        kHost,
        {
            {"the number up to the slash", Join({{"Read summary #12/30"}, Body("ID01", "一", "ALL", "題", "")}),
             Title("????????", "00012", "ID01", "一", "", "題")},
            {"at most 4 bytes of number", Join({{"Read summary #12345/99999"}, Body("ID01", "一", "ALL", "題", "")}),
             Title("????????", "01234", "ID01", "一", "", "題")},
            {"a reply to 7: RESP, the title from byte 20",
             Join({{ReadLine(8, 9)}, Body("ID01", "一", "ALL", "Res [#7] 返事", "")}),
             Title("????????", "00008", "ID01", "一", "Re00007", "返事")},
            {"an ID of 10 bytes: its first 8; a handle of 12 bytes: its first 8",
             Join({{ReadLine(8, 9)}, Body("ABCDEFGHIJ", "abcdefghijkl", "ALL", "題", "")}),
             Title("????????", "00008", "ABCDEFGH", "abcdefgh", "", "題")},
            {"mail has no number", Join({{"Mail st"}, Body("ID02", "二", "ID01", "私信", "")}),
             Title("MAIL    ", "", "ID02", "二", "", "私信")},
        });
}

// The handle keeps all eight cut bytes, the lone lead byte among them, so the fields after it do
// not shift.
TEST(RtbbsGrammarTest, AHandleCutThroughADoubleByteCharacterKeepsTheColumns)
{
    // Bytes 21-28 end with the lead byte of "Ａ".
    ExpectACutHandleKeepsTheColumns(kHost,
                                    Join({{ReadLine(8, 9)}, Body("ID01", "x管理人ＡＢ", "ALL", "Res [#3] 題", "")}),
                                    ui::cp932::Encode("x管理人") + "\x82" + std::string(8, ' '), "Re00003 題");
}

TEST(RtbbsGrammarTest, BlocksAtTheEndOfTheLogReadMissingLinesAsEmpty)
{
    // Each log is read both with and without a line end after its last line.
    for (bool endLast : {true, false}) {
        Shared shared;
        const Log log({"#001 FREE", ReadLine(1, 2), "", kDate, From("ID01", "一"), "Mail status"}, "\r\n", endLast);
        CollectingSink sink = ParseToTheEnd(kHost, log.bytes, shared);
        // The mail header is the message's fourth line, consumed with it;
        // alone at the end, mail is recorded with empty fields.
        EXPECT_EQ(sink.found,
                  (std::vector<Found>{{log.Offset(1), Title("FREE    ", "00001", "ID01", "一", "", ""), 1, "ID01"}}));
        const Log mail({"Mail status"}, "\r\n", endLast);
        // Alone, the mail header is recorded as mail whose six missing lines read as empty, so
        // every field is empty.
        sink = Parse(kHost, mail.bytes, shared);
        EXPECT_EQ(sink.found, (std::vector<Found>{{1, Title("MAIL    ", "", "", "", "", ""), 2, ""}}));
    }
}

TEST(RtbbsGrammarTest, AMessageStartsAtItsLineWhateverTheLineEnds)
{
    ExpectTheMessageStartsAtItsLine(
        kHost, Join({{"#001 FREE", "本文", ReadLine(1, 1)}, Body("ID01", "一", "ALL", "題", "")}), 2);
}

TEST(RtbbsGrammarTest, ArbitraryBytesAreReadToTheEnd)
{
    // Line starts that the grammar's checks look for are mixed into the random bytes, so those
    // checks run on broken lines.
    ExpectArbitraryBytesToBeRead(kHost, {"#001 ", "Mail status", "Read summary #", "From    : ", "Subject : Res [#"});
}

} // namespace
