// The registration dialogs: adding a network, viewing and changing one,
// their checks, browse commands and the files they write.
#include <filesystem>

#include "NetworkFixture.h"
#include "app/Sjis.h"
#include "network/AddNetworkDialog.h"
#include "network/BoardHeaderEditor.h"
#include "network/ChangeNetworkDialog.h"
#include "network/HeaderTestDialog.h"
#include "network/HostTable.h"
#include "network/LogFileFilter.h"
#include "ui/Cp932.h"

using namespace app;
using namespace network;

namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// Builds the eight header lines of a settings file, each key followed by the header at the same
// index, in the fixed key order the expected files use; for example a third header of "x" gives
// "Mailhd:x".
Lines HeaderLines(const hosts::ListHeaders& headers)
{
    const char* keys[8] = {"Bd__hd:", "Bdrehd:", "Mailhd:", "Telehd:", "So__hd:", "Sorehd:", "Que_hd:", "Ans_hd:"};
    Lines lines;
    for (int k = 0; k < 8; ++k) lines.push_back(keys[k] + headers[static_cast<std::size_t>(k)]);
    return lines;
}

// Concatenates the groups of lines in the order they are listed; an empty group adds nothing, so
// expected files can be assembled from a name line, the header lines and the remaining keys.
Lines Join(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Each helper registers its modal handler before the click that opens the dialog, because the
// platform plays the handler while that click shows the form modally.
class RegistrationTest : public NetworkFixture {
protected:
    // Opens the add dialog from the network list and plays it.
    void Add(std::function<void(AddNetworkDialog&)> play)
    {
        // The cast assumes the form shown under this name is the add dialog; the handler replaces
        // any earlier one for the same name.
        platform.OnModal("AddNetworkDialog", [play](ui::Form& f) { play(static_cast<AddNetworkDialog&>(f)); });
        List().addButton.click();
    }
    // Opens the view-and-change dialog for a row and plays it.
    void View(int row, std::function<void(ChangeNetworkDialog&)> play)
    {
        platform.OnModal("ChangeNetworkDialog", [play](ui::Form& f) { play(static_cast<ChangeNetworkDialog&>(f)); });
        // The row must be selected before View is clicked, since the change dialog opens for the
        // selected row; the row number also appears in its row label.
        List().nameList.select(row);
        List().viewButton.click();
    }
    // Registers through the add dialog: the fields as the user types them,
    // then Register with the given save name.
    void Register(std::function<void(AddNetworkDialog&)> fill, const std::string& savePath)
    {
        // The save answer is queued before OK because OK opens the save dialog; a successful
        // registration unloads the add dialog, which the final check confirms.
        Add([&](AddNetworkDialog& d) {
            fill(d);
            platform.AnswerSave(savePath);
            d.okButton.click();
            EXPECT_FALSE(d.Loaded());
        });
    }
    // Reads the raw bytes of a file in the settings folder, so comparisons against Cp932Lines
    // check the encoding and line endings exactly, not just the text.
    std::string Net(const std::string& file) { return ReadBytes(NetSet() + file); }
};

TEST_F(RegistrationTest, RegistersABigModelNetworkWithItsCompanionFiles)
{
    WriteNetworkList({{"OLD", "OLD.NET"}});
    // Two logs whose names share a prefix are put in the log folder before launch; the stored log
    // line below expects the mask BI*.LOG after browsing to BIGMODEL.LOG and accepting the filter
    // dialog unchanged.
    WriteBytes(Prog() + "logs/BIGMODEL.LOG", "");
    WriteBytes(Prog() + "logs/BIG0518.LOG", "");
    Launch();
    Register(
        [&](AddNetworkDialog& d) {
            // Defaults of a fresh add dialog: the first host entry is BIG-Model, its standard
            // headers are shown as such, and all three BIG-Model frames are visible.
            EXPECT_EQ(d.Caption(), "ﾈｯﾄﾜｰｸ登録の新規追加   ");
            EXPECT_EQ(d.hostCombo.ListIndex(), 0);
            EXPECT_EQ(d.headerStateLabel.Caption(), "BIG-Model 標準設定");
            EXPECT_TRUE(d.groupMailFrame.Visible() && d.readModeFrame.Visible() && d.headerFrame.Visible());
            d.nameBox.type("ＢＩＧネット");
            d.handleBox.type("やまだ");
            platform.AnswerOpen(Prog() + "up/ROREDUZ.TXT");
            d.browseUploadFileButton.click();
            platform.AnswerOpen(Prog() + "logs/BIGMODEL.LOG");
            // The filter dialog opened by the log-folder browse is accepted as it comes up, so the
            // mask it proposes is what gets stored.
            platform.OnModal("LogFileFilter", [](ui::Form& f) { static_cast<LogFileFilter&>(f).okButton.click(); });
            d.browseLogFolderButton.click();
            d.groupMailOffOption.click();
        },
        NetSet() + "BIGNET.NET");

    // Only OK opens a save dialog; the two browses use open dialogs, recorded in order as index 0
    // and 1.
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    const ui::FileDialogOptions& save = platform.saveDialogs[0];
    EXPECT_EQ(save.filter, "ﾈｯﾄﾜｰｸ設定ﾌｧｲﾙ(*.NET)|*.NET|");
    EXPECT_EQ(save.filterIndex, 1);
    EXPECT_EQ(save.initDir, NetSet());
    EXPECT_EQ(save.fileName, "*.NET");
    EXPECT_EQ(save.flags, 6);
    EXPECT_EQ(platform.openDialogs[0].title, "ｱｯﾌﾟﾌｧｲﾙ名の設定");
    EXPECT_EQ(platform.openDialogs[0].initDir, Prog());
    EXPECT_EQ(platform.openDialogs[0].fileName, "ROREDUZ.TXT");
    EXPECT_EQ(platform.openDialogs[1].title, "ﾛｸﾞﾃﾞｨﾚｸﾄﾘｰの設定 + ﾛｸﾞﾌｧｲﾙ名(ﾜｲﾙﾄﾞｶｰﾄﾞ)の設定");
    EXPECT_EQ(platform.openDialogs[1].flags, 0x1004);

    EXPECT_EQ(Net("BIGNET.NET"),
              Cp932Lines(Join({{"Net_nm:ＢＩＧネット"},
                               HeaderLines(hosts::BigModelDefaultHeaders()),
                               {"HOSTTY:0", "TOPMEN:" + hosts::DefaultEndOfReadMarker(HostType::BigModel),
                                "Logfdr:" + Prog() + "logs/BI*.LOG", "Upfile:" + Prog() + "up/ROREDUZ.TXT",
                                "Handle:やまだ", "Readmd:ON", "Dhmail:OFF"}})));
    // Each network-list line is the name padded with spaces to 40 CP932 bytes, then one space and
    // the file name: "OLD" is 3 bytes plus 37 spaces, and the six double-width characters take 12
    // bytes plus 28 spaces.
    EXPECT_EQ(ReadBytes(Prog() + "TOMAL97.NDB"), Cp932Lines({"OLD" + std::string(37, ' ') + " OLD.NET",
                                                             "ＢＩＧネット" + std::string(28, ' ') + " BIGNET.NET"}));
    // Registration also writes an ID list holding one dummy line, and creates the board, POT and
    // group index files with no content.
    EXPECT_EQ(Net("BIGNET.IDL"), Cp932Lines({"DUMY1 ダミー"}));
    for (const char* empty : {"BIGNET.BOD", "BIGNET.POT", "BIGNET.DOH"}) {
        EXPECT_TRUE(fs::exists(NetSet() + empty)) << empty;
        EXPECT_EQ(Net(empty), "") << empty;
    }
    // The list is back, showing the new network; the exit item is usable.
    ASSERT_EQ(List().nameList.ListCount(), 2);
    EXPECT_EQ(List().nameList.List(1), "ＢＩＧネット");
    EXPECT_TRUE(Main().quitItem.Enabled());
    EXPECT_TRUE(Main().toolbar.Button(3).enabled);
}

TEST_F(RegistrationTest, ALogFolderTextNamingAFolderIsThatFolderWithEveryFile)
{
    // The logs folder must exist so that the first case is seen as a folder rather than as a path
    // with a mask.
    fs::create_directories(Prog() + "logs");
    Launch();
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {Prog() + "logs", Prog() + "logs/*.*"}, // not "logs" as the mask of its parent
        {Prog() + "logs/", Prog() + "logs/"},
        {Prog() + "logs/*.LOG", Prog() + "logs/*.LOG"},
        {Prog() + "nofolder", Prog() + "nofolder"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case registers under a different file name, N1.NET, N2.NET and so on, so no case is
        // refused as a name already in use.
        const std::string file = "N" + std::to_string(++n) + ".NET";
        Register(
            [&](AddNetworkDialog& d) {
                d.nameBox.type("ネット" + std::to_string(n));
                d.uploadFileBox.type("/up/X.TXT");
                d.logFolderBox.type(c.typed);
            },
            NetSet() + file);
        const std::string net = Net(file);
        // The search includes the CRLF so the whole Logfdr line must match, not just its start.
        EXPECT_NE(net.find(ui::cp932::Encode("Logfdr:" + c.stored) + "\r\n"), std::string::npos) << c.typed;
    }
}

TEST_F(RegistrationTest, OtherHostsWriteOnlyTheLinesTheyUse)
{
    Launch();
    // KTBBS: no header or switch lines; the save name has two dots and lies
    // in another folder, and an empty upload path is accepted.
    Register(
        [](AddNetworkDialog& d) {
            // Selecting KTBBS loads its own end-of-read marker and hides the header, group-mail
            // and read-mode frames, so their lines are left out of the file.
            d.hostCombo.select(HostNumber(HostType::Ktbbs));
            EXPECT_EQ(d.endMarkerBox.Text(), hosts::DefaultEndOfReadMarker(app::HostType::Ktbbs));
            EXPECT_FALSE(d.groupMailFrame.Visible() || d.readModeFrame.Visible() || d.headerFrame.Visible());
            d.nameBox.type("KT");
            // An empty upload path passes validation here, unlike one ending in a folder
            // separator.
            d.uploadFileBox.type("");
            d.logFolderBox.type("/kt/KT*.LOG");
        },
        dir.path() + "elsewhere/kt.net.NET");
    // Only the base name of the save choice is kept, inner dot included; the file is written to
    // the settings folder and the other folder is never created.
    EXPECT_EQ(Net("kt.net.NET"),
              Cp932Lines({"Net_nm:KT", "HOSTTY:2", "TOPMEN:" + hosts::DefaultEndOfReadMarker(HostType::Ktbbs),
                          "Logfdr:/kt/KT*.LOG", "Upfile:", "Handle:ハンドル・ペンネーム"}));
    EXPECT_FALSE(fs::exists(dir.path() + "elsewhere"));

    // ピディウス: all eight headers, the placeholders too, but no switches.
    Register(
        [](AddNetworkDialog& d) {
            d.hostCombo.select(HostNumber(HostType::Pidius));
            EXPECT_EQ(d.headerStateLabel.Caption(), "ピディウス 標準設定");
            EXPECT_TRUE(d.headerFrame.Visible());
            EXPECT_FALSE(d.groupMailFrame.Visible() || d.readModeFrame.Visible());
            d.nameBox.type("PD");
            d.uploadFileBox.type("/pd/UP.TXT");
        },
        NetSet() + "PD");
    EXPECT_EQ(Net("PD.NET"), Cp932Lines(Join({{"Net_nm:PD"},
                                              HeaderLines(hosts::PidiusDefaultHeaders()),
                                              {"HOSTTY:1", "TOPMEN:*** 検索終了 ***", "Logfdr:" + Prog(),
                                               "Upfile:/pd/UP.TXT", "Handle:ハンドル・ペンネーム"}})));
    // The earlier KTBBS registration holds row 0 of the file list, so the second network is row 1.
    EXPECT_EQ(List().netFileList.List(1), "PD.NET");
}

TEST_F(RegistrationTest, ChangingTheHostBackRestoresItsDefaults)
{
    Launch();
    Add([&](AddNetworkDialog& d) {
        // The header and marker edited here belong to BIG-Model; switching to KTBBS and back must
        // discard both and reload the BIG-Model defaults.
        d.Draft().listHeader[0] = "edited";
        d.endMarkerBox.type("edited marker");
        d.hostCombo.select(HostNumber(HostType::Ktbbs));
        EXPECT_EQ(d.Draft().hostType, app::HostType::Ktbbs);
        d.hostCombo.select(HostNumber(HostType::BigModel));
        EXPECT_EQ(d.endMarkerBox.Text(), hosts::DefaultEndOfReadMarker(HostType::BigModel));
        EXPECT_EQ(d.Draft().listHeader, hosts::BigModelDefaultHeaders());
        EXPECT_EQ(d.headerStateLabel.Caption(), "BIG-Model 標準設定");
        d.cancelButton.click();
    });
}

TEST_F(RegistrationTest, FieldsTakeNoMoreBytesThanTheirLimits)
{
    Launch();
    Add([](AddNetworkDialog& d) {
        struct Case {
            ui::TextBox* box;
            int limit;
        };
        // Each limit is counted in Shift-JIS bytes, not characters: 300 single-byte characters are
        // cut to the box's limit.
        for (const Case& c :
             {Case{&d.nameBox, 40}, Case{&d.handleBox, 80}, Case{&d.uploadFileBox, 255}, Case{&d.logFolderBox, 255}}) {
            c.box->type(std::string(300, 'n'));
            EXPECT_EQ(SjisLength(c.box->Text()), c.limit) << c.box->Name();
        }
        // A double-byte character that does not fit is left out whole.
        d.nameBox.type("xああああああああああああああああああああ"); // 41 bytes
        EXPECT_EQ(SjisLength(d.nameBox.Text()), 39);
        // The end-marker box has no such limit, so all 400 characters are kept.
        d.endMarkerBox.type(std::string(400, 'm'));
        EXPECT_EQ(d.endMarkerBox.Text().size(), 400u);
        // Closing the window with the close box acts like Cancel: nothing is registered and the
        // network list is loaded again.
        d.userClose();
    });
    // The close box is Cancel: back to the list.
    EXPECT_NE(app->loaded<NetworkList>(), nullptr);
}

TEST_F(RegistrationTest, ValidationNamesWhatIsMissing)
{
    struct Case {
        std::string name, upload, message;
    };
    // Both missing fields give a single message joined by a newline; a name of only spaces counts
    // as missing, as does an upload path ending in a folder separator.
    const std::vector<Case> cases = {
        {"", "/up/", "「ネット名」が登録されていません。\nまた、「アップファイル名」が登録されていません。"},
        {"   ", "/up/X.TXT", "「ネット名」が登録されていません。"},
        {"NET", "/up/", "「アップファイル名」が登録されていません。"},
    };
    Launch();
    for (const Case& c : cases) {
        // Messages are cleared for each case, so each case must produce exactly one message.
        platform.messages.clear();
        Add([&](AddNetworkDialog& d) {
            d.nameBox.type(c.name);
            d.uploadFileBox.type(c.upload);
            // The OK answer is queued before OK is clicked, because the validation message box is
            // modal and needs its answer as soon as it opens.
            platform.Answer(ui::kAnswerOk);
            d.okButton.click();
            EXPECT_TRUE(d.Visible());
            d.cancelButton.click();
        });
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt, c.message);
        EXPECT_EQ(platform.messages[0].style, ui::kMbInformation);
        EXPECT_EQ(platform.messages[0].title, kGuidanceTitle);
    }
    // Validation fails before the save dialog, so no case asks for a file name and the network
    // list file is never created.
    EXPECT_TRUE(platform.saveDialogs.empty());
    EXPECT_FALSE(fs::exists(Prog() + "TOMAL97.NDB"));
}

// The fields refuse a typed character Shift-JIS lacks; what a browse puts
// into a field is named by OK, which registers nothing and puts the focus
// on that field.
TEST_F(RegistrationTest, ACharacterShiftJisLacksIsRefusedTypedOrBrowsed)
{
    Launch();
    Add([&](AddNetworkDialog& d) {
        d.nameBox.type("NET");
        // This answer is for the refusal that typing the euro sign brings up; the refused text is
        // not taken, so the handle keeps its placeholder.
        platform.Answer(ui::kAnswerOk);
        d.handleBox.type("Caf€");
        EXPECT_EQ(d.handleBox.Text(), "ハンドル・ペンネーム");
        // A browsed path is put into the box even with a character Shift-JIS lacks; the refusal
        // comes only when OK is clicked, which needs the second queued answer.
        platform.AnswerOpen("/home/Café/UP.TXT");
        d.browseUploadFileButton.click();
        EXPECT_EQ(d.uploadFileBox.Text(), "/home/Café/UP.TXT");
        platform.Answer(ui::kAnswerOk);
        d.okButton.click();
        EXPECT_TRUE(d.Visible());
        d.cancelButton.click();
    });
    // The refusals come in order: the typed character first, then the browsed one found by OK.
    EXPECT_EQ(platform.Prompts(), (std::vector<std::string>{"「€」は Shift-JIS にない文字のため使えません。",
                                                            "「é」は Shift-JIS にない文字のため使えません。"}));
    EXPECT_TRUE(platform.saveDialogs.empty());
    EXPECT_FALSE(fs::exists(Prog() + "TOMAL97.NDB"));
}

TEST_F(RegistrationTest, ANameInUseOrWithoutABaseIsRefused)
{
    WriteNetworkList({{"OLD", "BIGNET.NET"}});
    WriteNetFile("BIGNET.NET", {"HOSTTY:0"});
    WriteBytes(NetSet() + "BIGNET.IDL", Cp932Lines({"ID1 まつもと"}));
    // The network list bytes are kept before launch so the final check can prove that no refused
    // save name changed them.
    std::string ndb = ReadBytes(Prog() + "TOMAL97.NDB");
    Launch();
    // A name in use (in any case), no name, and a name the network list
    // could not keep (no CP932 form).
    for (const std::string& save : {NetSet() + "bignet.NET", NetSet() + ".NET", NetSet() + "  .NET",
                                    NetSet() + "café.NET", NetSet() + "A\x01B.NET"}) {
        std::size_t shown = platform.messages.size();
        Add([&](AddNetworkDialog& d) {
            d.uploadFileBox.type("/up/X.TXT");
            platform.AnswerSave(save);
            platform.Answer(ui::kAnswerOk);
            d.okButton.click();
            // After each refusal the dialog stays open with its fields as entered, and exactly one
            // message is added.
            EXPECT_TRUE(d.Visible());
            EXPECT_EQ(d.uploadFileBox.Text(), "/up/X.TXT");
            d.cancelButton.click();
        });
        ASSERT_EQ(platform.messages.size(), shown + 1) << save;
    }
    // The in-use message names the network that holds the file, matched without regard to case;
    // only the first, fourth and fifth messages have their text checked.
    EXPECT_EQ(platform.messages[0].prompt.find("「bignet.NET」は、ネットワーク「OLD」が使用しています。"), 0u);
    EXPECT_EQ(platform.messages[3].prompt.find("「café.NET」は、使用できない文字を含んでいます。"), 0u);
    EXPECT_EQ(platform.messages[4].prompt.find("「A\x01B.NET」は、使用できない文字を含んでいます。"), 0u);
    EXPECT_FALSE(fs::exists(NetSet() + "café.NET"));
    EXPECT_EQ(ReadBytes(Prog() + "TOMAL97.NDB"), ndb);
    // The existing network's ID list and settings file keep their bytes, so nothing was
    // overwritten.
    EXPECT_EQ(Net("BIGNET.IDL"), Cp932Lines({"ID1 まつもと"}));
    EXPECT_EQ(Net("BIGNET.NET"), Cp932Lines({"HOSTTY:0"}));
}

TEST_F(RegistrationTest, AFailedWriteIsReportedAndRegistersNothing)
{
    // A folder in the way of the ID list (the third file written): what was
    // written before goes again. A folder in the place of the network list:
    // it cannot tell whose files are there, so nothing is written, and the
    // list shown again says so too.
    for (const std::string blocked : {"TMNETSET/NEW.IDL", "TOMAL97.NDB"}) {
        // The program is launched again for each case, so each starts without a network list.
        Launch();
        // A folder at the path makes writing that file fail.
        fs::create_directories(Prog() + blocked);
        platform.messages.clear();
        // A blocked network list gives two messages, one from the write and one when the list is
        // shown again; a blocked ID list gives one.
        const std::size_t told = blocked == "TOMAL97.NDB" ? 2 : 1;
        Add([&](AddNetworkDialog& d) {
            d.uploadFileBox.type("/up/X.TXT");
            platform.AnswerSave(NetSet() + "NEW.NET");
            // One OK answer is queued for each message expected.
            for (std::size_t i = 0; i < told; ++i) platform.Answer(ui::kAnswerOk);
            d.okButton.click();
            EXPECT_TRUE(d.Visible());
            // After the failure the mouse pointer is restored to the default.
            EXPECT_EQ(d.MousePointer(), ui::kPointerDefault);
            d.cancelButton.click();
        });
        ASSERT_EQ(platform.messages.size(), told) << blocked;
        for (const auto& message : platform.messages) {
            EXPECT_NE(message.prompt.find(blocked), std::string::npos) << message.prompt;
            EXPECT_NE(message.prompt.find("フォルダです"), std::string::npos) << message.prompt;
        }
        // is_regular_file is used because in the second case the path exists as a folder.
        EXPECT_FALSE(fs::is_regular_file(Prog() + "TOMAL97.NDB"));
        EXPECT_EQ(List().nameList.ListCount(), 0);
        // None of the five companion files remains as a regular file, so the files written before
        // the failure were removed.
        for (const char* ext : {".NET", ".BOD", ".IDL", ".POT", ".DOH"})
            EXPECT_FALSE(fs::is_regular_file(NetSet() + "NEW" + ext)) << blocked << " " << ext;
        // The blocking folder is removed so it does not affect the next case.
        fs::remove_all(Prog() + blocked);
    }
}

TEST_F(RegistrationTest, CancelledBrowsesChangeNothing)
{
    Launch();
    Add([&](AddNetworkDialog& d) {
        // An empty answer models the user cancelling the open dialog, so the log folder keeps its
        // default, the program folder.
        platform.AnswerOpen(std::nullopt);
        d.browseUploadFileButton.click();
        platform.AnswerOpen(std::nullopt);
        d.browseLogFolderButton.click();
        // Cancelling the save dialog at OK leaves the dialog open with its fields kept, and shows
        // no message.
        platform.AnswerSave(std::nullopt);
        d.uploadFileBox.type("/up/X.TXT");
        d.okButton.click();
        EXPECT_EQ(d.logFolderBox.Text(), Prog());
        EXPECT_EQ(d.uploadFileBox.Text(), "/up/X.TXT");
        d.cancelButton.click();
    });
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(fs::exists(Prog() + "TOMAL97.NDB"));
    // The add dialog's failure message for an unusable upload-file choice.
    platform.Answer(ui::kAnswerOk);
    Add([&](AddNetworkDialog& d) {
        // Choosing the program folder as the upload file is still put into the box, but it brings
        // up a message with style 0 and the program's title instead of the guidance title.
        platform.AnswerOpen(Prog());
        d.browseUploadFileButton.click();
        EXPECT_EQ(d.uploadFileBox.Text(), Prog());
        d.cancelButton.click();
    });
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt,
              "アップファイル名＋ディレクトリーの設定ができませんでした。再度、登録して下さい。 ");
    EXPECT_EQ(platform.messages[0].style, 0);
    EXPECT_EQ(platform.messages[0].title, "TOMAL97");
}

TEST_F(RegistrationTest, TheHeaderTestButtonNeedsTheTestWindow)
{
    WriteNetworkList({{"BIG", "BIG.NET"}});
    WriteNetFile("BIG.NET", {"HOSTTY:0"});
    WriteBytes(Prog() + "logs/SAMPLE.LOG", "x");
    Launch();
    // Without a header-test hook the add dialog disables its test button.
    app->hooks.openHeaderTest = nullptr;
    Add([](AddNetworkDialog& d) {
        EXPECT_FALSE(d.testHeadersButton.Enabled());
        d.cancelButton.click();
    });

    // The test is told its caller, whose draft holds the sample.
    std::vector<std::string> callers;
    std::string sample;
    // The hook records who called it and the sample file from that caller's draft; the
    // dynamic_cast on a reference throws std::bad_cast if the caller does not implement
    // HeaderTestCaller.
    app->hooks.openHeaderTest = [&](ui::Form& caller) {
        callers.push_back(caller.Name());
        sample = dynamic_cast<HeaderTestCaller&>(caller).Draft().testLogFile;
    };
    Add([&](AddNetworkDialog& d) {
        EXPECT_TRUE(d.testHeadersButton.Enabled());
        d.logFolderBox.type(Prog() + "logs/*.LOG");
        platform.AnswerOpen(Prog() + "logs/SAMPLE.LOG");
        d.testHeadersButton.click();
        d.cancelButton.click();
    });
    EXPECT_EQ(platform.openDialogs.back().title, "ﾃｽﾄするﾛｸﾞﾌｧｲﾙの指定");
    // The sample's open dialog starts in the folder part of the log-folder text, with the mask
    // dropped.
    EXPECT_EQ(platform.openDialogs.back().initDir, Prog() + "logs/");
    EXPECT_EQ(sample, Prog() + "logs/SAMPLE.LOG");
    View(0, [&](ChangeNetworkDialog& d) {
        platform.AnswerOpen(Prog() + "logs/SAMPLE.LOG");
        d.testHeadersButton.click();
        // A file that is not there.
        platform.AnswerOpen(Prog() + "logs/GONE.LOG");
        platform.Answer(ui::kAnswerOk);
        d.testHeadersButton.click();
        d.cancelButton.click();
    });
    EXPECT_EQ(callers, (std::vector<std::string>{"AddNetworkDialog", "ChangeNetworkDialog"}));
    EXPECT_EQ(platform.messages.back().prompt,
              "テスト用ログファイルの設定ができませんでした。再度、登録して下さい。  ");
}

TEST_F(RegistrationTest, HeadersEditedThroughTheHeaderTestAreRegistered)
{
    const std::string header = "-NUM-  -R.DATE- -R.TIME- -SENDER-  -BOARD-";
    // The sample log holds a header line and one row in the same layout.
    WriteBytes(Prog() + "logs/SAMPLE.LOG", Cp932Lines({header, "00001  97/05/18 21:30:00 ABC12345  title"}));
    Launch();
    Register(
        [&](AddNetworkDialog& d) {
            platform.AnswerOpen(Prog() + "logs/SAMPLE.LOG");
            // The test dialog starts the test and then opens the header editor, whose handler sets
            // the first header to the sample's header line and accepts.
            platform.OnModal("HeaderTestDialog", [](ui::Form& f) {
                auto& t = static_cast<HeaderTestDialog&>(f);
                t.startButton.click();
                t.changeHeadersButton.click();
            });
            platform.OnModal("BoardHeaderEditor", [&](ui::Form& f) {
                auto& e = static_cast<BoardHeaderEditor&>(f);
                e.HeaderBox(0).type(header);
                e.okButton.click();
            });
            d.testHeadersButton.click();
            EXPECT_TRUE(d.Visible());
            // After the edit the headers no longer match any host's standard set, so the label
            // reads non-standard with no host name.
            EXPECT_EQ(d.headerStateLabel.Caption(), "非標準");
            d.nameBox.type("EDITED");
            d.uploadFileBox.type("/up/UP.TXT");
        },
        NetSet() + "EDITED.NET");
    // Expected headers are the BIG-Model defaults with only the first replaced by the edited one.
    hosts::ListHeaders headers = hosts::BigModelDefaultHeaders();
    headers[0] = header;
    EXPECT_EQ(
        Net("EDITED.NET"),
        Cp932Lines(Join({{"Net_nm:EDITED"},
                         HeaderLines(headers),
                         {"HOSTTY:0", "TOPMEN:" + hosts::DefaultEndOfReadMarker(HostType::BigModel), "Logfdr:" + Prog(),
                          "Upfile:/up/UP.TXT", "Handle:ハンドル・ペンネーム", "Readmd:ON", "Dhmail:ON"}})));
    // The active network's headers were never touched.
    EXPECT_EQ(app->shared.netSettings.listHeader, hosts::ListHeaders{});
}

class ViewChangeTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        // Row 0 is the KTBBS network, row 1 the BIG-Model network and row 2 the Pidius one.
        WriteNetworkList({{"KT-NET", "KT.NET"}, {"ＢＩＧネット", "BIG.NET"}, {"PD", "PD.NET"}});
        WriteNetFile("KT.NET", {"Net_nm:KT-NET", "HOSTTY:2", "TOPMEN:kt marker", "Logfdr:/kt/*.LOG",
                                "Upfile:/kt/UP.TXT", "Handle:kt", "CoprSe:2", "SIGN_SEE:0", "SIGN_MOJI1:署名"});
        bigHeaders = hosts::BigModelDefaultHeaders();
        // Changing one header makes the BIG-Model set non-standard, which the change dialog's
        // label must show.
        bigHeaders[3] = "-NUM- TELEGRAM";
        WriteNetFile("BIG.NET", Join({{"Net_nm:ＢＩＧネット"},
                                      HeaderLines(bigHeaders),
                                      {"HOSTTY:0", "TOPMEN:big marker", "Logfdr:/big/BG*.LOG", "Upfile:/big/UP.TXT",
                                       "Handle:やまだ", "Readmd:OFF", "Dhmail:OFF", "CoprSe:1", "SIGN_SEE:2",
                                       "SIGN_MOJI1:ﾌｯﾀｰ", "FUTER1:0", "AT_BOD:OFF", "user note"}}));
        // The Pidius file has just one header, empty, and no marker, log folder or upload keys.
        WriteNetFile("PD.NET", {"Net_nm:PD", "Bd__hd:", "HOSTTY:1", "Handle:pd"});
        Launch();
        InstallAllCommands();
        // The KTBBS network is the active one.
        List().nameList.select(0);
        List().okButton.click();
        Main().networkListItem.click();
    }
    void ExpectActiveNetworkUntouched()
    {
        // The active network's paths all come from the KT.NET base name; viewing or changing
        // another network must leave each one as it is.
        const Shared& shared = app->shared;
        EXPECT_EQ(shared.netSettings.hostType, HostType::Ktbbs);
        EXPECT_EQ(shared.netFile, "KT.NET");
        EXPECT_EQ(shared.idListPath, NetSet() + "KT.IDL");
        EXPECT_EQ(shared.boardListPath, NetSet() + "KT.BOD");
        EXPECT_EQ(shared.groupIndexPath, NetSet() + "KT.DOH");
        EXPECT_EQ(shared.netSettings.listHeader, hosts::ListHeaders{});
    }

    hosts::ListHeaders bigHeaders;
};

TEST_F(ViewChangeTest, ShowsTheViewedNetworkWithoutTouchingTheActiveOne)
{
    View(1, [&](ChangeNetworkDialog& d) {
        // The network list is unloaded while the change dialog is shown.
        EXPECT_EQ(app->LoadedForm("NetworkList"), nullptr);
        EXPECT_EQ(d.Caption(), "対象ネットワークの設定【内容確認】");
        EXPECT_EQ(d.nameBox.Text(), "ＢＩＧネット");
        EXPECT_EQ(d.handleBox.Text(), "やまだ");
        EXPECT_EQ(d.uploadFileBox.Text(), "/big/UP.TXT");
        EXPECT_EQ(d.logFolderBox.Text(), "/big/BG*.LOG");
        EXPECT_EQ(d.endMarkerBox.Text(), "big marker");
        EXPECT_EQ(d.hostCombo.ListCount(), 8);
        EXPECT_EQ(d.hostCombo.ListIndex(), 0);
        EXPECT_TRUE(d.sysopModeOption.Value());
        EXPECT_TRUE(d.groupMailOffOption.Value());
        // The label reads BIG-Model non-standard because one header differs from the defaults.
        EXPECT_EQ(d.headerStateLabel.Caption(), "BIG-Model 非標準");
        EXPECT_EQ(d.rowLabel.Caption(), "1");
        EXPECT_EQ(d.networkListLines.ListCount(), 3);
        EXPECT_EQ(d.NetFile(), "BIG.NET");
        EXPECT_EQ(d.Draft().listHeader, bigHeaders);
        EXPECT_EQ(d.Draft().hostType, HostType::BigModel);
        ExpectActiveNetworkUntouched();
        d.cancelButton.click();
    });
    ExpectActiveNetworkUntouched();
    // The BIG-Model file is saved to prove later that the quoting change leaves it alone.
    std::string big = Net("BIG.NET");
    // Back in the main window, the quoting style rewrites the active
    // network's file, still as a KTBBS network.
    List().cancelButton.click();
    // The quoting item rewrites only the active file: the part up to the log folder must be
    // exactly an empty name line and the KTBBS host line, and CoprSe becomes 1.
    Main().quotedNameItems[1].click();
    std::string kt = Net("KT.NET");
    EXPECT_EQ(kt.substr(0, kt.find("Logfdr:")), Cp932Lines({"Net_nm:", "HOSTTY:2"}));
    EXPECT_NE(kt.find("CoprSe:1\r\n"), std::string::npos);
    EXPECT_EQ(Net("BIG.NET"), big);
}

TEST_F(ViewChangeTest, StoringRewritesTheFileAndTheListLineKeepingTheOtherKeys)
{
    View(1, [&](ChangeNetworkDialog& d) {
        d.nameBox.type("ＢＩＧ改");
        d.handleBox.type("やまだ２");
        d.groupMailOnOption.click();
        d.okButton.click();
        EXPECT_FALSE(d.Loaded());
    });
    EXPECT_EQ(Net("BIG.NET"),
              Cp932Lines(Join({{"Net_nm:ＢＩＧ改"},
                               HeaderLines(bigHeaders),
                               {"HOSTTY:0", "TOPMEN:big marker", "Logfdr:/big/BG*.LOG", "Upfile:/big/UP.TXT",
                                "Handle:やまだ２", "Readmd:OFF", "Dhmail:ON", "CoprSe:1", "SIGN_SEE:2",
                                "SIGN_MOJI1:ﾌｯﾀｰ", "FUTER1:0", "AT_BOD:OFF", "user note"}})));
    // The renamed network's line is padded again: four double-width characters are 8 bytes, plus
    // 32 spaces, making 40.
    EXPECT_EQ(ReadBytes(Prog() + "TOMAL97.NDB"),
              Cp932Lines({"KT-NET" + std::string(34, ' ') + " KT.NET", "ＢＩＧ改" + std::string(32, ' ') + " BIG.NET",
                          "PD" + std::string(38, ' ') + " PD.NET"}));
    EXPECT_EQ(List().nameList.List(1), "ＢＩＧ改");
    ExpectActiveNetworkUntouched();
}

TEST_F(ViewChangeTest, ANetworkMovedToBigModelGetsTheDefaultHeaders)
{
    // KTBBS shows no header frame; choosing BIG-Model brings it up, but the marker typed or loaded
    // is kept rather than replaced by the host default.
    View(0, [&](ChangeNetworkDialog& d) {
        EXPECT_FALSE(d.headerFrame.Visible());
        d.hostCombo.select(HostNumber(HostType::BigModel));
        EXPECT_TRUE(d.headerFrame.Visible());
        EXPECT_EQ(d.endMarkerBox.Text(), "kt marker"); // the marker stays
        d.okButton.click();
    });
    // The stored file gets the BIG-Model default headers after the name line, both switches set to
    // ON, and the other keys kept in their order.
    EXPECT_EQ(Net("KT.NET"),
              Cp932Lines(Join({{"Net_nm:KT-NET"},
                               HeaderLines(hosts::BigModelDefaultHeaders()),
                               {"HOSTTY:0", "TOPMEN:kt marker", "Logfdr:/kt/*.LOG", "Upfile:/kt/UP.TXT", "Handle:kt",
                                "Readmd:ON", "Dhmail:ON", "CoprSe:2", "SIGN_SEE:0", "SIGN_MOJI1:署名"}})));
}

TEST_F(ViewChangeTest, APidiusNetworkGetsBigModelDefaultsForEmptyHeadersAndBothSwitches)
{
    View(2, [&](ChangeNetworkDialog& d) {
        // An empty first header makes the Pidius set non-standard.
        EXPECT_EQ(d.headerStateLabel.Caption(), "ピディウス 非標準");
        EXPECT_EQ(d.Draft().listHeader[0], "");
        d.okButton.click();
    });
    // The stored Pidius file gets the BIG-Model default headers in place of the empty one, both
    // switches, and empty lines for the marker, log folder and upload keys it lacked.
    EXPECT_EQ(Net("PD.NET"),
              Cp932Lines(Join({{"Net_nm:PD"},
                               HeaderLines(hosts::BigModelDefaultHeaders()),
                               {"HOSTTY:1", "TOPMEN:", "Logfdr:", "Upfile:", "Handle:pd", "Readmd:ON", "Dhmail:ON"}})));
}

TEST_F(ViewChangeTest, AMissingSettingsFileOpensNoDialog)
{
    // With the settings file deleted, viewing its row shows only a message about the network list
    // and runs no modal dialog.
    fs::remove(NetSet() + "PD.NET");
    platform.Answer(ui::kAnswerOk);
    List().nameList.select(2);
    List().viewButton.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt,
              "ネットワーク登録データベースに不整合があります。\n【新規追加】ボタンで登録してください。");
    EXPECT_TRUE(platform.modalsRun.empty());
    EXPECT_TRUE(List().Visible());
}

TEST_F(ViewChangeTest, CancelReturnsToTheListWithTheNetworkCommandsOff)
{
    // Cancelling the change dialog returns to the list and leaves the network commands disabled;
    // toolbar button 3 stays enabled.
    View(1, [](ChangeNetworkDialog& d) { d.userClose(); });
    EXPECT_NE(app->loaded<NetworkList>(), nullptr);
    EXPECT_FALSE(Main().openLogItem.Enabled());
    EXPECT_FALSE(Main().newArticleItem.Enabled());
    EXPECT_FALSE(Main().newMailItem.Enabled());
    EXPECT_FALSE(Main().toolbar.Button(1).enabled);
    EXPECT_TRUE(Main().toolbar.Button(3).enabled);
}

} // namespace
