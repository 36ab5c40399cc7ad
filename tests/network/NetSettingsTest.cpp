// The network settings file: reading rules, RewriteActiveNetFile and the lines
// a rewrite carries over.
#include <filesystem>

#include "NetworkFixture.h"
#include "app/Sjis.h"
#include "network/HostTable.h"
#include "network/NetSettings.h"

using namespace app;
using namespace network;

namespace {

// The program folder handed to every read below; it ends in a slash because the expected fallbacks
// either join a file name straight onto it ("ROREDUZ.TXT") or equal it exactly, as the log folder.
const std::string kApp = "/home/u/TOMAL97/";

// Widths are counted with SjisLength rather than characters, so a changed default text with the
// same number of characters but a different byte width still fails here.
TEST(HostTableTest, DefaultsHaveTheirByteWidths)
{
    // Both tables are indexed by header kind in the order the writer emits them, Bd__hd at 0
    // through Ans_hd at 7, as the read cases and the write test below bear out.
    const int big[8] = {45, 53, 41, 45, 41, 49, 45, 43};
    const int pidius[8] = {38, 46, 73, 45, 77, 71, 59, 59};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(SjisLength(hosts::BigModelDefaultHeaders()[k]), big[k]) << k;
        // Streaming k names the failing header kind, since eight kinds share one EXPECT line.
        EXPECT_EQ(SjisLength(hosts::PidiusDefaultHeaders()[k]), pidius[k]) << k;
    }
    EXPECT_EQ(SjisLength(hosts::DefaultEndOfReadMarker(HostType::BigModel)), 74);
    EXPECT_EQ(SjisLength(hosts::DefaultEndOfReadMarker(HostType::Ktbbs)), 76);
    // The first three bytes are compared because the full-width space takes three bytes in this
    // source's text, so the marker must start with exactly that character.
    EXPECT_EQ(hosts::DefaultEndOfReadMarker(HostType::Nifty).substr(0, 3), "　");
    EXPECT_EQ(hosts::ChoiceName(HostType::Vs), "ＶＳ");
    // ChoiceName and StatusName are different tables: ＶＳ in full-width characters for the choice,
    // VS in half-width for the status.
    EXPECT_EQ(hosts::StatusName(HostType::Vs), "VS");
    EXPECT_EQ(hosts::StatusName(HostType::Pidius), "ﾋﾟﾃﾞｨｳｽ");
    // 8 is one past the hosts; the same number read from a settings file is reported as invalid
    // further down.
    EXPECT_EQ(hosts::ChoiceName(static_cast<HostType>(8)), ""); // no host of that number

    hosts::ListHeaders pidiusEdited = hosts::PidiusDefaultHeaders();
    pidiusEdited[6] = "anything"; // kinds 5 to 7 are not compared for ピディウス
    EXPECT_TRUE(hosts::HeadersAreDefault(app::HostType::Pidius, pidiusEdited));
    // Kind 4 is the highest kind still compared for this host, so editing it turns the result
    // false.
    pidiusEdited[4] = "changed";
    EXPECT_FALSE(hosts::HeadersAreDefault(app::HostType::Pidius, pidiusEdited));
}

// Every field a read case touches gets a value no case writes, so each check can tell a key that
// wrote its field from one that left it alone; hostType Rtbbs, for example, is what proves that "
// HOSTTY:5" and "hostty:5" are ignored.
NetSettings Before()
{
    NetSettings s;
    s.hostType = HostType::Rtbbs;
    s.listHeader.fill("old");
    s.uploadFile = "/old/UP.TXT";
    s.logDir = "/old/";
    s.logMask = "*.OLD";
    s.coprSel = 1;
    s.signAlign = 1;
    s.signText = {"f1", "f2", "f3", "f4"};
    s.footerOn = {1, 1, 1};
    return s;
}

// Each case reads a single line over a fresh Before(), so only that key can change anything. An
// empty header value brings back the BigModel default, while "Mailhd: " keeps its one blank. An
// empty Upfile or Logfdr falls back to kApp ("ROREDUZ.TXT", and "*.LOG" as the mask). Logfdr
// splits at the last slash, and a value with no slash leaves the folder empty.
TEST(NetSettingsReadTest, EachKeyByItsRule)
{
    struct Case {
        std::string line;
        std::function<bool(const NetSettings&)> check;
    };
    // Switch values are matched exactly: "Readmd:ON" gives 0 but "on" or "ON " gives 1.
    // "AT_IDL:OFF" gives 0 while "AT_BOD:off" gives 1. For CoprSe, 21 gives 2, 7 gives 1, and x or
    // an empty value gives 0.
    const std::vector<Case> cases = {
        {"Bd__hd:", [](auto& s) { return s.listHeader[0] == hosts::BigModelDefaultHeaders()[0]; }},
        {"Ans_hd:", [](auto& s) { return s.listHeader[7] == hosts::BigModelDefaultHeaders()[7]; }},
        {"Mailhd: ", [](auto& s) { return s.listHeader[2] == " "; }},
        {"Telehd:Task  ﾃｽﾄ", [](auto& s) { return s.listHeader[3] == "Task  ﾃｽﾄ"; }},
        {"HOSTTY:5", [](auto& s) { return s.hostType == HostType::Nifty; }},
        {"TOPMEN:", [](auto& s) { return s.topMenuMark.empty(); }},
        {"Handle: 山田 ", [](auto& s) { return s.handle == " 山田 "; }},
        {"Upfile:", [](auto& s) { return s.uploadFile == kApp + "ROREDUZ.TXT"; }},
        {"Upfile:/up/X.TXT", [](auto& s) { return s.uploadFile == "/up/X.TXT"; }},
        {"Logfdr:", [](auto& s) { return s.logDir == kApp && s.logMask == "*.LOG"; }},
        {"Logfdr:/a/ログ/AB*.LOG", [](auto& s) { return s.logDir == "/a/ログ/" && s.logMask == "AB*.LOG"; }},
        {"Logfdr:AB*.LOG", [](auto& s) { return s.logDir.empty() && s.logMask == "AB*.LOG"; }},
        {"CoprSe:21", [](auto& s) { return s.coprSel == 2; }},
        {"CoprSe:x", [](auto& s) { return s.coprSel == 0; }},
        {"CoprSe:", [](auto& s) { return s.coprSel == 0; }},
        {"CoprSe:7", [](auto& s) { return s.coprSel == 1; }},
        {"Readmd:ON", [](auto& s) { return s.readModeSysop == 0; }},
        {"Readmd:on", [](auto& s) { return s.readModeSysop == 1; }},
        {"Readmd:ON ", [](auto& s) { return s.readModeSysop == 1; }},
        {"Dhmail:ON", [](auto& s) { return s.groupMail == 1; }},
        {"Dhmail:OFF", [](auto& s) { return s.groupMail == 0; }},
        {"AT_IDL:OFF", [](auto& s) { return s.autoIdList == 0; }},
        {"AT_BOD:off", [](auto& s) { return s.autoBoardList == 1; }},
        {"SIGN_SEE:2", [](auto& s) { return s.signAlign == 2; }},
        {"SIGN_SEE:x", [](auto& s) { return s.signAlign == 1; }},
        {"SIGN_MOJI1:", [](auto& s) { return s.signText[0].empty(); }},
        {"SIGN_MOJI4:ｆｏｏ ", [](auto& s) { return s.signText[3] == "ｆｏｏ "; }},
        {"FUTER1:10", [](auto& s) { return s.footerOn[0] == 1; }},
        {"FUTER2:0", [](auto& s) { return s.footerOn[1] == 0; }},
        {"FUTER3:", [](auto& s) { return s.footerOn[2] == 1; }},
        {" HOSTTY:5", [](auto& s) { return s.hostType == HostType::Rtbbs; }},
        {"hostty:5", [](auto& s) { return s.hostType == HostType::Rtbbs; }},
    };
    for (const Case& c : cases) {
        NetSettings s = Before();
        // The report is discarded here; only the fields are checked.
        ReadNetSettings({c.line}, kApp, s);
        EXPECT_TRUE(c.check(s)) << c.line;
    }
}

// A missing HOSTTY line is not reported as invalid, and coprSelSet stays false unless a CoprSe
// line was read.
TEST(NetSettingsReadTest, MissingKeysKeepTheirValuesAndTheLastLineWins)
{
    NetSettings s = Before();
    NetReadReport r = ReadNetSettings({}, kApp, s);
    EXPECT_TRUE(r.hostTypeValid);
    EXPECT_FALSE(r.coprSelSet);
    EXPECT_EQ(s.uploadFile, "/old/UP.TXT");
    EXPECT_EQ(s.signText[0], "f1");

    // This read goes over the same s as the first one. Lines apply in order, so the second Handle
    // line replaces the first.
    r = ReadNetSettings({"HOSTTY:2", "Handle:a", "Handle:b", "CoprSe:2"}, kApp, s);
    EXPECT_EQ(s.hostType, HostType::Ktbbs);
    EXPECT_EQ(s.handle, "b");
    EXPECT_TRUE(r.coprSelSet);
}

// These are the values a read starts from when nothing has been loaded for a network yet.
TEST(NetSettingsTableTest, DefaultsBeforeAnyNetwork)
{
    const NetSettings d = DefaultNetSettings();
    EXPECT_EQ(d.hostType, HostType::BigModel);
    EXPECT_EQ(d.signText,
              (std::array<std::string, 4>{"フッター１行目", "フッター２行目", "TOMAL97", "フッター４行目"}));
    EXPECT_EQ(d.footerOn, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(d.signAlign, 1);
    EXPECT_EQ(d.coprSel, 0);
    EXPECT_EQ(d.readModeSysop, 0);
    EXPECT_EQ(d.groupMail, 1);
    EXPECT_EQ(d.autoIdList, 1);
    EXPECT_EQ(d.autoBoardList, 1);
    // Nothing names a folder or a file before a network does.
    EXPECT_TRUE(d.uploadFile.empty() && d.logDir.empty() && d.logMask.empty() && d.handle.empty());
}

// Each host's settings go through NetFileWriteLines and back through ReadNetSettings, and the
// result must equal what was set.
TEST(NetSettingsTableTest, WhatTheSettingsFileWriterWritesReadsBackAsItWas)
{
    for (HostType host : {HostType::BigModel, HostType::Ktbbs}) {
        Shared shared;
        shared.netName = "NET";
        NetSettings& s = shared.netSettings;
        s = DefaultNetSettings();
        s.hostType = host;
        // All eight kinds get one non-default text, so a header that were written as a default
        // would read back differently.
        s.listHeader.fill("-NUM- header");
        s.topMenuMark = "marker";
        s.handle = " handle ";
        s.uploadFile = "/up/UP.TXT";
        s.logDir = "/logs/";
        s.logMask = "A*.LOG";
        s.coprSel = 2;
        s.readModeSysop = 1;
        s.groupMail = 0;
        s.signAlign = 2;
        // An empty second line checks that "SIGN_MOJI2:" reads back as empty rather than as a
        // default.
        s.signText = {"a", "", "c", "d"};
        s.footerOn = {0, 1, 0};
        // "/app/" below differs from every path set here; any fallback to the program folder would
        // therefore show up as a mismatch.
        NetSettings back = DefaultNetSettings();
        ReadNetSettings(NetFileWriteLines(shared), "/app/", back);
        // Ktbbs files carry no header, Readmd or Dhmail lines (see the test on other hosts). Those
        // fields keep the defaults in back, so they are copied over to compare only what is
        // written.
        if (host != HostType::BigModel) { // no headers or switches for the other hosts
            back.listHeader = s.listHeader;
            back.readModeSysop = s.readModeSysop;
            back.groupMail = s.groupMail;
        }
        // The comparison relies on NetSettings' operator== covering every field, and HostNumber
        // names the failing host.
        EXPECT_EQ(back, s) << HostNumber(host);
    }
}

TEST(NetSettingsReadTest, AHostTypeThatNamesNoHostIsReported)
{
    // None of these values names a host: empty, not a number, out of range at either end, or
    // trailing text after a digit.
    for (const char* value : {"", "x", "8", "-1", "12", "2a"}) {
        NetSettings s = Before();
        EXPECT_FALSE(ReadNetSettings({std::string("HOSTTY:") + value}, kApp, s).hostTypeValid) << value;
        // An invalid value also leaves the earlier host type in place.
        EXPECT_EQ(s.hostType, HostType::Rtbbs) << value;
    }
    NetSettings s = Before();
    // A valid HOSTTY line after an invalid one leaves the report valid and sets the host.
    EXPECT_TRUE(ReadNetSettings({"HOSTTY:x", "HOSTTY:7"}, kApp, s).hostTypeValid);
    EXPECT_EQ(s.hostType, HostType::ErikaK);
}

// SetUp activates BIG.NET as a BigModel network with values chosen to show the writer's rules. The
// name has spaces around it, kind 1's header is empty and kind 2's is not the default, and
// readModeSysop is 1.
class NetFileWriteTest : public NetworkFixture {
protected:
    void SetUp() override
    {
        Launch();
        Shared& shared = app->shared;
        shared.netFile = "BIG.NET";
        shared.netName = "  ＢＩＧネット ";
        shared.netSettings.hostType = HostType::BigModel;
        shared.netSettings.listHeader = hosts::BigModelDefaultHeaders();
        // An empty header is written back as that kind's default text, as the expected Bdrehd line
        // shows.
        shared.netSettings.listHeader[1] = "";
        shared.netSettings.listHeader[2] = "-NUM- MAIL";
        // readModeSysop 1 is written as "Readmd:OFF", the reverse of how the reader maps ON to 0.
        shared.netSettings.readModeSysop = 1;
        shared.netSettings.groupMail = 1;
        shared.netSettings.logDir = "/logs/";
        shared.netSettings.logMask = "BG*.LOG";
        shared.netSettings.uploadFile = "/up/ROREDUZ.TXT";
        shared.netSettings.handle = "やまだ";
        shared.netSettings.coprSel = 2;
        shared.netSettings.topMenuMark = "MAIN>";
        shared.netSettings.signAlign = 0;
        shared.netSettings.signText[0] = "一行目";
        shared.netSettings.signText[1] = "";
        shared.netSettings.signText[2] = "TOMAL97";
        shared.netSettings.signText[3] = "四";
        shared.netSettings.footerOn[0] = 1;
        shared.netSettings.footerOn[1] = 0;
        shared.netSettings.footerOn[2] = 1;
    }
};

// The keys the writer owns come first in its fixed order, replacing the old Net_nm, HOSTTY, CoprSe
// and Readmd lines. Every other line follows in its old order. AT_IDL and AT_BOD are read as
// settings but are carried over as they stood, not written from the fields.
TEST_F(NetFileWriteTest, WritesTheKeysInItsOrderAndCarriesTheOthersOver)
{
    WriteNetFile("BIG.NET",
                 {"Net_nm:old", "AT_IDL:OFF", "HOSTTY:0", "a note of the user", "AT_BOD:ON", "CoprSe:0", "Readmd:ON"});
    app->hooks.rewriteNetFile();
    const auto& d = hosts::BigModelDefaultHeaders();
    // The network name is written without its surrounding spaces.
    EXPECT_EQ(ReadBytes(NetSet() + "BIG.NET"), Cp932Lines({"Net_nm:ＢＩＧネット",
                                                           "HOSTTY:0",
                                                           "Bd__hd:" + d[0],
                                                           "Bdrehd:" + d[1],
                                                           "Mailhd:-NUM- MAIL",
                                                           "Telehd:" + d[3],
                                                           "So__hd:" + d[4],
                                                           "Sorehd:" + d[5],
                                                           "Que_hd:" + d[6],
                                                           "Ans_hd:" + d[7],
                                                           "Readmd:OFF",
                                                           "Dhmail:ON",
                                                           "Logfdr:/logs/BG*.LOG",
                                                           "Upfile:/up/ROREDUZ.TXT",
                                                           "Handle:やまだ",
                                                           "CoprSe:2",
                                                           "TOPMEN:MAIN>",
                                                           "SIGN_SEE:0",
                                                           "SIGN_MOJI1:一行目",
                                                           "SIGN_MOJI2:",
                                                           "SIGN_MOJI3:TOMAL97",
                                                           "SIGN_MOJI4:四",
                                                           "FUTER1:1",
                                                           "FUTER2:0",
                                                           "FUTER3:1",
                                                           "AT_IDL:OFF",
                                                           "a note of the user",
                                                           "AT_BOD:ON"}));
}

// BIG.NET does not exist before this rewrite, so the whole file comes from the writer. Its bytes
// up to "Logfdr:" hold only the name and host lines.
TEST_F(NetFileWriteTest, OtherHostsGetNoHeaderOrSwitchLines)
{
    app->shared.netSettings.hostType = HostType::Ktbbs;
    app->hooks.rewriteNetFile();
    std::string bytes = ReadBytes(NetSet() + "BIG.NET");
    EXPECT_EQ(bytes.substr(0, bytes.find("Logfdr:")), Cp932Lines({"Net_nm:ＢＩＧネット", "HOSTTY:2"}));
}

// A folder under the settings file's name makes the write fail.
TEST_F(NetFileWriteTest, AFailedWriteIsReportedAndLeavesNothingBehind)
{
    app->shared.netFile = "BLOCK.NET";
    std::filesystem::create_directory(NetSet() + "BLOCK.NET"); // a folder in the way
    // This queues the answer for the one guidance message the failure shows.
    platform.Answer(ui::kAnswerOk);
    app->hooks.rewriteNetFile();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].prompt.find("BLOCK.NET"), std::string::npos);
    EXPECT_EQ(platform.messages[0].title, kGuidanceTitle);
    EXPECT_TRUE(std::filesystem::is_directory(NetSet() + "BLOCK.NET"));
    // Only MAIL and the blocking folder remain, so the failed write leaves no partial or temporary
    // file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(NetSet()), {}), 2); // MAIL and the folder
}

// An empty netFile means no network is active, so the rewrite hook writes nothing at all.
TEST_F(NetFileWriteTest, NothingIsWrittenBeforeANetworkWasActivated)
{
    app->shared.netFile.clear();
    app->hooks.rewriteNetFile();
    EXPECT_TRUE(std::filesystem::is_empty(NetSet() + "MAIL"));
    // The settings folder still holds only MAIL.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(NetSet()), {}), 1);
}

} // namespace
