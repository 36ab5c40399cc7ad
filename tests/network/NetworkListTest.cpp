// The network list window: its guidance messages, moves, deletion, the
// limit on networks and cancel.
#include <filesystem>

#include "NetworkFixture.h"
#include "network/AddNetworkDialog.h"
#include "network/ChangeNetworkDialog.h"
#include "ui/Cp932.h"

using namespace app;
using namespace network;

namespace {

namespace fs = std::filesystem;

// Prompts are compared exactly against these texts, line break included.
const std::string kEmptyList = "対象ネットワークが登録されていません。\n【新規追加】ボタンで登録してください。";
const std::string kNoSelection = "ネットワークが選択されていません。\n【対象ネットワークリスト】から選択してください。";
const std::string kAtTop = "先頭です。これ以上、上(↑)にすることはできません。";
const std::string kInconsistency =
    "ネットワーク登録データベースに不整合があります。\n【新規追加】ボタンで登録してください。";
const std::string kAtBottom = "最後です。これ以上、下(↓)にすることはできません。";

class NetworkListTest : public NetworkFixture {
protected:
    // The list file must exist before Launch, since the window reads it when the application
    // starts.
    void ThreeNetworks()
    {
        WriteNetworkList({{"ＡネットA", "A.NET"}, {"B-NET", "B.NET"}, {"C-NET", "C.NET"}});
        Launch();
    }
    std::string ListBytes() { return ReadBytes(Prog() + "TOMAL97.NDB"); }
    // The ASSERT inside the helper only returns from the helper, so the calling test goes on after
    // a failed count.
    void ExpectOneMessage(const std::string& prompt, int style = ui::kMbInformation,
                          const std::string& title = kGuidanceTitle)
    {
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt, prompt);
        EXPECT_EQ(platform.messages[0].style, style);
        EXPECT_EQ(platform.messages[0].title, title);
    }
};

// Each command that needs a row, tried with nothing selected, shows one guidance message and keeps
// the window open. The message is the empty-list one when no network is registered and the
// no-selection one otherwise.
TEST_F(NetworkListTest, CommandsNeedingARowExplainAnEmptyListOrAMissingChoice)
{
    using Command = ui::CommandButton NetworkList::*;
    const std::vector<std::pair<const char*, Command>> commands = {
        {"OK", &NetworkList::okButton},
        {"view", &NetworkList::viewButton},
        {"delete", &NetworkList::deleteButton},
        {"up", &NetworkList::moveUpButton},
        {"down", &NetworkList::moveDownButton},
        {"top", &NetworkList::moveToTopButton},
        {"bottom", &NetworkList::moveToBottomButton},
    };
    for (bool empty : {true, false}) {
        // Resetting the application lets the second pass launch over a list file written in
        // between.
        app.reset();
        if (!empty) WriteNetworkList({{"A", "A.NET"}});
        Launch();
        for (const auto& [what, button] : commands) {
            // Messages are cleared per command so ExpectOneMessage sees only this click's message.
            platform.messages.clear();
            platform.Answer(ui::kAnswerOk);
            (List().*button).click();
            ExpectOneMessage(empty ? kEmptyList : kNoSelection);
            EXPECT_TRUE(List().Visible()) << what;
        }
    }
    // After the loop the list file still holds just the row written for the second pass.
    EXPECT_EQ(ListBytes(), Cp932Lines({NetworkListLine("A", "A.NET")}));
}

// Moving the first row up or to the top, or the last row down or to the bottom, is refused with a
// message. The file bytes and the selected row stay as they were.
TEST_F(NetworkListTest, ImpossibleMovesAreRefusedAndTheFileUntouched)
{
    ThreeNetworks();
    std::string before = ListBytes();
    struct Case {
        int row;
        ui::CommandButton NetworkList::*button;
        std::string message;
    };
    for (const Case& c :
         {Case{0, &NetworkList::moveUpButton, kAtTop}, Case{0, &NetworkList::moveToTopButton, kAtTop},
          Case{2, &NetworkList::moveDownButton, kAtBottom}, Case{2, &NetworkList::moveToBottomButton, kAtBottom}}) {
        platform.messages.clear();
        List().nameList.select(c.row);
        platform.Answer(ui::kAnswerOk);
        (List().*c.button).click();
        ExpectOneMessage(c.message);
        EXPECT_EQ(ListBytes(), before);
        EXPECT_EQ(List().nameList.ListIndex(), c.row);
    }
}

// A move reorders the name list, the file-name list and the list file together, and the selection
// follows the moved row. For example, moving row 1 down among A, B, C gives A, C, B with row 2
// selected.
TEST_F(NetworkListTest, MovesReorderBothListsAndTheFileAndKeepTheRowSelected)
{
    struct Case {
        int row;
        ui::CommandButton NetworkList::*button;
        std::vector<std::string> order; // base names after the move
        int selected;
    };
    const std::vector<Case> cases = {
        {1, &NetworkList::moveToTopButton, {"B", "A", "C"}, 0},
        {1, &NetworkList::moveUpButton, {"B", "A", "C"}, 0},
        {1, &NetworkList::moveDownButton, {"A", "C", "B"}, 2},
        {0, &NetworkList::moveToBottomButton, {"B", "C", "A"}, 2},
        {2, &NetworkList::moveToTopButton, {"C", "A", "B"}, 0},
    };
    const std::map<std::string, std::string> names = {{"A", "ＡネットA"}, {"B", "B-NET"}, {"C", "C-NET"}};
    for (const Case& c : cases) {
        // Each case starts from the same three rows, so one case's move does not carry into the
        // next.
        app.reset();
        ThreeNetworks();
        List().nameList.select(c.row);
        (List().*c.button).click();
        std::vector<std::string> lines;
        for (int i = 0; i < 3; ++i) {
            const std::string& base = c.order[static_cast<std::size_t>(i)];
            EXPECT_EQ(List().nameList.List(i), names.at(base));
            EXPECT_EQ(List().netFileList.List(i), base + ".NET");
            lines.push_back(NetworkListLine(names.at(base), base + ".NET"));
        }
        EXPECT_EQ(List().nameList.ListIndex(), c.selected);
        EXPECT_EQ(List().SelectedBase(), c.order[static_cast<std::size_t>(c.selected)]);
        EXPECT_EQ(ListBytes(), Cp932Lines(lines));
    }
    // The name field is 40 bytes, then one blank: ＡネットA is 9 bytes.
    EXPECT_EQ(ListBytes(), "C-NET" + std::string(35, ' ') + " C.NET\r\n" + ui::cp932::Encode("ＡネットA") +
                               std::string(31, ' ') + " A.NET\r\nB-NET" + std::string(35, ' ') + " B.NET\r\n");
}

// Names and settings in bytes that encoding their text would not give back
// (NEC's code of a row 13 sign, stray bytes before an NEC-selected kanji,
// IBM's extension with an NEC code, an NEC-selected IBM extension, a lone
// lead byte): the network list and the settings file keep the bytes of
// every line nobody changed through a move, a change in the view-and-change
// dialog and the settings file writer.
TEST_F(NetworkListTest, RewritesKeepTheBytesOfLinesNobodyChanged)
{
    // Each name is padded by its byte count, names[i].size(), to 40 bytes, then a blank and A.NET,
    // B.NET or C.NET.
    const std::string names[] = {"\x87\x9A\x8A\xC2", "A\xEE\xEE\xEE\x74", "\xFA\x4A\xB1"};
    std::string rows[3];
    for (int i = 0; i < 3; ++i)
        rows[i] = names[i] + std::string(40 - names[i].size(), ' ') + " " + std::string(1, char('A' + i)) + ".NET\r\n";
    WriteBytes(Prog() + "TOMAL97.NDB", rows[0] + rows[1] + rows[2]);
    // These B.NET lines must survive every rewrite byte for byte; only the Handle line between
    // them is meant to change.
    const std::string kept[] = {"Net_nm:A\xEE\xEE\xEE\x74\r\n", "HOSTTY:2\r\n", "SIGN_MOJI1:\x87\x9A\xED\x40\r\n",
                                "user \xFA\x4A note \x81\r\n"};
    WriteBytes(NetSet() + "B.NET", kept[0] + kept[1] + "Handle:\xED\x40\r\n" + kept[2] + kept[3]);
    Launch();

    // Moving row 2 to the top must reproduce the original row bytes in the new order.
    List().nameList.select(2);
    List().moveToTopButton.click(); // 先頭へ
    EXPECT_EQ(ListBytes(), rows[2] + rows[0] + rows[1]);

    // The handle changed: the settings file's other lines and every line of
    // the network list stay as they were.
    platform.OnModal("ChangeNetworkDialog", [](ui::Form& f) {
        auto& d = static_cast<ChangeNetworkDialog&>(f);
        d.handleBox.type("やまだ");
        d.okButton.click();
    });
    // After the move, row 2 is the B.NET network.
    List().nameList.select(2);
    List().viewButton.click();
    EXPECT_EQ(ListBytes(), rows[2] + rows[0] + rows[1]);
    std::string net = ReadBytes(NetSet() + "B.NET");
    for (const std::string& line : kept) EXPECT_NE(net.find(line), std::string::npos) << line;
    EXPECT_NE(net.find("Handle:" + ui::cp932::Encode("やまだ") + "\r\n"), std::string::npos);

    // Activated, then its settings written again with another quoting
    // style: only that line changes.
    List().nameList.select(2);
    // OK on the selected row activates it, which makes B.NET the file the settings writer targets.
    List().okButton.click();
    ASSERT_EQ(app->shared.netFile, "B.NET");
    // Quoting style item 1 rewrites the active settings file and shows up as "CoprSe:1".
    Main().quotedNameItems[1].click();
    const std::string again = ReadBytes(NetSet() + "B.NET");
    for (const std::string& line : kept) EXPECT_NE(again.find(line), std::string::npos) << line;
    EXPECT_NE(again.find("CoprSe:1\r\n"), std::string::npos);
}

// Deleting a row asks no question. It removes the row's line and its base name's settings and
// companion files. The shared MAIL folder's group file and other networks' files stay, and nothing
// is left selected.
TEST_F(NetworkListTest, DeleteRemovesTheLineAndTheCompanionFilesWithoutAQuestion)
{
    WriteNetworkList({{"A", "A.NET"}, {"B", "B.NET"}});
    for (const char* ext : {".NET", ".IDL", ".BOD", ".DOH"}) WriteBytes(NetSet() + "A" + ext, "x");
    WriteBytes(NetSet() + "MAIL/GROUP1.MGP", "x");
    WriteBytes(NetSet() + "B.NET", "x");
    Launch();
    List().nameList.select(0);
    List().deleteButton.click();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(ListBytes(), Cp932Lines({NetworkListLine("B", "B.NET")}));
    ASSERT_EQ(List().nameList.ListCount(), 1);
    EXPECT_EQ(List().netFileList.List(0), "B.NET");
    EXPECT_EQ(List().nameList.ListIndex(), -1);
    for (const char* ext : {".NET", ".IDL", ".BOD", ".POT", ".DOH"}) EXPECT_FALSE(fs::exists(NetSet() + "A" + ext));
    EXPECT_TRUE(fs::exists(NetSet() + "MAIL/GROUP1.MGP"));
    EXPECT_TRUE(fs::exists(NetSet() + "B.NET"));
}

// A network is activated, then the list is opened again and that network is deleted.
TEST_F(NetworkListTest, DeletingTheActiveNetworkStopsItsSettingsBeingWritten)
{
    WriteNetworkList({{"A", "A.NET"}, {"B", "B.NET"}});
    WriteNetFile("A.NET", {"HOSTTY:2", "Handle:old"});
    WriteNetFile("B.NET", {"HOSTTY:2"});
    Launch();
    List().nameList.select(0);
    List().okButton.click();
    Main().networkListItem.click();
    List().nameList.select(0);
    List().deleteButton.click();
    List().cancelButton.click();
    // A quoting-style change afterwards neither brings the deleted file
    // back nor writes into a network registered later under its name.
    app->hooks.rewriteNetFile();
    // The deleted file is not recreated by the rewrite hook.
    EXPECT_FALSE(fs::exists(NetSet() + "A.NET"));
    // A file written later under the same name belongs to a new network, and a further rewrite
    // leaves its bytes alone.
    WriteNetFile("A.NET", {"Net_nm:new", "HOSTTY:0"});
    app->hooks.rewriteNetFile();
    EXPECT_EQ(ReadBytes(NetSet() + "A.NET"), Cp932Lines({"Net_nm:new", "HOSTTY:0"}));
}

// Files are kept when another row still names them or when the name would lead outside the
// settings folder.
TEST_F(NetworkListTest, DeleteLeavesFilesThatAreNotOnlyTheDeletedRowsOwn)
{
    // Two rows naming one settings file, and a row whose file name would
    // lead out of the settings folder.
    WriteNetworkList({{"A", "A.NET"}, {"A again", "A.NET"}, {"bad", "../../OUT.NET"}});
    WriteBytes(NetSet() + "A.NET", "x");
    WriteBytes(Prog() + "OUT.IDL", "x");
    WriteBytes(dir.path() + "OUT.IDL", "x");
    Launch();
    List().nameList.select(1);
    List().deleteButton.click();
    // After this first delete, the list is A then "bad", so row 1 below is "bad".
    EXPECT_TRUE(fs::exists(NetSet() + "A.NET"));
    platform.Answer(ui::kAnswerOk); // an unusable name is an inconsistency
    List().nameList.select(1);
    List().deleteButton.click();
    EXPECT_EQ(Prompts(), std::vector<std::string>{kInconsistency});
    // Neither OUT.IDL that the bad name could reach is deleted, yet the bad row's line is still
    // removed from the list.
    EXPECT_TRUE(fs::exists(Prog() + "OUT.IDL"));
    EXPECT_TRUE(fs::exists(dir.path() + "OUT.IDL"));
    EXPECT_EQ(ListBytes(), Cp932Lines({NetworkListLine("A", "A.NET")}));
}

// A second application started over the same program folder ends after its message. The first
// one's later delete still writes a correct list.
TEST_F(NetworkListTest, ASecondProgramIsRefusedAndTheFirstOnesListSurvives)
{
    ThreeNetworks();
    ScriptedPlatform otherPlatform;
    otherPlatform.Answer(ui::kAnswerOk);
    Application other(otherPlatform, Prog());
    other.Start();
    EXPECT_TRUE(otherPlatform.ended);
    List().nameList.select(0);
    List().deleteButton.click();
    EXPECT_EQ(ListBytes(), Cp932Lines({NetworkListLine("B-NET", "B.NET"), NetworkListLine("C-NET", "C.NET")}));
}

TEST_F(NetworkListTest, AControlByteInASettingsFileNameBuildsNoPath)
{
    // A NUL would cut "OTHER.NET<NUL>.IDL" to "OTHER.NET": another
    // network's settings file.
    const std::string cut = std::string("OTHER.NET") + '\0' + "X.NET";
    // A NUL and a tab in file names must each be rejected as an inconsistency instead of being
    // turned into a path.
    WriteBytes(Prog() + "TOMAL97.NDB", Cp932Lines({NetworkListLine("BAD", cut), NetworkListLine("OTHER", "OTHER.NET"),
                                                   NetworkListLine("TAB", "A\tB.NET")}));
    WriteNetFile("OTHER.NET", {"HOSTTY:2"});
    Launch();
    for (int row : {0, 2}) {
        platform.Answer(ui::kAnswerOk); // view
        List().nameList.select(row);
        List().viewButton.click();
        // If viewing closed the list, it is reopened through the main window so the next row can
        // be selected.
        if (!app->loaded<NetworkList>()) Main().networkListItem.click();
    }
    EXPECT_EQ(Prompts(), std::vector<std::string>(2, kInconsistency));
    platform.Answer(ui::kAnswerOk);
    List().nameList.select(0);
    List().deleteButton.click();
    EXPECT_EQ(Prompts().back(), kInconsistency);
    // OTHER.NET, which the NUL-cut name would have reached, keeps its bytes.
    EXPECT_EQ(ReadBytes(NetSet() + "OTHER.NET"), Cp932Lines({"HOSTTY:2"}));
    // The bad row was removed from the list, so OTHER.NET is now the first row.
    EXPECT_EQ(List().netFileList.List(0), "OTHER.NET");
    // A DEL byte is refused as well, while a full-width base name is accepted.
    EXPECT_FALSE(BaseOfNetFile("A\x7F.NET"));
    EXPECT_EQ(BaseOfNetFile("ＡＢ.NET"), std::optional<std::string>("ＡＢ"));
}

// With 50 networks, Add shows the limit message with a stop icon, opens no dialog and leaves the
// list open. With 49, the dialog opens.
TEST_F(NetworkListTest, AddStopsAtFiftyNetworks)
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < 50; ++i) rows.push_back({"N" + std::to_string(i), "N" + std::to_string(i) + ".NET"});
    WriteNetworkList(rows);
    Launch();
    platform.Answer(ui::kAnswerOk);
    List().addButton.click();
    ExpectOneMessage("ネットワーク設定数制限オーバーです。\nTOMAL97 は、【50】ネットワークまでです。", ui::kMbStop,
                     kLimitTitle);
    EXPECT_TRUE(platform.modalsRun.empty());
    EXPECT_TRUE(List().Visible());

    app.reset();
    rows.pop_back();
    WriteNetworkList(rows);
    Launch();
    std::string programFolder = Prog();
    platform.OnModal("AddNetworkDialog", [&](ui::Form& f) {
        auto& d = static_cast<AddNetworkDialog&>(f);
        // The list window is closed before the add dialog is shown.
        EXPECT_EQ(app->LoadedForm("NetworkList"), nullptr); // the list closed first
        EXPECT_EQ(d.nameBox.Text(), "新規追加・ネット名称");
        EXPECT_EQ(d.handleBox.Text(), "ハンドル・ペンネーム");
        // The upload file and log folder boxes both start at the program folder.
        EXPECT_EQ(d.uploadFileBox.Text(), programFolder);
        EXPECT_EQ(d.logFolderBox.Text(), programFolder);
        EXPECT_TRUE(d.memberModeOption.Value());
        EXPECT_TRUE(d.groupMailOnOption.Value());
        d.cancelButton.click();
    });
    List().addButton.click();
    // Cancel brings the list back, read afresh.
    EXPECT_EQ(List().nameList.ListCount(), 49);
}

// Cancel and the close box both close the list and clear the active network's name, resetting the
// caption to "TOMAL97". The items that need a network are switched off, while quit and the network
// list stay usable.
TEST_F(NetworkListTest, CancelAndTheCloseBoxLeaveTheListTheSameWay)
{
    for (bool closeBox : {false, true}) {
        app.reset();
        Launch();
        app->shared.netName = "old";
        Main().SetCaption("TOMAL97 : old");
        if (closeBox) List().userClose();
        else List().cancelButton.click();
        EXPECT_EQ(app->LoadedForm("NetworkList"), nullptr);
        EXPECT_EQ(app->shared.netName, "");
        EXPECT_EQ(Main().Caption(), "TOMAL97");
        EXPECT_FALSE(Main().openLogItem.Enabled());
        EXPECT_TRUE(Main().quitItem.Enabled());
        EXPECT_FALSE(Main().newArticleItem.Enabled());
        EXPECT_FALSE(Main().newMailItem.Enabled());
        EXPECT_TRUE(Main().networkListItem.Enabled());
        EXPECT_TRUE(Main().toolbar.Button(9).enabled); // net
        EXPECT_FALSE(Main().toolbar.Button(1).enabled);
        // The network list comes back through the main window.
        Main().networkListItem.click();
        EXPECT_NE(app->loaded<NetworkList>(), nullptr);
    }
}

TEST_F(NetworkListTest, HelpOpensTheWindowsContext)
{
    Launch();
    // The help file is written after Launch, so it only has to exist when Help is clicked.
    WriteBytes(Prog() + "TOMAL97.HLP", "help");
    List().helpButton.click();
    ASSERT_EQ(platform.helpCalls.size(), 1u);
    EXPECT_EQ(platform.helpCalls[0].file, Prog() + "TOMAL97.HLP");
    EXPECT_EQ(platform.helpCalls[0].command, ui::kHelpContext);
    // Help is opened by context, using the list window's own context number.
    EXPECT_EQ(platform.helpCalls[0].context, List().HelpContextID());
}

} // namespace
