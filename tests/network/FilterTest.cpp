// The log-file filter: the mask built from a sample log, the spinner, the
// extension choice, the preview and the value handed back.
#include "NetworkFixture.h"
#include "network/AddNetworkDialog.h"
#include "network/LogFileFilter.h"

using namespace app;
using namespace network;

namespace {

// Fixture that seeds a logs folder with sample files before launch and drives the filter through
// the add dialog's browse button.
class FilterTest : public NetworkFixture {
protected:
    void SetUp() override
    {
        // Five empty files: three start with "BIG", three end in ".LOG", and "readme" has no
        // extension at all, so each mask below matches a different subset.
        for (const char* name : {"BIGMODEL.LOG", "BIG0518.LOG", "BIG0519.TXT", "OTHER.LOG", "readme"})
            WriteBytes(Logs() + name, "");
        // The files are written before Launch, so they are already on disk when the application
        // starts.
        Launch();
    }
    std::string Logs() const { return dir.path() + "logs/"; }

    // Browses for a sample from the add dialog and plays the filter;
    // returns the add dialog's log-folder field afterwards.
    std::string Filter(const std::string& sample, std::function<void(LogFileFilter&)> play)
    {
        std::string result;
        // The add-dialog handler must be registered before the add button is clicked, because that
        // click opens the dialog and hands it to this handler.
        platform.OnModal("AddNetworkDialog", [&](ui::Form& f) {
            auto& d = static_cast<AddNetworkDialog&>(f);
            // Queues the sample path as the answer to the open dialog that the browse button
            // shows.
            platform.AnswerOpen(sample);
            // Registered before the browse click so the filter form that opens is handed to the
            // test's play function.
            platform.OnModal("LogFileFilter", [&](ui::Form& ff) { play(static_cast<LogFileFilter&>(ff)); });
            d.browseLogFolderButton.click();
            // Read after the browse click returns, once the filter has closed and the field holds
            // whatever it handed back.
            result = d.logFolderBox.Text();
            // Cancel closes the add dialog without adding a network; only the field's text is
            // kept.
            d.cancelButton.click();
        });
        // Opens the add dialog, which runs the handler above, so result is filled in before it is
        // returned.
        List().addButton.click();
        return result;
    }
    static std::vector<std::string> Preview(const LogFileFilter& f)
    {
        std::vector<std::string> names;
        // Copies entries in list order, so vector comparisons also check order, e.g. "BIG0518.LOG"
        // before "BIGMODEL.LOG".
        for (int i = 0; i < f.matchingFiles.ListCount(); ++i) names.push_back(f.matchingFiles.List(i));
        return names;
    }
};

// With "BIGMODEL.LOG" the initials default to two characters, giving "BI*.LOG", which matches the
// two BIG files ending in .LOG but not "BIG0519.TXT" or "OTHER.LOG".
TEST_F(FilterTest, TheSampleGivesFolderLettersAndExtension)
{
    std::string stored = Filter(Logs() + "BIGMODEL.LOG", [&](LogFileFilter& f) {
        EXPECT_EQ(f.Caption(), "ﾌｧｲﾙ検索用ﾌｨﾙﾀｰの設定");
        EXPECT_EQ(f.samplePathLabel.Caption(), Logs() + "BIGMODEL.LOG");
        EXPECT_EQ(f.folderLabel.Caption(), Logs());
        EXPECT_EQ(f.sampleNameLabel.Caption(), "BIGMODEL.LOG");
        EXPECT_EQ(f.initialsLabel.Caption(), "BI");
        EXPECT_EQ(f.initialsLengthLabel.Caption(), "2");
        EXPECT_EQ(f.extensionCombo.Text(), "*.LOG");
        EXPECT_EQ(f.maskLabel.Caption(), "BI*.LOG");
        EXPECT_EQ(Preview(f), (std::vector<std::string>{"BIG0518.LOG", "BIGMODEL.LOG"}));
        f.okButton.click();
    });
    // OK writes the folder followed by the mask into the add dialog's field.
    EXPECT_EQ(stored, Logs() + "BI*.LOG");
    // The browse's open dialog starts in the program folder, not in the logs folder.
    EXPECT_EQ(platform.openDialogs[0].initDir, Prog());
}

// The spinner starts at 2; once moved, its caption gains a leading blank (" 0", " 8"). At 8 the
// initials are the first eight bytes including the dot, so "BIG0518." becomes the mask
// "BIG0518.*.LOG".
TEST_F(FilterTest, TheSpinnerCountsBytesOfTheWholeNameBetweenZeroAndEight)
{
    std::string stored = Filter(Logs() + "BIG0518.LOG", [&](LogFileFilter& f) {
        f.initialsLengthUpDown.down();
        f.initialsLengthUpDown.down();
        f.initialsLengthUpDown.down(); // stays at 0
        EXPECT_EQ(f.initialsLengthLabel.Caption(), " 0");
        EXPECT_EQ(f.initialsLabel.Caption(), "");
        EXPECT_EQ(f.maskLabel.Caption(), "*.LOG");
        EXPECT_EQ(Preview(f), (std::vector<std::string>{"BIG0518.LOG", "BIGMODEL.LOG", "OTHER.LOG"}));
        // Ten steps up from 0 would reach 10, but the spinner clamps at 8.
        for (int i = 0; i < 10; ++i) f.initialsLengthUpDown.up(); // stops at 8
        EXPECT_EQ(f.initialsLengthLabel.Caption(), " 8");
        EXPECT_EQ(f.initialsLabel.Caption(), "BIG0518.");
        EXPECT_EQ(f.maskLabel.Caption(), "BIG0518.*.LOG");
        // Two steps down from 8 leave 6, so the initials become "BIG051".
        f.initialsLengthUpDown.down();
        f.initialsLengthUpDown.down();
        EXPECT_EQ(f.maskLabel.Caption(), "BIG051*.LOG");
        f.okButton.click();
    });
    EXPECT_EQ(stored, Logs() + "BIG051*.LOG");
}

TEST_F(FilterTest, TheExtensionChoiceReplacesTheExtensionAndWidensThePreview)
{
    // The mask first uses the sample's own extension ".TXT" even though the combo shows "*.LOG".
    // Choice 1 gives "*.*", and choice 2 restores the sample's extension.
    Filter(Logs() + "BIG0519.TXT", [&](LogFileFilter& f) {
        EXPECT_EQ(f.maskLabel.Caption(), "BI*.TXT");
        EXPECT_EQ(f.extensionCombo.Text(), "*.LOG");
        f.extensionCombo.select(1);
        EXPECT_EQ(f.maskLabel.Caption(), "BI*.*");
        EXPECT_EQ(Preview(f).size(), 5u);
        f.extensionCombo.select(2);
        EXPECT_EQ(f.maskLabel.Caption(), "BI*.TXT");
        EXPECT_EQ(Preview(f), std::vector<std::string>{"BIG0519.TXT"});
        // Cancel is used because nothing is checked after this filter closes.
        f.cancelButton.click();
    });
}

// The extension is taken after the last dot of the name, never from a dot in the folder. Initials
// count bytes, so two bytes take one full-width "Ａ". With "X.LOGS" the initials stop at "X"
// without the dot.
TEST_F(FilterTest, TheExtensionComesFromTheFileNameAlone)
{
    struct Case {
        std::string sample, mask;
    };
    // Only this sample is written; the others are absent from disk, and their masks are still
    // built from the names.
    WriteBytes(dir.path() + "log.d/SAMPLE", "");
    for (const Case& c : {Case{dir.path() + "log.d/SAMPLE", "SA*"}, Case{Logs() + "AB.C.TXT", "AB*.TXT"},
                          Case{Logs() + "ＡＢＣ.LOG", "Ａ*.LOG"}, Case{Logs() + "X.LOGS", "X*.LOGS"}}) {
        std::string stored = Filter(c.sample, [&](LogFileFilter& f) {
            EXPECT_EQ(f.maskLabel.Caption(), c.mask) << c.sample;
            f.okButton.click();
        });
        // The stored value is the sample's folder up to and including its last slash, followed by
        // the mask, e.g. the logs folder plus "AB*.TXT".
        EXPECT_EQ(stored, c.sample.substr(0, c.sample.rfind('/') + 1) + c.mask);
    }
}

TEST_F(FilterTest, AFolderAloneStoresTheFolderAndCancelChangesNothing)
{
    // When a folder itself is chosen, there is no name to build a mask from, so the name and mask
    // labels stay empty and OK stores just the folder.
    std::string stored = Filter(Logs(), [&](LogFileFilter& f) {
        EXPECT_EQ(f.folderLabel.Caption(), Logs());
        EXPECT_EQ(f.sampleNameLabel.Caption(), "");
        EXPECT_EQ(f.maskLabel.Caption(), "");
        f.okButton.click();
    });
    EXPECT_EQ(stored, Logs());
    // Closing the window hands nothing back, so the freshly opened add dialog's field still holds
    // the program folder.
    stored = Filter(Logs() + "BIGMODEL.LOG", [](LogFileFilter& f) { f.userClose(); });
    EXPECT_EQ(stored, Prog());
}

} // namespace
