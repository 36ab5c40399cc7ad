// Activation of a network: settings, paths, the main window's state by
// host, the leftover upload file, and the broken entries it refuses.
#include <filesystem>

#include "NetworkFixture.h"
#include "network/HostTable.h"

using namespace app;
using namespace network;

namespace {

namespace fs = std::filesystem;

// Fixture that writes network files and the network list, launches, and activates a row of the
// NetworkList form as a user would.
class ActivationTest : public NetworkFixture {
protected:
    // Registers one network per host 0 to 7, named "HOSTn" with the file
    // "Hn.NET", and launches.
    void EightNetworks()
    {
        std::vector<std::pair<std::string, std::string>> rows;
        // The host number equals the row index, so Activate(h) picks the network of host h, whose
        // upload file is UP<h>.TXT in the program folder.
        for (int h = 0; h < 8; ++h) {
            rows.push_back({"HOST" + std::to_string(h), "H" + std::to_string(h) + ".NET"});
            WriteNetFile("H" + std::to_string(h) + ".NET",
                         {"Net_nm:HOST" + std::to_string(h), "HOSTTY:" + std::to_string(h),
                          "Upfile:" + Prog() + "UP" + std::to_string(h) + ".TXT"});
        }
        WriteNetworkList(rows);
        Launch();
        // Installed after Launch; the test that calls RemoveAllCommands instead shows that the
        // command items depend on this.
        InstallAllCommands();
    }
    void Activate(int row)
    {
        // Select plus OK; a double-click on a row also activates, as a later test shows.
        app->form<NetworkList>().nameList.select(row);
        List().okButton.click();
    }
    bool ButtonOn(const std::string& key)
    {
        // Toolbar buttons are indexed from 1 to Count inclusive; the first button with the key
        // gives the answer.
        for (int i = 1; i <= Main().toolbar.Count(); ++i)
            if (Main().toolbar.Button(i).key == key) return Main().toolbar.Button(i).enabled;
        // An unknown key fails the test instead of reading as off, so a renamed button cannot pass
        // the "off" checks.
        ADD_FAILURE() << "no button " << key;
        return false;
    }
};

TEST_F(ActivationTest, MenusAndButtonsFollowTheHost)
{
    struct Expect {
        int host;
        // Expected state of the items that vary by host: the upload-file check, maintenance items
        // 0, 2 and 3, and the three display-order items.
        bool check, boardList, mailGroups, uCommand, orders;
    };
    EightNetworks();
    // Each activation sets every host-dependent item, whatever came before:
    // a BIG-Model network first, so that the others must switch items off.
    for (const Expect& e : {Expect{0, true, true, true, true, true}, Expect{5, false, false, false, false, true},
                            Expect{0, true, true, true, true, true}, Expect{6, false, true, false, false, false},
                            Expect{0, true, true, true, true, true}, Expect{7, false, true, false, false, false},
                            Expect{2, false, true, true, false, true}}) {
        SCOPED_TRACE("host " + std::to_string(e.host));
        // The list is reopened each round because activation unloads it, as the LoadedForm check
        // below confirms.
        Main().networkListItem.click();
        Activate(e.host);
        MainWindow& m = Main();
        EXPECT_EQ(app->LoadedForm("NetworkList"), nullptr);
        // On for every host right after activation.
        for (ui::MenuItem* on : {&m.openLogItem, &m.quitItem, &m.editUploadFileItem, &m.searchItem, &m.newArticleItem,
                                 &m.newMailItem, &m.networkListItem, &m.quotedNameMenu, &m.maintenanceMenu,
                                 &m.environmentSettingsItem, &m.maintenanceItems[1]})
            EXPECT_TRUE(on->Enabled()) << on->Name();
        for (const char* key : {"open", "quit", "ed", "board", "mail", "net", "find"})
            EXPECT_TRUE(ButtonOn(key)) << key;
        // Off for every host; the display-order menu itself stays off even where e.orders turns
        // its items on.
        for (ui::MenuItem* off : {&m.closeLogItem, &m.copyToClipboardItem, &m.cutLogItem, &m.titleListItem,
                                  &m.displayOrderMenu, &m.moveToEndItems[0], &m.moveToEndItems[1]})
            EXPECT_FALSE(off->Enabled()) << off->Name();
        for (const char* key : {"close", "a1", "a2", "a3", "logcut", "up", "down"}) EXPECT_FALSE(ButtonOn(key)) << key;

        EXPECT_EQ(m.checkUploadFileItem.Enabled(), e.check);
        EXPECT_EQ(ButtonOn("check"), e.check);
        EXPECT_EQ(m.maintenanceItems[0].Enabled(), e.boardList);
        EXPECT_EQ(m.maintenanceItems[2].Enabled(), e.mailGroups);
        EXPECT_EQ(m.maintenanceItems[3].Enabled(), e.uCommand);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(m.displayOrderItems[i].Enabled(), e.orders) << i;
        // Panel 6 names the host through hosts::StatusName, and the caption joins "TOMAL97 : "
        // with the network name, e.g. "TOMAL97 : HOST5".
        EXPECT_EQ(m.statusBar.PanelText(6), hosts::StatusName(static_cast<HostType>(e.host)));
        EXPECT_EQ(m.Caption(), "TOMAL97 : HOST" + std::to_string(e.host));
    }
}

TEST_F(ActivationTest, CommandsWhoseWindowsAreMissingStayOff)
{
    WriteNetworkList({{"BIG", "BIG.NET"}});
    WriteNetFile("BIG.NET", {"HOSTTY:0", "Upfile:" + Prog() + "UP.TXT"});
    Launch();
    // With the commands removed, activation must leave every item that runs one off; only the
    // network list, quit and the quoted-name menu stay on.
    RemoveAllCommands();
    Activate(0);
    MainWindow& m = Main();
    for (ui::MenuItem* off : {&m.openLogItem, &m.editUploadFileItem, &m.searchItem, &m.newArticleItem, &m.newMailItem,
                              &m.checkUploadFileItem, &m.environmentSettingsItem, &m.maintenanceItems[0],
                              &m.maintenanceItems[1], &m.maintenanceItems[2], &m.maintenanceItems[3]})
        EXPECT_FALSE(off->Enabled()) << off->Name();
    for (const char* key : {"open", "ed", "find", "board", "mail", "check"}) EXPECT_FALSE(ButtonOn(key)) << key;
    EXPECT_TRUE(m.networkListItem.Enabled());
    EXPECT_TRUE(m.quitItem.Enabled());
    EXPECT_TRUE(m.quotedNameMenu.Enabled());
}

TEST_F(ActivationTest, TakesOverTheSettingsAndPathsOfTheChosenNetwork)
{
    WriteNetworkList({{"ＢＩＧネット", "BIGNET.NET"}});
    // The empty values are there for the defaults checked below: the upload file falls back to
    // ROREDUZ.TXT in the program folder, and the first list header falls back to the BIG-Model
    // default.
    WriteNetFile("BIGNET.NET", {"Net_nm:ＢＩＧネット", "Bd__hd:", "HOSTTY:0", "TOPMEN:MAIN>", "Logfdr:/logs/BG*.LOG",
                                "Upfile:", "Handle:やまだ", "Readmd:OFF", "Dhmail:ON", "CoprSe:1"});
    Launch();
    InstallAllCommands();
    NetworkList& list = List();
    // A double-click activates as OK does, and the list is unloaded.
    list.nameList.dblClick(0);
    EXPECT_EQ(app->LoadedForm("NetworkList"), nullptr);
    EXPECT_EQ(list.MousePointer(), ui::kPointerDefault);
    const Shared& shared = app->shared;
    // The base name drops ".NET", and each list file lies in NetSet() under that name with its own
    // extension: BIGNET.NET gives BIGNET.IDL, .BOD, .POT and .DOH.
    EXPECT_EQ(shared.netFile, "BIGNET.NET");
    EXPECT_EQ(shared.netBaseName, "BIGNET");
    EXPECT_EQ(shared.idListPath, NetSet() + "BIGNET.IDL");
    EXPECT_EQ(shared.boardListPath, NetSet() + "BIGNET.BOD");
    EXPECT_EQ(shared.pointerPath, NetSet() + "BIGNET.POT");
    EXPECT_EQ(shared.groupIndexPath, NetSet() + "BIGNET.DOH");
    EXPECT_EQ(shared.netName, "ＢＩＧネット");
    EXPECT_EQ(shared.netActive, 1);
    EXPECT_EQ(shared.netSettings.hostType, HostType::BigModel);
    EXPECT_EQ(shared.netSettings.listHeader[0], hosts::BigModelDefaultHeaders()[0]);
    EXPECT_EQ(shared.netSettings.topMenuMark, "MAIN>");
    // Logfdr is split after its last slash: "/logs/BG*.LOG" gives the folder "/logs/" and the mask
    // "BG*.LOG".
    EXPECT_EQ(shared.netSettings.logDir, "/logs/");
    EXPECT_EQ(shared.netSettings.logMask, "BG*.LOG");
    EXPECT_EQ(shared.netSettings.uploadFile, Prog() + "ROREDUZ.TXT");
    EXPECT_EQ(shared.netSettings.handle, "やまだ");
    // As read here, Readmd:OFF gives readModeSysop 1 and Dhmail:ON gives groupMail 1.
    EXPECT_EQ(shared.netSettings.readModeSysop, 1);
    EXPECT_EQ(shared.netSettings.groupMail, 1);
    EXPECT_EQ(shared.netSettings.coprSel, 1);
    EXPECT_FALSE(Main().quotedNameItems[0].Checked());
    EXPECT_TRUE(Main().quotedNameItems[1].Checked());
    EXPECT_EQ(Main().Caption(), "TOMAL97 : ＢＩＧネット");
    EXPECT_EQ(Main().statusBar.PanelText(6), "BIG-Model");
}

TEST_F(ActivationTest, ABrokenEntryLeavesTheActiveNetworkAsItWas)
{
    // Rows 1 to 6 each break differently: a missing file, a non-numeric, empty or out-of-range
    // HOSTTY, a name too short, and a path leaving the folder. Row 7 is the truncated line
    // appended below.
    WriteNetworkList({{"GOOD", "GOOD.NET"},
                      {"MISSING", "MISSING.NET"},
                      {"NOHOST", "NOHOST.NET"},
                      {"EMPTYHOST", "EMPTY.NET"},
                      {"FARHOST", "FAR.NET"},
                      {"SHORT", "X.N"},
                      {"OUTSIDE", "../G.NET"}});
    WriteNetFile("GOOD.NET", {"HOSTTY:2", "Upfile:" + Prog() + "UP.TXT", "Handle:good"});
    WriteNetFile("NOHOST.NET", {"HOSTTY:x", "Handle:bad"});
    WriteNetFile("EMPTY.NET", {"HOSTTY:", "Handle:bad"});
    WriteNetFile("FAR.NET", {"HOSTTY:8", "Handle:bad"});
    WriteBytes(Prog() + "G.NET", Cp932Lines({"HOSTTY:0"}));
    // A line too short to hold a file name.
    WriteBytes(Prog() + "TOMAL97.NDB", ReadBytes(Prog() + "TOMAL97.NDB") + "TRUNCATED NAME\r\n");
    Launch();
    InstallAllCommands();
    // GOOD (host 2, handle "good") is made active first, giving a state that each refusal must
    // leave alone.
    Activate(0);
    Main().networkListItem.click();
    Shared before = app->shared;
    for (int row = 1; row <= 7; ++row) {
        SCOPED_TRACE(row);
        platform.messages.clear();
        // One OK answers the single information message that each broken row raises.
        platform.Answer(ui::kAnswerOk);
        Activate(row);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt,
                  "ネットワーク登録データベースに不整合があります。\n【新規追加】ボタンで登録してください。");
        EXPECT_EQ(platform.messages[0].style, ui::kMbInformation);
        // The list stays open with a normal pointer so that another row can be chosen.
        EXPECT_TRUE(List().Visible());
        EXPECT_EQ(List().MousePointer(), ui::kPointerDefault);
        const Shared& shared = app->shared;
        EXPECT_EQ(shared.netFile, before.netFile);
        EXPECT_EQ(shared.idListPath, before.idListPath);
        EXPECT_EQ(shared.pointerPath, before.pointerPath);
        EXPECT_EQ(shared.netSettings.hostType, HostType::Ktbbs);
        EXPECT_EQ(shared.netSettings.handle, "good");
        // Opening the network list already reset the caption and switched openLogItem off; a
        // refused row leaves them so, while the host and handle stay GOOD's.
        EXPECT_EQ(Main().Caption(), "TOMAL97");
        EXPECT_EQ(Main().statusBar.PanelText(6), "KTBBS");
        EXPECT_FALSE(Main().openLogItem.Enabled());
    }
}

// A rewrite a crash cut short leaves its temporary (".NAME.XXXXXX") beside
// its file. Those of the title list in the log folder, of the command
// scripts beside the upload file and any in the network's cut logs go when
// the network is activated; the user's own files in those folders stay,
// whatever their names.
TEST_F(ActivationTest, RemovesWhatACrashLeftInTheNetworksFolders)
{
    const std::string logs = dir.path() + "logs/";
    const std::string up = dir.path() + "up/";
    const std::string cut = Prog() + "LOGCUT/NET/";
    WriteNetFile("NET.NET", {"HOSTTY:0", "Logfdr:" + logs + "*.LOG", "Upfile:" + up + "ROREDUZ.TXT"});
    WriteNetworkList({{"NET", "NET.NET"}, {"OTHER", "OTHER.NET"}});
    // Stale names are a dot, a name the network writes, a dot and six letters or digits: TITLE.TXT
    // in the log folder, DEL.TXT and the command scripts beside the upload file, and any name in
    // the network's cut-log folder.
    const std::vector<std::string> stale = {
        logs + ".TITLE.TXT.a1B2c3",  logs + ".TITLE.TXT.Zz9Zz9", up + ".DEL.TXT.q1w2e3",    up + ".ACOMMAND.TXT.000000",
        up + ".UCOMMAND.TXT.AbCdEf", cut + ".CHAT.LOG.x1y2z3",   cut + ".TITLE.TXT.zzzzzz",
    };
    // Each of these misses one condition: no leading dot, a three-character suffix, a name outside
    // the known set (ROREDUZ, MEMO), or the cut-log folder of another network.
    const std::vector<std::string> own = {
        logs + "TITLE.TXT",         logs + "970501.LOG",
        logs + ".notes.backup",     logs + ".TITLE.TXT.abc",
        up + ".ROREDUZ.TXT.abcdef", up + ".MEMO.TXT.a1b2c3",
        cut + "CHAT.LOG",           Prog() + "LOGCUT/OTHER/.X.LOG.a1b2c3",
    };
    for (const std::string& path : stale) WriteBytes(path, "cut short");
    for (const std::string& path : own) WriteBytes(path, "kept");
    Launch();
    // Start-up cleans the program's own folders only.
    for (const std::string& path : stale) EXPECT_TRUE(fs::exists(path)) << path;

    app->form<NetworkList>().nameList.select(0);
    List().okButton.click();
    ASSERT_EQ(app->shared.netFile, "NET.NET");
    // Activation alone removes the stale files, and only those of the activated network.
    for (const std::string& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    for (const std::string& path : own) EXPECT_EQ(ReadBytes(path), "kept") << path;
}

TEST_F(ActivationTest, ALeftoverUploadFileIsOfferedToTheTrash)
{
    EightNetworks();
    // Host 0's upload file, as named by EightNetworks.
    std::string upload = Prog() + "UP0.TXT";
    const std::string question = "アップロード用ファイルが存在します。\nクリアしますか？ (重複アップ防止)";

    // No: the file stays and activation completes.
    WriteBytes(upload, "old upload");
    platform.Answer(ui::kAnswerNo);
    Activate(0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, question);
    EXPECT_EQ(platform.messages[0].style, 292);
    EXPECT_EQ(platform.messages[0].title, "ｱｯﾌﾟﾛｰﾄﾞﾌｧｲﾙ存在ﾁｪｯｸ");
    EXPECT_TRUE(fs::exists(upload));
    EXPECT_EQ(app->shared.netActive, 1);

    // Yes: to the trash.
    Main().networkListItem.click();
    platform.Answer(ui::kAnswerYes);
    Activate(0);
    // Yes hands the file to the platform trash, which records each path it is given.
    EXPECT_EQ(platform.trashed, std::vector<std::string>{upload});
    EXPECT_FALSE(fs::exists(upload));

    // A trash that refuses: the user is told, and the file kept.
    WriteBytes(upload, "old upload");
    // With trashFails set the move is refused; the second queued OK answers the error message that
    // follows.
    platform.trashFails = true;
    platform.messages.clear();
    Main().networkListItem.click();
    platform.Answer(ui::kAnswerYes);
    platform.Answer(ui::kAnswerOk);
    Activate(0);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[1].prompt.find("ごみ箱へ移動できませんでした"), std::string::npos);
    EXPECT_TRUE(fs::exists(upload));
    // Activation still completes after the failed move: the list is unloaded.
    EXPECT_EQ(app->LoadedForm("NetworkList"), nullptr);

    // No upload file: no question.
    platform.messages.clear();
    Main().networkListItem.click();
    // UP1.TXT was never written, so row 1 asks nothing.
    Activate(1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ActivationTest, KeysMissingFromTheFileKeepTheValuesOfTheNetworkBefore)
{
    WriteNetworkList({{"A", "A.NET"}, {"B", "B.NET"}});
    WriteNetFile("A.NET", {"HOSTTY:0", "Upfile:" + Prog() + "A-UP.TXT", "SIGN_MOJI1:Ａの署名"});
    // B.NET sets only the host, so its upload path and signature are still A's.
    WriteNetFile("B.NET", {"HOSTTY:3"});
    Launch();
    Activate(0);
    Main().networkListItem.click();
    // A's upload file is made after A is active, so the question comes at B's activation, because
    // B keeps A's upload path; No keeps the file.
    WriteBytes(Prog() + "A-UP.TXT", "x");
    platform.Answer(ui::kAnswerNo);
    Activate(1);
    EXPECT_EQ(app->shared.netSettings.hostType, HostType::Rtbbs);
    EXPECT_EQ(app->shared.netSettings.uploadFile, Prog() + "A-UP.TXT");
    EXPECT_EQ(app->shared.netSettings.signText[0], "Ａの署名");
    EXPECT_EQ(platform.messages.size(), 1u); // the question about A's upload file
}

} // namespace
