// The environment settings and the full footer display: loading, the live
// previews, OK and cancel.
#include <map>
#include <string>
#include <vector>

#include "app/CFG_SET.h"
#include "app/IMAGESHOW.h"
#include "app/MainWindow.h"
#include "app/Registry.h"
#include "support/AppFixture.h"

using namespace app;

namespace {

// Copies every entry of a list control, in index order, into a vector so a whole list can be
// checked with one EXPECT_EQ; an empty list gives an empty vector.
std::vector<std::string> Items(const ui::ListControl& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Fixture for every test here: on top of AppFixture's Launch, app and platform it adds a way to
// open the settings dialog and a record of network-file rewrites.
class CfgSetTest : public AppFixture {
protected:
    // Starts the program and opens the dialog (loaded, not shown modally:
    // the test plays the user on it directly).
    CFG_SET& Open()
    {
        // Launches only when nothing runs yet, so a test can Launch, change shared settings and
        // then Open, and the dialog loads those values; Open alone loads the defaults.
        if (!app) Launch();
        return app->form<CFG_SET>();
    }

    // A settings-file writer that records each call with the footer values
    // and the registry as they stood.
    void RecordNetFileWrites()
    {
        // Replaces the writer, so the hook writes no file and only appends a snapshot; it
        // dereferences app, so it must be called after Launch.
        app->hooks.rewriteNetFile = [this] {
            const Shared& shared = app->shared;
            // The snapshot is copied at the moment of the call, which lets tests prove order: the
            // registry is already complete when the network file is rewritten.
            netWrites.push_back({shared.netSettings.signAlign, shared.netSettings.signText[0],
                                 shared.netSettings.signText[1], shared.netSettings.signText[2],
                                 shared.netSettings.signText[3], shared.netSettings.handle,
                                 shared.netSettings.footerOn[0], shared.netSettings.footerOn[1],
                                 shared.netSettings.footerOn[2], platform.settings});
        };
    }

    // Field order matches the initializer in the hook: alignment, the four footer texts, the
    // handle, the three footer switches and a copy of the registry.
    struct NetWrite {
        int align;
        std::string sign1, sign2, sign3, sign4, handle;
        int on1, on2, on3;
        std::map<std::string, std::string> registry;
    };
    // Lives in the fixture, so each test starts with an empty record.
    std::vector<NetWrite> netWrites;
};

// Two runs of the menu command each run the dialog modally; the first types a mark and cancels,
// the second still sees ">", so each run loads the stored settings again and the cancelled text
// reaches neither the dialog nor quoteMark.
TEST_F(CfgSetTest, TheSettingsMenuOpensAFreshDialogEachTime)
{
    Launch();
    // The first handler plays the first modal run, the second the next.
    platform.OnModal("CFG_SET", [](ui::Form& f) {
        auto& dlg = static_cast<CFG_SET&>(f);
        dlg.Text1.type("＃");
        dlg.Command2.click();
    });
    platform.OnModal("CFG_SET", [](ui::Form& f) {
        auto& dlg = static_cast<CFG_SET&>(f);
        EXPECT_EQ(dlg.Text1.Text(), ">");
        dlg.userClose();
    });
    app->commands.environmentSettings.Run();
    app->commands.environmentSettings.Run();
    EXPECT_EQ(platform.modalsRun, (std::vector<std::string>{"CFG_SET", "CFG_SET"}));
    EXPECT_EQ(app->shared.quoteMark, ">");
}

TEST_F(CfgSetTest, LoadingFillsEveryControlFromTheSettings)
{
    // The dialog formats this clock into the dated footer caption as YY/MM/DD(weekday) HH:MM.
    platform.now = MakeTime(1997, 5, 3, 9, 0); // a Saturday
    Launch();
    Shared& shared = app->shared;
    // These values are set after Launch and before Open, so loading must read them from Shared.
    shared.honorific = "殿下";
    shared.editorPath = "/usr/bin/vi";
    shared.replyHeadBoard = 1;
    shared.replyHeadHideNumber = 1;
    shared.netSettings.autoBoardList = 0;
    shared.bodyMarkOff2 = 1;
    shared.trimQuoted = 2;
    shared.netSettings.signAlign = 2;
    shared.netSettings.footerOn[2] = 0;
    CFG_SET& dlg = Open();

    EXPECT_EQ(dlg.SSTab1.Tabs(), 6);
    EXPECT_EQ(dlg.SSTab1.TabCaption(3), "フッター");
    EXPECT_EQ(dlg.Label1.Caption(), "/usr/bin/vi");
    // The stored honorific comes first, then the seven fixed ones; here the stored one is not
    // among them, so eight entries.
    EXPECT_EQ(Items(dlg.Combo1), (std::vector<std::string>{"殿下", "さん", "さま", "どの", "くん", "様", "殿", "君"}));
    EXPECT_EQ(dlg.Combo1.Text(), "殿下");
    // Combo2 follows replyHeadBoard = 1 and Combo3 follows replyHeadHideNumber = 1; Combo4 keeps
    // index 0.
    EXPECT_EQ(dlg.Combo2.ListIndex(), 1);
    EXPECT_EQ(dlg.Combo3.ListIndex(), 1);
    EXPECT_EQ(dlg.Combo4.ListIndex(), 0);
    EXPECT_EQ(dlg.Check1.Value(), 1);
    EXPECT_EQ(dlg.Check2.Value(), 0);
    // Stored "off" flags load as unticked boxes: footerOn[2] = 0 gives Check5 = 0 and bodyMarkOff2
    // = 1 gives Check7 = 0, while trimQuoted = 2 still ticks Check9.
    EXPECT_EQ(dlg.Check5.Value(), 0);
    EXPECT_EQ(dlg.Check6.Value(), 1);
    EXPECT_EQ(dlg.Check7.Value(), 0);
    EXPECT_EQ(dlg.Check9.Value(), 1);
    // signAlign 2 selects Option5; Option3, Option4 and Option5 stand for 0, 1 and 2.
    EXPECT_TRUE(dlg.Option5.Value());
    EXPECT_FALSE(dlg.Option3.Value() || dlg.Option4.Value());
    EXPECT_EQ(dlg.Check4.Caption(), "[２行目]　文字列２　97/05/03(土) 09:00 文字列３");
    EXPECT_EQ(dlg.Text7.Text(), "フッター１行目");
    EXPECT_EQ(dlg.Text2.Text(), "TOMAL97");
    // Every preview shows the loaded values at once.
    EXPECT_EQ(dlg.List1.List(0), "KUREN殿下>");
    // Only two marker lines show because the middle one is switched off by bodyMarkOff2.
    EXPECT_EQ(Items(dlg.List4), (std::vector<std::string>{"････････････････････", "････････････････････"}));
    // Combo3 at index 1 empties the number, hence "[]番".
    EXPECT_EQ(dlg.List3.List(0), "　【ボード名[フリートーク]の[]番のZUK03961さんに対するレスポンス】");
    EXPECT_EQ(dlg.List2.ListCount(), 3);
}

// The default honorific さん is also a fixed one, so it sits at index 0 and again at index 1, and
// the count stays eight.
TEST_F(CfgSetTest, AStoredHonorificAmongTheFixedOnesIsListedTwice)
{
    CFG_SET& dlg = Open();
    EXPECT_EQ(dlg.Combo1.List(0), "さん");
    EXPECT_EQ(dlg.Combo1.List(1), "さん");
    EXPECT_EQ(dlg.Combo1.ListCount(), 8);
}

// ---- Quote preview ----

struct QuoteCase {
    const char* mark;
    const char* honorific; // typed into the honorific field
    // Whether Check9, the trim switch, should end up ticked.
    bool trim;
    std::vector<std::string> lines;
};

class QuotePreviewTest : public CfgSetTest, public ::testing::WithParamInterface<QuoteCase> {};

TEST_P(QuotePreviewTest, FollowsTheMarkHonorificAndTrimAsTyped)
{
    const QuoteCase& c = GetParam();
    CFG_SET& dlg = Open();
    dlg.Text1.type(c.mark);
    dlg.Combo1.type(c.honorific);
    // Clicks only when the box differs from the wanted state, so each case sets the state whatever
    // was loaded.
    if (c.trim != (dlg.Check9.Value() == 1)) dlg.Check9.click();
    EXPECT_EQ(Items(dlg.List1), c.lines);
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

TEST_F(CfgSetTest, PickingAnHonorificRefreshesTheQuotePreview)
{
    CFG_SET& dlg = Open();
    // Index 3 is どの: the stored さん, then the fixed さん, さま, どの.
    dlg.Combo1.select(3);
    EXPECT_EQ(dlg.List1.List(0), "KURENどの>");
}

// ---- Header preview ----

struct HeaderCase {
    // Indices to select in Combo2, Combo3 and Combo4; line is the single expected header line.
    int board, number, id;
    const char* line;
};

class HeaderPreviewTest : public CfgSetTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderPreviewTest, JoinsThePiecesWithTheChosenParts)
{
    const HeaderCase& c = GetParam();
    CFG_SET& dlg = Open();
    dlg.Combo2.select(c.board);
    dlg.Combo3.select(c.number);
    dlg.Combo4.select(c.id);
    EXPECT_EQ(Items(dlg.List3), std::vector<std::string>{c.line});
}

// Board index 0 gives FREE, 1 gives フリートーク and 2 nothing; number index 1 and ID index 1 each empty
// their part, and the brackets stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderPreviewTest,
    ::testing::Values(HeaderCase{1, 0, 0, "　【ボード名[フリートーク]の[01234]番のZUK03961さんに対するレスポンス】"},
                      HeaderCase{0, 0, 0, "　【ボード名[FREE]の[01234]番のZUK03961さんに対するレスポンス】"},
                      HeaderCase{2, 1, 1, "　【ボード名[]の[]番のさんに対するレスポンス】"},
                      HeaderCase{0, 1, 0, "　【ボード名[FREE]の[]番のZUK03961さんに対するレスポンス】"},
                      HeaderCase{2, 0, 1, "　【ボード名[]の[01234]番のさんに対するレスポンス】"}));

TEST_F(CfgSetTest, TypingAHeaderPieceRefreshesThePreview)
{
    CFG_SET& dlg = Open();
    dlg.Text3.type("<");
    dlg.Text4.type("/");
    dlg.Text5.type(" ");
    dlg.Text6.type(">");
    // The four typed pieces replace the fixed text: Text3 before the board, Text4 between board
    // and number, Text5 between number and ID, Text6 after the ID.
    EXPECT_EQ(dlg.List3.List(0), "<FREE/01234 ZUK03961>");
}

// A stored board part of 3 matches no Combo2 entry, so nothing is selected and the board shows
// empty; OK then keeps 3 in Shared and under HEDER_BN rather than storing -1.
TEST_F(CfgSetTest, AStoredBoardPartOutOfRangeSelectsNothingAndSurvivesOk)
{
    Launch();
    app->shared.replyHeadBoard = 3;
    CFG_SET& dlg = Open();
    EXPECT_EQ(dlg.Combo2.ListIndex(), -1);
    EXPECT_EQ(dlg.List3.List(0), "　【ボード名[]の[01234]番のZUK03961さんに対するレスポンス】");
    dlg.Command1.click();
    EXPECT_EQ(app->shared.replyHeadBoard, 3);
    EXPECT_EQ(*platform.Setting("HEDER_BN"), "3");
}

// ---- Footer preview ----

struct FooterCase {
    const char* name;
    std::string before;      // text before the date
    std::string after;       // text after the time
    int align;               // stored alignment; 0..2 picks an option
    std::vector<int> blanks; // leading blanks of each dated line
};

// Lets gtest print a failing case by its name instead of the raw struct bytes.
void PrintTo(const FooterCase& c, std::ostream* os) { *os << c.name; }

class FooterPreviewTest : public CfgSetTest, public ::testing::WithParamInterface<FooterCase> {};

// The dated line is before + " 97/05/18(日) 09:00 " + after, where the middle part takes 20 columns
// with 日 as two; e.g. フッター２行目 (14) + 20 + TOMAL97 (7) = 41, so right alignment pads 79 - 41 = 38
// blanks and centring pads 38 / 2 = 19.
TEST_P(FooterPreviewTest, AlignsTheDatedLineWithin79Columns)
{
    const FooterCase& c = GetParam();
    Launch();
    app->shared.netSettings.signAlign = c.align;
    app->shared.netSettings.handle = "くれん";
    CFG_SET& dlg = Open();
    dlg.Text8.type(c.before);
    dlg.Text2.type(c.after);
    std::string dated = c.before + " 97/05/18(日) 09:00 " + c.after;
    std::vector<std::string> expected{"フッター１行目"};
    for (int n : c.blanks) expected.push_back(Blanks(n) + dated);
    expected.push_back("くれん");
    expected.push_back("フッター４行目");
    EXPECT_EQ(Items(dlg.List2), expected);
}

// Chosen so the dated line is exactly 52 + 20 + 7 = 79 columns, and 80 with k53; at 79 or more no
// alignment pads, and at 78 right alignment pads one.
const std::string k52(52, 'a');
const std::string k53(53, 'a');

// With an alignment outside 0..2 no option is selected and the preview shows the dated line three
// times, padded left, centred and right.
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

TEST_F(CfgSetTest, FooterPreviewFollowsTheSwitchesOptionsAndTexts)
{
    CFG_SET& dlg = Open();
    dlg.Option5.click();
    EXPECT_EQ(dlg.List2.List(1), Blanks(38) + "フッター２行目 97/05/18(日) 09:00 TOMAL97");
    dlg.Option3.click();
    EXPECT_EQ(dlg.List2.List(1), "フッター２行目 97/05/18(日) 09:00 TOMAL97");
    dlg.Text7.type("一行目");
    dlg.Text9.type("四行目");
    EXPECT_EQ(dlg.List2.List(0), "一行目");
    EXPECT_EQ(dlg.List2.List(3), "四行目");
    dlg.Check3.click();
    dlg.Check4.click();
    dlg.Check5.click();
    // The handle line stays, with its placeholder for an empty handle.
    EXPECT_EQ(Items(dlg.List2), std::vector<std::string>{"＜＜ハンドルが登録されていません＞＞"});
}

// ---- Body-marker preview ----

TEST_F(CfgSetTest, BodyMarkerPreviewLeavesUntickedLinesOut)
{
    // Text10, Text11 and Text12 are the top, middle and bottom markers, switched by Check6, Check7
    // and Check8; an unticked line leaves the list, and ticking it again brings it back in place.
    CFG_SET& dlg = Open();
    dlg.Text10.type("上");
    dlg.Text11.type("中");
    dlg.Text12.type("下");
    EXPECT_EQ(Items(dlg.List4), (std::vector<std::string>{"上", "中", "下"}));
    dlg.Check7.click();
    EXPECT_EQ(Items(dlg.List4), (std::vector<std::string>{"上", "下"}));
    dlg.Check6.click();
    dlg.Check8.click();
    EXPECT_EQ(dlg.List4.ListCount(), 0);
    dlg.Check7.click();
    EXPECT_EQ(Items(dlg.List4), std::vector<std::string>{"中"});
}

// ---- OK and cancel ----

TEST_F(CfgSetTest, OkStoresEveryControlThenTheRegistryThenTheNetworkFile)
{
    Launch();
    RecordNetFileWrites();
    // An alignment of 7 loads with no option selected, and none is clicked before OK.
    app->shared.netSettings.signAlign = 7;
    CFG_SET& dlg = Open();
    // Queues the path the next file-open dialog returns, so the Command3 browse picks it.
    platform.AnswerOpen("/opt/editor/jed");
    dlg.Command3.click();
    dlg.Text1.type("|");
    dlg.Combo1.type("氏");
    dlg.Check9.click();
    dlg.Text3.type("[");
    dlg.Text4.type("/");
    dlg.Text5.type("#");
    dlg.Text6.type("]");
    dlg.Combo2.select(2);
    dlg.Combo3.select(1);
    dlg.Combo4.select(1);
    dlg.Check1.click();
    dlg.Check2.click();
    dlg.Check3.click();
    dlg.Check5.click();
    dlg.Text7.type("S1");
    dlg.Text8.type("S2");
    dlg.Text2.type("S3");
    dlg.Text9.type("S4");
    dlg.Check6.click();
    dlg.Text11.type("本文");
    // Typing an empty string clears the bottom marker, so ARTIC_M3 is stored as "" rather than
    // left out.
    dlg.Text12.type("");
    dlg.Command1.click();

    EXPECT_FALSE(dlg.Loaded());
    // ARTIC1..3 store "off" flags: Check6 was unticked, giving "1", while the middle and bottom
    // markers stay on, giving "0".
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
    // value_or turns a missing key into a readable failure instead of dereferencing an empty
    // optional.
    for (const auto& [key, value] : expected) EXPECT_EQ(platform.Setting(key).value_or("<none>"), value) << key;
    MainWindow& mdi = app->main();
    EXPECT_EQ(*platform.Setting("Top"), FormatSingle(mdi.Top()));
    // The checked map holds 19 keys and Top makes 20, so the count also pins three further keys
    // not checked one by one.
    EXPECT_EQ(platform.settings.size(), 23u);

    // The network's settings file is rewritten once, after the registry,
    // from the new footer values; no option selected stores right.
    ASSERT_EQ(netWrites.size(), 1u);
    const NetWrite& w = netWrites[0];
    EXPECT_EQ(w.align, 2);
    EXPECT_EQ(w.sign1, "S1");
    EXPECT_EQ(w.sign2, "S2");
    EXPECT_EQ(w.sign3, "S3");
    EXPECT_EQ(w.sign4, "S4");
    // Check3 and Check5 were clicked off, leaving only the dated line on.
    EXPECT_EQ(w.on1, 0);
    EXPECT_EQ(w.on2, 1);
    EXPECT_EQ(w.on3, 0);
    // Equal to the final registry, so the registry was written in full before the network file.
    EXPECT_EQ(w.registry, platform.settings);
    EXPECT_EQ(app->shared.trimQuoted, 1);
    EXPECT_EQ(app->shared.editorPath, "/opt/editor/jed");
}

TEST_F(CfgSetTest, OkStoresThePickedAlignment)
{
    Launch();
    RecordNetFileWrites();
    // OK unloads the dialog, so each round opens a fresh one; each OK rewrites the network file
    // once, three in all.
    for (int pick = 0; pick < 3; ++pick) {
        CFG_SET& dlg = Open();
        ui::OptionButton* options[] = {&dlg.Option3, &dlg.Option4, &dlg.Option5};
        options[pick]->click();
        dlg.Command1.click();
        EXPECT_EQ(app->shared.netSettings.signAlign, pick);
    }
    EXPECT_EQ(netWrites.size(), 3u);
}

// The parameter picks how the dialog is cancelled: true clicks Command2, false closes the window.
class CfgSetCancelTest : public CfgSetTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CfgSetCancelTest, CancelAfterChangingEverythingLeavesBothStoresAsTheyWere)
{
    Launch();
    Shared& shared = app->shared;
    shared.netFile = "NET1.NET";
    std::string netPath = shared.programFolder + "TMNETSET/NET1.NET";
    // A real network file is written so that an unwanted rewrite would show in the bytes as well
    // as in the counter.
    WriteBytes(netPath, Cp932Lines({"Net_nm:ネット", "HOSTTY:0", "SIGN_SEE:1", "SIGN_MOJI1:フッター１行目"}));
    int writes = 0;
    app->hooks.rewriteNetFile = [&] {
        ++writes;
        WriteBytes(netPath, Cp932Lines({"SIGN_SEE:" + std::to_string(shared.netSettings.signAlign)}));
    };
    const std::string fileBefore = ReadBytes(netPath);
    const auto registryBefore = platform.settings;
    // A full copy of Shared, compared field by field after cancelling.
    const Shared before = shared;

    CFG_SET& dlg = Open();
    platform.AnswerOpen("/usr/bin/emacs");
    dlg.Command3.click();
    for (ui::TextBox* t : {&dlg.Text1, &dlg.Text2, &dlg.Text3, &dlg.Text4, &dlg.Text5, &dlg.Text6, &dlg.Text7,
                           &dlg.Text8, &dlg.Text9, &dlg.Text10, &dlg.Text11, &dlg.Text12})
        t->type("changed");
    for (ui::CheckBox* c : {&dlg.Check1, &dlg.Check2, &dlg.Check3, &dlg.Check4, &dlg.Check5, &dlg.Check6, &dlg.Check7,
                            &dlg.Check8, &dlg.Check9})
        c->click();
    dlg.Combo1.type("様々");
    dlg.Combo2.select(2);
    dlg.Combo3.select(1);
    dlg.Combo4.select(1);
    dlg.Option5.click();
    if (GetParam()) dlg.Command2.click();
    else dlg.userClose();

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

INSTANTIATE_TEST_SUITE_P(ButtonOrCloseBox, CfgSetCancelTest, ::testing::Bool());

TEST_F(CfgSetTest, EditorBrowseOffersProgramsFromTheSystemFolder)
{
    CFG_SET& dlg = Open();
    // A cancelled browse leaves the label on the stored editor path.
    platform.AnswerOpen(std::nullopt);
    dlg.Command3.click();
    EXPECT_EQ(dlg.Label1.Caption(), "xdg-open");
    ASSERT_EQ(platform.openDialogs.size(), 1u);
    const ui::FileDialogOptions& o = platform.openDialogs[0];
    EXPECT_EQ(o.title, "ｴﾃﾞｨﾀｰの設定");
    EXPECT_EQ(o.filter, "ﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙ(*.EXE;*.COM)|*.EXE;*.COM|すべてのﾌｧｲﾙ(*.*)|*.*|");
    EXPECT_EQ(o.filterIndex, 1);
    // The program filter, opened first, lists the executable files.
    EXPECT_EQ(o.programFilter, 1);
    // The dialog's flags are passed through unchanged and checked as a number.
    EXPECT_EQ(o.flags, 4100);
    EXPECT_EQ(o.initDir, "/usr/bin");
    // Chosen, it waits for OK.
    platform.AnswerOpen("/usr/bin/nano");
    dlg.Command3.click();
    EXPECT_EQ(dlg.Label1.Caption(), "/usr/bin/nano");
    // A picked program only changes the label; Shared keeps the old path until OK.
    EXPECT_EQ(app->shared.editorPath, "xdg-open");
}

// ---- Full footer display ----

class ImageShowTest : public CfgSetTest {
protected:
    // Opens the full display from the footer tab and plays it.
    void ShowFull(CFG_SET& dlg, std::function<void(IMAGESHOW&)> player)
    {
        // Registered before the click because the modal runs inside Command4's click; when click
        // returns the display is already closed.
        platform.OnModal("IMAGESHOW", [player](ui::Form& f) { player(static_cast<IMAGESHOW&>(f)); });
        dlg.Command4.click();
    }
};

TEST_F(ImageShowTest, ShowsTheFooterUnderTwoRulersAndReplacesRowsAsTyped)
{
    Launch();
    app->shared.netSettings.handle = "くれん";
    app->shared.netSettings.signAlign = 2;
    CFG_SET& dlg = Open();
    ShowFull(dlg, [&](IMAGESHOW& w) {
        EXPECT_EQ(w.Caption(), "サインアップ文字列の確認（全体表示）");
        ASSERT_EQ(w.List1.ListCount(), 6);
        // The tens ruler puts a digit after every nine blanks, 1 to 8, for 80 columns; the next
        // row counts units and also ends at column 80.
        EXPECT_EQ(w.List1.List(0), Blanks(9) + "1" + Blanks(9) + "2" + Blanks(9) + "3" + Blanks(9) + "4" + Blanks(9) +
                                       "5" + Blanks(9) + "6" + Blanks(9) + "7" + Blanks(9) + "8");
        EXPECT_EQ(w.List1.List(1).size(), 80u);
        EXPECT_EQ(w.List1.List(1).substr(70), "1234567890");
        EXPECT_EQ(w.List1.List(2), "フッター１行目");
        EXPECT_EQ(w.List1.List(3), Blanks(38) + "フッター２行目 97/05/18(日) 09:00 TOMAL97");
        EXPECT_EQ(w.List1.List(4), "くれん");
        EXPECT_EQ(w.List1.List(5), "フッター４行目");
        EXPECT_TRUE(w.Command2.Visible());
        EXPECT_TRUE(w.Command4.Visible());
        EXPECT_TRUE(w.Command5.Visible());
        EXPECT_FALSE(w.Text1.Visible() || w.Text2.Visible() || w.Text3.Visible() || w.Command3.Visible());
        // Fixed left edge and centred vertically: Top = (screen height - form height) / 2.
        EXPECT_EQ(w.Left(), 100);
        EXPECT_EQ(w.Top(), (platform.screenHeight - w.Height()) / 2);

        // Editing the handle shows Text1 with the current handle and the save button, and disables
        // the other edit buttons so one row is edited at a time; typing replaces the handle row
        // without changing the row count.
        w.Command2.click();
        EXPECT_EQ(w.EditMode(), 1);
        EXPECT_TRUE(w.Text1.Visible());
        EXPECT_EQ(w.Text1.Text(), "くれん");
        EXPECT_TRUE(w.Command3.Visible());
        EXPECT_FALSE(w.Command4.Enabled());
        EXPECT_FALSE(w.Command5.Enabled());
        w.Text1.type("クレン");
        EXPECT_EQ(w.List1.List(4), "クレン");
        EXPECT_EQ(w.List1.ListCount(), 6);
        w.Command1.click();
    });
    // Cancelled: nothing stored, the preview as before.
    EXPECT_EQ(app->shared.netSettings.handle, "くれん");
    EXPECT_EQ(dlg.List2.List(2), "くれん");
}

struct RowCase {
    bool line1, dated, line4;
    int handleRow;
};

class ImageShowRowTest : public ImageShowTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ImageShowRowTest, EditButtonsAndRowsFollowTheFooterSwitches)
{
    const RowCase& c = GetParam();
    CFG_SET& dlg = Open();
    // The switches start ticked, so one click turns each row off.
    if (!c.line1) dlg.Check3.click();
    if (!c.dated) dlg.Check4.click();
    if (!c.line4) dlg.Check5.click();
    ShowFull(dlg, [&](IMAGESHOW& w) {
        EXPECT_EQ(w.Command4.Visible(), c.line1);
        EXPECT_EQ(w.Command5.Visible(), c.line4);
        EXPECT_EQ(w.List1.List(c.handleRow), "＜＜ハンドルが登録されていません＞＞");
        if (c.line4) {
            w.Command5.click();
            EXPECT_EQ(w.Text3.Text(), "フッター４行目");
            w.Text3.type("最終");
            EXPECT_EQ(w.List1.List(c.handleRow + 1), "最終");
        } else {
            w.Command2.click();
            w.Text1.type("H");
            EXPECT_EQ(w.List1.List(c.handleRow), "H");
        }
        EXPECT_EQ(w.List1.ListCount(), c.handleRow + (c.line4 ? 2 : 1));
        w.userClose();
    });
}

INSTANTIATE_TEST_SUITE_P(Switches, ImageShowRowTest,
                         ::testing::Values(RowCase{true, true, true, 4}, RowCase{false, true, true, 3},
                                           RowCase{false, false, true, 2}, RowCase{true, false, false, 3}));

// Alignment 5 selects no option, so three dated lines fill rows 3 to 5, the right-aligned one
// last, and the handle moves to row 6.
TEST_F(ImageShowTest, WithNoAlignmentChosenTheHandleRowIsBelowAllThreeDatedLines)
{
    Launch();
    app->shared.netSettings.signAlign = 5;
    CFG_SET& dlg = Open();
    ShowFull(dlg, [&](IMAGESHOW& w) {
        ASSERT_EQ(w.List1.ListCount(), 8);
        w.Command2.click();
        w.Text1.type("ハンドル");
        EXPECT_EQ(w.List1.List(6), "ハンドル");
        EXPECT_EQ(w.List1.List(5), Blanks(38) + "フッター２行目 97/05/18(日) 09:00 TOMAL97");
        w.Command1.click();
    });
}

TEST_F(ImageShowTest, SavingAnEmptyHandleRewritesTheNetworkFileAtOnce)
{
    Launch();
    RecordNetFileWrites();
    app->shared.netSettings.handle = "くれん";
    CFG_SET& dlg = Open();
    dlg.Option3.click(); // pending in the settings dialog
    ShowFull(dlg, [&](IMAGESHOW& w) {
        w.Command2.click();
        w.Text1.type("");
        EXPECT_EQ(w.List1.List(4), "");
        // Command3 saves the edited row, writing Shared and the network file at once.
        w.Command3.click();
    });
    EXPECT_EQ(app->shared.netSettings.handle, "");
    ASSERT_EQ(netWrites.size(), 1u);
    EXPECT_EQ(netWrites[0].handle, "");
    EXPECT_EQ(netWrites[0].align, 1); // the alignment still pending is not part of it
    EXPECT_EQ(dlg.List2.List(2), "＜＜ハンドルが登録されていません＞＞");

    // Cancelling the settings afterwards does not undo the save; OK would
    // write the new alignment.
    dlg.Command1.click();
    ASSERT_EQ(netWrites.size(), 2u);
    EXPECT_EQ(netWrites[1].align, 0);
    EXPECT_EQ(netWrites[1].handle, "");
}

TEST_F(ImageShowTest, SavingAFooterLineStoresItAndPutsItIntoTheSettingsDialog)
{
    Launch();
    RecordNetFileWrites();
    CFG_SET& dlg = Open();
    ShowFull(dlg, [&](IMAGESHOW& w) {
        w.Command4.click();
        EXPECT_EQ(w.EditMode(), 2);
        EXPECT_EQ(w.Text2.Text(), "フッター１行目");
        EXPECT_FALSE(w.Command2.Enabled());
        w.Text2.type("新しい一行目");
        EXPECT_EQ(w.List1.List(2), "新しい一行目");
        w.Command3.click();
    });
    EXPECT_EQ(app->shared.netSettings.signText[0], "新しい一行目");
    EXPECT_EQ(dlg.Text7.Text(), "新しい一行目");
    EXPECT_EQ(dlg.List2.List(0), "新しい一行目");
    ASSERT_EQ(netWrites.size(), 1u);
    EXPECT_EQ(netWrites[0].sign1, "新しい一行目");

    ShowFull(dlg, [&](IMAGESHOW& w) {
        w.Command5.click();
        w.Text3.type("新しい四行目");
        w.Command3.click();
    });
    EXPECT_EQ(app->shared.netSettings.signText[3], "新しい四行目");
    EXPECT_EQ(dlg.Text9.Text(), "新しい四行目");
    EXPECT_EQ(dlg.List2.List(3), "新しい四行目");
}

TEST_F(ImageShowTest, CancellingAnEditedFooterLineStoresNothing)
{
    Launch();
    RecordNetFileWrites();
    CFG_SET& dlg = Open();
    ShowFull(dlg, [&](IMAGESHOW& w) {
        w.Command4.click();
        w.Text2.type("捨てる");
        // Command1 in the full display drops the edit, so Shared, the text box and the file stay
        // untouched.
        w.Command1.click();
    });
    EXPECT_EQ(app->shared.netSettings.signText[0], "フッター１行目");
    EXPECT_EQ(dlg.Text7.Text(), "フッター１行目");
    EXPECT_TRUE(netWrites.empty());
}

} // namespace
