// The group maintenance (maintenance item 2): moves, renames, removal, and the members
// of one group edited and written before the index.
#include "addressing/MGPMENT.h"
#include "AddressingFixture.h"
#include "addressing/GroupFiles.h"
#include "app/MainWindow.h"
#include "app/TextFile.h"
#include "ui/Cp932.h"

namespace {

using addressing::GroupIndexEntry;
using addressing::MGPMENT;

const char* const kNoGroups = "同報メールグループは登録されていません。";

class MgpmentTest : public AddressingFixture {
protected:
    // Maintain registers the play for the MGPMENT modal, then clicks maintenance item 2, so the
    // play runs while the form is shown; afterwards the form is closed only if it is still loaded,
    // so a play that already unloaded it is not closed twice.
    void Maintain(const std::function<void(MGPMENT&)>& play)
    {
        platform.OnModal("MGPMENT", [play](ui::Form& f) {
            play(static_cast<MGPMENT&>(f));
            if (f.Loaded()) f.userClose();
        });
        app->main().maintenanceItems[2].click();
    }
    // Five groups G1 to G5 with member files F1.MGP to F5.MGP.
    void FiveGroups()
    {
        // Group Gi always points to Fi.MGP, which holds the single member Mi, so later checks can
        // line up names, files and members by position.
        std::vector<std::string> lines;
        for (int i = 1; i <= 5; ++i) {
            lines.push_back(GroupIndexEntry{"G" + std::to_string(i), "F" + std::to_string(i) + ".MGP"}.Line());
            WriteMembers("F" + std::to_string(i) + ".MGP", {"M" + std::to_string(i)});
        }
        WriteDoh(lines);
    }
    // Index parses the written index back into entries, so checks compare names and files rather
    // than raw bytes.
    std::vector<GroupIndexEntry> Index() { return addressing::GROUP_INDEX_READ(DohPath(), false).entries; }
    // Type sends one code point per typeKey call, so per-key handling such as upper-casing and
    // Enter runs as it would for a user. NextCodePoint advances i past each code point, and the
    // loop ends only because it does.
    static void Type(ui::TextBox& box, const std::string& text)
    {
        std::size_t i = 0;
        while (i < text.size()) box.typeKey(ui::cp932::NextCodePoint(text, i));
    }
    // ShowMembers selects the group row, then clicks Command13, which loads that group's members
    // into List2.
    static void ShowMembers(MGPMENT& f, int row)
    {
        f.List1.select(row);
        f.Command13.click();
    }
};

TEST_F(MgpmentTest, WithoutAnIndexEveryGroupButtonSaysThereAreNoGroups)
{
    // With the index file gone, loading tells of the missing file once, with a stop style, and
    // leaves List1 empty.
    app::textfile::RemoveFile(DohPath());
    AnswerOk();
    Maintain([&](MGPMENT& f) {
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt, "「同報メールグループ」管理用ファイルがありません。");
        EXPECT_EQ(platform.messages[0].style, ui::kMbStop);
        platform.messages.clear();
        EXPECT_EQ(f.List1.ListCount(), 0);
        EXPECT_EQ(f.Caption(), "同報ﾒｰﾙｸﾞﾙｰﾌﾟ･ﾒﾝﾃﾅﾝｽ");
        // Eight answers are queued, one for each of the eight button clicks below.
        AnswerOk(8);
        for (ui::CommandButton* b :
             {&f.Command3, &f.Command4, &f.Command13, &f.Command6, &f.Command7, &f.Command8, &f.Command9, &f.Command10})
            b->click();
        // Seven of the buttons say there are no groups; the eighth, Command10, points to creating
        // groups from the mail menu instead.
        std::vector<std::string> expected(7, kNoGroups);
        expected.push_back("「同報ﾒｰﾙｸﾞﾙｰﾌﾟ」の新規作成は、「ﾒｰﾙ」-「同報ﾒｰﾙｸﾞﾙｰﾌﾟとして保存」で行ってください。");
        EXPECT_EQ(TakePrompts(), expected);
    });
    // Closing the form with no groups does not create the index.
    EXPECT_FALSE(app::textfile::FileExists(DohPath()));
}

// Group names and member IDs in bytes that encoding their text would not
// give back: the index and the member file keep the bytes of every line
// nobody edited; a renamed group and an added ID are encoded.
TEST_F(MgpmentTest, RewritesKeepTheBytesOfLinesNobodyEdited)
{
    // These are raw byte names, compared only as bytes and never interpreted as text.
    const std::string names[] = {"\x87\x9A\x8A\xC2", "A\xEE\xEE\xEE\x74", "\xFA\x4A\xB1"};
    std::string index;
    for (int i = 0; i < 3; ++i) {
        const std::string raw =
            names[i] + std::string(40 - names[i].size(), ' ') + " F" + std::to_string(i + 1) + ".MGP";
        index += raw + "\r\n";
    }
    WriteBytes(DohPath(), index);
    // The member file has three CRLF lines: two in raw bytes and one plain, so List2 shows three
    // rows.
    const std::string members = "\xED\x40\x81\r\nA\xEE\xEE\xEE\x74\r\nPLAIN\r\n";
    WriteBytes(MailFolder() + "F2.MGP", members);

    // The second group's members shown, one ID added, stored.
    Maintain([&](MGPMENT& f) {
        // Row 1 is the second group, whose member file is F2.MGP.
        ShowMembers(f, 1);
        EXPECT_EQ(f.List2.ListCount(), 3);
        // Command15 opens the ID box, typing upper-cases new1 to NEW1, Command16 adds it, and
        // Command17 stores the members and then the index.
        f.Command15.click();
        Type(f.Text3, "new1");
        f.Command16.click();
        f.Command17.click();
    });
    // The unedited member lines and the whole index come back byte for byte; only the added ID is
    // encoded and appended.
    EXPECT_EQ(ReadBytes(MailFolder() + "F2.MGP"), members + "NEW1\r\n");
    EXPECT_EQ(ReadBytes(DohPath()), index);

    // The first group moved to the end, the third renamed, and the index
    // written (ﾘｽﾄから削除 with no row selected after the rename).
    Maintain([&](MGPMENT& f) {
        // Moving row 0 to the end gives the order second, third, first, so the row selected next
        // (row 1) is the third group, F3.MGP, which is then renamed.
        f.List1.select(0);
        f.Command9.click();
        f.List1.select(1);
        f.Command4.click();
        f.Text1.type("新しい名前");
        f.Command5.click();
        AnswerOk();
        // With no row selected after the rename, Command3 only tells the user, yet it still writes
        // the index, as the check below shows.
        f.Command3.click();
    });
    EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"削除する同報メールグループが選択されていません。"}));
    std::vector<std::string> lines;
    // This splits the index into its lines, each still ending in CRLF; the +2 keeps the
    // terminator. Every line ends in CRLF, so find always succeeds here.
    for (std::size_t at = 0; at < index.size();) {
        const std::size_t end = index.find("\r\n", at) + 2;
        lines.push_back(index.substr(at, end - at));
        at = end;
    }
    ASSERT_EQ(lines.size(), 3u);
    // The expected index is the untouched second line, then the renamed third line encoded, then
    // the untouched first line.
    EXPECT_EQ(ReadBytes(DohPath()),
              lines[1] + ui::cp932::Encode(GroupIndexEntry{"新しい名前", "F3.MGP"}.Line()) + "\r\n" + lines[0]);
}

TEST_F(MgpmentTest, MovesReorderTheRowsAndOnlyRemovalOrUpdateWritesThem)
{
    FiveGroups();
    const std::string before = ReadBytes(DohPath());
    Maintain([&](MGPMENT& f) {
        // The order follows the index, and at first no row is selected.
        EXPECT_EQ(Items(f.List1), (std::vector<std::string>{"G1", "G2", "G3", "G4", "G5"}));
        EXPECT_EQ(f.List1.ListIndex(), -1);
        EXPECT_FALSE(f.List2.Visible() || f.Text1.Visible() || f.Command17.Visible() || f.Command12.Visible());
        f.List1.select(2);
        f.Command6.click(); // 先頭へ
        EXPECT_EQ(Items(f.List1), (std::vector<std::string>{"G3", "G1", "G2", "G4", "G5"}));
        EXPECT_EQ(f.List1.ListIndex(), 0);
        // Files() moves in step with List1, so each group keeps its member file.
        EXPECT_EQ(f.Files(), (std::vector<std::string>{"F3.MGP", "F1.MGP", "F2.MGP", "F4.MGP", "F5.MGP"}));
        f.List1.select(2);
        f.Command7.click(); // １つ上へ
        // One step up and one step down cancel out, and the selection ends back on row 2.
        f.Command8.click(); // １つ下へ
        EXPECT_EQ(Items(f.List1), (std::vector<std::string>{"G3", "G1", "G2", "G4", "G5"}));
        EXPECT_EQ(f.List1.ListIndex(), 2);
    });
    // Closing after moves alone leaves the index bytes unchanged.
    EXPECT_EQ(ReadBytes(DohPath()), before);

    Maintain([&](MGPMENT& f) {
        f.List1.select(1);
        f.Command9.click(); // 最後へ
        EXPECT_EQ(Items(f.List1), (std::vector<std::string>{"G1", "G3", "G4", "G5", "G2"}));
        EXPECT_EQ(f.List1.ListIndex(), 4);
        // Two answers: moving the last row down and moving the first row up each give a prompt.
        AnswerOk(2);
        f.Command8.click();
        f.List1.select(0);
        f.Command7.click();
        EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"最後です。これ以上、下(↓)にすることはできません。",
                                                           "先頭です。これ以上、上(↑)にすることはできません。"}));
        // Closing with Command1 also leaves the moved order unwritten.
        f.Command1.click();
    });
    EXPECT_EQ(ReadBytes(DohPath()), before);
}

TEST_F(MgpmentTest, ASingleGroupCannotMoveAndNothingSelectedIsTold)
{
    WriteDoh({GroupIndexEntry{"ONLY", "ONLY.MGP"}.Line()});
    Maintain([&](MGPMENT& f) {
        AnswerOk(4);
        // With nothing selected, each button asks for a selection; Command4 and Command13 use
        // their own wording.
        for (ui::CommandButton* b : {&f.Command6, &f.Command7, &f.Command4, &f.Command13}) b->click();
        EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"同報メールグループが選択されていません。",
                                                           "同報メールグループが選択されていません。",
                                                           "グループ名の編集をする同報ﾒｰﾙｸﾞﾙｰﾌﾟが選択されていません。",
                                                           "内容表示をする同報ﾒｰﾙｸﾞﾙｰﾌﾟが選択されていません。"}));
        f.List1.select(0);
        AnswerOk(4);
        // The only row is both first and last, so the top and up buttons both say it is first, and
        // the down and last buttons both say it is last.
        for (ui::CommandButton* b : {&f.Command6, &f.Command7, &f.Command8, &f.Command9}) b->click();
        EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"先頭です。これ以上、上(↑)にすることはできません。",
                                                           "先頭です。これ以上、上(↑)にすることはできません。",
                                                           "最後です。これ以上、下(↓)にすることはできません。",
                                                           "最後です。これ以上、下(↓)にすることはできません。"}));
    });
}

TEST_F(MgpmentTest, ARenameKeepsTheFileAndIsWrittenByTheNextRemoval)
{
    FiveGroups();
    Maintain([&](MGPMENT& f) {
        f.List1.select(1);
        f.Command4.click();
        EXPECT_EQ(f.Text1.Text(), "G2");
        EXPECT_TRUE(f.Text1.Visible() && f.Command5.Visible() && f.Command12.Visible());
        // While a rename is open, Command1 is hidden and the removal, moving and Frame1 controls
        // are disabled.
        EXPECT_FALSE(f.Command1.Visible() || f.Command3.Enabled() || f.Frame1.Enabled() || f.Command6.Enabled());
        // A click elsewhere does not change which row is renamed.
        f.List1.select(3);
        AnswerOk(2);
        f.Text1.type("");
        f.Command5.click();
        // 41 half-width characters exceed the 40 limit, and the message reports the count, 41.
        f.Text1.type(std::string(41, 'X'));
        f.Command5.click();
        EXPECT_EQ(TakePrompts(),
                  (std::vector<std::string>{"グループ名が入力されていません。",
                                            "グループ名は、半角４０文字までです。【41】文字ありました。"}));
        // Leading and trailing spaces are kept in the stored name, as the list check below shows.
        f.Text1.type(" 新しい名前 ");
        f.Command5.click();
        EXPECT_EQ(Items(f.List1), (std::vector<std::string>{"G1", " 新しい名前 ", "G3", "G4", "G5"}));
        EXPECT_EQ(f.List1.ListIndex(), 3); // the other selection stays
        EXPECT_FALSE(f.Text1.Visible());
        EXPECT_FALSE(f.Command17.Visible());
        // A rename changes only the name; row 1 keeps F2.MGP.
        EXPECT_EQ(f.Files()[1], "F2.MGP");

        // Renamed again, then nothing selected: the removal removes nothing
        // and writes the index as it stands.
        f.Command4.click();
        f.Text1.type("四");
        f.Command5.click();
        EXPECT_EQ(f.List1.ListIndex(), -1);
        AnswerOk();
        // With no selection, the removal only tells the user, and then writes the index with both
        // renames.
        f.Command3.click();
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"削除する同報メールグループが選択されていません。"});
    });
    EXPECT_EQ(Index(),
              (std::vector<GroupIndexEntry>{
                  {"G1", "F1.MGP"}, {"新しい名前", "F2.MGP"}, {"G3", "F3.MGP"}, {"四", "F4.MGP"}, {"G5", "F5.MGP"}}));
}

TEST_F(MgpmentTest, RemovingTheLastGroupLeavesAnEmptyIndexAndItsMemberFile)
{
    WriteDoh({GroupIndexEntry{"ONLY", "ONLY.MGP"}.Line(), GroupIndexEntry{"TWO", "TWO.MGP"}.Line()});
    WriteMembers("ONLY.MGP", {"A1"});
    Maintain([&](MGPMENT& f) {
        // Removing a row that is not the last writes the index right away, with no prompt.
        f.List1.select(1);
        f.Command3.click();
        EXPECT_EQ(ReadBytes(DohPath()), Cp932Lines({GroupIndexEntry{"ONLY", "ONLY.MGP"}.Line()}));
        f.List1.select(0);
        // Only removing the last group brings up a message, titled TOMAL97; the index becomes
        // empty and the member file stays.
        AnswerOk();
        f.Command3.click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt, "同報メールグループがありません。");
        EXPECT_EQ(platform.messages[0].title, "TOMAL97");
    });
    EXPECT_EQ(ReadBytes(DohPath()), "");
    EXPECT_TRUE(app::textfile::FileExists(MailFolder() + "ONLY.MGP"));
}

TEST_F(MgpmentTest, MemberEditingAddsUpperCasedIdsRemovesSelectedOnesAndUpdatesMembersThenIndex)
{
    FiveGroups();
    // The empty line and the leading space are kept as rows, as the Items check shows.
    WriteMembers("F2.MGP", {"A1", "", " LEAD", "B2", "C3", "D4"});
    Maintain([&](MGPMENT& f) {
        f.List1.select(1);
        // The move is not saved, so row 4 is now G2.
        f.Command9.click(); // moved, unsaved: G1 G3 G4 G5 G2
        ShowMembers(f, 4);
        EXPECT_EQ(Items(f.List2), (std::vector<std::string>{"A1", "", " LEAD", "B2", "C3", "D4"}));
        EXPECT_TRUE(f.List2.Visible() && f.Command14.Visible() && f.Command15.Visible() && f.Command17.Visible() &&
                    f.Command12.Visible());
        EXPECT_FALSE(f.Text3.Visible() || f.Command1.Visible() || f.Command3.Enabled());

        // The selection includes the empty row, and Command14 removes every selected row at once.
        SelectItems(f.List2, {"", "B2", "D4"});
        f.Command14.click();
        EXPECT_EQ(Items(f.List2), (std::vector<std::string>{"A1", " LEAD", "C3"}));

        f.Command15.click();
        EXPECT_FALSE(f.Command15.Visible());
        EXPECT_TRUE(f.Text3.Visible() && f.Command16.Visible());
        struct Entry {
            std::string typed, text, message;
        };
        // Each entry gives the typed text, the text left in the box after Enter, and the message.
        // Five full-width characters count as 10 half-width ones, over the limit of 8. A
        // duplicate, compared after upper-casing (c3 becomes C3), clears the box, while an invalid
        // ID is kept upper-cased.
        for (const Entry& e : std::vector<Entry>{
                 {"", "", "【ＩＤ】を入力してください。"},
                 {"ＡＢＣＤＥ", "ＡＢＣＤＥ", "ＩＤは、半角８文字までです。【10】文字ありました。"},
                 {"c3", "", "そのＩＤ【C3】は、すでに【リスト】に登録してあります。"},
                 {"x y", "X Y", "そのＩＤ【X Y】は、正しいＩＤではありません。"},
             }) {
            SCOPED_TRACE(e.typed);
            f.Text3.type("");
            Type(f.Text3, e.typed);
            AnswerOk();
            // Key 13 (Enter) runs the same check as Command16.
            f.Text3.typeKey(13);
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{e.message});
            EXPECT_EQ(f.Text3.Text(), e.text);
        }
        f.Text3.type("");
        Type(f.Text3, "abc");
        EXPECT_EQ(f.Text3.Text(), "ABC");
        f.Command16.click();
        EXPECT_EQ(f.Text3.Text(), "");
        EXPECT_TRUE(f.Text3.Visible()); // ready for the next
        // Command17 writes the members and then the index, including the unsaved move, and leaves
        // member editing.
        f.Command17.click();
        EXPECT_FALSE(f.List2.Visible());
        EXPECT_EQ(f.List2.ListCount(), 0);
        EXPECT_TRUE(f.Command1.Visible() && f.Command3.Enabled());
    });
    // Members are written in list order, with ABC appended last.
    EXPECT_EQ(ReadBytes(MailFolder() + "F2.MGP"), Cp932Lines({"A1", " LEAD", "C3", "ABC"}));
    EXPECT_EQ(Index(), (std::vector<GroupIndexEntry>{
                           {"G1", "F1.MGP"}, {"G3", "F3.MGP"}, {"G4", "F4.MGP"}, {"G5", "F5.MGP"}, {"G2", "F2.MGP"}}));
}

TEST_F(MgpmentTest, AClickOnAnotherGroupLeavesMemberEditingWithoutWriting)
{
    FiveGroups();
    const std::string index = ReadBytes(DohPath());
    Maintain([&](MGPMENT& f) {
        ShowMembers(f, 0);
        // Selecting the group already being edited keeps editing open; any other row ends it
        // without writing.
        f.List1.select(0); // the same group: editing goes on
        EXPECT_TRUE(f.List2.Visible());
        f.List1.select(2);
        EXPECT_FALSE(f.List2.Visible());
        EXPECT_EQ(f.List2.ListCount(), 0);
        EXPECT_FALSE(f.Command17.Visible());
        EXPECT_TRUE(f.Command3.Enabled());
        f.Command17.click(); // hidden: nothing
    });
    EXPECT_EQ(ReadBytes(MailFolder() + "F1.MGP"), Cp932Lines({"M1"}));
    EXPECT_EQ(ReadBytes(MailFolder() + "F3.MGP"), Cp932Lines({"M3"}));
    EXPECT_EQ(ReadBytes(DohPath()), index);
}

TEST_F(MgpmentTest, AnEmptyMemberListIsNeverWritten)
{
    FiveGroups();
    WriteMembers("F1.MGP", {});
    // The index holds an empty line and a line too short to carry a file; both still appear as
    // names.
    WriteDoh({GroupIndexEntry{"G1", "F1.MGP"}.Line(), "", "SHORT", GroupIndexEntry{"G2", "F2.MGP"}.Line()});
    const std::string index = ReadBytes(DohPath());
    Maintain([&](MGPMENT& f) {
        EXPECT_EQ(Items(f.List1), (std::vector<std::string>{"G1", "", "SHORT", "G2"}));
        ShowMembers(f, 0);
        EXPECT_EQ(f.List2.ListCount(), 0);
        AnswerOk();
        // An empty member list is refused with a message and nothing is written, but member
        // editing is still left.
        f.Command17.click();
        EXPECT_EQ(platform.messages.back().prompt, "同報メールグループの内容が空です。");
        EXPECT_EQ(platform.messages.back().title, "TOMAL97");
        EXPECT_FALSE(f.List2.Visible());

        // Row 3 is G2. Removing its only member and storing gives the same refusal, so F2.MGP
        // keeps M2.
        ShowMembers(f, 3);
        f.List2.select(0);
        f.Command14.click();
        AnswerOk();
        f.Command17.click();

        // Rows without a member file.
        AnswerOk(2);
        // Rows 1 and 2 have no member file, so each display attempt tells the user with a stop
        // style.
        ShowMembers(f, 1);
        ShowMembers(f, 2);
        EXPECT_EQ(platform.Prompts().back(), "同報メールグループのファイルがありません。");
        EXPECT_EQ(platform.messages.back().style, ui::kMbStop);
    });
    EXPECT_EQ(ReadBytes(MailFolder() + "F2.MGP"), Cp932Lines({"M2"}));
    EXPECT_EQ(ReadBytes(DohPath()), index);
}

TEST_F(MgpmentTest, FailedWritesAreToldAndKeepTheMembersOnScreen)
{
    FiveGroups();
    Maintain([&](MGPMENT& f) {
        ShowMembers(f, 0);
        f.Command15.click();
        Type(f.Text3, "NEW");
        f.Command16.click();
        // The index cannot be written: the members are, first.
        const std::string index = DohPath();
        // The index path points into a folder that does not exist, so writing the index fails
        // after the members have already been written.
        app->shared.groupIndexPath = dir.path() + "gone/TESTNET.DOH";
        AnswerOk();
        f.Command17.click();
        EXPECT_TRUE(
            platform.Prompts().back().starts_with("「同報メールグループ」管理用ファイルに書き込めませんでした。"));
        EXPECT_EQ(ReadBytes(MailFolder() + "F1.MGP"), Cp932Lines({"M1", "NEW"}));
        // After a failed write, member editing stays open.
        EXPECT_TRUE(f.List2.Visible());
        app->shared.groupIndexPath = index;

        // The member folder is a file: nothing is written.
        std::filesystem::remove_all(MailFolder());
        // Replacing the mail folder with a file makes the member write fail; since the members are
        // written first, the index is not touched.
        WriteBytes(app->shared.programFolder + "TMNETSET/MAIL", "not a folder");
        const std::string before = ReadBytes(DohPath());
        AnswerOk();
        f.Command17.click();
        EXPECT_TRUE(
            platform.Prompts().back().starts_with("同報メールグループのファイル【F1.MGP】に書き込めませんでした。"));
        EXPECT_EQ(ReadBytes(DohPath()), before);
        EXPECT_TRUE(f.List2.Visible());
        // Command12 leaves member editing without writing.
        f.Command12.click();
        EXPECT_FALSE(f.List2.Visible());
    });
}

} // namespace
