// The lines by which a copied message is written again as a log of its host
// (board entry line, list-header lines, cut end lines) and the copy loop.
#include <gtest/gtest.h>

#include "HostLogHarness.h"
#include "logread/CutLines.h"
#include "logread/MessageText.h"
#include "network/HostTable.h"
#include "support/AppFixture.h"
#include "ui/Cp932.h"
#include "viewer/ViewEndMarks.h"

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
        {HostType::Mash, "ignored", "<雑談ボード>"},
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
        {0, h[0] + " ", false}, // a header is compared with the whole line
        {0, "\"END\"", false},
        {1, "\";FREE\"", true},
        {1, h[5], true},
        {1, ";FREE", false},
        {2, "0012: FREE     ", true}, // a board line: "0" and ":" at byte 5
        {2, "0012:FREEBOARD", true},
        {2, "1012: FREE", false},
        {2, "Message No   1 97/05/18 TARO01", true}, // every line the reader takes as a message
        {2, "Message  #12", true},
        {2, "Private   #   3 97/05/18", true},
        {2, "Private Message from", true},
        {2, "削除しますか？ (Y/N)", true},
        {2, "削除しますか (Y/N)", false},
        {2, "本文", false},
        {3, "#001 FREE", true},
        {3, "#0012FREE", false},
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
        {5, "受信後 (1:削除)", true},
        {5, "処理", true},
        {5, "電子会議室", true},
        {5, "＜                    ＞    ＰＣ", true}, // a conference-room heading
        {5, "＜メッセージタイトル一覧＞", false},      // the title list's heading is none
        {5, "12345/78901 34567890  ", true},           // a list line of layout A
        {5, "123/567 x", true},                        // and of layout B
        {5, "本文の行", false},
        {6, "Note 12", true},
        {6, "<FREE>", true},
        {6, "Number : 12", true},
        {6, "Number: 12", false},
        {6, "＜FREE>", false},
        {7, "Left Time 10", false},
        {7, "MAIN>", false},
    };
    for (const auto& c : cases) {
        Shared shared = Settings(c.host);
        EXPECT_EQ(CutEndMarks(shared).IsEnd(ui::cp932::Encode(c.line)), c.ends) << c.host << ": " << c.line;
    }
}

TEST(CutLinesTest, AnEmptyListHeaderEndsAtEveryEmptyLine)
{
    Shared shared = Settings(0);
    EXPECT_FALSE(CutEndMarks(shared).IsEnd(""));
    shared.netSettings.listHeader[3] = "";
    EXPECT_TRUE(CutEndMarks(shared).IsEnd(""));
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
    EXPECT_EQ(Copy(5, {"00001/00002 ID000001  HANDLE", "題名", "本文", "00002/00003 ID000002  HANDLE"}),
              "00001/00002 ID000001  HANDLE\r\n題名\r\n本文\r\n");
    EXPECT_EQ(Copy(6, {"Note 1", "本文", "Number : 3", "x"}), "Note 1\r\n本文\r\n");
    // 絵理香K版: to the end of the log.
    EXPECT_EQ(Copy(7, {"題", "Left Time 5", "MAIN>"}), "題\r\nLeft Time 5\r\nMAIN>\r\n");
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
    ASSERT_TRUE(logread::ReadMessageText(dir.path() + "m.LOG", 1, viewer::ViewEndMarks(shared, 0), shown, nullptr));
    EXPECT_LT(shown.size(), 8u + 1000 * 101);
    EXPECT_GT(shown.size(), viewer::kTextCap);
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
    ASSERT_TRUE(logread::ReadMessageText(dir.path() + "m.LOG", 1, viewer::ViewEndMarks(shared, 0), text, nullptr));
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
        ASSERT_TRUE(logread::CopyMessageText(reader, log.Offset(line), marks, text, nullptr));
    EXPECT_EQ(ui::cp932::Decode(text), "Message  #3\r\n三\r\n"
                                       "Message  #1\r\n一\r\n"
                                       "Message  #2\r\n二\r\n二の続き\r\n"
                                       "Message  #2\r\n二\r\n二の続き\r\n");
    // Just past the end: an empty text; further on, the log was cut.
    std::string error;
    EXPECT_TRUE(logread::CopyMessageText(reader, log.End(), marks, text, &error));
    EXPECT_FALSE(logread::CopyMessageText(reader, log.End() + 1, marks, text, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
