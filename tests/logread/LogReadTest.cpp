// Reading a log from the open command: the chooser, the filled viewer, the
// limit, the zero-message path and the main window's states.
#include <algorithm>
#include <filesystem>

#include "app/MainWindow.h"
#include "app/TextFile.h"
#include "logread/LogChooser.h"
#include "support/LogFixture.h"
#include "ui/ProgressPacer.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace logread;
using namespace viewer;

namespace {

class LogReadTest : public LogFixture {
protected:
    // n BIG-Model articles on board FREE, numbered from first.
    std::vector<std::string> Articles(int n, int first = 1)
    {
        std::vector<std::string> lines{"\";FREE\""};
        for (int i = first; i < first + n; ++i) {
            char number[8];
            std::snprintf(number, sizeof number, "%05d", i);
            auto m = BigModelMessage(0, number, "ID" + std::to_string(i % 7), "題" + std::to_string(i));
            lines.insert(lines.end(), m.begin(), m.end());
        }
        return lines;
    }
};

TEST_F(LogReadTest, ChooserListsTheLogFolderLastNameFirst)
{
    for (const char* name : {"a.LOG", "c.log", "b.LOG", "d.TXT", "x.MRK"}) WriteLog(name, {"x"});
    std::filesystem::create_directories(LogDir() + "sub");
    WriteLog("sub/e.LOG", {"x"});
    platform.OnModal("LogChooser", [&](ui::Form& f) {
        auto& io = static_cast<LogChooser&>(f);
        EXPECT_EQ(io.Caption(), "ﾛｸﾞﾌｧｲﾙ選択");
        // The network's mask first, even when it equals a fixed pattern.
        std::vector<std::string> patterns;
        for (int i = 0; i < io.patternCombo.ListCount(); ++i) patterns.push_back(io.patternCombo.List(i));
        EXPECT_EQ(patterns, (std::vector<std::string>{"*.LOG", "*.MRK", "*.LOG", "*.TXT", "*.*", "*.BK*"}));
        ASSERT_EQ(io.logList.ListCount(), 3);
        EXPECT_EQ(io.logList.List(0), "c.log");
        EXPECT_EQ(io.logList.List(2), "a.LOG");
        EXPECT_EQ(io.browsedFolderLabel.Caption() + "/", LogDir());
        EXPECT_FALSE(io.progressBar.Visible());
        EXPECT_DOUBLE_EQ(io.Left(), (platform.screenWidth - io.Width()) / 2);

        io.logList.select(1);
        EXPECT_EQ(io.fileNameBox.Text(), "b.LOG");
        io.patternCombo.select(1); // the pattern clears the name
        EXPECT_EQ(io.fileNameBox.Text(), "");
        ASSERT_EQ(io.logList.ListCount(), 1);
        EXPECT_EQ(io.logList.List(0), "x.MRK");
        io.fileNameBox.type("typed");
        io.folderList.open("sub"); // so does the folder
        EXPECT_EQ(io.fileNameBox.Text(), "");
        EXPECT_EQ(app->shared.browsedFolder + "/", LogDir() + "sub/");
        io.cancelButton.click();
    });
    app->shared.browsedFolder = "/somewhere";
    app->main().openLogItem.click();
    // Cancel puts the browsed folder back.
    EXPECT_EQ(app->shared.browsedFolder, "/somewhere");
    EXPECT_EQ(app->loaded<LogChooser>(), nullptr);
}

TEST_F(LogReadTest, AnEmptyMaskListsEveryFile)
{
    // "Logfdr:" of a folder entered ending in "/": no mask.
    app->shared.netSettings.logMask = "";
    for (const char* name : {"a.LOG", "b.TXT"}) WriteLog(name, {"x"});
    platform.OnModal("LogChooser", [&](ui::Form& f) {
        auto& io = static_cast<LogChooser&>(f);
        ASSERT_EQ(io.logList.ListCount(), 2);
        EXPECT_EQ(io.logList.List(0), "b.TXT");
        io.cancelButton.click();
    });
    app->main().openLogItem.click();
}

TEST_F(LogReadTest, HugeLinesAndANulTailAreReadAndShownCut)
{
    // A message holding a 1 MB line, one after it, and a NUL tail without
    // a line end that the last message runs into.
    std::vector<std::string> lines{"\";FREE\""};
    for (const auto& m : {BigModelMessage(0, "00001", "AAA00001", "長い行", {"前", std::string(1 << 20, 'A'), "後"}),
                          BigModelMessage(0, "00002", "AAA00002", "最後", {"本文"})})
        lines.insert(lines.end(), m.begin(), m.end());
    const std::string path = WriteLog("huge.LOG", lines);
    WriteBytes(path, ReadBytes(path) + std::string(2 << 20, '\0'));
    ReadLog("huge.LOG");
    ASSERT_NE(Viewer(), nullptr);
    ASSERT_EQ(app->shared.MessageCount(), 2);
    EXPECT_EQ(Viewer()->accessOrderCombo.List(1), Titles()[1]);
    Viewer()->accessOrderCombo.select(0);
    // The cut line takes the text past the cap: it ends there.
    EXPECT_TRUE(
        Viewer()->accessOrderPane.Text().ends_with("\r\n前\r\n" + std::string(textfile::kLogLineBytes, 'A') + "\r\n"));
    Viewer()->accessOrderCombo.select(1);
    EXPECT_NE(Viewer()->accessOrderPane.Text().find("\r\n本文\r\n"), std::string::npos);
    EXPECT_LE(Viewer()->accessOrderPane.Text().size(), 64000 + textfile::kLogLineBytes + 2);
}

TEST_F(LogReadTest, TheProgressBarTakesTheStatusBarsHeightAsFarAsTheChooserHoldsIt)
{
    WriteLog("a.LOG", {"x"});
    for (const double status : {240.0, 600.0}) {
        app->main().statusBar.SetHeight(status);
        platform.OnModal("LogChooser", [&](ui::Form& f) {
            auto& io = static_cast<LogChooser&>(f);
            const double room = io.InnerHeightTwips() - io.progressBar.Top();
            EXPECT_EQ(io.progressBar.Height(), std::min(status, room)) << status;
            EXPECT_GT(io.progressBar.Height(), 0) << status;
            io.cancelButton.click();
        });
        app->main().openLogItem.click();
    }
}

TEST_F(LogReadTest, AMissingLogFolderIsReported)
{
    app->shared.netSettings.logDir = dir.path() + "gone/";
    platform.Answer(ui::kAnswerOk);
    platform.OnModal("LogChooser", [&](ui::Form& f) {
        auto& io = static_cast<LogChooser&>(f);
        EXPECT_EQ(io.folderList.Path() + "/", app->shared.programFolder);
        io.cancelButton.click();
    });
    app->main().openLogItem.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].prompt.find("gone"), std::string::npos);
}

TEST_F(LogReadTest, TheCloseBoxOfTheChooserCancels)
{
    app->shared.browsedFolder = "/somewhere";
    platform.OnModal("LogChooser", [](ui::Form& f) { f.userClose(); });
    app->main().toolbar.clickButton(1);
    EXPECT_EQ(app->shared.browsedFolder, "/somewhere");
    EXPECT_EQ(app->loaded<LogChooser>(), nullptr);
    EXPECT_EQ(Viewer(), nullptr);
}

TEST_F(LogReadTest, NamesThatCannotBeReadKeepTheChooserOpen)
{
    WriteLog("a.LOG", Articles(2));
    std::filesystem::create_directories(LogDir() + "folder.LOG");
    platform.OnModal("LogChooser", [&](ui::Form& f) {
        auto& io = static_cast<LogChooser&>(f);
        for (const char* name : {"", "missing.LOG", "folder.LOG"}) {
            platform.Answer(ui::kAnswerOk);
            io.fileNameBox.SetText(name);
            io.okButton.click();
            EXPECT_TRUE(io.Loaded()) << name;
            EXPECT_EQ(Viewer(), nullptr) << name;
        }
        io.cancelButton.click();
    });
    app->main().openLogItem.click();
    ASSERT_EQ(platform.messages.size(), 3u);
    EXPECT_EQ(platform.messages[0].prompt,
              "ファイルが選択されていません。\n【ファイルリストボックス】から選択してください。");
    EXPECT_EQ(platform.messages[0].style, 64);
    EXPECT_EQ(platform.messages[0].title, "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ");
    EXPECT_NE(platform.messages[1].prompt.find("missing.LOG"), std::string::npos);
    EXPECT_EQ(app->shared.MessageCount(), 0);
    EXPECT_EQ(app->shared.logLoaded, 0);
    EXPECT_EQ(ReadBytes(PotPath()), "");
    ExpectNetworkActiveMenus();
}

TEST_F(LogReadTest, ReadFillsTheViewerAndSwitchesToTheLogOpenState)
{
    std::vector<std::string> lines{"\";ZZ\""};
    for (auto m : {BigModelMessage(0, "00002", "BBB00002", "二番"), BigModelMessage(0, "00001", "AAA00001", "一番")})
        lines.insert(lines.end(), m.begin(), m.end());
    lines.push_back("\";AA\"");
    auto m = BigModelMessage(0, "00009", "AAA00001", "別ボード");
    lines.insert(lines.end(), m.begin(), m.end());
    WriteLog("a.LOG", lines);
    InstallLaterCommands();

    platform.OnModal("LogChooser", [](ui::Form& f) {
        auto& io = static_cast<LogChooser&>(f);
        io.logList.dblClick(0);
    });
    app->main().openLogItem.click();

    LogViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(app->loaded<LogChooser>(), nullptr);
    EXPECT_EQ(viewer->Caption(), "a.LOG");
    const Shared& shared = app->shared;
    EXPECT_EQ(shared.MessageCount(), 3);
    EXPECT_EQ(shared.logPath, LogDir() + "a.LOG");
    EXPECT_EQ(shared.logLoaded, 1);
    EXPECT_EQ(shared.offerMissingEntries,
              0); // the complete read's mark, taken by the viewer's offer of missing entries
    ASSERT_EQ(viewer->accessOrderCombo.ListCount(), 3);
    EXPECT_EQ(viewer->accessOrderCombo.List(0), shared.messages[0].title);
    EXPECT_EQ(viewer->accessOrderCombo.List(2), "AA       " + InfoLine("00009", "AAA00001", "別ボード"));
    // Board order: sorted as text; each entry keeps its own message.
    ASSERT_EQ(viewer->boardOrderCombo.ListCount(), 3);
    EXPECT_EQ(viewer->boardOrderCombo.List(0), shared.messages[2].title);
    EXPECT_EQ(viewer->boardOrderCombo.List(1), shared.messages[1].title);
    EXPECT_EQ(viewer->boardOrderCombo.ItemData(1), 1);
    EXPECT_EQ(viewer->boardOrderCombo.ListIndex(), 0);
    EXPECT_EQ(viewer->accessOrderCombo.ListIndex(), 0);
    EXPECT_EQ(viewer->boardEntries.Items(), (std::vector<std::string>{";AA      ", ";ZZ      "}));
    EXPECT_EQ(viewer->senders.Items(), (std::vector<std::string>{"AAA00001", "AAA00001", "BBB00002"}));

    ExpectLogOpenMenus(true, true);
    EXPECT_EQ(app->main().statusBar.PanelText(5), "ｱｸｾｽ順");
}

TEST_F(LogReadTest, DisplayOrdersAndLogCutterFollowTheHost)
{
    struct {
        HostType host;
        bool logCut;
        bool modes;
    } cases[] = {{HostType::BigModel, true, true},
                 {HostType::Nifty, true, true},
                 {HostType::Mash, true, false},
                 {HostType::ErikaK, false, false}};
    // Without their windows the display orders and the log cutter stay off.
    app->commands.cutLog.ClearAction();
    app->commands.displayOrder.ClearAction();
    logread::MenusAfterRead(*app);
    EXPECT_FALSE(app->main().cutLogItem.Enabled());
    EXPECT_FALSE(app->main().displayOrderMenu.Enabled());
    EXPECT_FALSE(app->main().toolbar.Button(11).enabled);
    app->commands.cutLog.SetAction([] {});
    app->commands.displayOrder.SetAction([](int) {});
    for (auto c : cases) {
        app->shared.netSettings.hostType = c.host;
        logread::MenusAfterRead(*app);
        MainWindow& mainWindow = app->main();
        EXPECT_EQ(mainWindow.cutLogItem.Enabled(), c.logCut) << HostNumber(c.host);
        EXPECT_EQ(mainWindow.toolbar.Button(15).enabled, c.logCut) << HostNumber(c.host);
        EXPECT_EQ(mainWindow.displayOrderMenu.Enabled(), c.modes) << HostNumber(c.host);
        for (int index : {11, 12, 13})
            EXPECT_EQ(mainWindow.toolbar.Button(index).enabled, c.modes) << HostNumber(c.host);
        EXPECT_FALSE(mainWindow.searchItem.Enabled());
        EXPECT_FALSE(mainWindow.toolbar.Button(16).enabled);
    }
}

TEST_F(LogReadTest, ALogWithoutMessagesClosesTheViewerAgain)
{
    WriteBytes(PotPath(), Cp932Lines({std::string(257 - 5, ' ').insert(0, "a.LOG") + "7"}));
    const std::string pot = ReadBytes(PotPath());
    WriteLog("a.LOG", {"no messages here", "\";FREE\""});
    InstallLaterCommands();
    app->shared.browsedFolder = "/before";
    platform.Answer(ui::kAnswerOk);
    ReadLog("a.LOG");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "読み込みメッセージ数【0件】です。");
    EXPECT_EQ(platform.messages[0].style, 64);
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_EQ(app->loaded<LogChooser>(), nullptr);
    EXPECT_EQ(app->shared.MessageCount(), 0);
    EXPECT_EQ(ReadBytes(PotPath()), pot);
    ExpectNetworkActiveMenus();
    // No log is open, and the browsed folder is back.
    EXPECT_EQ(app->shared.logLoaded, 0);
    EXPECT_EQ(app->shared.browsedFolder, "/before");

    // A log of another host's layout gives no message either; commands
    // whose windows are not there stay off.
    app->commands.newArticle.ClearAction();
    app->shared.netSettings.hostType = HostType::Ktbbs;
    WriteLog("b.LOG", Articles(3));
    platform.Answer(ui::kAnswerOk);
    ReadLog("b.LOG");
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_FALSE(app->main().newArticleItem.Enabled());
    EXPECT_FALSE(app->main().toolbar.Button(7).enabled);
    EXPECT_TRUE(app->main().newMailItem.Enabled());
}

TEST_F(LogReadTest, ReadingStopsAtFourThousandMessages)
{
    WriteLog("big.LOG", Articles(4100));
    app->shared.offerMissingEntries = 1; // left by an earlier complete read
    platform.Answer(ui::kAnswerOk);
    ReadLog("big.LOG");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt,
              "読み込みメッセージ数制限オーバーです。\nTOMAL97 は、【4,000】メッセージまでです。");
    EXPECT_EQ(platform.messages[0].style, 16);
    EXPECT_EQ(platform.messages[0].title, "仕様制限");
    const Shared& shared = app->shared;
    EXPECT_EQ(shared.MessageCount(), 4000);
    EXPECT_EQ(shared.offerMissingEntries, 0);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_EQ(Viewer()->accessOrderCombo.ListCount(), 4000);
    EXPECT_EQ(Viewer()->accessOrderCombo.List(3999).substr(9, 5), "04000");
    EXPECT_EQ(ReadBytes(PotPath()).substr(257), "4000\r\n");
}

// The chooser's progress bar through a read with the clock moving on by
// stepMs at each look: the values it showed, and the repaints that had
// happened when it showed each.
struct ProgressSeen {
    std::vector<int> values;
    std::vector<int> repaints;
};

TEST_F(LogReadTest, TheProgressBarMovesByTimeAndTheScreenRepaintsThen)
{
    WriteLog("big.LOG", Articles(3000)); // several hundred KB
    auto read = [&](std::int64_t stepMs) {
        ProgressSeen seen;
        platform.clockStepMs = stepMs;
        platform.doEvents = 0;
        platform.OnModal("LogChooser", [&](ui::Form& f) {
            auto& io = static_cast<LogChooser&>(f);
            io.fileNameBox.type("big.LOG");
            io.progressBar.Observe([&](const ui::Change& change) {
                // Past the start of the read, while the bar shows.
                if (change.what != ui::What::Value || !io.progressBar.Visible() ||
                    io.progressBar.Value() == io.progressBar.Min())
                    return;
                seen.values.push_back(io.progressBar.Value());
                seen.repaints.push_back(platform.doEvents);
            });
            io.okButton.click();
            EXPECT_FALSE(io.progressBar.Visible());
            EXPECT_EQ(io.progressBar.Value(), io.progressBar.Min());
        });
        app->main().openLogItem.click();
        EXPECT_EQ(app->shared.MessageCount(), 3000);
        app->main().closeLogItem.click();
        return seen;
    };

    // A read quicker than the interval paints nothing on the way; once it
    // has stopped, the bar stands where it stopped (the end of the log),
    // for the next repaint to show.
    const std::int64_t size = std::filesystem::file_size(LogDir() + "big.LOG");
    const ProgressSeen still = read(0);
    EXPECT_EQ(platform.doEvents, 0);
    EXPECT_EQ(still.values, std::vector<int>{static_cast<int>(size + 1)});

    // Each look at a clock that has moved on by the interval moves the bar
    // on, and the screen repaints right after.
    const ProgressSeen every = read(ui::ProgressPacer::kIntervalMs);
    ASSERT_GE(every.values.size(), 4u);
    const std::size_t moves = every.values.size() - 1;
    EXPECT_EQ(platform.doEvents, static_cast<int>(moves));
    for (std::size_t i = 0; i < every.values.size(); ++i) {
        if (i < moves) {
            EXPECT_EQ(every.repaints[i], static_cast<int>(i)) << i;
        }
        if (i > 0) {
            EXPECT_GT(every.values[i], every.values[i - 1]) << i;
        }
    }
    EXPECT_EQ(every.values.back(), still.values.back());
    // Half the interval a look: every second look moves it.
    const ProgressSeen half = read(ui::ProgressPacer::kIntervalMs / 2);
    EXPECT_EQ(half.values.size() - 1, moves / 2);
}

TEST_F(LogReadTest, TheLimitHoldsWhenOnePassRecordsTwoMessages)
{
    // The 4,000th message is a telegram whose info line is an article
    // header: the article block of the same pass would record a 4,001st.
    std::vector<std::string> lines = Articles(3999);
    for (const std::string& line :
         {BigModelHeader(3), BigModelHeader(0), InfoLine("04001", "AAA00001", "越えた"), std::string()})
        lines.push_back(line);
    WriteLog("edge.LOG", lines);
    platform.Answer(ui::kAnswerOk);
    ReadLog("edge.LOG");
    const Shared& shared = app->shared;
    EXPECT_EQ(shared.MessageCount(), 4000);
    EXPECT_EQ(shared.messages[3999].kind, 3);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(LogReadTest, ALogEndingAtItsFourThousandthMessageStillShowsTheLimit)
{
    WriteLog("big.LOG", Articles(4000));
    platform.Answer(ui::kAnswerOk);
    ReadLog("big.LOG");
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(app->shared.offerMissingEntries, 0);
}

TEST_F(LogReadTest, TheLogIsReopenedByThePathResolvedWhenChosen)
{
    std::filesystem::create_directories(LogDir() + "old");
    WriteLog("old/a.LOG", Articles(2));
    platform.OnModal("LogChooser", [](ui::Form& f) {
        auto& io = static_cast<LogChooser&>(f);
        io.folderList.open("old");
        io.fileNameBox.type("a.LOG");
        io.okButton.click();
    });
    app->main().openLogItem.click();
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_EQ(Viewer()->Caption(), "a.LOG");
    EXPECT_EQ(app->shared.logPath, LogDir() + "old/a.LOG");
    // The browsed folder moves on; the viewer still reads the same log.
    app->shared.browsedFolder = "/";
    Viewer()->accessOrderCombo.select(1);
    EXPECT_NE(Viewer()->accessOrderPane.Text().find("題2"), std::string::npos);
}

} // namespace
