// Mail replies from the viewer (ﾒｰﾙ): the worked entries of the hosts byte
// for byte through the hand-over, in the three display orders of both
// viewers, and what asks, refuses or stops a reply.
#include <algorithm>
#include <filesystem>

#include "MailFixture.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "writer/TitleDialogs.h"

namespace {

using app::HostType;

// A KTBBS log: the board FREE with a message and a response to it.
Lines KtbbsBoardLog()
{
    return Join({{"0001: FREE     フリーボード"},
                 KtbbsMessage(1, "TARO01", "たろう", "はじめまして", "  字下げの一行目"),
                 {""},
                 KtbbsMessage(2, "HANAKO", "はなこ", "Re:1)はじめまして", "  お返事です。")});
}

// A BIG-Model mail: list header, info line, the addressee, an empty line and the text.
Lines BigModelMail(const std::string& number, const std::string& sender, const std::string& title,
                   const std::string& text)
{
    return {BigModelHeader(2), InfoLine(number, sender, title), "宛先 : TOMAL001", "", text};
}

// A NIFTY-Serve mail line: handle 5-20, ID 23-30, the date; then its subject.
Lines NiftyMail(const std::string& id, const std::string& subject)
{
    return {"001 " + app::PadRight("ゲートウェイ", 16) + "  " + app::PadRight(id, 8) + std::string(10, ' ') +
                "97/05/18 21:30",
            "    件名: " + subject, "メールの本文",
            "受信後 (1:削除  2:保存  3:返信  4:返信＋削除  5:転送  6:転送＋削除  E:終了)"};
}

class MailReplyTest : public MailFixture {};

} // namespace

// A BIG-Model mail answered with broadcast mail on and three recipients:
// the author preset, two typed; the recipient lines with their follow
// lines, the title, the broadcast list, the greeting by ID and the quote.
TEST_F(MailReplyTest, BigModelMailToThreeRecipients)
{
    viewer::LogViewer& viewer = Read(HostType::BigModel, BigModelMail("00003", "SYS00001", "ようこそ", "本文です。"));
    app->shared.netSettings.groupMail = 1;
    std::vector<std::string> preset;
    KeepTitle();
    ChooseRecipients({"ABC00002", "XYZ00009"}, &preset);
    MailReply(viewer);
    EXPECT_EQ(preset, std::vector<std::string>{"SYS00001"});
    const std::string info = InfoLine("00003", "SYS00001", "ようこそ");
    EXPECT_EQ(ReadBytes(UploadPath()), Bytes(Join({{"M",
                                                    "W",
                                                    "ABC00002",
                                                    "Y",
                                                    "Y",
                                                    "SYS00001",
                                                    "Y",
                                                    "Y",
                                                    "XYZ00009",
                                                    "Y",
                                                    "N",
                                                    "ようこそ",
                                                    "--< 同報ﾒｰﾙ宛先ﾘｽﾄ >--------------------------------------",
                                                    "ABC00002  SYS00001  XYZ00009  ",
                                                    std::string(58, '-'),
                                                    "SYS00001さん>",
                                                    ">" + info,
                                                    ">宛先 : TOMAL001",
                                                    ">",
                                                    ">本文です。",
                                                    ">",
                                                    ""},
                                                   DefaultSignature(),
                                                   {"^", "Y"}})));
    EXPECT_EQ(platform.launches.size(), 1u);
    EXPECT_FALSE(app::textfile::FileExists(app->shared.workFile));
    EXPECT_FALSE(app::textfile::FileExists(ComposePath()));
}

// A KTBBS board response answered in each display order: the same entry,
// its title and author from the message's own list line (never the tree's
// indented one), the greeting with handle and ID, the quote left-trimmed.
TEST_F(MailReplyTest, KtbbsBoardResponseInEveryOrder)
{
    WriteIdList({"HANAKO はなこさん"});
    viewer::LogViewer& viewer = Read(HostType::Ktbbs, KtbbsBoardLog(), 1);
    app->shared.netSettings.coprSel = 2;
    app->shared.trimQuoted = 1;
    const std::string expected =
        Bytes(Join({{"EM;HANAKO;0", "はじめまして", "Y", "はなこさん[HANAKO]さん>"},
                    {">Message No   2 97/05/18 HANAKO はなこ", ">日付: 97/05/18 21:30", ">題名: Re:1)はじめまして",
                     ">" + std::string(40, '-'), ">お返事です。", ">", ""},
                    DefaultSignature(),
                    {"//", "S"}}));
    for (int order : {0, 1, 2}) {
        SCOPED_TRACE(order);
        app->main().displayOrderItems[order].click();
        ASSERT_EQ(app->shared.displayOrder, order);
        ui::ComboBox& list = viewer.TitleList(order);
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).find("HANAKO") != std::string::npos) list.select(i);
        ASSERT_EQ(viewer.SelectedMessage(order), 1);
        // The tree indents the response; the entry's title does not carry it.
        if (order == 2) {
            EXPECT_NE(list.List(list.ListIndex()).find("HANAKO     はじめまして"), std::string::npos);
        }
        ReplyAfterYes(viewer);
        EXPECT_EQ(ReadBytes(UploadPath()), expected);
    }
}

// A NIFTY-Serve internet mail is answered in the internet form; a board
// message of an "INT" author keeps the plain address line.
TEST_F(MailReplyTest, NiftyServeInternetMailAndBoardMessage)
{
    const Lines log = Join({{"＜会議室 ３ パソコン通信全般 ＞ FCOMM03",
                             "00012/00034 INTRO001  " + app::PadRight("いんとろ", 16) + " はじめまして",
                             "     97/05/18 21:30", "本文", "表示終了"},
                            NiftyMail("INTERNET", "Re: ご案内")});
    viewer::LogViewer& viewer = Read(HostType::Nifty, log, 1);
    ASSERT_EQ(app->shared.messages.at(1).kind, 2);
    KeepTitle();
    ChooseRecipients({});
    MailReply(viewer);
    EXPECT_EQ(ReadBytes(UploadPath()),
              Bytes(Join({{"TO:INET:INTERNET< internetの送り先IDを確認して >", "SUB:Re: ご案内", "INTERNETさん>",
                           ">001 ゲートウェイ      INTERNET          97/05/18 21:30", ">    件名: Re: ご案内",
                           ">メールの本文", ">", ""},
                          DefaultSignature(),
                          {"/POST"}})));

    viewer.accessOrderCombo.select(0);
    const Lines upload = ReplyAfterYes(viewer);
    ASSERT_GE(upload.size(), 3u);
    EXPECT_EQ(Lines(upload.begin(), upload.begin() + 3), (Lines{"TO:INTRO001", "SUB:はじめまして", "INTRO001さん>"}));
}

// A MASH board response: "postm" with the author, then the title line, as
// a mail answered on MASH writes it.
TEST_F(MailReplyTest, MashBoardResponseWritesItsTitleLine)
{
    const std::string idLine = app::PadRight("Date : 97/05/18 21:30:00", 48) + "XYZ00034 (はなこ)";
    viewer::LogViewer& viewer = Read(HostType::Mash, {"<<MASH>> ﾒｲﾝｺﾏﾝﾄﾞ (? でﾍﾙﾌﾟ) : R", "<PC98>", "Note    12",
                                                      "[ RESPONSE:    12 ]", "Title: Re: はじめまして", idLine, "",
                                                      "お返事です。", "<<MASH>> ﾒｲﾝｺﾏﾝﾄﾞ (? でﾍﾙﾌﾟ) : G"});
    ASSERT_EQ(app->shared.messages.size(), 1u);
    platform.Answer(ui::kAnswerYes);
    KeepTitle();
    ChooseRecipients({});
    MailReply(viewer);
    EXPECT_EQ(ReadBytes(UploadPath()), Bytes(Join({{"postm XYZ00034", "Re: はじめまして", "XYZ00034さん>"},
                                                   {">Note    12", ">[ RESPONSE:    12 ]", ">Title: Re: はじめまして",
                                                    ">" + idLine, ">", ">お返事です。", ">", ""},
                                                   DefaultSignature(),
                                                   {".", "w"}})));
}

// Each greeting style with an author the ID list lacks: by ID no lookup is
// made; with the handle the miss is told and the handle is empty.
TEST_F(MailReplyTest, GreetingStylesWithTheAuthorMissingFromTheIdList)
{
    WriteIdList({"OTHER01 ほか"});
    viewer::LogViewer& viewer = Read(HostType::Ktbbs, KtbbsBoardLog(), 1);
    const std::string miss = "IDLISTファイルに、『ＩＤ』が登録されていません。\n【ハンドル】が取得できませんでした。";
    const std::vector<std::pair<int, std::string>> styles = {{0, "HANAKOさん>"}, {1, "さん>"}, {2, "[HANAKO]さん>"}};
    for (const auto& [style, greeting] : styles) {
        SCOPED_TRACE(style);
        app->shared.netSettings.coprSel = style;
        app::textfile::RemoveFile(UploadPath());
        platform.messages.clear();
        platform.Answer(ui::kAnswerYes);
        KeepTitle();
        ChooseRecipients({});
        if (style != 0) platform.Answer(ui::kAnswerOk);
        MailReply(viewer);
        const Lines upload = UploadLines();
        ASSERT_GE(upload.size(), 4u);
        EXPECT_EQ(upload[3], greeting);
        const std::vector<std::string> prompts = platform.Prompts();
        EXPECT_EQ(std::count(prompts.begin(), prompts.end(), miss), style == 0 ? 0 : 1);
    }
}

// An empty shown text is quoted as the mark alone and the empty line.
TEST_F(MailReplyTest, EmptyShownText)
{
    viewer::LogViewer& viewer = Read(HostType::Ktbbs, KtbbsBoardLog(), 1);
    viewer.accessOrderPane.SetText("");
    ReplyAfterYes(viewer);
    EXPECT_EQ(
        ReadBytes(UploadPath()),
        Bytes(Join({{"EM;HANAKO;0", "はじめまして", "Y", "HANAKOさん>", ">", ""}, DefaultSignature(), {"//", "S"}})));
}

// A board field longer than 8 bytes moves the columns the author and the
// title are cut from.
TEST_F(MailReplyTest, LongBoardFieldKeepsAuthorAndTitleWhole)
{
    viewer::LogViewer& viewer =
        Read(HostType::Nifty, {"＜会議室 ４ 趣味 ＞ 趣味の広場６",
                               "00001/00034 PFA01234  " + app::PadRight("しろう", 16) + " 長い名前の会議室",
                               "     97/05/18 21:30", "本文", "表示終了"});
    ASSERT_EQ(app->shared.messages.size(), 1u);
    std::vector<std::string> preset;
    platform.Answer(ui::kAnswerYes);
    KeepTitle();
    ChooseRecipients({}, &preset);
    MailReply(viewer);
    EXPECT_EQ(preset, std::vector<std::string>{"PFA01234"});
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 2u);
    EXPECT_EQ(Lines(upload.begin(), upload.begin() + 2), (Lines{"TO:PFA01234", "SUB:長い名前の会議室"}));
}

// The viewer of search results answers its hits in its own orders, from its
// own lists and panes.
TEST_F(MailReplyTest, SearchResultsViewerAnswersInItsOrders)
{
    ActivateNetwork(HostType::Ktbbs);
    const std::string log = WriteLog("HIT.LOG", KtbbsBoardLog());
    ReadLog("HIT.LOG");
    const std::vector<app::Message> table = app->shared.messages;
    app->main().closeLogItem.click();
    platform.modalsRun.clear();
    std::vector<Hit> hits;
    for (const app::Message& m : table) hits.push_back({log, m.pos, m.title, m.kind});
    viewer::SearchResultsViewer* found = ShowHits(hits);
    ASSERT_NE(found, nullptr);
    for (int order : {0, 1, 2}) {
        SCOPED_TRACE(order);
        app->main().displayOrderItems[order].click();
        ui::ComboBox& list = found->TitleList(order);
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).find("TARO01") != std::string::npos) list.select(i);
        const Lines upload = ReplyAfterYes(*found);
        ASSERT_GE(upload.size(), 5u);
        EXPECT_EQ(Lines(upload.begin(), upload.begin() + 5),
                  (Lines{"EM;TARO01;0", "はじめまして", "Y", "TARO01さん>", ">Message No   1 97/05/18 TARO01 たろう"}));
    }
}

// In a reply the preset author counts towards the host's limit: KTBBS
// takes 15 typed IDs beside it, NIFTY-Serve 9; the next is refused.
TEST_F(MailReplyTest, PresetAuthorCountsTowardsTheRecipientLimit)
{
    struct Case {
        HostType host;
        Lines log;
        int message;
        std::size_t limit;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {HostType::Ktbbs, KtbbsBoardLog(), 1, 16, "同報メールは、最大１６人までです。(KTBBSの仕様)"},
        {HostType::Nifty, NiftyMail("GAA00001", "ご案内"), 0, 10,
         "同報メールは、最大１０人までです。(NIFTY-Serveの仕様)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.host));
        viewer::LogViewer& viewer = Read(c.host, c.log, c.message);
        platform.messages.clear();
        std::vector<std::string> typed;
        for (std::size_t i = 1; i <= c.limit; ++i) typed.push_back("GBB000" + std::to_string(10 + i));
        std::vector<std::string> preset;
        std::vector<std::string> box;
        platform.OnModal("RecipientDialog", [&](ui::Form& f) {
            auto& dialog = static_cast<addressing::RecipientDialog&>(f);
            for (int i = 0; i < dialog.recipientList.ListCount(); ++i) preset.push_back(dialog.recipientList.List(i));
            for (const std::string& id : typed) {
                dialog.typedIdBox.type(id);
                dialog.typedIdBox.typeKey(U'\r');
            }
            for (int i = 0; i < dialog.recipientList.ListCount(); ++i) box.push_back(dialog.recipientList.List(i));
            dialog.cancelButton.click();
        });
        if (c.host == HostType::Ktbbs) platform.Answer(ui::kAnswerYes); // the board message's kind question
        KeepTitle();
        platform.Answer(ui::kAnswerOk);
        viewer.mailButton.click();
        ASSERT_EQ(preset.size(), 1u);
        ASSERT_EQ(box.size(), c.limit);
        // The box is sorted: the preset stands in it, the last typed ID does not.
        EXPECT_NE(std::find(box.begin(), box.end(), preset.front()), box.end());
        EXPECT_EQ(std::find(box.begin(), box.end(), typed.back()), box.end());
        EXPECT_EQ(platform.Prompts().back(), c.refusal);
        EXPECT_FALSE(app::textfile::FileExists(ComposePath()));
        app->main().closeLogItem.click();
    }
}
