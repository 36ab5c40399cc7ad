// The display orders of the viewer: switching between access order, board
// order and the response tree from the menu and the toolbar, the tree built
// from a read log, and the same in the viewer of search results.
#include <cstdio>

#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/LogChooser.h"
#include "logread/LogParser.h"
#include "logread/LogViewerPort.h"
#include "support/LogFixture.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace logread;
using namespace viewer;

namespace {

// KTBBS lines: a board message's header line (number right-aligned in bytes
// 11-14, ID from byte 25) and a mail's (ID from byte 26), each with its
// date, title and rule lines and a line of text.
std::vector<std::string> KtbbsMessage(int number, const std::string& id, const std::string& title)
{
    char head[32];
    std::snprintf(head, sizeof head, "Message No%4d 97/05/18 ", number);
    return {head + id + " ハンドル", "日付: 97/05/18 21:30",          "題名: " + title,
            std::string(40, '-'),    "本文" + std::to_string(number), ""};
}

std::vector<std::string> KtbbsMail(const std::string& id, const std::string& title)
{
    return {"Private   #   1 97/05/18 " + id + " ハンドル",
            "日付: 97/05/18 21:30",
            "題名: " + title,
            std::string(40, '-'),
            "メール本文",
            "削除しますか？ (Y/N)"};
}

// A tree line: MessageKey, sender ID, two blanks per level, title.
std::string TreeText(const std::string& key, const std::string& id, int depth, const std::string& title)
{
    return key + " " + PadRight(id, 8) + " " + std::string(2 * static_cast<std::size_t>(depth), ' ') + title;
}

// A BIG-Model list line as boards with response numbering write it: the
// replied-to number at bytes 38-42 of the line, the title from byte 44.
std::string DatedInfo(const std::string& number, const std::string& sender, const std::string& replied,
                      const std::string& title)
{
    return InfoLine(number, sender, "  " + PadRight(replied, 5) + " " + title);
}

// A BIG-Model list line without a date.
std::string UndatedInfo(const std::string& number, const std::string& sender, const std::string& title)
{
    return number + "  97-05-18 21:30:00 " + PadRight(sender, 8) + "  " + title;
}

class DisplayOrdersTest : public LogFixture {
protected:
    template <class... Parts>
    static std::vector<std::string> Lines(const Parts&... parts)
    {
        std::vector<std::string> lines;
        (lines.insert(lines.end(), parts.begin(), parts.end()), ...);
        return lines;
    }

    LogViewer& Read(const std::vector<std::string>& lines)
    {
        WriteLog("a.LOG", lines);
        ReadLog("a.LOG");
        LogViewer* viewer = Viewer();
        EXPECT_NE(viewer, nullptr);
        return *viewer;
    }

    // A KTBBS log: two mails; a board CHAT with a chain 1-2-3-4, a second
    // reply to 2, a reply to an absent 6 with its own reply, a reply to 20,
    // a number only the board PC has; PC with 20 and its reply 21.
    LogViewer& ReadKtbbsThreads()
    {
        ActivateNetwork(HostType::Ktbbs);
        return Read(Lines(std::vector<std::string>{"ＫＴＢＢＳへようこそ"}, KtbbsMail("TARO01", "私信一"),
                          KtbbsMail("HANAKO", "私信二"), std::vector<std::string>{"0001: CHAT     チャット"},
                          KtbbsMessage(1, "TARO01", "スレッド"), KtbbsMessage(2, "HANAKO", "Re:1)スレッド"),
                          KtbbsMessage(3, "JIRO", "Re:2)深い"), KtbbsMessage(4, "TARO01", "Re:3)もっと深い"),
                          KtbbsMessage(5, "SABURO", "Re:2)二つ目の返事"), KtbbsMessage(7, "JIRO", "Re:6)消えた話題"),
                          KtbbsMessage(8, "HANAKO", "Re:7)その返事"), KtbbsMessage(9, "SABURO", "Re:20)ＰＣの話"),
                          std::vector<std::string>{"0002: PC       パソコン"}, KtbbsMessage(20, "TARO01", "パソコン"),
                          KtbbsMessage(21, "JIRO", "Re:20)パソコン")));
    }

    MainWindow& Main() { return app->main(); }
    std::string Panel(int i) { return Main().statusBar.PanelText(i); }
    static std::vector<std::string> Items(const ui::ListControl& list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
    // The order the menu, the toolbar and the viewer show.
    void ExpectOrder(MessageViewer& viewer, int m, const std::string& panel5)
    {
        EXPECT_EQ(app->shared.displayOrder, m);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Main().displayOrderItems[i].Checked(), i == m) << i;
            EXPECT_EQ(Main().toolbar.Button(11 + i).pressed, i == m) << i;
            EXPECT_EQ(viewer.TitleList(i).Visible(), i == m) << i;
            EXPECT_EQ(viewer.Pane(i).Visible(), i == m) << i;
        }
        EXPECT_EQ(Panel(5), panel5);
        // The size panel tells the size of the message now shown.
        const std::string& shown = viewer.Pane(m).Text();
        EXPECT_EQ(Panel(3), shown.empty() ? "" : FormatByteCount(static_cast<std::size_t>(SjisLength(shown))));
    }
};

TEST_F(DisplayOrdersTest, TheKtbbsTreeOfThreeBoards)
{
    LogViewer& viewer = ReadKtbbsThreads();
    ASSERT_EQ(app->shared.MessageCount(), 12);
    Main().displayOrderItems[2].click();
    EXPECT_EQ(Items(viewer.treeOrderCombo), (std::vector<std::string>{
                                                TreeText("CHAT     00001", "TARO01", 0, "スレッド"),
                                                TreeText("CHAT     00002", "HANAKO", 1, "スレッド"),
                                                TreeText("CHAT     00003", "JIRO", 2, "深い"),
                                                TreeText("CHAT     00004", "TARO01", 3, "もっと深い"),
                                                TreeText("CHAT     00005", "SABURO", 1, "二つ目の返事"),
                                                TreeText("CHAT     00007", "JIRO", 0, "消えた話題"),
                                                TreeText("CHAT     00008", "HANAKO", 1, "その返事"),
                                                TreeText("CHAT     00009", "SABURO", 0, "ＰＣの話"),
                                                TreeText("MAIL          ", "HANAKO", 0, "私信二"),
                                                TreeText("MAIL          ", "TARO01", 0, "私信一"),
                                                TreeText("PC       00020", "TARO01", 0, "パソコン"),
                                                TreeText("PC       00021", "JIRO", 1, "パソコン"),
                                            }));
    // Each line shows its own message, the two mails too.
    const int expected[] = {2, 3, 4, 5, 6, 7, 8, 9, 1, 0, 10, 11};
    for (int i = 0; i < viewer.treeOrderCombo.ListCount(); ++i)
        EXPECT_EQ(viewer.treeOrderCombo.ItemData(i), expected[i]) << i;
    viewer.treeOrderCombo.select(9);
    EXPECT_NE(viewer.treeOrderPane.Text().find("TARO01"), std::string::npos);
    EXPECT_EQ(viewer.treeOrderPane.Text().find("HANAKO"), std::string::npos);
    viewer.treeOrderCombo.select(4);
    EXPECT_NE(viewer.treeOrderPane.Text().find("本文5"), std::string::npos);
}

TEST_F(DisplayOrdersTest, SwitchingKeepsEachListsSelectionAndText)
{
    LogViewer& viewer = ReadKtbbsThreads();
    viewer.accessOrderCombo.select(5);
    const std::string accessText = viewer.accessOrderPane.Text();
    EXPECT_NE(accessText.find("本文4"), std::string::npos);
    const std::string accessSize = Panel(3);

    // The tree, from the toolbar: built, its first line shown.
    Main().toolbar.clickButton(13);
    ExpectOrder(viewer, 2, "ﾚｽﾎﾟﾝｽ･ﾂﾘｰ");
    EXPECT_EQ(app->shared.treeBuilt, 1);
    EXPECT_EQ(viewer.treeOrderCombo.ListIndex(), 0);
    EXPECT_NE(viewer.treeOrderPane.Text().find("本文1"), std::string::npos);
    EXPECT_EQ(Panel(2), "1/12");
    EXPECT_FALSE(viewer.previousButton.Enabled());
    EXPECT_TRUE(viewer.nextButton.Enabled());
    viewer.nextButton.click();
    viewer.nextButton.click();
    EXPECT_EQ(viewer.treeOrderCombo.ListIndex(), 2);
    EXPECT_NE(viewer.treeOrderPane.Text().find("本文3"), std::string::npos);

    // Board order from the menu: its own selection and text, untouched.
    viewer.boardOrderCombo.select(11);
    const std::string boardText = viewer.boardOrderPane.Text();
    Main().displayOrderItems[0].click();
    Main().displayOrderItems[1].click();
    ExpectOrder(viewer, 1, "ﾎﾞｰﾄﾞ順");
    EXPECT_EQ(viewer.boardOrderCombo.ListIndex(), 11);
    EXPECT_EQ(viewer.boardOrderPane.Text(), boardText);
    EXPECT_EQ(Panel(2), "12/12");
    EXPECT_TRUE(viewer.previousButton.Enabled());
    EXPECT_FALSE(viewer.nextButton.Enabled());

    // Access order as it was left.
    Main().toolbar.clickButton(11);
    ExpectOrder(viewer, 0, "ｱｸｾｽ順");
    EXPECT_EQ(viewer.accessOrderCombo.ListIndex(), 5);
    EXPECT_EQ(viewer.accessOrderPane.Text(), accessText);
    EXPECT_EQ(Panel(2), "6/12");
    EXPECT_EQ(Panel(3), accessSize);
    EXPECT_NE(accessSize, FormatByteCount(static_cast<std::size_t>(SjisLength(boardText))));

    // The tree again: not built anew, its selection kept.
    Main().toolbar.clickButton(13);
    ExpectOrder(viewer, 2, "ﾚｽﾎﾟﾝｽ･ﾂﾘｰ");
    EXPECT_EQ(viewer.treeOrderCombo.ListCount(), 12);
    EXPECT_EQ(viewer.treeOrderCombo.ListIndex(), 2);
    EXPECT_NE(viewer.treeOrderPane.Text().find("本文3"), std::string::npos);
    EXPECT_EQ(Panel(2), "3/12");
    Main().moveToEndItems[1].click();
    EXPECT_EQ(viewer.treeOrderCombo.ListIndex(), 11);
    EXPECT_FALSE(viewer.nextButton.Enabled());

    // Closing forgets the tree: the next log builds its own; the status bar
    // names the order the next log opens in.
    Main().closeLogItem.click();
    EXPECT_EQ(app->shared.treeBuilt, 0);
    EXPECT_EQ(app->shared.displayOrder, 0);
    EXPECT_EQ(Panel(5), "ｱｸｾｽ順");
    LogViewer& again = Read({"0001: FREE     フリー", "Message No   1 97/05/18 TARO01 たろう", "日付: 97/05/18 21:30",
                             "題名: ひとつ", std::string(40, '-'), "本文"});
    Main().displayOrderItems[2].click();
    EXPECT_EQ(Items(again.treeOrderCombo), std::vector<std::string>{TreeText("FREE     00001", "TARO01", 0, "ひとつ")});
}

TEST_F(DisplayOrdersTest, BigModelUndatedItemsStandAboveTheirDatedReplies)
{
    LogViewer& viewer = Read(Lines(
        std::vector<std::string>{"\";FREE\"", BigModelHeader(0), UndatedInfo("00001", "SYSOP001", "お知らせ"), "",
                                 "本文"},
        std::vector<std::string>{BigModelHeader(1), DatedInfo("00002", "AAA00001", "00001", "お知らせへの返事"), "",
                                 "本文"},
        std::vector<std::string>{BigModelHeader(1), DatedInfo("00003", "BBB00002", "00002", "返事の返事"), "", "本文"},
        std::vector<std::string>{BigModelHeader(0), DatedInfo("00004", "CCC00003", "", "別の話"), "", "本文"}));
    Main().displayOrderItems[2].click();
    EXPECT_EQ(Items(viewer.treeOrderCombo), (std::vector<std::string>{
                                                TreeText("FREE     00001", "SYSOP001", 0, "お知らせ"),
                                                TreeText("FREE     00002", "AAA00001", 1, "お知らせへの返事"),
                                                TreeText("FREE     00003", "BBB00002", 2, "返事の返事"),
                                                TreeText("FREE     00004", "CCC00003", 0, "別の話"),
                                            }));
}

TEST_F(DisplayOrdersTest, BigModelWithoutDatedItemsGetsBoardOrderEveryTime)
{
    LogViewer& viewer = Read(Lines(
        std::vector<std::string>{"\";FREE\"", BigModelHeader(0), UndatedInfo("00002", "SYSOP001", "二"), "", "本文"},
        std::vector<std::string>{BigModelHeader(0), UndatedInfo("00001", "SYSOP001", "一"), "", "本文"}));
    for (int attempt = 0; attempt < 2; ++attempt) {
        platform.Answer(ui::kAnswerOk);
        Main().toolbar.clickButton(13);
        ASSERT_EQ(platform.messages.size(), static_cast<std::size_t>(attempt + 1));
        EXPECT_EQ(platform.messages.back().prompt,
                  "レスポンスマネージャー対応ボードがありません。\n「ボード順」でソートします。");
        EXPECT_EQ(platform.messages.back().style, ui::kMbInformation);
        EXPECT_EQ(platform.messages.back().title, "TOMAL97");
        ExpectOrder(viewer, 1, "ﾎﾞｰﾄﾞ順");
        EXPECT_EQ(app->shared.treeBuilt, 0);
        EXPECT_EQ(viewer.treeOrderCombo.ListCount(), 0);
        EXPECT_EQ(Main().MousePointer(), ui::kPointerDefault);
        Main().displayOrderItems[0].click();
    }
}

TEST_F(DisplayOrdersTest, SearchResultsSwitchInTheirOwnViewer)
{
    // Two hits, as the search leaves them: each from its own log.
    ActivateNetwork(HostType::Ktbbs);
    const std::vector<std::string> first =
        Lines(std::vector<std::string>{"0001: CHAT     チャット"}, KtbbsMessage(1, "TARO01", "スレッド"));
    const std::vector<std::string> second =
        Lines(std::vector<std::string>{"0001: CHAT     チャット"}, KtbbsMessage(2, "HANAKO", "Re:1)スレッド"));
    // Each log read alone gives the hit's place and title.
    std::vector<Hit> hits;
    for (const std::string& path : {WriteLog("x.LOG", first), WriteLog("y.LOG", second)}) {
        app::Shared one = app->shared;
        textfile::LineReader reader;
        ASSERT_TRUE(reader.Open(path));
        logread::TableRecorder recorder(one);
        logread::ParseLog(reader, *logread::MakeGrammar(one.netSettings.hostType), one, recorder);
        ASSERT_EQ(recorder.Count(), 1);
        hits.push_back({path, one.messages[0].pos, one.messages[0].title, one.messages[0].kind});
    }
    SearchResultsViewer* results = ShowHits(hits);
    ASSERT_NE(results, nullptr);

    Main().displayOrderItems[2].click();
    ExpectOrder(*results, 2, "ﾚｽﾎﾟﾝｽ･ﾂﾘｰ");
    EXPECT_EQ(Items(results->treeOrderCombo), (std::vector<std::string>{
                                                  TreeText("CHAT     00001", "TARO01", 0, "スレッド"),
                                                  TreeText("CHAT     00002", "HANAKO", 1, "スレッド"),
                                              }));
    results->nextButton.click();
    EXPECT_NE(results->treeOrderPane.Text().find("本文2"), std::string::npos); // read from y.LOG
    EXPECT_EQ(Panel(2), "2/2");
    EXPECT_EQ(app->loaded<LogViewer>(), nullptr);
    Main().displayOrderItems[0].click();
    ExpectOrder(*results, 0, "ｱｸｾｽ順");
    Main().closeLogItem.click();
    EXPECT_EQ(app->shared.treeBuilt, 0);
}

} // namespace
