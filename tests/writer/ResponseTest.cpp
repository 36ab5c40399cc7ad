// Responses from the viewer (ﾚｽﾎﾟﾝｽ): each host's composition, byte for
// byte through the hand-over, and what refuses or stops one.
#include <filesystem>

#include "WriterFixture.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "viewer/MessageViewer.h"
#include "writer/TitleDialogs.h"

namespace {

using app::HostType;

// A BIG-Model info line under the response-board header: the answered
// number in brackets at bytes 36-43, the title from byte 44.
std::string ResponseInfo(const std::string& number, const std::string& sender, const std::string& replied,
                         const std::string& title)
{
    return InfoLine(number, sender, "[" + replied + "] " + title);
}

class ResponseTest : public WriterFixture {
protected:
    // ﾚｽﾎﾟﾝｽ on the viewer, the hand-over answered Yes.
    void Respond(viewer::LogViewer& viewer)
    {
        HandOver(true);
        viewer.respondButton.click();
    }
};

// BIG-Model, access order, a board response (kind 1), greeting with handle
// and ID: the title follows the ETB mark, the header names the board.
TEST_F(ResponseTest, BigModelBoardResponse)
{
    WriteIdList({"TARO0001 たろう"});
    WriteBoardList({";TEST", "テストボード"});
    const std::string info = ResponseInfo("00013", "TARO0001", "00012", "はじめまして");
    viewer::LogViewer& viewer =
        Read(HostType::BigModel, Join({{"\";TEST\"", BigModelHeader(1), info, "", "本文一行目", "本文二行目"}}));
    app->shared.netSettings.coprSel = 2;
    KeepTitle();
    Respond(viewer);
    EXPECT_EQ(ReadBytes(UploadPath()),
              Bytes(Join({{";TEST", "R", "00013", "\x17はじめまして",
                           "　【ボード名[TEST]の[00013]番のTARO0001(たろう)さんに対するレスポンス】",
                           "たろう[TARO0001]さん>", ">" + info, ">", ">本文一行目", ">本文二行目", ">", ""},
                          DefaultSignature(),
                          {"^", "Y", ";"}})));
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].prompt, "メッセージのタイトルを変更しますか？");
    EXPECT_EQ(platform.messages[0].style, ui::kMbYesNo | ui::kMbQuestion | ui::kMbDefaultButton2);
    EXPECT_EQ(platform.launches.size(), 1u);
}

// A changed title goes in; a board article (kind 0) is written as "W" on
// its own board, held to 21 characters.
TEST_F(ResponseTest, BigModelArticleWithChangedTitle)
{
    WriteIdList({"TARO0001 たろう"});
    WriteBoardList({";TEST", "テストボード"});
    const std::string info = InfoLine("00007", "TARO0001", "元の題");
    viewer::LogViewer& viewer = Read(HostType::BigModel, {"\";TEST\"", BigModelHeader(0), info, "", "本文"});
    platform.Answer(ui::kAnswerYes);
    platform.OnModal("TitleChangeDialog", [](ui::Form& f) {
        auto& d = static_cast<writer::TitleChangeDialog&>(f);
        EXPECT_EQ(d.titleBox.Text(), "元の題");
        EXPECT_NE(d.titleCountLabel.Caption().find("21文字"), std::string::npos);
        d.titleBox.type("新しい題");
        d.okButton.click();
    });
    Respond(viewer);
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 4u);
    EXPECT_EQ(
        Lines(upload.begin(), upload.begin() + 4),
        (Lines{";TEST", "W", "新しい題", "　【ボード名[TEST]の[00007]番のTARO0001(たろう)さんに対するレスポンス】"}));
}

// KTBBS, greeting with the handle: the header's handle comes from the ID
// list, the greeting's from the handle column of the list line.
TEST_F(ResponseTest, KtbbsResponseTakesTheGreetingHandleFromTheLog)
{
    WriteIdList({"TARO01 太郎"});
    WriteBoardList({"FREE", "フリーボード"});
    const Lines message = KtbbsMessage(12, "TARO01", "たろう", "はじめまして");
    viewer::LogViewer& viewer = Read(HostType::Ktbbs, Join({{"0001: FREE     フリーボード"}, message}));
    app->shared.netSettings.coprSel = 1;
    Respond(viewer);
    Lines quoted;
    for (const std::string& line : message) quoted.push_back(">" + line);
    EXPECT_EQ(ReadBytes(UploadPath()),
              Bytes(Join({{"ER;FREE;00012;Y", "　【ボード名[FREE]の[00012]番のTARO01(太郎)さんに対するレスポンス】",
                           "たろうさん>"},
                          quoted,
                          {">", ""},
                          DefaultSignature(),
                          {"//", "S"}})));
    EXPECT_EQ(platform.messages.size(), 1u); // the hand-over alone: no title question
}

// RTBBS answers the 4-digit number, with its title line and "Y".
TEST_F(ResponseTest, RtbbsResponseWritesTheFourDigitNumber)
{
    WriteIdList({"TARO01 たろう"});
    WriteBoardList({"FREE", "フリーボード"});
    const Lines message = {"Read summary #12/30",
                           "",
                           "Date    : 97/05/18 21:30",
                           "From    : TARO01    たろう",
                           "To      : ALL",
                           "Subject : はじめまして",
                           "",
                           "本文です。"};
    viewer::LogViewer& viewer = Read(HostType::Rtbbs, Join({{"#001 FREE     フリーボード"}, message, {"[RET]:"}}));
    KeepTitle();
    Respond(viewer);
    Lines quoted;
    for (const std::string& line : message) quoted.push_back(">" + line);
    EXPECT_EQ(ReadBytes(UploadPath()),
              Bytes(Join({{"BFREE|R|0012", "はじめまして", "Y",
                           "　【ボード名[FREE]の[0012]番のTARO01(たろう)さんに対するレスポンス】", "TARO01さん>"},
                          quoted,
                          {">", ""},
                          DefaultSignature(),
                          {"//", "W|0|Q"}})));
}

// 絵理香K版 asks whether to append: Yes answers by number, No writes the
// title; the header always names the ID and handle.
TEST_F(ResponseTest, ErikaAppendQuestion)
{
    WriteIdList({"ABC00012 あいこ"});
    WriteBoardList({"01", app::PadRight("BJ\\PC98", 12) + " ＰＣ９８ボード"});
    const std::string list = "01   12 97/05/18 21:30 ABC00012 (3) はじめまして";
    const Lines log = {"MAIN> B", "(BJ\\PC98) R", list, std::string(26, '-'), "本文です。", "MAIN> G"};
    app->shared.replyHeadHideId = 1;
    const Lines head = {"　【ボード名[01 BJ\\PC98]の[00012]番のABC00012(あいこ)さんに対するレスポンス】",
                        "ABC00012さん>", ">本文です。", ">", ""};
    for (bool append : {true, false}) {
        std::filesystem::remove(UploadPath());
        viewer::LogViewer& viewer = Read(HostType::ErikaK, log);
        platform.Answer(append ? ui::kAnswerYes : ui::kAnswerNo);
        Respond(viewer);
        const Lines command = append ? Lines{"   BJ\\PC98", "   BW 01 00012", "Y", ""}
                                     : Lines{"   BJ\\PC98", "   BW 01", " はじめまして", ""};
        EXPECT_EQ(ReadBytes(UploadPath()), Bytes(Join({command, head, DefaultSignature(), {"..", "   BJ\\"}})))
            << append;
        EXPECT_EQ(platform.messages[platform.messages.size() - 2].prompt,
                  "[は　い] アペンドで書き込みますか？\n[いいえ] アペンドしない書き込み(推奨)");
        app->main().closeLogItem.click();
    }
}

// Kinds that take no response are refused with their message, and nothing
// is written; the hand-over asks nothing.
TEST_F(ResponseTest, RefusedKinds)
{
    viewer::LogViewer& viewer = Read(
        HostType::BigModel, Join({{BigModelHeader(2), InfoLine("00001", "TARO0001", "私信"), "宛先: XXX", "", "本文"},
                                  BigModelMessage(3, "00002", "TARO0001", "電報"),
                                  BigModelMessage(4, "00003", "TARO0001", "ソフト"),
                                  {"\";SOFT\""},
                                  BigModelMessage(7, "00004", "TARO0001", "回答")}));
    const char* first[] = {"選択メッセージは、【メール】です。", "選択メッセージは、【電報】です。",
                           "選択メッセージは、【ソフトコーナー】です。",
                           "選択メッセージは、【質問コーナーの回答】です。"};
    ASSERT_EQ(viewer.accessOrderCombo.ListCount(), 4);
    for (int i = 0; i < 4; ++i) {
        viewer.accessOrderCombo.select(i);
        platform.Answer(ui::kAnswerOk);
        viewer.respondButton.click();
        EXPECT_EQ(platform.messages.back().prompt.substr(0, std::string(first[i]).size()), first[i]);
        EXPECT_NE(platform.messages.back().prompt.find("この【レスポンス】ボタンは使えません。"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(ComposePath()));
    EXPECT_TRUE(platform.launches.empty());
}

// The selected entry's own message is answered, never the first one that
// shares its 14-byte key; no entry selected writes nothing.
TEST_F(ResponseTest, AnswersTheSelectedEntrysOwnMessage)
{
    WriteIdList({"TARO0001 たろう", "JIRO0002 じろう"});
    WriteBoardList({";LONGBOAR", "長い名前のボード"});
    const std::string second = ResponseInfo("00001", "JIRO0002", "00009", "二つ目");
    viewer::LogViewer& viewer =
        Read(HostType::BigModel, Join({{"\";LONGBOARD1\""},
                                       BigModelMessage(0, "00001", "TARO0001", "一つ目"),
                                       {"\";LONGBOARD2\"", BigModelHeader(1), second, "", "返事"}}));
    ASSERT_EQ(viewer.boardOrderCombo.ListCount(), 2);
    ASSERT_EQ(viewer.accessOrderCombo.List(0).substr(0, 14), viewer.accessOrderCombo.List(1).substr(0, 14));
    app->main().displayOrderItems[1].click();
    viewer.boardOrderCombo.select(viewer.boardOrderCombo.List(0) == viewer.accessOrderCombo.List(1) ? 0 : 1);
    KeepTitle();
    Respond(viewer);
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 4u);
    EXPECT_EQ(Lines(upload.begin(), upload.begin() + 4), (Lines{";LONGBOAR", "R", "00001", "\x17二つ目"}));

    viewer.accessOrderCombo.SetListIndex(-1);
    app->main().displayOrderItems[0].click();
    viewer.respondButton.click();
    EXPECT_EQ(platform.messages.size(), 2u);
}

// An empty pane gives no number to answer: refused, nothing written.
TEST_F(ResponseTest, BlankNumberIsRefused)
{
    viewer::LogViewer& viewer = Read(HostType::BigModel, BigModelMessage(0, "00001", "TARO0001", "題"));
    viewer.accessOrderPane.SetText("");
    platform.Answer(ui::kAnswerOk);
    viewer.respondButton.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].prompt.find("【メッセージ番号】が読み取れません"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(ComposePath()));
}

// Missing ID and board lists: each lookup tells its miss, and the response
// is written with the handle and the board name empty.
TEST_F(ResponseTest, MissingListsAreToldAndWritingGoesOn)
{
    viewer::LogViewer& viewer =
        Read(HostType::BigModel, Join({{"\";TEST\""}, BigModelMessage(0, "00001", "TARO0001", "題")}));
    app->shared.replyHeadBoard = 1;
    app->shared.netSettings.coprSel = 1;
    KeepTitle();
    for (int i = 0; i < 3; ++i) platform.Answer(ui::kAnswerOk);
    Respond(viewer);
    const std::vector<std::string> prompts = platform.Prompts();
    ASSERT_EQ(prompts.size(), 5u);
    EXPECT_EQ(prompts[1], "IDLISTファイルに、『ＩＤ』が登録されていません。\n【ハンドル】が取得できませんでした。");
    EXPECT_EQ(prompts[2],
              "BDLISTファイルに、『ボートシンボル』が登録されていません。\n【ボード名】が取得できませんでした。");
    EXPECT_EQ(prompts[3], prompts[1]); // the greeting looks again
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 5u);
    EXPECT_EQ(upload[3], "　【ボード名[]の[00001]番のTARO0001()さんに対するレスポンス】");
    EXPECT_EQ(upload[4], "さん>");
}

// NIFTY-Serve keeps no boards in its list: the header's lookup is made
// (and misses) only when the header shows the board name.
TEST_F(ResponseTest, NiftyServeLooksTheBoardUpOnlyForItsName)
{
    WriteIdList({"GAA01234 たろう"});
    const Lines log = {"＜会議室 ３ パソコン通信全般 ＞ FCOMM03",
                       "00012/00034 GAA01234  " + app::PadRight("たろう", 16) + " はじめまして", "     97/05/18 21:30",
                       "本文", "表示終了"};
    viewer::LogViewer& viewer = Read(HostType::Nifty, log);
    ASSERT_GT(viewer.accessOrderCombo.ListCount(), 0);
    Respond(viewer);
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 1u);
    EXPECT_EQ(upload[0].substr(0, 3), "RE ");
    EXPECT_EQ(platform.messages.size(), 1u);

    app->shared.replyHeadBoard = 1;
    platform.Answer(ui::kAnswerOk);
    Respond(viewer);
    EXPECT_EQ(platform.messages.size(), 3u);
    EXPECT_TRUE(platform.messages[1].prompt.starts_with("BDLISTファイルに"));
}

// A leftover work file from an older run is not quoted: the response quotes
// the shown message alone, and the leftover goes.
TEST_F(ResponseTest, LeftoverWorkFileIsNotQuoted)
{
    WriteIdList({"TARO0001 たろう"});
    WriteBoardList({";TEST", "テストボード"});
    WriteBytes(app->shared.workFile, Bytes({"OLD WORK"}));
    viewer::LogViewer& viewer =
        Read(HostType::BigModel, Join({{"\";TEST\""}, BigModelMessage(0, "00001", "TARO0001", "題")}));
    KeepTitle();
    Respond(viewer);
    for (const std::string& line : UploadLines()) EXPECT_EQ(line.find("OLD WORK"), std::string::npos) << line;
    EXPECT_FALSE(std::filesystem::exists(app->shared.workFile));
}

// A full-width board code longer than 8 bytes is taken whole (up to its
// first blank, at most 8 characters), and the columns after it move with it.
TEST_F(ResponseTest, FullWidthBoardCodeIsTakenWhole)
{
    WriteIdList({"SYSOP 管理人"});
    WriteBoardList({"ＳＹＳＯＰ", "管理者連絡"});
    viewer::LogViewer& viewer =
        Read(HostType::Ktbbs,
             Join({{"0002: ＳＹＳＯＰ 管理者連絡"}, KtbbsMessage(1234, "SYSOP", "管理人", "お知らせ", "本文")}));
    Respond(viewer);
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 2u);
    EXPECT_EQ(upload[0], "ER;ＳＹＳＯＰ;01234;Y");
    EXPECT_EQ(upload[1], "　【ボード名[ＳＹＳＯＰ]の[01234]番のSYSOP(管理人)さんに対するレスポンス】");
    EXPECT_EQ(upload[2], "SYSOPさん>");
}

// A tree entry answers its own message: the title cut from the message's
// list line as access order cuts it, not the tree line's indented one; the
// quote from the tree's pane.
TEST_F(ResponseTest, TreeEntryTakesTheTitleFromTheMessage)
{
    WriteIdList({"HANAKO 花子", "JIRO 次郎"});
    WriteBoardList({"FREE", "フリーボード"});
    auto message = [](int number, const std::string& id, const std::string& title) {
        return Lines{"Read summary #" + std::to_string(number) + "/30",
                     "",
                     "Date    : 97/05/18 21:30",
                     "From    : " + app::PadRight(id, 10) + "なまえ",
                     "To      : ALL",
                     "Subject : " + title,
                     "",
                     "本文" + std::to_string(number),
                     "[RET]:"};
    };
    viewer::LogViewer& viewer = Read(HostType::Rtbbs, Join({{"#001 FREE     フリーボード"},
                                                            message(12, "TARO01", "はじめまして"),
                                                            message(13, "HANAKO", "Res [#12] はじめまして"),
                                                            message(14, "JIRO", "Res [#13] はじめまして")}));
    app->main().displayOrderItems[2].click();
    ASSERT_EQ(app->shared.displayOrder, 2);
    ASSERT_EQ(viewer.treeOrderCombo.ListCount(), 3);
    ASSERT_NE(viewer.treeOrderCombo.List(2).find("    はじめまして"), std::string::npos)
        << viewer.treeOrderCombo.List(2);
    viewer.treeOrderCombo.select(2);
    app->shared.netSettings.coprSel = 1; // a tree line has no handle column: the greeting looks it up
    KeepTitle();
    Respond(viewer);
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 6u);
    EXPECT_EQ(
        Lines(upload.begin(), upload.begin() + 6),
        (Lines{"BFREE|R|0014", "はじめまして", "Y", "　【ボード名[FREE]の[0014]番のJIRO(次郎)さんに対するレスポンス】",
               "次郎さん>", ">Read summary #14/30"}));
}

// The search results' viewer answers its hits the same way, each from the
// log it was found in.
TEST_F(ResponseTest, SearchResultsViewerAnswersToo)
{
    WriteIdList({"TARO0001 たろう"});
    WriteBoardList({";TEST", "テストボード"});
    const std::string log =
        WriteLog("HIT.LOG", Join({{"\";TEST\""}, BigModelMessage(0, "00007", "TARO0001", "見つけた題")}));
    const std::string info = InfoLine("00007", "TARO0001", "見つけた題");
    app->shared.logPath = dir.path() + "gone.LOG";
    // The hit is shown from its info line, the log's third line.
    const std::int64_t pos = app::SjisLength("\";TEST\"") + 2 + app::SjisLength(BigModelHeader(0)) + 2 + 1;
    viewer::SearchResultsViewer* hits = ShowHits({{log, pos, "TEST     " + info, 0}});
    ASSERT_NE(hits, nullptr);
    ASSERT_TRUE(hits->respondButton.Enabled());
    KeepTitle();
    HandOver(true);
    hits->respondButton.click();
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 4u);
    EXPECT_EQ(
        Lines(upload.begin(), upload.begin() + 4),
        (Lines{";TEST", "W", "見つけた題", "　【ボード名[TEST]の[00007]番のTARO0001(たろう)さんに対するレスポンス】"}));
}

} // namespace
