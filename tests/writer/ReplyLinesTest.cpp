// The lines of an answer built from their inputs: field cuts, command
// lines, header, greeting and quote.
#include <gtest/gtest.h>

#include "app/Sjis.h"
#include "writer/ReplyLines.h"

namespace {

using Lines = std::vector<std::string>;
using app::HostType;
using writer::ReplyForm;

// A fixed-layout TitleLine: board field, number, ID, handle, reply field
// and title in their columns.
std::string Title(const std::string& board, const std::string& num, const std::string& id, const std::string& handle,
                  const std::string& resp, const std::string& title)
{
    // The columns fall at fixed byte offsets while each field fits its width: the board in 8, then
    // one blank, then the number in 5, then two blanks, so the ID starts at byte 16. After the ID
    // come one blank and the handle from byte 25, then the reply field from byte 42, and the title
    // from byte 50. A wider field pushes every later column right.
    return app::PadRight(board, 8) + " " + app::PadRight(num, 5) + "  " + app::PadRight(id, 8) + " " +
           app::PadRight(handle, 16) + " " + app::PadRight(resp, 7) + " " + title;
}

// Each row runs one host, kind and form through ReplyFieldCuts. BIG-Model rows read the info line
// in first, and the other hosts read the TitleLine.
TEST(ReplyLinesTest, FieldCutsPerHostAndForm)
{
    const std::string line = Title("FREE", "00123", "TARO01", "たろう", "Re00120", "題名");
    // This line has no reply field, so the title follows the handle column directly. The Pidius
    // kind 0 row cuts its title from there.
    const std::string pidiusArticle =
        app::PadRight("PC", 8) + " 00123  TARO01   " + app::PadRight("たろう", 16) + " 記事の題";
    // The number column is blank. The Response form still yields "00012", while OtherBoard returns
    // the blank column as five spaces.
    const std::string erikaNoNumber = Title("01", "", "ABC00012", "", "Re00012", "題名");
    // For kind 1, and for kind 5 on another board, the title drops the bracketed answered number.
    // Kinds 0 and 5 as responses keep it.
    const std::string info = "00045  97/05/18 21:30:00 SENDER01  [00040] 返事の題";
    // An empty first line for BIG-Model gives an empty number, title and sender. The sender keeps
    // its column padding, as in "TARO01  ". RTBBS answers with the 4-digit "0123" but uses "00123"
    // on another board.
    struct Case {
        HostType host;
        int kind;
        ReplyForm form;
        std::string titleLine, first;
        std::string number, title, sender;
    } cases[] = {
        {HostType::BigModel, 1, ReplyForm::Response, "", info, "00045", "返事の題", "SENDER01"},
        {HostType::BigModel, 0, ReplyForm::Response, "", info, "00045", "[00040] 返事の題", "SENDER01"},
        {HostType::BigModel, 5, ReplyForm::Response, "", info, "00045", "[00040] 返事の題", "SENDER01"},
        {HostType::BigModel, 5, ReplyForm::OtherBoard, "", info, "00045", "返事の題", "SENDER01"},
        {HostType::BigModel, 1, ReplyForm::Response, "", "", "", "", ""},
        {HostType::Pidius, 0, ReplyForm::Response, pidiusArticle, "", "00123", "記事の題", "TARO01  "},
        {HostType::Pidius, 1, ReplyForm::Response, line, "", "00123", "", "TARO01  "},
        {HostType::Pidius, 4, ReplyForm::OtherBoard, line, "", "00123", "題名", "TARO01  "},
        {HostType::Ktbbs, 1, ReplyForm::Response, line, "", "00123", "", "TARO01  "},
        {HostType::Ktbbs, 1, ReplyForm::OtherBoard, line, "", "00123", "題名", "TARO01  "},
        {HostType::Rtbbs, 1, ReplyForm::Response, line, "", "0123", "題名", "TARO01  "},
        {HostType::Rtbbs, 1, ReplyForm::OtherBoard, line, "", "00123", "題名", "TARO01  "},
        {HostType::Vs, 1, ReplyForm::Response, line, "", "00123", "", "TARO01  "},
        {HostType::Nifty, 1, ReplyForm::Response, line, "", "00123", "", "TARO01  "},
        {HostType::Mash, 1, ReplyForm::Response, line, "", "00123", "題名", "TARO01  "},
        {HostType::ErikaK, 1, ReplyForm::Response, erikaNoNumber, "", "00012", "題名", "ABC00012"},
        {HostType::ErikaK, 1, ReplyForm::OtherBoard, erikaNoNumber, "", "     ", "題名", "ABC00012"},
    };
    // The host number and kind stream into each failure, so a broken row can be told apart.
    for (const Case& c : cases) {
        const writer::ReplyFields f = writer::ReplyFieldCuts(c.host, c.kind, c.form, c.titleLine, c.first);
        EXPECT_EQ(f.number, c.number) << app::HostNumber(c.host) << "/" << c.kind;
        EXPECT_EQ(f.title, c.title) << app::HostNumber(c.host) << "/" << c.kind;
        EXPECT_EQ(f.sender, c.sender) << app::HostNumber(c.host) << "/" << c.kind;
    }
    // loggedHandle is the handle column with its padding trimmed.
    EXPECT_EQ(writer::ReplyFieldCuts(HostType::Ktbbs, 1, ReplyForm::Response, line, "").loggedHandle, "たろう");
    // A cut through a double-byte character keeps its byte.
    const std::string cut =
        writer::ReplyFieldCuts(HostType::BigModel, 0, ReplyForm::Response, "", "00001" + std::string(30, ' ') + "あ")
            .title;
    // Five digits and 30 blanks put "あ" at bytes 35 and 36, counted from zero. A title of length 2
    // shows that both bytes were kept.
    EXPECT_EQ(app::SjisLength(cut), 2);
    // A board field over 8 bytes moves the columns after it.
    const std::string wide = Title("ＳＹＳＯＰ", "01234", "SYSOP", "管理人", "", "お知らせ");
    const writer::ReplyFields w = writer::ReplyFieldCuts(HostType::Rtbbs, 1, ReplyForm::Response, wide, "");
    EXPECT_EQ(w.number, "1234");
    EXPECT_EQ(w.title, "お知らせ");
    EXPECT_EQ(w.loggedHandle, "管理人");
}

// The code is taken up to the first blank and held to 8 characters, whatever their bytes. So
// "LONGBOARDNAME" becomes "LONGBOAR", and 9 full-width characters keep 8. An empty line gives an
// empty code.
TEST(ReplyLinesTest, BoardCode)
{
    EXPECT_EQ(writer::BoardCodeOf("FREE     00001"), "FREE");
    EXPECT_EQ(writer::BoardCodeOf("LONGBOARDNAME 00001"), "LONGBOAR");
    EXPECT_EQ(writer::BoardCodeOf("ＳＹＳＯＰ 01234"), "ＳＹＳＯＰ");
    EXPECT_EQ(writer::BoardCodeOf("ＡＢＣＤＥＦＧＨＩ"), "ＡＢＣＤＥＦＧＨ");
    EXPECT_EQ(writer::BoardCodeOf(""), "");
}

// The fixed arguments are board "B", number "N", title "T" and long name "LONG.NAME". BIG-Model
// kind 1 marks the title with ETB and kind 6 adds a "." line. Pidius kind 1 ends with "Z" and
// writes no title. ErikaK append puts the number on the BW line and answers "Y", and without
// append it writes the title after a blank.
TEST(ReplyLinesTest, ResponseCommandLinesPerHost)
{
    struct Case {
        HostType host;
        int kind;
        bool append;
        Lines lines;
    } cases[] = {
        {HostType::BigModel, 0, false, {";B", "W", "T"}},
        {HostType::BigModel, 1, false, {";B", "R", "N", "\x17T"}},
        {HostType::BigModel, 6, false, {";B", "R", "N", ".", "T"}},
        {HostType::Pidius, 0, false, {";B", "W", "T"}},
        {HostType::Pidius, 1, false, {";B", "R", "N", "Z"}},
        {HostType::Ktbbs, 1, false, {"ER;B;N;Y"}},
        {HostType::Rtbbs, 1, false, {"BB|R|N", "T", "Y"}},
        {HostType::Vs, 1, false, {"DR;B;N;Y"}},
        {HostType::Nifty, 1, false, {"RE N"}},
        {HostType::Mash, 1, false, {"post LONG.NAME -bN", "T"}},
        {HostType::ErikaK, 1, true, {"   LONG.NAME", "   BW B N", "Y", ""}},
        {HostType::ErikaK, 1, false, {"   LONG.NAME", "   BW B", " T", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writer::ResponseCommandLines(c.host, c.kind, "B", "N", "T", "LONG.NAME", c.append), c.lines)
            << app::HostNumber(c.host) << "/" << c.kind;
}

TEST(ReplyLinesTest, HeaderLineAndItsSwitches)
{
    // The ID and handle are trimmed before they go in, and an empty handle leaves "()". Setting
    // board to 1 shows the board name in place of the board code.
    writer::ReplyHeadSettings s{"　【ボード名[", "]の[", "]番の", "さんに対するレスポンス】", 0, 0, 0};
    EXPECT_EQ(writer::ResponseHeaderLine(s, HostType::Ktbbs, "FREE", "フリー", "00012", " TARO01 ", " たろう "),
              "　【ボード名[FREE]の[00012]番のTARO01(たろう)さんに対するレスポンス】");
    s.board = 1;
    EXPECT_EQ(writer::ResponseHeaderLine(s, HostType::Ktbbs, "FREE", "フリー", "00012", "TARO01", ""),
              "　【ボード名[フリー]の[00012]番のTARO01()さんに対するレスポンス】");
    // With the three switches at 2, 1 and 1, every listed host drops the board, number and name,
    // leaving only the four pieces. ErikaK still puts the ID and handle before the last piece.
    s = {"1", "2", "3", "4", 2, 1, 1};
    for (HostType host : {HostType::BigModel, HostType::Pidius, HostType::Ktbbs, HostType::Rtbbs, HostType::Vs,
                          HostType::Nifty, HostType::Mash})
        EXPECT_EQ(writer::ResponseHeaderLine(s, host, "FREE", "フリー", "00012", "TARO01", "たろう"), "1234");
    EXPECT_EQ(writer::ResponseHeaderLine(s, HostType::ErikaK, "01 BJ", "名", "00012", "TARO01", "たろう"),
              "123TARO01(たろう)4");
}

TEST(ReplyLinesTest, Greetings)
{
    // Mode 0 uses the trimmed ID and mode 2 puts the trimmed ID in brackets. Mode 1 uses the
    // handle as given, keeping its leading blank. Mode 3 gives no line at all.
    EXPECT_EQ(writer::GreetingLine(0, " TARO01 ", "たろう", "さん", ">"), "TARO01さん>");
    EXPECT_EQ(writer::GreetingLine(1, "TARO01", " たろう", "さん", ">"), " たろうさん>");
    EXPECT_EQ(writer::GreetingLine(2, "TARO01 ", "", "様", "|"), "[TARO01]様|");
    EXPECT_EQ(writer::GreetingLine(3, "TARO01", "たろう", "さん", ">"), std::nullopt);
}

TEST(ReplyLinesTest, QuotedBody)
{
    // Every CRLF line gets the prefix, and then a bare prefix line and an empty string close the
    // list. An empty body gives just those two. Mode 1 strips a line's leading blanks but keeps
    // its trailing ones, while mode 0 keeps the line whole.
    EXPECT_EQ(writer::QuotedBody("L1\r\nL2\r\n", ">", 0), (Lines{">L1", ">L2", ">", ""}));
    EXPECT_EQ(writer::QuotedBody("", ">", 0), (Lines{">", ""}));
    EXPECT_EQ(writer::QuotedBody("  a  \r\n", "> ", 1), (Lines{"> a  ", "> ", ""}));
    EXPECT_EQ(writer::QuotedBody("  a  \r\n", ">", 0), (Lines{">  a  ", ">", ""}));
    // The result is the text before the first CRLF, and empty input stays empty.
    EXPECT_EQ(writer::FirstLineOf("one\r\ntwo\r\n"), "one");
    EXPECT_EQ(writer::FirstLineOf(""), "");
}

} // namespace
