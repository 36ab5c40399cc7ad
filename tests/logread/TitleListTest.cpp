// The title list: the open viewer's titles in its current order to
// "TITLE.TXT" in the log folder, then the editor.
#include <filesystem>

#include "app/MainWindow.h"
#include "logread/SearchDialog.h"
#include "logread/TitleList.h"
#include "support/LogFixture.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace logread;
using namespace viewer;

namespace {

// Writes a.LOG with board ZZ holding messages 00002 then 00001, then board AA holding 00009. 00009
// reuses the ID of 00001.
class TitleListTest : public LogFixture {
protected:
    void SetUp() override
    {
        LogFixture::SetUp();
        app->shared.netSettings.autoBoardList = 0;
        app->shared.netSettings.autoIdList = 0;
        std::vector<std::string> lines{"\";ZZ\""};
        for (auto m :
             {BigModelMessage(0, "00002", "BBB00002", "二番"), BigModelMessage(0, "00001", "AAA00001", "一番")})
            lines.insert(lines.end(), m.begin(), m.end());
        lines.push_back("\";AA\"");
        auto m = BigModelMessage(0, "00009", "AAA00001", "別ボード");
        lines.insert(lines.end(), m.begin(), m.end());
        WriteLog("a.LOG", lines);
    }

    // TITLE.TXT sits in the log folder, the same place the title list command writes it.
    std::string TitlePath() const { return LogDir() + "TITLE.TXT"; }

    // An answer of 0 queues nothing, for writes where no question is expected.
    void WriteTitles(int answer = 0)
    {
        if (answer != 0) platform.Answer(answer);
        app->main().titleListItem.click();
    }

    // The items of a viewer's list, as CP932 lines.
    static std::string ListBytes(const ui::ComboBox& list)
    {
        // Builds the expected file bytes: every item of the list, in list order, as CP932 lines.
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return Cp932Lines(items);
    }
};

// The first write has no file to ask about and writes access order. Later writes ask about the
// existing file: No appends the board order, and Yes trashes the file and writes the tree order.
// The editor is started after each write.
TEST_F(TitleListTest, WritesTheListOfTheCurrentOrderAndOpensIt)
{
    ReadLog("a.LOG");
    LogViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    // The response tree as its builder leaves it: lines with their indent.
    for (const char* line :
         {"AA       00009  別ボード", "ZZ       00001  一番", "ZZ       00002  二番", "   ZZ 00002 返信"})
        viewer->treeOrderCombo.AddItem(line);

    WriteTitles();
    EXPECT_EQ(ReadBytes(TitlePath()), ListBytes(viewer->accessOrderCombo));
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].program, app->shared.editorPath);
    EXPECT_EQ(platform.launches[0].argument, TitlePath());

    // An existing list is continued (No, the default) ...
    app->shared.displayOrder = 1;
    // displayOrder 1 picks the board-order list. No appends it after the access-order list already
    // in the file.
    WriteTitles(ui::kAnswerNo);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "タイトルリスト用ファイルが存在します。\n\n削除し上書きしますか？ 　→ "
                                           "[はい]\n追加（アペンド）しますか？ → [いいえ]");
    EXPECT_EQ(platform.messages[0].style, 292);
    EXPECT_EQ(platform.messages[0].title, "ｵﾍﾟﾚｰﾀｶﾞｲﾀﾞﾝｽ");
    EXPECT_EQ(ReadBytes(TitlePath()), ListBytes(viewer->accessOrderCombo) + ListBytes(viewer->boardOrderCombo));
    EXPECT_TRUE(platform.trashed.empty());

    // ... or goes to the trash and is written anew (Yes).
    app->shared.displayOrder = 2;
    // displayOrder 2 picks the tree-order list. Yes sends the old file to the trash, and the file
    // then holds only the tree order.
    WriteTitles(ui::kAnswerYes);
    EXPECT_EQ(platform.trashed, std::vector<std::string>{TitlePath()});
    EXPECT_EQ(ReadBytes(TitlePath()), ListBytes(viewer->treeOrderCombo));
    // One editor launch per write, three in all.
    EXPECT_EQ(platform.launches.size(), 3u);
}

// With the log closed and a search open, the title list is written from the results viewer's list.
TEST_F(TitleListTest, SearchResultsWriteTheResultsList)
{
    ReadLog("a.LOG");
    const std::string logTitles = ListBytes(Viewer()->accessOrderCombo);
    app->main().closeLogItem.click();
    platform.OnModal("SearchDialog", [](ui::Form& f) {
        auto& io = static_cast<SearchDialog&>(f);
        io.addAllButton.click();
        // "CONTENTS" is in the list header that starts the next message, so it takes exactly one
        // message.
        io.searchTextBox.type("CONTENTS");
        io.okButton.click();
    });
    app->main().searchItem.click();
    SearchResultsViewer* results = app->loaded<SearchResultsViewer>();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->accessOrderCombo.ListCount(), 1);
    WriteTitles();
    EXPECT_EQ(ReadBytes(TitlePath()), ListBytes(results->accessOrderCombo));
    EXPECT_NE(ReadBytes(TitlePath()), logTitles);
}

// Yes is answered, but trashing fails. The second box names the file, which keeps its old bytes,
// and the editor is not started.
TEST_F(TitleListTest, AListThatCannotGoToTheTrashStaysAndNothingIsWritten)
{
    ReadLog("a.LOG");
    WriteBytes(TitlePath(), "old\r\n");
    platform.trashFails = true;
    platform.Answer(ui::kAnswerYes);
    platform.Answer(ui::kAnswerOk); // the trash failure
    WriteTitles();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[1].prompt.find(TitlePath()), std::string::npos);
    EXPECT_EQ(ReadBytes(TitlePath()), "old\r\n");
    EXPECT_TRUE(platform.launches.empty());
}

// A failed editor start is reported with the editor, the file and the launch error, but the list
// has already been written.
TEST_F(TitleListTest, FailuresToWriteOrToStartTheEditorAreTold)
{
    ReadLog("a.LOG");
    platform.launchFails = true;
    platform.Answer(ui::kAnswerOk);
    WriteTitles();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "エディター【" + app->shared.editorPath + "】でファイル【" + TitlePath() +
                                               "】を開けませんでした。\nno such program\n"
                                               "[設定]-[環境設定]の「エディター」を確認して下さい。");
    EXPECT_EQ(ReadBytes(TitlePath()), ListBytes(Viewer()->accessOrderCombo)); // the list is written all the same

    // The log folder is gone: nothing to open.
    std::filesystem::remove_all(LogDir());
    platform.launchFails = false;
    platform.Answer(ui::kAnswerOk);
    // With the log folder removed, writing fails. The box names TITLE.TXT and no editor is
    // launched.
    WriteTitles();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[1].prompt.find("TITLE.TXT"), std::string::npos);
    EXPECT_TRUE(platform.launches.empty());
}

} // namespace
