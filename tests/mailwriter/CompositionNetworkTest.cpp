// A composition goes only to the upload file of the network it was written
// for. A NIFTY-Serve mail left in the composition file by a kill, then a
// composition on a BIG-Model network or on the same network again, through
// the real network list, writers and hand-over: both upload files byte for
// byte, the composition file, the records beside it, what is kept apart
// and every message.
#include <cerrno>
#include <filesystem>

#include "MailFixture.h"
#include "app/MainWindow.h"
#include "app/RecordText.h"
#include "app/Sjis.h"
#include "network/NetworkList.h"
#include "support/FifoGuard.h"
#include "writer/CompositionEvidence.h"
#include "writer/EditorText.h"

namespace {

namespace fs = std::filesystem;

const char* const kHandOver =
    "起動したエディターを終了してから操作して下さい。\n\n作成文章を一括アップロード用ファイルに追加しますか？";

struct Killed {};

class CompositionNetworkTest : public MailFixture {
protected:
    void SetUp() override
    {
        platform.now = MakeTime(1997, 5, 12, 21, 5);
        Register();
        Launch();
    }

    std::string Prog() const { return dir.path() + "prog/"; }
    std::string NiftyUpload() const { return Prog() + "NIFUP.TXT"; }
    std::string BigUpload() const { return Prog() + "BIGUP.TXT"; }
    std::string Record() const { return writer::CompositionEvidencePath(ComposePath()); }
    std::string Kept(const std::string& folder) const
    {
        return Prog() + "WRKKEEP/" + folder + "/TOMAL97文章作成中.WRK";
    }
    bool NothingKept() const { return !fs::exists(Prog() + "WRKKEEP") || fs::is_empty(Prog() + "WRKKEEP"); }

    // Two networks: NIFTY-Serve ("NIFTY", NF.NET) and BIG-Model ("BIG",
    // BG.NET), each with its own upload file.
    void Register()
    {
        WriteBytes(Prog() + "TOMAL97.NDB",
                   Cp932Lines({app::PadRight("NIFTY", 40) + " NF.NET", app::PadRight("BIG", 40) + " BG.NET"}));
        WriteBytes(Prog() + "TMNETSET/NF.NET", Cp932Lines({"Net_nm:NIFTY", "HOSTTY:5", "Upfile:" + NiftyUpload()}));
        WriteBytes(Prog() + "TMNETSET/BG.NET", Cp932Lines({"Net_nm:BIG", "HOSTTY:0", "Upfile:" + BigUpload()}));
        WriteBytes(Prog() + "TMNETSET/BG.BOD", Cp932Lines({";TEST", "テストボード"}));
        for (const char* idl : {"NF.IDL", "BG.IDL"})
            WriteBytes(Prog() + "TMNETSET/" + idl, Cp932Lines({"DUMY1 ダミー"}));
    }

    // The network of the row activated from the network list (open, or
    // opened from the menu).
    void Activate(int row)
    {
        if (!app->loaded<network::NetworkList>()) app->main().networkListItem.click();
        network::NetworkList& list = app->form<network::NetworkList>();
        list.nameList.select(row);
        list.okButton.click();
    }

    // A NIFTY-Serve mail to ABC01234 written; the program killed while the
    // editor has it. Its bytes.
    std::string MailLeftByAKill()
    {
        Activate(0);
        ChooseRecipients({"ABC01234"});
        EnterTitle("お元気ですか");
        platform.Answer(ui::kAnswerYes, [] { throw Killed{}; });
        EXPECT_THROW(app->main().newMailItem.click(), Killed);
        return ReadBytes(ComposePath());
    }

    // The composition of a writer handed over with Yes; its bytes as the
    // question found them.
    std::string HandedOver(const std::function<void()>& write)
    {
        std::string bytes;
        platform.Answer(ui::kAnswerYes, [&] { bytes = ReadBytes(ComposePath()); });
        write();
        return bytes;
    }
    void NewArticle()
    {
        ChooseBoardRow(0);
        EnterTitle("題名");
        ClickTool("board");
    }
    void NewMail()
    {
        ChooseRecipients({"XYZ09876"});
        EnterTitle("二通目");
        app->main().newMailItem.click();
    }

    // The text told when the composition of network `name` was kept apart
    // at the activation of `now`.
    std::string KeptApartText(const std::string& name, const std::string& now, const std::string& folder) const
    {
        return "作成文章ファイル【" + ComposePath() + "】に残っていた、ネットワーク【" + name +
               "】で作成した文章は、ネットワーク【" + now + "】の一括アップロード用ファイルには追加せず、【" +
               Kept(folder) + "】へ移しました。\nネットワーク【" + name +
               "】を使い始める時に作成文章ファイルへ戻り、そのネットワークで次に作成する文章の前に入って、一緒にその"
               "一括アップロード用ファイルへ追加されます。";
    }
};

} // namespace

// The NIFTY-Serve mail left by a kill, then a composition on each network.
TEST_F(CompositionNetworkTest, ALeftoverGoesOnlyToTheUploadFileOfItsNetwork)
{
    const std::string mail = MailLeftByAKill();
    ASSERT_TRUE(mail.starts_with("TO:ABC01234\r\nSUB:"));
    ASSERT_TRUE(mail.ends_with("/POST\r\n"));
    EXPECT_EQ(writer::ReadCompositionRecord(Record()).network,
              (writer::CompositionNetwork{"NF.NET", "NIFTY", app::HostType::Nifty}));
    const std::string record = ReadBytes(Record());

    struct Case {
        const char* name;
        int row; // the network of the next composition
    } cases[] = {{"another network", 1}, {"the same network", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state the kill left, and the start over it.
        fs::remove_all(Prog() + "WRKKEEP");
        fs::remove(NiftyUpload());
        fs::remove(BigUpload());
        WriteBytes(ComposePath(), mail);
        WriteBytes(Record(), record);
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Launch();
        ASSERT_EQ(platform.Prompts(),
                  std::vector<std::string>{"作成文章ファイル【" + ComposePath() +
                                           "】が、前回から残っています。\nネットワーク【NIFTY】で作成した文章です。\n"
                                           "この作成文章は、ネットワーク【NIFTY】で次に作成する文章の前に入り、一緒に"
                                           "そのネットワークの一括アップロード用ファイルへ追加されます。"});
        platform.messages.clear();

        std::string article;
        if (c.row == 1) {
            platform.Answer(ui::kAnswerOk);
            Activate(1);
            EXPECT_EQ(platform.Prompts(), std::vector<std::string>{KeptApartText("NIFTY", "BIG", "NF.NET")});
            EXPECT_FALSE(fs::exists(ComposePath()));
            EXPECT_FALSE(fs::exists(Record()));
            EXPECT_EQ(ReadBytes(Kept("NF.NET")), mail);
            EXPECT_EQ(ReadBytes(writer::CompositionEvidencePath(Kept("NF.NET"))), record);

            // The BIG-Model article goes alone to BIGUP.TXT.
            platform.messages.clear();
            article = HandedOver([&] { NewArticle(); });
            EXPECT_TRUE(article.starts_with(";TEST\r\nW\r\n")) << article;
            EXPECT_EQ(article.find("ABC01234"), std::string::npos);
            EXPECT_EQ(ReadBytes(BigUpload()), article);
            EXPECT_FALSE(fs::exists(NiftyUpload()));
            EXPECT_FALSE(fs::exists(ComposePath()));
            EXPECT_FALSE(fs::exists(Record()));
            EXPECT_EQ(ReadBytes(Kept("NF.NET")), mail);
            EXPECT_EQ(platform.Prompts(), std::vector<std::string>{kHandOver});

            // Back on NIFTY-Serve it comes back, and goes in front of the
            // next mail to NIFUP.TXT; BIGUP.TXT stays as it was.
            platform.messages.clear();
            platform.Answer(ui::kAnswerOk);
            Activate(0);
            EXPECT_EQ(platform.Prompts(),
                      std::vector<std::string>{"ネットワーク【NIFTY】で作成して【" + Kept("NF.NET") +
                                               "】に残していた文章を、作成文章ファイル【" + ComposePath() +
                                               "】に戻しました。\nこの作成文章は、ネットワーク【NIFTY】で次に作成する"
                                               "文章の前に入り、一緒にそのネットワークの一括アップロード用ファイルへ"
                                               "追加されます。"});
            EXPECT_EQ(ReadBytes(ComposePath()), mail);
            EXPECT_EQ(ReadBytes(Record()), record);
            EXPECT_FALSE(fs::exists(Kept("NF.NET")));
            EXPECT_FALSE(fs::exists(Prog() + "WRKKEEP/NF.NET"));
            platform.messages.clear();
        }
        // On NIFTY-Serve: the leftover in front of the next mail.
        if (c.row == 0) Activate(0);
        EXPECT_TRUE(platform.Prompts().empty());
        const std::string both = HandedOver([&] { NewMail(); });
        EXPECT_TRUE(both.starts_with(mail)) << both;
        EXPECT_NE(both.find("TO:XYZ09876", mail.size()), std::string::npos) << both;
        EXPECT_EQ(ReadBytes(NiftyUpload()), both);
        if (c.row == 0) EXPECT_FALSE(fs::exists(BigUpload()));
        else EXPECT_EQ(ReadBytes(BigUpload()), article);
        EXPECT_FALSE(fs::exists(ComposePath()));
        EXPECT_FALSE(fs::exists(Record()));
        EXPECT_TRUE(NothingKept());
        EXPECT_EQ(platform.Prompts(), std::vector<std::string>{kHandOver});
    }
}

// A leftover of unknown network (written before networks were recorded, or
// its record lost): among several networks it goes to no upload file and
// waits under "WRKKEEP/不明", told; with one network registered it is that
// network's, as it always was.
TEST_F(CompositionNetworkTest, ALeftoverOfUnknownNetwork)
{
    const std::string leftover = "TO:ABC01234\r\nSUB:\x8C\xC3\x82\xA2\r\n/POST\r\n"; // SUB:古い
    const writer::WrittenLine written = writer::WrittenLineOf("SUB:\x8C\xC3\x82\xA2");
    const std::string before = "TOMAL97 COMPOSITION LINES 1\r\n" + app::record::HexField(written.cp932) + " " +
                               app::record::HexField(written.utf8) + "\r\nEND\r\n";
    const struct Case {
        const char* name;
        std::string record; // "" for none
        bool oneNetwork;
    } cases[] = {
        {"no record, two networks", "", false},
        {"a record of the form before, two networks", before, false},
        {"no record, one network", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Prog() + "WRKKEEP");
        fs::remove(NiftyUpload());
        fs::remove(BigUpload());
        Register();
        if (c.oneNetwork) WriteBytes(Prog() + "TOMAL97.NDB", Cp932Lines({app::PadRight("BIG", 40) + " BG.NET"}));
        WriteBytes(ComposePath(), leftover);
        fs::remove(Record());
        if (!c.record.empty()) WriteBytes(Record(), c.record);
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Launch();
        const std::string head = "作成文章ファイル【" + ComposePath() + "】が、前回から残っています。\n";
        ASSERT_EQ(platform.Prompts(),
                  std::vector<std::string>{
                      head + (c.oneNetwork ? "この作成文章は、次に作成する文章の前に入り、一緒に一括アップロード用"
                                             "ファイルへ追加されます。"
                                           : "どのネットワークで作成したものか記録がありません。\nどの一括アップロード"
                                             "用ファイルにも追加されません。ネットワークを使い始める時に作成文章"
                                             "ファイルから移せた場合は、別に保管して、その場所をお知らせします。")});
        platform.messages.clear();
        if (c.oneNetwork) {
            Activate(0);
            const std::string both = HandedOver([&] { NewArticle(); });
            EXPECT_TRUE(both.starts_with(leftover)) << both;
            EXPECT_EQ(ReadBytes(BigUpload()), both);
            EXPECT_EQ(platform.Prompts(), std::vector<std::string>{kHandOver});
            EXPECT_TRUE(NothingKept());
            continue;
        }
        platform.Answer(ui::kAnswerOk);
        Activate(1);
        const std::string kept = Kept("不明");
        EXPECT_EQ(platform.Prompts(),
                  std::vector<std::string>{"作成文章ファイル【" + ComposePath() + "】に残っていた文章は、【" + kept +
                                           "】へ移しました。\nどのネットワークで作成したものか記録がないため、どの"
                                           "一括アップロード用ファイルにも追加されません。送る時は、内容を確かめて、"
                                           "送るネットワークの一括アップロード用ファイルに写して下さい。"});
        EXPECT_EQ(ReadBytes(kept), leftover);
        // Its record went with it: still of no network, with its lines.
        const writer::CompositionRecord keptRecord =
            writer::ReadCompositionRecord(writer::CompositionEvidencePath(kept));
        EXPECT_FALSE(keptRecord.network);
        EXPECT_EQ(keptRecord.lines,
                  c.record.empty() ? std::vector<writer::WrittenLine>{} : std::vector<writer::WrittenLine>{written});
        EXPECT_FALSE(fs::exists(ComposePath()));
        platform.messages.clear();
        const std::string article = HandedOver([&] { NewArticle(); });
        EXPECT_EQ(article.find("ABC01234"), std::string::npos);
        EXPECT_EQ(ReadBytes(BigUpload()), article);
        // Nor does it go to the other network.
        Activate(0);
        const std::string mail = HandedOver([&] { NewMail(); });
        EXPECT_EQ(mail.find("ABC01234"), std::string::npos);
        EXPECT_EQ(ReadBytes(NiftyUpload()), mail);
        EXPECT_EQ(ReadBytes(kept), leftover);

        // The next start names it where it waits.
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Launch();
        EXPECT_EQ(platform.Prompts(),
                  std::vector<std::string>{"どのネットワークで作成したものか記録のない文章が、【" + kept +
                                           "】に残っています。\nどのネットワークで作成したものか記録がないため、どの"
                                           "一括アップロード用ファイルにも追加されません。送る時は、内容を確かめて、"
                                           "送るネットワークの一括アップロード用ファイルに写して下さい。"});
    }
}

// A hand-over killed halfway: the start undoes the append and names the
// composition, then tells whose it is and how it goes out.
TEST_F(CompositionNetworkTest, AnInterruptedHandOverIsToldWithTheNetworkOfItsComposition)
{
    Activate(0);
    app->writeStep = [](std::string_view step) {
        if (step == "append half written: NIFUP.TXT") throw Killed{};
    };
    ChooseRecipients({"ABC01234"});
    EnterTitle("お元気ですか");
    platform.Answer(ui::kAnswerYes);
    EXPECT_THROW(app->main().newMailItem.click(), Killed);
    app->writeStep = {};
    const std::string mail = ReadBytes(ComposePath());
    ASSERT_TRUE(mail.starts_with("TO:ABC01234\r\n"));

    platform.messages.clear();
    platform.Answer(ui::kAnswerOk);
    platform.Answer(ui::kAnswerOk);
    Launch();
    const std::vector<std::string> told = platform.Prompts();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[0].starts_with("前回の作成文章の一括アップロード用ファイルへの追加は、途中で終わっていました。"))
        << told[0];
    EXPECT_EQ(told[1],
              "作成文章ファイル【" + ComposePath() +
                  "】は、ネットワーク【NIFTY】で作成した文章です。\nこの作成文章は、ネットワーク【NIFTY】で次に"
                  "作成する文章の前に入り、一緒にそのネットワークの一括アップロード用ファイルへ追加されます。");
    EXPECT_EQ(ReadBytes(ComposePath()), mail);
    EXPECT_FALSE(fs::exists(NiftyUpload()));
}

// A leftover that cannot be kept apart (a file stands where its folder
// goes) stays where it is, told each time, and the other network's writer
// writes nothing after it, saying so and why; once the way is free, it goes
// apart.
TEST_F(CompositionNetworkTest, ALeftoverThatCannotBeMovedStaysAndNothingIsAddedToIt)
{
    const std::string mail = MailLeftByAKill();
    const std::string record = ReadBytes(Record());
    WriteBytes(Prog() + "WRKKEEP", "not a folder");
    platform.Answer(ui::kAnswerOk);
    Launch();
    platform.messages.clear();
    const std::string refused = "作成文章ファイル【" + ComposePath() + "】に残っている文章を【" + Kept("NF.NET") +
                                "】へ移せませんでした。\n" + app::textfile::SystemErrorText(ENOTDIR) +
                                "\n文章は作成文章ファイルに残っています。ネットワーク【BIG】の一括アップロード用"
                                "ファイルには追加しません。\nこの作成文章は、ネットワーク【NIFTY】で次に作成する文章の"
                                "前に入り、一緒にそのネットワークの一括アップロード用ファイルへ追加されます。";
    platform.Answer(ui::kAnswerOk);
    Activate(1);
    platform.Answer(ui::kAnswerOk);
    NewArticle();
    EXPECT_EQ(
        platform.Prompts(),
        (std::vector<std::string>{
            refused, refused + "\n\n新しく作成した文章は、作成文章ファイルに書き込みませんでした。残っている文章の"
                               "後に書き込むと、その文章も一緒にネットワーク【BIG】の一括アップロード用ファイルへ"
                               "追加されてしまうためです。残っている文章を移せるようにしてから、もう一度作成して"
                               "下さい。"}));
    EXPECT_EQ(ReadBytes(ComposePath()), mail);
    EXPECT_EQ(ReadBytes(Record()), record);
    EXPECT_FALSE(fs::exists(BigUpload()));
    EXPECT_FALSE(fs::exists(NiftyUpload()));

    fs::remove(Prog() + "WRKKEEP");
    platform.messages.clear();
    platform.Answer(ui::kAnswerOk);
    const std::string article = HandedOver([&] { NewArticle(); });
    EXPECT_EQ(platform.Prompts(), (std::vector<std::string>{KeptApartText("NIFTY", "BIG", "NF.NET"), kHandOver}));
    EXPECT_EQ(article.find("ABC01234"), std::string::npos);
    EXPECT_EQ(ReadBytes(BigUpload()), article);
    EXPECT_EQ(ReadBytes(Kept("NF.NET")), mail);
    EXPECT_EQ(ReadBytes(writer::CompositionEvidencePath(Kept("NF.NET"))), record);
}

// The NIFTY-Serve network deleted with 削除 while its mail waits (kept
// apart, or still in the composition file); then a network of another host,
// or of the same host, registered under its settings-file name. The
// deletion says once where the mail waits, now for the user to copy; no
// later message promises it or names its network, and the new network's
// upload file gets only the new network's mail.
TEST_F(CompositionNetworkTest, AKeptCompositionOfADeletedNetworkGoesToNoNetworkRegisteredUnderItsName)
{
    const std::string mail = MailLeftByAKill();
    const std::string record = ReadBytes(Record());
    const std::string unclaimed = Kept("不明");
    const std::string copyIt =
        "設定ファイルが【NF.NET】で、ホストが【NIFTY-Serve】のネットワークが登録されていないため、"
        "どの一括アップロード用ファイルにも追加されません。送る時は、内容を確かめて、送る"
        "ネットワークの一括アップロード用ファイルに写して下さい。";
    const struct Case {
        const char* name;
        bool keptApart; // the mail kept apart by BIG's activation before the deletion
        const char* host;
        const char* upload;
    } cases[] = {
        {"kept apart, then MASH", true, "6", "MASHUP.TXT"},
        {"kept apart, then NIFTY-Serve again", true, "5", "NIF2UP.TXT"},
        {"in the composition file, then MASH", false, "6", "MASHUP.TXT"},
        {"in the composition file, then NIFTY-Serve again", false, "5", "NIF2UP.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Prog() + "WRKKEEP");
        for (const std::string& upload : {NiftyUpload(), BigUpload(), Prog() + c.upload}) fs::remove(upload);
        Register();
        WriteBytes(ComposePath(), mail);
        WriteBytes(Record(), record);
        platform.Answer(ui::kAnswerOk);
        Launch();
        if (c.keptApart) {
            platform.Answer(ui::kAnswerOk);
            Activate(1);
            ASSERT_EQ(ReadBytes(Kept("NF.NET")), mail);
        }
        platform.messages.clear();

        // 削除 asks nothing, and says where the mail now waits.
        platform.Answer(ui::kAnswerOk);
        if (!app->loaded<network::NetworkList>()) app->main().networkListItem.click();
        network::NetworkList& list = app->form<network::NetworkList>();
        list.nameList.select(0);
        list.deleteButton.click();
        EXPECT_EQ(platform.Prompts(),
                  std::vector<std::string>{
                      (c.keptApart ? "ネットワーク【NIFTY】で作成して【" + Kept("NF.NET") + "】に残していた文章は、【"
                                   : "作成文章ファイル【" + ComposePath() +
                                         "】に残っていた、ネットワーク【NIFTY】で作成した文章は、【") +
                      unclaimed + "】へ移しました。\n" + copyIt});
        EXPECT_EQ(ReadBytes(unclaimed), mail);
        EXPECT_EQ(ReadBytes(writer::CompositionEvidencePath(unclaimed)), record);
        EXPECT_FALSE(fs::exists(ComposePath()));
        EXPECT_FALSE(fs::exists(Record()));
        EXPECT_FALSE(fs::exists(Prog() + "WRKKEEP/NF.NET"));
        list.cancelButton.click();

        // A network registered under NF.NET, as the add dialog leaves it.
        WriteBytes(Prog() + "TOMAL97.NDB",
                   Cp932Lines({app::PadRight("BIG", 40) + " BG.NET", app::PadRight("NEW", 40) + " NF.NET"}));
        WriteBytes(Prog() + "TMNETSET/NF.NET",
                   Cp932Lines({"Net_nm:NEW", std::string("HOSTTY:") + c.host, "Upfile:" + Prog() + c.upload}));
        WriteBytes(Prog() + "TMNETSET/NF.IDL", Cp932Lines({"DUMY1 ダミー"}));

        // The start names where it waits, and not its network; the
        // activation of the new network says nothing of it.
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Launch();
        EXPECT_EQ(platform.Prompts(),
                  std::vector<std::string>{"保管した文章が、【" + unclaimed +
                                           "】に残っています。\nどの一括アップロード用ファイルにも追加されません。"
                                           "送る時は、内容を確かめて、送るネットワークの一括アップロード用ファイルに"
                                           "写して下さい。"});
        platform.messages.clear();
        Activate(1);
        EXPECT_TRUE(platform.Prompts().empty());

        // The new network's mail goes alone.
        const std::string own = HandedOver([&] { NewMail(); });
        EXPECT_EQ(own.find("ABC01234"), std::string::npos) << own;
        EXPECT_NE(own.find("XYZ09876"), std::string::npos) << own;
        EXPECT_EQ(ReadBytes(Prog() + c.upload), own);
        EXPECT_FALSE(fs::exists(NiftyUpload()));
        EXPECT_FALSE(fs::exists(BigUpload()));
        EXPECT_FALSE(fs::exists(ComposePath()));
        EXPECT_EQ(ReadBytes(unclaimed), mail);
        EXPECT_EQ(platform.Prompts(), std::vector<std::string>{kHandOver});
    }
}

// A leftover no registered network takes: a record of the form before,
// without its host; or its settings file now of another host (as the
// view-and-change dialog leaves it). It is set apart for the user to copy,
// saying why, and the network of its settings file gets only its own mail.
TEST_F(CompositionNetworkTest, ALeftoverNoRegisteredNetworkTakesIsSetApartAndSaysWhy)
{
    const std::string mail = MailLeftByAKill();
    const std::string copyIt =
        "、どの一括アップロード用ファイルにも追加されません。送る時は、内容を確かめて、送るネットワークの一括"
        "アップロード用ファイルに写して下さい。";
    const std::string moved =
        "作成文章ファイル【" + ComposePath() + "】に残っていた、ネットワーク【NIFTY】で作成した文章は、";
    const std::string unclaimed = Kept("不明");
    const struct Case {
        const char* name;
        writer::CompositionNetwork network;
        std::string host; // of NF's settings file
        std::string atStart, atActivation;
    } cases[] = {
        {"a record of the form before",
         {"NF.NET", "NIFTY", std::nullopt},
         "5",
         moved + "【" + unclaimed + "】へ移しました。\nどのホストに送るものか記録がないため" + copyIt,
         ""},
        {"its settings file now of another host",
         {"NF.NET", "NIFTY", app::HostType::Nifty},
         "6",
         moved + "【" + unclaimed +
             "】へ移しました。\n設定ファイルが【NF.NET】で、ホストが【NIFTY-Serve】の"
             "ネットワークが登録されていないため" +
             copyIt,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Prog() + "WRKKEEP");
        fs::remove(NiftyUpload());
        Register();
        const std::string netFile = c.network.netFile;
        WriteBytes(Prog() + "TOMAL97.NDB",
                   Cp932Lines({app::PadRight("NIFTY", 40) + " " + netFile, app::PadRight("BIG", 40) + " BG.NET"}));
        WriteBytes(Prog() + "TMNETSET/" + netFile, Cp932Lines({"HOSTTY:" + c.host, "Upfile:" + NiftyUpload()}));
        WriteBytes(ComposePath(), mail);
        ASSERT_TRUE(writer::WriteCompositionRecord(Record(), {c.network, {}}));
        const std::string record = ReadBytes(Record());
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Launch();
        EXPECT_EQ(platform.Prompts(), std::vector<std::string>{c.atStart});
        platform.messages.clear();
        if (!c.atActivation.empty()) platform.Answer(ui::kAnswerOk);
        Activate(1);
        EXPECT_EQ(platform.Prompts(),
                  c.atActivation.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.atActivation});
        EXPECT_EQ(ReadBytes(unclaimed), mail);
        EXPECT_EQ(ReadBytes(writer::CompositionEvidencePath(unclaimed)), record);
        EXPECT_FALSE(fs::exists(ComposePath()));

        // The network of its settings file: nothing comes back, and its own
        // mail goes alone.
        platform.messages.clear();
        Activate(0);
        const std::string own = HandedOver([&] { NewMail(); });
        EXPECT_EQ(own.find("ABC01234"), std::string::npos) << own;
        EXPECT_EQ(ReadBytes(NiftyUpload()), own);
        EXPECT_EQ(ReadBytes(unclaimed), mail);
        EXPECT_EQ(platform.Prompts(), std::vector<std::string>{kHandOver});
    }
}

// A network whose settings-file name makes no folder's as it is: too long
// to fit with a number after it (252 to 255 bytes, a character cut in two
// among them), or shaped like the folders of the compositions no network
// takes ("不明", "不明-12"). Its leftover is kept for it all the same, in a
// folder whose name fits and is none of those, promised and told so, comes
// back at its activation and goes out with its next mail.
TEST_F(CompositionNetworkTest, ANetworkWhoseNameMakesNoFolderKeepsItsCompositionAllTheSame)
{
    const std::string mail = MailLeftByAKill();
    std::string kana; // 249 bytes: the cut at 250 falls inside a character
    for (int i = 0; i < 83; ++i) kana += "あ";
    const struct Case {
        std::string netFile;
        std::string folder;
    } cases[] = {
        {std::string(251, 'N') + ".NET", std::string(250, 'N') + "~"},
        {std::string(248, 'N') + ".NET", std::string(248, 'N') + ".N~"},
        {"N" + kana + ".NET", "N" + kana + "~"},
        {"不明-1", "不明-1~"},
        {"不明-12", "不明-12~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.netFile);
        fs::remove_all(Prog() + "WRKKEEP");
        fs::remove(NiftyUpload());
        Register();
        WriteBytes(Prog() + "TOMAL97.NDB",
                   Cp932Lines({app::PadRight("NIFTY", 40) + " " + c.netFile, app::PadRight("BIG", 40) + " BG.NET"}));
        WriteBytes(Prog() + "TMNETSET/" + c.netFile, Cp932Lines({"HOSTTY:5", "Upfile:" + NiftyUpload()}));
        WriteBytes(ComposePath(), mail);
        ASSERT_TRUE(writer::WriteCompositionRecord(Record(), {{{c.netFile, "NIFTY", app::HostType::Nifty}}, {}}));
        const std::string ownRecord = ReadBytes(Record());
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Launch();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].prompt.find("この作成文章は、ネットワーク【NIFTY】で次に作成する文章の前に入り"),
                  std::string::npos)
            << platform.messages[0].prompt;

        // Another network: kept apart for NIFTY, as promised.
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Activate(1);
        EXPECT_EQ(platform.Prompts(), std::vector<std::string>{KeptApartText("NIFTY", "BIG", c.folder)});
        EXPECT_LE(c.folder.size() + 4, 255u);
        EXPECT_EQ(ReadBytes(Kept(c.folder)), mail);
        EXPECT_EQ(ReadBytes(writer::CompositionEvidencePath(Kept(c.folder))), ownRecord);
        EXPECT_FALSE(fs::exists(ComposePath()));

        // A start in between keeps it where it is, as NIFTY's.
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Launch();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].prompt.find("【" + Kept(c.folder) +
                                                   "】に残っています。\nネットワーク【NIFTY】を使い始める時"),
                  std::string::npos)
            << platform.messages[0].prompt;
        EXPECT_EQ(ReadBytes(Kept(c.folder)), mail);

        // Its network: back in the composition file, and out with its next
        // mail.
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Activate(0);
        EXPECT_EQ(ReadBytes(ComposePath()), mail);
        EXPECT_FALSE(fs::exists(Kept(c.folder)));
        const std::string both = HandedOver([&] { NewMail(); });
        EXPECT_NE(both.find("ABC01234"), std::string::npos) << both;
        EXPECT_NE(both.find("XYZ09876"), std::string::npos) << both;
        EXPECT_EQ(ReadBytes(NiftyUpload()), both);
        EXPECT_TRUE(NothingKept());
        fs::remove(Prog() + "TMNETSET/" + c.netFile);
    }
}

// The network list, or the settings file of the mail's network, there but
// unreadable (a FIFO, a folder, a device in its place): whether the mail's
// network is registered cannot be told, so neither the start nor the
// deletion of another network sets it apart. It waits where it was, told
// as its network's, and the place is left as it is.
TEST_F(CompositionNetworkTest, NothingIsSetApartWhileItsNetworkCannotBeTold)
{
    const std::string mail = MailLeftByAKill();
    const std::string record = ReadBytes(Record());
    const std::string networkList = Prog() + "TOMAL97.NDB";
    const std::string netFile = Prog() + "TMNETSET/NF.NET";
    for (const bool keptApart : {true, false}) {
        for (const std::string& place : {networkList, netFile}) {
            for (const NotRegular thing : kNotRegularThings) {
                SCOPED_TRACE((keptApart ? "kept apart, " : "in the composition file, ") + place + AsWhat(thing));
                for (const std::string& path : {Prog() + "WRKKEEP", networkList, netFile}) fs::remove_all(path);
                Register();
                WriteBytes(ComposePath(), mail);
                WriteBytes(Record(), record);
                platform.Answer(ui::kAnswerOk);
                Launch();
                const std::string at = keptApart ? Kept("NF.NET") : ComposePath();
                if (keptApart) {
                    platform.Answer(ui::kAnswerOk);
                    Activate(1);
                    ASSERT_EQ(ReadBytes(at), mail);
                }
                const std::unique_ptr<FifoGuard> guard = PutNotRegular(thing, place);
                const std::string was = KindAt(place);

                // The start: the list that cannot be read is named as the
                // network list is shown, then the mail where it waits.
                platform.messages.clear();
                const std::size_t told = place == networkList ? 2 : 1;
                for (std::size_t i = 0; i < told; ++i) platform.Answer(ui::kAnswerOk);
                Launch();
                const std::vector<std::string> prompts = platform.Prompts();
                ASSERT_EQ(prompts.size(), told);
                EXPECT_EQ(prompts.back(),
                          keptApart
                              ? "ネットワーク【NIFTY】で作成した文章が、【" + at +
                                    "】に残っています。\nネットワーク【NIFTY】を使い始める時に作成文章ファイルへ"
                                    "戻り、そのネットワークで次に作成する文章の前に入って、一緒にその一括アップ"
                                    "ロード用ファイルへ追加されます。"
                              : "作成文章ファイル【" + at +
                                    "】が、前回から残っています。\nネットワーク【NIFTY】で作成した文章です。\nこの"
                                    "作成文章は、ネットワーク【NIFTY】で次に作成する文章の前に入り、一緒にその"
                                    "ネットワークの一括アップロード用ファイルへ追加されます。");
                if (place == netFile) {
                    // BIG deleted: still nothing set apart, nothing told.
                    platform.messages.clear();
                    network::NetworkList& list = app->form<network::NetworkList>();
                    list.nameList.select(1);
                    list.deleteButton.click();
                    EXPECT_TRUE(platform.Prompts().empty());
                }
                EXPECT_EQ(ReadBytes(at), mail);
                EXPECT_EQ(ReadBytes(writer::CompositionEvidencePath(at)), record);
                EXPECT_FALSE(fs::exists(Kept("不明")));
                EXPECT_EQ(KindAt(place), was);
                if (guard) {
                    EXPECT_FALSE(guard->Rescued()) << "something waited on the FIFO";
                }
            }
        }
    }
}

// Something that is no regular file (a FIFO, a folder, a device) in the
// place of a kept composition, of its record, or of the composition file's
// record: no composition is moved on its account and it is not removed;
// the start names it where it tells what waits, and a composition whose
// network cannot be read from its record goes to no upload file but with
// one network registered, as one without a record.
TEST_F(CompositionNetworkTest, NothingIsMovedOrRemovedOnAccountOfAThingInPlaceOfAKeptCompositionOrARecord)
{
    const std::string mail = MailLeftByAKill();
    const std::string record = ReadBytes(Record());
    const std::string kept = Kept("NF.NET");
    const std::string keptRecord = writer::CompositionEvidencePath(kept);
    const std::string head = "作成文章ファイル【" + ComposePath() + "】";
    struct Case {
        const char* name;
        std::string place;
        bool keptApart;  // the mail kept apart by BIG's activation
        bool oneNetwork; // BIG alone registered
        // What the start's message holds, and how it ends.
        std::string told, toldEnd;
        // Then: how what is told at the activation of NIFTY (kept apart) or
        // BIG begins (nothing when empty), and where the mail then is.
        std::string toldAtActivation;
        std::string mailAt;
    };
    const std::string twoNetworksRecord =
        head + "が、前回から残っています。\nどのネットワークで作成したものか記録を読めません。\n「" + Record() + "」";
    const Case cases[] = {
        {"a kept composition", kept, true, false, "「" + kept + "」は、保管した文章として読めません。",
         "\nそのまま残しています。", "", ""},
        {"the record of a kept composition", keptRecord, true, false,
         "【" + kept + "】に保管した文章は、どのネットワークで作成したものか記録を読めません。\n「" + keptRecord + "」",
         "\n記録を読めるようになるまで、どの一括アップロード用ファイルにも追加しません。文章も記録もそのまま残していま"
         "す"
         "。",
         "", kept},
        {"the composition file's record", Record(), false, false, twoNetworksRecord,
         "\n記録を読めるようになるまで、作成文章ファイルから移さず、どの一括アップロード用ファイルにも追加しません。",
         head + "に残っている文章は、どのネットワークで作成したものか記録を読めないため、移しませんでした。\n「" +
             Record() + "」",
         ComposePath()},
        {"the composition file's record, one network", Record(), false, true,
         head + "が、前回から残っています。\nこの作成文章は、次に作成する文章の前に入り、一緒に一括アップロード用"
                "ファイルへ追加されます。",
         "", "", ""},
    };
    for (const Case& c : cases) {
        for (const NotRegular thing : kNotRegularThings) {
            SCOPED_TRACE(c.name + std::string(AsWhat(thing)));
            for (const std::string& path : {Prog() + "WRKKEEP", ComposePath(), Record(), BigUpload()})
                fs::remove_all(path);
            Register();
            if (c.oneNetwork) WriteBytes(Prog() + "TOMAL97.NDB", Cp932Lines({app::PadRight("BIG", 40) + " BG.NET"}));
            WriteBytes(ComposePath(), mail);
            WriteBytes(Record(), record);
            if (c.keptApart) {
                platform.Answer(ui::kAnswerOk);
                Launch();
                platform.Answer(ui::kAnswerOk);
                Activate(1);
                ASSERT_EQ(ReadBytes(kept), mail);
            }
            const std::unique_ptr<FifoGuard> guard = PutNotRegular(thing, c.place);
            const std::string was = KindAt(c.place);

            platform.messages.clear();
            platform.Answer(ui::kAnswerOk);
            Launch();
            const std::vector<std::string> prompts = platform.Prompts();
            EXPECT_EQ(prompts.size(), 1u);
            const std::string atStart = prompts.empty() ? std::string() : prompts.back();
            EXPECT_NE(atStart.find(c.told), std::string::npos) << atStart;
            EXPECT_TRUE(atStart.ends_with(c.toldEnd)) << atStart;

            platform.messages.clear();
            if (c.oneNetwork) {
                // Goes out with BIG's article; the thing stays.
                Activate(0);
                const std::string both = HandedOver([&] { NewArticle(); });
                EXPECT_TRUE(both.starts_with(mail)) << both;
                EXPECT_EQ(ReadBytes(BigUpload()), both);
                EXPECT_EQ(platform.Prompts(), std::vector<std::string>{kHandOver});
            } else {
                if (!c.toldAtActivation.empty()) platform.Answer(ui::kAnswerOk);
                Activate(c.keptApart ? 0 : 1);
                const std::vector<std::string> atActivation = platform.Prompts();
                EXPECT_EQ(atActivation.size(), c.toldAtActivation.empty() ? 0u : 1u);
                if (!c.toldAtActivation.empty() && !atActivation.empty()) {
                    EXPECT_TRUE(atActivation[0].starts_with(c.toldAtActivation)) << atActivation[0];
                }
                if (!c.mailAt.empty()) {
                    EXPECT_EQ(ReadBytes(c.mailAt), mail);
                }
                EXPECT_FALSE(fs::exists(Kept("不明")));
            }
            EXPECT_EQ(KindAt(c.place), was);
            if (guard) {
                EXPECT_FALSE(guard->Rescued()) << "something waited on the FIFO";
            }
        }
    }
}
