// The upload-file checker's reader: the entries of a file and what one
// entry shows, with its diagnostics.
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "ui/Cp932.h"
#include "writer/UploadCheck.h"

namespace {

using Lines = std::vector<std::string>;
using app::HostType;
using writer::CheckUploadEntry;
using writer::EntryCheck;
using writer::ListUploadEntries;

// Tests the upload checker's two steps on files built from lines. ListUploadEntries scans CP932
// bytes for entry starts and gives each one a name, a mail flag and the position after its start
// line. CheckUploadEntry reads on from that position and reports the entry's kind, title,
// recipient IDs, body text and whether another entry's start lay inside the text. Format faults
// show up as 【書式エラー】 strings in kind and title, not as a separate flag. Crlf and First build a
// file with CR LF after each line and check its first entry for a given host and group-mail
// switch.
std::string Crlf(const Lines& lines) { return Cp932Lines(lines); }

// The check of the first entry of a file of these lines.
EntryCheck First(const Lines& lines, HostType host = HostType::BigModel, int groupMail = 1)
{
    const std::string bytes = Crlf(lines);
    const std::vector<writer::UploadEntry> entries = ListUploadEntries(bytes);
    EXPECT_FALSE(entries.empty());
    // An empty EntryCheck is returned so the case's later expectations fail instead of indexing an
    // empty vector.
    if (entries.empty()) return {};
    // groupMail chooses how recipients are read. With 1 the IDs come in blocks that say whether
    // another follows; with 0 there is one ID and a Y line.
    return CheckUploadEntry(bytes, entries[0], host, groupMail);
}

TEST(UploadCheckTest, EntriesOfAFile)
{
    // The lines ";TEST", ";OTHER" and the bare "M" start the three entries; the lone ";" lines
    // start nothing.
    const std::string bytes =
        Crlf({";TEST", "W", "題", "本文", "^", "Y",        ";", ";OTHER", "R",    "00012", "\x17題",
              "^",     "Y", ";",  "M",    "W", "ABC00012", "Y", "N",      "件名", "^",     "Y"});
    const std::vector<writer::UploadEntry> entries = ListUploadEntries(bytes);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "TEST");
    EXPECT_FALSE(entries[0].mail);
    // ";TEST" plus CR LF is 7 bytes, so pos 8 counts positions from 1.
    EXPECT_EQ(entries[0].pos, 8); // just after ";TEST" CR LF
    EXPECT_EQ(entries[1].name, "OTHER");
    // A mail entry has no name on its start line, so it is listed under a fixed label.
    EXPECT_EQ(entries[2].name, "電子メール(M)");
    EXPECT_TRUE(entries[2].mail);
    // More than 101 entries are all listed.
    Lines many;
    for (int i = 0; i < 150; ++i) many.insert(many.end(), {";B" + std::to_string(i), "W", "題", "^", "Y", ";"});
    EXPECT_EQ(ListUploadEntries(Crlf(many)).size(), 150u);
}

TEST(UploadCheckTest, BoardEntries)
{
    struct Case {
        const char* what;
        Lines lines;
        HostType host;
        std::string kind, title, text;
    } cases[] = {
        {"new write",
         {";B", "W", "題名", "本文", "^", "Y", ";"},
         HostType::BigModel,
         "オリジナル書き込み",
         "題名",
         "本文\r\n^\r\nY\r\n"},
        {"w and a title starting R",
         {";B", "Wxyz", "Re題", "本文"},
         HostType::BigModel,
         "オリジナル書き込み",
         "Re題",
         "本文\r\n"},
        {"response with a new title",
         {";B", "R", "00012", "\x17新題", "本文", "^", "Y"},
         HostType::BigModel,
         "レスポンス #00012 に対するレス",
         "新題",
         "本文\r\n^\r\nY\r\n"},
        {"response, ピディウス",
         {";B", "r", "00012", "Z", "本文"},
         HostType::Pidius,
         "レスポンス #00012 に対するレス",
         "【元のタイトルのままです。】",
         "本文\r\n"},
        {"response, title after a dot",
         {";B", "R", "00012", ".", "質問の題", "本文"},
         HostType::BigModel,
         "レスポンス #00012 に対するレス",
         "質問の題",
         "本文\r\n"},
        {"empty number", {";B", "R", "", "z題"}, HostType::BigModel, "レスポンス # に対するレス", "題", ""},
        {"number with a leading blank",
         {";B", "R", " 00012", "\x17題"},
         HostType::BigModel,
         "【書式エラー】レスポンス番号",
         "題",
         ""},
        {"number with a trailing blank",
         {";B", "R", "00012 ", "\x17題"},
         HostType::BigModel,
         "【書式エラー】レスポンス番号",
         "題",
         ""},
        {"bad marker",
         {";B", "R", "00012", "題", "本文"},
         HostType::BigModel,
         "レスポンス #00012 に対するレス",
         "【書式エラー】レスポンス記号・タイトル行",
         "本文\r\n"},
        {"neither W nor R",
         {";B", "X", "本文"},
         HostType::BigModel,
         "【書式エラー】[W]または[R]がありません。",
         "【書式エラー】上記による。",
         "本文\r\n"},
        {"a start line that ends the file",
         {";B"},
         HostType::BigModel,
         "【書式エラー】[W]または[R]がありません。",
         "【書式エラー】上記による。",
         ""},
        {"response cut short",
         {";B", "R"},
         HostType::BigModel,
         "レスポンス # に対するレス",
         "【書式エラー】レスポンス記号・タイトル行",
         ""},
    };
    // W or R may be in either case and may carry more text after it. After R come the number and a
    // title line. That line must start with one of the markers used here, or be "." followed by
    // the title. A bare title is a fault, and on Pidius a lone Z keeps the original title. A blank
    // either side of the number is a fault, but the title is still read.
    for (const Case& c : cases) {
        const EntryCheck check = First(c.lines, c.host);
        EXPECT_EQ(check.kind, c.kind) << c.what;
        EXPECT_EQ(check.title, c.title) << c.what;
        EXPECT_EQ(check.text, c.text) << c.what;
        // Board entries here never get recipients or an end fault; the text starts after the title
        // line and keeps the "^" "Y" end lines.
        EXPECT_FALSE(check.endFault) << c.what;
        EXPECT_TRUE(check.recipients.empty()) << c.what;
    }
}

// The text ends at "^" followed by exactly "Y" or "y"; another entry's
// start inside it is a fault; the last entry runs to the end of the file.
TEST(UploadCheckTest, TextEnds)
{
    // "^" followed by "Yes" does not end the text; the later "^" "y" pair does. Both end lines
    // stay in the text, and "c" is left out.
    EntryCheck check = First({";B", "W", "題", "a", "^", "Yes", "b", "^", "y", "c"});
    EXPECT_EQ(check.text, "a\r\n^\r\nYes\r\nb\r\n^\r\ny\r\n");
    EXPECT_FALSE(check.endFault);

    check = First({";B", "W", "題", "a", "M", ";X", "b"});
    EXPECT_EQ(check.text, "a\r\nM\r\n;X\r\nb\r\n");
    // Another entry's start inside the text sets endFault but does not cut the text, which runs on
    // to the end of the file.
    EXPECT_TRUE(check.endFault);

    check = First({";B", "W", "題", ";", "^"}); // ";" alone starts nothing; "^" ends the file
    EXPECT_EQ(check.text, ";\r\n^\r\n");
    EXPECT_FALSE(check.endFault);

    // Past 64000 bytes the text stops after the line that crossed.
    Lines big{";B", "W", "題"};
    for (int i = 0; i < 1000; ++i) big.push_back(std::string(99, 'x'));
    check = First(big);
    // Each 99-byte line plus CR LF is 101 bytes. 633 lines make 63933, under 64000, and the 634th
    // crosses, so the text keeps 634 × 101 = 64034 bytes.
    EXPECT_EQ(check.text.size(), 634u * 101);
}

TEST(UploadCheckTest, LfAndCrLines)
{
    // Lines end with LF, CR LF or a lone CR, yet each one is split and the text comes back with CR
    // LF endings.
    const std::string bytes = ui::cp932::Encode("M\nW\nABC00012\nY\nN\n件名\r\n本文\r^\nY\n");
    const auto entries = ListUploadEntries(bytes);
    ASSERT_EQ(entries.size(), 1u);
    const EntryCheck check = CheckUploadEntry(bytes, entries[0], HostType::BigModel, 1);
    // The checked kind has no "(M)", unlike the name ListUploadEntries gives a mail entry.
    EXPECT_EQ(check.kind, "電子メール");
    EXPECT_EQ(check.title, "件名");
    EXPECT_EQ(check.recipients, Lines{"ABC00012"});
    EXPECT_EQ(check.text, "本文\r\n^\r\nY\r\n");
}

TEST(UploadCheckTest, BroadcastMail)
{
    struct Case {
        const char* what;
        Lines lines;
        std::string kind, title;
        Lines ids;
        std::string text;
    } cases[] = {
        {"two recipients",
         {"M", "W", "AAA00001", "Y", "Y", "BBB00002", "Y", "N", "件名", "本文"},
         "電子メール",
         "件名",
         {"AAA00001", "BBB00002"},
         "本文\r\n"},
        {"last block ends n",
         {"M", "W", "AAA00001", "Y", "Y", "BBB00002", "Y", "n", "件名"},
         "【書式エラー】宛先ＩＤ",
         "【書式エラー】Y または N が見つかりません。",
         {"AAA00001"},
         "件名\r\n"},
        {"a longer N line goes on",
         {"M", "W", "AAA00001", "y", "No", "BBB00002", "Y", "N", "件名"},
         "電子メール",
         "件名",
         {"AAA00001", "BBB00002"},
         ""},
        {"no Y after the ID",
         {"M", "W", "AAA00001", "N", "件名"},
         "【書式エラー】宛先ＩＤ",
         "【書式エラー】Y が見つかりません。",
         {},
         "件名\r\n"},
        {"ID with a blank",
         {"M", "W", "AAA00001 ", "Y", "N", "件名"},
         "【書式エラー】宛先ＩＤ",
         "件名",
         {"AAA00001 "},
         ""},
        {"no W",
         {"M", "AAA00001", "Y", "N"},
         "【書式エラー】[W]がありません。",
         "【書式エラー】上記による。",
         {},
         "Y\r\nN\r\n"},
        {"cut short",
         {"M", "W", "AAA00001", "Y"},
         "【書式エラー】宛先ＩＤ",
         "【書式エラー】Y または N が見つかりません。",
         {},
         ""},
    };
    // Either case of Y is accepted after an ID, but a final lower-case "n" is a fault, while a
    // longer "No" line is read as asking for another block. After a fault the text starts at the
    // line following the one found wrong, e.g. with no W it starts at "Y".
    for (const Case& c : cases) {
        const EntryCheck check = First(c.lines, HostType::BigModel, 1);
        EXPECT_EQ(check.kind, c.kind) << c.what;
        EXPECT_EQ(check.title, c.title) << c.what;
        EXPECT_EQ(check.recipients, c.ids) << c.what;
        EXPECT_EQ(check.text, c.text) << c.what;
    }
}

TEST(UploadCheckTest, SingleRecipientMail)
{
    struct Case {
        Lines lines;
        std::string kind;
        Lines ids;
    } cases[] = {
        {{"M", "W", "AAA00001", "Y", "件名"}, "電子メール", {"AAA00001"}},
        {{"M", "W", "AAA00001 ", "y", "件名"}, "【書式エラー】宛先ＩＤ", {"AAA00001 "}},
        {{"M", "W", "AAA00001", "N", "件名"}, "【書式エラー】宛先ＩＤ指定の次の行", {"AAA00001"}},
        {{"M", "W", " AAA00001", "N", "件名"}, "【書式エラー】宛先ＩＤと次の行", {" AAA00001"}},
    };
    // With groupMail 0 a blank in the ID and N instead of Y give different messages, and both
    // together give a third. The title is read in every case.
    for (const Case& c : cases) {
        const EntryCheck check = First(c.lines, HostType::BigModel, 0);
        EXPECT_EQ(check.kind, c.kind) << c.lines[2];
        EXPECT_EQ(check.title, "件名");
        EXPECT_EQ(check.recipients, c.ids);
    }
}

} // namespace
