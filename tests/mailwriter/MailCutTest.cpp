#include <gtest/gtest.h>

#include "app/Sjis.h"
#include "mailwriter/MailCut.h"

using app::HostType;
using mailwriter::CutTitleAndAuthor;

namespace {

// A fixed-layout TitleLine: board field, blank, number (10-14), two blanks,
// ID (17-24), blank, handle (26-41), blank, response field (43-49), blank,
// title (51-).
std::string TitleLine(const std::string& board, const std::string& id, const std::string& resp,
                      const std::string& title)
{
    auto pad = [](const std::string& s, int n) { return app::PadRight(s, n); };
    return board + " 00012  " + pad(id, 8) + " " + pad("はなこ", 16) + " " + pad(resp, 7) + " " + title;
}

} // namespace

TEST(BigModelAuthor, RunsToTheFirstBlankOrTheLineEnd)
{
    EXPECT_EQ(mailwriter::BigModelAuthor("00003  97/05/18 21:30:00 SYS00001  ようこそ"), "SYS00001");
    EXPECT_EQ(mailwriter::BigModelAuthor("00003  97/05/18 21:30:00 SYS0000123 x"), "SYS0000123");
    // A blank at byte 26 names no author.
    EXPECT_EQ(mailwriter::BigModelAuthor("00003  97/05/18 21:30:00  SYS00001"), "");
    // No blank after byte 26: up to the line's end; a shorter line: nothing.
    EXPECT_EQ(mailwriter::BigModelAuthor("00003  97/05/18 21:30:00 SYS00001"), "SYS00001");
    EXPECT_EQ(mailwriter::BigModelAuthor("00003  97/05/18"), "");
}

TEST(CutTitleAndAuthor, BigModelFromTheHeaderLine)
{
    const std::string mail = "00003  97/05/18 21:30:00 SYS00001  ようこそ";
    const std::string response = "00121  97/05/18 22:01:15 DEF00002          Re:はじめまして";
    for (int kind : {0, 2, 3, 4, 6, 7}) {
        const auto cut = CutTitleAndAuthor(HostType::BigModel, kind, "ignored", mail, "");
        EXPECT_EQ(cut.title, "ようこそ") << kind;
        EXPECT_EQ(cut.author, "SYS00001") << kind;
    }
    for (int kind : {1, 5}) {
        const auto cut = CutTitleAndAuthor(HostType::BigModel, kind, "ignored", response, "");
        EXPECT_EQ(cut.title, "Re:はじめまして") << kind;
        EXPECT_EQ(cut.author, "DEF00002") << kind;
    }
}

TEST(CutTitleAndAuthor, FixedLayoutHostsFromTheTitleLine)
{
    const std::string mail = TitleLine("MAIL    ", "TARO01", "", "私信  ");
    for (HostType host : {HostType::Pidius, HostType::Ktbbs, HostType::Rtbbs, HostType::Vs, HostType::Nifty,
                          HostType::Mash, HostType::ErikaK}) {
        const auto cut = CutTitleAndAuthor(host, 2, mail, "本文", "");
        EXPECT_EQ(cut.title, "私信  ") << static_cast<int>(host); // titles keep their blanks
        EXPECT_EQ(cut.author, "TARO01") << static_cast<int>(host);
    }
    const std::string response = TitleLine("FREE    ", "HANAKO", "Re00001", "Re:はじめまして");
    EXPECT_EQ(CutTitleAndAuthor(HostType::Ktbbs, 1, response, "", "").title, "Re:はじめまして");

    // A ピディウス board article has no response field: its title starts at 43.
    const std::string article = "FREE     00012  PID001   はなこ           はじめまして";
    const auto cut = CutTitleAndAuthor(HostType::Pidius, 0, article, "", "");
    EXPECT_EQ(cut.title, "はじめまして");
    EXPECT_EQ(cut.author, "PID001");
}

TEST(CutTitleAndAuthor, TelegramAndSoftwareTitlesFromTheText)
{
    const std::string item = TitleLine("TELEGRAM", "PID001", "", "item title");
    EXPECT_EQ(CutTitleAndAuthor(HostType::Pidius, 3, item, "電報: 今晩どう", "").title, "今晩どう");
    EXPECT_EQ(CutTitleAndAuthor(HostType::Pidius, 4, item, "first", "題名:ソフト").title, "ソフト");
    // A one-line text has no second line: the title is empty, and the
    // author still comes from the TitleLine.
    const auto oneLine = CutTitleAndAuthor(HostType::Pidius, 4, item, "first", "");
    EXPECT_EQ(oneLine.title, "");
    EXPECT_EQ(oneLine.author, "PID001");
    EXPECT_EQ(CutTitleAndAuthor(HostType::Nifty, 4, item, "first", "second").title, "item title");
}

// Kinds a host never logs cut nothing.
TEST(CutTitleAndAuthor, KindsAHostNeverLogsCutNothing)
{
    const std::string item = TitleLine("FREE    ", "ID01", "", "title");
    for (auto [host, kind] : {std::pair{HostType::Ktbbs, 0}, {HostType::Nifty, 3}, {HostType::Mash, 4}}) {
        const auto cut = CutTitleAndAuthor(host, kind, item, "line one", "line two");
        EXPECT_EQ(cut.title, "");
        EXPECT_EQ(cut.author, "");
    }
}

// A board field longer than 8 bytes moves the columns of its TitleLine.
TEST(CutTitleAndAuthor, LongBoardFieldMovesTheColumns)
{
    const std::string item = TitleLine("ＳＹＳＯＰ", "SYSOP", "Re00001", "お知らせ");
    const auto cut = CutTitleAndAuthor(HostType::Ktbbs, 1, item, "", "");
    EXPECT_EQ(cut.author, "SYSOP");
    EXPECT_EQ(cut.title, "お知らせ");
}
