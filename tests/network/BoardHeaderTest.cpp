// The board-header test against a sample log and the header editor it
// opens, as reached from a registration dialog.
#include <array>
#include <string>
#include <vector>

#include "app/Sjis.h"
#include "network/BoardHeaderEditor.h"
#include "network/HeaderTestDialog.h"
#include "support/AppFixture.h"
#include "ui/Cp932.h"

using namespace app;
using namespace network;

namespace {

// Pads header models to fixed widths; kBigModel[1] and [5] put ten blanks before the title column
// instead of two, so their kinds differ from [0] and [4] only in that gap.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The 33-character column-title prefix that all eight BIG-Model defaults share; each default adds
// its own title column after it.
const std::string kBig = "-NUM-  -R.DATE- -R.TIME- -SENDER-";
// BIG-Model default headers in kind order; index k is shown as KindLabel(k) and HeaderBox(k).
// These tests tie the article target to kind 0, response to 1, mail to 2, telegram to 3 and
// question to 6, so reordering breaks them.
const std::array<std::string, 8> kBigModel = {
    kBig + "  -CONTENTS-", kBig + Blanks(10) + "-CONTENTS-", kBig + "  -MAIL-",     kBig + "  -TELEGRAM-",
    kBig + "  -TEXT-",     kBig + Blanks(10) + "-TEXT-",     kBig + "  -QUESTION-", kBig + "  -ANSWER-",
};
// ピディウス defaults in the same kind order; the editor shows only kinds 0 to 4, but the test window
// still searches all eight, and entry 6 begins with entry 0's text.
const std::array<std::string, 8> kPidius = {
    "No.    Sender   Handle Name      Title",
    "No.    Sender   Handle Name      Or/Re   Title",
    "M No.  File Name                Sender   R.Date   R.Time   Size      種別",
    "Task  Sender     Handle Name      Recive Date",
    "No.    File Name              Sender   R.Date   R.Time   Size      参照  種別",
    "No.    File Name                Sender   R.Date   R.Time   Size (ﾀﾞﾐｰ0)",
    "No.    Sender   Handle Name      Title      (ﾀﾞﾐｰ1)ダミー行",
    "No.    Sender   Handle Name      Title      (ﾀﾞﾐｰ2)ダミー行",
};

// A line of blanks with the given characters at 1-based columns, then a
// tail.
std::string Cols(std::initializer_list<std::pair<int, char>> marks, const std::string& tail = {})
{
    // A fixed 60-column base of blanks, so a mark's column is also its distance from the line
    // start; every call here passes marks at column 54 or less and no tail.
    std::string line(60, ' ');
    // Columns are 1-based, so {19, '/'} writes index 18.
    for (auto [col, c] : marks) line[static_cast<std::size_t>(col - 1)] = c;
    return line + tail;
}

// A registration dialog that opened the test: its draft (the fixture's)
// and its header-state label.
class FakeRegistration : public ui::Form, public HeaderTestCaller {
public:
    // The form name is what platform.OnModal and platform.modalsRun identify the dialog by, as
    // "AddNetworkDialog" in ADialogThatSteppedAsideIsShownAgainAfterTheTest.
    FakeRegistration(Application& app, const char* name) : ui::Form(app.desktop(), name, ui::FormKind::Dialog) {}
    // Starts at the BIG-Model standard caption, so a cancelled editor shows up as this text being
    // left alone.
    ui::Label headerStateLabel{*this, "headerStateLabel", "BIG-Model 標準設定"};
    // Null until Caller points it at the fixture's draft; Draft() dereferences it, so the header
    // test must not be opened on a dialog Caller has not prepared.
    HeaderDraft* draft = nullptr;

    // The caller window the test flow hides and shows again around its own modal windows.
    ui::Form& Window() override { return *this; }
    HeaderDraft& Draft() override { return *draft; }
    // Where an editor OK reports the header state, such as "非標準" once any compared kind differs
    // from the host's default.
    void SetHeaderStateText(const std::string& text) override { headerStateLabel.SetCaption(text); }
};
// A distinct type per dialog name, so app->form<> and app->loaded<> keep the add dialog and the
// change dialog apart.
class FakeAddNetworkDialog : public FakeRegistration {
public:
    explicit FakeAddNetworkDialog(Application& app) : FakeRegistration(app, "AddNetworkDialog") {}
};
class FakeChangeNetworkDialog : public FakeRegistration {
public:
    explicit FakeChangeNetworkDialog(Application& app) : FakeRegistration(app, "ChangeNetworkDialog") {}
};

// Every test opens the header test through app->hooks.openHeaderTest with a fake registration
// dialog and drives the modal windows through platform handlers.
class BoardHeaderTest : public AppFixture {
protected:
    // The registration draft of a network of the given host with its
    // default headers, and a sample log.
    void Prepare(HostType host, const std::vector<std::string>& sample)
    {
        // Relaunches on each call; RestoreDefaultGivesEachHostsHeaders calls Prepare once per host
        // in one test.
        Launch();
        draft.hostType = host;
        // Any host other than ピディウス gets the BIG-Model defaults.
        draft.listHeader = host == HostType::Pidius ? kPidius : kBigModel;
        draft.testLogFile = dir.path() + "logs/SAMPLE.LOG";
        // The sample is written in CP932, so the progress maximum checked later counts bytes, not
        // characters.
        WriteBytes(draft.testLogFile, Cp932Lines(sample));
    }

    // The add dialog (caller 1) or the view-and-change dialog (caller 0),
    // working on the draft; shown when it was not open yet.
    FakeRegistration& Caller(int caller)
    {
        // Asked before form<> below, so the answer reflects whether the test itself loaded the
        // dialog.
        const bool open = caller == 1 ? app->loaded<FakeAddNetworkDialog>() != nullptr
                                      : app->loaded<FakeChangeNetworkDialog>() != nullptr;
        // Both branches are cast to the shared base so that the conditional has one type.
        FakeRegistration& dialog = caller == 1 ? static_cast<FakeRegistration&>(app->form<FakeAddNetworkDialog>())
                                               : static_cast<FakeRegistration&>(app->form<FakeChangeNetworkDialog>());
        // Pointed at the draft on every call, so a dialog that is already loaded also works on
        // this fixture's draft.
        dialog.draft = &draft;
        // An already loaded dialog keeps the visibility the test gave it; a hidden one is shown
        // again only by the flow after the test, as a modal.
        if (!open) dialog.Show();
        return dialog;
    }

    // Runs the test from the add dialog (caller 1) or the view-and-change
    // dialog (caller 0); the player plays the test window.
    void RunTest(int caller, std::function<void(HeaderTestDialog&)> player,
                 std::function<void(BoardHeaderEditor&)> editor = {})
    {
        // The player is captured by value because the handler is stored by the platform and runs
        // after this frame is gone.
        platform.OnModal("HeaderTestDialog", [player](ui::Form& f) { player(static_cast<HeaderTestDialog&>(f)); });
        // Without an editor player, any BoardHeaderEditor handler the test registered itself stays
        // in force, as the one BigModelVerdictsAndCandidates registers inside its player.
        if (editor)
            platform.OnModal("BoardHeaderEditor",
                             [editor](ui::Form& f) { editor(static_cast<BoardHeaderEditor&>(f)); });
        // Returns only after the whole chain of modal windows it opens has been played.
        app->hooks.openHeaderTest(Caller(caller));
    }

    // Runs the test, then the change command, and plays the editor.
    void RunEditor(int caller, std::function<void(BoardHeaderEditor&)> player)
    {
        RunTest(
            caller,
            [](HeaderTestDialog& t) {
                // Start comes first because the change-headers button stays hidden until a run has
                // finished.
                t.startButton.click();
                t.changeHeadersButton.click();
            },
            player);
    }

    static std::vector<std::string> Candidates(BoardHeaderEditor& e)
    {
        std::vector<std::string> out;
        // Items in the combo's own order, which is file order after equal neighbours are
        // collapsed.
        for (int i = 0; i < e.candidateCombo.ListCount(); ++i) out.push_back(e.candidateCombo.List(i));
        return out;
    }

    // Owned by the fixture, so it outlives the dialogs; tests read it after an editor OK to see
    // what was written back.
    HeaderDraft draft;
};

// A BIG-Model sample: board and mail lists, each entry under its column
// titles or under another entry.
const std::vector<std::string> kBigSample = {
    "00000  97/05/02 08:00:00 ZUK03961  冒頭の記事（上に行がない）",
    kBigModel[0],
    "00001  97/05/03 09:00:00 ZUK03961  最初の記事",
    kBigModel[0],
    "00002  97/05/03 09:05:00 ZUK03961  二つ目",
    "00003  97-05-03 09:06:00 ABC00001  三つ目（上は記事の行）",
    kBigModel[2] + " ",
    "00001  97/05/04 10:00:00 ABC00001  メール",
    "短い行",
    "00002  97/05/04 10:01:00 ABC00001  メール２",
    kBigModel[0],
    "00004  97/05/05 11:00:00 ZUK03961  四つ目",
};

TEST_F(BoardHeaderTest, BigModelVerdictsAndCandidates)
{
    Prepare(HostType::BigModel, kBigSample);
    // Caller 1, the add dialog, which is not loaded yet and so is shown first.
    RunTest(1, [&](HeaderTestDialog& t) {
        EXPECT_EQ(t.Caption(), "ﾎﾞｰﾄﾞﾍｯﾀﾞｰ設定のﾃｽﾄ");
        EXPECT_EQ(t.sampleLogLabel.Caption(), draft.testLogFile);
        EXPECT_TRUE(t.startButton.Visible());
        // Before a run, only the start button is offered.
        EXPECT_FALSE(t.closeButton.Visible() || t.changeHeadersButton.Visible() || t.progressBar.Visible());
        for (int k = 0; k < 8; ++k) EXPECT_TRUE(t.KindLabel(k).Visible());

        t.startButton.click();
        for (int k = 0; k < 8; ++k) {
            // Kind 2 counts as found although the sample line has an extra trailing blank.
            bool found = k == 0 || k == 2;
            EXPECT_EQ(t.ResultLabel(k).Caption(), found ? "「設定」検出" : "- 未検出 -") << k;
            EXPECT_EQ(t.ResultLabel(k).BackColor(), found ? 0x00FF00 : 0xFFFF00) << k;
            EXPECT_EQ(t.KindLabel(k).BackColor(), found ? 0x00FF00 : ui::kDefaultColor) << k;
        }
        EXPECT_EQ(t.verdictLabel.Caption(), "現在の設定でいいと思います。");
        // After the run, start is gone and only close and change-headers remain.
        EXPECT_FALSE(t.startButton.Visible());
        EXPECT_TRUE(t.closeButton.Visible() && t.changeHeadersButton.Visible());
        EXPECT_FALSE(t.progressBar.Visible());
        // The bar is hidden and reset to its minimum once the run ends.
        EXPECT_EQ(t.progressBar.Value(), t.progressBar.Min());
        EXPECT_EQ(t.progressBar.Max(), static_cast<int>(ReadBytes(draft.testLogFile).size()) + 20);
        EXPECT_EQ(t.MousePointer(), ui::kPointerDefault);

        // The lines above entries 1, 3, 6 and 10 are kind 0, kind 0, kind 2 plus a blank, and kind
        // 0; the first two are equal neighbours and merge, so three candidates remain.
        platform.OnModal("BoardHeaderEditor", [&](ui::Form& f) {
            auto& e = static_cast<BoardHeaderEditor&>(f);
            // Equal neighbours collapse; the entry under an entry, the
            // short line and the entry at the very top give nothing.
            EXPECT_EQ(Candidates(e), (std::vector<std::string>{kBigModel[0], kBigModel[2] + " ", kBigModel[0]}));
            EXPECT_EQ(e.candidateCountLabel.Caption(), "ボードヘッダーの候補数： 3");
            // The first candidate is preselected.
            EXPECT_EQ(e.candidateCombo.ListIndex(), 0);
            for (int k = 0; k < 8; ++k) {
                // The boxes start from the draft, which Prepare filled with the defaults.
                EXPECT_EQ(e.HeaderBox(k).Text(), kBigModel[static_cast<std::size_t>(k)]);
                // The editor marks the same kinds that the test run found.
                EXPECT_EQ(e.KindLabel(k).BackColor(), k == 0 || k == 2 ? 0x00FF00 : ui::kDefaultColor);
            }
            e.cancelButton.click();
        });
        // Change-headers opens the editor modally from inside the test window's own modal.
        t.changeHeadersButton.click();
        // The test window is unloaded by the time the editor returns.
        EXPECT_FALSE(t.Loaded());
    });
    // The add dialog was visible the whole time, so it is never shown again as a modal.
    EXPECT_EQ(platform.modalsRun, (std::vector<std::string>{"HeaderTestDialog", "BoardHeaderEditor"}));
}

// A ピディウス sample with each of the four entry shapes; line 10 has two.
const std::vector<std::string> kPidiusSample = {
    ";FREE フリートーク",                                                                           // 0
    kPidius[0],                                                                                     // 1
    std::string(43, '-'),                                                                           // 2
    "00012  ZUK03961 くれん           テスト",                                                      // 3
    Blanks(16) + "97/05/03 09:00:00",                                                               // 4: shape 1 -> 1
    kPidius[2],                                                                                     // 5
    std::string(73, '-'),                                                                           // 6
    Cols({{42, '/'}, {45, '/'}, {51, ':'}, {54, ':'}}),                                             // 7: shape 3 -> 5
    "CANDIDATE LINE EIGHT 0123456789 0123456789",                                                   // 8
    "",                                                                                             // 9
    Cols({{19, '/'}, {22, '/'}, {28, ':'}, {31, ':'}, {42, '/'}, {45, '/'}, {51, ':'}, {54, ':'}}), // 10 -> 7, 8
    Cols({{19, '-'}, {22, '-'}, {28, ':'}, {31, ':'}}),                                             // 11: shape 2 -> 8
    Cols({{33, '/'}, {36, '/'}, {42, ':'}, {45, ':'}}),                                             // 12: shape 4 -> 10
};

TEST_F(BoardHeaderTest, PidiusVerdictsAndCandidatesOfEveryShape)
{
    Prepare(HostType::Pidius, kPidiusSample);
    // Caller 0, the view-and-change dialog.
    RunEditor(0, [&](BoardHeaderEditor& e) {
        EXPECT_EQ(Candidates(e), (std::vector<std::string>{kPidius[0], kPidius[2], kPidiusSample[7], kPidiusSample[8],
                                                           kPidiusSample[10]}));
        // For ピディウス, kinds 5 to 7 have no box, label or target option in the editor.
        for (int k = 5; k < 8; ++k) {
            EXPECT_FALSE(e.HeaderBox(k).Visible());
            EXPECT_FALSE(e.KindLabel(k).Visible());
            EXPECT_FALSE(e.TargetOption(k).Visible());
        }
        e.cancelButton.click();
    });
}

TEST_F(BoardHeaderTest, PidiusHidesKindsFiveToSevenButTestsThemAll)
{
    Prepare(HostType::Pidius, {kPidius[0], kPidius[6] + " 余分"});
    RunTest(1, [&](HeaderTestDialog& t) {
        // These kinds are hidden before the run, yet their results are still computed, as kind 6
        // shows.
        for (int k = 5; k < 8; ++k) {
            EXPECT_FALSE(t.KindLabel(k).Visible());
            EXPECT_FALSE(t.ResultLabel(k).Visible());
        }
        t.startButton.click();
        // "No.    Sender   Handle Name      Title" begins line 2 as well.
        EXPECT_EQ(t.ResultLabel(0).Caption(), "「設定」検出");
        EXPECT_EQ(t.ResultLabel(6).Caption(), "「設定」検出");
        // Kind 1 begins with kind 0's text but is longer, so neither line begins with it.
        EXPECT_EQ(t.ResultLabel(1).Caption(), "- 未検出 -");
        t.closeButton.click();
    });
}

TEST_F(BoardHeaderTest, AnEmptySampleFindsNothingAndOffersNoCandidate)
{
    // A sample file with no lines at all.
    Prepare(HostType::BigModel, {});
    // Kind 3 is emptied to show that even an empty header is not found when the file has no line.
    draft.listHeader[3] = ""; // an empty header needs at least one line
    // Queues the OK for the information box that the copy raises.
    platform.Answer(ui::kAnswerOk);
    RunEditor(1, [&](BoardHeaderEditor& e) {
        EXPECT_EQ(e.candidateCombo.ListCount(), 0);
        EXPECT_EQ(e.candidateCountLabel.Caption(), "ボードヘッダーの候補数： 0");
        // With no candidate, copying only shows the guidance message; box 0 keeps its text.
        e.copyCandidateButton.click();
        EXPECT_EQ(platform.messages.back().prompt,
                  "【ボードヘッダー候補】がありません。ログファイル中から自動抽出できませんでした。");
        EXPECT_EQ(platform.messages.back().style, ui::kMbInformation);
        EXPECT_EQ(platform.messages.back().title, "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ");
        EXPECT_EQ(e.HeaderBox(0).Text(), kBigModel[0]);
        e.cancelButton.click();
    });
    // The test window is gone; look at it through a second run.
    RunTest(1, [&](HeaderTestDialog& t) {
        t.startButton.click();
        for (int k = 0; k < 8; ++k) EXPECT_EQ(t.ResultLabel(k).Caption(), "- 未検出 -");
        // With nothing found, the verdict asks for a change.
        EXPECT_EQ(t.verdictLabel.Caption(), "変更が必要です。");
        t.closeButton.click();
    });
}

TEST_F(BoardHeaderTest, AnEmptyHeaderIsFoundInAnySampleWithALine)
{
    // One line, "x", which begins with no default header.
    Prepare(HostType::BigModel, {"x"});
    draft.listHeader[3] = "";
    RunTest(1, [&](HeaderTestDialog& t) {
        t.startButton.click();
        // An empty header counts as found once there is at least one line.
        EXPECT_EQ(t.ResultLabel(3).Caption(), "「設定」検出");
        EXPECT_EQ(t.ResultLabel(0).Caption(), "- 未検出 -");
        // The window's close box, not the close button.
        t.userClose();
    });
}

TEST_F(BoardHeaderTest, WorksOnTheRegistrationDraftNeverOnTheActiveNetwork)
{
    Prepare(HostType::BigModel, kBigSample);
    Shared& shared = app->shared;
    // The active network is set to differ from the draft on purpose: its kind 1 equals kind 0 of
    // the sample, so the editor would mark kind 1 if it read these settings.
    shared.netSettings.hostType = HostType::Pidius;
    shared.netSettings.listHeader = kPidius;
    shared.netSettings.listHeader[1] = kBigModel[0]; // would be found in the sample
    // Kind 0 of the draft no longer begins any sample line, so its label stays unmarked.
    draft.listHeader[0] = "-NUM- changed";
    RunEditor(1, [&](BoardHeaderEditor& e) {
        EXPECT_EQ(e.KindLabel(0).BackColor(), ui::kDefaultColor);
        EXPECT_EQ(e.KindLabel(1).BackColor(), ui::kDefaultColor);
        EXPECT_EQ(e.KindLabel(2).BackColor(), 0x00FF00);
        EXPECT_EQ(e.HeaderBox(0).Text(), "-NUM- changed");
        // Candidate 1 is the kind-2 line with a trailing blank; the mail target makes box 2 the
        // one that is copied into.
        e.candidateCombo.select(1);
        e.mailTargetOption.click();
        e.copyCandidateButton.click();
        EXPECT_EQ(e.HeaderBox(2).Text(), kBigModel[2] + " ");
        // OK writes back only to the draft; the checks below find the shared settings untouched.
        e.okButton.click();
    });
    EXPECT_EQ(draft.listHeader[2], kBigModel[2] + " ");
    EXPECT_EQ(shared.netSettings.hostType, HostType::Pidius);
    EXPECT_EQ(shared.netSettings.listHeader[0], kPidius[0]);
    EXPECT_EQ(shared.netSettings.listHeader[1], kBigModel[0]);
    EXPECT_EQ(shared.netSettings.listHeader[2], kPidius[2]);
}

TEST_F(BoardHeaderTest, ALongSampleKeepsEveryCandidate)
{
    std::vector<std::string> sample;
    // Each title line sits above an entry and every title differs, so no neighbours merge and all
    // 5000 stay.
    const int entries = 5000;
    for (int i = 0; i < entries; ++i) {
        char title[64];
        // The zero-padded index makes every title distinct, 00000 to 04999.
        std::snprintf(title, sizeof title, "TITLE LINE %05d ........................", i);
        sample.push_back(title);
        sample.push_back("00001  97/05/03 09:00:00 ZUK03961  本文");
    }
    Prepare(HostType::BigModel, sample);
    RunEditor(1, [&](BoardHeaderEditor& e) {
        EXPECT_EQ(e.candidateCombo.ListCount(), entries);
        EXPECT_EQ(e.candidateCountLabel.Caption(), "ボードヘッダーの候補数： 5000");
        EXPECT_EQ(e.candidateCombo.List(entries - 1), "TITLE LINE 04999 ........................");
        e.cancelButton.click();
    });
}

TEST_F(BoardHeaderTest, ASampleThatIsGoneIsReported)
{
    Prepare(HostType::BigModel, kBigSample);
    // The file is removed after Prepare wrote it, so the run meets a missing sample.
    std::remove(draft.testLogFile.c_str());
    // Queues the OK for the error box.
    platform.Answer(ui::kAnswerOk);
    RunTest(1, [&](HeaderTestDialog& t) {
        t.startButton.click();
        // A failed run leaves start visible, with the bar hidden and the pointer reset, so the run
        // can be tried again.
        EXPECT_TRUE(t.startButton.Visible());
        EXPECT_FALSE(t.progressBar.Visible());
        EXPECT_EQ(t.MousePointer(), ui::kPointerDefault);
        t.userClose();
    });
    ASSERT_EQ(platform.messages.size(), 1u);
    // Only the file name in the message is pinned down, not its wording.
    EXPECT_NE(platform.messages[0].prompt.find("SAMPLE.LOG"), std::string::npos);
}

// ---- The header editor ----

TEST_F(BoardHeaderTest, EditorOkReportsTheStateToTheAddDialog)
{
    Prepare(HostType::BigModel, kBigSample);
    // Shown by the test, so Caller finds it loaded and does not show it again.
    FakeAddNetworkDialog& add = app->form<FakeAddNetworkDialog>();
    add.Show();
    RunEditor(1, [&](BoardHeaderEditor& e) {
        // The article target, kind 0, is selected when the editor opens.
        EXPECT_TRUE(e.articleTargetOption.Value());
        // The selected target's box is 0xFFFFFF and the others are 0xC0C0C0.
        EXPECT_EQ(e.HeaderBox(0).BackColor(), 0xFFFFFF);
        EXPECT_EQ(e.HeaderBox(1).BackColor(), 0xC0C0C0);
        e.HeaderBox(1).type(kBigModel[1] + "X");
        e.okButton.click();
    });
    // Any compared kind that differs from the default gives "非標準"; for BIG-Model the caption
    // carries no host name.
    EXPECT_EQ(add.headerStateLabel.Caption(), "非標準");
    EXPECT_EQ(draft.listHeader[1], kBigModel[1] + "X");

    // Restoring the default brings the standard state back.
    RunEditor(1, [&](BoardHeaderEditor& e) {
        // A second editor starts from the draft, so it shows the previous edit.
        EXPECT_EQ(e.HeaderBox(1).Text(), kBigModel[1] + "X");
        e.responseTargetOption.click();
        // Restore applies only to the selected target, here kind 1.
        e.restoreDefaultButton.click();
        e.okButton.click();
    });
    // All kinds equal the defaults again, so the standard caption comes back.
    EXPECT_EQ(add.headerStateLabel.Caption(), "BIG-Model 標準設定");
    EXPECT_EQ(draft.listHeader, kBigModel);
    // The dialog never stepped aside, so it is not shown again.
    EXPECT_EQ(platform.modalsRun, (std::vector<std::string>{"HeaderTestDialog", "BoardHeaderEditor", "HeaderTestDialog",
                                                            "BoardHeaderEditor"}));
}

TEST_F(BoardHeaderTest, EditorOkWithEmptyBoxesShowsThemRedAndStaysOpen)
{
    Prepare(HostType::BigModel, kBigSample);
    FakeChangeNetworkDialog& change = app->form<FakeChangeNetworkDialog>();
    change.Show();
    RunEditor(0, [&](BoardHeaderEditor& e) {
        // Boxes 3 and 6 are emptied while the article target is still selected.
        e.HeaderBox(3).type("");
        e.HeaderBox(6).type("");
        // An OK with empty boxes is refused: the editor stays open, the empty boxes turn 0xFF0000,
        // and neither the draft nor the caller's label changes.
        e.okButton.click();
        EXPECT_TRUE(e.Loaded() && e.Visible());
        EXPECT_EQ(e.HeaderBox(3).BackColor(), 0xFF0000);
        EXPECT_EQ(e.HeaderBox(6).BackColor(), 0xFF0000);
        EXPECT_EQ(e.HeaderBox(0).BackColor(), 0xFFFFFF);
        EXPECT_EQ(change.headerStateLabel.Caption(), "BIG-Model 標準設定");
        EXPECT_EQ(draft.listHeader[3], kBigModel[3]);

        // The next choice of a target clears the red.
        e.telegramTargetOption.click();
        EXPECT_EQ(e.HeaderBox(3).BackColor(), 0xFFFFFF);
        EXPECT_EQ(e.HeaderBox(6).BackColor(), 0xC0C0C0);
        EXPECT_FALSE(e.articleTargetOption.Value());
        // Refills only box 3, the telegram kind; box 6 is still empty until the question box is
        // typed into.
        e.restoreDefaultButton.click();
        e.questionTargetOption.click();
        e.HeaderBox(6).type("-NUM- my question");
        e.okButton.click();
        EXPECT_FALSE(e.Loaded());
    });
    // Kind 6 now differs from its default.
    EXPECT_EQ(change.headerStateLabel.Caption(), "非標準");
    EXPECT_EQ(draft.listHeader[3], kBigModel[3]);
    EXPECT_EQ(draft.listHeader[6], "-NUM- my question");
}

TEST_F(BoardHeaderTest, PidiusEditorComparesOnlyKindsZeroToFour)
{
    Prepare(HostType::Pidius, kPidiusSample);
    // Kind 5 is one of the hidden ピディウス kinds.
    draft.listHeader[5] = "";
    FakeChangeNetworkDialog& change = app->form<FakeChangeNetworkDialog>();
    change.Show();
    RunEditor(0, [&](BoardHeaderEditor& e) {
        e.okButton.click(); // the hidden empty box of kind 5 does not count
        EXPECT_FALSE(e.Loaded());
    });
    // For ピディウス the caption names the host.
    EXPECT_EQ(change.headerStateLabel.Caption(), "ピディウス 標準設定");
    // The editor leaves the hidden kind 5 as the draft had it.
    EXPECT_EQ(draft.listHeader[5], "");

    RunEditor(0, [&](BoardHeaderEditor& e) {
        // Kind 0 is compared, so changing it makes the state non-standard.
        e.HeaderBox(0).type("No. Sender");
        e.okButton.click();
    });
    EXPECT_EQ(change.headerStateLabel.Caption(), "ピディウス 非標準");
}

TEST_F(BoardHeaderTest, RestoreDefaultGivesEachHostsHeaders)
{
    for (HostType host : {HostType::BigModel, HostType::Pidius}) {
        // Prepare relaunches, so each host gets a fresh editor.
        Prepare(host, {});
        const bool pidius = host == HostType::Pidius;
        const int rows = pidius ? 5 : 8;
        // Shift_JIS byte lengths of each default; for example kBigModel[0] is the 33-byte prefix
        // plus "  -CONTENTS-", 12 more, giving 45, and kBigModel[1] is 33 + 10 + 10 = 53.
        const std::vector<int> bytes =
            pidius ? std::vector<int>{38, 46, 73, 45, 77} : std::vector<int>{45, 53, 41, 45, 41, 49, 45, 43};
        RunEditor(1, [&](BoardHeaderEditor& e) {
            for (int k = 0; k < rows; ++k) {
                // Selects kind k, empties its box, and restores it, so the text checked can only
                // come from the restore.
                e.TargetOption(k).click();
                e.HeaderBox(k).type("");
                e.restoreDefaultButton.click();
                const auto& expected = pidius ? kPidius : kBigModel;
                EXPECT_EQ(e.HeaderBox(k).Text(), expected[static_cast<std::size_t>(k)]) << pidius << " " << k;
                EXPECT_EQ(SjisLength(e.HeaderBox(k).Text()), bytes[static_cast<std::size_t>(k)]) << pidius << " " << k;
            }
            e.cancelButton.click();
        });
    }
}

TEST_F(BoardHeaderTest, CancelAfterCopyingLeavesTheHeadersAsBefore)
{
    Prepare(HostType::BigModel, kBigSample);
    FakeAddNetworkDialog& add = app->form<FakeAddNetworkDialog>();
    add.Show();
    RunEditor(1, [&](BoardHeaderEditor& e) {
        // The response target is kind 1; the copy writes the preselected candidate 0, kind 0's
        // text, into box 1.
        e.responseTargetOption.click();
        e.copyCandidateButton.click();
        EXPECT_EQ(e.HeaderBox(1).Text(), kBigModel[0]);
        // The close box discards the copy: the draft and the caption stay as they were.
        e.userClose();
    });
    EXPECT_EQ(draft.listHeader, kBigModel);
    EXPECT_EQ(add.headerStateLabel.Caption(), "BIG-Model 標準設定");
}

TEST_F(BoardHeaderTest, ADialogThatSteppedAsideIsShownAgainAfterTheTest)
{
    Prepare(HostType::BigModel, kBigSample);
    FakeAddNetworkDialog& add = app->form<FakeAddNetworkDialog>();
    // Hidden while loaded, so Caller does not show it; the flow shows it again as a modal after
    // the test.
    add.Hide();
    platform.OnModal("HeaderTestDialog", [](ui::Form& f) {
        auto& t = static_cast<HeaderTestDialog&>(f);
        t.startButton.click();
        t.changeHeadersButton.click();
    });
    platform.OnModal("BoardHeaderEditor", [](ui::Form& f) {
        auto& e = static_cast<BoardHeaderEditor&>(f);
        // Just "-NUM-" differs from the default, so the state becomes non-standard.
        e.HeaderBox(0).type("-NUM-");
        e.okButton.click();
    });
    // The dialog comes back already carrying the new state; hiding it ends its modal, so
    // openHeaderTest returns.
    platform.OnModal("AddNetworkDialog", [](ui::Form& f) {
        EXPECT_EQ(static_cast<FakeAddNetworkDialog&>(f).headerStateLabel.Caption(), "非標準");
        f.Hide();
    });
    app->hooks.openHeaderTest(Caller(1));
    EXPECT_EQ(platform.modalsRun,
              (std::vector<std::string>{"HeaderTestDialog", "BoardHeaderEditor", "AddNetworkDialog"}));

    // Closing the test without the editor returns as well; the editor
    // loaded only to mark the kinds found does not stay behind.
    platform.OnModal("HeaderTestDialog", [](ui::Form& f) {
        auto& t = static_cast<HeaderTestDialog&>(f);
        t.startButton.click();
        // Close instead of change-headers.
        t.closeButton.click();
    });
    platform.OnModal("AddNetworkDialog", [](ui::Form& f) { f.Hide(); });
    app->hooks.openHeaderTest(Caller(1));
    // The editor is not left loaded even though the run marked the kinds it found.
    EXPECT_EQ(app->loaded<BoardHeaderEditor>(), nullptr);
    EXPECT_EQ(platform.modalsRun.back(), "AddNetworkDialog");
}

} // namespace
