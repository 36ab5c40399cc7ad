// Broadcast groups in the recipient dialog: adding their members, taking
// their names off, saving the box as a group, and viewing a group.
#include "AddressingFixture.h"
#include "addressing/GroupDialogs.h"
#include "addressing/GroupFiles.h"
#include "addressing/RecipientDialog.h"
#include "app/Sjis.h"
#include "app/TextFile.h"

namespace {

using addressing::RecipientDialog;
using app::HostType;

// Builds one group-index line through GroupIndexEntry::Line, so the tests write the index in the
// format the dialog reads back, and can compare a saved index line byte for byte (331, 464).
std::string IndexLine(const std::string& name, const std::string& file)
{
    return addressing::GroupIndexEntry{name, file}.Line();
}

// The dialog's message for a member line that is not a valid ID. The line is quoted between the
// brackets as it stands, so an empty member line shows as empty brackets (87).
std::string InvalidMember(const std::string& line)
{
    return "同報ﾒｰﾙｸﾞﾙｰﾌﾟに登録されているＩＤ【" + line + "】は、正しいＩＤではありません。";
}

// Every test starts from an ID list holding only A1 and an index of four groups. Two groups have
// member files. EMPTY.MGP is written with no lines. NONE.MGP is never written, so 不明 names a
// missing member file.
class RecipientGroupsTest : public AddressingFixture {
protected:
    void SetUp() override
    {
        AddressingFixture::SetUp();
        WriteIdl({"A1 エー"});
        WriteDoh({IndexLine("営業部", "EIGYO.MGP"), IndexLine("開発部", "KAIHATSU.MGP"), IndexLine("空", "EMPTY.MGP"),
                  IndexLine("不明", "NONE.MGP")});
        WriteMembers("EIGYO.MGP", {"S2", "S1", "S3"});
        // Each line tests one rule: K1 appears twice, S1 is shared with EIGYO.MGP, TOOLONG99 has
        // nine bytes, one line is empty and "K 2" holds a blank.
        WriteMembers("KAIHATSU.MGP", {"K1", "S1", "K1", "TOOLONG99", "", "K 2", "K3"});
        WriteMembers("EMPTY.MGP", {});
    }

    // Gets the dialog form and runs prepare before the dialog is shown, for example to put A9 in
    // the box. It then registers the modal handler, which must exist before Choose shows the
    // dialog. play runs while the dialog is modal.
    void Play(const std::function<void(RecipientDialog&)>& play,
              const std::function<void(RecipientDialog&)>& prepare = {})
    {
        RecipientDialog& dialog = app->form<RecipientDialog>();
        if (prepare) prepare(dialog);
        platform.OnModal("RecipientDialog", [&](ui::Form&) {
            play(dialog);
            // Cancels only if play has not already closed the dialog, for example with OK, so
            // Choose can return.
            if (dialog.Loaded()) dialog.cancelButton.click();
        });
        dialog.Choose();
    }
    // Adding a group is a double-click on its row. A name that is not listed adds nothing. A name
    // listed twice would be double-clicked once per row.
    static void AddGroup(RecipientDialog& f, const std::string& name)
    {
        for (int i = 0; i < f.groupList.ListCount(); ++i)
            if (f.groupList.List(i) == name) f.groupList.dblClick(i);
    }
};

TEST_F(RecipientGroupsTest, TheGroupListShowsTheIndexAndKeepsTheFileOfEachGroup)
{
    // A 41-byte line that is "ABC" padded with blanks gives no group, and neither does the empty
    // line. In the last line, the expected name is the first 40 bytes. The 41st N is skipped, and
    // the file is read after it as "F".
    WriteDoh({IndexLine("営業部", "EIGYO.MGP"), "ABC" + std::string(38, ' '), "", std::string(41, 'N') + "F"});
    Play([&](RecipientDialog& f) {
        EXPECT_EQ(Items(f.groupList), (std::vector<std::string>{"営業部", std::string(40, 'N')}));
        EXPECT_EQ(f.Groups()[1].file, "F");
        // The first group starts selected. The added-group list and its remove button stay
        // disabled until a group has been added.
        EXPECT_EQ(f.groupList.ListIndex(), 0);
        EXPECT_TRUE(f.groupList.Enabled() && f.addGroupButton.Enabled() && f.groupMembersButton.Enabled() &&
                    f.groupsLabel.Enabled() && f.addedGroupsLabel.Enabled());
        EXPECT_FALSE(f.addedGroupList.Enabled() || f.removeGroupNameButton.Enabled());
    });
}

TEST_F(RecipientGroupsTest, AGroupBringsItsNewValidMembersAndItsName)
{
    Play(
        [&](RecipientDialog& f) {
            AddGroup(f, "営業部");
            // The member file's order (S2, S1, S3) comes out sorted, and A9 from prepare keeps its
            // place among them.
            EXPECT_EQ(Items(f.recipientList), (std::vector<std::string>{"A9", "S1", "S2", "S3"}));
            EXPECT_EQ(Items(f.addedGroupList), std::vector<std::string>{"営業部"});
            EXPECT_TRUE(f.addedGroupList.Enabled() && f.removeGroupNameButton.Enabled() && f.removeIdButton.Enabled() &&
                        f.saveAsGroupButton.Enabled());
            // After an add, the box's current row is reset to the top.
            EXPECT_EQ(f.recipientList.ListIndex(), 0);

            // Members already in the box come in silently; a repeated line
            // once; a line that is no ID is told, and the rest still comes.
            AnswerOk(3);
            AddGroup(f, "開発部");
            EXPECT_EQ(Items(f.recipientList), (std::vector<std::string>{"A9", "K1", "K3", "S1", "S2", "S3"}));
            EXPECT_EQ(TakePrompts(),
                      (std::vector<std::string>{InvalidMember("TOOLONG99"), InvalidMember(""), InvalidMember("K 2")}));

            // An empty member file brings its name alone; a missing one
            // nothing.
            AddGroup(f, "空");
            // Adding 空 raises no prompt, so no OK was queued before it.
            EXPECT_EQ(Items(f.addedGroupList), (std::vector<std::string>{"営業部", "開発部", "空"}));
            AnswerOk();
            AddGroup(f, "不明");
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{"同報ﾒｰﾙｸﾞﾙｰﾌﾟの登録ﾌｧｲﾙ【NONE.MGP】がありません。"});
            // A group whose member file is missing is not listed as added, so the count stays at
            // three.
            EXPECT_EQ(f.addedGroupList.ListCount(), 3);
            // The wait pointer is put back even when the add ends in an error.
            EXPECT_EQ(f.MousePointer(), ui::kPointerDefault);

            // A group added already: told, nothing else, even when its
            // members have gone from the box.
            SelectItems(f.recipientList, {"S1", "S2", "S3"});
            f.removeIdButton.click();
            AnswerOk();
            AddGroup(f, "営業部");
            EXPECT_EQ(TakePrompts(),
                      std::vector<std::string>{"その同報ﾒｰﾙｸﾞﾙｰﾌﾟ【営業部】は、すでに【宛先ＢＯＸ】にあります。"});
            EXPECT_EQ(Items(f.recipientList), (std::vector<std::string>{"A9", "K1", "K3"}));

            // Taken off the added names, it can come again.
            f.addedGroupList.select(0);
            // This OK answers the notice that taking off a name leaves its IDs in the box.
            AnswerOk();
            f.removeGroupNameButton.click();
            EXPECT_EQ(TakePrompts(),
                      std::vector<std::string>{
                          "【同報ﾒｰﾙｸﾞﾙｰﾌﾟ名】の削除のみを行います。「宛先ID一覧」中のＩＤは削除されません。"});
            EXPECT_EQ(Items(f.addedGroupList), (std::vector<std::string>{"開発部", "空"}));
            // Removing a name leaves nothing selected. That is why the second click just below
            // gets the "not selected" prompt instead of removing 開発部.
            EXPECT_EQ(f.addedGroupList.ListIndex(), -1);
            AnswerOk();
            f.removeGroupNameButton.click();
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{"【同報ﾒｰﾙｸﾞﾙｰﾌﾟ名】が選択されていません。"});
            AddGroup(f, "営業部");
            // With its name taken off, 営業部 adds S1 to S3 again.
            EXPECT_EQ(Items(f.recipientList), (std::vector<std::string>{"A9", "K1", "K3", "S1", "S2", "S3"}));
        },
        [](RecipientDialog& f) { f.recipientList.AddItem("A9"); });
}

TEST_F(RecipientGroupsTest, OkHoldsABoxThatGroupsFilledToTheHostsCount)
{
    WriteMembers("FIVE.MGP", {"R1", "R2", "R3", "R4", "R5"});
    WriteDoh({IndexLine("五人", "FIVE.MGP")});
    // RTBBS takes a single recipient. The group's five members still enter the box, and the limit
    // is applied only when OK is clicked.
    Activate(HostType::Rtbbs);
    Play([&](RecipientDialog& f) {
        AddGroup(f, "五人");
        EXPECT_EQ(f.recipientList.ListCount(), 5);
        AnswerOk();
        f.okButton.click();
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"【RTBBS】は、【同報メール】機能がありません。"});
        // A refused OK keeps the dialog open with its box as it was.
        EXPECT_TRUE(f.Visible());
        // Removing four rows leaves R1 alone. Play then cancels the dialog.
        SelectItems(f.recipientList, {"R2", "R3", "R4", "R5"});
        f.removeIdButton.click();
    });

    // KTBBS takes 16 from groups at most.
    std::vector<std::string> seventeen;
    for (int i = 1; i <= 17; ++i) seventeen.push_back("M" + std::to_string(i));
    WriteMembers("MANY.MGP", seventeen);
    WriteDoh({IndexLine("十七人", "MANY.MGP")});
    Activate(HostType::Ktbbs);
    // This test drives the dialog directly instead of through Play, because it needs Choose's
    // result.
    RecipientDialog& dialog = app->form<RecipientDialog>();
    platform.OnModal("RecipientDialog", [&](ui::Form&) {
        // All seventeen members enter the box. The KTBBS limit is applied when OK is clicked.
        AddGroup(dialog, "十七人");
        AnswerOk();
        dialog.okButton.click();
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{"同報メールは、最大１６人までです。(KTBBSの仕様)"});
        // Selecting only row 0 removes one ID, leaving sixteen, which OK accepts.
        dialog.recipientList.select(0);
        dialog.removeIdButton.click();
        dialog.okButton.click();
    });
    std::optional<std::vector<std::string>> sixteen = dialog.Choose();
    ASSERT_TRUE(sixteen);
    EXPECT_EQ(sixteen->size(), 16u);
}

TEST_F(RecipientGroupsTest, HostsWithoutGroupMailAreToldAndKeepTheirBox)
{
    const std::vector<std::pair<HostType, std::string>> cases = {
        {HostType::BigModel, "【同報メール】機能がないネットのときは、複数ＩＤを宛先にすることはできません。【対象ネッ"
                             "トワークの設定】を確認してください。"},
        {HostType::Mash, "現バージョンにおいて【MASH】での、【同報メール】機能は制限しています。"},
        {HostType::ErikaK, "現バージョンにおいて【絵理香Ｋ版】での、【同報メール】機能は制限しています。"},
    };
    // Activate with 0 means broadcast mail is not set, so BIG-Model counts as having no group mail
    // here. SCOPED_TRACE labels a failure with the host's number.
    for (const auto& [host, message] : cases) {
        SCOPED_TRACE(app::HostNumber(host));
        Activate(host, 0);
        Play([&](RecipientDialog& f) {
            AnswerOk();
            f.addGroupButton.click();
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{message});
            // A refused group adds neither IDs nor its name.
            EXPECT_EQ(f.recipientList.ListCount(), 0);
            EXPECT_EQ(f.addedGroupList.ListCount(), 0);
            // Viewing still works.
            platform.OnModal("GroupMembersViewer", [](ui::Form& viewer) { viewer.Unload(); });
            f.groupMembersButton.click();
        });
    }
}

// NIFTY-Serve takes a group's members up to its ten; its IDs are exactly
// eight bytes.
TEST_F(RecipientGroupsTest, NiftyServeTakesAGroupsMembersUpToItsCount)
{
    const std::string full = "同報メールは、最大１０人までです。(NIFTY-Serveの仕様)";
    // The two members are stored out of order and enter the box sorted.
    WriteMembers("PAIR.MGP", {"NIF00002", "NIF00001"});
    WriteMembers("MIXED.MGP", {"NIF00003", "SHORT1", "NIF00002", "NIF000049", "NIF00004"});
    WriteMembers("MORE.MGP", {"NIF00011", "NIF00012", "NIF00013", "NIF00014"});
    WriteMembers("LATE.MGP", {"NIF00001", "NIF00021"});
    WriteDoh({IndexLine("二人", "PAIR.MGP"), IndexLine("混在", "MIXED.MGP"), IndexLine("四人", "MORE.MGP"),
              IndexLine("遅れ", "LATE.MGP")});
    Activate(HostType::Nifty, 0);
    std::optional<std::vector<std::string>> chosen;
    RecipientDialog& dialog = app->form<RecipientDialog>();
    // Like the KTBBS run above, this drives the dialog directly to keep Choose's result.
    platform.OnModal("RecipientDialog", [&](ui::Form&) {
        RecipientDialog& f = dialog;
        // Two members into an empty box: both, without a word.
        AddGroup(f, "二人");
        EXPECT_EQ(Items(f.recipientList), (std::vector<std::string>{"NIF00001", "NIF00002"}));
        EXPECT_EQ(Items(f.addedGroupList), std::vector<std::string>{"二人"});
        EXPECT_TRUE(platform.messages.empty());

        // A member of another length is no ID here; one in the box already
        // comes silently; the rest come.
        AnswerOk(2);
        AddGroup(f, "混在");
        EXPECT_EQ(TakePrompts(), (std::vector<std::string>{InvalidMember("SHORT1"), InvalidMember("NIF000049")}));
        EXPECT_EQ(Items(f.recipientList), (std::vector<std::string>{"NIF00001", "NIF00002", "NIF00003", "NIF00004"}));

        // Up to ten: the first member left out is told once, and the add ends.
        for (const char* id : {"NIF00005", "NIF00006", "NIF00007", "NIF00008", "NIF00009"}) {
            // Each ID is typed and sent with Enter, taking the box from four to nine.
            f.typedIdBox.type(id);
            f.typedIdBox.typeKey(U'\r');
        }
        ASSERT_EQ(f.recipientList.ListCount(), 9);
        AnswerOk();
        // Only NIF00011, the first of the four, fits as the tenth. A single message is shown for
        // the members left out, not one per member. The group is still listed as added because one
        // of its members came in.
        AddGroup(f, "四人");
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{full});
        EXPECT_EQ(f.recipientList.ListCount(), 10);
        EXPECT_EQ(Items(f.recipientList).back(), "NIF00011");
        EXPECT_EQ(Items(f.addedGroupList), (std::vector<std::string>{"二人", "混在", "四人"}));
        EXPECT_EQ(f.MousePointer(), ui::kPointerDefault);

        // A full box takes none: told, and the group is not listed as added.
        AnswerOk();
        // NIF00001 is already in the box and NIF00021 does not fit. Since nothing entered, 遅れ is
        // not added to the list.
        AddGroup(f, "遅れ");
        EXPECT_EQ(TakePrompts(), std::vector<std::string>{full});
        EXPECT_EQ(f.recipientList.ListCount(), 10);
        EXPECT_EQ(Items(f.addedGroupList), (std::vector<std::string>{"二人", "混在", "四人"}));

        // The ten go out.
        f.okButton.click();
    });
    chosen = dialog.Choose();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->size(), 10u);
}

TEST_F(RecipientGroupsTest, ViewingShowsEveryMemberLineSortedAndTellsTheInvalidOnes)
{
    // A member line equal to a group name is a member like any other.
    WriteMembers("EIGYO.MGP", {"S2", "営業部", "S1", "TOOLONG99"});
    std::vector<std::string> shown;
    Play(
        [&](RecipientDialog& f) {
            // This OK is for the invalid-member prompt that viewing raises for TOOLONG99.
            AnswerOk();
            platform.OnModal("GroupMembersViewer", [&](ui::Form& viewer) {
                // The cast reaches the viewer's own member list and OK button through the plain
                // form handed to the handler.
                auto& v = static_cast<addressing::GroupMembersViewer&>(viewer);
                shown = Items(v.memberList);
                EXPECT_EQ(v.Caption(), "同報ﾒｰﾙｸﾞﾙｰﾌﾟのＩＤ確認");
                v.okButton.click();
            });
            f.groupMembersButton.click();
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{InvalidMember("TOOLONG99")});
            // Back in the dialog, its box is ready again.
            EXPECT_EQ(f.recipientList.ListIndex(), 0);
            EXPECT_EQ(SelectedRows(f.recipientList), std::vector<int>{0});
            EXPECT_TRUE(f.removeIdButton.Enabled());
            EXPECT_EQ(f.recipientList.ListCount(), 1);
        },
        [](RecipientDialog& f) { f.recipientList.AddItem("A9"); });
    // Every line is shown, the invalid one included. ASCII IDs sort before the Japanese name.
    EXPECT_EQ(shown, (std::vector<std::string>{"S1", "S2", "TOOLONG99", "営業部"}));

    // An entry without a file name names no member file.
    WriteDoh({std::string("名無し") + std::string(37, ' ') + "  "});
    Play([&](RecipientDialog& f) {
        ASSERT_EQ(f.groupList.ListCount(), 1);
        AnswerOk(2);
        f.groupMembersButton.click();
        f.addGroupButton.click();
        EXPECT_EQ(TakePrompts(), (std::vector<std::string>{"同報ﾒｰﾙｸﾞﾙｰﾌﾟの登録ﾌｧｲﾙ【】がありません。",
                                                           "同報ﾒｰﾙｸﾞﾙｰﾌﾟの登録ﾌｧｲﾙ【】がありません。"}));
    });
}

// ---- Saving the box as a group ----

class RecipientGroupSaveTest : public RecipientGroupsTest {
protected:
    // Plays a save of a box of three: Yes to the question, the name, then
    // the path chosen in the save dialog.
    void Save(const std::string& name, std::optional<std::string> path)
    {
        platform.Answer(ui::kAnswerYes);
        QueueName(name);
        platform.AnswerSave(std::move(path));
    }
    // Queues the three answers, then clicks. The answers must be in place before the click,
    // because each one is consumed as its modal opens.
    void SaveNow(RecipientDialog& f, const std::string& name, std::optional<std::string> path)
    {
        Save(name, std::move(path));
        f.saveAsGroupButton.click();
    }
    void QueueName(const std::string& name)
    {
        // The name is captured by value because the handler runs after QueueName has returned.
        platform.OnModal("GroupNamePrompt", [name](ui::Form& prompt) {
            auto& p = static_cast<addressing::GroupNamePrompt&>(prompt);
            p.nameBox.type(name);
            p.okButton.click();
        });
    }
    std::function<void(RecipientDialog&)> ThreeIds()
    {
        // The IDs are added out of order so the saved member file shows that the box is written
        // sorted (330).
        return [](RecipientDialog& f) {
            for (const char* id : {"C3", "A1", "B2"}) f.recipientList.AddItem(id);
        };
    }
};

TEST_F(RecipientGroupSaveTest, TheBoxBecomesAMemberFileAndALastIndexLine)
{
    const std::string before = ReadBytes(DohPath());
    Play(
        [&](RecipientDialog& f) {
            // The save dialog returns a full path in the mail folder. Only its base name is kept
            // as the group's file (325).
            Save("新しい組", MailFolder() + "ABC.MGP");
            f.saveAsGroupButton.click();
            // The new group is appended as the last row, yet the list's selection goes back to the
            // first row.
            EXPECT_EQ(Items(f.groupList).back(), "新しい組");
            EXPECT_EQ(f.groupList.ListIndex(), 0);
            EXPECT_EQ(f.Groups().back().file, "ABC.MGP");
            EXPECT_EQ(f.MousePointer(), ui::kPointerDefault);
            EXPECT_EQ(f.recipientList.ListCount(), 3); // the box stays as it was
        },
        ThreeIds());
    EXPECT_EQ(ReadBytes(MailFolder() + "ABC.MGP"), Cp932Lines({"A1", "B2", "C3"}));
    // Saving appends exactly one line to the index and leaves the earlier bytes untouched.
    EXPECT_EQ(ReadBytes(DohPath()), before + Cp932Lines({IndexLine("新しい組", "ABC.MGP")}));
    // The only message box is the opening question. Since the save dialog already offers its own
    // overwrite prompt, no replace question is asked.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt, "宛先ID一覧の内容を同報ﾒｰﾙｸﾞﾙｰﾌﾟ【新規作成】として保存します。");
    EXPECT_EQ(platform.messages[0].style, ui::kMbYesNo | ui::kMbQuestion);
    EXPECT_EQ(platform.messages[0].title, "同報ﾒｰﾙｸﾞﾙｰﾌﾟ【新規作成】");
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    const ui::FileDialogOptions& options = platform.saveDialogs[0];
    EXPECT_EQ(options.title, "同報ﾒｰﾙｸﾞﾙｰﾌﾟの保存");
    EXPECT_EQ(options.filter, "同報ﾒｰﾙｸﾞﾙｰﾌﾟﾌｧｲﾙ(*.MGP)|*.MGP|");
    EXPECT_EQ(options.initDir, app->shared.programFolder + "TMNETSET/MAIL");
    EXPECT_EQ(options.fileName, "*.MGP");
    EXPECT_EQ(options.flags, ui::kOfnOverwritePrompt | ui::kOfnHideReadOnly);
}

TEST_F(RecipientGroupSaveTest, AnyChosenNameGivesItsBaseNameInTheMemberFolder)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {MailFolder() + "ABC.TXT", "ABC.MGP"},
        {dir.path() + "elsewhere/XYZ.TXT", "XYZ.MGP"},
        {MailFolder() + "NOEXT", "NOEXT.MGP"},
        {MailFolder() + "two.dots.MGP", "two.dots.MGP"},
    };
    for (const auto& [chosen, file] : cases) {
        SCOPED_TRACE(chosen);
        Play([&](RecipientDialog& f) { SaveNow(f, "組", chosen); }, ThreeIds());
        EXPECT_EQ(ReadBytes(MailFolder() + file), Cp932Lines({"A1", "B2", "C3"}));
        EXPECT_EQ(addressing::ReadGroupIndex(DohPath(), true).entries.back().file, file);
        // Clearing the messages keeps each case's question apart from the next one.
        platform.messages.clear();
    }
    // Nothing is written at the chosen path itself; the file always goes to the mail folder.
    EXPECT_FALSE(app::textfile::FileExists(dir.path() + "elsewhere/XYZ.TXT"));
}

TEST_F(RecipientGroupSaveTest, AMemberFileTheSaveDialogDidNotAskAboutIsReplacedOnlyOnYes)
{
    const std::string index = ReadBytes(DohPath());
    const std::string members = ReadBytes(MailFolder() + "EIGYO.MGP");
    Play(
        [&](RecipientDialog& f) {
            // The first answer is Yes to the save question. The second is No to replacing
            // EIGYO.MGP. The replace question is asked because the save dialog looked at another
            // folder.
            platform.Answer(ui::kAnswerYes);
            platform.Answer(ui::kAnswerNo);
            QueueName("組");
            platform.AnswerSave(dir.path() + "elsewhere/EIGYO.MGP");
            f.saveAsGroupButton.click();
        },
        ThreeIds());
    EXPECT_EQ(platform.Prompts().back(), "同報ﾒｰﾙｸﾞﾙｰﾌﾟﾌｧｲﾙ【EIGYO.MGP】は既にあります。\n置き換えますか？");
    EXPECT_EQ(ReadBytes(MailFolder() + "EIGYO.MGP"), members);
    // After No, neither the member file nor the index changes.
    EXPECT_EQ(ReadBytes(DohPath()), index);

    Play(
        [&](RecipientDialog& f) {
            platform.Answer(ui::kAnswerYes);
            platform.Answer(ui::kAnswerYes);
            QueueName("組");
            // EIGYO.TXT in the mail folder maps to the existing EIGYO.MGP, and this time Yes
            // replaces it.
            platform.AnswerSave(MailFolder() + "EIGYO.TXT");
            f.saveAsGroupButton.click();
        },
        ThreeIds());
    EXPECT_EQ(ReadBytes(MailFolder() + "EIGYO.MGP"), Cp932Lines({"A1", "B2", "C3"}));

    // The member file itself chosen: the save dialog has asked already.
    platform.messages.clear();
    Play([&](RecipientDialog& f) { SaveNow(f, "組", MailFolder() + "EIGYO.MGP"); }, ThreeIds());
    // When EIGYO.MGP itself is chosen, the save question is the only message.
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(RecipientGroupSaveTest, NoQuestionNoNameNoPathMeanNothingWritten)
{
    const std::string index = ReadBytes(DohPath());
    Play(
        [&](RecipientDialog& f) {
            // No to the question ends the save before the name prompt opens.
            platform.Answer(ui::kAnswerNo);
            f.saveAsGroupButton.click();

            // The prompt's close box ends the save.
            platform.Answer(ui::kAnswerYes);
            platform.OnModal("GroupNamePrompt", [](ui::Form& prompt) { prompt.userClose(); });
            f.saveAsGroupButton.click();

            // An empty name and one over 40 bytes are refused; the prompt
            // stays until it gets one.
            platform.Answer(ui::kAnswerYes);
            platform.OnModal("GroupNamePrompt", [&](ui::Form& prompt) {
                auto& p = static_cast<addressing::GroupNamePrompt&>(prompt);
                // Two OKs cover the empty-name message and the too-long message.
                AnswerOk(2);
                p.okButton.click();
                // The input is twenty one-byte letters plus twenty full-width characters. That is
                // forty characters, but the limit counts bytes: 20 + 20 × 2 = 60, which is over
                // 40.
                p.nameBox.type(std::string(20, 'A') +
                               "全角全角全角全角全角全角全角全角全角全角"); // 40 characters, 60 bytes
                EXPECT_EQ(app::SjisLength(p.nameBox.Text()), 60);
                p.okButton.click();
                EXPECT_TRUE(p.Visible());
                p.userClose();
            });
            f.saveAsGroupButton.click();

            // The save dialog cancelled.
            SaveNow(f, "組", std::nullopt);
        },
        ThreeIds());
    EXPECT_EQ(ReadBytes(DohPath()), index);
    std::vector<std::string> prompts = platform.Prompts();
    // The six prompts come in this order: three save questions (index 0 to 2), the empty-name
    // message, the too-long message, and the question for the cancelled save dialog.
    ASSERT_EQ(prompts.size(), 6u);
    EXPECT_EQ(prompts[3], "同報ﾒｰﾙｸﾞﾙｰﾌﾟのグループ名が入力されていません。");
    EXPECT_EQ(platform.messages[3].title, "TOMAL97");
    EXPECT_EQ(platform.messages[3].style, ui::kMbExclamation);
    EXPECT_EQ(prompts[4], "グループ名は、半角４０文字までです。【60】文字ありました。");
    // An empty box saves nothing and asks nothing.
    Play([](RecipientDialog& f) { f.saveAsGroupButton.click(); });
}

TEST_F(RecipientGroupSaveTest, AFailedMemberFileIsToldAndAddsNoIndexLine)
{
    const std::string index = ReadBytes(DohPath());
    std::filesystem::remove_all(MailFolder());
    // A plain file now sits at the member folder's path, so the member file cannot be written
    // there.
    WriteBytes(app->shared.programFolder + "TMNETSET/MAIL", "a file where the folder should be");
    Play(
        [&](RecipientDialog& f) {
            Save("組", dir.path() + "ABC.MGP");
            // This OK is for the write-failure message.
            AnswerOk();
            f.saveAsGroupButton.click();
        },
        ThreeIds());
    EXPECT_TRUE(platform.Prompts().back().starts_with("同報ﾒｰﾙｸﾞﾙｰﾌﾟﾌｧｲﾙ【ABC.MGP】に書き込めませんでした。\n"));
    EXPECT_EQ(platform.messages.back().style, ui::kMbStop);
    // A failed member file adds no index line.
    EXPECT_EQ(ReadBytes(DohPath()), index);
}

TEST_F(RecipientGroupSaveTest, AMissingMemberFolderIsMade)
{
    // The folder and the index are both gone. The save creates the folder and starts a new index
    // with only the new line.
    std::filesystem::remove_all(MailFolder());
    app::textfile::RemoveFile(DohPath());
    Play([&](RecipientDialog& f) { SaveNow(f, "組", dir.path() + "ABC.MGP"); }, ThreeIds());
    EXPECT_EQ(ReadBytes(MailFolder() + "ABC.MGP"), Cp932Lines({"A1", "B2", "C3"}));
    EXPECT_EQ(ReadBytes(DohPath()), Cp932Lines({IndexLine("組", "ABC.MGP")}));
}

} // namespace
