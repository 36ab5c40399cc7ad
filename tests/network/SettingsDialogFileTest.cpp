// The environment settings and the full footer display against the real
// settings file of an activated network: OK and "保存" rewrite it with the
// new footer, cancel leaves it byte for byte.
#include "NetworkFixture.h"
#include "app/EnvironmentSettings.h"
#include "app/FullFooterDialog.h"

using namespace app;
using namespace network;

namespace {

class SettingsDialogFileTest : public NetworkFixture {
protected:
    void SetUp() override
    {
        WriteNetworkList({{"ケーティー", "KT.NET"}});
        WriteNetFile("KT.NET", Lines("1", "一", "1", "やまだ"));
        Launch();
        app->form<NetworkList>().nameList.select(0);
        List().okButton.click();
        ASSERT_EQ(app->shared.netFile, "KT.NET");
    }

    // The file as the program writes it for this network, with the values
    // that the dialogs change.
    static std::vector<std::string> Lines(const std::string& align, const std::string& sign1, const std::string& dated,
                                          const std::string& handle)
    {
        return {"Net_nm:ケーティー", "HOSTTY:2",      "Logfdr:/logs/*.LOG", "Upfile:/up/UP.TXT",   "Handle:" + handle,
                "CoprSe:1",          "TOPMEN:MAIN>",  "SIGN_SEE:" + align,  "SIGN_MOJI1:" + sign1, "SIGN_MOJI2:二",
                "SIGN_MOJI3:三",     "SIGN_MOJI4:四", "FUTER1:1",           "FUTER2:" + dated,     "FUTER3:1"};
    }

    // Opens the settings from the menu and plays the user on them.
    void Settings(std::function<void(EnvironmentSettings&)> player)
    {
        platform.OnModal("EnvironmentSettings",
                         [player](ui::Form& f) { player(static_cast<EnvironmentSettings&>(f)); });
        Main().environmentSettingsItem.click();
    }
};

TEST_F(SettingsDialogFileTest, OkRewritesTheFooterOfTheNetworkFile)
{
    Settings([](EnvironmentSettings& dlg) {
        dlg.alignRightOption.click();
        dlg.footerLine1Box.type("新しい一行目");
        dlg.footerLine2Check.click();
        dlg.okButton.click();
    });
    EXPECT_EQ(ReadBytes(NetSet() + "KT.NET"), Cp932Lines(Lines("2", "新しい一行目", "0", "やまだ")));
    EXPECT_EQ(*platform.Setting("Mark"), ">");
}

TEST_F(SettingsDialogFileTest, CancelLeavesTheNetworkFileAndTheStoreAsTheyWere)
{
    const std::string before = ReadBytes(NetSet() + "KT.NET");
    const auto store = platform.settings;
    Settings([](EnvironmentSettings& dlg) {
        dlg.alignLeftOption.click();
        dlg.quoteMarkBox.type("＞");
        dlg.footerLine4Box.type("x");
        dlg.cancelButton.click();
    });
    EXPECT_EQ(ReadBytes(NetSet() + "KT.NET"), before);
    EXPECT_EQ(platform.settings, store);
}

TEST_F(SettingsDialogFileTest, TheFullDisplaySavesTheHandleAtOnceWithTheStoredAlignment)
{
    Settings([this](EnvironmentSettings& dlg) {
        dlg.alignLeftOption.click(); // pending until OK
        platform.OnModal("FullFooterDialog", [](ui::Form& f) {
            auto& full = static_cast<FullFooterDialog&>(f);
            full.editHandleButton.click();
            full.handleBox.type("くれん");
            full.saveButton.click();
        });
        dlg.showFullFooterButton.click();
        EXPECT_EQ(ReadBytes(NetSet() + "KT.NET"), Cp932Lines(Lines("1", "一", "1", "くれん")));
        dlg.cancelButton.click();
    });
    // Cancelling the settings does not undo the save.
    EXPECT_EQ(ReadBytes(NetSet() + "KT.NET"), Cp932Lines(Lines("1", "一", "1", "くれん")));
    EXPECT_EQ(app->shared.netSettings.handle, "くれん");
}

} // namespace
