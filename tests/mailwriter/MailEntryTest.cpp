/*
 * Checks that a MailEntry is written to the composition file as CP932 text with CRLF line ends and
 * is appended after whatever the file already holds. It also checks the three pieces the entry is
 * built from: MailCommandLines, BroadcastList and QuotedLines. The MailEntryFile fixture owns a
 * temporary folder and a composition path inside it. Written appends one entry and returns the
 * whole file, so a test that writes several entries must remove the file between them.
 */
#include <gtest/gtest.h>

#include "app/TextFile.h"
#include "mailwriter/MailEntry.h"
#include "support/AppFixture.h"

using app::HostType;
using mailwriter::MailEntry;

namespace {

// kRule closes every broadcast list. The byte test below shows that kOpening is 58 bytes in CP932
// (20 bytes of text plus 38 hyphens), the same width as kRule.
const std::string kRule(58, '-');
const char* const kOpening = "--< 同報ﾒｰﾙ宛先ﾘｽﾄ >--------------------------------------";

// A composition file in a temporary program folder.
class MailEntryFile : public ::testing::Test {
protected:
    // EXPECT rather than ASSERT lets the method still return a value, so a failed append shows its
    // error and the byte comparison still runs.
    std::string Written(const MailEntry& entry)
    {
        std::string error;
        EXPECT_TRUE(mailwriter::AppendMailEntry(path, entry, &error)) << error;
        return ReadBytes(path);
    }

    TempDir dir;
    // This initializer reads dir, so dir must stay declared above path.
    std::string path = dir.path() + "TOMAL97文章作成中.WRK";
};

// Body, signature and end lines are fixed so the cases differ only in host, recipients, title and
// any field changed afterwards; the other fields keep the MailEntry defaults.
MailEntry NewMail(HostType host, std::vector<std::string> recipients, std::string title)
{
    MailEntry e;
    e.host = host;
    e.recipients = std::move(recipients);
    e.title = std::move(title);
    e.body = {"【本文】"};
    e.signature = {"たろう"};
    e.endLines = {"^", "Y"};
    return e;
}

} // namespace

// The worked entries of every host, byte for byte as the composition file
// holds them: command lines, broadcast list, body, signature and end lines.
TEST_F(MailEntryFile, EachHostWritesItsMailSyntax)
{
    struct Case {
        const char* name;
        MailEntry entry;
        std::vector<std::string> lines;
    };
    // Takes a copy of the entry and changes it, so a case can set one field, such as groupMail,
    // inside the braced list.
    auto with = [](MailEntry e, auto change) {
        change(e);
        return e;
    };
    const std::vector<Case> cases = {
        {"BIG-Model, one recipient, broadcast off",
         NewMail(HostType::BigModel, {"ABC00001"}, "こんにちは"),
         {"M", "W", "ABC00001", "Y", "こんにちは", "【本文】", "たろう", "^", "Y"}},
        {"BIG-Model, three recipients, broadcast on",
         with(NewMail(HostType::BigModel, {"A1", "BB22", "CCC00003"}, "T"), [](MailEntry& e) { e.groupMail = 1; }),
         {"M", "W", "A1", "Y", "Y", "BB22", "Y", "Y", "CCC00003", "Y", "N", "T", kOpening,
          "A1        BB22      CCC00003  ", kRule, "【本文】", "たろう", "^", "Y"}},
        {"ピディウス writes the follow line whatever broadcast mail holds",
         NewMail(HostType::Pidius, {"PID001", "PID002"}, "件名"),
         {"M", "W", "PID001", "Y", "Y", "PID002", "Y", "N", "1", "件名", kOpening, "PID001    PID002    ", kRule,
          "【本文】", "たろう", "^", "Y"}},
        {"KTBBS",
         NewMail(HostType::Ktbbs, {"TARO01"}, "題"),
         {"EM;TARO01;0", "題", "Y", "【本文】", "たろう", "^", "Y"}},
        {"RTBBS", NewMail(HostType::Rtbbs, {"RT01"}, "題"), {"ME|RT01", "題", "Y", "【本文】", "たろう", "^", "Y"}},
        {"ＶＳ, two recipients",
         NewMail(HostType::Vs, {"VS01", "VS02"}, "題"),
         {"DM;VS01;VS02;0", "題", "Y", kOpening, "VS01      VS02      ", kRule, "【本文】", "たろう", "^", "Y"}},
        {"NIFTY-Serve new mail keeps TO: for INT",
         NewMail(HostType::Nifty, {"INTERNET", "ABC01234"}, "題"),
         {"TO:INTERNET,ABC01234", "SUB:題", kOpening, "INTERNET  ABC01234  ", kRule, "【本文】", "たろう", "^", "Y"}},
        {"MASH", NewMail(HostType::Mash, {"mash01"}, "題"), {"postm mash01", "題", "【本文】", "たろう", "^", "Y"}},
        {"絵理香K版",
         NewMail(HostType::ErikaK, {"ERI01"}, "題"),
         {"   MW ERI01", " 題", "", "【本文】", "たろう", "^", "Y"}},
    };
    // Written appends, so removing the file first makes each case compare only its own entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::textfile::RemoveFile(path);
        EXPECT_EQ(Written(c.entry), Cp932Lines(c.lines));
    }
}

TEST_F(MailEntryFile, BytesAreCp932WithCrLf)
{
    // A two-recipient Pidius entry still gets the broadcast list. With body, signature and end
    // lines empty, the greeting is the last line.
    MailEntry e = NewMail(HostType::Pidius, {"A", "B"}, "T");
    e.signature.clear();
    e.endLines.clear();
    e.body.clear();
    e.greeting = "Aさん>";
    EXPECT_EQ(Written(e), std::string("M\r\nW\r\nA\r\nY\r\nY\r\nB\r\nY\r\nN\r\n1\r\nT\r\n") +
                              "\x2d\x2d\x3c\x20\x93\xaf\x95\xf1\xd2\xb0\xd9\x88\xb6\x90\xe6\xd8\xbd\xc4\x20\x3e" +
                              std::string(38, '-') + "\r\nA         B         \r\n" + kRule +
                              "\r\nA\x82\xb3\x82\xf1>\r\n");
}

// Only a reply to a mail takes the internet form, and only for a list whose
// first three characters are "INT" exactly.
TEST(MailCommandLines, NiftyInternetForm)
{
    const std::string check = "< internetの送り先IDを確認して >";
    // "INT:a@b" starts with "INT", so the TO line takes the INET: prefix and the check text after
    // the comma-joined IDs.
    EXPECT_EQ(mailwriter::MailCommandLines(HostType::Nifty, {"INT:a@b", "X"}, "題", 0, true),
              (std::vector<std::string>{"TO:INET:INT:a@b,X" + check, "SUB:題"}));
    EXPECT_EQ(mailwriter::MailCommandLines(HostType::Nifty, {"int:a@b"}, "題", 0, true),
              (std::vector<std::string>{"TO:int:a@b", "SUB:題"}));
    EXPECT_EQ(mailwriter::MailCommandLines(HostType::Nifty, {"IN"}, "題", 0, true),
              (std::vector<std::string>{"TO:IN", "SUB:題"}));

    MailEntry reply = NewMail(HostType::Nifty, {"INTAB"}, "題");
    // Only a reply of the mail kind takes the internet form; reply kind 1 keeps the plain TO line.
    reply.replyKind = mailwriter::kMailKind;
    EXPECT_EQ(reply.Lines().front(), "TO:INET:INTAB" + check);
    reply.replyKind = 1;
    EXPECT_EQ(reply.Lines().front(), "TO:INTAB");
}

// Single-recipient hosts write the first ID alone.
TEST(MailCommandLines, SingleRecipientHostsTakeTheFirst)
{
    for (HostType host : {HostType::Rtbbs, HostType::Mash, HostType::ErikaK}) {
        const auto lines = mailwriter::MailCommandLines(host, {"ONE", "TWO"}, "t", 1, false);
        for (const std::string& line : lines) EXPECT_EQ(line.find("TWO"), std::string::npos) << line;
    }
}

TEST(BroadcastList, RowsOfSixInTenByteColumns)
{
    const std::vector<std::string> six = {"A1", "A2", "A3", "A4", "A5", "A6"};
    // Each ID is padded to 10 bytes and six fill one row: 6 × 10 = 60 bytes.
    auto list = mailwriter::BroadcastList(six);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], kOpening);
    EXPECT_EQ(list[1], "A1        A2        A3        A4        A5        A6        ");
    EXPECT_EQ(list[2], kRule);

    auto seven = six;
    // The seventh ID opens a second row. Its three full-width characters are 6 CP932 bytes, so 4
    // blanks pad it to 10.
    seven.push_back("ＩＤ７");
    list = mailwriter::BroadcastList(seven);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2], "ＩＤ７    "); // 6 bytes and 4 blanks
}

// An ID of 10 bytes or more still gets one blank before the next column.
TEST(BroadcastList, LongIdKeepsOneBlank)
{
    // "ABCDEFGHIJK" is 11 bytes and "ＡＢＣＤＥ" is 10, so each gets one blank; "X" is padded to 10.
    const auto list = mailwriter::BroadcastList({"ABCDEFGHIJK", "ＡＢＣＤＥ", "X"});
    EXPECT_EQ(list[1], "ABCDEFGHIJK ＡＢＣＤＥ X         ");
}

TEST(QuotedLines, MarkBeforeEveryLineThenAnEmptyLine)
{
    // With 0 the leading blanks are kept. With 1 they are trimmed, so "  一行目" becomes "一行目" after
    // the mark.
    EXPECT_EQ(mailwriter::QuotedLines({"  一行目", "", " b"}, ">", 0),
              (std::vector<std::string>{">  一行目", ">", "> b", ""}));
    EXPECT_EQ(mailwriter::QuotedLines({"  一行目", "", " b"}, "| ", 1),
              (std::vector<std::string>{"| 一行目", "| ", "| b", ""}));
    // An empty shown text is one empty line: the mark alone, then the empty line.
    EXPECT_EQ(mailwriter::QuotedLines({""}, ">", 0), (std::vector<std::string>{">", ""}));
}

TEST_F(MailEntryFile, AppendsAfterAnEarlierEntry)
{
    // The earlier contents have no line end, so a CRLF is added before the entry.
    WriteBytes(path, "earlier");
    MailEntry e = NewMail(HostType::Rtbbs, {"RT01"}, "題");
    EXPECT_EQ(Written(e), "earlier\r\n" + Cp932Lines({"ME|RT01", "題", "Y", "【本文】", "たろう", "^", "Y"}));
}
