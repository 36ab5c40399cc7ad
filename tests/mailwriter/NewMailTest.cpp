// New mail (宛先 under ﾒｰﾙ, the toolbar's "mail"): each host's entry byte
// for byte through the hand-over, the recipient limits of the real
// recipient dialog, and what a cancel leaves.
#include "MailFixture.h"
#include "app/MainWindow.h"
#include "app/TextFile.h"
#include "writer/TitleDialogs.h"

namespace {

using app::HostType;

const std::string kOpening = "--< 同報ﾒｰﾙ宛先ﾘｽﾄ >--------------------------------------";
const std::string kRule(58, '-');
const char* const kHandOver =
    "起動したエディターを終了してから操作して下さい。\n\n作成文章を一括アップロード用ファイルに追加しますか？";

class NewMailTest : public MailFixture {
protected:
    void Activate(HostType host, int groupMail = 1)
    {
        ActivateNetwork(host);
        app->shared.netSettings.groupMail = groupMail;
    }

    // 宛先 from the menu, the hand-over answered Yes.
    void NewMail()
    {
        HandOver(true);
        app->main().newMailItem.click();
    }
};

} // namespace

// The worked entries: the host's command lines, the broadcast list of
// several recipients, the body markers, the signature and the end lines.
TEST_F(NewMailTest, EachHostsEntry)
{
    struct Case {
        HostType host;
        int groupMail;
        std::vector<std::string> ids;
        Lines head;
        Lines end;
    };
    const std::vector<Case> cases = {
        {HostType::BigModel, 0, {"ABC00001"}, {"M", "W", "ABC00001", "Y", "題"}, {"^", "Y"}},
        {HostType::Pidius,
         0,
         {"PID002", "PID001"},
         {"M", "W", "PID001", "Y", "Y", "PID002", "Y", "N", "1", "題", kOpening, "PID001    PID002    ", kRule},
         {"^", "Y"}},
        {HostType::Rtbbs, 1, {"RT01"}, {"ME|RT01", "題", "Y"}, {"//", "W|0|Q"}},
        {HostType::Vs,
         1,
         {"VS01", "VS02"},
         {"DM;VS01;VS02;0", "題", "Y", kOpening, "VS01      VS02      ", kRule},
         {"/ES"}},
        {HostType::Nifty, 1, {"INT00001"}, {"TO:INT00001", "SUB:題"}, {"/POST"}},
        {HostType::Mash, 1, {"MASH01"}, {"postm MASH01", "題"}, {".", "w"}},
        {HostType::ErikaK, 1, {"ERI01"}, {"   MW ERI01", " 題", ""}, {"..", "   Y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.host));
        Activate(c.host, c.groupMail);
        app::textfile::RemoveFile(UploadPath());
        ChooseRecipients(c.ids);
        EnterTitle("題");
        NewMail();
        EXPECT_EQ(ReadBytes(UploadPath()), Bytes(Join({c.head, DefaultMarkers(), DefaultSignature(), c.end})));
    }
}

// Footer lines 1 and 4 alone, and the markers switched off one by one: what
// is off is left out, and with every marker off the signature follows the
// command lines.
TEST_F(NewMailTest, FooterAndMarkerSwitches)
{
    Activate(HostType::BigModel, 0);
    Footer(true, false, true);
    ChooseRecipients({"ABC00001"});
    EnterTitle("こんにちは");
    NewMail();
    EXPECT_EQ(ReadBytes(UploadPath()), Bytes(Join({{"M", "W", "ABC00001", "Y", "こんにちは"},
                                                   DefaultMarkers(),
                                                   {"フッター１行目", "ＴＯＭＡＬ", "フッター４行目", "^", "Y"}})));

    app->shared.bodyMarkOff2 = 1;
    app::textfile::RemoveFile(UploadPath());
    ChooseRecipients({"ABC00001"});
    EnterTitle("こんにちは");
    NewMail();
    EXPECT_EQ(UploadLines().at(5), DefaultMarkers()[0]);
    EXPECT_EQ(UploadLines().at(6), DefaultMarkers()[2]);

    app->shared.bodyMarkOff1 = app->shared.bodyMarkOff3 = 1;
    app::textfile::RemoveFile(UploadPath());
    ChooseRecipients({"ABC00001"});
    EnterTitle("こんにちは");
    NewMail();
    EXPECT_EQ(UploadLines().at(5), "フッター１行目");
}

// The toolbar's "mail" runs the same command; the main window's pointer is
// the hourglass while the recipient dialog is up, and normal after.
TEST_F(NewMailTest, ToolbarButtonAndPointer)
{
    Activate(HostType::Ktbbs);
    EXPECT_TRUE(ToolEnabled("mail"));
    EXPECT_TRUE(app->main().newMailItem.Enabled());
    platform.OnModal("RecipientDialog", [this](ui::Form& f) {
        EXPECT_EQ(app->main().MousePointer(), ui::kPointerHourglass);
        EXPECT_EQ(static_cast<addressing::RecipientDialog&>(f).recipientList.ListCount(), 0); // nothing preset
        auto& dialog = static_cast<addressing::RecipientDialog&>(f);
        dialog.typedIdBox.type("TARO01");
        dialog.typedIdBox.typeKey(U'\r');
        dialog.okButton.click();
    });
    platform.OnModal("TitleEntryDialog", [this](ui::Form& f) {
        EXPECT_EQ(app->main().MousePointer(), ui::kPointerDefault);
        static_cast<writer::TitleEntryDialog&>(f).laterButton.click(); // 後で入力
    });
    HandOver(true);
    ClickTool("mail");
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 3u);
    EXPECT_EQ(Lines(upload.begin(), upload.begin() + 3), (Lines{"EM;TARO01;0", "※タイトル行・入力して下さい※", "Y"}));
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].argument, ComposePath());
}

// ｷｬﾝｾﾙ in either dialog, or the title dialog's close box after an earlier
// OK, write nothing; the hand-over runs each time.
TEST_F(NewMailTest, CancelsWriteNothing)
{
    Activate(HostType::Ktbbs);
    WriteBytes(ComposePath(), "left\r\n");
    CancelRecipients();
    HandOver(false);
    app->main().newMailItem.click();
    EXPECT_EQ(platform.Prompts(), std::vector<std::string>{kHandOver});
    EXPECT_EQ(platform.modalsRun, std::vector<std::string>{"RecipientDialog"});
    EXPECT_EQ(app->main().MousePointer(), ui::kPointerDefault);

    ChooseRecipients({"TARO01"});
    EnterTitle("題");
    NewMail();
    ASSERT_TRUE(app::textfile::FileExists(UploadPath()));
    app::textfile::RemoveFile(UploadPath());

    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        ChooseRecipients({"TARO01"});
        if (closeBox) platform.OnModal("TitleEntryDialog", [](ui::Form& f) { f.userClose(); });
        else CancelTitle();
        app->main().newMailItem.click();
        EXPECT_FALSE(app::textfile::FileExists(ComposePath()));
        EXPECT_FALSE(app::textfile::FileExists(UploadPath()));
    }
    EXPECT_EQ(platform.launches.size(), 1u);
}

// The limits of the host hold in the real recipient dialog: a
// single-recipient host refuses a second ID beside a reply's preset, KTBBS
// takes 16, NIFTY-Serve 10 IDs of exactly 8 bytes.
TEST_F(NewMailTest, RecipientLimitsPerHost)
{
    auto tryIds = [this](const std::vector<std::string>& ids, std::vector<std::string>* box) {
        platform.OnModal("RecipientDialog", [ids, box](ui::Form& f) {
            auto& dialog = static_cast<addressing::RecipientDialog&>(f);
            for (const std::string& id : ids) {
                dialog.typedIdBox.type(id);
                dialog.typedIdBox.typeKey(U'\r');
            }
            for (int i = 0; i < dialog.recipientList.ListCount(); ++i) box->push_back(dialog.recipientList.List(i));
            dialog.cancelButton.click();
        });
        app->main().newMailItem.click();
    };

    Activate(HostType::Ktbbs);
    std::vector<std::string> ids;
    for (int i = 1; i <= 17; ++i) ids.push_back("ID" + std::to_string(100 + i));
    std::vector<std::string> box;
    platform.Answer(ui::kAnswerOk);
    tryIds(ids, &box);
    EXPECT_EQ(box.size(), 16u);
    EXPECT_EQ(platform.Prompts(), std::vector<std::string>{"同報メールは、最大１６人までです。(KTBBSの仕様)"});

    Activate(HostType::Nifty);
    ids.clear();
    for (int i = 1; i <= 11; ++i) ids.push_back("GAA000" + std::to_string(10 + i));
    ids.insert(ids.begin(), "SHORT");
    box.clear();
    platform.messages.clear();
    platform.Answer(ui::kAnswerOk);
    platform.Answer(ui::kAnswerOk);
    tryIds(ids, &box);
    EXPECT_EQ(box.size(), 10u);
    EXPECT_EQ(platform.Prompts(), (std::vector<std::string>{"ＩＤは、半角８文字です。正しいＩＤを入力して下さい。",
                                                            "同報メールは、最大１０人までです。(NIFTY-Serveの仕様)"}));

    // A reply on RTBBS: the author is preset, and a second ID is refused.
    viewer::LogViewer& viewer =
        Read(HostType::Rtbbs, {"#001 FREE     フリーボード", "Read summary #12/30", "", "Date    : 97/05/18 21:30",
                               "From    : " + std::string("TARO01    ") + "なまえ", "To      : ALL",
                               "Subject : はじめまして", "", "本文", "[RET]:"});
    ASSERT_EQ(app->shared.messages.size(), 1u);
    platform.messages.clear();
    platform.Answer(ui::kAnswerYes);
    KeepTitle();
    platform.Answer(ui::kAnswerOk);
    ChooseRecipients({"HANAKO"});
    MailReply(viewer);
    EXPECT_EQ(platform.Prompts().at(2), "【RTBBS】は、【同報メール】機能がありません。");
    EXPECT_EQ(UploadLines().front(), "ME|TARO01");
}

// A host that takes one recipient refuses a second typed ID in a new mail,
// with its own reason; the box keeps the first.
TEST_F(NewMailTest, SingleRecipientHostsRefuseASecondId)
{
    struct Case {
        HostType host;
        int groupMail;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {HostType::BigModel, 0,
         "【同報メール】機能がないネットのときは、複数ＩＤを宛先にすることはできません。【対象ネットワークの設定】を確"
         "認してください。"},
        {HostType::Rtbbs, 1, "【RTBBS】は、【同報メール】機能がありません。"},
        {HostType::Mash, 1, "現バージョンにおいて【MASH】での、【同報メール】機能は制限しています。"},
        {HostType::ErikaK, 1, "現バージョンにおいて【絵理香Ｋ版】での、【同報メール】機能は制限しています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.host));
        Activate(c.host, c.groupMail);
        platform.messages.clear();
        std::vector<std::string> box;
        platform.OnModal("RecipientDialog", [&box](ui::Form& f) {
            auto& dialog = static_cast<addressing::RecipientDialog&>(f);
            for (const char* id : {"FIRST01", "SECOND02"}) {
                dialog.typedIdBox.type(id);
                dialog.typedIdBox.typeKey(U'\r');
            }
            for (int i = 0; i < dialog.recipientList.ListCount(); ++i) box.push_back(dialog.recipientList.List(i));
            dialog.cancelButton.click();
        });
        platform.Answer(ui::kAnswerOk);
        app->main().newMailItem.click();
        EXPECT_EQ(box, std::vector<std::string>{"FIRST01"});
        EXPECT_EQ(platform.Prompts(), std::vector<std::string>{c.refusal});
    }
}
