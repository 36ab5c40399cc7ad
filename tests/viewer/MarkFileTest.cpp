// ﾏｰｸ: the selected message copied from its log into the mark file, in the
// host's own log syntax, so that the mark file reads back as a log.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <utility>

#include "app/AppendJournal.h"
#include "app/InterruptedAppends.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/LogFind.h"
#include "logread/LogParser.h"
#include "logread/LogViewerPort.h"
#include "logread/MessageFiles.h"
#include "network/HostTable.h"
#include "support/CopyEndLogs.h"
#include "support/FileSizeLimit.h"
#include "support/LogFixture.h"
#include "ui/Cp932.h"
#include "viewer/MarkFile.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace logread;
using namespace network;
using namespace viewer;

namespace {

const std::string kMarked = "【マーク】しました。";

// ピディウス lines in the host's columns: list headers, the ruler the log
// shows under them, the list lines of an article (number 1-5, ID 8-15,
// handle 17-32, title from 34), a response (response field 34-40, title
// from 42) and a mail (file name 8-32, sender 33-40).
std::string PidiusHeader(int k) { return hosts::PidiusDefaultHeaders().at(static_cast<std::size_t>(k)); }
const std::string kPidiusLogRuler = "-----  -------- ---------------- ------------------------------";
const std::string kDateLine = std::string(16, ' ') + "97/05/18 21:30:15";
const std::string kBodyMark = "-------< 本文 >-----------------";
std::string PidiusArticle(const std::string& num, const std::string& id, const std::string& handle,
                          const std::string& title)
{
    return PadRight(num, 5) + "  " + PadRight(id, 8) + " " + PadRight(handle, 16) + " " + title;
}
std::string PidiusMail(const std::string& num, const std::string& id)
{
    return PadRight(num, 5) + "  " + PadRight("MAIL" + num + ".TXT", 25) + PadRight(id, 8) +
           " 97/05/18 21:30:15 1234      私信";
}

// ＶＳ lines: the board line (symbol in brackets at bytes 13-20) and a
// message's header line (number in bytes 9-12, ID from byte 53).
std::string VsBoard(const std::string& symbol, const std::string& name)
{
    return "  Mess:    [" + PadRight(symbol, 8) + "] " + name;
}
std::string VsMessage(int number, const std::string& id)
{
    char head[16];
    std::snprintf(head, sizeof head, "Mes:    %4d", number);
    return head + PadRight("  97/05/18 21:30", 40) + id + " ハンドル";
}

class MarkFileTest : public LogFixture {
protected:
    std::string MarkPath() const { return LogDir() + "TOMAL97.MRK"; }

    LogViewer& Read(HostType host, const std::vector<std::string>& lines)
    {
        ActivateNetwork(host);
        app->shared.netSettings.listHeader = hosts::DefaultHeaders(host);
        WriteLog("a.LOG", lines);
        ReadLog("a.LOG");
        LogViewer* viewer = Viewer();
        EXPECT_NE(viewer, nullptr);
        return *viewer;
    }

    // ﾏｰｸ on the access-order entry i, answered.
    void Mark(MessageViewer& viewer, int i)
    {
        viewer.accessOrderCombo.select(i);
        platform.Answer(ui::kAnswerOk);
        viewer.markButton.click();
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages.back().prompt, kMarked);
    }

    // The mark file read back as a log of the host: its titles.
    std::vector<std::string> ReadBack()
    {
        app->main().closeLogItem.click();
        ReadLog("TOMAL97.MRK");
        return Titles();
    }
};

// Every message of the seed log of each host, a small capture with
// messages of most kinds (ピディウス: a software item whose list line came
// after a "[続き]" page line, too), marked one after the other: the mark
// file reads back as those messages.
TEST_F(MarkFileTest, EveryMessageOfEachHostsSeedLogReadsBack)
{
    const char* const seedLogs[] = {"0/bigmodel.log", "1/pidius.log", "2/ktbbs.log",       "3/rtbbs.log",
                                    "4/vs.log",       "5/nifty.log",  "6/mash-session.log"};
    for (int host = 0; host <= 6; ++host) {
        SCOPED_TRACE(seedLogs[host]);
        ActivateNetwork(static_cast<HostType>(host));
        app->shared.netSettings.listHeader = hosts::DefaultHeaders(static_cast<HostType>(host));
        app->shared.netSettings.topMenuMark = hosts::DefaultEndOfReadMarker(static_cast<HostType>(host));
        app->shared.netSettings.autoBoardList = 0;
        app->shared.netSettings.autoIdList = 0;
        std::filesystem::remove(MarkPath());
        WriteBytes(LogDir() + "seed.LOG", ReadBytes(std::string(TOMAL97_SEED_LOGS) + "/" + seedLogs[host]));
        ReadLog("seed.LOG");
        LogViewer* viewer = Viewer();
        ASSERT_NE(viewer, nullptr);
        std::vector<std::string> titles = Titles();
        std::set<int> kinds;
        for (const Message& message : app->shared.messages) kinds.insert(message.kind);
        EXPECT_GE(kinds.size(), 2u); // board messages and mail at least
        if (host == 1) {
            // The software item after "[続き]": its text starts below its
            // list line.
            const auto item = std::find_if(titles.begin(), titles.end(),
                                           [](const std::string& t) { return t.starts_with("PROG     00006"); });
            ASSERT_NE(item, titles.end());
            EXPECT_EQ(app->shared.messages[static_cast<std::size_t>(item - titles.begin())].kind, kSoftware);
        }
        for (int i = 0; i < static_cast<int>(titles.size()); ++i) Mark(*viewer, i);
        EXPECT_EQ(ReadBack(), titles);
        app->main().closeLogItem.click();
    }
}

// Logs whose texts hold lines like the reader's triggers and whose messages
// follow one another without an end line: each mark holds its message whole
// and nothing of the next, and the mark file reads back as the messages.
TEST_F(MarkFileTest, EachMessageIsMarkedWholeUpToTheNextMessageOrItsEndLine)
{
    for (const copyends::CopyEndLog& log : copyends::CopyEndLogs()) {
        SCOPED_TRACE(log.name);
        std::filesystem::remove(MarkPath());
        LogViewer& viewer = Read(log.host, log.lines);
        std::vector<std::int64_t> read;
        for (const Message& message : app->shared.messages) read.push_back(message.pos);
        ASSERT_EQ(read, log.Positions());
        const std::vector<std::string> titles = Titles();
        std::string expected;
        for (std::size_t i = 0; i < log.copies.size(); ++i) {
            Mark(viewer, static_cast<int>(i));
            const copyends::Copy& copy = log.copies[i];
            if (!copy.mail) expected += Cp932Lines({*log.entryLines.at(copy.file)});
            expected += log.Lines(copy) + "\r\n";
        }
        EXPECT_EQ(ui::cp932::Decode(ReadBytes(MarkPath())), ui::cp932::Decode(expected));
        EXPECT_EQ(ReadBack(), titles);
        app->main().closeLogItem.click();
    }
}

// A board line of every form the reader takes a board from, or a list
// header line that only begins with the header, directly after a message:
// the message's block holds it where the viewer shows it, and the mark file
// reads back as the messages marked, each with its board (named by the
// entry line of its block, or by its own header), kind and title line.
TEST_F(MarkFileTest, TheMarkFileReadsBackUnderTheBlocksBoardsWhateverTheFormOfTheBoardLines)
{
    for (const copyends::BoardLineLog& log : copyends::BoardLineLogs()) {
        SCOPED_TRACE(HostNumber(log.host));
        std::filesystem::remove(MarkPath());
        LogViewer& viewer = Read(log.host, log.lines);
        ASSERT_EQ(app->shared.MessageCount(), log.messages);
        std::vector<std::pair<std::string, int>> expected;
        for (const Message& message : app->shared.messages)
            expected.emplace_back(message.title, message.kind);
        for (int i = 0; i < app->shared.MessageCount(); ++i) Mark(viewer, i);

        Shared shared = app->shared;
        textfile::LineReader reader;
        ASSERT_TRUE(reader.Open(MarkPath()));
        TableRecorder collector(shared);
        ParseLog(reader, *MakeGrammar(log.host), shared, collector);
        std::vector<std::pair<std::string, int>> readBack;
        for (const Message& message : shared.messages) readBack.emplace_back(message.title, message.kind);
        EXPECT_EQ(readBack, expected);
        app->main().closeLogItem.click();
    }
}

TEST_F(MarkFileTest, BigModelBoardMessageMailAndTelegram)
{
    const std::string info1 = InfoLine("00001", "AAA00001", "一通目");
    const std::string info2 = InfoLine("00002", "BBB00002", "私信");
    const std::string info3 = InfoLine("00003", "CCC00003", "電報");
    LogViewer& viewer =
        Read(HostType::BigModel, {"\";FREE\"", BigModelHeader(0), info1, "", "本文一", "\"END\"", BigModelHeader(2),
                                  info2, "宛先: XXX", "", "メール本文", BigModelHeader(3), info3, "電報の本文"});
    EXPECT_TRUE(viewer.markButton.Enabled());
    const std::vector<std::string> titles = Titles();
    for (int i = 0; i < 3; ++i) Mark(viewer, i);
    // The viewer's "END" does not end a copy: the reader passes over it.
    EXPECT_EQ(ReadBytes(MarkPath()),
              Cp932Lines({"\";FREE\"", BigModelHeader(0), info1, "", "本文一", "\"END\"", "",       //
                          "\";MAIL\"", BigModelHeader(2), info2, "宛先: XXX", "", "メール本文", "", //
                          "\";TELEGRAM\"", BigModelHeader(3), info3, "電報の本文", ""}));
    EXPECT_EQ(viewer.accessOrderCombo.ListIndex(), 2); // the viewer is as it was
    EXPECT_EQ(ReadBack(), titles);
}

TEST_F(MarkFileTest, PidiusArticleResponseAndMail)
{
    const std::string article = PidiusArticle("00001", "PID00001", "たろう", "はじめまして");
    const std::string response =
        PidiusArticle("00002", "PID00002", "はなこ", PadRight("Re00001", 7) + " " + "Re:はじめまして");
    const std::string mail = PidiusMail("    1", "PID00003");
    LogViewer& viewer = Read(HostType::Pidius, {";FREE     フリートーク",
                                                PidiusHeader(0),
                                                kPidiusLogRuler,
                                                article,
                                                kDateLine,
                                                kBodyMark,
                                                "よろしくお願いします。",
                                                "** 以上 **",
                                                PidiusHeader(1),
                                                kPidiusLogRuler,
                                                response,
                                                kDateLine,
                                                kBodyMark,
                                                "こちらこそ。",
                                                "^",
                                                PidiusHeader(2),
                                                kPidiusLogRuler,
                                                mail,
                                                "Subject : 私信です",
                                                kBodyMark,
                                                "メールの本文"});
    ASSERT_EQ(app->shared.MessageCount(), 3);
    const std::vector<std::string> titles = Titles();
    for (int i = 0; i < 3; ++i) Mark(viewer, i);
    EXPECT_EQ(ReadBytes(MarkPath()),
              Cp932Lines({";FREE",
                          PidiusHeader(0),
                          kPidiusLogRuler, // the log's own ruler, byte for byte

                          article,
                          kDateLine,
                          kBodyMark,
                          "よろしくお願いします。",
                          "** 以上 **",
                          "",
                          "^", //
                          ";FREE",
                          PidiusHeader(1),
                          kPidiusLogRuler, // the log's own ruler, byte for byte

                          response,
                          kDateLine,
                          kBodyMark,
                          "こちらこそ。",
                          "",
                          "^", //
                          PidiusHeader(2),
                          kPidiusLogRuler, // the log's own ruler, byte for byte

                          mail,
                          "Subject : 私信です",
                          kBodyMark,
                          "メールの本文",
                          "",
                          "^"}));
    EXPECT_EQ(ReadBack(), titles);
}

TEST_F(MarkFileTest, VsBoardCodesOfThreeAndEightBytes)
{
    LogViewer& viewer = Read(HostType::Vs, {"ＶＳへようこそ", VsBoard("ABC", "三文字"), VsMessage(12, "TARO01"),
                                            std::string(48, '-'), "Subject     : はじめまして", "", "本文です。",
                                            VsBoard("管理人室", "八バイト"), VsMessage(3, "SYSOP"),
                                            std::string(48, '-'), "Subject     : お知らせ", "", "明日は保守です。"});
    ASSERT_EQ(app->shared.MessageCount(), 2);
    const std::vector<std::string> titles = Titles();
    Mark(viewer, 0);
    Mark(viewer, 1);
    EXPECT_EQ(ReadBytes(MarkPath()), Cp932Lines({"  Mess:    [ABC     ]", VsMessage(12, "TARO01"), std::string(48, '-'),
                                                 "Subject     : はじめまして", "", "本文です。", "", //
                                                 "  Mess:    [管理人室]", VsMessage(3, "SYSOP"), std::string(48, '-'),
                                                 "Subject     : お知らせ", "", "明日は保守です。", ""}));
    EXPECT_EQ(ReadBack(), titles);
}

TEST_F(MarkFileTest, TwiceAppendsTwiceAndEachOrderMarksTheMessageItShows)
{
    // A board symbol longer than 8 bytes leaves no number in the first 14
    // bytes: the entry's own message is marked all the same.
    const std::string info1 = InfoLine("00001", "AAA00001", "一");
    const std::string info2 = InfoLine("00002", "BBB00002", "二");
    LogViewer& viewer = Read(HostType::BigModel, {"\";ＬＯＮＧＮＡＭＥ\"", BigModelHeader(0), info1, "", "いち",
                                                  BigModelHeader(0), info2, "", "に"});
    const std::vector<std::string> second = {"\";ＬＯＮＧＮＡＭＥ\"", BigModelHeader(0), info2, "", "に", ""};
    Mark(viewer, 1);
    Mark(viewer, 1);
    EXPECT_EQ(ReadBytes(MarkPath()), Cp932Lines(second) + Cp932Lines(second));

    std::filesystem::remove(MarkPath());
    app->main().displayOrderItems[1].click();
    viewer.boardOrderCombo.select(1);
    platform.Answer(ui::kAnswerOk);
    viewer.markButton.click();
    EXPECT_EQ(ReadBytes(MarkPath()), Cp932Lines(second));
    EXPECT_EQ(viewer.boardOrderCombo.ListIndex(), 1);
    EXPECT_EQ(app->shared.displayOrder, 1);
}

TEST_F(MarkFileTest, AMessageOfAnySizeGoesOverWholeAndAFailedMarkLeavesTheFileAsItWas)
{
    // A message larger than the mark's buffers, of lines longer than the
    // reader keeps, whose later pieces begin with "^" or a list header.
    const std::size_t limit = textfile::kLogLineBytes;
    std::vector<std::string> lines{"\";FREE\"", BigModelHeader(0), InfoLine("00001", "AAA00001", "長い"), "", "本文"};
    for (int i = 0; i < 30; ++i) {
        const char c = static_cast<char>('a' + i);
        lines.push_back(std::string(limit, c) + "^" + std::string(static_cast<std::size_t>(1000 * i), c));
    }
    lines.push_back(std::string(limit, 'z') + BigModelHeader(0));
    lines.push_back("終わり");
    const std::vector<std::string> text(lines.begin() + 2, lines.end());
    lines.push_back("\";NEXT\"");
    LogViewer& viewer = Read(HostType::BigModel, lines);
    ASSERT_EQ(app->shared.MessageCount(), 1);
    // The viewer shows as much as it shows.
    EXPECT_EQ(viewer.accessOrderPane.Text().find("終わり"), std::string::npos);
    Mark(viewer, 0);
    std::vector<std::string> blockLines{"\";FREE\"", BigModelHeader(0)};
    blockLines.insert(blockLines.end(), text.begin(), text.end());
    blockLines.emplace_back();
    const std::string block = Cp932Lines(blockLines);
    ASSERT_GT(block.size(), logread::MessageFiles::kFlushBytes);
    EXPECT_EQ(ReadBytes(MarkPath()), block);

    // A mark whose write fails anywhere, as on a full disk, leaves the
    // mark file as it was; the next one adds the whole block.
    for (rlim_t extra : {std::size_t{0}, std::size_t{1}, std::size_t{5000}, logread::MessageFiles::kFlushBytes,
                         logread::MessageFiles::kFlushBytes + 1000, block.size() - 1}) {
        SCOPED_TRACE(extra);
        {
            const FileSizeLimit fileSizeLimit(block.size() + extra);
            platform.Answer(ui::kAnswerOk);
            viewer.markButton.click();
        }
        EXPECT_NE(platform.messages.back().prompt.find("マークファイル【" + MarkPath() + "】に書き込めませんでした。"),
                  std::string::npos);
        EXPECT_EQ(ReadBytes(MarkPath()), block);
        EXPECT_FALSE(
            std::filesystem::exists(AppendJournal::PathIn(app->shared.programFolder))); // no crash, nothing to undo
    }
    Mark(viewer, 0);
    EXPECT_EQ(ReadBytes(MarkPath()), block + block);
    const std::string title = Titles().front();
    EXPECT_EQ(ReadBack(), (std::vector<std::string>{title, title}));
}

// A mark a crash left halfway (its journal still there) is undone before
// the next one, and the user told so; one killed after its append, in a mark
// file the user has added to since, is left as it is and named.
TEST_F(MarkFileTest, AMarkLeftHalfwayIsUndoneBeforeTheNext)
{
    struct Killed {};
    LogViewer& viewer =
        Read(HostType::BigModel, {"\";FREE\"", BigModelHeader(0), InfoLine("00001", "AAA00001", "一"), "", "本文"});
    const std::string block =
        Cp932Lines({"\";FREE\"", BigModelHeader(0), InfoLine("00001", "AAA00001", "一"), "", "本文", ""});
    const auto killedAt = [&](const std::string& at) {
        AppendJournal journal(ProgramJournal(*app).Path(), [at](std::string_view step) {
            if (step == at) throw Killed{};
        });
        EXPECT_THROW(MarkMessage(app->shared, 0, app->shared.logPath, &journal), Killed);
    };
    WriteBytes(MarkPath(), "OLD\r\n");
    killedAt("append half written: TOMAL97.MRK");
    EXPECT_LT(ReadBytes(MarkPath()).size(), 5 + block.size());

    viewer.accessOrderCombo.select(0);
    platform.Answer(ui::kAnswerOk);
    platform.Answer(ui::kAnswerOk);
    viewer.markButton.click();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].prompt,
              "前回の【マーク】は、途中で終わっていました。\n「" + MarkPath() + "」を追加前の状態に戻しました。");
    EXPECT_EQ(platform.messages[1].prompt, kMarked);
    EXPECT_EQ(ReadBytes(MarkPath()), "OLD\r\n" + block);
    EXPECT_FALSE(ProgramJournal(*app).Exists());

    killedAt("append synced: TOMAL97.MRK");
    const std::string extended = "OLD\r\n" + block + block + Cp932Lines({"メモ：あとで読む"});
    WriteBytes(MarkPath(), extended);
    platform.Answer(ui::kAnswerOk);
    platform.Answer(ui::kAnswerOk);
    viewer.markButton.click();
    ASSERT_EQ(platform.messages.size(), 4u);
    EXPECT_EQ(platform.messages[2].prompt, "前回の【マーク】は、途中で終わっていました。\n「" + MarkPath() +
                                               "」は、その後に変更されているため、そのままにしました。内容を確認"
                                               "して下さい。");
    EXPECT_EQ(ReadBytes(MarkPath()), extended + block);
}

TEST_F(MarkFileTest, ErikaKLogsAreNotMarked)
{
    LogViewer& viewer =
        Read(HostType::BigModel, {"\";FREE\"", BigModelHeader(0), InfoLine("00001", "AAA00001", "一"), "", "本文"});
    app->shared.netSettings.hostType = HostType::ErikaK;
    platform.Answer(ui::kAnswerOk);
    viewer.markButton.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "現在のﾊﾞｰｼﾞｮﾝでは、絵理香Ｋ版のログファイルは、【マーク】出来ません。");
    EXPECT_EQ(platform.messages[0].style, ui::kMbInformation);
    EXPECT_FALSE(std::filesystem::exists(MarkPath()));
}

TEST_F(MarkFileTest, AFailureIsToldAndTheViewerStaysUsable)
{
    LogViewer& viewer =
        Read(HostType::BigModel, {"\";FREE\"", BigModelHeader(0), InfoLine("00001", "AAA00001", "一"), "", "本文"});
    const std::string log = LogDir() + "a.LOG";
    const std::string bytes = ReadBytes(log);

    std::filesystem::remove(log);
    platform.Answer(ui::kAnswerOk);
    viewer.markButton.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].prompt.find("【マーク】できませんでした。\nログファイル【" + log + "】"),
              std::string::npos);
    EXPECT_EQ(platform.messages[0].style, ui::kMbExclamation);
    EXPECT_FALSE(std::filesystem::exists(MarkPath()));
    EXPECT_EQ(viewer.MousePointer(), ui::kPointerDefault);

    WriteBytes(log, bytes);
    std::filesystem::create_directories(MarkPath()); // in the way of the mark file
    platform.Answer(ui::kAnswerOk);
    viewer.markButton.click();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[1].prompt.find("マークファイル【" + MarkPath() + "】に書き込めませんでした。"),
              std::string::npos);
    EXPECT_EQ(viewer.MousePointer(), ui::kPointerDefault);

    std::filesystem::remove(MarkPath());
    Mark(viewer, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(MarkPath()));

    // A journal left that cannot be settled (a folder in its place): no
    // mark follows it.
    const std::string marked = ReadBytes(MarkPath());
    const std::string journal = AppendJournal::PathIn(app->shared.programFolder);
    std::filesystem::create_directories(journal);
    platform.Answer(ui::kAnswerOk);
    platform.Answer(ui::kAnswerOk);
    viewer.markButton.click();
    ASSERT_EQ(platform.messages.size(), 5u);
    EXPECT_TRUE(platform.messages[3].prompt.starts_with("「" + journal + "」を片付けられませんでした。"))
        << platform.messages[3].prompt;
    EXPECT_EQ(platform.messages[4].prompt, "前回の操作の後始末が済んでいないため、【マーク】できません。");
    EXPECT_EQ(ReadBytes(MarkPath()), marked);
}

TEST_F(MarkFileTest, ASearchHitIsMarkedFromItsOwnLog)
{
    // Two hits, as the search leaves them, from two logs; the last log
    // searched is another one.
    const std::string info1 = InfoLine("00001", "AAA00001", "一");
    const std::string info2 = InfoLine("00002", "BBB00002", "二");
    const std::vector<std::string> paths{WriteLog("x.LOG", {"\";FREE\"", BigModelHeader(0), info1, "", "いち"}),
                                         WriteLog("y.LOG", {"\";CHAT\"", BigModelHeader(0), info2, "", "に"})};
    app->shared.logPath = WriteLog("z.LOG", {"関係のないログ"});
    auto at = [](const std::string& path, const std::string& line) {
        return static_cast<std::int64_t>(ReadBytes(path).find(ui::cp932::Encode(line)) + 1);
    };
    SearchResultsViewer* results = ShowHits(
        {{paths[0], at(paths[0], info1), "FREE     " + info1}, {paths[1], at(paths[1], info2), "CHAT     " + info2}});
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->markButton.Enabled());
    Mark(*results, 1);
    EXPECT_EQ(ReadBytes(MarkPath()), Cp932Lines({"\";CHAT\"", BigModelHeader(0), info2, "", "に", ""}));
}

// The search results open over two logs: a mark file that leads to the
// other hit's log (or is that log under another name) is refused, and that
// log stays as it was; the exit asks nothing of it either.
TEST_F(MarkFileTest, AMarkFileLeadingToAnyLogTheSearchResultsShowIsRefused)
{
    const std::string info1 = InfoLine("00001", "AAA00001", "一");
    const std::string info2 = InfoLine("00002", "BBB00002", "二");
    const std::vector<std::string> paths{WriteLog("x.LOG", {"\";FREE\"", BigModelHeader(0), info1, "", "いち"}),
                                         WriteLog("y.LOG", {"\";CHAT\"", BigModelHeader(0), info2, "", "に"})};
    auto at = [](const std::string& path, const std::string& line) {
        return static_cast<std::int64_t>(ReadBytes(path).find(ui::cp932::Encode(line)) + 1);
    };
    SearchResultsViewer* results = ShowHits(
        {{paths[0], at(paths[0], info1), "FREE     " + info1}, {paths[1], at(paths[1], info2), "CHAT     " + info2}});
    ASSERT_NE(results, nullptr);
    const std::string y = ReadBytes(paths[1]);
    for (const bool hardLink : {false, true}) {
        SCOPED_TRACE(hardLink ? "hard link" : "link");
        std::filesystem::remove(MarkPath());
        if (hardLink) std::filesystem::create_hard_link(paths[1], MarkPath());
        else std::filesystem::create_symlink(paths[1], MarkPath());
        platform.messages.clear();
        results->accessOrderCombo.select(0);
        platform.Answer(ui::kAnswerOk);
        results->markButton.click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].prompt.find("「" + MarkPath() + "」は、開いているログ「" + paths[1] +
                                                   (hardLink ? "」と同じファイルのため" : "」を指しているため") +
                                                   "、書き込めません。"),
                  std::string::npos)
            << platform.messages[0].prompt;
        // The toolbar's exit stays usable while a viewer is open.
        platform.Answer(ui::kAnswerOk);
        app->main().Quit();
        ASSERT_EQ(platform.messages.size(), 2u);
        EXPECT_TRUE(platform.messages[1].prompt.ends_with("、クリアしません。")) << platform.messages[1].prompt;
        EXPECT_EQ(ReadBytes(paths[1]), y);
        EXPECT_TRUE(platform.trashed.empty());
    }
}

// Hits of two KTBBS logs, whose messages follow one another without an end
// line: a hit's mark stops where the next message of its own log begins,
// whether a hit or not (the table of a search holds the hits alone), not at
// a hit of the other log that stands at a position between.
TEST_F(MarkFileTest, ASearchHitsMarkStopsAtTheNextMessageOfItsOwnLog)
{
    ActivateNetwork(HostType::Ktbbs);
    const std::string rule(40, '-');
    const std::vector<std::string> x{"0001: FREE     フリーボード",
                                     "Message No   1 97/05/18 TARO01 たろう",
                                     "日付: 97/05/18 21:30",
                                     "題名: 一",
                                     rule,
                                     "いち",
                                     "",
                                     "Message No   2 97/05/18 JIRO じろう", // no hit
                                     "日付: 97/05/18 21:40",
                                     "題名: 二",
                                     rule,
                                     "に",
                                     "",
                                     "Message No   3 97/05/18 SABURO さぶろう",
                                     "日付: 97/05/18 21:45",
                                     "題名: 三",
                                     rule,
                                     "さん"};
    const std::vector<std::string> y{"ＫＴＢＢＳへようこそ",
                                     "0002: CHAT     雑談",
                                     "Message No   5 97/05/18 HANAKO はなこ",
                                     "日付: 97/05/18 21:50",
                                     "題名: 五",
                                     rule,
                                     "ご"};
    const std::vector<std::string> paths{WriteLog("x.LOG", x), WriteLog("y.LOG", y)};
    const auto at = [](const std::string& path, const std::string& line) {
        return static_cast<std::int64_t>(ReadBytes(path).find(ui::cp932::Encode(line)) + 1);
    };
    const std::vector<Hit> hits{{paths[0], at(paths[0], x[1]), "FREE     00001", kBoardResponse},
                                {paths[1], at(paths[1], y[2]), "CHAT     00005", kBoardResponse},
                                {paths[0], at(paths[0], x[13]), "FREE     00003", kBoardResponse}};
    ASSERT_LT(hits[0].pos, hits[1].pos);
    ASSERT_LT(hits[1].pos, at(paths[0], x[7]));
    SearchResultsViewer* results = ShowHits(hits);
    ASSERT_NE(results, nullptr);
    for (int i = 0; i < 3; ++i) Mark(*results, i);
    EXPECT_EQ(ReadBytes(MarkPath()), Cp932Lines({"0000: FREE        ", x[1],  x[2],  x[3],  x[4],  x[5],  x[6], "", //
                                                 "0000: CHAT        ", y[2],  y[3],  y[4],  y[5],  y[6],  "",       //
                                                 "0000: FREE        ", x[13], x[14], x[15], x[16], x[17], ""}));
}

// A hit the search found holds, marked, the lines the reader took for it,
// its list header line as the log has it: a BIG-Model telegram whose info
// line is a board line reads back with its title line.
TEST_F(MarkFileTest, ASearchHitIsMarkedWithTheLinesTheReaderTookForIt)
{
    ActivateNetwork(HostType::BigModel);
    app->shared.netSettings.listHeader = hosts::DefaultHeaders(HostType::BigModel);
    const std::string path = WriteLog("s.LOG", {"\";FREE\"", BigModelHeader(0), InfoLine("00001", "ID1", "一"), "",
                                                "本文", BigModelHeader(3) + " 至急", "\";SYSOP\"", "探す言葉"});
    const logread::SearchResult found = logread::SearchLogs(app->shared, {path}, "探す言葉");
    ASSERT_EQ(found.count, 1);
    const std::string title = app->shared.messages[0].title;
    ASSERT_EQ(title, "TELEGRAM \";SYSOP\"");
    ASSERT_FALSE(MarkMessage(app->shared, 0, path));
    EXPECT_EQ(ReadBytes(MarkPath()),
              Cp932Lines({"\";TELEGRAM\"", BigModelHeader(3) + " 至急", "\";SYSOP\"", "探す言葉", ""}));
    EXPECT_EQ(ReadBack(), std::vector<std::string>{title});
}

} // namespace
