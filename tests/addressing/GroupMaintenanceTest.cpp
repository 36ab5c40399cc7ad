// The group maintenance (maintenance item 2): moves, renames, removal, and the members
// of one group edited and written before the index.
#include "addressing/GroupMaintenance.h"
#include "AddressingFixture.h"
#include "addressing/GroupFiles.h"
#include "app/MainWindow.h"
#include "app/TextFile.h"
#include "ui/Cp932.h"

namespace {

using addressing::GroupIndexEntry;
using addressing::GroupMaintenance;

// The prompt each group button other than the new-group one gives when there are no groups.
const char* const kNoGroups = "同報メールグループは登録されていません。";

class GroupMaintenanceTest : public AddressingFixture {
protected:
    // Opens the dialog through maintenance item 2. A dialog the script left loaded is shut with
    // the close box, so the modal call always returns.
    void Maintain(const std::function<void(GroupMaintenance&)>& play)
    {
        platform.OnModal("GroupMaintenance", [play](ui::Form& f) {
            play(static_cast<GroupMaintenance&>(f));
            if (f.Loaded()) f.userClose();
        });
        app->main().maintenanceItems[2].click();
    }
    // Five groups G1 to G5 with member files F1.MGP to F5.MGP.
    void FiveGroups()
    {
        // Group Gi names file Fi.MGP, whose only member is Mi.
        std::vector<std::string> lines;
        for (int i = 1; i <= 5; ++i) {
            lines.push_back(GroupIndexEntry{"G" + std::to_string(i), "F" + std::to_string(i) + ".MGP"}.Line());
            WriteMembers("F" + std::to_string(i) + ".MGP", {"M" + std::to_string(i)});
        }
        WriteDoh(lines);
    }
    // Read with false, so short index lines are returned too.
    std::vector<GroupIndexEntry> Index() { return addressing::ReadGroupIndex(DohPath(), false).entries; }
    // Sends the text as keys, one code point at a time, so the box's key handling applies; the
    // member ID box upper-cases what it gets this way. type, by contrast, is given the whole
    // string.
    static void Type(ui::TextBox& box, const std::string& text)
    {
        std::size_t i = 0;
        while (i < text.size()) box.typeKey(ui::cp932::NextCodePoint(text, i));
    }
    static void ShowMembers(GroupMaintenance& f, int row)
    {
        // A group must be selected before its members can be shown.
        f.groupList.select(row);
        f.showMembersButton.click();
    }
};

TEST_F(GroupMaintenanceTest, WithoutAnIndexEveryGroupButtonSaysThereAreNoGroups)
{
    app::textfile::RemoveFile(DohPath());
    // Answers the stop message raised while the dialog loads without an index.
    AnswerOk();
    Maintain([&](GroupMaintenance& f) {
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt, "「同報メールグループ」管理用ファイルがありません。");
        EXPECT_EQ(platform.messages[0].style, ui::kMbStop);
        platform.messages.clear();
        EXPECT_EQ(f.groupList.ListCount(), 0);
        EXPECT_EQ(f.Caption(), "同報ﾒｰﾙｸﾞﾙｰﾌﾟ･ﾒﾝﾃﾅﾝｽ");
        // One answer for each of the eight buttons clicked below.
        AnswerOk(8);
        for (ui::CommandButton* b : {&f.removeGroupButton, &f.renameButton, &f.showMembersButton, &f.moveToTopButton,
                                     &f.moveUpButton, &f.moveDownButton, &f.moveToBottomButton, &f.newGroupButton})
            b->click();
        std::vector<std::string> expected(7, kNoGroups);
        // Only the new-group button answers with this guidance instead of kNoGroups.
        expected.push_back("「同報ﾒｰﾙｸﾞﾙｰﾌﾟ」の新規作成は、「ﾒｰﾙ」-「同報ﾒｰﾙｸﾞﾙｰﾌﾟとして保存」で行ってください。");
        EXPECT_EQ(TakePrompts(), expected);
    });
    // Opening the dialog and clicking its buttons did not create the index.
    EXPECT_FALSE(app::textfile::FileExists(DohPath()));
}

// Group names and member IDs in bytes that encoding their text would not
// give back: the index and the member file keep the bytes of every line
// nobody edited; a renamed group and an added ID are encoded.
TEST_F(GroupMaintenanceTest, RewritesKeepTheBytesOfLinesNobodyEdited)
{
    const std::string names[] = {"\x87\x9A\x8A\xC2", "A\xEE\xEE\xEE\x74", "\xFA\x4A\xB1"};
    std::string index;
    for (int i = 0; i < 3; ++i) {
        // Each raw name is padded with blanks to 40 bytes, then a blank and F1.MGP, F2.MGP or
        // F3.MGP follow.
        const std::string raw =
            names[i] + std::string(40 - names[i].size(), ' ') + " F" + std::to_string(i + 1) + ".MGP";
        index += raw + "\r\n";
    }
    WriteBytes(DohPath(), index);
    // Three raw member lines; the second has the same bytes as the second group's name.
    const std::string members = "\xED\x40\x81\r\nA\xEE\xEE\xEE\x74\r\nPLAIN\r\n";
    WriteBytes(MailFolder() + "F2.MGP", members);

    // The second group's members shown, one ID added, stored.
    Maintain([&](GroupMaintenance& f) {
        ShowMembers(f, 1);
        EXPECT_EQ(f.memberList.ListCount(), 3);
        f.addIdButton.click();
        // Typed key by key, so it becomes NEW1.
        Type(f.idBox, "new1");
        f.idOkButton.click();
        f.saveMembersButton.click();
    });
    // The new ID is appended after the untouched member bytes, and the index keeps its bytes.
    EXPECT_EQ(ReadBytes(MailFolder() + "F2.MGP"), members + "NEW1\r\n");
    EXPECT_EQ(ReadBytes(DohPath()), index);

    // The first group moved to the end, the third renamed, and the index
    // written (ﾘｽﾄから削除 with no row selected after the rename).
    Maintain([&](GroupMaintenance& f) {
        // After this move the rows are the second, third and first groups, so row 1 below is the
        // third group.
        f.groupList.select(0);
        f.moveToBottomButton.click();
        f.groupList.select(1);
        f.renameButton.click();
        f.renameBox.type("新しい名前");
        f.renameOkButton.click();
        AnswerOk();
        // Nothing is selected after the rename, so the removal only prompts and writes the index
        // as it stands.
        f.removeGroupButton.click();
    });
    EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"削除する同報メールグループが選択されていません。"}));
    std::vector<std::string> lines;
    // Splits the original index into its three lines, each with its CRLF.
    for (std::size_t at = 0; at < index.size();) {
        const std::size_t end = index.find("\r\n", at) + 2;
        lines.push_back(index.substr(at, end - at));
        at = end;
    }
    ASSERT_EQ(lines.size(), 3u);
    // Only the renamed line is encoded anew; the other two keep their raw bytes in their new
    // order.
    EXPECT_EQ(ReadBytes(DohPath()),
              lines[1] + ui::cp932::Encode(GroupIndexEntry{"新しい名前", "F3.MGP"}.Line()) + "\r\n" + lines[0]);
}

TEST_F(GroupMaintenanceTest, MovesReorderTheRowsAndOnlyRemovalOrUpdateWritesThem)
{
    FiveGroups();
    const std::string before = ReadBytes(DohPath());
    Maintain([&](GroupMaintenance& f) {
        EXPECT_EQ(Items(f.groupList), (std::vector<std::string>{"G1", "G2", "G3", "G4", "G5"}));
        // The dialog opens with no row selected and with the member and rename controls hidden.
        EXPECT_EQ(f.groupList.ListIndex(), -1);
        EXPECT_FALSE(f.memberList.Visible() || f.renameBox.Visible() || f.saveMembersButton.Visible() ||
                     f.viewCancelButton.Visible());
        f.groupList.select(2);
        f.moveToTopButton.click(); // 先頭へ
        EXPECT_EQ(Items(f.groupList), (std::vector<std::string>{"G3", "G1", "G2", "G4", "G5"}));
        EXPECT_EQ(f.groupList.ListIndex(), 0);
        // Files follows the rows, so each group keeps its member file through a move.
        EXPECT_EQ(f.Files(), (std::vector<std::string>{"F3.MGP", "F1.MGP", "F2.MGP", "F4.MGP", "F5.MGP"}));
        f.groupList.select(2);
        // Up, then down, from row 2 puts G2 back where it was, and row 2 stays selected.
        f.moveUpButton.click();   // １つ上へ
        f.moveDownButton.click(); // １つ下へ
        EXPECT_EQ(Items(f.groupList), (std::vector<std::string>{"G3", "G1", "G2", "G4", "G5"}));
        EXPECT_EQ(f.groupList.ListIndex(), 2);
    });
    // Moves alone are not written: the dialog was left by the close box and the file is unchanged.
    EXPECT_EQ(ReadBytes(DohPath()), before);

    Maintain([&](GroupMaintenance& f) {
        f.groupList.select(1);
        f.moveToBottomButton.click(); // 最後へ
        EXPECT_EQ(Items(f.groupList), (std::vector<std::string>{"G1", "G3", "G4", "G5", "G2"}));
        // The moved row stays selected at the bottom, so the down move below is refused.
        EXPECT_EQ(f.groupList.ListIndex(), 4);
        AnswerOk(2);
        f.moveDownButton.click();
        f.groupList.select(0);
        f.moveUpButton.click();
        EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"最後です。これ以上、下(↓)にすることはできません。",
                                                           "先頭です。これ以上、上(↑)にすることはできません。"}));
        // ｷｬﾝｾﾙ also leaves the index untouched.
        f.cancelButton.click();
    });
    EXPECT_EQ(ReadBytes(DohPath()), before);
}

TEST_F(GroupMaintenanceTest, ASingleGroupCannotMoveAndNothingSelectedIsTold)
{
    WriteDoh({GroupIndexEntry{"ONLY", "ONLY.MGP"}.Line()});
    Maintain([&](GroupMaintenance& f) {
        // No row is selected yet, so each of the four buttons prompts.
        AnswerOk(4);
        for (ui::CommandButton* b : {&f.moveToTopButton, &f.moveUpButton, &f.renameButton, &f.showMembersButton})
            b->click();
        EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"同報メールグループが選択されていません。",
                                                           "同報メールグループが選択されていません。",
                                                           "グループ名の編集をする同報ﾒｰﾙｸﾞﾙｰﾌﾟが選択されていません。",
                                                           "内容表示をする同報ﾒｰﾙｸﾞﾙｰﾌﾟが選択されていません。"}));
        f.groupList.select(0);
        AnswerOk(4);
        // The one row is both first and last, so every move is refused.
        for (ui::CommandButton* b : {&f.moveToTopButton, &f.moveUpButton, &f.moveDownButton, &f.moveToBottomButton})
            b->click();
        EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"先頭です。これ以上、上(↑)にすることはできません。",
                                                           "先頭です。これ以上、上(↑)にすることはできません。",
                                                           "最後です。これ以上、下(↓)にすることはできません。",
                                                           "最後です。これ以上、下(↓)にすることはできません。"}));
    });
}

TEST_F(GroupMaintenanceTest, ARenameKeepsTheFileAndIsWrittenByTheNextRemoval)
{
    FiveGroups();
    Maintain([&](GroupMaintenance& f) {
        f.groupList.select(1);
        f.renameButton.click();
        // The box starts with the selected row's name.
        EXPECT_EQ(f.renameBox.Text(), "G2");
        EXPECT_TRUE(f.renameBox.Visible() && f.renameOkButton.Visible() && f.viewCancelButton.Visible());
        EXPECT_FALSE(f.cancelButton.Visible() || f.removeGroupButton.Enabled() || f.orderFrame.Enabled() ||
                     f.moveToTopButton.Enabled());
        // A click elsewhere does not change which row is renamed.
        f.groupList.select(3);
        AnswerOk(2);
        // An empty name is refused, then one of 41 bytes, a count the message shows.
        f.renameBox.type("");
        f.renameOkButton.click();
        f.renameBox.type(std::string(41, 'X'));
        f.renameOkButton.click();
        EXPECT_EQ(TakePrompts(),
                  (std::vector<std::string>{"グループ名が入力されていません。",
                                            "グループ名は、半角４０文字までです。【41】文字ありました。"}));
        // The blanks around the name stay in the list. ReadGroupIndex trims the name field, as its
        // own tests show, so Index gives the name without them.
        f.renameBox.type(" 新しい名前 ");
        f.renameOkButton.click();
        EXPECT_EQ(Items(f.groupList), (std::vector<std::string>{"G1", " 新しい名前 ", "G3", "G4", "G5"}));
        EXPECT_EQ(f.groupList.ListIndex(), 3); // the other selection stays
        EXPECT_FALSE(f.renameBox.Visible());
        EXPECT_FALSE(f.saveMembersButton.Visible());
        // The renamed row keeps F2.MGP.
        EXPECT_EQ(f.Files()[1], "F2.MGP");

        // Renamed again, then nothing selected: the removal removes nothing
        // and writes the index as it stands.
        f.renameButton.click();
        f.renameBox.type("四");
        f.renameOkButton.click();
        // Renaming the selected row leaves nothing selected.
        EXPECT_EQ(f.groupList.ListIndex(), -1);
        AnswerOk();
        f.removeGroupButton.click();
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"削除する同報メールグループが選択されていません。"});
    });
    EXPECT_EQ(Index(),
              (std::vector<GroupIndexEntry>{
                  {"G1", "F1.MGP"}, {"新しい名前", "F2.MGP"}, {"G3", "F3.MGP"}, {"四", "F4.MGP"}, {"G5", "F5.MGP"}}));
}

TEST_F(GroupMaintenanceTest, RemovingTheLastGroupLeavesAnEmptyIndexAndItsMemberFile)
{
    WriteDoh({GroupIndexEntry{"ONLY", "ONLY.MGP"}.Line(), GroupIndexEntry{"TWO", "TWO.MGP"}.Line()});
    WriteMembers("ONLY.MGP", {"A1"});
    Maintain([&](GroupMaintenance& f) {
        f.groupList.select(1);
        f.removeGroupButton.click();
        // Removing a group writes the index at once.
        EXPECT_EQ(ReadBytes(DohPath()), Cp932Lines({GroupIndexEntry{"ONLY", "ONLY.MGP"}.Line()}));
        f.groupList.select(0);
        // Removing the last group raises one message, titled TOMAL97.
        AnswerOk();
        f.removeGroupButton.click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt, "同報メールグループがありません。");
        EXPECT_EQ(platform.messages[0].title, "TOMAL97");
    });
    EXPECT_EQ(ReadBytes(DohPath()), "");
    // The index is left empty, but the removed group's member file stays.
    EXPECT_TRUE(app::textfile::FileExists(MailFolder() + "ONLY.MGP"));
}

TEST_F(GroupMaintenanceTest, MemberEditingAddsUpperCasedIdsRemovesSelectedOnesAndUpdatesMembersThenIndex)
{
    FiveGroups();
    // Includes a blank line and a leading blank, both shown as they are.
    WriteMembers("F2.MGP", {"A1", "", " LEAD", "B2", "C3", "D4"});
    Maintain([&](GroupMaintenance& f) {
        f.groupList.select(1);
        f.moveToBottomButton.click(); // moved, unsaved: G1 G3 G4 G5 G2
        // Row 4 is now G2, so F2.MGP is shown although the move is unsaved.
        ShowMembers(f, 4);
        EXPECT_EQ(Items(f.memberList), (std::vector<std::string>{"A1", "", " LEAD", "B2", "C3", "D4"}));
        EXPECT_TRUE(f.memberList.Visible() && f.removeIdButton.Visible() && f.addIdButton.Visible() &&
                    f.saveMembersButton.Visible() && f.viewCancelButton.Visible());
        EXPECT_FALSE(f.idBox.Visible() || f.cancelButton.Visible() || f.removeGroupButton.Enabled());

        // The selected rows need not be next to each other; the blank row is removed like any
        // other.
        SelectItems(f.memberList, {"", "B2", "D4"});
        f.removeIdButton.click();
        EXPECT_EQ(Items(f.memberList), (std::vector<std::string>{"A1", " LEAD", "C3"}));

        f.addIdButton.click();
        EXPECT_FALSE(f.addIdButton.Visible());
        EXPECT_TRUE(f.idBox.Visible() && f.idOkButton.Visible());
        struct Entry {
            std::string typed, text, message;
        };
        // Each refusal with the text it leaves behind: too long and invalid keep what was typed,
        // while already listed clears the box. ＡＢＣＤＥ counts 10 bytes against the 8 allowed, and c3
        // is upper-cased before it is found in the list.
        for (const Entry& e : std::vector<Entry>{
                 {"", "", "【ＩＤ】を入力してください。"},
                 {"ＡＢＣＤＥ", "ＡＢＣＤＥ", "ＩＤは、半角８文字までです。【10】文字ありました。"},
                 {"c3", "", "そのＩＤ【C3】は、すでに【リスト】に登録してあります。"},
                 {"x y", "X Y", "そのＩＤ【X Y】は、正しいＩＤではありません。"},
             }) {
            SCOPED_TRACE(e.typed);
            f.idBox.type("");
            Type(f.idBox, e.typed);
            AnswerOk();
            // Key 13, Enter, submits the ID and gets the same checks as idOkButton.
            f.idBox.typeKey(13);
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{e.message});
            EXPECT_EQ(f.idBox.Text(), e.text);
        }
        f.idBox.type("");
        Type(f.idBox, "abc");
        EXPECT_EQ(f.idBox.Text(), "ABC");
        f.idOkButton.click();
        EXPECT_EQ(f.idBox.Text(), "");
        EXPECT_TRUE(f.idBox.Visible()); // ready for the next
        // Saving writes the members, then the index, and closes the member view.
        f.saveMembersButton.click();
        EXPECT_FALSE(f.memberList.Visible());
        EXPECT_EQ(f.memberList.ListCount(), 0);
        EXPECT_TRUE(f.cancelButton.Visible() && f.removeGroupButton.Enabled());
    });
    EXPECT_EQ(ReadBytes(MailFolder() + "F2.MGP"), Cp932Lines({"A1", " LEAD", "C3", "ABC"}));
    // The index comes out in the moved order, so the save also stored the earlier move.
    EXPECT_EQ(Index(), (std::vector<GroupIndexEntry>{
                           {"G1", "F1.MGP"}, {"G3", "F3.MGP"}, {"G4", "F4.MGP"}, {"G5", "F5.MGP"}, {"G2", "F2.MGP"}}));
}

TEST_F(GroupMaintenanceTest, AClickOnAnotherGroupLeavesMemberEditingWithoutWriting)
{
    FiveGroups();
    const std::string index = ReadBytes(DohPath());
    Maintain([&](GroupMaintenance& f) {
        ShowMembers(f, 0);
        f.groupList.select(0); // the same group: editing goes on
        EXPECT_TRUE(f.memberList.Visible());
        // Selecting another group ends the member view and discards its list.
        f.groupList.select(2);
        EXPECT_FALSE(f.memberList.Visible());
        EXPECT_EQ(f.memberList.ListCount(), 0);
        EXPECT_FALSE(f.saveMembersButton.Visible());
        EXPECT_TRUE(f.removeGroupButton.Enabled());
        // A click on the hidden button writes nothing.
        f.saveMembersButton.click(); // hidden: nothing
    });
    EXPECT_EQ(ReadBytes(MailFolder() + "F1.MGP"), Cp932Lines({"M1"}));
    EXPECT_EQ(ReadBytes(MailFolder() + "F3.MGP"), Cp932Lines({"M3"}));
    EXPECT_EQ(ReadBytes(DohPath()), index);
}

TEST_F(GroupMaintenanceTest, AnEmptyMemberListIsNeverWritten)
{
    FiveGroups();
    WriteMembers("F1.MGP", {});
    // The blank and SHORT rows have no file name, yet the maintenance lists them.
    WriteDoh({GroupIndexEntry{"G1", "F1.MGP"}.Line(), "", "SHORT", GroupIndexEntry{"G2", "F2.MGP"}.Line()});
    const std::string index = ReadBytes(DohPath());
    Maintain([&](GroupMaintenance& f) {
        EXPECT_EQ(Items(f.groupList), (std::vector<std::string>{"G1", "", "SHORT", "G2"}));
        ShowMembers(f, 0);
        EXPECT_EQ(f.memberList.ListCount(), 0);
        AnswerOk();
        // An empty member list is refused with a TOMAL97 message, and the view closes.
        f.saveMembersButton.click();
        EXPECT_EQ(platform.messages.back().prompt, "同報メールグループの内容が空です。");
        EXPECT_EQ(platform.messages.back().title, "TOMAL97");
        EXPECT_FALSE(f.memberList.Visible());

        ShowMembers(f, 3);
        f.memberList.select(0);
        // Removing the only member leaves an empty list again, refused the same way, so F2.MGP
        // keeps M2.
        f.removeIdButton.click();
        AnswerOk();
        f.saveMembersButton.click();

        // Rows without a member file.
        AnswerOk(2);
        ShowMembers(f, 1);
        ShowMembers(f, 2);
        EXPECT_EQ(platform.Prompts().back(), "同報メールグループのファイルがありません。");
        EXPECT_EQ(platform.messages.back().style, ui::kMbStop);
    });
    EXPECT_EQ(ReadBytes(MailFolder() + "F2.MGP"), Cp932Lines({"M2"}));
    // No save went through, and the index bytes are unchanged.
    EXPECT_EQ(ReadBytes(DohPath()), index);
}

TEST_F(GroupMaintenanceTest, FailedWritesAreToldAndKeepTheMembersOnScreen)
{
    FiveGroups();
    Maintain([&](GroupMaintenance& f) {
        ShowMembers(f, 0);
        f.addIdButton.click();
        Type(f.idBox, "NEW");
        f.idOkButton.click();
        // The index cannot be written: the members are, first.
        const std::string index = DohPath();
        // Points the index at a folder that does not exist, so only the index write fails.
        app->shared.groupIndexPath = dir.path() + "gone/TESTNET.DOH";
        AnswerOk();
        // The member file is written first and stays written. The failure is told, and the members
        // stay on screen.
        f.saveMembersButton.click();
        EXPECT_TRUE(
            platform.Prompts().back().starts_with("「同報メールグループ」管理用ファイルに書き込めませんでした。"));
        EXPECT_EQ(ReadBytes(MailFolder() + "F1.MGP"), Cp932Lines({"M1", "NEW"}));
        EXPECT_TRUE(f.memberList.Visible());
        // Restores the path for the next case.
        app->shared.groupIndexPath = index;

        // The member folder is a file: nothing is written.
        std::filesystem::remove_all(MailFolder());
        // A file takes the member folder's path, so the member write fails and the index is not
        // touched.
        WriteBytes(app->shared.programFolder + "TMNETSET/MAIL", "not a folder");
        const std::string before = ReadBytes(DohPath());
        AnswerOk();
        f.saveMembersButton.click();
        EXPECT_TRUE(
            platform.Prompts().back().starts_with("同報メールグループのファイル【F1.MGP】に書き込めませんでした。"));
        EXPECT_EQ(ReadBytes(DohPath()), before);
        EXPECT_TRUE(f.memberList.Visible());
        // viewCancelButton closes the view without writing.
        f.viewCancelButton.click();
        EXPECT_FALSE(f.memberList.Visible());
    });
}

} // namespace
