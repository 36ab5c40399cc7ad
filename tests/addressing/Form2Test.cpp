// The recipient dialog: loading, activation, the handle display, removing
// IDs, and what OK, ｷｬﾝｾﾙ and the close box hand back.
#include "addressing/Form2.h"
#include "AddressingFixture.h"
#include "app/MainWindow.h"

namespace {

using addressing::Form2;
using app::HostType;
using Recipients = std::optional<std::vector<std::string>>;

class Form2Test : public AddressingFixture {
protected:
    // Opens the dialog (after prepare, which may fill the box) and plays it.
    Recipients Open(const std::function<void(Form2&)>& play, const std::function<void(Form2&)>& prepare = {})
    {
        Form2& dialog = app->form<Form2>();
        // prepare runs before Choose, so IDs it adds to List1 are already in the box when the play
        // script starts. The reply test shows the box is off at that point and on again once the
        // dialog is shown.
        if (prepare) prepare(dialog);
        // The script is registered under the form's name and runs inside Choose's modal loop. It
        // captures dialog by reference, which stays valid because Open does not return before
        // Choose does.
        platform.OnModal("Form2", [&](ui::Form&) { play(dialog); });
        return dialog.Choose();
    }
};

TEST_F(Form2Test, LoadingOffersTheSortedIdListWithTheFirstHandleAndAnEmptyBox)
{
    // Written out of order: the list shows A9 before B1, and Label6 holds the handle of the first
    // row, A9.
    WriteIdl({"B1 ビーさん", "A9 エーさん"});
    Recipients result = Open([&](Form2& f) {
        EXPECT_EQ(Items(f.List2), (std::vector<std::string>{"A9", "B1"}));
        EXPECT_EQ(f.List2.ListIndex(), 0);
        EXPECT_EQ(SelectedRows(f.List2), std::vector<int>{0});
        EXPECT_EQ(f.Label6.Caption(), "エーさん");
        EXPECT_TRUE(f.Command3.Enabled() && f.List2.Enabled() && f.Label2.Enabled());
        EXPECT_FALSE(f.List1.Enabled() || f.Command4.Enabled() || f.Command10.Enabled());
        EXPECT_FALSE(f.Command5.Visible());
        EXPECT_EQ(f.Caption(), "メール宛先選択");
        // Without a group index the group side is off.
        EXPECT_FALSE(f.List3.Enabled() || f.List5.Enabled() || f.Command6.Enabled() || f.Command7.Enabled() ||
                     f.Command8.Enabled() || f.Label1.Enabled() || f.Label4.Enabled());
        // Queues the OK answer for the one prompt that OK raises while the box is empty.
        AnswerOk();
        f.Command1.click();
        EXPECT_EQ(TakePrompts(),
                  std::vector<std::string>{"【宛先ＢＯＸ】が空です。\n【ＩＤリスト】から選択して【追加】し"
                                           "てください。"});
        // The refused OK leaves the dialog open, so the script can still click Command2, and
        // Choose then returns an empty optional.
        EXPECT_TRUE(f.Visible());
        f.Command2.click();
    });
    EXPECT_FALSE(result);
}

TEST_F(Form2Test, WithoutAnIdListOnlyTypingIsOffered)
{
    // No ID list is written, so List2 stays empty and only Text1 can supply a recipient.
    Recipients result = Open([&](Form2& f) {
        EXPECT_EQ(f.List2.ListCount(), 0);
        EXPECT_EQ(f.Label6.Caption(), "");
        EXPECT_FALSE(f.Command3.Enabled() || f.List2.Enabled() || f.Label2.Enabled() || f.List1.Enabled());
        EXPECT_TRUE(f.Text1.Enabled() && f.Label3.Enabled() && f.Command1.Enabled() && f.Command2.Enabled() &&
                    f.Command9.Enabled());
        // Keys go one code point at a time, ending with a carriage return. The expected result
        // shows the lower-case entry comes back as GUEST1.
        for (char32_t key : std::u32string(U"guest1\r")) f.Text1.typeKey(key);
        f.Command1.click();
    });
    EXPECT_EQ(result, (std::vector<std::string>{"GUEST1"}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Form2Test, AReplyOpensWithItsCorrespondentReadyEvenWhenNotListed)
{
    WriteIdl({"A9 エー"});
    Recipients result = Open(
        [&](Form2& f) {
            EXPECT_EQ(Items(f.List1), std::vector<std::string>{"SENDER01"});
            EXPECT_TRUE(f.List1.Enabled() && f.Command4.Enabled() && f.Command10.Enabled());
            EXPECT_EQ(f.List1.ListIndex(), 0);
            EXPECT_EQ(SelectedRows(f.List1), std::vector<int>{0});
            f.Command1.click();
        },
        [](Form2& f) {
            // Added while the box is still off. Once the dialog is shown the row is selected, and
            // OK hands the ID back although the ID list holds only A9.
            f.List1.AddItem("SENDER01");
            EXPECT_FALSE(f.List1.Enabled()); // loading has switched the box off
        });
    EXPECT_EQ(result, std::vector<std::string>{"SENDER01"});
}

TEST_F(Form2Test, RecipientsComeBackInTheBoxOrderWithoutACap)
{
    WriteIdl({"C3 シー", "A1 エー", "B2 ビー"});
    Recipients sorted = Open([&](Form2& f) {
        // Added in the order C3, A1, B2 but handed back as A1, B2, C3, so the box keeps its rows
        // sorted.
        for (const char* id : {"C3", "A1", "B2"}) {
            SelectItems(f.List2, {id});
            f.Command3.click();
        }
        f.Command1.click();
    });
    EXPECT_EQ(sorted, (std::vector<std::string>{"A1", "B2", "C3"}));

    // A host without a limit takes more than the old 1,001 recipients.
    Activate(HostType::Vs);
    std::vector<std::string> ids;
    // Every ID is ID followed by five digits, ID10000 to ID11499, so sorting keeps the order they
    // were added in and the result can be compared with ids as it stands.
    for (int i = 0; i < 1500; ++i) ids.push_back("ID" + std::to_string(10000 + i));
    Recipients many = Open([](Form2& f) { f.Command1.click(); },
                           [&](Form2& f) {
                               for (const std::string& id : ids) f.List1.AddItem(id);
                           });
    // Stops the test before an empty optional would be dereferenced.
    ASSERT_TRUE(many);
    EXPECT_EQ(*many, ids);
}

TEST_F(Form2Test, TheHandleShownIsThatOfTheIdsOwnFirstLine)
{
    WriteIdl({"ABCD 長いほう", "ABC 短いほう", "BARE", "TWO  二つ空き", "DUP 一行目", "DUP 二行目"});
    Open([&](Form2& f) {
        // ABC and ABCD check that one ID is not matched as the prefix of another. BARE has no
        // handle. TWO keeps the second of its two blanks, as only one separator is taken off. DUP
        // shows its first line.
        const std::vector<std::pair<std::string, std::string>> cases = {
            {"ABC", "短いほう"}, {"ABCD", "長いほう"}, {"BARE", ""}, {"TWO", " 二つ空き"}, {"DUP", "一行目"}};
        for (const auto& [id, handle] : cases) {
            SelectItems(f.List2, {id});
            EXPECT_EQ(f.Label6.Caption(), handle) << id;
        }
        // An ID whose line is gone keeps the handle shown before.
        WriteIdl({"OTHER 別"});
        SelectItems(f.List2, {"ABC"});
        EXPECT_EQ(f.Label6.Caption(), "一行目");
        f.Command2.click();
    });
}

TEST_F(Form2Test, RemovingTakesExactlyTheSelectedIdsAndSwitchesTheEmptyBoxOff)
{
    Open(
        [&](Form2& f) {
            // Loading selects the first row of a filled box, here A; toggling row 0 clears that
            // selection.
            f.List1.toggle(0); // nothing selected
            AnswerOk();
            f.Command4.click();
            EXPECT_EQ(TakePrompts(), std::vector<std::string>{"宛先ＢＯＸの【宛先ＩＤ一覧】が選択されていません。"});
            SelectItems(f.List1, {"A", "C", "E"});
            f.Command4.click();
            // A, C and E were not next to each other. B and D remain in sorted order although the
            // box was filled E, C, A, D, B.
            EXPECT_EQ(Items(f.List1), (std::vector<std::string>{"B", "D"}));
            SelectItems(f.List1, {"B", "D"});
            f.Command4.click();
            EXPECT_EQ(f.List1.ListCount(), 0);
            EXPECT_FALSE(f.List1.Enabled() || f.Command4.Enabled() || f.Command10.Enabled());
            f.Command2.click();
        },
        [](Form2& f) {
            for (const char* id : {"E", "C", "A", "D", "B"}) f.List1.AddItem(id);
        });
    // The one prompt was taken by TakePrompts, and removing with a selection raised nothing more.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Form2Test, CancelAndTheCloseBoxGiveNothingBackAndRestoreThePointer)
{
    WriteIdl({"A1 エー"});
    EXPECT_TRUE(Open([](Form2& f) { f.Command1.click(); }, [](Form2& f) { f.List1.AddItem("A1"); }));
    // ｷｬﾝｾﾙ and the close box both put back the default pointer over the hourglass the test set.
    app->main().SetMousePointer(ui::kPointerHourglass);
    EXPECT_FALSE(Open([](Form2& f) { f.Command2.click(); }, [](Form2& f) { f.List1.AddItem("A1"); }));
    EXPECT_EQ(app->main().MousePointer(), ui::kPointerDefault);
    app->main().SetMousePointer(ui::kPointerHourglass);
    EXPECT_FALSE(Open([](Form2& f) { f.userClose(); }, [](Form2& f) { f.List1.AddItem("A1"); }));
    EXPECT_EQ(app->main().MousePointer(), ui::kPointerDefault);
    EXPECT_EQ(app->LoadedForm("Form2"), nullptr);

    // OK leaves the pointer to the caller; each opening starts afresh.
    app->main().SetMousePointer(ui::kPointerHourglass);
    // Earlier openings added A1 to List1, yet this one opens with an empty box. Label6 shows エー,
    // the handle of A1, the only ID in the list.
    Open([&](Form2& f) {
        EXPECT_EQ(f.List1.ListCount(), 0);
        EXPECT_EQ(f.Label6.Caption(), "エー");
        // Answers the message Command9 raises when no help file exists.
        platform.Answer(ui::kAnswerOk);
        f.Command9.click();
        f.Command2.click();
    });
    ASSERT_EQ(platform.messages.size(), 1u); // no help file here
    platform.messages.clear();
    WriteBytes(app->shared.helpFile, "help");
    Open([](Form2& f) {
        f.Command9.click();
        f.userHelpKey(); // F1 anywhere in the window: the same topic
        f.Command2.click();
    });
    // The help button and F1 both ask for context 79.
    ASSERT_EQ(platform.helpCalls.size(), 2u);
    EXPECT_EQ(platform.helpCalls[0].context, 79);
    EXPECT_EQ(platform.helpCalls[1].context, 79);
}

} // namespace
