// The message viewer: showing a message from its log, previous and next,
// the two instances and their layout.
#include <filesystem>

#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "support/LogFixture.h"
#include "ui/Cp932.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace logread;
using namespace viewer;

namespace {

// Fixture for message-viewer tests. It builds a log from given lines, reads it through the
// application, and reads back the main window's status bar panels.
class MessageViewerTest : public LogFixture {
protected:
    // Writes the lines to a.LOG with the chosen line end and empties the pot file before reading
    // the log. It then returns the viewer the read opened; the tests use that reference until they
    // close the log.
    LogViewer& ReadLines(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n")
    {
        WriteLog("a.LOG", lines, lineEnd);
        WriteBytes(PotPath(), ""); // each read a first one
        ReadLog("a.LOG");
        LogViewer* viewer = Viewer();
        EXPECT_NE(viewer, nullptr);
        return *viewer;
    }
    // Status bar panel text: panel 2 holds the position as "current/count" and panel 3 the byte
    // count of the shown text.
    std::string Panel(int i) { return app->main().statusBar.PanelText(i); }
    // Joins lines the way the viewer shows them, with a CRLF after every line including the last;
    // for example {"a", "b"} gives "a\r\nb\r\n" and an empty list gives "".
    static std::string Crlf(const std::vector<std::string>& lines)
    {
        std::string out;
        for (const std::string& line : lines) out += line + "\r\n";
        return out;
    }
};

// Info lines of two messages, each the first shown line of its message.
const std::string kInfo1 = InfoLine("00001", "AAA00001", "一通目");
const std::string kInfo2 = InfoLine("00002", "BBB00002", "二通目");

TEST_F(MessageViewerTest, ShowsAMessageUpToItsEndLine)
{
    // The same log is read with CRLF, LF and CR line ends. Each pass closes the log at its end so
    // the next pass reads afresh.
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        // "後ろ" follows the END line and lies outside any message; the second message has no end
        // line and runs to the end of the file.
        LogViewer& viewer = ReadLines({"\";FREE\"", BigModelHeader(0), kInfo1, "", "本文一", "", "本文二", "\"END\"",
                                       "後ろ", BigModelHeader(0), kInfo2, "", "最後の行"},
                                      lineEnd);
        // The end line is not shown; a message running to the end of the log
        // ends with its last line.
        EXPECT_EQ(viewer.accessOrderPane.Text(), Crlf({kInfo1, "", "本文一", "", "本文二"}));
        EXPECT_EQ(viewer.boardOrderPane.Text(), viewer.accessOrderPane.Text()); // board order shows its first entry
        EXPECT_EQ(Panel(2), "1/2");
        // Panel 3 counts bytes in the SJIS sense, so each two-byte character counts 2.
        EXPECT_EQ(Panel(3), std::to_string(SjisLength(viewer.accessOrderPane.Text())));
        EXPECT_FALSE(viewer.previousButton.Enabled());
        EXPECT_TRUE(viewer.nextButton.Enabled());
        EXPECT_TRUE(viewer.accessOrderPane.Visible());
        EXPECT_FALSE(viewer.boardOrderPane.Visible());
        EXPECT_EQ(viewer.accessOrderPane.FontName(), "FixedSys");

        // Next moves the access-order selection to the second entry and shows that message.
        viewer.nextButton.click();
        EXPECT_EQ(viewer.accessOrderCombo.ListIndex(), 1);
        EXPECT_EQ(viewer.accessOrderPane.Text(), Crlf({kInfo2, "", "最後の行"}));
        EXPECT_EQ(Panel(2), "2/2");
        EXPECT_TRUE(viewer.previousButton.Enabled());
        EXPECT_FALSE(viewer.nextButton.Enabled());
        app->main().closeLogItem.click();
    }
}

// Each case puts a candidate line after the first body line. A line that ends the message hides
// itself and everything after it; any other line stays in the text.
TEST_F(MessageViewerTest, BigModelEndLines)
{
    // A copy of the current top-menu mark, so the cases use whatever the settings hold.
    const std::string topMenu = app->shared.netSettings.topMenuMark;
    struct {
        std::string end;
        bool ends;
    } cases[] = {
        {"\"END\"", true},
        {"\";NEXT\"", true},
        {"\";", true},
        {BigModelHeader(5), true},        // a whole list header
        {BigModelHeader(5) + " ", false}, // not a header: a longer line
        {"\"END\" ", false},
        {"\"end\"", false},
        {topMenu, true},
        {topMenu + " more", true},
    };
    for (const auto& c : cases) {
        LogViewer& viewer = ReadLines({BigModelHeader(0), kInfo1, "", "本文", c.end, "続き"});
        std::string expected = Crlf({kInfo1, "", "本文"});
        // When the candidate does not end the message, it and the following line are part of the
        // text.
        if (!c.ends) expected += Crlf({c.end, "続き"});
        EXPECT_EQ(viewer.accessOrderPane.Text(), expected) << c.end;
        app->main().closeLogItem.click();
    }
}

// With the mark set to "MENU", a body line that equals it still stays in the message.
TEST_F(MessageViewerTest, ShortTopMenuMarksEndNothing)
{
    app->shared.netSettings.topMenuMark = "MENU";
    LogViewer& viewer = ReadLines({BigModelHeader(0), kInfo1, "", "MENU", "本文"});
    EXPECT_EQ(viewer.accessOrderPane.Text(), Crlf({kInfo1, "", "MENU", "本文"}));
}

TEST_F(MessageViewerTest, TheTextStopsJustPastTheSizeCap)
{
    // 64,000 bytes exactly do not stop the reading; the line that goes past
    // them is the last one shown.
    const std::string line(998, 'x');                                             // 1,000 bytes with its line end
    std::vector<std::string> lines{BigModelHeader(0), std::string(996, 'i'), ""}; // 1,000 bytes together
    // Seventy lines of 1,000 bytes each run well past the cap. The 1,000-byte info and blank lines
    // plus 63 x lines make exactly 64,000, so the 64th x line is the last one shown: 1,000 + 64 ×
    // 1,000 = 65,000.
    for (int i = 0; i < 70; ++i) lines.push_back(line);
    LogViewer& viewer = ReadLines(lines);
    EXPECT_EQ(viewer.accessOrderPane.Text().size(), 65000u);
    // The byte count is grouped by thousands, as FormatByteCount does.
    EXPECT_EQ(Panel(3), "65,000");
}

TEST_F(MessageViewerTest, AMessageWhoseFirstLineEndsItIsEmpty)
{
    // A header directly followed by a board line records nothing; a header
    // whose info line is itself an end line records a message with no text.
    LogViewer& viewer = ReadLines({BigModelHeader(3), "\"END\"", BigModelHeader(0), kInfo2, ""});
    // Two entries are listed. The first message has no text, so the pane is empty.
    EXPECT_EQ(viewer.accessOrderCombo.ListCount(), 2);
    EXPECT_EQ(viewer.accessOrderPane.Text(), "");
    // A zero byte count shows as an empty panel.
    EXPECT_EQ(Panel(3), "");
}

TEST_F(MessageViewerTest, EachBoardOrderEntryShowsItsOwnMessage)
{
    // A board symbol longer than 8 bytes moves the number out of the first
    // 14 bytes: both titles begin alike, yet each entry shows its message.
    LogViewer& viewer =
        ReadLines({"\";ＬＯＮＧＮＡＭＥ\"", BigModelHeader(0), kInfo1, "", "一", BigModelHeader(0), kInfo2, "", "二"});
    ASSERT_EQ(viewer.boardOrderCombo.ListCount(), 2);
    // The first 14 bytes of both titles match, so telling the entries apart cannot rest on that
    // prefix.
    EXPECT_EQ(SjisLeft(viewer.boardOrderCombo.List(0), 14), SjisLeft(viewer.boardOrderCombo.List(1), 14));
    EXPECT_EQ(viewer.boardOrderCombo.List(0), "ＬＯＮＧＮＡＭＥ " + kInfo1); // the text as built
    // Selecting the second board-order entry updates both the board-order pane and the position
    // panel.
    viewer.boardOrderCombo.select(1);
    EXPECT_EQ(viewer.boardOrderPane.Text(), Crlf({kInfo2, "", "二"}));
    EXPECT_EQ(viewer.SelectedMessage(1), 1);
    EXPECT_EQ(Panel(2), "2/2");
    viewer.boardOrderCombo.select(0);
    EXPECT_EQ(viewer.boardOrderPane.Text(), Crlf({kInfo1, "", "一"}));
}

TEST_F(MessageViewerTest, PreviousAndNextStopAtTheEnds)
{
    LogViewer& viewer = ReadLines({BigModelHeader(0), kInfo1, "", "一", BigModelHeader(0), kInfo2, "", "二"});
    // Queues the answer to the next message box the viewer raises.
    platform.Answer(ui::kAnswerOk);
    // At the first message, Previous raises the notice and leaves the selection where it is.
    viewer.ShowPreviousMessage();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "ログファイルの【先頭】です。\nこれ以上、【前】にすることはできません。");
    EXPECT_EQ(platform.messages[0].style, 64);
    EXPECT_EQ(platform.messages[0].title, "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ");
    EXPECT_EQ(viewer.accessOrderCombo.ListIndex(), 0);

    // The first Next moves to the last message without a message box; only the second one hits the
    // end.
    viewer.ShowNextMessage();
    platform.Answer(ui::kAnswerOk);
    viewer.ShowNextMessage();
    EXPECT_EQ(platform.messages.back().prompt,
              "ログファイルの【最後】です。\nこれ以上、【後】にすることはできません。");
    EXPECT_EQ(viewer.accessOrderCombo.ListIndex(), 1);
    // The button works the same way as the method.
    viewer.previousButton.click();
    EXPECT_EQ(viewer.accessOrderCombo.ListIndex(), 0);

    // The buttons follow the current display order.
    app->shared.displayOrder = 1;
    // With display order 1, Next moves the board-order list and leaves the access-order list
    // alone.
    viewer.nextButton.click();
    EXPECT_EQ(viewer.boardOrderCombo.ListIndex(), 1);
    EXPECT_EQ(viewer.accessOrderCombo.ListIndex(), 0);
}

TEST_F(MessageViewerTest, AMessageThatCannotBeReadBackIsReported)
{
    LogViewer& viewer = ReadLines({BigModelHeader(0), kInfo1, "", "一", BigModelHeader(0), kInfo2, "", "二"});
    const std::string log = LogDir() + "a.LOG";
    const std::string bytes = ReadBytes(log);

    // Cuts the log to 10 bytes, so the second message's offset lies past its end. The read fails,
    // a message box reports it, and the pane is left empty.
    WriteBytes(log, bytes.substr(0, 10)); // cut short
    platform.Answer(ui::kAnswerOk);
    viewer.accessOrderCombo.select(1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].prompt.find("メッセージを表示できません。"), std::string::npos);
    EXPECT_EQ(viewer.accessOrderPane.Text(), "");

    // A missing file is reported the same way. The mouse pointer is given back to the default
    // after the failure.
    std::filesystem::remove(log); // gone
    platform.Answer(ui::kAnswerOk);
    viewer.accessOrderCombo.select(0);
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(viewer.MousePointer(), ui::kPointerDefault);

    // Restoring the bytes makes reading work again, so a failure leaves no lasting state behind.
    WriteBytes(log, bytes); // back: the viewer works on
    viewer.accessOrderCombo.select(1);
    EXPECT_EQ(viewer.accessOrderPane.Text(), Crlf({kInfo2, "", "二"}));
}

TEST_F(MessageViewerTest, TheViewerSwitchesTheMainWindowWhenItOpensAndCloses)
{
    LogViewer& viewer = ReadLines({BigModelHeader(0), kInfo1, ""});
    MainWindow& mainWindow = app->main();
    // The viewer has no control box, and opening it does not mark a search viewer as open.
    EXPECT_FALSE(viewer.ControlBox());
    EXPECT_EQ(app->shared.searchViewerOpen, 0);
    // A button is on once its writer has given it a handler.
    EXPECT_TRUE(viewer.respondButton.Enabled());
    EXPECT_TRUE(viewer.otherBoardButton.Enabled());
    // Unloading the viewer turns off the title-list item, the move-to-end items and toolbar
    // buttons 18 and 19.
    viewer.Unload();
    EXPECT_FALSE(mainWindow.titleListItem.Enabled());
    EXPECT_FALSE(mainWindow.moveToEndItems[0].Enabled());
    EXPECT_FALSE(mainWindow.toolbar.Button(18).enabled);
    EXPECT_FALSE(mainWindow.toolbar.Button(19).enabled);
    // Closing alone gives nothing else back: the close command does that.
    EXPECT_FALSE(mainWindow.openLogItem.Enabled());
    EXPECT_TRUE(mainWindow.closeLogItem.Enabled());
}

TEST_F(MessageViewerTest, TheViewerHasNoCloseBoxOfItsOwn)
{
    LogViewer& viewer = ReadLines({BigModelHeader(0), kInfo1, ""});
    MainWindow& mainWindow = app->main();
    // A close request from the window frame changes nothing: the viewer
    // closes through the main window only, which gives the menus back.
    viewer.userClose();
    EXPECT_TRUE(viewer.Loaded());
    EXPECT_TRUE(viewer.Visible());
    EXPECT_TRUE(mainWindow.moveToEndItems[0].Enabled());
    EXPECT_FALSE(mainWindow.openLogItem.Enabled());
    // Closing through the main window unloads the viewer and swaps which of the open and close
    // items is enabled.
    mainWindow.closeLogItem.click();
    EXPECT_FALSE(viewer.Loaded());
    EXPECT_TRUE(mainWindow.openLogItem.Enabled());
    EXPECT_FALSE(mainWindow.closeLogItem.Enabled());
}

TEST_F(MessageViewerTest, AFrameOfAnotherSizeLaysTheControlsOutAgain)
{
    LogViewer& viewer = ReadLines({BigModelHeader(0), kInfo1, ""});
    // The height is in twips. After the resize the access pane reaches down to the bottom of the
    // inner area.
    viewer.userResize(viewer.Width(), 3000);
    const double chromeH = viewer.ChromeHeight();
    const double inner = viewer.ScaleHeight();
    EXPECT_NEAR(viewer.accessOrderPane.Top() + viewer.accessOrderPane.Height(), inner, 1e-9);
    // The front end finds the caption 20 pixels taller than assumed.
    viewer.userChromeChanged(viewer.ChromeWidth(), chromeH + 300);
    // The scale units are millimetres, so the 300 twips of extra chrome take 300 /
    // kTwipsPerMillimetre off the inner height.
    EXPECT_NEAR(viewer.ScaleHeight(), inner - 300 / ui::kTwipsPerMillimetre, 1e-9);
    EXPECT_NEAR(viewer.accessOrderPane.Top() + viewer.accessOrderPane.Height(), viewer.ScaleHeight(), 1e-9);
}

// Each viewer opens filling the main window's document area as it is then,
// its controls laid out for that size; a viewer made smaller is opened full
// again the next time.
TEST_F(MessageViewerTest, AViewerOpensFillingTheMainWindowsDocumentArea)
{
    MainWindow& mainWindow = app->main();
    // Checks that a viewer sits at 0,0 with the main window's inner size. It also checks that its
    // pane spans the width and runs to the bottom, and that Next starts at 80% of the width.
    auto fills = [&mainWindow](MessageViewer& viewer) {
        EXPECT_EQ(viewer.Left(), 0);
        EXPECT_EQ(viewer.Top(), 0);
        EXPECT_DOUBLE_EQ(viewer.Width(), mainWindow.InnerWidthTwips());
        EXPECT_DOUBLE_EQ(viewer.Height(), mainWindow.InnerHeightTwips());
        EXPECT_NEAR(viewer.accessOrderPane.Width(), viewer.ScaleWidth(), 1e-9);
        EXPECT_NEAR(viewer.accessOrderPane.Top() + viewer.accessOrderPane.Height(), viewer.ScaleHeight(), 1e-9);
        EXPECT_NEAR(viewer.nextButton.Left(), viewer.ScaleWidth() * 0.8, 1e-9);
    };
    mainWindow.userResize(15000, 11000); // 1000 x 733 pixels
    LogViewer& viewer = ReadLines({BigModelHeader(0), kInfo1, ""});
    fills(viewer);
    EXPECT_GT(viewer.Width(), 9360); // more than its design size

    // Shrinks the viewer before closing; the next one must still open at full size.
    viewer.userResize(6000, 4000);
    mainWindow.closeLogItem.click();
    // The next viewer must follow the main window's changed document area, not the size it had
    // before.
    mainWindow.userChromeChanged(mainWindow.ChromeWidth(), mainWindow.ChromeHeight() + 300); // a taller toolbar
    fills(ReadLines({BigModelHeader(0), kInfo1, ""}));
    mainWindow.closeLogItem.click();

    // The search-results viewer follows the same rule when it opens.
    SearchResultsViewer& search = app->form<SearchResultsViewer>();
    fills(search);
    search.Unload();
}

TEST_F(MessageViewerTest, TheSearchViewerReadsEachHitFromItsOwnLog)
{
    WriteLog("x.LOG", {BigModelHeader(0), kInfo1, "", "エックス"});
    WriteLog("y.LOG", {"前置き", BigModelHeader(0), kInfo2, "", "ワイ"});
    Shared& shared = app->shared;
    // Each hit carries its own log path and an offset one past the byte length of the lines, with
    // CRLFs, that come before its info line. In y.LOG that includes the "前置き" line.
    shared.messages = {
        Message{SjisLength(BigModelHeader(0)) + 2 + 1, "", 0, "", LogDir() + "x.LOG"},
        Message{SjisLength("前置き") + 2 + SjisLength(BigModelHeader(0)) + 2 + 1, "", 0, "", LogDir() + "y.LOG"}};
    // The shared log path names a different file, so a hit whose text shows was read from its own
    // log.
    shared.logPath = LogDir() + "elsewhere.LOG";

    MainWindow& mainWindow = app->main();
    SearchResultsViewer& search = app->form<SearchResultsViewer>();
    // While the search viewer is open, the search item and toolbar button 16 are off; unloading it
    // turns them back on.
    EXPECT_EQ(shared.searchViewerOpen, 1);
    EXPECT_FALSE(mainWindow.searchItem.Enabled());
    EXPECT_FALSE(mainWindow.toolbar.Button(16).enabled);
    EXPECT_TRUE(mainWindow.closeLogItem.Enabled());
    search.AddTitles({"FREE     " + kInfo1, "FREE     " + kInfo2});
    search.SelectAccessOrderEntry(1);
    EXPECT_EQ(search.accessOrderPane.Text(), Crlf({kInfo2, "", "ワイ"}));
    search.SelectAccessOrderEntry(0);
    EXPECT_EQ(search.accessOrderPane.Text(), Crlf({kInfo1, "", "エックス"}));

    search.Unload();
    EXPECT_EQ(shared.searchViewerOpen, 0);
    EXPECT_TRUE(mainWindow.searchItem.Enabled());
    EXPECT_TRUE(mainWindow.toolbar.Button(16).enabled);
}

TEST_F(MessageViewerTest, LayoutInMillimetres)
{
    auto layout = [](MessageViewer& viewer) {
        // Adds the frame's extra width and height, so that the inner area comes out at exactly 200
        // × 120 mm.
        viewer.userResize(200 * ui::kTwipsPerMillimetre + (viewer.Width() - viewer.InnerWidthTwips()),
                          120 * ui::kTwipsPerMillimetre + (viewer.Height() - viewer.InnerHeightTwips()));
        EXPECT_NEAR(viewer.ScaleWidth(), 200, 1e-9);
        std::vector<double> lefts;
        for (ui::CommandButton* b : {&viewer.respondButton, &viewer.otherBoardButton, &viewer.mailButton,
                                     &viewer.markButton, &viewer.previousButton, &viewer.nextButton}) {
            lefts.push_back(b->Left());
            EXPECT_NEAR(b->Width(), 20, 1e-9);
            EXPECT_NEAR(b->Height(), 10, 1e-9);
            EXPECT_NEAR(b->Top(), viewer.accessOrderCombo.Top() + viewer.accessOrderCombo.Height(), 1e-9);
        }
        // Four buttons sit side by side from the left edge in 20 mm steps. Previous and Next sit
        // at 140 and 160 mm, so Next starts at 80% of the width.
        std::vector<double> expected{0, 20, 40, 60, 140, 160};
        for (std::size_t i = 0; i < lefts.size(); ++i) EXPECT_NEAR(lefts[i], expected[i], 1e-9);
        // The pane starts below the combo and the 10 mm button row and fills the rest of the
        // height.
        EXPECT_NEAR(viewer.accessOrderPane.Top(), viewer.accessOrderCombo.Height() + 10, 1e-9);
        EXPECT_NEAR(viewer.accessOrderPane.Height(), 120 - viewer.accessOrderPane.Top(), 1e-9);
        EXPECT_NEAR(viewer.boardOrderCombo.Width(), 200, 1e-9);

        const double height = viewer.accessOrderPane.Height();
        // A height too small for the layout leaves the pane heights as they were.
        viewer.userResize(viewer.Width(), 5); // too short: the panes keep their height
        EXPECT_NEAR(viewer.accessOrderPane.Height(), height, 1e-9);
    };
    LogViewer& viewer = ReadLines({BigModelHeader(0), kInfo1, ""});
    layout(viewer);
    app->main().closeLogItem.click();
    SearchResultsViewer& search = app->form<SearchResultsViewer>();
    layout(search);
    search.userResize(200 * ui::kTwipsPerMillimetre + (search.Width() - search.InnerWidthTwips()), search.Height());
    // Only the search viewer has this label: it sits at 82 mm, a third of the button height below
    // the top of the mark button.
    EXPECT_NEAR(search.searchTextLabel.Left(), 82, 1e-9);
    EXPECT_NEAR(search.searchTextLabel.Top(), search.markButton.Top() + 10.0 / 3, 1e-9);
    search.Unload();
}

// Zero formats as an empty string; other counts get a comma before each group of three digits,
// counted from the right.
TEST(FormatByteCountTest, GroupsOfThree)
{
    EXPECT_EQ(FormatByteCount(0), "");
    EXPECT_EQ(FormatByteCount(5), "5");
    EXPECT_EQ(FormatByteCount(999), "999");
    EXPECT_EQ(FormatByteCount(1000), "1,000");
    EXPECT_EQ(FormatByteCount(64001), "64,001");
    EXPECT_EQ(FormatByteCount(1234567), "1,234,567");
}

} // namespace
