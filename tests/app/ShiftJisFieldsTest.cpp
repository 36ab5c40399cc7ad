// The text boxes whose text goes into a Shift-JIS file (titles, handles,
// IDs, board symbols and names, group names, the settings of the network
// list and the settings file, the templates of the compositions, the U
// command script) take only characters with a CP932 form, typed or pasted,
// and say which one they refused.
#include <functional>
#include <string>
#include <vector>

#include "addressing/GroupDialogs.h"
#include "addressing/GroupFiles.h"
#include "addressing/GroupMaintenance.h"
#include "addressing/IdListMaintenance.h"
#include "addressing/MissingIdsDialog.h"
#include "addressing/RecipientDialog.h"
#include "app/EnvironmentSettings.h"
#include "app/FullFooterDialog.h"
#include "app/Sjis.h"
#include "network/AddNetworkDialog.h"
#include "network/BoardHeaderEditor.h"
#include "network/BoardListMaintenance.h"
#include "network/ChangeNetworkDialog.h"
#include "network/MissingBoardsDialog.h"
#include "network/UCommandScriptDialog.h"
#include "support/AppFixture.h"
#include "ui/Cp932.h"
#include "ui/TextBox.h"
#include "writer/TitleDialogs.h"

namespace {

// One window under test: a name for the trace, a way to load it from the application, and its text
// boxes by name.
struct Dialog {
    const char* name;
    std::function<ui::Form&(app::Application&)> load;
    std::vector<const char*> boxes; // every text box of the window
};

// Built once on first call and shared by every test. Each entry's load returns the loaded form,
// which the caller must Unload.
const std::vector<Dialog>& Dialogs()
{
    static const std::vector<Dialog> dialogs = {
        {"TitleChangeDialog",
         [](app::Application& a) -> ui::Form& { return a.form<writer::TitleChangeDialog>(); },
         {"titleBox"}},
        {"TitleEntryDialog",
         [](app::Application& a) -> ui::Form& { return a.form<writer::TitleEntryDialog>(); },
         {"titleBox"}},
        {"BoardListMaintenance",
         [](app::Application& a) -> ui::Form& { return a.form<network::BoardListMaintenance>(); },
         {"boardNameBox", "symbolBox", "levelBox"}},
        {"MissingBoardsDialog",
         [](app::Application& a) -> ui::Form& { return a.form<network::MissingBoardsDialog>(); },
         {"boardNameBox", "levelBox"}},
        {"AddNetworkDialog",
         [](app::Application& a) -> ui::Form& { return a.form<network::AddNetworkDialog>(); },
         {"nameBox", "handleBox", "uploadFileBox", "logFolderBox", "endMarkerBox"}},
        {"ChangeNetworkDialog",
         [](app::Application& a) -> ui::Form& { return a.form<network::ChangeNetworkDialog>(); },
         {"nameBox", "handleBox", "uploadFileBox", "logFolderBox", "endMarkerBox"}},
        {"BoardHeaderEditor",
         [](app::Application& a) -> ui::Form& { return a.form<network::BoardHeaderEditor>(); },
         {"articleHeaderBox", "responseHeaderBox", "mailHeaderBox", "telegramHeaderBox", "softwareHeaderBox",
          "softwareResponseHeaderBox", "questionHeaderBox", "answerHeaderBox"}},
        {"UCommandScriptDialog",
         [](app::Application& a) -> ui::Form& { return a.form<network::UCommandScriptDialog>(); },
         {"profileBox", "yearBox", "monthBox", "dayBox", "hourBox", "minuteBox", "secondBox"}},
        {"IdListMaintenance",
         [](app::Application& a) -> ui::Form& { return a.form<addressing::IdListMaintenance>(); },
         {"handleBox", "newIdBox"}},
        {"MissingIdsDialog",
         [](app::Application& a) -> ui::Form& { return a.form<addressing::MissingIdsDialog>(); },
         {"handleBox"}},
        {"GroupMaintenance",
         [](app::Application& a) -> ui::Form& { return a.form<addressing::GroupMaintenance>(); },
         {"renameBox", "idBox"}},
        {"GroupNamePrompt",
         [](app::Application& a) -> ui::Form& { return a.form<addressing::GroupNamePrompt>(); },
         {"nameBox"}},
        {"RecipientDialog",
         [](app::Application& a) -> ui::Form& { return a.form<addressing::RecipientDialog>(); },
         {"typedIdBox"}},
        {"EnvironmentSettings",
         [](app::Application& a) -> ui::Form& { return a.form<app::EnvironmentSettings>(); },
         {"quoteMarkBox", "footerDateSuffixBox", "replyHead1Box", "replyHead2Box", "replyHead3Box", "replyHead4Box",
          "footerLine1Box", "footerDatePrefixBox", "footerLine4Box", "bodyMark1Box", "bodyMark2Box", "bodyMark3Box"}},
        {"FullFooterDialog",
         [](app::Application& a) -> ui::Form& { return a.form<app::FullFooterDialog>(); },
         {"handleBox", "firstLineBox", "lastLineBox"}},
    };
    return dialogs;
}

// Encodes one code point as UTF-8 through the CP932 helper, giving both the text a box holds and
// the character a refusal message quotes.
std::string Utf8(char32_t c)
{
    std::string s;
    ui::cp932::AppendUtf8(s, c);
    return s;
}

class ShiftJisFieldsTest : public AppFixture {
protected:
    // Starts the program and makes a BigModel network named TESTNET the active one. It then writes
    // that network's board list, ID list and group index in CP932, so the windows that read them
    // find one board, one ID and one group.
    void SetUp() override
    {
        Launch();
        app::Shared& shared = app->shared;
        shared.netSettings.hostType = app::HostType::BigModel;
        shared.netBaseName = "TESTNET";
        shared.netFile = "TESTNET.NET";
        shared.netActive = 1;
        shared.boardListPath = shared.programFolder + "TMNETSET/TESTNET.BOD";
        shared.idListPath = shared.programFolder + "TMNETSET/TESTNET.IDL";
        shared.groupIndexPath = shared.programFolder + "TMNETSET/TESTNET.DOH";
        WriteBytes(shared.boardListPath, Cp932Lines({";FREE", "雑談"}));
        WriteBytes(shared.idListPath, Cp932Lines({"DUMY1 ダミー"}));
        // The group index line comes from GroupIndexEntry::Line, so its layout matches what the
        // group code itself writes.
        WriteBytes(shared.groupIndexPath, Cp932Lines({addressing::GroupIndexEntry{"営業部", "EIGYO.MGP"}.Line()}));
    }

    // Finds a text box by control name; a control of another kind with that name is skipped.
    // nullptr means no such box, and the caller asserts against it.
    static ui::TextBox* Box(ui::Form& form, const std::string& name)
    {
        for (ui::Control* c : form.Controls())
            if (c->Name() == name && c->Kind() == ui::ControlKind::TextBox) return static_cast<ui::TextBox*>(c);
        return nullptr;
    }

    // The message boxes since the last call, each its text and whether it
    // came as a guidance.
    std::vector<std::string> Told()
    {
        // Every message must carry the guidance title and the information style. The list is then
        // cleared, so the next call sees only newer messages.
        std::vector<std::string> told;
        for (const auto& m : platform.messages) {
            EXPECT_EQ(m.title, app::kGuidanceTitle) << m.prompt;
            EXPECT_EQ(m.style, ui::kMbInformation) << m.prompt;
            told.push_back(m.prompt);
        }
        platform.messages.clear();
        return told;
    }
};

// Each box of each window: a typed €, é or emoji is refused and named; a
// pasted text holding one is refused whole; ASCII, kanji and half-width
// katakana are taken. Every text box of these windows is one of them.
TEST_F(ShiftJisFieldsTest, EveryBoxWrittenToAShiftJisFileRefusesWhatItCannotHold)
{
    // Loads each window in turn and checks every listed box. The window is unloaded afterwards so
    // the next one starts fresh.
    for (const Dialog& d : Dialogs()) {
        SCOPED_TRACE(d.name);
        ui::Form& form = d.load(*app);
        int boxes = 0;
        // Counting the text boxes against the list makes any text box that is not listed fail the
        // test.
        for (ui::Control* c : form.Controls()) boxes += c->Kind() == ui::ControlKind::TextBox;
        EXPECT_EQ(boxes, static_cast<int>(d.boxes.size()));
        for (const char* name : d.boxes) {
            SCOPED_TRACE(name);
            ui::TextBox* box = Box(form, name);
            ASSERT_NE(box, nullptr);
            // The box must report ShiftJisOnly as well as act on it.
            EXPECT_TRUE(box->ShiftJisOnly());
            for (char32_t refused : {U'€', U'é', U'\U0001F600'}) {
                box->SetText("");
                platform.messages.clear();
                // Queues OK for the message box the refusal raises, so the refusal does not wait
                // on an answer.
                platform.Answer(ui::kAnswerOk);
                // A refused key leaves the text empty and yields exactly one message naming that
                // character.
                box->typeKey(refused);
                EXPECT_EQ(box->Text(), "");
                EXPECT_EQ(Told(), std::vector<std::string>{"「" + Utf8(refused) +
                                                           "」は Shift-JIS にない文字のため使えません。"});
            }
            // Starts from "1" and types "1€". The text stays "1", not "11", so the typed piece is
            // refused whole rather than up to the bad character, and only € is named.
            box->SetText("1");
            platform.Answer(ui::kAnswerOk);
            box->type("1€");
            EXPECT_EQ(box->Text(), "1");
            EXPECT_EQ(Told(), std::vector<std::string>{"「€」は Shift-JIS にない文字のため使えません。"});
            // ASCII, a kanji and a half-width katakana each have a CP932 form and go in without a
            // message.
            for (char32_t taken : {U'A', U'漢', U'ｱ'}) {
                box->SetText("");
                box->typeKey(taken);
                EXPECT_EQ(box->Text(), Utf8(taken));
            }
            EXPECT_TRUE(Told().empty());
        }
        form.Unload();
    }

    // The honorific, typed into its drop-down list, the same way.
    app::EnvironmentSettings& settings = app->form<app::EnvironmentSettings>();
    // The honorific combo gets the same check: it must report ShiftJisOnly, must not end up
    // holding "様€", and must name € in one message.
    EXPECT_TRUE(settings.honorificCombo.ShiftJisOnly());
    platform.Answer(ui::kAnswerOk);
    settings.honorificCombo.type("様€");
    EXPECT_NE(settings.honorificCombo.Text(), "様€");
    EXPECT_EQ(Told(), std::vector<std::string>{"「€」は Shift-JIS にない文字のため使えません。"});
    // Unloads the settings window that form<EnvironmentSettings> loaded.
    settings.Unload();
}

} // namespace
