// The title dialogs: per-host limits in CP932 bytes, the live count, the
// starting text, OK, ｷｬﾝｾﾙ, "後で入力", the close box and help.
#include "writer/TitleDialogs.h"
#include "WriterFixture.h"

namespace {

using app::HostType;

using writer::Form8;
using writer::Form9;

class TitleDialogsTest : public WriterFixture {
protected:
    // Form8 over start; the player types each text in turn and presses OK
    // after each, expecting one message box per refused text.
    std::string Change(const std::string& start, bool responseManager, const std::vector<std::string>& typed)
    {
        platform.OnModal("Form8", [typed](ui::Form& f) {
            auto& d = static_cast<Form8&>(f);
            for (const std::string& text : typed) {
                d.Text1.type(text);
                d.Command1.click();
            }
            if (d.Loaded()) d.Command2.click();
        });
        return Form8::Run(*app, start, responseManager);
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
        const std::string fits = Repeat("あ", c.maxBytes / 2);
        const std::string over = fits + "a";
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        EXPECT_EQ(Change("元", c.responseManager, {over, fits}), fits) << app::HostNumber(c.host);
        ASSERT_EQ(platform.messages.size(), 1u);
        std::string expected = "タイトルの文字数が【" + std::to_string(c.chars) + "文字】を越えています。";
        if (c.chars == 17) expected += "\n( ﾚｽﾎﾟﾝｽ･ﾏﾈｰｼﾞｬｰ対応ボード )";
        EXPECT_EQ(platform.messages[0].prompt, expected) << app::HostNumber(c.host);
        EXPECT_EQ(platform.messages[0].style, ui::kMbExclamation);
        EXPECT_EQ(platform.messages[0].title, app::kGuidanceTitle);
    }
    // 16 full-width characters and one half-width one fit 17.
    app->shared.netSettings.hostType = HostType::BigModel;
    EXPECT_EQ(Change("元", true, {Repeat("あ", 16) + "a"}), Repeat("あ", 16) + "a");
}

TEST_F(TitleDialogsTest, CountLabel)
{
    EXPECT_EQ(writer::TitleCountCaption(7, {42, 21}), " 3.5文字(ﾀｲﾄﾙは、21文字以内です)");
    EXPECT_EQ(writer::TitleCountCaption(0, {60, 30}), " 0文字(ﾀｲﾄﾙは、30文字以内です)");
    EXPECT_EQ(writer::TitleCountCaption(1, {38, 19}), " 0.5文字(ﾀｲﾄﾙは、19文字以内です)");

    platform.OnModal("Form8", [](ui::Form& f) {
        auto& d = static_cast<Form8&>(f);
        EXPECT_EQ(d.Label1.Caption(), " 2文字(ﾀｲﾄﾙは、17文字以内です)"); // shown on opening
        d.Text1.type("abcdefg");
        EXPECT_EQ(d.Label1.Caption(), " 3.5文字(ﾀｲﾄﾙは、17文字以内です)");
        d.Text1.type("");
        EXPECT_EQ(d.Label1.Caption(), " 0文字(ﾀｲﾄﾙは、17文字以内です)");
        d.Command2.click();
    });
    Form8::Run(*app, "題名", true);
}

TEST_F(TitleDialogsTest, Form8StartsTrimmedAndGivesBackTheStartOnCancel)
{
    const std::string start = "  題名  ";
    platform.OnModal("Form8", [](ui::Form& f) {
        auto& d = static_cast<Form8&>(f);
        EXPECT_EQ(d.Text1.Text(), "題名");
        EXPECT_EQ(d.Caption(), "タイトル変更");
        d.Text1.type("別の題");
        d.Command2.click();
    });
    EXPECT_EQ(Form8::Run(*app, start, false), start);
    // The close box is a ｷｬﾝｾﾙ too; OK keeps the trimmed text.
    platform.OnModal("Form8", [](ui::Form& f) { f.userClose(); });
    EXPECT_EQ(Form8::Run(*app, start, false), start);
    EXPECT_EQ(Change(start, false, {"題名"}), "題名");
}

// An empty title puts the starting title back (untrimmed); OK then takes it.
TEST_F(TitleDialogsTest, EmptyTitleRestoresTheStart)
{
    platform.Answer(ui::kAnswerOk);
    platform.OnModal("Form8", [](ui::Form& f) {
        auto& d = static_cast<Form8&>(f);
        d.Text1.type("");
        d.Command1.click();
        EXPECT_EQ(d.Text1.Text(), " 題 ");
        d.Command1.click();
    });
    EXPECT_EQ(Form8::Run(*app, " 題 ", false), " 題 ");
    EXPECT_EQ(platform.Prompts(), std::vector<std::string>{"タイトルが入力されていません。"});
}

TEST_F(TitleDialogsTest, Form9Results)
{
    app->shared.netSettings.hostType = HostType::BigModel;
    EnterTitle("新しい題");
    EXPECT_EQ(Form9::Run(*app, true), "新しい題");
    platform.OnModal("Form9", [](ui::Form& f) {
        auto& d = static_cast<Form9&>(f);
        EXPECT_EQ(d.Text1.Text(), "");
        EXPECT_EQ(d.Label1.Caption(), "");
        d.Text1.type("打った題");
        d.Command3.click();
    });
    EXPECT_EQ(Form9::Run(*app, true), writer::kTitleLater);
    CancelTitle();
    EXPECT_EQ(Form9::Run(*app, true), std::nullopt);
    platform.OnModal("Form9", [](ui::Form& f) {
        static_cast<Form9&>(f).Text1.type("題");
        f.userClose();
    });
    EXPECT_EQ(Form9::Run(*app, true), std::nullopt);

    // Form9's over-limit message has no response-manager line.
    platform.Answer(ui::kAnswerOk);
    platform.OnModal("Form9", [](ui::Form& f) {
        auto& d = static_cast<Form9&>(f);
        d.Text1.type(Repeat("あ", 18));
        d.Command1.click();
        d.Command2.click();
    });
    EXPECT_EQ(Form9::Run(*app, true), std::nullopt);
    EXPECT_EQ(platform.Prompts().back(), "タイトルの文字数が【17文字】を越えています。");
}

TEST_F(TitleDialogsTest, HelpOpensTheTopicAndKeepsTheDialog)
{
    WriteBytes(app->shared.helpFile, "help");
    platform.OnModal("Form9", [](ui::Form& f) {
        auto& d = static_cast<Form9&>(f);
        d.Text1.type("題");
        d.Command9.click();
        EXPECT_TRUE(d.Loaded());
        EXPECT_EQ(d.Text1.Text(), "題");
        d.Command1.click();
    });
    EXPECT_EQ(Form9::Run(*app, false), "題");
    ASSERT_EQ(platform.helpCalls.size(), 1u);
    EXPECT_EQ(platform.helpCalls[0].context, 86);
    EXPECT_EQ(platform.helpCalls[0].command, ui::kHelpContext);

    platform.OnModal("Form8", [](ui::Form& f) {
        static_cast<Form8&>(f).Command9.click();
        static_cast<Form8&>(f).Command2.click();
    });
    Form8::Run(*app, "題", false);
    EXPECT_EQ(platform.helpCalls.back().context, 85);
}

} // namespace
