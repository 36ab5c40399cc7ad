// The lines by which a copied message is written again as a log of its host
// (board entry line, list-header lines, cut end lines) and the copy loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "HostLogHarness.h"
#include "logread/CutLines.h"
#include "logread/Grammars.h"
#include "logread/LogParser.h"
#include "logread/MessageText.h"
#include "logread/ViewEndMarks.h"
#include "network/HostTable.h"
#include "support/AppFixture.h"
#include "ui/Cp932.h"

using namespace app;
using namespace network;
using namespace logread;
using namespace viewer;

namespace {

using app::HostType;
using logread::BoardCode;
using logread::BoardEntryLine;
using logread::CutEndMarks;
using logread::ListHeaderLines;

// The values of a network of the host of that number.
Shared Settings(int host)
{
    Shared shared;
    shared.netSettings.hostType = static_cast<HostType>(host);
    shared.unknownBoardField = "????????";
    shared.netSettings.listHeader = hosts::BigModelDefaultHeaders();
    return shared;
}

TEST(CutLinesTest, BoardCodeIsTheTitleUpToItsFirstBlankAtMostEightCharacters)
{
    const struct {
        const char* title;
        const char* code;
    } cases[] = {
        {"FREE     00001  97/05/18", "FREE"},
        {"????????  00001", "????????"},
        {"MAIL        00012", "MAIL"},
        {"TELEGRAM  00001", "TELEGRAM"},
        {" FREE    00001", ""},
        {"ABCDEFGHIJ 00001", "ABCDEFGH"},                 // no blank in the first 8 characters
        {"ＰＣ通信会議室です 00001", "ＰＣ通信会議室で"}, // characters, not bytes
        {"ｶﾀｶﾅ 00001", "ｶﾀｶﾅ"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BoardCode(c.title), c.code) << c.title;
}

TEST(CutLinesTest, BoardEntryLinePerHost)
{
    const struct {
        HostType host;
        const char* code;
        std::optional<std::string> line;
    } cases[] = {
        {HostType::BigModel, "FREE", "\";FREE\""},
        {HostType::BigModel, "", "\";\""},
        {HostType::Pidius, "FREE", ";FREE"},
        {HostType::Ktbbs, "FREE", "0000: FREE        "},
        {HostType::Rtbbs, "FREE", "#000 FREE        "},
        {HostType::Vs, "ABC", "  Mess:    [ABC     ]"},
        {HostType::Vs, "会議室壱", "  Mess:    [会議室壱]"},     // 8 bytes: no blanks
        {HostType::Vs, "会議室壱弐", "  Mess:    [会議室壱弐]"}, // over 8 bytes: none either
        {HostType::Nifty, "ＰＣ", "＜                    ＞    ＰＣ"},
        {HostType::Mash, "雑談ボード", "<雑談ボード>"},
        // A name the reader takes another board from: the code.
        {HostType::Mash, "????????", "<\?\?\?\?\?\?\?\?>"},
        {HostType::Mash, "雑談", "<雑談>"},
        {HostType::ErikaK, "FREE", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoardEntryLine(c.host, c.code, "雑談ボード"), c.line) << app::HostNumber(c.host) << " " << c.code;
}

TEST(CutLinesTest, EachEntryLineReadsBackAsItsBoard)
{
    for (int host = 0; host <= 6; ++host) {
        for (const char* code : {"FREE", "ABC", "会議室壱"}) {
            Shared shared = Settings(host);
            const std::string line = *BoardEntryLine(static_cast<HostType>(host), code, code);
            const hostlog::CollectingSink sink =
                hostlog::ParseToTheEnd(static_cast<HostType>(host), hostlog::Log({line}).bytes, shared);
            EXPECT_EQ(sink.boards.size(), 1u) << host << " " << line;
            if (host == 6) EXPECT_EQ(shared.currentBoardName, code) << line;
            else EXPECT_EQ(shared.currentBoardField, PadRight(code, 8)) << host << " " << line;
        }
    }
}

TEST(CutLinesTest, ListHeaderLinesOfBigModelAndPidius)
{
    const auto& h = hosts::BigModelDefaultHeaders();
    // Number, ID, handle, response field and title at bytes 10, 17, 26, 43, 51.
    const std::string response = "FREE     00012  ID000001 ハンドル名       Re00010 題名";
    const std::string article = "FREE     00012  ID000001 ハンドル名       記事の題名";
    const std::string telegram = hostlog::Title("TELEGRAM", "    3", "ID000002", "電報の人", "", "");

    EXPECT_EQ(ListHeaderLines(HostType::BigModel, 2, "MAIL     x", h), std::vector<std::string>{h[2]});
    EXPECT_EQ(ListHeaderLines(HostType::BigModel, 7, "質問回答 x", h), std::vector<std::string>{h[7]});
    EXPECT_EQ(
        ListHeaderLines(HostType::Pidius, 0, article, h),
        (std::vector<std::string>{h[0], "-----  -------- ---------------- ------------------------------------------",
                                  "00012  ID000001 ハンドル名       記事の題名"}));
    EXPECT_EQ(
        ListHeaderLines(HostType::Pidius, 1, response, h),
        (std::vector<std::string>{h[1], "-----  -------- ---------------- ------- ----------------------------------",
                                  "00012  ID000001 ハンドル名       Re00010 題名"}));
    EXPECT_EQ(
        ListHeaderLines(HostType::Pidius, 2, "MAIL     x", h),
        (std::vector<std::string>{h[2], "-----  ------------------------ -------- -------- -------- --------- -----"}));
    EXPECT_EQ(ListHeaderLines(HostType::Pidius, 3, telegram, h),
              (std::vector<std::string>{h[3], "---|--------|----------------|-----------------| ",
                                        "    ID000002 " + PadRight("電報の人", 16)}));
    EXPECT_EQ(ListHeaderLines(HostType::Pidius, 4, "FREE     x", h),
              (std::vector<std::string>{
                  h[4], "-----  ---------------------- -------- -------- -------- --------- ----- -----"}));
    EXPECT_EQ(ListHeaderLines(HostType::Pidius, 5, "FREE     x", h), std::vector<std::string>{h[5]});
    // A board field longer than 8 bytes moves every column of the title.
    EXPECT_EQ(ListHeaderLines(HostType::Pidius, 0, "ＳＹＳＯＰ 00012  ID000001 ハンドル名       記事の題名", h).back(),
              "00012  ID000001 ハンドル名       記事の題名");
    EXPECT_EQ(ListHeaderLines(HostType::Pidius, 3, "ＬＯＮＧＮＡＭＥ " + telegram.substr(9), h).back(),
              "    ID000002 " + PadRight("電報の人", 16));
    // A title shorter than its columns gives what is there.
    EXPECT_EQ(ListHeaderLines(HostType::Pidius, 0, "FREE", h).back(), "  " + std::string(2, ' '));
    for (HostType host : {HostType::Ktbbs, HostType::Nifty, HostType::ErikaK})
        EXPECT_TRUE(ListHeaderLines(host, 1, response, h).empty());
    EXPECT_TRUE(ListHeaderLines(HostType::BigModel, 8, response, h).empty());
    EXPECT_TRUE(ListHeaderLines(HostType::BigModel, -1, response, h).empty());
}

TEST(CutLinesTest, APidiusSoftwareItemGetsItsListLineWhenItsTextLacksOne)
{
    const std::string title = hostlog::Title("PROG    ", "00006", "PID00006", "", "", "ゲーム");
    EXPECT_EQ(logread::PidiusSoftwareListLine(title, ui::cp932::Encode("題名:ゲーム\r\n^\r\n")),
              "00006" + std::string(25, ' ') + "PID00006");
    EXPECT_EQ(logread::PidiusSoftwareListLine(title, ""), "00006" + std::string(25, ' ') + "PID00006");
    EXPECT_EQ(logread::PidiusSoftwareListLine("ＳＹＳＯＰ " + title.substr(9), ""),
              "00006" + std::string(25, ' ') + "PID00006");
    EXPECT_EQ(logread::PidiusSoftwareListLine(
                  title, ui::cp932::Encode("00006  GAME.LZH               PID00006 97/05/18\r\n題名:ゲーム\r\n")),
              std::nullopt);
}

TEST(CutLinesTest, CutEndLinesPerHost)
{
    const auto& h = hosts::BigModelDefaultHeaders();
    const struct {
        int host;
        std::string line;
        bool ends;
    } cases[] = {
        {0, "\";FREE\"", true},
        {0, "^", true},
        {0, "^^ 以上", true},
        {0, h[0], true},
        {0, h[7], true},
        // The reader starts a message on a line that begins with a list
        // header (on a telegram's it also takes the board TELEGRAM).
        {0, h[0] + " ", true},
        {0, h[3] + "  （至急）", true},
        {0, h[2] + " 未読", true},
        {0, h[7] + "x", true},
        {0, " " + h[0], false},
        {0, h[0].substr(0, h[0].size() - 1), false},
        {0, "\"END\"", false},
        {1, "\";FREE\"", true},
        {1, h[5], true},
        {1, h[3] + "   ", true}, // a telegram's and a mail's: they set the board
        {1, h[2] + "x", true},
        {1, h[4] + " ", true},
        {1, h[5] + " ", false}, // a kind the reader does not read: as a whole line alone
        {2, h[0] + " ", false},
        {1, ";FREE", true}, // the reader's board line
        {1, ";PC パソコン一般", true},
        {1, " ;FREE", false},
        {2, "0012: FREE     ", true}, // byte 1 "0", 5-6 ": ", 15 blank
        // The reader takes a board from any line of byte 1 "0" and byte 5
        // ":".
        {2, "0012: FREEBOARD", true},
        {2, "0012:FREE      ", true},
        {2, "0002: ＳＹＳＯＰ 管理者連絡", true}, // byte 15 inside a character
        {2, "0abc:", true},
        {2, "1012: FREE     ", false},
        {2, "0012 : FREE", false},
        {2, "Message  #12", true},
        {2, "Message #12", false},
        {2, "Private Message from", true},
        {2, "削除しますか？ (Y/N)", true},
        {2, "削除しますか (Y/N)", false},
        {2, "本文", false},
        // Lines the reader takes for a message or reads past end nothing: a
        // copy stops at the next message the reader found.
        {2, "Message No   1 97/05/18 TARO01", false},
        {2, "Messages go to the sysop.", false},
        {2, "Private   #   3 97/05/18", false},
        {2, "Private rooms are booked.", false},
        {3, "#001 FREE", true},
        {3, "#0012FREE", false},
        {3, "#abc ＳＹＳＯＰ 管理者連絡", true},
        {3, "[RET]:", true},
        {3, "Read summary", true},
        {3, "Mail status", true},
        {3, "DIRECTIVE : x", true},
        {3, "DIRECTIVE: x", false},
        {4, "  Mess:    [FREE    ]", true},
        {4, "Mes:", true},
        {4, "Mail from", true},
        {4, "削除しますか", true},
        {4, " Mess:", false},
        // The reader's board line: "Mess:" at bytes 3-7, a blank at byte 11.
        {4, "**Mess:*** [TALK    ]", true},
        {4, ">>Mess:    [ＳＹＳＯＰ] 管理者", true},
        {4, "**Mess:***x[TALK    ]", false},
        {4, "**Mess:", false},
        {5, "受信後 (1:削除)", true},
        {5, "処理", true},
        {5, "電子会議室", true},
        {5, " 処理", false},
        {5, "本文の行", false},
        // A room heading ends a copy: the reader takes the board of what
        // follows from it. The other lines the reader starts a block on,
        // and a bracketed text line, end nothing.
        {5, "＜                    ＞    ＰＣ", true},
        {5, "＜会議室 ３ パソコン通信全般 ＞ FCOMM03", true},
        {5, "＜お知らせ＞ 明日は休みです。", false},
        // The "＞" is looked for up to character 59, however many bytes
        // before it; without one, the name stands from character 61.
        {5, "＜" + Repeat("ａ", 47) + "＞ FCOMM03", true},
        {5, "＜" + Repeat("ａ", 57) + "＞ FCOMM03", true},
        {5, "＜" + Repeat("ａ", 58) + "ｂ", false}, // 60 characters: no name
        {5, "＜" + Repeat("ａ", 59) + "ｂ", true},
        {5, "＜メッセージタイトル一覧＞" + Repeat("ａ", 60), false},
        {5, "12345/78901 34567890  ", false},
        {5, "123/567 x", false},
        {5, "データ名：TOOL.LZH", false},
        {6, "Note 12", true},
        {6, "Notes", true}, // the first 4 characters
        {6, "<FREE>", true},
        {6, "<<MASH>>", true},
        {6, "<ＳＹＳＯＰ ボード>", true},
        {6, "Number : 12", false}, // a mail the reader reads ends nothing
        {6, "Not 12", false},
        {6, " Note", false},
        {6, "＜FREE>", false},
        {7, "Left Time 10", false},
        {7, "MAIN>", false},
    };
    for (const auto& c : cases) {
        Shared shared = Settings(c.host);
        EXPECT_EQ(CutEndMarks(shared).IsEnd(ui::cp932::Encode(c.line)), c.ends) << c.host << ": " << c.line;
    }
}

// Every line from which the reader takes a board ends a copy: lines made of
// the pieces the hosts' board-line tests and list headers look at, each
// read alone by the host's reader (does it announce a board, or set one
// unannounced, as from a telegram's header?) and tested by the cut's end
// lines.
TEST(CutLinesTest, EveryLineTheReaderTakesABoardFromEndsACopy)
{
    const auto& h = hosts::BigModelDefaultHeaders();
    const std::vector<std::string> starts = {"",     " ", "  ",  "**", "0",  "0002", "0abc", "#",           "#001",
                                             "#abc", ";", "\";", "<",  "<<", "＜",   h[2],   "＜会議室 ３", h[3]};
    const std::vector<std::string> middles = {"", ":", ": ", " ", "Mess:", "Mess:    ", "Mess:*** ", "＞ "};
    const std::vector<std::string> ends = {"",
                                           "FREE",
                                           " FREE     フリー",
                                           "ＳＹＳＯＰ 管理者連絡",
                                           "[TALK    ] 雑談",
                                           ">",
                                           Repeat("ａ", 48) + "＞ ROOM48",
                                           Repeat("ａ", 60)};
    const TempDir dir;
    const std::string path = dir.path() + "b.LOG";
    for (int host = 0; host <= 6; ++host) {
        const std::unique_ptr<HostGrammar> grammar = MakeGrammar(static_cast<HostType>(host));
        const Shared settings = Settings(host);
        int boards = 0;
        for (const std::string& start : starts)
            for (const std::string& middle : middles)
                for (const std::string& end : ends) {
                    const std::string line = start + middle + end;
                    std::filesystem::remove(path); // not cut to 0: no flush
                    WriteBytes(path, ui::cp932::Encode(line) + "\r\n");
                    textfile::LineReader reader(4096, textfile::kLogLineBytes);
                    ASSERT_TRUE(reader.Open(path));
                    Shared shared = settings;
                    hostlog::CollectingSink sink;
                    ParseLog(reader, *grammar, shared, sink);
                    const bool takes = !sink.boards.empty() || shared.currentBoardField != settings.unknownBoardField;
                    boards += takes ? 1 : 0;
                    if (takes) {
                        EXPECT_TRUE(CutEndMarks(Settings(host)).IsEnd(ui::cp932::Encode(line))) << host << ": " << line;
                    }
                }
        EXPECT_GT(boards, 10) << host;
    }
}

// A line the reader hands out in pieces smaller than the end lines look at
// ends a copy as it does whole: the pieces are gathered up to the bytes the
// tests need (a NIFTY-Serve heading's "＞" stands up to character 59).
TEST(CutLinesTest, ALineInPiecesEndsACopyAsItDoesWhole)
{
    const TempDir dir;
    const auto& h = hosts::BigModelDefaultHeaders();
    const std::string longTail = Repeat("x", 300);
    const struct {
        int host;
        std::string line;
        bool ends;
    } cases[] = {
        {5, "＜" + Repeat("ａ", 57) + "＞ FCOMM03", true},
        {5, "＜" + Repeat("ａ", 57) + "＞ FCOMM03" + longTail, true},
        {5, "＜" + Repeat("ａ", 59) + "ｂ", true},
        {5, "＜" + Repeat("ａ", 58) + "ｂ", false},
        {5, "＜" + Repeat("ａ", 45) + "＞ FCOMM03" + longTail, true},
        {2, "0002: ＳＹＳＯＰ 管理者連絡" + longTail, true},
        {4, "**Mess:*** [TALK    ]" + longTail, true},
        {1, ";PC パソコン一般" + longTail, true},
        {0, h[0], true},
        {0, h[0] + " ", true}, // the reader starts a message on it
        {0, h[3] + longTail, true},
        {0, h[0].substr(0, h[0].size() - 1) + "+" + longTail, false},
        {1, h[2] + longTail, true},
        {1, h[5] + longTail, false},
        {6, "<" + Repeat("雑談", 80) + ">", true},
    };
    for (const auto& c : cases) {
        const hostlog::Log log({"本文", c.line, "後"});
        WriteBytes(dir.path() + "m.LOG", log.bytes);
        const Shared shared = Settings(c.host);
        const CutEndMarks marks(shared);
        // BIG-Model and ピディウス test the first line too: the copy starts
        // at the text.
        std::string texts[4];
        textfile::LineReader whole;
        textfile::LineReader pieces[] = {textfile::LineReader(7, 100), textfile::LineReader(3, 1),
                                         textfile::LineReader(16, 33)};
        ASSERT_TRUE(whole.Open(dir.path() + "m.LOG"));
        ASSERT_TRUE(logread::CopyMessageText(whole, 1, 0, marks, texts[0], nullptr));
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_TRUE(pieces[k].Open(dir.path() + "m.LOG"));
            ASSERT_TRUE(logread::CopyMessageText(pieces[k], 1, 0, marks, texts[k + 1], nullptr));
            EXPECT_EQ(texts[k + 1], texts[0]) << c.host << ": " << c.line << " in pieces " << k;
        }
        EXPECT_EQ(texts[0], ui::cp932::Encode(c.ends ? "本文\r\n" : "本文\r\n" + c.line + "\r\n後\r\n"))
            << c.host << ": " << c.line;
    }
}

TEST(CutLinesTest, EachCopyStopsWhereTheNextMessageOfItsLogBegins)
{
    const auto at = [](std::int64_t pos, const char* log = "") { return Message{pos, "T", 0, "", log}; };
    const struct {
        const char* what;
        std::vector<Message> messages;
        std::vector<std::int64_t> stops;
    } cases[] = {
        {"a read log, whatever the order of its messages", {at(10), at(1), at(30), at(20)}, {20, 10, 0, 30}},
        {"messages at one position stop at the next further on", {at(1), at(5), at(5), at(9)}, {5, 9, 9, 0}},
        {"the last message has no stop", {at(1)}, {0}},
        {"nothing", {}, {}},
        {"search hits stop at the next hit of their own log",
         {at(5, "/a.LOG"), at(3, "/b.LOG"), at(9, "/a.LOG"), at(50, "/b.LOG"), at(7, "/a.LOG"), at(6, "/c.LOG")},
         {7, 50, 0, 0, 9, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(CopyStops(c.messages), c.stops) << c.what;
}

TEST(CutLinesTest, TheNextMessageInALogIsWhereItsReaderFindsOnePastThePosition)
{
    const TempDir dir;
    const std::string rule(40, '-');
    // A KTBBS log: a board line, two messages, a message being written (no
    // message), a mail.
    const hostlog::Log log({"0001: FREE     フリーボード", "Message No   1 97/05/18 TARO01 たろう",
                            "日付: 97/05/18 21:30", "題名: 一", rule, "いち", "", "Message No   2 97/05/18 JIRO じろう",
                            "日付: 97/05/18 21:40", "題名: 二", rule, "", "メッセージを入力して下さい。",
                            "Private   #   3 97/05/18 TARO01 たろう", "日付: 97/05/18 22:00", "題名: 私信", rule,
                            "メール"});
    WriteBytes(dir.path() + "k.LOG", log.bytes);
    const struct {
        std::int64_t pos;
        std::int64_t next;
    } cases[] = {
        {1, log.Offset(1)},
        {log.Offset(1), log.Offset(13)}, // past the message being written
        {log.Offset(1) + 1, log.Offset(13)},
        {log.Offset(13), 0},
        {log.End(), 0},
    };
    const Shared shared = Settings(2);
    // The next pass past a pass that began at pos.
    const auto next = [&shared](const std::string& path, std::int64_t pos) {
        Message passAt;
        passAt.pos = pos;
        passAt.passStart = pos;
        return logread::PlaceInLog(shared, path, passAt).next;
    };
    for (const auto& c : cases) EXPECT_EQ(next(dir.path() + "k.LOG", c.pos), c.next) << c.pos;
    EXPECT_EQ(next(dir.path() + "none.LOG", 1), 0);
}

TEST(CutLinesTest, AnEmptyListHeaderEndsAtEveryEmptyLine)
{
    Shared shared = Settings(0);
    EXPECT_FALSE(CutEndMarks(shared).IsEnd(""));
    shared.netSettings.listHeader[3] = "";
    EXPECT_TRUE(CutEndMarks(shared).IsEnd(""));
    // Though the reader starts a block on every line by it, a copy does not
    // end at every line.
    EXPECT_FALSE(CutEndMarks(shared).IsEnd(ui::cp932::Encode("本文")));
}

TEST(CutLinesTest, TheEndOfReadMarkerEndsOnlyRtbbsAndOnlyWhenLongerThanFourBytes)
{
    for (int host = 0; host < 8; ++host) {
        Shared shared = Settings(host);
        shared.netSettings.topMenuMark = "終了";
        EXPECT_FALSE(CutEndMarks(shared).IsEnd(ui::cp932::Encode("終了です"))) << host;
        shared.netSettings.topMenuMark = "終了しま";
        EXPECT_EQ(CutEndMarks(shared).IsEnd(ui::cp932::Encode("終了しました")), host == 3) << host;
    }
}

class CopyMessageTextTest : public ::testing::Test {
protected:
    // Writes the log and copies the message that starts at line `from`.
    std::string Copy(int host, const std::vector<std::string>& lines, std::size_t from = 0)
    {
        const hostlog::Log log(lines);
        WriteBytes(dir.path() + "m.LOG", log.bytes);
        const Shared shared = Settings(host);
        std::string text;
        EXPECT_TRUE(
            logread::ReadMessageText(dir.path() + "m.LOG", log.Offset(from), CutEndMarks(shared), text, nullptr));
        return ui::cp932::Decode(text);
    }
    TempDir dir;
};

TEST_F(CopyMessageTextTest, FirstLineRule)
{
    // BIG-Model and ピディウス test the first line too; the others copy it.
    EXPECT_EQ(Copy(0, {"^", "x"}), "");
    EXPECT_EQ(Copy(0, {"本文", "", "\";NEXT\"", "x"}), "本文\r\n\r\n");
    EXPECT_EQ(Copy(2, {"Message  #1", "本文", "0001: NEXT     ", "x"}), "Message  #1\r\n本文\r\n");
    EXPECT_EQ(Copy(5, {"処理済みの件", "本文", "受信後", "x"}), "処理済みの件\r\n本文\r\n");
    EXPECT_EQ(Copy(6, {"Note 1", "本文", "<FREE>", "x"}), "Note 1\r\n本文\r\n");
    // 絵理香K版: to the end of the log.
    EXPECT_EQ(Copy(7, {"題", "Left Time 5", "MAIN>"}), "題\r\nLeft Time 5\r\nMAIN>\r\n");
}

TEST_F(CopyMessageTextTest, TheCopyStopsAtTheFirstLineFromItsStopOnOrAtAnEndLineBefore)
{
    const std::size_t none = SIZE_MAX; // no stop
    const std::vector<std::string> ktbbs{"Message No   1", "本文", "Message No   2", "二"};
    const std::vector<std::string> mash{"Note 1", "本文", "Number : 3", "x"};
    const struct {
        int host;
        std::vector<std::string> lines;
        std::size_t stopLine; // the line where the copy stops; the number of lines: the end of the log
        std::string lineEnd;
        std::string copied;
    } cases[] = {
        // No end line between the two messages: the stop ends the first.
        {2, ktbbs, 2, "\r\n", "Message No   1\r\n本文\r\n"},
        {2, ktbbs, none, "\r\n", "Message No   1\r\n本文\r\nMessage No   2\r\n二\r\n"},
        {2, ktbbs, 4, "\r\n", "Message No   1\r\n本文\r\nMessage No   2\r\n二\r\n"},
        // An end line before the stop ends the copy first.
        {2, {"Message  #1", "本文", "削除しますか？", "x", "Message  #2"}, 4, "\r\n", "Message  #1\r\n本文\r\n"},
        // Whatever the line ends.
        {6, mash, 2, "\n", "Note 1\r\n本文\r\n"},
        {6, mash, 3, "\r", "Note 1\r\n本文\r\nNumber : 3\r\n"},
    };
    for (const auto& c : cases) {
        const hostlog::Log log(c.lines, c.lineEnd);
        WriteBytes(dir.path() + "m.LOG", log.bytes);
        const std::int64_t stop =
            c.stopLine == none ? 0 : (c.stopLine == c.lines.size() ? log.End() : log.Offset(c.stopLine));
        const Shared shared = Settings(c.host);
        textfile::LineReader reader(8);
        ASSERT_TRUE(reader.Open(dir.path() + "m.LOG"));
        std::string text;
        ASSERT_TRUE(logread::CopyMessageText(reader, 1, stop, CutEndMarks(shared), text, nullptr));
        EXPECT_EQ(ui::cp932::Decode(text), c.copied) << c.host << " " << c.lines.front() << " " << c.stopLine;
    }

    // A stop inside a line longer than the reader keeps: the line goes over
    // whole, its later pieces are no line starts.
    const hostlog::Log log({"Message No   1", std::string(250, 'x'), "本文", "Message No   2"});
    WriteBytes(dir.path() + "m.LOG", log.bytes);
    textfile::LineReader reader(8, 100);
    ASSERT_TRUE(reader.Open(dir.path() + "m.LOG"));
    std::string text;
    ASSERT_TRUE(logread::CopyMessageText(reader, 1, log.Offset(1) + 100, CutEndMarks(Settings(2)), text, nullptr));
    EXPECT_EQ(text, "Message No   1\r\n" + std::string(250, 'x') + "\r\n");
}

TEST_F(CopyMessageTextTest, ACutCopyHasNoCapTheViewersHas)
{
    std::vector<std::string> lines{"Note 1"};
    const std::string body(99, 'x');
    for (int i = 0; i < 1000; ++i) lines.push_back(body);
    lines.push_back("Note 2");
    EXPECT_EQ(Copy(6, lines).size(), 8u + 1000 * 101);

    const Shared shared = Settings(6);
    std::string shown;
    ASSERT_TRUE(logread::ReadMessageText(dir.path() + "m.LOG", 1, logread::ViewEndMarks(shared, 0), shown, nullptr));
    EXPECT_LT(shown.size(), 8u + 1000 * 101);
    EXPECT_GT(shown.size(), logread::kTextCap);
}

TEST_F(CopyMessageTextTest, ALineLongerThanTheReaderKeepsGoesOverWholeAndIsTestedAtItsStartAlone)
{
    const std::size_t limit = textfile::kLogLineBytes;
    const Shared shared = Settings(0);
    // Long lines whose later pieces begin with what would end the message
    // at a line start: "^", a list header, a board line; the line ends vary.
    const std::string body = ui::cp932::Encode("本文") + "\r\n";
    const std::string longs = std::string(limit, 'x') + "^" + ui::cp932::Encode("ではない") + "\r\n" +
                              std::string(limit, 'y') + ui::cp932::Encode(shared.netSettings.listHeader[0]) + "\n" +
                              std::string(2 * limit, 'z') + "\";FREE\"\r";
    const std::string nuls(3 * limit + 5, '\0'); // a tail without a line end
    WriteBytes(dir.path() + "m.LOG", body + longs + "\n" + ui::cp932::Encode("続き") + "\r\n^\r\n" + nuls);
    std::string text;
    ASSERT_TRUE(logread::ReadMessageText(dir.path() + "m.LOG", 1, CutEndMarks(shared), text, nullptr));
    std::string expected = longs;
    for (std::size_t at = 0; (at = expected.find_first_of("\r\n", at)) != std::string::npos; at += 2)
        expected.replace(at, expected[at] == '\r' && expected[at + 1] == '\n' ? 2 : 1, "\r\n");
    EXPECT_EQ(text, body + expected + ui::cp932::Encode("続き") + "\r\n");
    const std::int64_t tail = static_cast<std::int64_t>(ReadBytes(dir.path() + "m.LOG").size() - nuls.size()) + 1;
    ASSERT_TRUE(logread::ReadMessageText(dir.path() + "m.LOG", tail, CutEndMarks(shared), text, nullptr));
    EXPECT_EQ(text, nuls + "\r\n");

    // The viewer shows the first piece of a long line and stops there.
    ASSERT_TRUE(logread::ReadMessageText(dir.path() + "m.LOG", 1, logread::ViewEndMarks(shared, 0), text, nullptr));
    EXPECT_EQ(text, body + std::string(limit, 'x') + "\r\n");
}

TEST_F(CopyMessageTextTest, OneOpenLogGivesEveryMessageInAnyOrder)
{
    const hostlog::Log log({"Message  #1", "一", "Message  #2", "二", "二の続き", "Message  #3", "三"});
    WriteBytes(dir.path() + "m.LOG", log.bytes);
    const Shared shared = Settings(2);
    const CutEndMarks marks(shared);
    textfile::LineReader reader(8); // blocks smaller than a line
    ASSERT_TRUE(reader.Open(dir.path() + "m.LOG"));
    std::string text;
    for (std::size_t line : {5, 0, 2, 2})
        ASSERT_TRUE(logread::CopyMessageText(reader, log.Offset(line), 0, marks, text, nullptr));
    EXPECT_EQ(ui::cp932::Decode(text), "Message  #3\r\n三\r\n"
                                       "Message  #1\r\n一\r\n"
                                       "Message  #2\r\n二\r\n二の続き\r\n"
                                       "Message  #2\r\n二\r\n二の続き\r\n");
    // Just past the end: an empty text; further on, the log was cut.
    std::string error;
    EXPECT_TRUE(logread::CopyMessageText(reader, log.End(), 0, marks, text, &error));
    EXPECT_FALSE(logread::CopyMessageText(reader, log.End() + 1, 0, marks, text, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
