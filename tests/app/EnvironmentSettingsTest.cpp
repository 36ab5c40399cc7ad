// The environment settings and the full footer display: loading, the live
// previews, OK and cancel.
#include <map>
#include <string>
#include <vector>

#include "app/EnvironmentSettings.h"
#include "app/FullFooterDialog.h"
#include "app/MainWindow.h"
#include "app/Registry.h"
#include "support/AppFixture.h"

using namespace app;

namespace {

// Collects every entry of a list control in index order, so a whole preview can be compared in one
// EXPECT_EQ; an empty list gives an empty vector.
std::vector<std::string> Items(const ui::ListControl& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
}

// Builds the ASCII padding that alignment puts before a footer line; callers pass only counts of
// zero or more.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Fixture shared by every test here. Open loads the settings dialog from whatever the test has
// stored in app->shared beforehand. RecordNetFileWrites replaces the network-file writer so that
// each rewrite is captured in netWrites instead of touching disk.
class EnvironmentSettingsTest : public AppFixture {
protected:
    // Starts the program and opens the dialog (loaded, not shown modally:
    // the test plays the user on it directly).
    EnvironmentSettings& Open()
    {
        // Launches only when no app exists yet. A test that calls Launch itself can then change
        // shared settings before the dialog loads and reads them.
        if (!app) Launch();
        return app->form<EnvironmentSettings>();
    }

    // A settings-file writer that records each call with the footer values
    // and the registry as they stood.
    void RecordNetFileWrites()
    {
        // The lambda reads shared state at the moment of each call, not when it is installed. Each
        // entry therefore shows exactly what a rewrite would have saved. Copying platform.settings
        // lets a test check that the registry was already written before the network file.
        app->hooks.rewriteNetFile = [this] {
            const Shared& shared = app->shared;
            netWrites.push_back({shared.netSettings.signAlign, shared.netSettings.signText[0],
                                 shared.netSettings.signText[1], shared.netSettings.signText[2],
                                 shared.netSettings.signText[3], shared.netSettings.handle,
                                 shared.netSettings.footerOn[0], shared.netSettings.footerOn[1],
                                 shared.netSettings.footerOn[2], platform.settings});
        };
    }

    // One captured rewrite: the stored alignment, the four footer texts, the handle, the three
    // footer switches, and a copy of the registry at that moment.
    struct NetWrite {
        int align;
        std::string sign1, sign2, sign3, sign4, handle;
        int on1, on2, on3;
        std::map<std::string, std::string> registry;
    };
    // Filled in call order by the hook above; it stays empty in tests that never install the hook
    // or never trigger a rewrite.
    std::vector<NetWrite> netWrites;
};

// Each menu run must load a new dialog. If the form were reused, the second run would still show
// the mark typed before cancel.
TEST_F(EnvironmentSettingsTest, TheSettingsMenuOpensAFreshDialogEachTime)
{
    Launch();
    // The two handlers answer the two modal runs started at the bottom of the test. The first
    // types a new mark and cancels; the second only checks what was loaded and then closes.
    platform.OnModal("EnvironmentSettings", [](ui::Form& f) {
        auto& dlg = static_cast<EnvironmentSettings&>(f);
        dlg.quoteMarkBox.type("＃");
        dlg.cancelButton.click();
    });
    platform.OnModal("EnvironmentSettings", [](ui::Form& f) {
        auto& dlg = static_cast<EnvironmentSettings&>(f);
        // The second run shows the stored ">", so the text typed in the first run did not survive
        // the cancel.
        EXPECT_EQ(dlg.quoteMarkBox.Text(), ">");
        dlg.userClose();
    });
    app->commands.environmentSettings.Run();
    app->commands.environmentSettings.Run();
    EXPECT_EQ(platform.modalsRun, (std::vector<std::string>{"EnvironmentSettings", "EnvironmentSettings"}));
    // Neither run stored anything: one was cancelled and the other closed from the title bar.
    EXPECT_EQ(app->shared.quoteMark, ">");
}

TEST_F(EnvironmentSettingsTest, LoadingFillsEveryControlFromTheSettings)
{
    // Pins the clock so that the dated footer caption below shows 97/05/03(土) and not today's
    // date.
    platform.now = MakeTime(1997, 5, 3, 9, 0); // a Saturday
    Launch();
    Shared& shared = app->shared;
    shared.honorific = "殿下";
    shared.editorPath = "/usr/bin/vi";
    shared.replyHeadBoard = 1;
    shared.replyHeadHideNumber = 1;
    // Each value here is chosen to differ from the default, so the assertions below prove the
    // control was loaded from shared and not left at its own default.
    shared.netSettings.autoBoardList = 0;
    shared.bodyMarkOff2 = 1;
    shared.trimQuoted = 2;
    shared.netSettings.signAlign = 2;
    shared.netSettings.footerOn[2] = 0;
    EnvironmentSettings& dlg = Open();

    EXPECT_EQ(dlg.tabs.Tabs(), 6);
    EXPECT_EQ(dlg.tabs.TabCaption(3), "フッター");
    EXPECT_EQ(dlg.editorPathLabel.Caption(), "/usr/bin/vi");
    // The stored honorific goes first, followed by the seven fixed entries, giving eight items;
    // the combo's text is set to the stored value.
    EXPECT_EQ(Items(dlg.honorificCombo),
              (std::vector<std::string>{"殿下", "さん", "さま", "どの", "くん", "様", "殿", "君"}));
    EXPECT_EQ(dlg.honorificCombo.Text(), "殿下");
    // The board and number combos take the stored index directly (1 and 1); the id combo was not
    // changed, so it stays at 0.
    EXPECT_EQ(dlg.replyHeadBoardCombo.ListIndex(), 1);
    EXPECT_EQ(dlg.replyHeadNumberCombo.ListIndex(), 1);
    EXPECT_EQ(dlg.replyHeadIdCombo.ListIndex(), 0);
    EXPECT_EQ(dlg.autoIdListCheck.Value(), 1);
    EXPECT_EQ(dlg.autoBoardListCheck.Value(), 0);
    EXPECT_EQ(dlg.footerLine4Check.Value(), 0);
    // The body-mark checks show the opposite of the stored Off flags: bodyMarkOff2 = 1 unticks
    // mark 2, while mark 1, with no flag set, stays ticked.
    EXPECT_EQ(dlg.bodyMark1Check.Value(), 1);
    EXPECT_EQ(dlg.bodyMark2Check.Value(), 0);
    // trimQuoted was stored as 2, yet the check still shows ticked (1).
    EXPECT_EQ(dlg.trimQuotedCheck.Value(), 1);
    // signAlign 2 selects the right-alignment option, and only that option.
    EXPECT_TRUE(dlg.alignRightOption.Value());
    EXPECT_FALSE(dlg.alignLeftOption.Value() || dlg.alignCentreOption.Value());
    // The dated line's switch caption embeds a live sample built from the pinned clock.
    EXPECT_EQ(dlg.footerLine2Check.Caption(), "[２行目]　文字列２　97/05/03(土) 09:00 文字列３");
    EXPECT_EQ(dlg.footerLine1Box.Text(), "フッター１行目");
    EXPECT_EQ(dlg.footerDateSuffixBox.Text(), "TOMAL97");
    // Every preview shows the loaded values at once.
    EXPECT_EQ(dlg.quoteSample.List(0), "KUREN殿下>");
    // Only two marker lines appear, because mark 2 is switched off.
    EXPECT_EQ(Items(dlg.bodyMarkSample), (std::vector<std::string>{"････････････････････", "････････････････････"}));
    // Board part 1 gives the long board name. The number part at index 1 leaves the number
    // brackets empty, while id part 0 still shows the id.
    EXPECT_EQ(dlg.replyHeadSample.List(0), "　【ボード名[フリートーク]の[]番のZUK03961さんに対するレスポンス】");
    EXPECT_EQ(dlg.footerSample.ListCount(), 3);
}

// The stored default honorific さん is not removed from the fixed list, so it shows at index 0 and
// again at index 1, and the count stays at eight.
TEST_F(EnvironmentSettingsTest, AStoredHonorificAmongTheFixedOnesIsListedTwice)
{
    EnvironmentSettings& dlg = Open();
    EXPECT_EQ(dlg.honorificCombo.List(0), "さん");
    EXPECT_EQ(dlg.honorificCombo.List(1), "さん");
    EXPECT_EQ(dlg.honorificCombo.ListCount(), 8);
}

// ---- Quote preview ----

struct QuoteCase {
    // Characters typed into the quote-mark box.
    const char* mark;
    const char* honorific; // typed into the honorific field
    // Wanted state of the trim check after the test adjusts it.
    bool trim;
    // Expected quote preview rows: an address line first, then the sample body lines, each behind
    // the mark.
    std::vector<std::string> lines;
};

class QuotePreviewTest : public EnvironmentSettingsTest, public ::testing::WithParamInterface<QuoteCase> {};

TEST_P(QuotePreviewTest, FollowsTheMarkHonorificAndTrimAsTyped)
{
    const QuoteCase& c = GetParam();
    EnvironmentSettings& dlg = Open();
    // type replaces the box text, and the preview refreshes on each change.
    dlg.quoteMarkBox.type(c.mark);
    dlg.honorificCombo.type(c.honorific);
    // click toggles the check, so the test clicks only when the current tick differs from the
    // wanted trim state.
    if (c.trim != (dlg.trimQuotedCheck.Value() == 1)) dlg.trimQuotedCheck.click();
    EXPECT_EQ(Items(dlg.quoteSample), c.lines);
}

// Only ASCII blanks are trimmed, as for quoted lines in a composition, so
// the samples that begin with a full-width blank keep it.
INSTANTIATE_TEST_SUITE_P(Cases, QuotePreviewTest,
                         ::testing::Values(QuoteCase{"＞",
                                                     "さま",
                                                     false,
                                                     {"KURENさま＞", "＞　TOMAL97は、ログ閲覧ツールです。",
                                                      "＞　ｵﾌﾗｲﾝでのログ閲覧、レスポンス書き込み", "＞を支援します。"}},
                                           QuoteCase{"＞",
                                                     "さま",
                                                     true,
                                                     {"KURENさま＞", "＞　TOMAL97は、ログ閲覧ツールです。",
                                                      "＞　ｵﾌﾗｲﾝでのログ閲覧、レスポンス書き込み", "＞を支援します。"}},
                                           QuoteCase{"",
                                                     "",
                                                     false,
                                                     {"KUREN", "　TOMAL97は、ログ閲覧ツールです。",
                                                      "　ｵﾌﾗｲﾝでのログ閲覧、レスポンス書き込み", "を支援します。"}}));

// Index 3 is どの: the list runs さん (stored), さん, さま, どの, and so on, because fixed entries start at
// index 1.
TEST_F(EnvironmentSettingsTest, PickingAnHonorificRefreshesTheQuotePreview)
{
    EnvironmentSettings& dlg = Open();
    dlg.honorificCombo.select(3);
    EXPECT_EQ(dlg.quoteSample.List(0), "KURENどの>");
}

// ---- Header preview ----

struct HeaderCase {
    // Indices chosen in the board, number and id combos, together with the single preview row
    // expected for them.
    int board, number, id;
    const char* line;
};

// Runs the header preview test once for each HeaderCase.
class HeaderPreviewTest : public EnvironmentSettingsTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderPreviewTest, JoinsThePiecesWithTheChosenParts)
{
    const HeaderCase& c = GetParam();
    EnvironmentSettings& dlg = Open();
    // Each select refreshes the preview, so only the final combination of the three is checked.
    dlg.replyHeadBoardCombo.select(c.board);
    dlg.replyHeadNumberCombo.select(c.number);
    dlg.replyHeadIdCombo.select(c.id);
    EXPECT_EQ(Items(dlg.replyHeadSample), std::vector<std::string>{c.line});
}

// The cases show the mapping. Board index 0 gives FREE, 1 gives フリートーク and 2 leaves it empty.
// Number index 0 gives 01234 and 1 leaves it empty. Id index 0 gives ZUK03961 and 1 leaves it
// empty. The fixed text pieces between them never change.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderPreviewTest,
    ::testing::Values(HeaderCase{1, 0, 0, "　【ボード名[フリートーク]の[01234]番のZUK03961さんに対するレスポンス】"},
                      HeaderCase{0, 0, 0, "　【ボード名[FREE]の[01234]番のZUK03961さんに対するレスポンス】"},
                      HeaderCase{2, 1, 1, "　【ボード名[]の[]番のさんに対するレスポンス】"},
                      HeaderCase{0, 1, 0, "　【ボード名[FREE]の[]番のZUK03961さんに対するレスポンス】"},
                      HeaderCase{2, 0, 1, "　【ボード名[]の[01234]番のさんに対するレスポンス】"}));

// The four boxes replace the fixed pieces placed before the board, between board and number,
// between number and id, and after the id. The defaults (board FREE, number and id shown) then
// give <FREE/01234 ZUK03961>.
TEST_F(EnvironmentSettingsTest, TypingAHeaderPieceRefreshesThePreview)
{
    EnvironmentSettings& dlg = Open();
    dlg.replyHead1Box.type("<");
    dlg.replyHead2Box.type("/");
    dlg.replyHead3Box.type(" ");
    dlg.replyHead4Box.type(">");
    EXPECT_EQ(dlg.replyHeadSample.List(0), "<FREE/01234 ZUK03961>");
}

// Only indices 0 to 2 exist, so a stored 3 leaves the combo with no selection and the board part
// empty. OK must not store the -1 of the empty combo; it keeps 3 both in shared and in the
// registry under HEDER_BN.
TEST_F(EnvironmentSettingsTest, AStoredBoardPartOutOfRangeSelectsNothingAndSurvivesOk)
{
    Launch();
    app->shared.replyHeadBoard = 3;
    EnvironmentSettings& dlg = Open();
    EXPECT_EQ(dlg.replyHeadBoardCombo.ListIndex(), -1);
    EXPECT_EQ(dlg.replyHeadSample.List(0), "　【ボード名[]の[01234]番のZUK03961さんに対するレスポンス】");
    dlg.okButton.click();
    EXPECT_EQ(app->shared.replyHeadBoard, 3);
    EXPECT_EQ(*platform.Setting("HEDER_BN"), "3");
}

// ---- Footer preview ----

struct FooterCase {
    // Used only as the test's name, through PrintTo and the name generator below.
    const char* name;
    std::string before;      // text before the date
    std::string after;       // text after the time
    // Values outside 0..2 select no option, which makes the preview show all three alignments.
    int align;               // stored alignment; 0..2 picks an option
    // One entry per dated row expected in the preview; three entries when no option is selected.
    std::vector<int> blanks; // leading blanks of each dated line
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const FooterCase& c, std::ostream* os) { *os << c.name; }

// Runs the footer alignment test once for each FooterCase.
class FooterPreviewTest : public EnvironmentSettingsTest, public ::testing::WithParamInterface<FooterCase> {};

// Width is counted in columns, with full-width characters taking two. The middle part "
// 97/05/18(日) 09:00 " is 20 columns, so "フッター２行目" (14) plus "TOMAL97" (7) gives 41. Right
// alignment pads 79 - 41 = 38 blanks and centre pads half of that, 19.
TEST_P(FooterPreviewTest, AlignsTheDatedLineWithin79Columns)
{
    const FooterCase& c = GetParam();
    Launch();
    app->shared.netSettings.signAlign = c.align;
    app->shared.netSettings.handle = "くれん";
    EnvironmentSettings& dlg = Open();
    dlg.footerDatePrefixBox.type(c.before);
    dlg.footerDateSuffixBox.type(c.after);
    // The date comes from the fixture's default clock, not from the values pinned in the loading
    // test.
    std::string dated = c.before + " 97/05/18(日) 09:00 " + c.after;
    std::vector<std::string> expected{"フッター１行目"};
    for (int n : c.blanks) expected.push_back(Blanks(n) + dated);
    expected.push_back("くれん");
    expected.push_back("フッター４行目");
    EXPECT_EQ(Items(dlg.footerSample), expected);
}

// 52 + 20 + 7 = 79 fills the line exactly, so no case pads. With 53 the width is 80, over the
// limit, and the line is left unpadded rather than cut.
const std::string k52(52, 'a');
const std::string k53(53, 'a');

// The name lambda gives each instance its case name, for example
// Widths/FooterPreviewTest.AlignsTheDatedLineWithin79Columns/w41_right.
INSTANTIATE_TEST_SUITE_P(Widths, FooterPreviewTest,
                         ::testing::Values(FooterCase{"w41_left", "フッター２行目", "TOMAL97", 0, {0}},
                                           FooterCase{"w41_centre", "フッター２行目", "TOMAL97", 1, {19}},
                                           FooterCase{"w41_right", "フッター２行目", "TOMAL97", 2, {38}},
                                           FooterCase{"w79_left", k52, "TOMAL97", 0, {0}},
                                           FooterCase{"w79_centre", k52, "TOMAL97", 1, {0}},
                                           FooterCase{"w79_right", k52, "TOMAL97", 2, {0}},
                                           FooterCase{"w78_right", k52.substr(1), "TOMAL97", 2, {1}},
                                           FooterCase{"w80_left", k53, "TOMAL97", 0, {0}},
                                           FooterCase{"w80_centre", k53, "TOMAL97", 1, {0}},
                                           FooterCase{"w80_right", k53, "TOMAL97", 2, {0}},
                                           FooterCase{"w41_none_selected", "フッター２行目", "TOMAL97", 5, {0, 19, 38}},
                                           FooterCase{"w80_none_selected", k53, "TOMAL97", -1, {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<FooterCase>& c) { return std::string(c.param.name); });

// Each option click and each typed text rebuilds the footer preview at once, with no OK needed.
TEST_F(EnvironmentSettingsTest, FooterPreviewFollowsTheSwitchesOptionsAndTexts)
{
    EnvironmentSettings& dlg = Open();
    dlg.alignRightOption.click();
    // Right alignment pads 79 - 41 = 38 blanks before the default dated line.
    EXPECT_EQ(dlg.footerSample.List(1), Blanks(38) + "フッター２行目 97/05/18(日) 09:00 TOMAL97");
    dlg.alignLeftOption.click();
    EXPECT_EQ(dlg.footerSample.List(1), "フッター２行目 97/05/18(日) 09:00 TOMAL97");
    dlg.footerLine1Box.type("一行目");
    dlg.footerLine4Box.type("四行目");
    EXPECT_EQ(dlg.footerSample.List(0), "一行目");
    EXPECT_EQ(dlg.footerSample.List(3), "四行目");
    dlg.footerLine1Check.click();
    dlg.footerLine2Check.click();
    dlg.footerLine4Check.click();
    // The handle line stays, with its placeholder for an empty handle.
    EXPECT_EQ(Items(dlg.footerSample), std::vector<std::string>{"＜＜ハンドルが登録されていません＞＞"});
}

// ---- Body-marker preview ----

TEST_F(EnvironmentSettingsTest, BodyMarkerPreviewLeavesUntickedLinesOut)
{
    // With all three marks ticked by default, the preview lists them in box order.
    EnvironmentSettings& dlg = Open();
    dlg.bodyMark1Box.type("上");
    dlg.bodyMark2Box.type("中");
    dlg.bodyMark3Box.type("下");
    EXPECT_EQ(Items(dlg.bodyMarkSample), (std::vector<std::string>{"上", "中", "下"}));
    // Unticking mark 2 drops its row and closes the gap, so the list shrinks instead of keeping a
    // blank row.
    dlg.bodyMark2Check.click();
    EXPECT_EQ(Items(dlg.bodyMarkSample), (std::vector<std::string>{"上", "下"}));
    dlg.bodyMark1Check.click();
    dlg.bodyMark3Check.click();
    // With every mark unticked the preview is empty, and ticking one back shows that row alone.
    EXPECT_EQ(dlg.bodyMarkSample.ListCount(), 0);
    dlg.bodyMark2Check.click();
    EXPECT_EQ(Items(dlg.bodyMarkSample), std::vector<std::string>{"中"});
}

// ---- OK and cancel ----

TEST_F(EnvironmentSettingsTest, OkStoresEveryControlThenTheRegistryThenTheNetworkFile)
{
    // OK test. Every control is changed away from its default, so each registry key is checked
    // against a value it could only get from the dialog.
    Launch();
    RecordNetFileWrites();
    // A stored 7 selects no option. Nothing is clicked below, so this case checks what OK stores
    // when no option is selected.
    app->shared.netSettings.signAlign = 7;
    EnvironmentSettings& dlg = Open();
    // The next open-file dialog returns this path, as if the user had picked it.
    platform.AnswerOpen("/opt/editor/jed");
    dlg.browseEditorButton.click();
    dlg.quoteMarkBox.type("|");
    dlg.honorificCombo.type("氏");
    dlg.trimQuotedCheck.click();
    dlg.replyHead1Box.type("[");
    dlg.replyHead2Box.type("/");
    dlg.replyHead3Box.type("#");
    dlg.replyHead4Box.type("]");
    dlg.replyHeadBoardCombo.select(2);
    dlg.replyHeadNumberCombo.select(1);
    dlg.replyHeadIdCombo.select(1);
    dlg.autoIdListCheck.click();
    dlg.autoBoardListCheck.click();
    dlg.footerLine1Check.click();
    dlg.footerLine4Check.click();
    dlg.footerLine1Box.type("S1");
    dlg.footerDatePrefixBox.type("S2");
    dlg.footerDateSuffixBox.type("S3");
    dlg.footerLine4Box.type("S4");
    dlg.bodyMark1Check.click();
    dlg.bodyMark2Box.type("本文");
    // Typing an empty string must store an empty ARTIC_M3, not skip the key.
    dlg.bodyMark3Box.type("");
    dlg.okButton.click();

    // OK unloads the form, so a later Open builds a new one.
    EXPECT_FALSE(dlg.Loaded());
    // Idl and Bod hold OFF because both list checks were unticked. InyouSpace is 1 after the trim
    // check was ticked. ARTIC1 is 1 because mark 1 was unticked: the stored flags mean "off".
    // ARTIC_M1 keeps its default text, since that box was never typed into.
    const std::map<std::string, std::string> expected{
        {"Mark", "|"},        {"InyouSpace", "1"},
        {"San", "氏"},        {"Editor", "/opt/editor/jed"},
        {"Idl", "OFF"},       {"Bod", "OFF"},
        {"HEDER_M1", "["},    {"HEDER_M2", "/"},
        {"HEDER_M3", "#"},    {"HEDER_M4", "]"},
        {"HEDER_BN", "2"},    {"HEDER_NO", "1"},
        {"HEDER_ID", "1"},    {"ARTIC_M1", "････････････････････"},
        {"ARTIC_M2", "本文"}, {"ARTIC_M3", ""},
        {"ARTIC1", "1"},      {"ARTIC2", "0"},
        {"ARTIC3", "0"},
    };
    // value_or turns a missing key into a readable mismatch, and the streamed key names the
    // failing entry.
    for (const auto& [key, value] : expected) EXPECT_EQ(platform.Setting(key).value_or("<none>"), value) << key;
    MainWindow& mainWindow = app->main();
    // OK also saves the main window's top, formatted as FormatSingle formats it.
    EXPECT_EQ(*platform.Setting("Top"), FormatSingle(mainWindow.Top()));
    // 23 covers the 19 keys checked above, Top, and three more that are not checked by name.
    EXPECT_EQ(platform.settings.size(), 23u);

    // The network's settings file is rewritten once, after the registry,
    // from the new footer values; no option selected stores right.
    ASSERT_EQ(netWrites.size(), 1u);
    const NetWrite& w = netWrites[0];
    // 2 is right alignment, the value stored when no option was selected.
    EXPECT_EQ(w.align, 2);
    EXPECT_EQ(w.sign1, "S1");
    EXPECT_EQ(w.sign2, "S2");
    EXPECT_EQ(w.sign3, "S3");
    EXPECT_EQ(w.sign4, "S4");
    EXPECT_EQ(w.on1, 0);
    EXPECT_EQ(w.on2, 1);
    EXPECT_EQ(w.on3, 0);
    // The captured registry already equals the final one, so the registry was fully written before
    // the network file was rewritten.
    EXPECT_EQ(w.registry, platform.settings);
    EXPECT_EQ(app->shared.trimQuoted, 1);
    EXPECT_EQ(app->shared.editorPath, "/opt/editor/jed");
}

// Each pass opens a new dialog, because OK unloaded the previous one, then picks one option and
// confirms.
TEST_F(EnvironmentSettingsTest, OkStoresThePickedAlignment)
{
    Launch();
    RecordNetFileWrites();
    for (int pick = 0; pick < 3; ++pick) {
        EnvironmentSettings& dlg = Open();
        ui::OptionButton* options[] = {&dlg.alignLeftOption, &dlg.alignCentreOption, &dlg.alignRightOption};
        options[pick]->click();
        dlg.okButton.click();
        EXPECT_EQ(app->shared.netSettings.signAlign, pick);
    }
    // One network rewrite for each OK.
    EXPECT_EQ(netWrites.size(), 3u);
}

// The parameter chooses how the dialog is dismissed: true clicks the cancel button, false closes
// it from the title bar.
class EnvironmentSettingsCancelTest : public EnvironmentSettingsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EnvironmentSettingsCancelTest, CancelAfterChangingEverythingLeavesBothStoresAsTheyWere)
{
    Launch();
    Shared& shared = app->shared;
    // Prepares a real network file whose bytes can be compared afterwards.
    shared.netFile = "NET1.NET";
    std::string netPath = shared.programFolder + "TMNETSET/NET1.NET";
    WriteBytes(netPath, Cp932Lines({"Net_nm:ネット", "HOSTTY:0", "SIGN_SEE:1", "SIGN_MOJI1:フッター１行目"}));
    int writes = 0;
    // Any rewrite would replace the file with different bytes and bump the counter, so both checks
    // below would catch it.
    app->hooks.rewriteNetFile = [&] {
        ++writes;
        WriteBytes(netPath, Cp932Lines({"SIGN_SEE:" + std::to_string(shared.netSettings.signAlign)}));
    };
    const std::string fileBefore = ReadBytes(netPath);
    const auto registryBefore = platform.settings;
    // Copies all of shared so that each field can be compared after the dismissal.
    const Shared before = shared;

    EnvironmentSettings& dlg = Open();
    platform.AnswerOpen("/usr/bin/emacs");
    dlg.browseEditorButton.click();
    // Every text box and every check in the dialog is changed; the combos, option and editor path
    // follow.
    for (ui::TextBox* t : {&dlg.quoteMarkBox, &dlg.footerDateSuffixBox, &dlg.replyHead1Box, &dlg.replyHead2Box,
                           &dlg.replyHead3Box, &dlg.replyHead4Box, &dlg.footerLine1Box, &dlg.footerDatePrefixBox,
                           &dlg.footerLine4Box, &dlg.bodyMark1Box, &dlg.bodyMark2Box, &dlg.bodyMark3Box})
        t->type("changed");
    for (ui::CheckBox* c :
         {&dlg.autoIdListCheck, &dlg.autoBoardListCheck, &dlg.footerLine1Check, &dlg.footerLine2Check,
          &dlg.footerLine4Check, &dlg.bodyMark1Check, &dlg.bodyMark2Check, &dlg.bodyMark3Check, &dlg.trimQuotedCheck})
        c->click();
    dlg.honorificCombo.type("様々");
    dlg.replyHeadBoardCombo.select(2);
    dlg.replyHeadNumberCombo.select(1);
    dlg.replyHeadIdCombo.select(1);
    dlg.alignRightOption.click();
    if (GetParam()) dlg.cancelButton.click();
    else dlg.userClose();

    // Both ways of dismissing unload the form without storing anything: no rewrite, the same file
    // bytes, the same registry and the same shared fields.
    EXPECT_FALSE(dlg.Loaded());
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(ReadBytes(netPath), fileBefore);
    EXPECT_EQ(platform.settings, registryBefore);
    EXPECT_EQ(shared.editorPath, before.editorPath);
    EXPECT_EQ(shared.quoteMark, before.quoteMark);
    EXPECT_EQ(shared.netSettings.signAlign, before.netSettings.signAlign);
    EXPECT_EQ(shared.netSettings.signText[0], before.netSettings.signText[0]);
    EXPECT_EQ(shared.netSettings.footerOn[0], before.netSettings.footerOn[0]);
    EXPECT_EQ(shared.bodyMarkOff1, before.bodyMarkOff1);
    EXPECT_EQ(shared.replyHeadBoard, before.replyHeadBoard);
    EXPECT_EQ(shared.honorific, before.honorific);
}

INSTANTIATE_TEST_SUITE_P(ButtonOrCloseBox, EnvironmentSettingsCancelTest, ::testing::Bool());

TEST_F(EnvironmentSettingsTest, EditorBrowseOffersProgramsFromTheSystemFolder)
{
    EnvironmentSettings& dlg = Open();
    // A nullopt answer means no file was chosen, so the label keeps the stored editor path,
    // xdg-open.
    platform.AnswerOpen(std::nullopt);
    dlg.browseEditorButton.click();
    EXPECT_EQ(dlg.editorPathLabel.Caption(), "xdg-open");
    // Even the answered-empty browse records the options the open dialog was shown with.
    ASSERT_EQ(platform.openDialogs.size(), 1u);
    const ui::FileDialogOptions& o = platform.openDialogs[0];
    EXPECT_EQ(o.title, "ｴﾃﾞｨﾀｰの設定");
    EXPECT_EQ(o.filter, "ﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙ(*.EXE;*.COM)|*.EXE;*.COM|すべてのﾌｧｲﾙ(*.*)|*.*|");
    EXPECT_EQ(o.filterIndex, 1);
    // The program filter, opened first, lists the executable files.
    EXPECT_EQ(o.programFilter, 1);
    // The flag value is the one the browse passes to the open-file dialog; it is checked as a
    // plain number.
    EXPECT_EQ(o.flags, 4100);
    EXPECT_EQ(o.initDir, "/usr/bin");
    // Chosen, it waits for OK.
    platform.AnswerOpen("/usr/bin/nano");
    dlg.browseEditorButton.click();
    EXPECT_EQ(dlg.editorPathLabel.Caption(), "/usr/bin/nano");
    EXPECT_EQ(app->shared.editorPath, "xdg-open");
}

// ---- Full footer display ----

class FullFooterDialogTest : public EnvironmentSettingsTest {
protected:
    // Opens the full display from the footer tab and plays it.
    void ShowFull(EnvironmentSettings& dlg, std::function<void(FullFooterDialog&)> player)
    {
        // The handler must be registered before the click, because the click runs the modal form
        // at once; the cast is valid because this handler only receives FullFooterDialog.
        platform.OnModal("FullFooterDialog", [player](ui::Form& f) { player(static_cast<FullFooterDialog&>(f)); });
        // The full display opens from the footer tab and uses the dialog's pending, unsaved
        // values.
        dlg.showFullFooterButton.click();
    }
};

TEST_F(FullFooterDialogTest, ShowsTheFooterUnderTwoRulersAndReplacesRowsAsTyped)
{
    Launch();
    app->shared.netSettings.handle = "くれん";
    app->shared.netSettings.signAlign = 2;
    EnvironmentSettings& dlg = Open();
    ShowFull(dlg, [&](FullFooterDialog& w) {
        EXPECT_EQ(w.Caption(), "サインアップ文字列の確認（全体表示）");
        ASSERT_EQ(w.footerRows.ListCount(), 6);
        // The tens ruler places digits 1 to 8 at columns 10, 20 and so on up to 80, each after
        // nine blanks.
        EXPECT_EQ(w.footerRows.List(0), Blanks(9) + "1" + Blanks(9) + "2" + Blanks(9) + "3" + Blanks(9) + "4" +
                                            Blanks(9) + "5" + Blanks(9) + "6" + Blanks(9) + "7" + Blanks(9) + "8");
        // The units ruler is 80 characters long and ends in 1234567890.
        EXPECT_EQ(w.footerRows.List(1).size(), 80u);
        EXPECT_EQ(w.footerRows.List(1).substr(70), "1234567890");
        EXPECT_EQ(w.footerRows.List(2), "フッター１行目");
        EXPECT_EQ(w.footerRows.List(3), Blanks(38) + "フッター２行目 97/05/18(日) 09:00 TOMAL97");
        EXPECT_EQ(w.footerRows.List(4), "くれん");
        EXPECT_EQ(w.footerRows.List(5), "フッター４行目");
        EXPECT_TRUE(w.editHandleButton.Visible());
        EXPECT_TRUE(w.editFirstLineButton.Visible());
        EXPECT_TRUE(w.editLastLineButton.Visible());
        EXPECT_FALSE(w.handleBox.Visible() || w.firstLineBox.Visible() || w.lastLineBox.Visible() ||
                     w.saveButton.Visible());
        // The form sits at a fixed left of 100 and is centred vertically: the top is half of the
        // screen height minus its own height.
        EXPECT_EQ(w.Left(), 100);
        EXPECT_EQ(w.Top(), (platform.screenHeight - w.Height()) / 2);

        // Editing the handle is edit mode 1. It shows the handle box filled from the stored handle
        // and the save button, and disables the other edit buttons, so only one row can be edited
        // at a time.
        w.editHandleButton.click();
        EXPECT_EQ(w.EditMode(), 1);
        EXPECT_TRUE(w.handleBox.Visible());
        EXPECT_EQ(w.handleBox.Text(), "くれん");
        EXPECT_TRUE(w.saveButton.Visible());
        EXPECT_FALSE(w.editFirstLineButton.Enabled());
        EXPECT_FALSE(w.editLastLineButton.Enabled());
        // Typing replaces the handle row in place; the row count stays at six.
        w.handleBox.type("クレン");
        EXPECT_EQ(w.footerRows.List(4), "クレン");
        EXPECT_EQ(w.footerRows.ListCount(), 6);
        w.cancelButton.click();
    });
    // Cancelled: nothing stored, the preview as before.
    EXPECT_EQ(app->shared.netSettings.handle, "くれん");
    EXPECT_EQ(dlg.footerSample.List(2), "くれん");
}

// Which footer switches stay ticked, and the row where the handle is expected.
struct RowCase {
    bool line1, dated, line4;
    int handleRow;
};

class FullFooterRowTest : public FullFooterDialogTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(FullFooterRowTest, EditButtonsAndRowsFollowTheFooterSwitches)
{
    const RowCase& c = GetParam();
    EnvironmentSettings& dlg = Open();
    if (!c.line1) dlg.footerLine1Check.click();
    if (!c.dated) dlg.footerLine2Check.click();
    if (!c.line4) dlg.footerLine4Check.click();
    ShowFull(dlg, [&](FullFooterDialog& w) {
        EXPECT_EQ(w.editFirstLineButton.Visible(), c.line1);
        EXPECT_EQ(w.editLastLineButton.Visible(), c.line4);
        EXPECT_EQ(w.footerRows.List(c.handleRow), "＜＜ハンドルが登録されていません＞＞");
        if (c.line4) {
            w.editLastLineButton.click();
            EXPECT_EQ(w.lastLineBox.Text(), "フッター４行目");
            w.lastLineBox.type("最終");
            EXPECT_EQ(w.footerRows.List(c.handleRow + 1), "最終");
        } else {
            w.editHandleButton.click();
            w.handleBox.type("H");
            EXPECT_EQ(w.footerRows.List(c.handleRow), "H");
        }
        EXPECT_EQ(w.footerRows.ListCount(), c.handleRow + (c.line4 ? 2 : 1));
        w.userClose();
    });
}

INSTANTIATE_TEST_SUITE_P(Switches, FullFooterRowTest,
                         ::testing::Values(RowCase{true, true, true, 4}, RowCase{false, true, true, 3},
                                           RowCase{false, false, true, 2}, RowCase{true, false, false, 3}));

TEST_F(FullFooterDialogTest, WithNoAlignmentChosenTheHandleRowIsBelowAllThreeDatedLines)
{
    Launch();
    app->shared.netSettings.signAlign = 5;
    EnvironmentSettings& dlg = Open();
    ShowFull(dlg, [&](FullFooterDialog& w) {
        ASSERT_EQ(w.footerRows.ListCount(), 8);
        w.editHandleButton.click();
        w.handleBox.type("ハンドル");
        EXPECT_EQ(w.footerRows.List(6), "ハンドル");
        EXPECT_EQ(w.footerRows.List(5), Blanks(38) + "フッター２行目 97/05/18(日) 09:00 TOMAL97");
        w.cancelButton.click();
    });
}

// Save stores the handle and rewrites the network file at once, even for an empty handle, without
// waiting for the settings dialog's OK.
TEST_F(FullFooterDialogTest, SavingAnEmptyHandleRewritesTheNetworkFileAtOnce)
{
    Launch();
    RecordNetFileWrites();
    app->shared.netSettings.handle = "くれん";
    EnvironmentSettings& dlg = Open();
    // This alignment stays pending in the settings dialog and is not stored until OK.
    dlg.alignLeftOption.click(); // pending in the settings dialog
    ShowFull(dlg, [&](FullFooterDialog& w) {
        w.editHandleButton.click();
        w.handleBox.type("");
        // The row shows the empty handle as it is; the placeholder appears only in the settings
        // dialog's preview.
        EXPECT_EQ(w.footerRows.List(4), "");
        w.saveButton.click();
    });
    EXPECT_EQ(app->shared.netSettings.handle, "");
    ASSERT_EQ(netWrites.size(), 1u);
    EXPECT_EQ(netWrites[0].handle, "");
    EXPECT_EQ(netWrites[0].align, 1); // the alignment still pending is not part of it
    // The settings preview is refreshed from the saved, now empty, handle and shows the
    // placeholder.
    EXPECT_EQ(dlg.footerSample.List(2), "＜＜ハンドルが登録されていません＞＞");

    // Cancelling the settings afterwards does not undo the save; OK would
    // write the new alignment.
    dlg.okButton.click();
    ASSERT_EQ(netWrites.size(), 2u);
    EXPECT_EQ(netWrites[1].align, 0);
    EXPECT_EQ(netWrites[1].handle, "");
}

TEST_F(FullFooterDialogTest, SavingAFooterLineStoresItAndPutsItIntoTheSettingsDialog)
{
    Launch();
    RecordNetFileWrites();
    EnvironmentSettings& dlg = Open();
    ShowFull(dlg, [&](FullFooterDialog& w) {
        w.editFirstLineButton.click();
        EXPECT_EQ(w.EditMode(), 2);
        EXPECT_EQ(w.firstLineBox.Text(), "フッター１行目");
        EXPECT_FALSE(w.editHandleButton.Enabled());
        w.firstLineBox.type("新しい一行目");
        EXPECT_EQ(w.footerRows.List(2), "新しい一行目");
        w.saveButton.click();
    });
    EXPECT_EQ(app->shared.netSettings.signText[0], "新しい一行目");
    EXPECT_EQ(dlg.footerLine1Box.Text(), "新しい一行目");
    EXPECT_EQ(dlg.footerSample.List(0), "新しい一行目");
    ASSERT_EQ(netWrites.size(), 1u);
    EXPECT_EQ(netWrites[0].sign1, "新しい一行目");

    ShowFull(dlg, [&](FullFooterDialog& w) {
        w.editLastLineButton.click();
        w.lastLineBox.type("新しい四行目");
        w.saveButton.click();
    });
    EXPECT_EQ(app->shared.netSettings.signText[3], "新しい四行目");
    EXPECT_EQ(dlg.footerLine4Box.Text(), "新しい四行目");
    EXPECT_EQ(dlg.footerSample.List(3), "新しい四行目");
}

// Cancel discards the edited row: shared, the settings box and the network file are all left
// untouched.
TEST_F(FullFooterDialogTest, CancellingAnEditedFooterLineStoresNothing)
{
    Launch();
    RecordNetFileWrites();
    EnvironmentSettings& dlg = Open();
    ShowFull(dlg, [&](FullFooterDialog& w) {
        w.editFirstLineButton.click();
        w.firstLineBox.type("捨てる");
        w.cancelButton.click();
    });
    EXPECT_EQ(app->shared.netSettings.signText[0], "フッター１行目");
    EXPECT_EQ(dlg.footerLine1Box.Text(), "フッター１行目");
    EXPECT_TRUE(netWrites.empty());
}

} // namespace
