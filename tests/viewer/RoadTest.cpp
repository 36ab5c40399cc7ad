// The whole road with the real windows: activate a BIG-Model network from
// the network list, open a log, browse it, close it, read it again after
// the terminal appended to it, and exit. The first read offers its boards
// for the board list; the second finds them there.
#include <filesystem>

#include "addressing/MissingIdsDialog.h"
#include "app/MainWindow.h"
#include "logread/LogChooser.h"
#include "network/MissingBoardsDialog.h"
#include "network/NetFiles.h"
#include "network/NetworkList.h"
#include "support/LogFixture.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace network;
using namespace logread;
using namespace viewer;

namespace {

// Lays out a program folder and a log folder under the fixture's temporary directory, so the
// network files and the terminal log written here are the ones the app reads.
class RoadTest : public AppFixture {
protected:
    std::string Prog() const { return dir.path() + "prog/"; }
    std::string Logs() const { return dir.path() + "logs/"; }

    // Builds messages from..to, putting a board line before each odd number: i%4==1 gives ZZZ,
    // other odd numbers give AAA. Even numbers stay on the board before them, so 1..4 puts 1 and 2
    // on ZZZ and 3 and 4 on AAA.
    static std::vector<std::string> Log(int from, int to)
    {
        std::vector<std::string> lines;
        for (int i = from; i <= to; ++i) {
            if (i % 2 == 1) lines.push_back(i % 4 == 1 ? "\";ZZZ\"" : "\";AAA\"");
            char number[8];
            // Zero-pads to five digits, so 7 becomes "00007"; eight bytes hold the five digits and
            // the terminating NUL.
            std::snprintf(number, sizeof number, "%05d", i);
            auto m = BigModelMessage(0, number, "SYSOP001", "題" + std::to_string(i), {"本文" + std::to_string(i)});
            lines.insert(lines.end(), m.begin(), m.end());
        }
        return lines;
    }
};

TEST_F(RoadTest, ActivateReadBrowseCloseReadAgainExit)
{
    std::vector<std::string> net{"Net_nm:BIGNET", "HOSTTY:0", "Logfdr:" + Logs() + "*.LOG", "Readmd:ON"};
    for (const char* key : {"Bd__hd:", "Bdrehd:", "Mailhd:", "Telehd:", "So__hd:", "Sorehd:", "Que_hd:", "Ans_hd:"})
        net.push_back(key); // an empty header takes the default
    // The .NET settings, an empty .POT file and the TOMAL97.NDB network list together make BIGNET
    // the one row in the network list.
    WriteBytes(Prog() + "TMNETSET/BIGNET.NET", Cp932Lines(net));
    WriteBytes(Prog() + "TMNETSET/BIGNET.POT", "");
    WriteBytes(Prog() + "TOMAL97.NDB", Cp932Lines({NetworkListLine("BIGNET", "BIGNET.NET")}));
    WriteBytes(Logs() + "0518.LOG", Cp932Lines(Log(1, 4)));
    Launch();
    MainWindow& mainWindow = app->main();

    // Double-clicking the row activates BIGNET, and only then is the open-log menu item enabled.
    app->form<NetworkList>().nameList.dblClick(0);
    ASSERT_TRUE(mainWindow.openLogItem.Enabled());

    // Registers a handler for the next LogChooser modal that expects exactly one log and
    // double-clicks it, so it must run before the click that opens the chooser.
    auto chooseLog = [&] {
        platform.OnModal("LogChooser", [](ui::Form& f) {
            auto& io = static_cast<LogChooser&>(f);
            ASSERT_EQ(io.logList.ListCount(), 1);
            io.logList.dblClick(0);
        });
    };
    auto open = [&] {
        chooseLog();
        mainWindow.toolbar.clickButton(1);
    };
    // Answers are queued in the order the prompts come, boards first and then the ID.
    chooseLog();
    // The first read offers its boards, then its sender, and both lists take them.
    platform.Answer(ui::kAnswerYes);
    platform.Answer(ui::kAnswerYes);
    platform.OnModal("MissingBoardsDialog", [](ui::Form& f) {
        auto& add = static_cast<MissingBoardsDialog&>(f);
        // Two boards, AAA and ZZZ, come from messages 1 to 4; SYSOP001 is the only sender.
        ASSERT_EQ(add.boardList.ListCount(), 2);
        EXPECT_EQ(add.boardList.List(0), "AAA      [AAA] <ボードコメント未設定>");
        add.addBoardsButton.click();
    });
    platform.OnModal("MissingIdsDialog", [](ui::Form& f) {
        auto& add = static_cast<addressing::MissingIdsDialog&>(f);
        ASSERT_EQ(add.idList.ListCount(), 1);
        EXPECT_EQ(add.idList.List(0), "SYSOP001 [SYSOP001] <ハンドル名未設定>");
        add.storeButton.click();
    });
    mainWindow.toolbar.clickButton(1);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].prompt,
              "ﾎﾞｰﾄﾞﾘｽﾄに登録されていないﾎﾞｰﾄﾞが発見されました。\nﾎﾞｰﾄﾞ数【2】ﾎﾞｰﾄﾞ\n登録しますか？");
    EXPECT_EQ(platform.messages[1].prompt, "IDﾘｽﾄに登録されていないIDが発見されました。\nID数【1】名\n登録しますか？");
    EXPECT_EQ(ReadBytes(Prog() + "TMNETSET/BIGNET.IDL"), Cp932Lines({"SYSOP001 [SYSOP001] <ハンドル名未設定>"}));
    platform.messages.clear();
    // The board file is written in sorted order, AAA before ZZZ, each board with its comment line
    // and the ruler.
    EXPECT_EQ(ReadBytes(Prog() + "TMNETSET/BIGNET.BOD"),
              Cp932Lines({";AAA", "[AAA] <ボードコメント未設定>", kBoardRuler, ";ZZZ", "[ZZZ] <ボードコメント未設定>",
                          kBoardRuler}));
    LogViewer* viewer = app->loaded<LogViewer>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Caption(), "0518.LOG");
    // Access order keeps the log's order, so the list starts with message 1 on ZZZ.
    ASSERT_EQ(viewer->accessOrderCombo.ListCount(), 4);
    EXPECT_EQ(viewer->accessOrderCombo.List(0).substr(0, 14), "ZZZ      00001");
    // Board order: by board field, then number.
    EXPECT_EQ(viewer->boardOrderCombo.List(0).substr(0, 14), "AAA      00003");
    EXPECT_EQ(viewer->boardOrderCombo.List(3).substr(0, 14), "ZZZ      00002");
    EXPECT_NE(viewer->accessOrderPane.Text().find("本文1"), std::string::npos);
    EXPECT_NE(viewer->boardOrderPane.Text().find("本文3"), std::string::npos);

    // Starting at message 1, two steps forward reach 3 and one step back reaches 2, which the
    // status bar shows as "2/4".
    viewer->nextButton.click();
    viewer->nextButton.click();
    EXPECT_NE(viewer->accessOrderPane.Text().find("本文3"), std::string::npos);
    viewer->previousButton.click();
    EXPECT_NE(viewer->accessOrderPane.Text().find("本文2"), std::string::npos);
    EXPECT_EQ(mainWindow.statusBar.PanelText(2), "2/4");

    mainWindow.closeLogItem.click();
    EXPECT_EQ(app->loaded<LogViewer>(), nullptr);

    // The terminal appends the next call; the new read opens at message 5.
    std::string bytes = ReadBytes(Logs() + "0518.LOG") + Cp932Lines(Log(5, 7));
    WriteBytes(Logs() + "0518.LOG", bytes);
    open();
    viewer = app->loaded<LogViewer>();
    ASSERT_NE(viewer, nullptr);
    // Index 4 is the fifth entry, message 5, the first one appended.
    EXPECT_EQ(viewer->accessOrderCombo.ListIndex(), 4);
    EXPECT_NE(viewer->accessOrderPane.Text().find("本文5"), std::string::npos);

    mainWindow.toolbar.clickButton(3);
    EXPECT_TRUE(platform.ended);
    // The messages were cleared after the first read, so an empty list shows that the second read
    // found its boards and its sender already listed and asked nothing.
    EXPECT_TRUE(platform.messages.empty());
}

} // namespace
