// The search over several logs: which messages a search text takes, the
// search dialog, and the results viewer it fills.
#include <filesystem>
#include <random>

#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/LogFind.h"
#include "logread/SearchDialog.h"
#include "network/HostTable.h"
#include "support/LogFixture.h"
#include "ui/Cp932.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace network;
using namespace logread;
using namespace viewer;

namespace {

class SearchTest : public LogFixture {
protected:
    void SetUp() override
    {
        LogFixture::SetUp();
        // The commands of the later writers, as if they were there.
        app->commands.newArticle.SetAction([] {});
        app->commands.newMail.SetAction([] {});
        app->commands.displayOrder.SetAction([](int) {});
    }

    // A BIG-Model article on the running board.
    static std::vector<std::string> Article(const std::string& number, const std::string& title,
                                            const std::vector<std::string>& text)
    {
        return BigModelMessage(0, number, "ID" + number, title, text);
    }
    static std::string TitleOf(const std::string& board, const std::string& number, const std::string& title)
    {
        return PadRight(board, 8) + " " + InfoLine(number, "ID" + number, title);
    }
    static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
    {
        std::vector<std::string> lines;
        for (const auto& p : parts) lines.insert(lines.end(), p.begin(), p.end());
        return lines;
    }

    // The titles the search parse takes from the logs (searched in this
    // order).
    std::vector<std::string> Found(const std::vector<std::string>& names, const std::string& text)
    {
        std::vector<std::string> paths;
        for (const std::string& name : names) paths.push_back(LogDir() + name);
        const logread::SearchResult result = logread::SearchLogs(app->shared, paths, text);
        EXPECT_TRUE(result.unreadable.empty());
        EXPECT_EQ(result.count, app->shared.MessageCount());
        return Titles();
    }

    // The search command: every log of the folder a target, the text typed,
    // OK.
    void Search(const std::string& text)
    {
        platform.OnModal("SearchDialog", [text](ui::Form& f) {
            auto& io = static_cast<SearchDialog&>(f);
            io.addAllButton.click();
            io.searchTextBox.type(text);
            io.okButton.click();
        });
        app->main().searchItem.click();
    }

    SearchResultsViewer* Results() { return app->loaded<SearchResultsViewer>(); }
};

// A message is taken by the first hit in the lines read after its record, up to the record of the
// next message. The test checks a hit in its body, a hit in the next message's list header, and a
// search for text found only in the message's own info line, which takes nothing.
TEST_F(SearchTest, AMessageIsTakenByAHitInTheLinesReadAfterIt)
{
    // Only article one holds "目的", and only in its second body line. The lines of article two that
    // follow it hold no hit.
    const auto one = Article("00001", "一", {"本文", "目的の言葉"});
    const auto two = Article("00002", "二", {"本文"});
    WriteLog("a.LOG", Join({{"\";FREE\""}, one, two}));
    EXPECT_EQ(Found({"a.LOG"}, "目的"), std::vector<std::string>{TitleOf("FREE", "00001", "一")});
    // A hit in the list header that starts the next message takes the one
    // before it; the last message, pending at the end, is not taken.
    EXPECT_EQ(Found({"a.LOG"}, "CONTENTS"), std::vector<std::string>{TitleOf("FREE", "00001", "一")});
    // The info line is read by the message's own block: never tested.
    EXPECT_TRUE(Found({"a.LOG"}, "二").empty());
}

// A board line clears the message that is waiting for a hit. Here the "目的" line under ";ZZ" comes
// after article one but no longer takes it.
TEST_F(SearchTest, ABoardLineDropsTheMessageWaitingForItsHit)
{
    WriteLog("a.LOG", Join({{"\";FREE\""},
                            Article("00001", "一", {"本文"}),
                            {"\";ZZ\"", "目的"},
                            Article("00002", "二", {"目的"}),
                            {"\";YY\""}}));
    // Article two's own body holds the hit, so it is taken, titled with the board announced before
    // it (ZZ) rather than FREE.
    EXPECT_EQ(Found({"a.LOG"}, "目的"), std::vector<std::string>{TitleOf("ZZ", "00002", "二")});
}

// Each log starts with nothing waiting. A hit in b.LOG's first line does not take the article left
// pending at the end of a.LOG.
TEST_F(SearchTest, TheNextLogStartsWithNothingWaiting)
{
    WriteLog("a.LOG", Join({{"\";FREE\""}, Article("00001", "一", {"本文"})}));
    WriteLog("b.LOG", {"目的の言葉", "\";ZZ\""});
    EXPECT_TRUE(Found({"a.LOG", "b.LOG"}, "目的").empty());
    // Each log starts on the unknown board.
    WriteLog("c.LOG", Article("00003", "三", {"目的"}));
    WriteLog("d.LOG", {"end"});
    EXPECT_EQ(Found({"a.LOG", "c.LOG", "d.LOG"}, "目的"), std::vector<std::string>{TitleOf("????????", "00003", "三")});
}

// Matching is on exact CP932 bytes with character boundaries kept. There is no case folding, no
// width folding and no trimming, and text with no CP932 form matches nothing.
TEST_F(SearchTest, TheTextMatchesCharactersExactly)
{
    // "エ" is 0x83 0x47, and 0x47 is "G" (which no list header holds).
    WriteLog("a.LOG", Join({{"\";FREE\""},
                            Article("00001", "一", {"ABC ＡＢＣ", "why?"}),
                            Article("00002", "二", {"エ"}),
                            Article("00003", "三", {"エG"}),
                            Article("00004", "四", {"a b"}),
                            {"\";END\""}}));
    const std::string one = TitleOf("FREE", "00001", "一");
    const std::string three = TitleOf("FREE", "00003", "三");
    // Each row is a search text and the titles it must take from a.LOG, in log order.
    const struct {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"ABC", {one}},
        {"abc", {}},       // letter case differs
        {"ＡＢＣ", {one}}, // full-width forms differ from half-width ones
        {"Ａbc", {}},
        {"G", {three}}, // not inside "エ", but after it
        {"é", {}},      // no CP932 form: it matches nothing, not the "?" it would be written as
        {"a b", {TitleOf("FREE", "00004", "四")}},
        {" a b ", {}}, // not trimmed
    };
    // Each case runs a fresh search over the same log. The text is streamed so that a failing row
    // can be told apart.
    for (const auto& c : cases) EXPECT_EQ(Found({"a.LOG"}, c.text), c.found) << c.text;
}

// The logs are written b.LOG first, but adding every log makes the targets a.LOG then b.LOG. Hits
// therefore come a's first, and each message remembers the log it came from.
TEST_F(SearchTest, HitsOfTwoLogsComeInTargetListOrderEachWithItsLog)
{
    WriteLog(
        "b.LOG",
        Join({{"\";FREE\""}, Article("00001", "一", {"目的の言葉"}), Article("00002", "二", {"本文"}), {"\";NEXT\""}}));
    WriteLog("a.LOG", Join({{"\";ZZ\""}, Article("00009", "九", {"前", "目的の言葉"}), {"\";NEXT\""}}));
    // The pot file's bytes are taken before the search, to show the search leaves that file
    // unchanged.
    const std::string pot = ReadBytes(PotPath());
    Search("目的");

    const Shared& shared = app->shared;
    ASSERT_EQ(shared.MessageCount(), 2);
    // Access order follows the target list: the ZZ hit from a.LOG, then the FREE hit from b.LOG.
    EXPECT_EQ(Titles(), (std::vector<std::string>{TitleOf("ZZ", "00009", "九"), TitleOf("FREE", "00001", "一")}));
    EXPECT_EQ(shared.messages[0].srcFile, LogDir() + "a.LOG");
    EXPECT_EQ(shared.messages[1].srcFile, LogDir() + "b.LOG");
    // logPath ends as the last log the search read, b.LOG, even though both logs gave hits.
    EXPECT_EQ(shared.logPath, LogDir() + "b.LOG");
    EXPECT_EQ(shared.logLoaded, 1);
    EXPECT_EQ(shared.offerMissingEntries, 0);
    EXPECT_EQ(ReadBytes(PotPath()), pot);
    EXPECT_EQ(app->loaded<SearchDialog>(), nullptr);

    SearchResultsViewer* results = Results();
    ASSERT_NE(results, nullptr);
    // A search opens the results viewer, not a log viewer. The two are not loaded together.
    EXPECT_EQ(app->loaded<LogViewer>(), nullptr);
    EXPECT_EQ(results->Caption(), "検索処理");
    EXPECT_EQ(results->searchTextLabel.Caption(), "【 目的 】");
    ASSERT_EQ(results->accessOrderCombo.ListCount(), 2);
    EXPECT_EQ(results->accessOrderCombo.List(0), shared.messages[0].title);
    // In board order FREE comes before ZZ, so the first item is the second hit's title.
    EXPECT_EQ(results->boardOrderCombo.List(0), shared.messages[1].title); // board order
    EXPECT_EQ(results->boardOrderCombo.ListIndex(), 0);
    EXPECT_EQ(results->accessOrderCombo.ListIndex(), 0);
    // Each hit is shown from its own log.
    EXPECT_EQ(results->accessOrderPane.Text(), InfoLine("00009", "ID00009", "九") + "\r\n\r\n前\r\n目的の言葉\r\n");
    // Selecting the second hit reloads the pane from b.LOG at that message's position.
    results->accessOrderCombo.select(1);
    EXPECT_EQ(results->accessOrderPane.Text(), InfoLine("00001", "ID00001", "一") + "\r\n\r\n目的の言葉\r\n");

    ExpectLogOpenMenus(false, true);
    EXPECT_EQ(app->main().statusBar.PanelText(5), "ｱｸｾｽ順");
    EXPECT_EQ(shared.searchViewerOpen, 1);
}

// Hosts 6 and 7 each get a log in their own format with "目的" in a message. After the search, the
// display-order menu and the log cutter stay disabled.
TEST_F(SearchTest, DisplayOrdersFollowTheHostAndTheCutterStaysOff)
{
    const std::vector<std::string> logs[] = {
        {"<雑談>", "Note 00001", "", "Title: 題", "    x                                           ID1 (ハンドル)",
         "目的", "<次>"},
        {PadRight("  12 97/05/19 08:00 ABC00012", 40) + "題", std::string(44, '-'), "目的", "MAIN> G"},
    };
    // logs is indexed by host - 6, so host 6 takes the first log and host 7 the second.
    for (int host : {6, 7}) {
        ActivateNetwork(static_cast<HostType>(host));
        WriteLog("m.LOG", logs[host - 6]);
        Search("目的");
        ASSERT_NE(Results(), nullptr) << host;
        EXPECT_FALSE(app->main().displayOrderMenu.Enabled()) << host;
        EXPECT_FALSE(app->main().cutLogItem.Enabled()) << host;
        // The results are closed before the next host, so each search starts with no viewer
        // loaded.
        app->main().closeLogItem.click();
    }
}

// For every host 0 to 7, a search with no hit shows one message box and leaves no results viewer
// or dialog behind. It also leaves no messages, no open log, and the earlier browsed folder and
// menus.
TEST_F(SearchTest, NothingFoundClosesTheResultsAndGivesTheCommandsBack)
{
    for (int host = 0; host < 8; ++host) {
        ActivateNetwork(static_cast<HostType>(host));
        WriteLog("a.LOG", Join({{"\";FREE\""}, Article("00001", "一", {"本文"})}));
        // A marker folder, to show that the dialog's switch to the log folder is undone after a
        // search that finds nothing.
        app->shared.browsedFolder = "/before";
        // The OK answer is queued before the search, because the not-found box is shown during the
        // click.
        platform.Answer(ui::kAnswerOk);
        Search("ない言葉");
        ASSERT_EQ(platform.messages.size(), 1u) << host;
        EXPECT_EQ(platform.messages[0].prompt, "検索文字列【 ない言葉 】は、見つかりませんでした。");
        EXPECT_EQ(platform.messages[0].style, 64);
        EXPECT_EQ(platform.messages[0].title, "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ");
        // Cleared so that the next host's check again expects exactly one box.
        platform.messages.clear();
        EXPECT_EQ(Results(), nullptr) << host;
        EXPECT_EQ(app->loaded<SearchDialog>(), nullptr) << host;
        EXPECT_EQ(app->shared.MessageCount(), 0);
        EXPECT_EQ(app->shared.searchViewerOpen, 0);
        // No log is open: a later close of the upload-file checker must not
        // switch on the commands of one.
        EXPECT_EQ(app->shared.logLoaded, 0);
        EXPECT_EQ(app->shared.browsedFolder, "/before");
        ExpectNetworkActiveMenus();
        // Button 16 is the find button (see ALogThatCannotBeReadIsSkippedAndNamed). It is enabled
        // again after the empty search.
        EXPECT_TRUE(app->main().toolbar.Button(16).enabled);
    }
}

// a.LOG holds 4002 hits. The search stops at 4000 messages with a limit box, keeps those 4000 in
// the results, and never opens b.LOG.
TEST_F(SearchTest, TheFourThousandthHitStopsTheSearch)
{
    std::vector<std::string> lines{"\";FREE\""};
    for (int i = 1; i <= 4002; ++i) {
        char number[8];
        // "%05d" gives "00001" to "04002". The eight-byte buffer holds the five digits and the
        // terminating NUL.
        std::snprintf(number, sizeof number, "%05d", i);
        auto m = Article(number, "題", {"目的"});
        lines.insert(lines.end(), m.begin(), m.end());
    }
    WriteLog("a.LOG", lines);
    WriteLog("b.LOG", Join({{"\";FREE\""}, Article("00001", "一", {"目的"}), {"\";END\""}}));
    platform.Answer(ui::kAnswerOk);
    Search("目的");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt,
              "読み込みメッセージ数制限オーバーです。\nTOMAL97 は、【4,000】メッセージまでです。");
    EXPECT_EQ(platform.messages[0].style, 16);
    EXPECT_EQ(platform.messages[0].title, "仕様制限");
    EXPECT_EQ(app->shared.MessageCount(), 4000);
    ASSERT_NE(Results(), nullptr);
    EXPECT_EQ(Results()->accessOrderCombo.ListCount(), 4000);
    // logPath is still a.LOG, which shows the search stopped before reaching the next target.
    EXPECT_EQ(app->shared.logPath, LogDir() + "a.LOG"); // b.LOG is not read
}

// b.LOG is listed by the dialog, then deleted before OK. The search names it in one box and keeps
// going, so the hits of a.LOG and c.LOG both arrive.
TEST_F(SearchTest, ALogThatCannotBeReadIsSkippedAndNamed)
{
    WriteLog("a.LOG", Join({{"\";FREE\""}, Article("00001", "一", {"目的"}), {"\";END\""}}));
    WriteLog("b.LOG", {"x"});
    WriteLog("c.LOG", Join({{"\";FREE\""}, Article("00002", "二", {"目的"}), {"\";END\""}}));
    platform.Answer(ui::kAnswerOk);
    platform.OnModal("SearchDialog", [this](ui::Form& f) {
        auto& io = static_cast<SearchDialog&>(f);
        io.addAllButton.click();
        // The log goes after the dialog listed it.
        std::filesystem::remove(LogDir() + "b.LOG");
        io.searchTextBox.type("目的");
        io.okButton.click();
    });
    // Opening through the toolbar plays the same modal handler as the menu item does.
    app->main().toolbar.clickButton(16); // the find button
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].prompt.find(LogDir() + "b.LOG"), std::string::npos);
    // c.LOG's hit lands at index 1, right after a.LOG's, because the deleted b.LOG contributed
    // nothing.
    EXPECT_EQ(app->shared.MessageCount(), 2);
    EXPECT_EQ(app->shared.messages[1].srcFile, LogDir() + "c.LOG");
}

// The search dialog.
class SearchDialogTest : public SearchTest {
protected:
    // Opens the dialog and plays it.
    void WithDialog(std::function<void(SearchDialog&)> player)
    {
        // The player runs inside the modal call made by the click, so its checks see the dialog
        // while it is open.
        platform.OnModal("SearchDialog", [player](ui::Form& f) { player(static_cast<SearchDialog&>(f)); });
        app->main().searchItem.click();
    }
    static std::vector<std::string> Items(const ui::ListControl& list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
};

// The full list holds only regular files whose names end in ".LOG" in any letter case, sorted by
// name in descending order. Here that keeps c.log, drops d.TXT and the directory sub.LOG, and
// gives e, c, b, a.
TEST_F(SearchDialogTest, ListsTheLogFolderUnderItsMaskLastNameFirst)
{
    for (const char* name : {"a.LOG", "c.log", "b.LOG", "d.TXT", "e.LOG"}) WriteLog(name, {"x"});
    std::filesystem::create_directories(LogDir() + "sub.LOG");
    app->shared.browsedFolder = "/before";
    WithDialog([&](SearchDialog& io) {
        EXPECT_EQ(io.Caption(), "検索");
        EXPECT_EQ(Items(io.allLogs), (std::vector<std::string>{"e.LOG", "c.log", "b.LOG", "a.LOG"}));
        EXPECT_EQ(io.targetLogs.ListCount(), 0);
        EXPECT_EQ(io.searchTextBox.Text(), "");
        EXPECT_FALSE(io.progressBar.Visible());
        EXPECT_FALSE(io.fileListing.Visible());
        // The dialog is centred horizontally on the screen.
        EXPECT_DOUBLE_EQ(io.Left(), (platform.screenWidth - io.Width()) / 2);
        // While the dialog is open, browsedFolder is the log folder without its trailing slash.
        EXPECT_EQ(app->shared.browsedFolder + "/", LogDir());
        io.cancelButton.click();
    });
    // Cancel puts the earlier browsed folder back and unloads the dialog.
    EXPECT_EQ(app->shared.browsedFolder, "/before");
    EXPECT_EQ(app->loaded<SearchDialog>(), nullptr);
    // The close box cancels too; so does the find button open the dialog.
    platform.OnModal("SearchDialog", [](ui::Form& f) { f.userClose(); });
    app->main().toolbar.clickButton(16);
    EXPECT_EQ(app->shared.browsedFolder, "/before");
    EXPECT_EQ(app->loaded<SearchDialog>(), nullptr);
}

// The test selects logs that are not next to each other, adds them, double-clicks to add one more,
// then adds all. The target list stays sorted by name whatever the selection order.
TEST_F(SearchDialogTest, MovesTheSelectedLogsAndKeepsTheTargetsInOrder)
{
    for (const char* name : {"a.LOG", "b.LOG", "c.LOG", "d.LOG", "e.LOG", "f.LOG"}) WriteLog(name, {"x"});
    WithDialog([&](SearchDialog& io) {
        // f e d c b a: pick f, d and b, which are not adjacent.
        io.allLogs.select(0);
        io.allLogs.toggle(2);
        io.allLogs.toggle(4);
        io.addButton.click();
        EXPECT_EQ(Items(io.allLogs), (std::vector<std::string>{"e.LOG", "c.LOG", "a.LOG"}));
        // The added logs arrive sorted ascending (b, d, f), not in the list's descending order.
        EXPECT_EQ(Items(io.targetLogs), (std::vector<std::string>{"b.LOG", "d.LOG", "f.LOG"}));
        // In e c a, index 1 is c. A double-click adds it between b and d.
        io.allLogs.dblClick(1);
        EXPECT_EQ(Items(io.targetLogs), (std::vector<std::string>{"b.LOG", "c.LOG", "d.LOG", "f.LOG"}));
        io.addAllButton.click();
        EXPECT_EQ(io.allLogs.ListCount(), 0);
        EXPECT_EQ(Items(io.targetLogs),
                  (std::vector<std::string>{"a.LOG", "b.LOG", "c.LOG", "d.LOG", "e.LOG", "f.LOG"}));
        // A double-click on the empty list does nothing.
        io.allLogs.dblClick(0);
        // The double-click at index 0 of the now empty list added nothing, so the targets stay at
        // six.
        EXPECT_EQ(io.targetLogs.ListCount(), 6);
        io.cancelButton.click();
    });
    EXPECT_TRUE(platform.messages.empty());
}

// Each invalid action shows one box and leaves the dialog open. Every box's answer is queued
// before the click that shows it, and the six boxes are checked in order afterwards.
TEST_F(SearchDialogTest, TellsWhatIsMissing)
{
    WriteLog("a.LOG", {"x"});
    bool focused = false;
    WithDialog([&](SearchDialog& io) {
        // Records whether the text box ever takes focus. OK with targets but no text must send
        // focus there.
        io.searchTextBox.Observe([&](const ui::Change& c) { focused |= c.what == ui::What::Focus; });
        platform.Answer(ui::kAnswerOk);
        io.addButton.click(); // nothing selected
        platform.Answer(ui::kAnswerOk);
        io.okButton.click(); // neither text nor targets
        io.addAllButton.click();
        platform.Answer(ui::kAnswerOk);
        io.okButton.click(); // no text
        EXPECT_TRUE(focused);
        platform.Answer(ui::kAnswerOk);
        // After add-all the full list is empty, so Add reports the empty list instead of "nothing
        // selected".
        io.addButton.click(); // an empty list
        platform.Answer(ui::kAnswerOk);
        // Add-all on an already empty list gives the same empty-list box.
        io.addAllButton.click();
        EXPECT_TRUE(io.Loaded());
        io.cancelButton.click();
    });
    WithDialog([&](SearchDialog& io) {
        io.searchTextBox.type("x");
        platform.Answer(ui::kAnswerOk);
        io.okButton.click(); // no targets
        EXPECT_TRUE(io.Loaded());
        io.cancelButton.click();
    });
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"検索対象ログファイルに追加するログファイルが選択されていません。\n【全ログファイル】から選択してください。",
         "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ"},
        {"「対象検索ログファイル」及び「検索文字列」が指定させていません。", "TOMAL97"},
        {"検索文字列が指定させていません。", "TOMAL97"},
        {"全ログファイルが空です。", "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ"},
        {"全ログファイルが空です。", "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ"},
        {"対象検索ログファイルが指定させていません。", "TOMAL97"},
    };
    // Exactly six boxes, all with style 64: the four "nothing to add" and "empty list" boxes and
    // the two "missing input" boxes.
    ASSERT_EQ(platform.messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(platform.messages[i].prompt, expected[i].first);
        EXPECT_EQ(platform.messages[i].title, expected[i].second);
        EXPECT_EQ(platform.messages[i].style, 64);
    }
    // No search ran, since every OK above was refused.
    EXPECT_EQ(Results(), nullptr);
}

// With a help file present, the dialog's Help button makes one help call of the context kind, with
// context 47.
TEST_F(SearchDialogTest, HelpOpensOnItsOwnContext)
{
    app->shared.helpFile = dir.path() + "TOMAL97.HLP";
    WriteBytes(app->shared.helpFile, "help");
    WithDialog([](SearchDialog& io) {
        io.helpButton.click();
        io.cancelButton.click();
    });
    ASSERT_EQ(platform.helpCalls.size(), 1u);
    EXPECT_EQ(platform.helpCalls[0].command, ui::kHelpContext);
    EXPECT_EQ(platform.helpCalls[0].context, 47);
}

} // namespace

namespace {

// The search test made line by line, as the reference for the one that
// looks ahead through the reader's buffer.
class LineByLineSink : public logread::ParseSink {
public:
    // Only a reference to the search text is kept, so that text must outlive the sink, as
    // searchText does in the test.
    explicit LineByLineSink(const logread::SearchText& text) : text_(text) {}
    // A line counts only while a record is waiting. Taking it clears pending_, so each message is
    // taken at most once, by its first hit.
    void MainLine(const logread::LineFlow& lines) override
    {
        if (pending_ && text_.FoundIn(lines.Current())) {
            titles.push_back(waiting_);
            pending_ = false;
        }
    }
    // A board line drops the waiting message, as ABoardLineDropsTheMessageWaitingForItsHit expects
    // of the real search.
    void AnnounceBoard(const std::string&) override { pending_ = false; }
    // Each record replaces the one waiting. A message never hit before the next record is dropped.
    void Record(logread::MessageRecord&& record) override
    {
        waiting_ = record.title;
        pending_ = true;
    }
    // Never full, so the reference parse has no message cap.
    bool Full() const override { return false; }
    std::vector<std::string> titles;

private:
    const logread::SearchText& text_;
    bool pending_ = false;
    std::string waiting_;
};

// Builds a random BIG-Model-shaped log, then checks that the search sink finds the same titles as
// the line-by-line reference. The check repeats for every search text and for reader blocks of 1
// to 4096, so hits and multi-byte characters fall across block ends.
TEST(SearchLookAheadTest, FindsWhatALineByLineSearchFinds)
{
    const std::vector<std::string> pieces = {
        "本文", "エG", "G", "エ", "ＧＧ", "GG", " ", "目的", "的目", "CONTENTS", "ア", "x",
    };
    // The fixed seed makes the log the same on every run, so a failure can be reproduced.
    std::mt19937 random(12);
    std::vector<std::string> lines;
    for (int i = 0; i < 600; ++i) {
        // One pick in 20 adds a board line, among seven board names. Two in 20 add a message
        // without its last line. The rest add zero to four random pieces, so some lines are empty.
        const int pick = static_cast<int>(random() % 20);
        if (pick == 0) {
            lines.push_back("\";B" + std::to_string(i % 7) + "\"");
        } else if (pick < 3) {
            auto m = BigModelMessage(0, "00001", "ID", "題");
            // The message's last line is left out, so the next lines fall into its body.
            lines.insert(lines.end(), m.begin(), m.end() - 1);
        } else {
            std::string line;
            for (int n = static_cast<int>(random() % 5); n > 0; --n) line += pieces[random() % pieces.size()];
            lines.push_back(line);
        }
    }
    TempDir dir;
    WriteBytes(dir.path() + "r.LOG", Cp932Lines(lines));
    // The texts include byte patterns that occur inside double-byte characters ("G" inside "エ")
    // and a lone space.
    for (const char* text : {"G", "GG", "エG", "本文", "目的", "CONTENTS", "ＧＧ", " "}) {
        const logread::SearchText searchText(text);
        std::vector<std::string> expected;
        {
            Shared shared;
            shared.netSettings.listHeader = hosts::BigModelDefaultHeaders();
            textfile::LineReader reader;
            ASSERT_TRUE(reader.Open(dir.path() + "r.LOG"));
            LineByLineSink sink(searchText);
            // The reference run uses a reader built with no block size, and the line-by-line sink.
            logread::ParseLog(reader, *logread::MakeGrammar(HostType::BigModel), shared, sink);
            expected = sink.titles;
        }
        // Every text must hit at least once, so the comparison below is never between two empty
        // lists.
        ASSERT_FALSE(expected.empty()) << text;
        for (std::size_t block : {1, 2, 5, 17, 64, 4096}) {
            Shared shared;
            shared.netSettings.listHeader = hosts::BigModelDefaultHeaders();
            textfile::LineReader reader(block);
            ASSERT_TRUE(reader.Open(dir.path() + "r.LOG"));
            // The search sink stores its hits in shared.messages, so they are read from there, not
            // from the sink.
            logread::SearchSink sink(shared, searchText);
            logread::ParseLog(reader, *logread::MakeGrammar(HostType::BigModel), shared, sink);
            std::vector<std::string> found;
            for (const Message& message : shared.messages) found.push_back(message.title);
            EXPECT_EQ(found, expected) << text << " " << block;
        }
    }
}

} // namespace
