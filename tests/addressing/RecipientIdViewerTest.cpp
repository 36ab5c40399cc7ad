// The recipient ID window beside the upload-file checker.
#include "addressing/RecipientIdViewer.h"
#include "support/AppFixture.h"

namespace {

class RecipientIdViewerTest : public AppFixture {
protected:
    void SetUp() override { Launch(); }
    std::vector<std::string> Items(addressing::RecipientIdViewer& f)
    {
        std::vector<std::string> items;
        for (int i = 0; i < f.idList.ListCount(); ++i) items.push_back(f.idList.List(i));
        return items;
    }
};

TEST_F(RecipientIdViewerTest, ShowsTheIdsSortedBesideTheOtherWindowsUntilClosed)
{
    addressing::RecipientIdViewer& f = app->form<addressing::RecipientIdViewer>();
    f.ShowRecipients({"SYSOP001", "abc", "GUEST002", "SYSOP001"});
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(f.IsModal());
    EXPECT_TRUE(f.Owned());
    EXPECT_TRUE(f.ToolWindow());
    EXPECT_EQ(f.Caption(), "宛先ＩＤ確認");
    EXPECT_EQ(Items(f), (std::vector<std::string>{"abc", "GUEST002", "SYSOP001"}));
    EXPECT_TRUE(platform.modalsRun.empty());

    // A second entry while it is open: its IDs in place of the first's; an
    // ID with a blank is another ID.
    app->form<addressing::RecipientIdViewer>().ShowRecipients({"BBB", "SYSOP001", "BBB ", "BBB"});
    EXPECT_EQ(Items(f), (std::vector<std::string>{"BBB", "BBB ", "SYSOP001"}));

    // OK closes and empties it: the next entry shows its own IDs alone.
    f.okButton.click();
    EXPECT_FALSE(f.Loaded());
    addressing::RecipientIdViewer& again = app->form<addressing::RecipientIdViewer>();
    again.ShowRecipients({"ONE"});
    EXPECT_EQ(Items(again), (std::vector<std::string>{"ONE"}));

    // The close box does the same.
    again.userClose();
    EXPECT_EQ(app->LoadedForm("RecipientIdViewer"), nullptr);
    EXPECT_EQ(app->form<addressing::RecipientIdViewer>().idList.ListCount(), 0);
}

} // namespace
