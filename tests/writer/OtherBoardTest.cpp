// Replies on another board from the viewer (別ﾎﾞｰﾄﾞ): the chosen board's
// new-message lines with the answered message's header, greeting and quote.
#include <filesystem>

#include "WriterFixture.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "viewer/MessageViewer.h"

namespace {

using app::HostType;

Lines Quote(const Lines& lines)
{
    Lines out;
    for (const std::string& line : lines) out.push_back(">" + line);
    out.emplace_back(">");
    out.emplace_back();
    return out;
}

constexpr const char* kCancelled =
    "【別ボードへＲＥＳ】を選択されましたが、【ボード選択】が［キャンセル］されましたので、中止しました。";

class OtherBoardTest : public WriterFixture {
protected:
    void Reply(viewer::LogViewer& viewer)
    {
        HandOver(true);
        viewer.otherBoardButton.click();
    }
};

// BIG-Model, a board response answered from board order, the header with
// the answered board's name: the new message goes on the chosen board.
TEST_F(OtherBoardTest, BigModelFromBoardOrder)
{
    WriteIdList({"TARO0001 たろう"});
    WriteBoardList({";TEST", "テストボード", ";OTHER", "別のボード"});
    const std::string info = InfoLine("00013", "TARO0001", "[00012] はじめまして");
    viewer::LogViewer& viewer = Read(HostType::BigModel, Join({{"\";TEST\""},
                                                               BigModelMessage(0, "00001", "HANA0002", "別の話"),
                                                               {BigModelHeader(1), info, "", "本文"}}));
    app->shared.replyHeadBoard = 1;
    app->main().displayOrderItems[1].click();
    viewer.boardOrderCombo.select(viewer.boardOrderCombo.List(0).find("00013") != std::string::npos ? 0 : 1);
    ChooseBoardRow(1);
    KeepTitle();
    Reply(viewer);
    EXPECT_EQ(ReadBytes(UploadPath()),
              Bytes(Join(
                  {{";OTHER", "W", "はじめまして",
                    "　【ボード名[テストボード]の[00013]番のTARO0001(たろう)さんに対するレスポンス】", "TARO0001さん>"},
                   Quote({info, "", "本文"}),
                   DefaultSignature(),
                   {"^", "Y", ";"}})));
    EXPECT_EQ(platform.modalsRun, Lines{"BoardSelectionDialog"});
}

// KTBBS: the title from the list line, the 60-byte limit, "EW;" lines.
TEST_F(OtherBoardTest, KtbbsOnAnotherBoard)
{
    WriteIdList({"TARO01 太郎"});
    WriteBoardList({"FREE", "フリーボード", "CHAT", "雑談"});
    viewer::LogViewer& viewer = Read(
        HostType::Ktbbs, Join({{"0001: FREE     フリーボード"}, KtbbsMessage(12, "TARO01", "たろう", "はじめまして")}));
    app->shared.netSettings.coprSel = 2;
    ChooseBoardRow(1);
    platform.Answer(ui::kAnswerYes);
    platform.OnModal("TitleChangeDialog", [](ui::Form& f) {
        auto& d = static_cast<ui::Form&>(f);
        auto* label = dynamic_cast<ui::Label*>(d.FindControl("titleCountLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_NE(label->Caption().find("30文字"), std::string::npos);
        dynamic_cast<ui::CommandButton*>(d.FindControl("okButton"))->click();
    });
    Reply(viewer);
    EXPECT_EQ(ReadBytes(UploadPath()),
              Bytes(Join({{"EW;CHAT", "はじめまして", "Y",
                           "　【ボード名[FREE]の[00012]番のTARO01(太郎)さんに対するレスポンス】", "太郎[TARO01]さん>"},
                          Quote(KtbbsMessage(12, "TARO01", "たろう", "はじめまして")),
                          DefaultSignature(),
                          {"//", "S"}})));
}

TEST_F(OtherBoardTest, NiftyServeIsRefusedWithoutHandOver)
{
    const Lines log = {"＜会議室 ３ パソコン通信全般 ＞ FCOMM03",
                       "00012/00034 GAA01234  " + app::PadRight("たろう", 16) + " はじめまして", "     97/05/18 21:30",
                       "本文", "表示終了"};
    viewer::LogViewer& viewer = Read(HostType::Nifty, log);
    WriteBytes(ComposePath(), "LEFT\r\n"); // not handed over here
    platform.Answer(ui::kAnswerOk);
    viewer.otherBoardButton.click();
    EXPECT_EQ(platform.Prompts(),
              Lines{"現在のﾊﾞｰｼﾞｮﾝでは、NIFTY-Serveのログファイルは、「別ボード」に移動できません。"});
    EXPECT_TRUE(platform.modalsRun.empty());
}

// A mail is refused before the board dialog; ｷｬﾝｾﾙ and the close box stop
// with the cancel message, a board without a symbol (";" alone, blanks, an
// empty line) with the message that names it; nothing is written.
TEST_F(OtherBoardTest, RefusalAndCancels)
{
    WriteBoardList({";", "記号のないボード", ";   ", "空白のボード", "", "空行のボード", ";TEST", "テストボード"});
    viewer::LogViewer& viewer = Read(
        HostType::BigModel, Join({{BigModelHeader(2), InfoLine("00001", "TARO0001", "私信"), "宛先: XXX", "", "本文"},
                                  {"\";TEST\""},
                                  BigModelMessage(0, "00002", "TARO0001", "記事")}));
    viewer.accessOrderCombo.select(0);
    platform.Answer(ui::kAnswerOk);
    viewer.otherBoardButton.click();
    EXPECT_EQ(platform.Prompts().back(),
              "選択メッセージは、【メール】です。\nこの【別ボードへRES】ボタンは使えません。\n"
              "メールの返事は、\n【メール】ボタンを使って下さい。");
    EXPECT_TRUE(platform.modalsRun.empty());

    viewer.accessOrderCombo.select(1);
    CancelBoard();
    platform.OnModal("BoardSelectionDialog", [](ui::Form& f) { f.userClose(); });
    for (int i = 0; i < 2; ++i) {
        platform.Answer(ui::kAnswerOk);
        viewer.otherBoardButton.click();
        EXPECT_EQ(platform.Prompts().back(), kCancelled);
    }
    for (int row = 0; row < 3; ++row) {
        ChooseBoardRow(row);
        platform.Answer(ui::kAnswerOk);
        viewer.otherBoardButton.click();
        EXPECT_EQ(platform.Prompts().back(),
                  "選択されたボードは、【ボードリスト】にシンボルがありませんので、中止しました。")
            << row;
    }
    EXPECT_EQ(platform.messages.size(), 6u); // the title question was never asked
    EXPECT_FALSE(std::filesystem::exists(ComposePath()));
    EXPECT_TRUE(platform.launches.empty());
}

// A work file a killed run left behind goes when the reply ends, whether it
// was written or cancelled.
TEST_F(OtherBoardTest, LeftoverWorkFileGoes)
{
    WriteIdList({"TARO0001 たろう"});
    WriteBoardList({";TEST", "テストボード"});
    viewer::LogViewer& viewer =
        Read(HostType::BigModel, Join({{"\";TEST\""}, BigModelMessage(0, "00001", "TARO0001", "題")}));
    WriteBytes(app->shared.workFile, "OLD WORK\r\n");
    ChooseBoardRow(0);
    KeepTitle();
    Reply(viewer);
    EXPECT_FALSE(std::filesystem::exists(app->shared.workFile));
    for (const std::string& line : UploadLines()) EXPECT_EQ(line.find("OLD WORK"), std::string::npos) << line;

    WriteBytes(app->shared.workFile, "OLD WORK\r\n");
    CancelBoard();
    platform.Answer(ui::kAnswerOk);
    viewer.otherBoardButton.click();
    EXPECT_FALSE(std::filesystem::exists(app->shared.workFile));
}

// A depth-2 tree entry on KTBBS: the title as the message's list line holds
// it, without the tree's four indentation blanks.
TEST_F(OtherBoardTest, TreeEntryTitleHasNoIndentation)
{
    WriteIdList({"TARO01 たろう", "HANAKO はなこ", "JIRO じろう"});
    WriteBoardList({"FREE", "フリーボード", "CHAT", "雑談"});
    viewer::LogViewer& viewer = Read(HostType::Ktbbs, Join({{"0001: FREE     フリーボード"},
                                                            KtbbsMessage(1, "TARO01", "たろう", "はじめまして"),
                                                            {""},
                                                            KtbbsMessage(2, "HANAKO", "はなこ", "Re:1)はじめまして"),
                                                            {""},
                                                            KtbbsMessage(3, "JIRO", "じろう", "Re:2)はじめまして"),
                                                            {""}}));
    app->main().displayOrderItems[2].click();
    ASSERT_EQ(viewer.treeOrderCombo.ListCount(), 3);
    ASSERT_NE(viewer.treeOrderCombo.List(2).find("    はじめまして"), std::string::npos)
        << viewer.treeOrderCombo.List(2);
    viewer.treeOrderCombo.select(2);
    ChooseBoardRow(1);
    KeepTitle();
    Reply(viewer);
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 6u);
    EXPECT_EQ(
        Lines(upload.begin(), upload.begin() + 4),
        (Lines{"EW;CHAT", "はじめまして", "Y", "　【ボード名[FREE]の[00003]番のJIRO(じろう)さんに対するレスポンス】"}));
    EXPECT_EQ(upload[5], ">" + KtbbsMessageLine(3, "JIRO", "じろう"));
}

// A full-width board code is named whole in the header.
TEST_F(OtherBoardTest, FullWidthOriginalBoardIsNamedWhole)
{
    WriteIdList({"SYSOP 管理人"});
    WriteBoardList({"ＳＹＳＯＰ", "管理者連絡", "CHAT", "雑談"});
    viewer::LogViewer& viewer =
        Read(HostType::Ktbbs,
             Join({{"0002: ＳＹＳＯＰ 管理者連絡"}, KtbbsMessage(1234, "SYSOP", "管理人", "お知らせ", "本文")}));
    ChooseBoardRow(1);
    KeepTitle();
    Reply(viewer);
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 4u);
    EXPECT_EQ(Lines(upload.begin(), upload.begin() + 4),
              (Lines{"EW;CHAT", "お知らせ", "Y",
                     "　【ボード名[ＳＹＳＯＰ]の[01234]番のSYSOP(管理人)さんに対するレスポンス】"}));
}

} // namespace
