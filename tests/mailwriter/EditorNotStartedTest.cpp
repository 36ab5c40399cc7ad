// An editor that did not start (a missing program, or one that ends at once
// with a failure, as xdg-open does without a desktop) run for real from
// every road that starts one, the user pressing Enter at every box that
// comes: no hand-over question, nothing in the upload file, the composition
// kept where the message says, and the next composition of the network
// takes it along once an editor starts.
#include <sys/stat.h>

#include <cerrno>

#include <filesystem>
#include <functional>
#include <vector>

#include "MailFixture.h"
#include "app/MainWindow.h"
#include "app/Shared.h"
#include "writer/CompositionEvidence.h"

namespace {

namespace fs = std::filesystem;

const char* const kHandOver =
    "起動したエディターを終了してから操作して下さい。\n\n作成文章を一括アップロード用ファイルに追加しますか？";
const std::string kKept = "作成文章は、一括アップロード用ファイルに追加せず、作成文章ファイルに残しました。\n"
                          "この作成文章は、ネットワーク【BIGNET】で次に作成する文章の前に入り、一緒にそのネットワーク"
                          "の一括アップロード用ファイルへ追加されます。";

class EditorNotStartedTest : public MailFixture {
protected:
    void SetUp() override
    {
        MailFixture::SetUp();
        platform.launchForReal = true;
        platform.enterAtEveryBox = true;
        WriteBoardList({";TEST", "テストボード", ";OTHER", "別のボード"});
        WriteIdList({"TARO0001 たろう"});
    }

    // An editor that ends at once with status 4.
    std::string FailingEditor()
    {
        const std::string path = dir.path() + "editor-exits-4";
        WriteBytes(path, "#!/bin/sh\nexit 4\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }

    viewer::LogViewer& ReadMessage()
    {
        return Read(app::HostType::BigModel,
                    Join({{"\";TEST\""}, BigModelMessage(0, "00013", "TARO0001", "はじめまして")}));
    }

    // Each road to a composition, its dialogs played; Enter answers the
    // questions (the title kept, the kind's question as it defaults).
    struct Road {
        const char* name;
        std::function<void()> write;
    };
    std::vector<Road> Writers()
    {
        return {
            {"ﾚｽﾎﾟﾝｽ", [&] { ReadMessage().respondButton.click(); }},
            {"別ﾎﾞｰﾄﾞ",
             [&] {
                 viewer::LogViewer& viewer = ReadMessage();
                 ChooseBoardRow(1);
                 viewer.otherBoardButton.click();
             }},
            {"ﾎﾞｰﾄﾞ選択",
             [&] {
                 ChooseBoardRow(0);
                 EnterTitle("題名");
                 ClickTool("board");
             }},
            {"ﾒｰﾙ",
             [&] {
                 viewer::LogViewer& viewer = ReadMessage();
                 ChooseRecipients({});
                 viewer.mailButton.click();
             }},
            {"宛先",
             [&] {
                 ChooseRecipients({"ABC00001"});
                 EnterTitle("題");
                 app->main().newMailItem.click();
             }},
        };
    }
};

} // namespace

TEST_F(EditorNotStartedTest, EveryRoadAsksNothingAndAppendsNothing)
{
    struct Editor {
        const char* name;
        std::string path;
        std::string reason;
    };
    const Editor editors[] = {
        {"a missing program", dir.path() + "no/such/editor", app::textfile::SystemErrorText(ENOENT)},
        {"a program that ends with 4", FailingEditor(), "起動してすぐ、終了コード 4 で終了しました。"},
    };
    const std::vector<Road> writers = Writers();
    for (const Editor& editor : editors) {
        for (const Road& road : writers) {
            SCOPED_TRACE(std::string(road.name) + " with " + editor.name);
            fs::remove(UploadPath());
            fs::remove(ComposePath());
            app->shared.editorPath = editor.path;
            platform.messages.clear();
            road.write();
            const std::string composition = ReadBytes(ComposePath());
            ASSERT_FALSE(composition.empty());
            const std::vector<std::string> told = platform.Prompts();
            ASSERT_FALSE(told.empty());
            EXPECT_EQ(told.back(), "エディター【" + editor.path + "】でファイル【" + ComposePath() +
                                       "】を開けませんでした。\n" + editor.reason +
                                       "\n[設定]-[環境設定]の「エディター」を確認して下さい。\n" + kKept);
            for (const std::string& prompt : told) EXPECT_NE(prompt, kHandOver);
            EXPECT_FALSE(fs::exists(UploadPath()));
            EXPECT_EQ(writer::ReadCompositionRecord(writer::CompositionEvidencePath(ComposePath())).network,
                      (writer::CompositionNetwork{"BIGNET.NET", "BIGNET", app::HostType::BigModel}));
            EXPECT_TRUE(platform.launches.empty());

            // Once an editor starts, the next composition goes after it, and
            // Enter at the question hands both over.
            app->shared.editorPath = "true";
            platform.messages.clear();
            road.write();
            EXPECT_EQ(platform.Prompts().back(), kHandOver);
            const std::string handedOver = ReadBytes(UploadPath());
            EXPECT_TRUE(handedOver.starts_with(composition)) << handedOver;
            EXPECT_GT(handedOver.size(), composition.size());
            EXPECT_FALSE(fs::exists(ComposePath()));
            EXPECT_FALSE(fs::exists(writer::CompositionEvidencePath(ComposePath())));
            platform.launches.clear();
        }
    }
}

// The roads that open a file of their own in the editor: the title list
// and the upload file. The failure is told and nothing follows it.
TEST_F(EditorNotStartedTest, TitleListAndUploadFileAreToldAlone)
{
    for (const std::string& editor : {dir.path() + "no/such/editor", FailingEditor()}) {
        SCOPED_TRACE(editor);
        app->shared.editorPath = editor;
        WriteBytes(UploadPath(), "OLD\r\n");
        platform.messages.clear();
        app->main().editUploadFileItem.click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_TRUE(platform.messages[0].prompt.starts_with("エディター【" + editor + "】でファイル【" + UploadPath() +
                                                            "】を開けませんでした。"))
            << platform.messages[0].prompt;
        EXPECT_TRUE(platform.messages[0].prompt.ends_with("[設定]-[環境設定]の「エディター」を確認して下さい。"));
        EXPECT_EQ(ReadBytes(UploadPath()), "OLD\r\n");

        ReadMessage();
        fs::remove(LogDir() + "TITLE.TXT");
        platform.messages.clear();
        app->main().titleListItem.click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_TRUE(platform.messages[0].prompt.starts_with("エディター【" + editor + "】でファイル【" + LogDir() +
                                                            "TITLE.TXT】を開けませんでした。"))
            << platform.messages[0].prompt;
        EXPECT_TRUE(fs::exists(LogDir() + "TITLE.TXT"));
        EXPECT_FALSE(fs::exists(ComposePath()));
        EXPECT_TRUE(platform.launches.empty());
        app->main().closeLogItem.click();
    }
}

// An upload file the hand-over would refuse (a file the program keeps, or
// a link to one): every writer says so before any editor starts, as
// "ｱｯﾌﾟﾌｧｲﾙの編集" says it, and keeps the composition, which goes out with
// the next one once the upload file is set right.
TEST_F(EditorNotStartedTest, NoEditorStartsForAnUploadFileTheHandOverWouldRefuse)
{
    const std::string prog = app->shared.programFolder;
    const std::string upload = UploadPath();
    WriteBytes(prog + app::kUploadStatesName, "TOMAL97 UPLOAD FILE STATE 1\r\nEND\r\n");
    struct Refused {
        const char* name;
        std::string leadsTo; // where the upload file, a link, leads
        std::string reason;
    };
    const Refused refused[] = {
        {"the upload file states", prog + app::kUploadStatesName,
         "】は、このプログラムが使うファイル「" + prog + app::kUploadStatesName + "」を指しているため"},
        {"a kept composition's folder", prog + "WRKKEEP/NF.NET/UP.TXT",
         "】は、このプログラムが使うファイル「" + prog + "WRKKEEP/NF.NET/UP.TXT」を指しているため"},
    };
    app->shared.editorPath = "true";
    for (const Refused& r : refused) {
        for (const Road& road : Writers()) {
            SCOPED_TRACE(std::string(road.name) + " to " + r.name);
            fs::remove(upload);
            fs::remove(ComposePath());
            fs::create_symlink(r.leadsTo, upload);
            const std::string states = ReadBytes(prog + app::kUploadStatesName);
            platform.messages.clear();
            platform.launches.clear();
            road.write();
            EXPECT_TRUE(platform.launches.empty());
            const std::vector<std::string> told = platform.Prompts();
            ASSERT_FALSE(told.empty());
            EXPECT_EQ(told.back(),
                      "一括アップロード用ファイル【" + upload + r.reason +
                          "、使えません。\nネットワークの設定で、アップロード用ファイルを直して下さい。\n" + kKept);
            // As the upload file's own editing tells it.
            platform.messages.clear();
            app->main().editUploadFileItem.click();
            EXPECT_TRUE(told.back().starts_with(platform.Prompts().at(0)));
            EXPECT_TRUE(platform.launches.empty());
            for (const std::string& prompt : told) EXPECT_NE(prompt, kHandOver);
            const std::string composition = ReadBytes(ComposePath());
            EXPECT_FALSE(composition.empty());
            EXPECT_EQ(ReadBytes(prog + app::kUploadStatesName), states);
            if (r.leadsTo != prog + app::kUploadStatesName) {
                EXPECT_FALSE(fs::exists(r.leadsTo));
            }

            // Set right, the next composition goes after it and both go out.
            fs::remove(upload);
            platform.messages.clear();
            road.write();
            EXPECT_EQ(platform.launches.size(), 1u);
            EXPECT_EQ(platform.Prompts().back(), kHandOver);
            const std::string handedOver = ReadBytes(upload);
            EXPECT_TRUE(handedOver.starts_with(composition)) << handedOver;
            EXPECT_GT(handedOver.size(), composition.size());
        }
    }
}
