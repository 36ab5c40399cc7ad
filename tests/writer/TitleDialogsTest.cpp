// The title dialogs: per-host limits in CP932 bytes, the live count, the
// starting text, OK, ｷｬﾝｾﾙ, "後で入力", the close box and help.
#include "writer/TitleDialogs.h"
#include "WriterFixture.h"

namespace {

using app::HostType;

using writer::TitleChangeDialog;
using writer::TitleEntryDialog;

// Drives the two title dialogs through scripted modal handlers. Each test registers a handler with
// platform.OnModal that types into titleBox and clicks buttons. It then calls the dialog's static
// Run, which returns the accepted title, the start, kTitleLater or nullopt. Message boxes raised
// by refusals take their answers from platform.Answer and are recorded in platform.messages, so
// tests check the result and the prompts together. Limits are CP932 byte counts shown as half that
// many characters, set by the host and the response-manager flag, and help clicks are recorded
// with their context number.
class TitleDialogsTest : public WriterFixture {
protected:
    // TitleChangeDialog over start; the player types each text in turn and presses OK
    // after each, expecting one message box per refused text.
    std::string Change(const std::string& start, bool responseManager, const std::vector<std::string>& typed)
    {
        // typed is captured by copy, so the handler keeps its own list of texts for when the
        // dialog opens inside Run.
        platform.OnModal("TitleChangeDialog", [typed](ui::Form& f) {
            auto& d = static_cast<TitleChangeDialog&>(f);
            for (const std::string& text : typed) {
                d.titleBox.type(text);
                d.okButton.click();
            }
            // If every OK was refused the dialog is still loaded, so ｷｬﾝｾﾙ closes it and Run
            // returns the start. After an accepted OK the dialog is no longer loaded and nothing
            // more is clicked.
            if (d.Loaded()) d.cancelButton.click();
        });
        return TitleChangeDialog::Run(*app, start, responseManager);
    }
};

// Longest accepted title and the refusal one byte over it, per host.
TEST_F(TitleDialogsTest, LimitsPerHost)
{
    struct Case {
        HostType host;
        bool responseManager;
        int maxBytes;
        int chars;
    } cases[] = {
        {HostType::BigModel, true, 34, 17}, {HostType::Pidius, true, 34, 17}, {HostType::BigModel, false, 42, 21},
        {HostType::Pidius, false, 42, 21},  {HostType::Ktbbs, true, 60, 30},  {HostType::Rtbbs, false, 60, 30},
        {HostType::Vs, true, 60, 30},       {HostType::Nifty, true, 40, 20},  {HostType::Mash, false, 40, 20},
        {HostType::ErikaK, true, 38, 19},
    };
    for (const Case& c : cases) {
        app->shared.netSettings.hostType = c.host;
        // maxBytes / 2 full-width characters fill the limit exactly, e.g. 34 bytes gives 17 of あ.
        // Appending one half-width byte makes 35, which must be refused.
        const std::string fits = Repeat("あ", c.maxBytes / 2);
        const std::string over = fits + "a";
        platform.messages.clear();
        // One OK is queued for the single refusal message; the second typed text fits and is
        // accepted.
        platform.Answer(ui::kAnswerOk);
        EXPECT_EQ(Change("元", c.responseManager, {over, fits}), fits) << app::HostNumber(c.host);
        ASSERT_EQ(platform.messages.size(), 1u);
        std::string expected = "タイトルの文字数が【" + std::to_string(c.chars) + "文字】を越えています。";
        // Only the 17-character limit, BigModel or Pidius with response manager on, adds the board
        // note as a second line.
        if (c.chars == 17) expected += "\n( ﾚｽﾎﾟﾝｽ･ﾏﾈｰｼﾞｬｰ対応ボード )";
        EXPECT_EQ(platform.messages[0].prompt, expected) << app::HostNumber(c.host);
        EXPECT_EQ(platform.messages[0].style, ui::kMbExclamation);
        EXPECT_EQ(platform.messages[0].title, app::kGuidanceTitle);
    }
    // 16 full-width characters and one half-width one fit 17.
    app->shared.netSettings.hostType = HostType::BigModel;
    // Sixteen full-width characters plus one half-width make 33 bytes, under 34, so no message is
    // raised.
    EXPECT_EQ(Change("元", true, {Repeat("あ", 16) + "a"}), Repeat("あ", 16) + "a");
}

TEST_F(TitleDialogsTest, CountLabel)
{
    // The count is bytes / 2, with .5 for an odd byte count, e.g. 7 bytes shows 3.5. The limit
    // shown is the pair's second value.
    EXPECT_EQ(writer::TitleCountCaption(7, {42, 21}), " 3.5文字(ﾀｲﾄﾙは、21文字以内です)");
    EXPECT_EQ(writer::TitleCountCaption(0, {60, 30}), " 0文字(ﾀｲﾄﾙは、30文字以内です)");
    EXPECT_EQ(writer::TitleCountCaption(1, {38, 19}), " 0.5文字(ﾀｲﾄﾙは、19文字以内です)");

    platform.OnModal("TitleChangeDialog", [](ui::Form& f) {
        auto& d = static_cast<TitleChangeDialog&>(f);
        // On opening, the 4-byte start 題名 is already counted as 2 characters.
        EXPECT_EQ(d.titleCountLabel.Caption(), " 2文字(ﾀｲﾄﾙは、17文字以内です)"); // shown on opening
        d.titleBox.type("abcdefg");
        EXPECT_EQ(d.titleCountLabel.Caption(), " 3.5文字(ﾀｲﾄﾙは、17文字以内です)");
        d.titleBox.type("");
        EXPECT_EQ(d.titleCountLabel.Caption(), " 0文字(ﾀｲﾄﾙは、17文字以内です)");
        d.cancelButton.click();
    });
    TitleChangeDialog::Run(*app, "題名", true);
}

TEST_F(TitleDialogsTest, TitleChangeStartsTrimmedAndGivesBackTheStartOnCancel)
{
    const std::string start = "  題名  ";
    platform.OnModal("TitleChangeDialog", [](ui::Form& f) {
        auto& d = static_cast<TitleChangeDialog&>(f);
        // The box shows the start trimmed, but ｷｬﾝｾﾙ returns the untrimmed start, not the edited
        // text.
        EXPECT_EQ(d.titleBox.Text(), "題名");
        EXPECT_EQ(d.Caption(), "タイトル変更");
        d.titleBox.type("別の題");
        d.cancelButton.click();
    });
    EXPECT_EQ(TitleChangeDialog::Run(*app, start, false), start);
    // The close box is a ｷｬﾝｾﾙ too; OK keeps the trimmed text.
    platform.OnModal("TitleChangeDialog", [](ui::Form& f) { f.userClose(); });
    EXPECT_EQ(TitleChangeDialog::Run(*app, start, false), start);
    EXPECT_EQ(Change(start, false, {"題名"}), "題名");
}

// An empty title puts the starting title back (untrimmed); OK then takes it.
TEST_F(TitleDialogsTest, EmptyTitleRestoresTheStart)
{
    platform.Answer(ui::kAnswerOk);
    platform.OnModal("TitleChangeDialog", [](ui::Form& f) {
        auto& d = static_cast<TitleChangeDialog&>(f);
        // An empty OK raises one message, answered by the queued OK, and refills the box with the
        // untrimmed start; the second OK then accepts it.
        d.titleBox.type("");
        d.okButton.click();
        EXPECT_EQ(d.titleBox.Text(), " 題 ");
        d.okButton.click();
    });
    EXPECT_EQ(TitleChangeDialog::Run(*app, " 題 ", false), " 題 ");
    EXPECT_EQ(platform.Prompts(), std::vector<std::string>{"タイトルが入力されていません。"});
}

TEST_F(TitleDialogsTest, TitleEntryResults)
{
    app->shared.netSettings.hostType = HostType::BigModel;
    // EnterTitle queues typing and OK, so Run yields the typed text as it is.
    EnterTitle("新しい題");
    EXPECT_EQ(TitleEntryDialog::Run(*app, true), "新しい題");
    platform.OnModal("TitleEntryDialog", [](ui::Form& f) {
        auto& d = static_cast<TitleEntryDialog&>(f);
        EXPECT_EQ(d.titleBox.Text(), "");
        // Unlike TitleChangeDialog, the entry dialog opens with an empty box and an empty count
        // label.
        EXPECT_EQ(d.titleCountLabel.Caption(), "");
        d.titleBox.type("打った題");
        // 後で入力 returns kTitleLater and drops the typed text.
        d.laterButton.click();
    });
    EXPECT_EQ(TitleEntryDialog::Run(*app, true), writer::kTitleLater);
    CancelTitle();
    EXPECT_EQ(TitleEntryDialog::Run(*app, true), std::nullopt);
    platform.OnModal("TitleEntryDialog", [](ui::Form& f) {
        static_cast<TitleEntryDialog&>(f).titleBox.type("題");
        // The close box gives nullopt like ｷｬﾝｾﾙ, even with a title typed.
        f.userClose();
    });
    EXPECT_EQ(TitleEntryDialog::Run(*app, true), std::nullopt);

    // TitleEntryDialog's over-limit message has no response-manager line.
    platform.Answer(ui::kAnswerOk);
    platform.OnModal("TitleEntryDialog", [](ui::Form& f) {
        auto& d = static_cast<TitleEntryDialog&>(f);
        // Eighteen full-width characters are 36 bytes, past BigModel's 34-byte limit with response
        // manager on.
        d.titleBox.type(Repeat("あ", 18));
        d.okButton.click();
        d.cancelButton.click();
    });
    EXPECT_EQ(TitleEntryDialog::Run(*app, true), std::nullopt);
    EXPECT_EQ(platform.Prompts().back(), "タイトルの文字数が【17文字】を越えています。");
}

TEST_F(TitleDialogsTest, HelpOpensTheTopicAndKeepsTheDialog)
{
    WriteBytes(app->shared.helpFile, "help");
    platform.OnModal("TitleEntryDialog", [](ui::Form& f) {
        auto& d = static_cast<TitleEntryDialog&>(f);
        d.titleBox.type("題");
        d.helpButton.click();
        // Help does not close the dialog or clear the box, so the later OK still returns the typed
        // title.
        EXPECT_TRUE(d.Loaded());
        EXPECT_EQ(d.titleBox.Text(), "題");
        d.okButton.click();
    });
    EXPECT_EQ(TitleEntryDialog::Run(*app, false), "題");
    ASSERT_EQ(platform.helpCalls.size(), 1u);
    // The entry dialog asks for topic 86, and the change dialog asks for 85, both with the context
    // command.
    EXPECT_EQ(platform.helpCalls[0].context, 86);
    EXPECT_EQ(platform.helpCalls[0].command, ui::kHelpContext);

    platform.OnModal("TitleChangeDialog", [](ui::Form& f) {
        static_cast<TitleChangeDialog&>(f).helpButton.click();
        static_cast<TitleChangeDialog&>(f).cancelButton.click();
    });
    TitleChangeDialog::Run(*app, "題", false);
    EXPECT_EQ(platform.helpCalls.back().context, 85);
}

} // namespace
