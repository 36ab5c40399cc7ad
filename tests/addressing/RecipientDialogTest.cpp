// The recipient dialog: loading, activation, the handle display, removing
// IDs, and what OK, ｷｬﾝｾﾙ and the close box hand back.
#include "addressing/RecipientDialog.h"
#include "AddressingFixture.h"
#include "app/MainWindow.h"

namespace {

using addressing::RecipientDialog;
using app::HostType;
using Recipients = std::optional<std::vector<std::string>>;

class RecipientDialogTest : public AddressingFixture {
protected:
    // Opens the dialog (after prepare, which may fill the box) and plays it.
    Recipients Open(const std::function<void(RecipientDialog&)>& play,
                    const std::function<void(RecipientDialog&)>& prepare = {})
    {
        // prepare runs on the form before Choose loads it, so it can seed recipientList. The play
        // captures dialog by reference, and that reference stays valid because Choose runs the
        // modal.
        RecipientDialog& dialog = app->form<RecipientDialog>();
        if (prepare) prepare(dialog);
        platform.OnModal("RecipientDialog", [&](ui::Form&) { play(dialog); });
        // Choose gives nothing back after cancel or the close box, and the box IDs after OK.
        return dialog.Choose();
    }
};

TEST_F(RecipientDialogTest, LoadingOffersTheSortedIdListWithTheFirstHandleAndAnEmptyBox)
{
    // Each ID list line is an ID followed by its handle; the list is shown sorted by ID.
    WriteIdl({"B1 ビーさん", "A9 エーさん"});
    Recipients result = Open([&](RecipientDialog& f) {
        EXPECT_EQ(Items(f.idList), (std::vector<std::string>{"A9", "B1"}));
        EXPECT_EQ(f.idList.ListIndex(), 0);
        EXPECT_EQ(SelectedRows(f.idList), std::vector<int>{0});
        EXPECT_EQ(f.handleLabel.Caption(), "エーさん");
        EXPECT_TRUE(f.addListedButton.Enabled() && f.idList.Enabled() && f.idListLabel.Enabled());
        EXPECT_FALSE(f.recipientList.Enabled() || f.removeIdButton.Enabled() || f.saveAsGroupButton.Enabled());
        EXPECT_FALSE(f.addTypedButton.Visible());
        EXPECT_EQ(f.Caption(), "メール宛先選択");
        // Without a group index the group side is off.
        EXPECT_FALSE(f.groupList.Enabled() || f.addedGroupList.Enabled() || f.addGroupButton.Enabled() ||
                     f.groupMembersButton.Enabled() || f.removeGroupNameButton.Enabled() || f.groupsLabel.Enabled() ||
                     f.addedGroupsLabel.Enabled());
        AnswerOk();
        f.okButton.click();
        // OK with an empty box is refused, and the dialog stays open.
        EXPECT_EQ(TakePrompts(),
                  std::vector<std::string>{"【宛先ＢＯＸ】が空です。\n【ＩＤリスト】から選択して【追加】し"
                                           "てください。"});
        EXPECT_TRUE(f.Visible());
        f.cancelButton.click();
    });
    EXPECT_FALSE(result);
}

TEST_F(RecipientDialogTest, WithoutAnIdListOnlyTypingIsOffered)
{
    Recipients result = Open([&](RecipientDialog& f) {
        EXPECT_EQ(f.idList.ListCount(), 0);
        EXPECT_EQ(f.handleLabel.Caption(), "");
        EXPECT_FALSE(f.addListedButton.Enabled() || f.idList.Enabled() || f.idListLabel.Enabled() ||
                     f.recipientList.Enabled());
        EXPECT_TRUE(f.typedIdBox.Enabled() && f.typedIdLabel.Enabled() && f.okButton.Enabled() &&
                    f.cancelButton.Enabled() && f.helpButton.Enabled());
        // A carriage return in the typed box adds the typed ID, upper-cased, before OK is clicked.
        for (char32_t key : std::u32string(U"guest1\r")) f.typedIdBox.typeKey(key);
        f.okButton.click();
    });
    EXPECT_EQ(result, (std::vector<std::string>{"GUEST1"}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(RecipientDialogTest, AReplyOpensWithItsCorrespondentReadyEvenWhenNotListed)
{
    WriteIdl({"A9 エー"});
    Recipients result = Open(
        [&](RecipientDialog& f) {
            EXPECT_EQ(Items(f.recipientList), std::vector<std::string>{"SENDER01"});
            EXPECT_TRUE(f.recipientList.Enabled() && f.removeIdButton.Enabled() && f.saveAsGroupButton.Enabled());
            EXPECT_EQ(f.recipientList.ListIndex(), 0);
            EXPECT_EQ(SelectedRows(f.recipientList), std::vector<int>{0});
            f.okButton.click();
        },
        [](RecipientDialog& f) {
            f.recipientList.AddItem("SENDER01");
            // prepare runs before loading, and loading switches the box off until the dialog is
            // shown with the ID added.
            EXPECT_FALSE(f.recipientList.Enabled()); // loading has switched the box off
        });
    EXPECT_EQ(result, std::vector<std::string>{"SENDER01"});
}

TEST_F(RecipientDialogTest, RecipientsComeBackInTheBoxOrderWithoutACap)
{
    WriteIdl({"C3 シー", "A1 エー", "B2 ビー"});
    Recipients sorted = Open([&](RecipientDialog& f) {
        for (const char* id : {"C3", "A1", "B2"}) {
            SelectItems(f.idList, {id});
            f.addListedButton.click();
        }
        f.okButton.click();
    });
    // The IDs come back in box order, which is sorted, not in the order they were added.
    EXPECT_EQ(sorted, (std::vector<std::string>{"A1", "B2", "C3"}));

    // A host without a limit takes more than the old 1,001 recipients.
    Activate(HostType::Vs);
    std::vector<std::string> ids;
    // Numbering from 10000 keeps every ID the same length, so sorted order equals insertion order
    // and the result can be compared with ids directly.
    for (int i = 0; i < 1500; ++i) ids.push_back("ID" + std::to_string(10000 + i));
    Recipients many = Open([](RecipientDialog& f) { f.okButton.click(); },
                           [&](RecipientDialog& f) {
                               for (const std::string& id : ids) f.recipientList.AddItem(id);
                           });
    ASSERT_TRUE(many);
    EXPECT_EQ(*many, ids);
}

TEST_F(RecipientDialogTest, TheHandleShownIsThatOfTheIdsOwnFirstLine)
{
    WriteIdl({"ABCD 長いほう", "ABC 短いほう", "BARE", "TWO  二つ空き", "DUP 一行目", "DUP 二行目"});
    Open([&](RecipientDialog& f) {
        const std::vector<std::pair<std::string, std::string>> cases = {
            {"ABC", "短いほう"}, {"ABCD", "長いほう"}, {"BARE", ""}, {"TWO", " 二つ空き"}, {"DUP", "一行目"}};
        for (const auto& [id, handle] : cases) {
            SelectItems(f.idList, {id});
            EXPECT_EQ(f.handleLabel.Caption(), handle) << id;
        }
        // An ID whose line is gone keeps the handle shown before.
        WriteIdl({"OTHER 別"});
        SelectItems(f.idList, {"ABC"});
        EXPECT_EQ(f.handleLabel.Caption(), "一行目");
        f.cancelButton.click();
    });
}

TEST_F(RecipientDialogTest, RemovingTakesExactlyTheSelectedIdsAndSwitchesTheEmptyBoxOff)
{
    Open(
        [&](RecipientDialog& f) {
            // Toggling clears the selection that loading put on row 0.
            f.recipientList.toggle(0); // nothing selected
            AnswerOk();
            f.removeIdButton.click();
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{"宛先ＢＯＸの【宛先ＩＤ一覧】が選択されていません。"});
            // The box is sorted (A to E), so removing A, C and E leaves B and D.
            SelectItems(f.recipientList, {"A", "C", "E"});
            f.removeIdButton.click();
            EXPECT_EQ(Items(f.recipientList), (std::vector<std::string>{"B", "D"}));
            SelectItems(f.recipientList, {"B", "D"});
            f.removeIdButton.click();
            EXPECT_EQ(f.recipientList.ListCount(), 0);
            EXPECT_FALSE(f.recipientList.Enabled() || f.removeIdButton.Enabled() || f.saveAsGroupButton.Enabled());
            f.cancelButton.click();
        },
        [](RecipientDialog& f) {
            for (const char* id : {"E", "C", "A", "D", "B"}) f.recipientList.AddItem(id);
        });
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(RecipientDialogTest, CancelAndTheCloseBoxGiveNothingBackAndRestoreThePointer)
{
    WriteIdl({"A1 エー"});
    EXPECT_TRUE(Open([](RecipientDialog& f) { f.okButton.click(); },
                     [](RecipientDialog& f) { f.recipientList.AddItem("A1"); }));
    app->main().SetMousePointer(ui::kPointerHourglass);
    EXPECT_FALSE(Open([](RecipientDialog& f) { f.cancelButton.click(); },
                      [](RecipientDialog& f) { f.recipientList.AddItem("A1"); }));
    // Both cancel and the close box reset the hourglass pointer, and the close box also unloads
    // the form.
    EXPECT_EQ(app->main().MousePointer(), ui::kPointerDefault);
    app->main().SetMousePointer(ui::kPointerHourglass);
    EXPECT_FALSE(
        Open([](RecipientDialog& f) { f.userClose(); }, [](RecipientDialog& f) { f.recipientList.AddItem("A1"); }));
    EXPECT_EQ(app->main().MousePointer(), ui::kPointerDefault);
    EXPECT_EQ(app->LoadedForm("RecipientDialog"), nullptr);

    // OK leaves the pointer to the caller; each opening starts afresh.
    app->main().SetMousePointer(ui::kPointerHourglass);
    Open([&](RecipientDialog& f) {
        // A new opening starts with an empty box and the first ID's handle.
        EXPECT_EQ(f.recipientList.ListCount(), 0);
        EXPECT_EQ(f.handleLabel.Caption(), "エー");
        // Without a help file, the help button gives one message, answered here.
        platform.Answer(ui::kAnswerOk);
        f.helpButton.click();
        f.cancelButton.click();
    });
    ASSERT_EQ(platform.messages.size(), 1u); // no help file here
    platform.messages.clear();
    WriteBytes(app->shared.helpFile, "help");
    Open([](RecipientDialog& f) {
        f.helpButton.click();
        f.userHelpKey(); // F1 anywhere in the window: the same topic
        f.cancelButton.click();
    });
    // The help button and F1 both open the same help context.
    ASSERT_EQ(platform.helpCalls.size(), 2u);
    EXPECT_EQ(platform.helpCalls[0].context, 79);
    EXPECT_EQ(platform.helpCalls[1].context, 79);
}

} // namespace
