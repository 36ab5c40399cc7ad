// The NIFTY-Serve grammar: a log as the host writes it, read through the
// log chooser into the viewer, and the grammar's edge cases.
#include <optional>

#include "logread/HostLogHarness.h"
#include "logread/NiftyGrammar.h"

using namespace app;
using namespace network;
using namespace logread;
using namespace viewer;

namespace {

using namespace hostlog;

// The lines of a NIFTY-Serve log, in the host's columns.
// Layout A: number 1-5, "/" at 6, ID from 13, handle 23-38, title from 40.
std::string LineA(const std::string& num, const std::string& id, const std::string& handle, const std::string& title)
{
    // With a 5-byte number the prefix "00012/00034 " takes bytes 1-12, so the ID starts at 13, two
    // blanks fill 21-22, the 16-byte handle field takes 23-38 and one blank at 39 puts the title
    // at 40; a number of another width shifts every later column.
    return num + "/00034 " + PadRight(id, 8) + "  " + PadRight(handle, 16) + " " + title;
}
// Layout B: number 1-3, "/" at 4, ID from 11, handle 21-36, title from 39.
std::string LineB(const std::string& num, const std::string& id, const std::string& handle, const std::string& title)
{
    // The 3-byte number plus "/120   " fills bytes 1-10, so the ID takes 11-18 and the handle
    // 21-36, and two blanks at 37-38 put the title at 39.
    return num + "/120   " + PadRight(id, 8) + "  " + PadRight(handle, 16) + "  " + title;
}
// The line after a list line: the replied-to number from byte 24.
std::string Reply(const std::string& number)
{
    const std::string date = "     97/05/18 21:30";
    // The date part is 19 bytes (five blanks and 14 characters), padded to 23 so the number lands
    // at byte 24; with an empty number the line ends at byte 19, before the response column.
    return number.empty() ? date : PadRight(date, 23) + number + " へのコメント";
}
// Handle 5-20, ID 23-30, date 41-48, time 50-54.
std::string MailLine(const std::string& handle, const std::string& id)
{
    // "001 " is bytes 1-4, the handle 5-20, two blanks 21-22, the ID 23-30, ten blanks 31-40, then
    // the date at 41 and, after one blank, the time at 50.
    return "001 " + PadRight(handle, 16) + "  " + PadRight(id, 8) + std::string(10, ' ') + "97/05/18 21:30";
}
const std::string kMailSubject = "    件名: "; // the title from byte 11

// Built once and returned by reference; the tests below name messages by the index numbers in the
// line comments, so inserting a line shifts every Offset and Shown range that follows.
const std::vector<std::string>& Lines()
{
    static const std::vector<std::string> lines = {
        /* 0*/ "ＮＩＦＴＹ－Ｓｅｒｖｅ へようこそ",
        /* 1*/ "電子会議室 (FCOMM)",
        /* 2*/ "＜メッセージタイトル一覧＞",
        /* 3*/ "＜会議室 ３ パソコン通信全般 ＞ FCOMM03",
        /* 4*/ LineA("00012", "GAA01234", "たろう", "はじめまして"),
        /* 5*/ Reply(""),
        /* 6*/ "よろしくお願いします。",
        /* 7*/ "",
        /* 8*/ LineA("00013", "GAB05678", "はなこ", "Re:はじめまして"),
        /* 9*/ Reply("00012"),
        /*10*/ "こちらこそ。",
        /*11*/ "表示終了",
        /*12*/ "＜                    ＞    ROOM05",
        /*13*/ LineB("045", "GAC00001", "じろう", "雑談"),
        /*14*/ Reply("  7"),
        /*15*/ "雑談の本文",
        /*16*/ "改行キーを押して下さい",
        /*17*/ MailLine("さぶろう", "GAD00002"),
        /*18*/ kMailSubject + "私信です",
        /*19*/ "メールの本文",
        /*20*/ "受信後 (1:削除  2:保存  3:返信  4:返信＋削除  5:転送  6:転送＋削除  E:終了)",
        // The mail left the board as it was.
        /*21*/ LineA("00014", "GAA01234", "たろう", "メールの後"),
        /*22*/ Reply(""),
        /*23*/ "本文",
        /*24*/ "表示終了",
        /*25*/ "データ名：TOOL.LZH ツール集",
        /*26*/ "登録者  ：GAA01234 たろう",
        /*27*/ "便利なツールです。",
        /*28*/ "処理 (1:ダウンロード  E:終了)",
        // A name of 12 bytes: the later columns move right by 4.
        /*29*/ "＜会議室 ４ 趣味 ＞ 趣味の広場６",
        /*30*/ LineA("00001", "PFA0123", "しろう", "長い名前の会議室"),
        /*31*/ Reply(""),
        /*32*/ "本文",
        /*33*/ "　ご利用誠にありがとうございました。",
    };
    return lines;
}

// The base SetUp runs first so the harness exists before the NIFTY-Serve host is activated for
// every test of this fixture.
class NiftyLogTest : public HostLogTest {
protected:
    void SetUp() override
    {
        HostLogTest::SetUp();
        Activate(app::HostType::Nifty);
    }
};

// The third value of each row is 1 for list lines, 2 for the mail and 4 for the data entry, as the
// expected rows show.
TEST_F(NiftyLogTest, ReadsTheMessageTableAndShowsEachMessageToItsEndMark)
{
    const std::vector<std::string>& lines = Lines();
    LogViewer& viewer = Read("n.LOG", lines);
    const Log log(lines);

    // The first title is written out column by column: the 8-byte board field, the number, the ID,
    // the 16-byte handle, seven blanks for the missing response and the title. The data entry has
    // no number or handle, and the 12-byte board name in the last title makes it 4 bytes longer
    // than the others.
    const std::vector<std::string> titles = {
        "FCOMM03  00012  GAA01234 たろう           " + std::string(7, ' ') + " はじめまして",
        Title("FCOMM03 ", "00013", "GAB05678", "はなこ", "Re00012", "Re:はじめまして"),
        Title("ROOM05  ", "00045", "GAC00001", "じろう", "Re00  7", "雑談"),
        Title("MAIL    ", "", "GAD00002", "さぶろう", "", "私信です"),
        Title("ROOM05  ", "00014", "GAA01234", "たろう", "", "メールの後"),
        Title("ROOM05  ", "", "GAA01234", "", "", "TOOL.LZH ツール集"),
        "趣味の広場６ 00001  PFA0123  しろう" + std::string(10, ' ') + " " + std::string(7, ' ') + " 長い名前の会議室",
    };
    // Each message starts at its trigger line.
    EXPECT_EQ(Table(), (std::vector<Row>{
                           {log.Offset(4), titles[0], 1},
                           {log.Offset(8), titles[1], 1},
                           {log.Offset(13), titles[2], 1},
                           {log.Offset(17), titles[3], 2},
                           {log.Offset(21), titles[4], 1},
                           {log.Offset(25), titles[5], 4},
                           {log.Offset(30), titles[6], 1},
                       }));
    EXPECT_EQ(viewer.boardEntries.Items(), (std::vector<std::string>{"FCOMM03 ", "ROOM05  ", "趣味の広場６"}));
    // The senders trimmed of blanks.
    EXPECT_EQ(viewer.senders.Items(), (std::vector<std::string>{"GAA01234", "GAA01234", "GAA01234", "GAB05678",
                                                                "GAC00001", "GAD00002", "PFA0123"}));

    // Each message shows from its list line (an end line itself) to the
    // line before the next list line or prompt.
    EXPECT_EQ(
        ShownTexts(viewer),
        (std::vector<std::string>{Shown(lines, 4, 7), Shown(lines, 8, 10), Shown(lines, 13, 15), Shown(lines, 17, 19),
                                  Shown(lines, 21, 23), Shown(lines, 25, 27), Shown(lines, 30, 32)}));
}

using NiftyGrammarTest = GrammarTest<app::HostType::Nifty>;

// Every line of the first list is a board heading; a nullptr field means the heading is recognised
// but names no board, which is how a heading ending at its bracket differs from one followed by
// blanks, which gives an all-blank field.
TEST_F(NiftyGrammarTest, BoardLines)
{
    using G = logread::NiftyGrammar;
    // Together with the 2-byte "＜", 59 filler bytes reach past the point where a "＞" is looked
    // for.
    const std::string x59(59, 'x');
    struct Case {
        std::string line;
        const char* field; // nullptr: nothing announced
    } cases[] = {
        {"＜                    ＞    FREE", "FREE    "}, // the cut-file heading: "＞" is character 22
        {"＜AB＞ 会議室の名前だよ＞ NAME", "NAME    "},   // a "＞" before character 10 is not seen
        {"＜AB＞ NAME", nullptr},
        {"＜会議室 ３ 雑談 ＞", nullptr},
        {"＜会議室 ３ 雑談 ＞   ", "        "},
        {"＜会議室 ３ 雑談 ＞ ABC", "ABC     "},
        {"＜会議室 ３ 雑談 ＞ 趣味の広場６", "趣味の広場６"},
        {"＜" + x59 + "NAME", "NAME    "}, // no "＞": the rest from character 61
        {"＜" + x59, nullptr},
    };
    // IsBoardLine and BoardField work on CP932 bytes, so each case is encoded before it is
    // checked.
    for (const Case& c : cases) {
        const std::string raw = ui::cp932::Encode(c.line);
        EXPECT_TRUE(G::IsBoardLine(raw)) << c.line;
        EXPECT_EQ(G::BoardField(raw), c.field ? std::optional<std::string>(c.field) : std::nullopt) << c.line;
    }
    for (const char* line :
         {"＜メッセージタイトル一覧＞", "＜メッセージタイトル一覧＞ FREE", " ＜ FREE ＞ X", "<FREE>"})
        EXPECT_FALSE(G::IsBoardLine(ui::cp932::Encode(line))) << line;

    // A heading with nothing after its bracket keeps the board.
    Log log({"＜会議室 ３ 雑談 ＞ FREE", "＜会議室 ３ 雑談 ＞", LineA("00001", "GAA01234", "たろう", "題"), Reply("")});
    // Only the first heading is reported as a board, and the message that follows still carries
    // its field.
    CollectingSink parsed = Parse(log);
    EXPECT_EQ(parsed.boards, (std::vector<std::string>{"FREE    "}));
    ASSERT_EQ(parsed.found.size(), 1u);
    EXPECT_EQ(SjisLeft(parsed.found[0].title, 8), "FREE    ");
}

// The number column is normalised to five digits ("   12" and "45 " both become 00012 and 00045),
// while the response keeps its bytes as they stand. Layout A copies five bytes from byte 24,
// padded with blanks; layout B prefixes "00" to three bytes.
TEST_F(NiftyGrammarTest, ResponseFieldsAndNumbers)
{
    struct Case {
        std::string list, next;
        const char* num;
        const char* resp;
    } cases[] = {
        {LineA("00012", "GAA01234", "たろう", "題"), Reply(""), "00012", ""},
        {LineA("00012", "GAA01234", "たろう", "題"), PadRight(Reply(""), 28), "00012", ""},
        {LineA("00012", "GAA01234", "たろう", "題"), Reply("00012"), "00012", "Re00012"},
        {LineA("00012", "GAA01234", "たろう", "題"), Reply("12   "), "00012", "Re12   "},
        // A next line that ends inside the number: the field keeps its 7 bytes.
        {LineA("00012", "GAA01234", "たろう", "題"), PadRight(Reply(""), 23) + "12", "00012", "Re12   "},
        {LineA("   12", "GAA01234", "たろう", "題"), Reply(""), "00012", ""},
        {LineB("45 ", "GAA01234", "たろう", "題"), Reply("  7"), "00045", "Re00  7"},
        {LineB("045", "GAA01234", "たろう", "題"), Reply("045"), "00045", "Re00045"},
        {LineB("045", "GAA01234", "たろう", "題"), Reply(""), "00045", ""},
    };
    for (const Case& c : cases) {
        Log log({c.list, c.next});
        CollectingSink parsed = Parse(log);
        ASSERT_EQ(parsed.found.size(), 1u) << c.list;
        // Position 1 is where the log's first line starts; the final value is the sender ID.
        EXPECT_EQ(parsed.found[0],
                  (Found{1, Title("????????", c.num, "GAA01234", "たろう", c.resp, "題"), 1, "GAA01234"}))
            << c.list << " / " << c.next;
    }
}

// Layout A reads the five bytes "123/5" as the number and pairs the line with the first reply
// line. Layout B reads "123" as 00123, takes only "A" as its ID, and pairs the line with the
// second reply line.
TEST_F(NiftyGrammarTest, ALineThatFitsBothLayoutsGivesTwoMessages)
{
    // "/" at bytes 4 and 6, blanks at 8, 12, 21 and 22: each layout records
    // and reads a line of its own.
    const std::string both = "123/5/7 90A GAA01234  たろう           題";
    // The data trigger at index 3 follows both reply lines, so it shows where reading resumes.
    Log log({both, Reply("00001"), Reply("002"), "データ名：TOOL.LZH", "登録者  ：GAA01234"});
    CollectingSink parsed = Parse(log);
    ASSERT_EQ(parsed.found.size(), 3u);
    EXPECT_EQ(parsed.found[0].pos, 1);
    EXPECT_EQ(SjisMid(parsed.found[0].title, 10, 5), "123/5");
    EXPECT_EQ(SjisMid(parsed.found[0].title, 43, 7), "Re00001");
    EXPECT_EQ(parsed.found[1].pos, 1);
    EXPECT_EQ(SjisMid(parsed.found[1].title, 10, 15), "00123  A       ");
    EXPECT_EQ(SjisMid(parsed.found[1].title, 43, 7), "Re00002");
    // The main loop goes on after the second of those lines.
    EXPECT_EQ(parsed.found[2],
              (Found{log.Offset(3), Title("????????", "", "GAA01234", "", "", "TOOL.LZH"), 4, "GAA01234"}));
}

// Indexes 1, 4, 6 and 8 are the list line of layout A, the mail, the list line of layout B and the
// data line. Their offsets must match the real bytes for each of the three line ends, and whether
// or not the last line has one.
TEST_F(NiftyGrammarTest, MessagesStartAtTheirTriggerLineWhateverTheLineEnd)
{
    const std::vector<std::string> lines = {"＜会議室 ３ 雑談 ＞ FREE",
                                            LineA("00001", "GAA01234", "たろう", "一"),
                                            Reply(""),
                                            "本文",
                                            MailLine("さぶろう", "GAD00002"),
                                            kMailSubject + "私信",
                                            LineB("002", "GAB05678", "はなこ", "二"),
                                            Reply(""),
                                            "データ名：TOOL.LZH",
                                            "登録者  ：GAA01234"};
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        for (bool endLast : {true, false}) {
            Log log(lines, lineEnd, endLast);
            CollectingSink parsed = Parse(log);
            ASSERT_EQ(parsed.found.size(), 4u) << static_cast<int>(lineEnd[0]);
            EXPECT_EQ(parsed.found[0].pos, log.Offset(1));
            EXPECT_EQ(parsed.found[1].pos, log.Offset(4));
            EXPECT_EQ(parsed.found[2].pos, log.Offset(6));
            EXPECT_EQ(parsed.found[3].pos, log.Offset(8));
        }
    }
}

// In a the handle field 23-38 ends on the lead byte of 名, so the title begins with its trail byte.
// In b the ID 11-18 ends on the lead byte and the blank at 20 still separates it from the handle.
TEST_F(NiftyGrammarTest, FieldsCutThroughADoubleByteCharacterKeepTheirBytes)
{
    // A handle whose last byte is the first of "名", an ID scan that ends
    // inside "名": the later columns stay where the layout puts them.
    const std::string a = "00001/00001 GAA01234  ハンドル" + std::string(7, ' ') + "名タイトル"; // 名 at 38-39
    const std::string b = "045/120   GAA0123名 " + PadRight("ハンドル", 16) + "  題名";          // 名 at 18-19
    Log log({a, Reply(""), b, Reply("")});
    CollectingSink parsed = Parse(log);
    ASSERT_EQ(parsed.found.size(), 2u);
    const std::string titleA = ui::cp932::Encode(parsed.found[0].title);
    const std::string rawA = ui::cp932::Encode(a);
    // The handle field of the title starts at byte 26, whatever bytes it carries.
    EXPECT_EQ(BytesMid(titleA, 26, 16), BytesMid(rawA, 23, 16));
    EXPECT_EQ(BytesMid(titleA, 51), BytesMid(rawA, 40));
    const std::string titleB = ui::cp932::Encode(parsed.found[1].title);
    const std::string rawB = ui::cp932::Encode(b);
    // Bytes 17-24 of the title are the ID field.
    EXPECT_EQ(BytesMid(titleB, 17, 8), BytesMid(rawB, 11, 8));
    EXPECT_EQ(BytesMid(titleB, 26, 16), BytesMid(rawB, 21, 16));
    EXPECT_EQ(BytesMid(titleB, 51), ui::cp932::Encode("題名"));
}

// Each of the four triggers, placed after one body line, reads its following line as empty, so
// each still records a message at that trigger's own offset.
TEST_F(NiftyGrammarTest, TriggersOnTheLastLineReadTheMissingLineAsEmpty)
{
    const std::vector<std::string> triggers = {LineA("00001", "GAA01234", "たろう", "題"),
                                               LineB("001", "GAA01234", "たろう", "題"),
                                               MailLine("さぶろう", "GAD00002"), "データ名：TOOL.LZH"};
    for (const std::string& trigger : triggers) {
        for (bool endLast : {true, false}) {
            Log log({"本文", trigger}, "\r\n", endLast);
            CollectingSink parsed = ParseToTheEnd(app::HostType::Nifty, log.bytes, shared);
            ASSERT_EQ(parsed.found.size(), 1u) << trigger;
            EXPECT_EQ(parsed.found[0].pos, log.Offset(1));
            // Bytes 43-49 of the title are the response field, left as seven blanks.
            EXPECT_EQ(SjisMid(parsed.found[0].title, 43, 7), "       ");
        }
    }
}

TEST(NiftyArbitraryBytesTest, AreReadToTheEnd)
{
    // The lines given include every trigger of this grammar (both list layouts, mail and data) and
    // two board headings.
    ExpectArbitraryBytesToBeRead(app::HostType::Nifty,
                                 {LineA("00001", "GAA01234", "たろう", "題"), LineB("001", "GAA01234", "たろう", "題"),
                                  MailLine("さぶろう", "GAD00002"), "データ名：TOOL.LZH", "＜会議室 ３ 雑談 ＞ FREE",
                                  "＜会議室＞"});
}

} // namespace
