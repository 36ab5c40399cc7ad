// After a complete read the viewer offers the boards (and sender IDs) of the
// log that the network's board list (and ID list) lack.
#include <filesystem>

#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "logread/TitleLayout.h"
#include "network/BoardList.h"
#include "network/MissingBoardsDialog.h"
#include "support/LogFixture.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace network;
using namespace viewer;

namespace {

const std::string kBoardQuestionHead = "ﾎﾞｰﾄﾞﾘｽﾄに登録されていないﾎﾞｰﾄﾞが発見されました。\nﾎﾞｰﾄﾞ数【";
const std::string kUnset = "<ボードコメント未設定>";

class MissingEntriesTest : public LogFixture {
protected:
    void SetUp() override
    {
        LogFixture::SetUp();
        app->shared.netSettings.autoBoardList = 1;
        app->shared.netSettings.autoIdList = 1;
        // No ID question but where a test scripts the ID-list dialog.
        app->hooks.offerMissingIds = nullptr;
    }

    std::string BodPath() const { return app->shared.boardListPath; }
    void WriteBoardList(const std::vector<std::string>& lines) { WriteBytes(BodPath(), Cp932Lines(lines)); }

    // The rows the board addition dialog opens with; it is then cancelled.
    void ExpectBoardRows(std::vector<std::string>* rows)
    {
        platform.OnModal("MissingBoardsDialog", [rows](ui::Form& f) {
            auto& add = static_cast<MissingBoardsDialog&>(f);
            for (int i = 0; i < add.boardList.ListCount(); ++i) rows->push_back(add.boardList.List(i));
            add.cancelButton.click();
        });
    }

    // What a read leaves in the viewer, put in directly: the board entries and
    // senders of the log; then the viewer becomes active after the read.
    LogViewer& PseudoRead(const std::vector<std::string>& entries, const std::vector<std::string>& senders = {},
                          const std::vector<std::string>& titles = {})
    {
        LogViewer& viewer = app->form<LogViewer>();
        viewer.AddBoardEntries(entries);
        viewer.AddSenders(senders);
        viewer.AddTitles(titles);
        app->shared.offerMissingEntries = 1;
        viewer.Form_Activate();
        return viewer;
    }

    // A scripted ID-list addition dialog: the IDs it is handed.
    std::vector<std::vector<MissingId>>& ScriptAddId()
    {
        app->hooks.offerMissingIds = [this](const std::vector<MissingId>& ids) { addIdCalls_.push_back(ids); };
        return addIdCalls_;
    }

    // A BIG-Model log of one message on each board.
    std::vector<std::string> BoardsLog(const std::vector<std::string>& boards)
    {
        std::vector<std::string> lines;
        int n = 0;
        for (const std::string& board : boards) {
            lines.push_back("\";" + board + "\"");
            char number[16];
            std::snprintf(number, sizeof number, "%05d", ++n);
            auto m = BigModelMessage(0, number, "SYSOP001", "題");
            lines.insert(lines.end(), m.begin(), m.end());
        }
        return lines;
    }

private:
    std::vector<std::vector<MissingId>> addIdCalls_;
};

const std::string kIdQuestionHead = "IDﾘｽﾄに登録されていないIDが発見されました。\nID数【";

std::string Title(const std::string& id, const std::string& handle)
{
    return logread::FixedTitleLine("FREE    ", {"00001", id, handle, "", "題"});
}

TEST_F(MissingEntriesTest, BoardRowsPerHost)
{
    struct Case {
        int host;
        std::vector<std::string> boardList; // lines of the ".BOD" file
        std::vector<std::string> entries;   // as the read lists them
        std::vector<std::string> rows;      // offered, in order
    } cases[] = {
        // A code line without ";" names no board; a full-width code is
        // compared whole, so a longer code sharing its first bytes does not
        // make it known.
        {0,
         {"/---5----0", ";FREE", "フリー", "CHAT", "チャット", ";ＡＢＣＤＥ", "長い名前"},
         {";CHAT    ", ";FREE    ", ";FREE    ", ";ＡＢＣＤ", ";ＡＢＣＤＥ"},
         {"CHAT     [CHAT] " + kUnset, "ＡＢＣＤ [ＡＢＣＤ] " + kUnset}},
        {1, {";FREE", ";SYSOP   管理"}, {";FREE    ", ";SYSOP   ", ";TALK    "}, {"TALK     [TALK] " + kUnset}},
        // A record's text line whose first 8 bytes hold the code makes it known.
        {2, {"SYSOP", "CHAT    雑談用"}, {"CHAT    ", "FREE    ", "SYSOP   "}, {"FREE     [FREE] " + kUnset}},
        {3, {"ＳＹＳＯＰＸ", "長いシンボル"}, {"ＳＹＳＯＰ", "ＳＹＳＯＰＸ"}, {"ＳＹＳＯＰ [ＳＹＳＯＰ] " + kUnset}},
        {4, {}, {"FREE    ", "管理室  "}, {"FREE     [FREE] " + kUnset, "管理室   [管理室] " + kUnset}},
        // Long names are compared whole: a known one stays known.
        {6,
         {"とても長いボードの名前がここにあります、三十二バイト超", "コメント"},
         {"とても長いボードの名前がここにあります、三十二バイト超",
          "もう一つのとても長いボードの名前です、まだまだ続く", "短い"},
         {"もう一つのとても長いボードの名前です、まだまだ続く " + kUnset, PadRight("短い", 32) + " " + kUnset}},
        // A "BJ\" line is skipped with nothing after it; a symbol line that
        // ends the file has an empty level.
        {7,
         {"A1", "BJ\\GAME      ゲーム", "BJ\\HEAD", "C3", "BJ\\TALK      話", "D4"},
         {"A1      BJ\\GAME", "B2      BJ\\CHAT", "C3      BJ\\TALK", "D4      "},
         {"B2      BJ\\CHAT      " + kUnset}},
    };
    for (const Case& c : cases) {
        ActivateNetwork(static_cast<HostType>(c.host));
        app->shared.netSettings.autoBoardList = 1;
        if (c.boardList.empty()) std::filesystem::remove(BodPath());
        else WriteBoardList(c.boardList);
        platform.Answer(ui::kAnswerYes);
        std::vector<std::string> rows;
        ExpectBoardRows(&rows);
        PseudoRead(c.entries);
        ASSERT_EQ(platform.messages.size(), 1u) << c.host;
        EXPECT_EQ(platform.messages[0].prompt,
                  kBoardQuestionHead + std::to_string(c.rows.size()) + "】ﾎﾞｰﾄﾞ\n登録しますか？")
            << c.host;
        EXPECT_EQ(platform.messages[0].style, ui::kMbYesNo | ui::kMbQuestion);
        EXPECT_EQ(platform.messages[0].title, "TOMAL97");
        EXPECT_EQ(rows, c.rows) << c.host;
        EXPECT_EQ(app->shared.offerMissingEntries, 0);
        platform.messages.clear();
        app->unloadIfLoaded<LogViewer>();
    }
}

TEST_F(MissingEntriesTest, IdsAreOfferedWithTheHandleTheirFirstTitleShows)
{
    struct Case {
        int host;
        std::vector<std::string> titles;
        std::vector<std::string> senders;
        std::vector<std::pair<std::string, std::string>> rows;
    } cases[] = {
        {2,
         {Title("TARO01", "たろう"), Title("HANAKO", "はなこ"), Title("TARO01", "別名"), Title("JIRO", "")},
         {"TARO01", "HANAKO", "TARO01", "JIRO", ""},
         {{"HANAKO", "はなこ"}, {"JIRO", "[JIRO] <ハンドル名未設定>"}, {"TARO01", "たろう"}}},
        // A board code longer than its 8 bytes moves the ID and handle columns.
        {2,
         {logread::FixedTitleLine("ＳＹＳＯＰ", {"01234", "TARO0001", "しすおぺ", "", "お知らせ"})},
         {"TARO0001"},
         {{"TARO0001", "しすおぺ"}}},
        // NIFTY-Serve offers no boards, but its IDs like any host.
        {5, {Title("ABC01234", "ニフティ")}, {"ABC01234"}, {{"ABC01234", "ニフティ"}}},
        // BIG-Model titles hold no handle in those columns.
        {0,
         {"FREE     " + InfoLine("00001", "AAA00001", "題")},
         {"AAA00001", "AAA00001"},
         {{"AAA00001", "[AAA00001] <ハンドル名未設定>"}}},
    };
    for (const Case& c : cases) {
        ActivateNetwork(static_cast<HostType>(c.host));
        app->shared.netSettings.autoIdList = 1;
        std::vector<std::vector<MissingId>>& calls = ScriptAddId();
        calls.clear();
        platform.Answer(ui::kAnswerYes);
        PseudoRead({}, c.senders, c.titles);
        ASSERT_EQ(platform.messages.size(), 1u) << c.host;
        EXPECT_EQ(platform.messages[0].prompt,
                  kIdQuestionHead + std::to_string(c.rows.size()) + "】名\n登録しますか？");
        EXPECT_EQ(platform.messages[0].style, ui::kMbYesNo | ui::kMbQuestion);
        EXPECT_EQ(platform.messages[0].title, "TOMAL97");
        ASSERT_EQ(calls.size(), 1u);
        std::vector<std::pair<std::string, std::string>> rows;
        for (const MissingId& id : calls[0]) rows.emplace_back(id.id, id.handle);
        EXPECT_EQ(rows, c.rows) << c.host;
        platform.messages.clear();
        app->unloadIfLoaded<LogViewer>();
    }
}

TEST_F(MissingEntriesTest, IdsTheIdListHoldsAreNotOffered)
{
    // Every line's ID field counts, a bare ID too; IDs are compared exactly.
    WriteBytes(app->shared.idListPath, Cp932Lines({"DUMY1 ダミー", "KNOWN01 知ってる人", "BARE01", "lower01 小文字"}));
    std::vector<std::vector<MissingId>>& calls = ScriptAddId();
    platform.Answer(ui::kAnswerYes);
    PseudoRead({}, {"KNOWN01", "BARE01", "LOWER01", "NEW0001"});
    ASSERT_EQ(calls.size(), 1u);
    std::vector<std::string> offered;
    for (const MissingId& id : calls[0]) offered.push_back(id.id);
    EXPECT_EQ(offered, (std::vector<std::string>{"LOWER01", "NEW0001"}));
    EXPECT_EQ(platform.Prompts(), std::vector<std::string>{kIdQuestionHead + "2】名\n登録しますか？"});
}

TEST_F(MissingEntriesTest, TheIdQuestionFollowsTheBoardQuestionAndNoAddsNothing)
{
    std::vector<std::vector<MissingId>>& calls = ScriptAddId();
    WriteLog("a.LOG", BoardsLog({"FREE"}));
    platform.Answer(ui::kAnswerNo);
    platform.Answer(ui::kAnswerNo);
    ReadLog("a.LOG");
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].prompt.rfind(kBoardQuestionHead, 0), 0u);
    EXPECT_EQ(platform.messages[1].prompt, kIdQuestionHead + "1】名\n登録しますか？");
    EXPECT_TRUE(calls.empty());
    app->main().closeLogItem.click();

    // Yes to both: the board dialog first, then the ID dialog, once each.
    ChooseLog("a.LOG");
    platform.Answer(ui::kAnswerYes);
    platform.OnModal("MissingBoardsDialog",
                     [](ui::Form& f) { static_cast<MissingBoardsDialog&>(f).cancelButton.click(); });
    platform.Answer(ui::kAnswerYes);
    app->main().openLogItem.click();
    EXPECT_EQ(platform.messages.size(), 4u);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0][0].id, "SYSOP001");
}

TEST_F(MissingEntriesTest, NoIdQuestionWithoutTheIdListDialog)
{
    app->hooks.offerMissingIds = nullptr;
    app->shared.netSettings.autoBoardList = 0;
    WriteLog("a.LOG", BoardsLog({"FREE"}));
    ReadLog("a.LOG");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MissingEntriesTest, NiftyServeNeverAsksAboutBoards)
{
    ActivateNetwork(HostType::Nifty);
    app->shared.netSettings.autoBoardList = 1;
    PseudoRead({"ＰＣ初心者", "雑談    "});
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app->shared.offerMissingEntries, 0);
}

TEST_F(MissingEntriesTest, YesAddsTheBoardsAndTheNextReadFindsThem)
{
    WriteLog("a.LOG", BoardsLog({"ＬＯＮＧＮＡＭＥ", "FREE", "FREE"}));
    ChooseLog("a.LOG");
    platform.Answer(ui::kAnswerYes);
    platform.OnModal("MissingBoardsDialog", [](ui::Form& f) {
        auto& add = static_cast<MissingBoardsDialog&>(f);
        EXPECT_EQ(add.boardList.ListCount(), 2);
        EXPECT_EQ(add.boardList.List(1), "ＬＯＮＧＮＡＭＥ [ＬＯＮＧＮＡＭＥ] " + kUnset); // whole, no padding
        add.addBoardsButton.click();
    });
    app->main().openLogItem.click();
    // One question for the read, though the dialog's closing activated the viewer again.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(ReadBytes(BodPath()), Cp932Lines({";FREE", "[FREE] " + kUnset, kBoardRuler, ";ＬＯＮＧＮＡＭＥ",
                                                "[ＬＯＮＧＮＡＭＥ] " + kUnset, kBoardRuler}));
    Viewer()->userActivate();
    app->main().closeLogItem.click();

    ReadLog("a.LOG");
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(MissingEntriesTest, NoAddsNothing)
{
    WriteLog("a.LOG", BoardsLog({"FREE"}));
    platform.Answer(ui::kAnswerNo);
    ReadLog("a.LOG");
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(textfile::FileExists(BodPath()));
    EXPECT_TRUE(platform.modalsRun.empty() || platform.modalsRun.back() != "MissingBoardsDialog");
    EXPECT_EQ(app->shared.offerMissingEntries, 0);
}

TEST_F(MissingEntriesTest, NothingIsOfferedWithTheSwitchOffOrAfterAnIncompleteRead)
{
    WriteLog("a.LOG", BoardsLog({"FREE"}));
    app->shared.netSettings.autoBoardList = 0;
    app->shared.netSettings.autoIdList = 0;
    ReadLog("a.LOG");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app->shared.offerMissingEntries, 0);
    app->main().closeLogItem.click();

    // A read stopped at the message limit is not complete.
    app->shared.netSettings.autoBoardList = 1;
    std::vector<std::string> lines{"\";FREE\""};
    for (int i = 0; i <= 4000; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%05d", i % 100000);
        for (const std::string& line : BigModelMessage(0, number, "SYSOP001", "題", {})) lines.push_back(line);
    }
    WriteLog("big.LOG", lines);
    platform.Answer(ui::kAnswerOk);
    ReadLog("big.LOG");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "仕様制限");
    EXPECT_FALSE(textfile::FileExists(BodPath()));
}

TEST_F(MissingEntriesTest, TheViewerOfSearchResultsOffersNothing)
{
    app->shared.offerMissingEntries = 1; // a complete read's mark, which no search leaves
    SearchResultsViewer& results = app->form<SearchResultsViewer>();
    results.boardEntries.Add(";FREE    ");
    results.userActivate();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app->shared.offerMissingEntries, 1);
}

} // namespace
