// The lines that end a shown message, per host program, and how the text
// of a message is read from its log.
#include <gtest/gtest.h>

#include "app/TextFile.h"
#include "logread/ViewEndMarks.h"
#include "network/HostTable.h"
#include "support/AppFixture.h"
#include "support/LogFixture.h"
#include "ui/Cp932.h"

using namespace app;
using namespace network;
using namespace logread;

namespace {

using logread::ViewEndMarks;

// Sets the host and gives the BIG-Model default list headers, which the header-based end lines
// need.
Shared Settings(HostType host)
{
    Shared shared;
    shared.netSettings.hostType = host;
    shared.netSettings.listHeader = hosts::BigModelDefaultHeaders();
    return shared;
}

// Each case is a host number, a line and whether that line ends a message. Lines are CP932-encoded
// because the marks are tested on bytes, and the byte positions in the row comments count from 1.
TEST(ViewEndMarksTest, EndLinesPerHost)
{
    struct Case {
        int host;
        std::string line;
        bool ends;
    } cases[] = {
        {0, "\"END\"", true},
        {0, "\";B\"", true},
        {0, "END", false},
        {1, "^", true},
        {1, "** 以上 **", true},
        {1, BigModelHeader(4), true},
        {1, BigModelHeader(5), false}, // only headers 0 to 4
        {1, "^^", false},
        {2, "削除しますか？ (Y/N)", true},
        {2, "Message #12", true},
        {2, "0012: FREE", true},
        {2, "1012: FREE", false},
        {3, "#001 FREE", true},
        {3, "#0012FREE", false},
        {3, "DIRECTIVE : x", true},
        {3, "[RET]:", true},
        {3, "Read summary", true},
        {3, "Mail status", true},
        {4, "Mes:", true},
        {4, "mes:", false},
        {4, "  Mess:    [FREE    ]", true},
        {4, "削除しますか", true},
        {5, "電子会議室", true},
        {5, "処理 (1:ダウンロード  E:終了)", true},
        {5, "処理 (1:ダウンロード E:終了)", false},
        {5, "改行キーを押して下さい", true},
        {5, "表示終了", true},
        {5, "受信後 (1:削除  2:保存  3:返信  4:返信＋削除  5:転送  6:転送＋削除  E:終了)", true},
        {5, "12345/78901 345678  ", false},
        {5, "12345/78901 34567890  ", true}, // bytes 21, 22 blank, 6 "/", 12 blank
        {5, "123/567   x", true},            // bytes 8 to 10 blank, 4 "/"
        {6, "Note 12", true},
        {6, "<FREE>", true},
        {6, "＜FREE>", false},
        {7, "1234567890/23/56789:", true}, // bytes 20 ":", 14 "/", 11 "/"
        {7, "Left Time 10", true},
        {7, "この手紙を削除しますか？", true},
        {7, "--------------------------", true},
        {7, "---------------------------", false},
        {7, "MAIN>", true},
        {7, "ＭＡＩＮ>", false},
        {7, "(BJ\\", true},
    };
    for (const Case& c : cases) {
        // HostFromNumber maps the case's number to its host type. Every row uses display order 0.
        Shared shared = Settings(*HostFromNumber(c.host));
        EXPECT_EQ(ViewEndMarks(shared, 0).IsEnd(ui::cp932::Encode(c.line)), c.ends) << c.host << ": " << c.line;
    }
}

// For ErikaK, menu prompts end a message only in display order 0. "Left Time" ends it in order 2
// as well.
TEST(ViewEndMarksTest, MenuPromptsOfHost7EndOnlyInAccessOrder)
{
    Shared shared = Settings(HostType::ErikaK);
    for (const char* line : {"MAIN>", "BOARD 1", "(BJ\\x"}) {
        EXPECT_TRUE(ViewEndMarks(shared, 0).IsEnd(line)) << line;
        EXPECT_FALSE(ViewEndMarks(shared, 1).IsEnd(line)) << line;
        EXPECT_FALSE(ViewEndMarks(shared, 2).IsEnd(line)) << line;
    }
    EXPECT_TRUE(ViewEndMarks(shared, 2).IsEnd("Left Time"));
}

// The top-menu mark is used for every host only when it is longer than four bytes. In CP932 "終了"
// is four bytes and ignored, while "終了しま" is eight and ends the message.
TEST(ViewEndMarksTest, TheTopMenuMarkEndsOnlyWhenLongerThanFourBytes)
{
    for (HostType host : kAllHosts) {
        Shared shared = Settings(host);
        shared.netSettings.topMenuMark = "終了";
        EXPECT_FALSE(ViewEndMarks(shared, 0).IsEnd(ui::cp932::Encode("終了です"))) << HostNumber(host);
        shared.netSettings.topMenuMark = "終了しま";
        EXPECT_TRUE(ViewEndMarks(shared, 0).IsEnd(ui::cp932::Encode("終了しました"))) << HostNumber(host);
    }
}

class ReadMessageTextTest : public ::testing::Test {
protected:
    // Writes the lines as a CP932 log, reads the message starting at position 1, and returns the
    // text decoded for comparison.
    std::string Read(HostType host, const std::vector<std::string>& lines, int order = 0)
    {
        WriteBytes(dir.path() + "m.LOG", Cp932Lines(lines));
        Shared shared = Settings(host);
        std::string text;
        EXPECT_TRUE(logread::ReadMessageText(dir.path() + "m.LOG", 1, ViewEndMarks(shared, order), text, nullptr));
        return ui::cp932::Decode(text);
    }
    TempDir dir;
};

TEST_F(ReadMessageTextTest, FirstLineRule)
{
    // Hosts 0 and 1 stop at an end line even when it is the first line;
    // hosts 2 to 7 show the first line whatever it is.
    EXPECT_EQ(Read(HostType::BigModel, {"\"END\"", "x"}), "");
    EXPECT_EQ(Read(HostType::Pidius, {"^", "x"}), "");
    EXPECT_EQ(Read(HostType::Ktbbs, {"Message #1", "本文", "Message #2"}), "Message #1\r\n本文\r\n");
    EXPECT_EQ(Read(HostType::Mash, {"<FREE>", "本文", "<NEXT>"}), "<FREE>\r\n本文\r\n");
}

TEST_F(ReadMessageTextTest, Host1LeavesOutItsBodyMarker)
{
    // The text keeps the title and body lines, drops both marker lines, and stops at "^".
    EXPECT_EQ(Read(HostType::Pidius, {"00001 題", "-------< 本文 >-----------------", "本文",
                                      "-------< 本文 >-----------------", "続き", "^"}),
              "00001 題\r\n本文\r\n続き\r\n");
}

TEST_F(ReadMessageTextTest, Host7ShowsMoreInBoardOrder)
{
    const std::vector<std::string> lines = {"題", "本文", "MAIN>", "続き", "Left Time 5"};
    // In access order "MAIN>" ends the text. In board order it is shown and reading goes on until
    // "Left Time".
    EXPECT_EQ(Read(HostType::ErikaK, lines, 0), "題\r\n本文\r\n");
    EXPECT_EQ(Read(HostType::ErikaK, lines, 1), "題\r\n本文\r\nMAIN>\r\n続き\r\n");
}

TEST_F(ReadMessageTextTest, AHugeLineIsShownOnlyAsFarAsTheReaderKeepsIt)
{
    // A 1 MB line inside a message, and a message that runs into a NUL
    // tail with no line end: the text stops soon after the cap, so showing
    // costs a fixed amount of memory whatever the log holds.
    const std::size_t bound = logread::kTextCap + textfile::kLogLineBytes + 2;
    Shared shared = Settings(HostType::BigModel);
    std::string text;
    WriteBytes(dir.path() + "m.LOG", "first\r\n" + std::string(1 << 20, 'A') + "\r\nafter\r\n\"END\"\r\n");
    EXPECT_TRUE(logread::ReadMessageText(dir.path() + "m.LOG", 1, ViewEndMarks(shared, 0), text, nullptr));
    // The 1 MB line is cut to kLogLineBytes bytes, and "after" is not in the text.
    EXPECT_EQ(text, "first\r\n" + std::string(textfile::kLogLineBytes, 'A') + "\r\n");
    // Three MB of NULs with no line end must still give text within the bound that starts with the
    // first line.
    WriteBytes(dir.path() + "n.LOG", "first\r\n" + std::string(3 << 20, '\0'));
    EXPECT_TRUE(logread::ReadMessageText(dir.path() + "n.LOG", 1, ViewEndMarks(shared, 0), text, nullptr));
    EXPECT_LE(text.size(), bound);
    EXPECT_EQ(text.substr(0, 7), "first\r\n");
}

// A five-byte file: position 6, just past the last byte, reads empty text and succeeds; 7 fails
// with an error, as does a missing file.
TEST_F(ReadMessageTextTest, PositionsAtOrPastTheEnd)
{
    WriteBytes(dir.path() + "m.LOG", "abc\r\n");
    Shared shared = Settings(HostType::BigModel);
    // The text starts as "old", to show that reading replaces it instead of appending.
    std::string text = "old";
    std::string error;
    EXPECT_TRUE(logread::ReadMessageText(dir.path() + "m.LOG", 6, ViewEndMarks(shared, 0), text, &error));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(logread::ReadMessageText(dir.path() + "m.LOG", 7, ViewEndMarks(shared, 0), text, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(logread::ReadMessageText(dir.path() + "none.LOG", 1, ViewEndMarks(shared, 0), text, &error));
}

} // namespace
