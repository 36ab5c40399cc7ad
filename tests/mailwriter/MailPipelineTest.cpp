// The steps of a mail reply: the kind's question or refusal, the title
// question, the recipient dialog, the work file, the composition and the
// editor, and that the hand-over follows every way out.
#include <filesystem>

#include "MailFixture.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "writer/TitleDialogs.h"

namespace {

using app::HostType;

const char* const kHandOver =
    "起動したエディターを終了してから操作して下さい。\n\n作成文章を一括アップロード用ファイルに追加しますか？";

class MailPipelineTest : public MailFixture {
protected:
    // The search results' viewer over one BIG-Model mail, shown once for
    // each of the given kinds.
    viewer::SearchResultsViewer& HitsOfKinds(const std::vector<int>& kinds)
    {
        const std::string log = WriteLog("HIT.LOG", {BigModelHeader(2), InfoLine("00003", "SYS00001", "ようこそ"),
                                                     "宛先 : TOMAL001", "", "本文です。"});
        ReadLog("HIT.LOG");
        const app::Message mail = app->shared.messages.at(0);
        app->main().closeLogItem.click();
        platform.modalsRun.clear();
        std::vector<Hit> hits;
        for (int kind : kinds) hits.push_back({log, mail.pos, mail.title, kind});
        viewer::SearchResultsViewer* found = ShowHits(hits);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    viewer::LogViewer& ReadKtbbsMail()
    {
        return Read(HostType::Ktbbs, {"Private   #   3 97/05/18 TARO01 たろう", "日付: 97/05/18 22:00", "題名: 私信",
                                      std::string(40, '-'), "メールの本文", "削除しますか？ (Y/N)"});
    }

    // Whatever happened, nothing was written and nothing launched, and no
    // work file stays behind.
    void ExpectNothingWritten()
    {
        EXPECT_FALSE(app::textfile::FileExists(ComposePath()));
        EXPECT_FALSE(app::textfile::FileExists(UploadPath()));
        EXPECT_FALSE(app::textfile::FileExists(app->shared.workFile));
        EXPECT_TRUE(platform.launches.empty());
    }
};

} // namespace

// Each kind but mail asks first, and No ends the reply with the pointer as
// it was; kind 8 is refused. Nothing is written, and the hand-over still
// runs: a composition left from before is offered.
TEST_F(MailPipelineTest, KindQuestionsAndTheRefusal)
{
    viewer::SearchResultsViewer& found = HitsOfKinds({0, 1, 3, 4, 5, 6, 7, 8});
    for (int i = 0; i < found.accessOrderCombo.ListCount(); ++i) {
        const int kind = app->shared.messages.at(static_cast<std::size_t>(i)).kind;
        SCOPED_TRACE(kind);
        found.accessOrderCombo.select(i);
        platform.messages.clear();
        platform.Answer(kind == 8 ? ui::kAnswerOk : ui::kAnswerNo);
        found.mailButton.click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].style, kind == 8 ? ui::kMbInformation : ui::kMbYesNo | ui::kMbQuestion);
        EXPECT_EQ(platform.messages[0].title, "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ");
        EXPECT_EQ(found.MousePointer(), ui::kPointerDefault);
    }
    EXPECT_EQ(platform.messages[0].prompt,
              "選択メッセージは、【１行ボード #TALK】です。\nこの【メール】ボタンは使えません。");
    ExpectNothingWritten();
    EXPECT_TRUE(platform.modalsRun.empty());

    WriteBytes(ComposePath(), "left from before\r\n");
    found.accessOrderCombo.select(7);
    platform.Answer(ui::kAnswerOk);
    HandOver(false);
    found.mailButton.click();
    EXPECT_EQ(platform.Prompts().back(), kHandOver);
}

// A board response holds the title to the response-manager limit (17
// characters on BIG-Model), a mail to 21; Yes to the title question lets
// the title be changed, and the entry carries the new one.
TEST_F(MailPipelineTest, TitleQuestionAndTheResponseManagerLimit)
{
    viewer::SearchResultsViewer& found = HitsOfKinds({1, 2});
    app->shared.netSettings.groupMail = 0;
    const std::vector<std::pair<int, std::string>> cases = {{0, "17文字"}, {1, "21文字"}};
    for (const auto& [entry, limit] : cases) {
        SCOPED_TRACE(entry);
        found.accessOrderCombo.select(entry);
        app::textfile::RemoveFile(UploadPath());
        platform.messages.clear();
        if (entry == 0) platform.Answer(ui::kAnswerYes);
        platform.Answer(ui::kAnswerYes);
        platform.OnModal("TitleChangeDialog", [limit = limit](ui::Form& f) {
            auto& d = static_cast<writer::TitleChangeDialog&>(f);
            d.titleBox.type("新しい題");
            EXPECT_NE(d.titleCountLabel.Caption().find(limit), std::string::npos) << d.titleCountLabel.Caption();
            d.okButton.click();
        });
        ChooseRecipients({});
        MailReply(found);
        const Lines upload = UploadLines();
        ASSERT_GE(upload.size(), 5u);
        EXPECT_EQ(upload[4], "新しい題");
        const auto& box = platform.messages.at(entry == 0 ? 1 : 0);
        EXPECT_EQ(box.prompt, "メッセージのタイトルを変更しますか？");
        EXPECT_EQ(box.style, ui::kMbYesNo | ui::kMbQuestion | ui::kMbDefaultButton2);
    }
}

// The entry goes to the composition file and the editor is started on it;
// the work file is gone; the hand-over's Yes appends the entry.
TEST_F(MailPipelineTest, EditorOnTheCompositionThenTheHandOver)
{
    viewer::LogViewer& viewer = ReadKtbbsMail();
    app->shared.editorPath = "/usr/bin/my editor";
    KeepTitle();
    ChooseRecipients({});
    platform.Answer(ui::kAnswerYes, [this] {
        ASSERT_EQ(platform.launches.size(), 1u);
        EXPECT_EQ(platform.launches[0].program, "/usr/bin/my editor");
        EXPECT_EQ(platform.launches[0].argument, ComposePath());
        EXPECT_EQ(ComposeLines().front(), "EM;TARO01;0");
        EXPECT_FALSE(app::textfile::FileExists(app->shared.workFile));
    });
    viewer.mailButton.click();
    EXPECT_EQ(UploadLines().front(), "EM;TARO01;0");
    EXPECT_EQ(platform.trashed, std::vector<std::string>{ComposePath()});
}

// ｷｬﾝｾﾙ in the recipient dialog writes nothing, also after the title was
// changed; the hand-over still runs.
TEST_F(MailPipelineTest, CancelledRecipientsWriteNothing)
{
    viewer::LogViewer& viewer = ReadKtbbsMail();
    platform.Answer(ui::kAnswerYes);
    platform.OnModal("TitleChangeDialog", [](ui::Form& f) {
        auto& d = static_cast<writer::TitleChangeDialog&>(f);
        d.titleBox.type("変えた題");
        d.okButton.click();
    });
    CancelRecipients();
    viewer.mailButton.click();
    ExpectNothingWritten();
    EXPECT_EQ(viewer.MousePointer(), ui::kPointerDefault);

    WriteBytes(ComposePath(), "left from before\r\n");
    KeepTitle();
    CancelRecipients();
    HandOver(true);
    viewer.mailButton.click();
    EXPECT_EQ(ReadBytes(UploadPath()), "left from before\r\n");
}

// Nothing selected: only the hand-over.
TEST_F(MailPipelineTest, NothingSelectedOnlyHandsOver)
{
    viewer::LogViewer& viewer = ReadKtbbsMail();
    viewer.accessOrderCombo.SetListIndex(-1);
    viewer.mailButton.click();
    EXPECT_TRUE(platform.messages.empty());
    WriteBytes(ComposePath(), "left\r\n");
    HandOver(false);
    viewer.mailButton.click();
    EXPECT_EQ(platform.Prompts(), std::vector<std::string>{kHandOver});
}

// A leftover work file is not quoted: the work file starts empty.
TEST_F(MailPipelineTest, LeftoverWorkFileIsNotQuoted)
{
    viewer::LogViewer& viewer = ReadKtbbsMail();
    WriteBytes(app->shared.workFile, "OLD WORK\r\n");
    KeepTitle();
    ChooseRecipients({});
    MailReply(viewer);
    for (const std::string& line : UploadLines()) EXPECT_EQ(line.find("OLD WORK"), std::string::npos) << line;
    EXPECT_FALSE(app::textfile::FileExists(app->shared.workFile));
}

// A work file that cannot be written, a composition file that cannot be
// written, an editor that cannot start: each is told; the composition file
// is left as it was.
TEST_F(MailPipelineTest, FileAndEditorFailuresAreTold)
{
    viewer::LogViewer& viewer = ReadKtbbsMail();
    const std::string workFile = app->shared.workFile;
    app->shared.workFile = dir.path() + "missing/TOMAL97.WRK";
    platform.Answer(ui::kAnswerOk);
    viewer.mailButton.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].prompt.starts_with("作業用ファイル【" + app->shared.workFile + "】"));
    EXPECT_EQ(viewer.MousePointer(), ui::kPointerDefault);
    EXPECT_TRUE(platform.modalsRun.empty());
    ExpectNothingWritten();
    app->shared.workFile = workFile;

    const std::string composeFile = app->shared.compositionFile;
    app->shared.compositionFile = dir.path() + "missing/TOMAL97文章作成中.WRK";
    platform.messages.clear();
    KeepTitle();
    ChooseRecipients({});
    platform.Answer(ui::kAnswerOk);
    viewer.mailButton.click();
    EXPECT_TRUE(platform.Prompts().back().starts_with("作成文章ファイル【"));
    EXPECT_TRUE(platform.launches.empty());
    app->shared.compositionFile = composeFile;

    // An editor that did not start: no question follows, nothing goes to
    // the upload file, the composition stays for the next one.
    platform.launchFails = true;
    platform.messages.clear();
    KeepTitle();
    ChooseRecipients({});
    platform.Answer(ui::kAnswerOk);
    viewer.mailButton.click();
    const std::vector<std::string> prompts = platform.Prompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_TRUE(prompts[1].starts_with("エディター【xdg-open】でファイル【" + composeFile + "】を開けませんでした。"))
        << prompts[1];
    EXPECT_TRUE(prompts[1].ends_with("作成文章は、一括アップロード用ファイルに追加せず、作成文章ファイルに残しました。"
                                     "\nこの作成文章は、ネットワーク【BIGNET】で次に作成する文章の前に入り、一緒に"
                                     "そのネットワークの一括アップロード用ファイルへ追加されます。"))
        << prompts[1];
    EXPECT_FALSE(std::filesystem::exists(UploadPath()));
    EXPECT_EQ(ComposeLines().front(), "EM;TARO01;0");
}

// A BIG-Model header line with a blank where the author stands names no
// one: the recipient box starts empty rather than holding an empty ID.
TEST_F(MailPipelineTest, NoAuthorPresetsNothing)
{
    viewer::LogViewer& viewer =
        Read(HostType::BigModel, {BigModelHeader(2), InfoLine("00003", "", "ようこそ"), "宛先 : TOMAL001", "", "本文"});
    ASSERT_EQ(app->shared.messages.size(), 1u);
    std::vector<std::string> preset;
    KeepTitle();
    ChooseRecipients({"ABC00002"}, &preset);
    MailReply(viewer);
    EXPECT_TRUE(preset.empty());
    const Lines upload = UploadLines();
    ASSERT_GE(upload.size(), 6u);
    EXPECT_EQ(Lines(upload.begin(), upload.begin() + 6), (Lines{"M", "W", "ABC00002", "Y", "N", "ようこそ"}));
}

// A ピディウス software-corner message takes its title from the second
// shown line; a one-line text gives an empty title.
TEST_F(MailPipelineTest, SoftwareCornerWithoutSecondLine)
{
    ActivateNetwork(HostType::Pidius);
    const std::string log = WriteLog("SOFT.LOG", {"本文"});
    const std::string title = "SOFT     00001  PID001   ぴでぃ                   ソフト";
    viewer::SearchResultsViewer* found = ShowHits({{log, 1, title, 4}});
    ASSERT_NE(found, nullptr);
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
             {"データ: 1\r\n題名:ツール集", "ツール集"}, {"一行だけ", ""}}) {
        found->accessOrderPane.SetText(text);
        const Lines upload = ReplyAfterYes(*found);
        ASSERT_GE(upload.size(), 7u);
        EXPECT_EQ(upload[2], "PID001");
        EXPECT_EQ(upload[6], expected);
    }
}
