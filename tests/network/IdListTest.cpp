// The ID list file: its reading rules, the handle lookup, and the rows of
// the ID-list dialogs.
#include "network/IdList.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "support/AppFixture.h"

namespace {

using network::IdListRow;

// Shown when no line carries the ID sought.
constexpr const char* kNotListed =
    "IDLISTファイルに、『ＩＤ』が登録されていません。\n【ハンドル】が取得できませんでした。";
// Shown when the ID's line is found but its handle is empty.
constexpr const char* kBlankHandle =
    "IDLISTファイルに、『ハンドル』が未登録されていません。\n【ハンドル】が取得できませんでした。";

class IdListTest : public AppFixture {
protected:
    void SetUp() override
    {
        Launch();
        // Points the shared ID-list path at a file under the program folder; every test reads and
        // writes it there.
        app->shared.idListPath = app->shared.programFolder + "TMNETSET/TESTNET.IDL";
    }
    const std::string& Path() const { return app->shared.idListPath; }
    // Builds the file bytes from the lines; the writer test compares WriteIdListFile's output with
    // this same helper.
    void WriteIdl(const std::vector<std::string>& lines) { WriteBytes(Path(), Cp932Lines(lines)); }
};

// ---- Handle lookup ----

struct LookupCase {
    const char* what;
    std::vector<std::string> lines; // empty: no file at all
    std::string id;
    std::string handle;
    const char* message; // nullptr: none
};

// The ID is the text before the first blank and must match whole and case-sensitively, so "ABC"
// skips "ABCD". The sought ID is trimmed, and the first matching line wins even with a blank
// handle ("DUP"). The handle keeps any leading or trailing blanks past the single separator. An
// empty ID never matches.
TEST_F(IdListTest, LookupTakesTheFirstLineOfTheTrimmedIdAndTellsEveryMiss)
{
    const std::vector<LookupCase> cases = {
        {"a freshly registered network", {"DUMY1 ダミー"}, "DUMY1", "ダミー", nullptr},
        {"any other ID there", {"DUMY1 ダミー"}, "DUMY2", "", kNotListed},
        {"a longer ID listed first", {"ABCD 長いほう", "ABC 短いほう"}, "ABC", "短いほう", nullptr},
        {"the longer ID itself", {"ABCD 長いほう", "ABC 短いほう"}, "ABCD", "長いほう", nullptr},
        {"only a longer ID", {"ABCD 長いほう"}, "ABC", "", kNotListed},
        {"a bare ID", {"BARE"}, "BARE", "", kBlankHandle},
        {"an ID followed by blanks", {"BLANKS   "}, "BLANKS", "", kBlankHandle},
        {"two blanks before the handle", {"TWO  二つ空き"}, "TWO", " 二つ空き", nullptr},
        {"a blank first line of the ID", {"DUP ", "DUP 二行目"}, "DUP", "", kBlankHandle},
        {"blanks around the ID sought", {"TRIM 前後"}, "  TRIM ", "前後", nullptr},
        {"lower case sought", {"UPPER 大文字"}, "upper", "", kNotListed},
        {"full-width ID and handle", {"ＡＢＣＤ 全角 の 人"}, "ＡＢＣＤ", "全角 の 人", nullptr},
        {"an empty file", {""}, "DUMY1", "", kNotListed},
        {"a missing file", {}, "DUMY1", "", kNotListed},
        {"an empty ID sought", {" 空のID", "DUMY1 ダミー"}, "", "", kNotListed},
        {"a blank ID sought", {" 空のID", "DUMY1 ダミー"}, "   ", "", kNotListed},
        {"empty lines before the ID", {"", "", "LATE 後ろ"}, "LATE", "後ろ", nullptr},
        {"a handle with trailing blanks", {"TAIL 末尾  "}, "TAIL", "末尾  ", nullptr},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no file, so "a missing file" (empty lines) really has none.
        app::textfile::RemoveFile(Path());
        if (!c.lines.empty()) WriteIdl(c.lines);
        platform.messages.clear();
        // The OK answer is queued before the lookup, because the lookup itself shows the message
        // box.
        if (c.message) platform.Answer(ui::kAnswerOk);
        EXPECT_EQ(network::LookUpHandle(*app, c.id), c.handle);
        if (c.message) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].prompt, c.message);
            EXPECT_EQ(platform.messages[0].style, ui::kMbInformation);
            EXPECT_EQ(platform.messages[0].title, app::kGuidanceTitle);
        } else {
            EXPECT_TRUE(platform.messages.empty());
        }
    }
}

// The file is read again on every lookup, so a rewrite shows up on the next call. LF, CR and a
// missing final line end all split lines.
TEST_F(IdListTest, LookupSeesAnEditAtOnceAndAcceptsAnyLineEnd)
{
    // Written as raw bytes to mix line ends; the third handle is given directly as CP932 bytes.
    WriteBytes(Path(), "A 1\nB 2\rC \x83\x6E\x83\x93\x83\x68\x83\x8B"); // LF, CR, no final line end
    EXPECT_EQ(network::LookUpHandle(*app, "B"), "2");
    EXPECT_EQ(network::LookUpHandle(*app, "C"), "ハンドル");
    WriteIdl({"B 変更後"});
    EXPECT_EQ(network::LookUpHandle(*app, "B"), "変更後");
}

TEST_F(IdListTest, ExactSearchKeepsBlanksAndSeparatesAFoundBlankHandleFromAMiss)
{
    WriteIdl({"ABC", " LEAD", "X Y"});
    // Unlike LookUpHandle, FindHandle neither trims nor shows a message, and found tells a blank
    // handle apart from a miss.
    network::HandleSearch bare = network::FindHandle(Path(), "ABC");
    EXPECT_TRUE(bare.found);
    EXPECT_EQ(bare.handle, "");
    EXPECT_FALSE(network::FindHandle(Path(), " ABC").found);
    // A line that starts with a blank has an empty ID, which is never sought.
    EXPECT_FALSE(network::FindHandle(Path(), "").found);
    // " LEAD" has an empty ID with "LEAD" as its handle, so searching for "LEAD" finds nothing.
    EXPECT_FALSE(network::FindHandle(Path(), "LEAD").found);
    // A character that CP932 cannot hold is in no file, not even as "?".
    WriteIdl({"? 疑問符"});
    EXPECT_TRUE(network::FindHandle(Path(), "?").found);
    EXPECT_FALSE(network::FindHandle(Path(), "\xF0\x9F\x98\x80").found);
}

// ---- Readers ----

TEST_F(IdListTest, ListReadersTakeTheIdFieldOfEveryNonEmptyLine)
{
    // Empty lines are skipped, while a line starting with a blank still yields an empty ID. The
    // six lines give five IDs and five file lines.
    WriteIdl({"B1 ビー", "", "A9 エー", "BARE", " LEAD 先頭が空白", "LONGERID9 長い"});
    EXPECT_EQ(network::ReadIdListIds(Path()), (std::vector<std::string>{"B1", "A9", "BARE", "", "LONGERID9"}));
    network::IdListFile file = network::ReadIdListFile(Path());
    EXPECT_TRUE(file.exists);
    EXPECT_TRUE(file.error.empty());
    EXPECT_EQ(file.lines.size(), 5u);

    app::textfile::RemoveFile(Path());
    // A missing file reports exists as false and yields no IDs.
    EXPECT_FALSE(network::ReadIdListFile(Path()).exists);
    EXPECT_TRUE(network::ReadIdListIds(Path()).empty());
}

// ReadIdListShownRows returns one display text per row of ReadIdListRows, in the same order. Rows
// whose text does not parse back to the same row are listed in kept with their index, and the test
// rebuilds that list itself to compare.
TEST_F(IdListTest, ShownRowsAreTheRowsOfEveryLineKeepingThoseTheirTextDoesNotGiveBack)
{
    // Handles of up to 80 bytes, and longer ones, each the most UTF-8 bytes
    // its length can make.
    std::string kanji80;
    // "長" is two CP932 bytes and three UTF-8 bytes, and "ｶ" is one CP932 byte and three UTF-8
    // bytes. So K80 and H80 hold 80 CP932 bytes, while K82 and H81 go past that.
    std::string kana80;
    for (int i = 0; i < 40; ++i) kanji80 += "長";
    for (int i = 0; i < 80; ++i) kana80 += "ｶ";
    WriteBytes(Path(), Cp932Lines({"B1 ビー", "", "ABCDEFGH 八文字", "BARE", " LEAD 先頭が空白", "LONGERID9 長い",
                                   "ＡＢ 全角", "TWO  二つ空き", "TAIL 末尾  ", "TAB\tID タブ", "ab~ 半角ｶﾅ",
                                   "K80 " + kanji80, "K82 " + kanji80 + "長", "H80 " + kana80, "H81 " + kana80 + "ｶ"}) +
                           "RAW1 \xB1\x83\r\n"   // a lone lead byte ends the handle
                           "\x83ID \x83\x41\r\n" // an ID beginning with a lone lead byte
                           "DEL\x7F x\r\n");
    const network::IdListRows rows = network::ReadIdListRows(Path());
    const network::IdListShownRows shown = network::ReadIdListShownRows(Path());
    EXPECT_TRUE(shown.exists);
    EXPECT_TRUE(shown.error.empty());
    // Asserted, so indexing shown.texts by the rows' index below stays in range.
    ASSERT_EQ(shown.texts.size(), rows.rows.size());
    std::vector<std::pair<std::size_t, IdListRow>> kept;
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        const IdListRow& row = rows.rows[i];
        SCOPED_TRACE(row.Row());
        EXPECT_EQ(shown.texts[i], row.Row());
        // The round trip is checked only for whole rows.
        if (row.ShownWhole()) EXPECT_EQ(IdListRow::FromRow(row.Row()), row);
        else kept.emplace_back(i, row);
    }
    EXPECT_EQ(shown.kept, kept);
    EXPECT_EQ(kept.size(), 5u); // LONGERID9, ＡＢ, TAB, the lone lead byte, DEL

    app::textfile::RemoveFile(Path());
    EXPECT_FALSE(network::ReadIdListShownRows(Path()).exists);
}

// ---- Rows ----

struct RowCase {
    std::string line;   // as stored
    std::string row;    // as the dialogs show it
    std::string stored; // as the dialogs write it back
};

// Row pads the ID with blanks to nine bytes, so the handle starts at column 10 ("DUMY1" plus four
// blanks); longer IDs get a single blank. Line writes the ID, one blank and the handle trimmed on
// both sides, and keeps the separator for an empty handle ("BARE ").
TEST_F(IdListTest, RowsShowTheIdColumnAndWriteBackTrimmedLines)
{
    const std::vector<RowCase> cases = {
        {"DUMY1 ダミー", "DUMY1    ダミー", "DUMY1 ダミー"},
        {"ABCDEFGH 八文字", "ABCDEFGH 八文字", "ABCDEFGH 八文字"},
        {"ＡＢ 全角", "ＡＢ     全角", "ＡＢ 全角"},
        {"TWO  二つ空き", "TWO       二つ空き", "TWO 二つ空き"},
        {"BARE", "BARE     ", "BARE "},
        {"TAIL 末尾  ", "TAIL     末尾  ", "TAIL 末尾"},
        // A hand-edited longer ID shifts its handle but survives whole.
        {"LONGERID9 長い", "LONGERID9 長い", "LONGERID9 長い"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.line);
        IdListRow row = IdListRow::FromLine(c.line);
        EXPECT_EQ(row.Row(), c.row);
        // The column check applies only where the ID fits eight bytes; the handle of "LONGERID9"
        // starts later.
        if (app::SjisLength(row.id) <= 8) {
            EXPECT_EQ(app::SjisMid(row.Row(), 10), row.handle);
        }
        EXPECT_EQ(row.Line(), c.stored);
        // Writing back is stable: parsing a written line and writing it again gives the same text.
        EXPECT_EQ(IdListRow::FromLine(row.Line()).Line(), c.stored);
    }
    // A row read back by its columns.
    EXPECT_EQ(IdListRow::FromRow("ＡＢ     全角 "), (IdListRow{"ＡＢ", "全角 "}));
}

TEST_F(IdListTest, IdsFoundInALogAreOfferedWithTheirHandleOrAPlaceholder)
{
    // Offered trims both the ID and the handle. An empty handle becomes a placeholder made from
    // the trimmed ID, as in "[AB12]".
    EXPECT_EQ(IdListRow::Offered("GUEST002", " ゲスト ").Row(), "GUEST002 ゲスト");
    EXPECT_EQ(IdListRow::Offered("AB12    ", "").Row(), "AB12     [AB12] <ハンドル名未設定>");
    // The placeholder is stored as the handle, and the lookup yields it.
    ASSERT_TRUE(network::WriteIdListFile(Path(), {IdListRow::Offered("AB12", "")}));
    EXPECT_EQ(network::LookUpHandle(*app, "AB12"), "[AB12] <ハンドル名未設定>");
}

// WriteIdListFile trims both fields, and an empty list still leaves an empty file.
// AppendIdListFile first ends an unterminated last line with CRLF, then ends each added line with
// CRLF; appending nothing leaves the bytes untouched. A folder that cannot be reached returns
// false with error text.
TEST_F(IdListTest, WritersRewriteWholeAndAppendAfterALineWithoutItsEnd)
{
    ASSERT_TRUE(network::WriteIdListFile(Path(), {{"B", "ビー "}, {" A ", " エー"}}));
    EXPECT_EQ(ReadBytes(Path()), Cp932Lines({"B ビー", "A エー"}));
    ASSERT_TRUE(network::WriteIdListFile(Path(), {}));
    EXPECT_EQ(ReadBytes(Path()), "");
    EXPECT_TRUE(app::textfile::FileExists(Path()));

    WriteBytes(Path(), "OLD 1");
    ASSERT_TRUE(network::AppendIdListFile(Path(), {{"NEW", "2"}, {"NEW2", ""}}));
    EXPECT_EQ(ReadBytes(Path()), "OLD 1\r\nNEW 2\r\nNEW2 \r\n");
    ASSERT_TRUE(network::AppendIdListFile(Path(), {}));
    EXPECT_EQ(ReadBytes(Path()), "OLD 1\r\nNEW 2\r\nNEW2 \r\n");

    std::string error;
    EXPECT_FALSE(network::WriteIdListFile(dir.path() + "no/such/folder/X.IDL", {{"A", "B"}}, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
