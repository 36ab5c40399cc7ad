// A file the program clears that is a link (the upload file at activation,
// the mark file at exit, the title list replaced): the file the link leads
// to goes to the trash, the link stays as it is, and the next write through
// it makes that file again. The question names that file.
#include <filesystem>
#include <map>

#include "WriterFixture.h"
#include "app/MainWindow.h"
#include "network/NetActivate.h"
#include "viewer/MessageViewer.h"
#include "writer/EditorHandOver.h"

namespace {

namespace fs = std::filesystem;

enum class Cleared { UploadFile, MarkFile, TitleList };
enum class Shape { Plain, Link, RelativeLink, LinkToALink, LeadsNowhere, TargetRefused };

const char* NameOf(Cleared file)
{
    switch (file) {
    case Cleared::UploadFile: return "BIGUP.TXT";
    case Cleared::MarkFile: return "TOMAL97.MRK";
    case Cleared::TitleList: return "TITLE.TXT";
    }
    return "";
}

std::string QuestionOf(Cleared file)
{
    switch (file) {
    case Cleared::UploadFile: return "アップロード用ファイルが存在します。\nクリアしますか？ (重複アップ防止)";
    case Cleared::MarkFile: return "マークファイルが存在します。\nクリアしますか？";
    case Cleared::TitleList:
        return "タイトルリスト用ファイルが存在します。\n\n削除し上書きしますか？ 　→ "
               "[はい]\n追加（アペンド）しますか？ → "
               "[いいえ]";
    }
    return "";
}

class ClearedLinksTest : public WriterFixture {
protected:
    // The network's folder (its logs, mark file, title list and the name of
    // its upload file) and the terminal's folder the links lead into.
    std::string Net() const { return dir.path() + "net/"; }
    std::string Terminal() const { return dir.path() + "sendq/"; }

    // Both folders afresh, a log of two messages, and the network's
    // settings file naming them.
    void LayOut()
    {
        if (Viewer()) app->main().closeLogItem.click();
        fs::remove_all(Net());
        fs::remove_all(Terminal());
        fs::create_directories(Terminal());
        std::vector<std::string> log{"\";ZZ\""};
        for (auto m :
             {BigModelMessage(0, "00001", "AAA00001", "一番"), BigModelMessage(0, "00002", "BBB00002", "二番")})
            log.insert(log.end(), m.begin(), m.end());
        WriteBytes(Net() + "TEST.LOG", Cp932Lines(log));
        WriteBytes(
            app->shared.programFolder + "TMNETSET/BIGNET.NET",
            Cp932Lines({"HOSTTY:0", "Logfdr:" + Net() + "*.LOG", "Upfile:" + Net() + NameOf(Cleared::UploadFile)}));
    }

    // The file at its place in the shape; returns the link's text ("" for
    // a plain file).
    std::string Place(Cleared file, Shape shape, const std::string& old)
    {
        const std::string name = NameOf(file);
        const std::string place = Net() + name;
        if (shape == Shape::Plain) {
            WriteBytes(place, old);
            return "";
        }
        if (shape != Shape::LeadsNowhere) WriteBytes(Terminal() + name, old);
        std::string text = "../sendq/" + name;
        if (shape == Shape::Link) text = Terminal() + name;
        if (shape == Shape::LinkToALink) {
            fs::create_directories(Net() + "via");
            fs::create_symlink("../../sendq/" + name, Net() + "via/" + name);
            text = "via/" + name;
        }
        fs::create_symlink(text, place);
        return text;
    }

    void Activate() { ASSERT_TRUE(network::ActivateNetwork(*app, {"BIGNET", "BIGNET.NET"})); }

    // What clears the file: activation, exit, or the title list written
    // anew (a log is read for the last two).
    void Clear(Cleared file)
    {
        Activate();
        if (file == Cleared::UploadFile) return;
        ReadLog("TEST.LOG");
        ASSERT_NE(Viewer(), nullptr);
        if (file == Cleared::MarkFile) ClickTool("quit");
        if (file == Cleared::TitleList) app->main().titleListItem.click();
    }

    // The next write to the file: a hand-over, a mark (the title list was
    // written anew already).
    void WriteAgain(Cleared file, const std::string& composition)
    {
        if (file == Cleared::UploadFile) {
            WriteBytes(ComposePath(), composition);
            HandOver(true);
            writer::HandOverComposition(*app, writer::EditorStart::Started);
        }
        if (file == Cleared::MarkFile) {
            Viewer()->accessOrderCombo.select(1);
            platform.Answer(ui::kAnswerOk);
            Viewer()->markButton.click();
        }
    }
};

TEST_F(ClearedLinksTest, ClearingALinkClearsTheFileItLeadsToAndKeepsTheLink)
{
    const std::string old = Cp932Lines({"古い記事"});
    const std::string composition = Cp932Lines({"新しい記事"});
    std::map<Cleared, std::string> written; // what the write after a plain file's clearing left
    for (Cleared file : {Cleared::UploadFile, Cleared::MarkFile, Cleared::TitleList}) {
        for (Shape shape : {Shape::Plain, Shape::Link, Shape::RelativeLink, Shape::LinkToALink, Shape::LeadsNowhere,
                            Shape::TargetRefused}) {
            SCOPED_TRACE(std::string(NameOf(file)) + " shape " + std::to_string(static_cast<int>(shape)));
            LayOut();
            const std::string place = Net() + NameOf(file);
            const std::string linkText = Place(file, shape, old);
            const std::string target =
                shape == Shape::Plain ? place : fs::weakly_canonical(Terminal() + NameOf(file)).string();
            // A link that leads nowhere has nothing to clear: nothing is asked.
            const bool asked = shape != Shape::LeadsNowhere;
            const bool refused = shape == Shape::TargetRefused;
            std::vector<std::string> prompts;
            // The question about a link names the file a Yes acts on.
            if (asked)
                prompts.push_back(QuestionOf(file) +
                                  (shape == Shape::Plain
                                       ? ""
                                       : "\n\n「" + place + "」はリンクです。[はい]で" +
                                             (file == Cleared::TitleList ? "削除し上書きする" : "ごみ箱へ移す") +
                                             "のは、リンク先「" + target + "」です。"));
            if (refused) {
                prompts.push_back("「" + place + "」のリンク先「" + target + "」をごみ箱へ移動できませんでした。\n" +
                                  "trash refused\nファイルはそのまま残っています。" +
                                  (file == Cleared::TitleList ? "\nタイトルリストは書き込みませんでした。" : ""));
            }
            platform.messages.clear();
            platform.trashed.clear();
            platform.trashFails = refused;
            if (asked) platform.Answer(ui::kAnswerYes);
            if (refused) platform.Answer(ui::kAnswerOk);
            Clear(file);
            EXPECT_EQ(platform.Prompts(), prompts);
            EXPECT_EQ(platform.trashed, asked && !refused ? Lines{target} : Lines{});
            std::error_code ec; // a plain file has no link text
            EXPECT_EQ(fs::read_symlink(place, ec).string(), linkText);
            EXPECT_EQ(fs::exists(target), refused || file == Cleared::TitleList);

            // The next write goes through the link into the file it leads to.
            platform.trashFails = false;
            WriteAgain(file, composition);
            EXPECT_EQ(fs::read_symlink(place, ec).string(), linkText);
            const std::string bytes = ReadBytes(target);
            if (shape == Shape::Plain) {
                written[file] = bytes;
                EXPECT_EQ(bytes.find(old), std::string::npos);
                EXPECT_FALSE(bytes.empty());
            } else if (refused) {
                // Nothing was cleared: the title list is not written, the
                // others follow the old text.
                EXPECT_EQ(bytes, file == Cleared::TitleList ? old : old + written[file]);
            } else {
                EXPECT_EQ(bytes, written[file]);
            }
        }
    }
    EXPECT_EQ(written[Cleared::UploadFile], composition);
}

} // namespace
