// A new article from the main window: board, title, markers, signature and
// end lines, handed over to the upload file.
#include <algorithm>
#include <filesystem>

#include "WriterFixture.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "network/BoardSelectionDialog.h"
#include "writer/NewArticle.h"
#include "writer/TitleDialogs.h"

namespace {

using app::HostType;

class NewArticleTest : public WriterFixture {
protected:
    void SetHost(HostType host)
    {
        app->shared.netSettings.hostType = host;
        app->main().NoLogState(true);
    }
};

// Each host's article, typed and handed over with Yes: the upload file
// holds exactly its lines.
TEST_F(NewArticleTest, CompositionPerHost)
{
    struct Case {
        HostType host;
        Lines boardList;
        Lines head;
        Lines tail;
    } cases[] = {
        {HostType::BigModel, {";TEST", "テストボード"}, {";TEST", "W", "題名"}, {"^", "Y", ";"}},
        {HostType::Pidius, {";PC", "パソコン"}, {";PC", "W", "題名"}, {"^", "Y", ";"}},
        {HostType::Ktbbs, {"CHAT", "雑談"}, {"EW;CHAT", "題名", "Y"}, {"//", "S"}},
        {HostType::Rtbbs, {"12", "雑談"}, {"B12|E", "題名", "Y"}, {"//", "W|0|Q"}},
        {HostType::Vs, {"CHAT", "雑談"}, {"DW;CHAT", "題名", "Y"}, {"/ES"}},
        {HostType::Mash, {"general.talk", "雑談"}, {"post general.talk", "題名"}, {".", "w"}},
        {HostType::ErikaK,
         {"01", app::PadRight("一般", 12) + " 雑談ボード"},
         {"   一般", "   BW 01", " 題名", ""},
         {"..", "   BJ\\"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(UploadPath());
        SetHost(c.host);
        WriteBoardList(c.boardList);
        ChooseBoardRow(0);
        EnterTitle("題名");
        HandOver(true);
        ClickTool("board");
        EXPECT_EQ(ReadBytes(UploadPath()), Bytes(Join({c.head, DefaultMarkers(), DefaultSignature(), c.tail})))
            << "host " << app::HostNumber(c.host);
        ASSERT_FALSE(platform.launches.empty());
        EXPECT_EQ(platform.launches.back().program, "xdg-open");
        EXPECT_EQ(platform.launches.back().argument, ComposePath());
        EXPECT_FALSE(std::filesystem::exists(ComposePath()));
    }
}

// NIFTY-Serve asks for the title alone.
// A title typed with a character Shift-JIS lacks: the box refuses it and
// names it, a paste holding it is refused whole, and the count shows the
// bytes the title line is written in.
TEST_F(NewArticleTest, TheTitleTakesShiftJisOnlyAndCountsItsBytesAsWritten)
{
    SetHost(HostType::BigModel);
    WriteBoardList({";TEST", "テストボード"});
    ChooseBoardRow(0);
    std::string count;
    platform.OnModal("TitleEntryDialog", [&](ui::Form& f) {
        auto& dialog = static_cast<writer::TitleEntryDialog&>(f);
        for (char32_t key : std::u32string(U"Price €5円ｱ")) dialog.titleBox.typeKey(key);
        dialog.titleBox.type(dialog.titleBox.Text() + "€");
        count = dialog.titleCountLabel.Caption();
        dialog.okButton.click();
    });
    platform.Answer(ui::kAnswerOk); // the typed €
    platform.Answer(ui::kAnswerOk); // the pasted one
    HandOver(true);
    ClickTool("board");
    std::vector<std::string> prompts = platform.Prompts();
    ASSERT_GE(prompts.size(), 2u);
    prompts.resize(2);
    EXPECT_EQ(prompts, std::vector<std::string>(2, "「€」は Shift-JIS にない文字のため使えません。"));
    // 10 bytes: 円 two, ｱ one; a new BIG-Model article takes 17 characters.
    EXPECT_EQ(count, " 5文字(ﾀｲﾄﾙは、17文字以内です)");
    const std::string upload = ReadBytes(UploadPath());
    EXPECT_EQ(upload.substr(0, upload.find("\r\n", 9) + 2), ";TEST\r\nW\r\nPrice 5\x89\x7E\xB1\r\n");
}

TEST_F(NewArticleTest, NiftyServeWritesSubjectAndPost)
{
    SetHost(HostType::Nifty);
    EnterTitle("題名");
    HandOver(true);
    app->main().newArticleItem.click();
    EXPECT_EQ(ReadBytes(UploadPath()), Bytes(Join({{"SUB:題名"}, DefaultMarkers(), DefaultSignature(), {"/POST"}})));
}

TEST_F(NewArticleTest, EmptyOrMissingBoardListIsToldAndNothingIsWritten)
{
    for (const char* bytes : std::initializer_list<const char*>{"", ";\r\n", nullptr}) {
        std::filesystem::remove(BoardListPath());
        if (bytes) WriteBytes(BoardListPath(), bytes);
        platform.Answer(ui::kAnswerOk);
        app->main().newArticleItem.click();
        EXPECT_EQ(platform.messages.back().prompt,
                  "ﾎﾞｰﾄﾞﾘｽﾄを初期化して下さい。\n該当ﾈｯﾄﾜｰｸのﾛｸﾞﾌｧｲﾙを一度読んでください。");
        EXPECT_EQ(platform.messages.back().title, "TOMAL97");
        EXPECT_EQ(platform.messages.back().style, ui::kMbExclamation);
    }
    EXPECT_TRUE(platform.modalsRun.empty());
    EXPECT_FALSE(std::filesystem::exists(ComposePath()));
}

// ｷｬﾝｾﾙ in either dialog: nothing is written and the hand-over asks
// nothing.
TEST_F(NewArticleTest, CancelsWriteNothing)
{
    WriteBoardList({";TEST", "テストボード"});
    CancelBoard();
    app->main().newArticleItem.click();
    ChooseBoardRow(0);
    CancelTitle();
    app->main().newArticleItem.click();
    SetHost(HostType::Nifty);
    CancelTitle();
    app->main().newArticleItem.click();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(platform.launches.empty());
    EXPECT_FALSE(std::filesystem::exists(ComposePath()));
}

// A chosen board whose symbol line holds no symbol (";" alone, blanks, an
// empty line; for KTBBS the bare symbol line) is refused by name after OK
// and after a double-click; no title is asked, nothing written.
TEST_F(NewArticleTest, ABoardWithoutASymbolIsRefusedByName)
{
    struct Case {
        HostType host;
        Lines boardList;
    } cases[] = {
        {HostType::BigModel, {";", "記号のないボード", ";   ", "空白のボード", "", "空行のボード", ";TEST", "テスト"}},
        {HostType::Ktbbs, {"  ", "空白のボード", "", "空行のボード", "CHAT", "雑談"}},
    };
    for (const Case& c : cases) {
        SetHost(c.host);
        WriteBoardList(c.boardList);
        const int rows = static_cast<int>(c.boardList.size()) / 2 - 1;
        for (int row = 0; row < rows; ++row) {
            for (bool doubleClick : {false, true}) {
                SCOPED_TRACE("host " + std::to_string(app::HostNumber(c.host)) + " row " + std::to_string(row));
                platform.OnModal("BoardSelectionDialog", [row, doubleClick](ui::Form& f) {
                    auto& dialog = static_cast<network::BoardSelectionDialog&>(f);
                    if (doubleClick) {
                        dialog.boardList.dblClick(row);
                        return;
                    }
                    dialog.boardList.select(row);
                    dialog.okButton.click();
                });
                platform.Answer(ui::kAnswerOk);
                app->main().newArticleItem.click();
                ASSERT_FALSE(platform.messages.empty());
                EXPECT_EQ(platform.messages.back().prompt,
                          "選択されたボードは、【ボードリスト】にシンボルがありませんので、中止しました。");
                EXPECT_EQ(platform.messages.back().style, ui::kMbInformation);
                EXPECT_EQ(platform.messages.back().title, "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ");
            }
        }
    }
    EXPECT_EQ(platform.messages.size(), 10u);
    EXPECT_EQ(std::count(platform.modalsRun.begin(), platform.modalsRun.end(), "TitleEntryDialog"), 0);
    EXPECT_TRUE(platform.launches.empty());
    EXPECT_FALSE(std::filesystem::exists(ComposePath()));
}

// A composition left from an interrupted run is handed over with the new
// one; "後で入力" gives the placeholder; markers switched off leave the
// signature right after the command lines.
TEST_F(NewArticleTest, LeftoverCompositionIsExtended)
{
    WriteBoardList({";TEST", "テストボード"});
    WriteBytes(ComposePath(), "OLD\r\n");
    app->shared.bodyMarkOff1 = app->shared.bodyMarkOff2 = app->shared.bodyMarkOff3 = 1;
    ChooseBoardRow(0);
    TitleLater();
    HandOver(true);
    app->main().newArticleItem.click();
    EXPECT_EQ(
        ReadBytes(UploadPath()),
        Bytes(Join({{"OLD", ";TEST", "W", "※タイトル行・入力して下さい※"}, DefaultSignature(), {"^", "Y", ";"}})));
}

TEST_F(NewArticleTest, CommandsAreOnOnceANetworkIsActive)
{
    app::MainWindow& mainWindow = app->main();
    EXPECT_TRUE(mainWindow.newArticleItem.Enabled());
    EXPECT_TRUE(ToolEnabled("board"));
    EXPECT_TRUE(mainWindow.editUploadFileItem.Enabled());
    EXPECT_TRUE(ToolEnabled("ed"));
}

} // namespace
