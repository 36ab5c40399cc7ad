// The log-file filter: the mask built from a sample log, the spinner, the
// extension choice, the preview and the value handed back.
#include "network/FILTER.h"
#include "NetworkFixture.h"
#include "network/AddNetworkDialog.h"

using namespace app;
using namespace network;

namespace {

class FilterTest : public NetworkFixture {
protected:
    void SetUp() override
    {
        for (const char* name : {"BIGMODEL.LOG", "BIG0518.LOG", "BIG0519.TXT", "OTHER.LOG", "readme"})
            WriteBytes(Logs() + name, "");
        Launch();
    }
    std::string Logs() const { return dir.path() + "logs/"; }

    // Browses for a sample from the add dialog and plays the filter;
    // returns the add dialog's log-folder field afterwards.
    std::string Filter(const std::string& sample, std::function<void(FILTER&)> play)
    {
        std::string result;
        platform.OnModal("AddNetworkDialog", [&](ui::Form& f) {
            auto& d = static_cast<AddNetworkDialog&>(f);
            platform.AnswerOpen(sample);
            platform.OnModal("FILTER", [&](ui::Form& ff) { play(static_cast<FILTER&>(ff)); });
            d.browseLogFolderButton.click();
            result = d.logFolderBox.Text();
            d.cancelButton.click();
        });
        List().addButton.click();
        return result;
    }
    static std::vector<std::string> Preview(const FILTER& f)
    {
        std::vector<std::string> names;
        for (int i = 0; i < f.File1.ListCount(); ++i) names.push_back(f.File1.List(i));
        return names;
    }
};

TEST_F(FilterTest, TheSampleGivesFolderLettersAndExtension)
{
    std::string stored = Filter(Logs() + "BIGMODEL.LOG", [&](FILTER& f) {
        EXPECT_EQ(f.Caption(), "ﾌｧｲﾙ検索用ﾌｨﾙﾀｰの設定");
        EXPECT_EQ(f.Label1.Caption(), Logs() + "BIGMODEL.LOG");
        EXPECT_EQ(f.Label2.Caption(), Logs());
        EXPECT_EQ(f.Label3.Caption(), "BIGMODEL.LOG");
        EXPECT_EQ(f.Label4.Caption(), "BI");
        EXPECT_EQ(f.Label5.Caption(), "2");
        EXPECT_EQ(f.Combo1.Text(), "*.LOG");
        EXPECT_EQ(f.Label8.Caption(), "BI*.LOG");
        EXPECT_EQ(Preview(f), (std::vector<std::string>{"BIG0518.LOG", "BIGMODEL.LOG"}));
        f.Command1.click();
    });
    EXPECT_EQ(stored, Logs() + "BI*.LOG");
    EXPECT_EQ(platform.openDialogs[0].initDir, Prog());
}

TEST_F(FilterTest, TheSpinnerCountsBytesOfTheWholeNameBetweenZeroAndEight)
{
    std::string stored = Filter(Logs() + "BIG0518.LOG", [&](FILTER& f) {
        f.UpDown1.down();
        f.UpDown1.down();
        f.UpDown1.down(); // stays at 0
        EXPECT_EQ(f.Label5.Caption(), " 0");
        EXPECT_EQ(f.Label4.Caption(), "");
        EXPECT_EQ(f.Label8.Caption(), "*.LOG");
        EXPECT_EQ(Preview(f), (std::vector<std::string>{"BIG0518.LOG", "BIGMODEL.LOG", "OTHER.LOG"}));
        for (int i = 0; i < 10; ++i) f.UpDown1.up(); // stops at 8
        EXPECT_EQ(f.Label5.Caption(), " 8");
        EXPECT_EQ(f.Label4.Caption(), "BIG0518.");
        EXPECT_EQ(f.Label8.Caption(), "BIG0518.*.LOG");
        f.UpDown1.down();
        f.UpDown1.down();
        EXPECT_EQ(f.Label8.Caption(), "BIG051*.LOG");
        f.Command1.click();
    });
    EXPECT_EQ(stored, Logs() + "BIG051*.LOG");
}

TEST_F(FilterTest, TheExtensionChoiceReplacesTheExtensionAndWidensThePreview)
{
    Filter(Logs() + "BIG0519.TXT", [&](FILTER& f) {
        EXPECT_EQ(f.Label8.Caption(), "BI*.TXT");
        EXPECT_EQ(f.Combo1.Text(), "*.LOG");
        f.Combo1.select(1);
        EXPECT_EQ(f.Label8.Caption(), "BI*.*");
        EXPECT_EQ(Preview(f).size(), 5u);
        f.Combo1.select(2);
        EXPECT_EQ(f.Label8.Caption(), "BI*.TXT");
        EXPECT_EQ(Preview(f), std::vector<std::string>{"BIG0519.TXT"});
        f.Command2.click();
    });
}

TEST_F(FilterTest, TheExtensionComesFromTheFileNameAlone)
{
    struct Case {
        std::string sample, mask;
    };
    WriteBytes(dir.path() + "log.d/SAMPLE", "");
    for (const Case& c : {Case{dir.path() + "log.d/SAMPLE", "SA*"}, Case{Logs() + "AB.C.TXT", "AB*.TXT"},
                          Case{Logs() + "ＡＢＣ.LOG", "Ａ*.LOG"}, Case{Logs() + "X.LOGS", "X*.LOGS"}}) {
        std::string stored = Filter(c.sample, [&](FILTER& f) {
            EXPECT_EQ(f.Label8.Caption(), c.mask) << c.sample;
            f.Command1.click();
        });
        EXPECT_EQ(stored, c.sample.substr(0, c.sample.rfind('/') + 1) + c.mask);
    }
}

TEST_F(FilterTest, AFolderAloneStoresTheFolderAndCancelChangesNothing)
{
    std::string stored = Filter(Logs(), [&](FILTER& f) {
        EXPECT_EQ(f.Label2.Caption(), Logs());
        EXPECT_EQ(f.Label3.Caption(), "");
        EXPECT_EQ(f.Label8.Caption(), "");
        f.Command1.click();
    });
    EXPECT_EQ(stored, Logs());
    stored = Filter(Logs() + "BIGMODEL.LOG", [](FILTER& f) { f.userClose(); });
    EXPECT_EQ(stored, Prog());
}

} // namespace
