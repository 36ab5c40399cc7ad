// A file the program keeps is never taken as a user's file: each of the
// upload file, the mark file, a cut file and the title list that is, or
// leads to, a file of the program (its records, the network files, a kept
// composition and its record, another cut file, the journal's place) or
// the log the viewer has open is refused by every road that writes to it
// or clears it, before anything is written or asked, naming the file and
// where it leads; the kept file stays as it was.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <utility>

#include "WriterFixture.h"
#include "app/AppendJournal.h"
#include "app/MainWindow.h"
#include "network/NetActivate.h"
#include "ui/Cp932.h"
#include "viewer/MessageViewer.h"
#include "writer/EditorHandOver.h"

namespace {

namespace fs = std::filesystem;

enum class Target { UploadFile, MarkFile, CutFile, TitleList };
enum class Shape { Plain, Link, HardLink };
// The road: one that writes to the file, or one that offers to clear it.
enum class Road { Write, Clear };

const char* NameOf(Target target)
{
    switch (target) {
    case Target::UploadFile: return "upload file";
    case Target::MarkFile: return "mark file";
    case Target::CutFile: return "cut file";
    case Target::TitleList: return "title list";
    }
    return "";
}

const char* const kQuestions[] = {
    "アップロード用ファイルが存在します。\nクリアしますか？ (重複アップ防止)",
    "マークファイルが存在します。\nクリアしますか？",
    "タイトルリスト用ファイルが存在します。\n\n削除し上書きしますか？ 　→ [はい]\n追加（アペンド）しますか？ → "
    "[いいえ]",
    "ログファイルをボード毎に分割します。",
};

class KeptFilesTest : public WriterFixture {
protected:
    std::string Prog() const { return app->shared.programFolder; }
    std::string Net() const { return dir.path() + "net/"; }
    std::string Log() const { return LogDir() + "TEST.LOG"; }
    std::string CutFile() const { return Prog() + "LOGCUT/BIGNET/ZZ.LOG"; }

    // The files the program keeps, as the table names them; the journal's
    // place is there only while an operation runs.
    std::map<std::string, std::string> KeptFiles() const
    {
        return {{"composition", ComposePath()},
                {"composition record", Prog() + app::kCompositionRecordName},
                {"upload file states", Prog() + app::kUploadStatesName},
                {"journal", app::AppendJournal::PathIn(Prog())},
                {"network list", Prog() + "TOMAL97.NDB"},
                {"settings file", Prog() + "TMNETSET/BIGNET.NET"},
                {"kept composition", Prog() + "WRKKEEP/NF.NET/TOMAL97文章作成中.WRK"},
                {"kept record", Prog() + "WRKKEEP/NF.NET/TOMAL97.EVD"},
                {"another cut file", Prog() + "LOGCUT/BIGNET/AA.LOG"},
                {"the log read", Log()}};
    }

    // Every kept file as it stands, by path.
    std::map<std::string, std::string> Snapshot() const
    {
        std::map<std::string, std::string> bytes;
        for (const auto& [what, path] : KeptFiles()) bytes[path] = fs::exists(path) ? ReadBytes(path) : "(none)";
        return bytes;
    }

    // The program folder and the user's folders afresh: the kept files,
    // a log of board ZZ, and the settings file naming the upload file.
    void LayOut(const std::string& upload)
    {
        if (Viewer()) app->main().closeLogItem.click();
        for (const std::string& folder : {Net(), Prog() + "WRKKEEP", Prog() + "LOGCUT", LogDir()})
            fs::remove_all(folder);
        fs::create_directories(Net());
        fs::create_directories(LogDir());
        WriteBytes(ComposePath(), Cp932Lines({"作成中の文章"}));
        WriteBytes(Prog() + app::kCompositionRecordName, "TOMAL97 COMPOSITION 2\r\nEND\r\n");
        WriteBytes(Prog() + app::kUploadStatesName, "TOMAL97 UPLOAD FILE STATE 1\r\nEND\r\n");
        WriteBytes(Prog() + "WRKKEEP/NF.NET/TOMAL97文章作成中.WRK", Cp932Lines({"TO:ABC01234"}));
        WriteBytes(Prog() + "WRKKEEP/NF.NET/TOMAL97.EVD", "?\r\n");
        WriteBytes(Prog() + "LOGCUT/BIGNET/AA.LOG", "\";AA\"\r\n");
        std::vector<std::string> log{"\";ZZ\""};
        for (auto m :
             {BigModelMessage(0, "00001", "AAA00001", "一番"), BigModelMessage(0, "00002", "BBB00002", "二番")})
            log.insert(log.end(), m.begin(), m.end());
        WriteBytes(Log(), Cp932Lines(log));
        WriteBytes(Prog() + "TMNETSET/BIGNET.NET",
                   Cp932Lines({"HOSTTY:0", "Logfdr:" + LogDir() + "*.LOG", "Upfile:" + upload}));
        app->shared.netSettings.uploadFile = upload;
    }

    // Where the target's name stands.
    std::string PlaceOf(Target target) const
    {
        switch (target) {
        case Target::UploadFile: return Net() + "UP.TXT";
        case Target::MarkFile: return LogDir() + "TOMAL97.MRK";
        case Target::CutFile: return CutFile();
        case Target::TitleList: return LogDir() + "TITLE.TXT";
        }
        return "";
    }

    // The road taken, with the answers it needs: the refusal (or, for a
    // road that finds nothing to clear, no message at all) is told.
    void Take(Target target, Road road, bool told)
    {
        const bool clearUpload = target == Target::UploadFile && road == Road::Clear;
        if (clearUpload) {
            if (told) platform.Answer(ui::kAnswerOk);
            ASSERT_TRUE(network::ActivateNetwork(*app, {"BIGNET", "BIGNET.NET"}));
            return;
        }
        ReadLog("TEST.LOG");
        ASSERT_NE(Viewer(), nullptr);
        Viewer()->accessOrderCombo.select(0);
        platform.messages.clear();
        switch (target) {
        case Target::UploadFile:
            // Refused before the question; the composition stays.
            platform.Answer(ui::kAnswerOk);
            writer::HandOverComposition(*app, writer::EditorStart::Started);
            break;
        case Target::MarkFile:
            if (told) platform.Answer(ui::kAnswerOk);
            if (road == Road::Write) Viewer()->markButton.click();
            else ClickTool("quit");
            break;
        case Target::CutFile:
            platform.Answer(ui::kAnswerYes);
            platform.Answer(ui::kAnswerOk);
            app->main().cutLogItem.click();
            break;
        case Target::TitleList:
            platform.Answer(ui::kAnswerOk);
            app->main().titleListItem.click();
            break;
        }
    }

    // The name the user gave the target in the shape: the kept file's own
    // (only the upload file's name is the user's to choose), or its place.
    std::string UsersName(Target target, Shape shape, const std::string& kept) const
    {
        return shape == Shape::Plain ? kept : PlaceOf(target);
    }
    // The program folder and the user's folders afresh for the target's
    // name in the shape.
    void LayOutFor(Target target, Shape shape, const std::string& kept)
    {
        LayOut(target == Target::UploadFile ? UsersName(target, shape, kept) : Prog() + "ROREDUZ.TXT");
    }

    // The user's file made in the shape (a link leads to `leadsTo`, where
    // the kept file named `kept` stands), then the road taken: the refusal
    // is told, naming the file and, for a link, where it leads; nothing is
    // asked, written or trashed, and every kept file stays as it was.
    void TakeAndCheck(Target target, Road road, const std::string& what, const std::string& kept, Shape shape,
                      const std::string& leadsTo)
    {
        const bool dangling = what == "journal";
        const std::string name = UsersName(target, shape, kept);
        if (shape == Shape::Link) fs::create_symlink(leadsTo, name);
        if (shape == Shape::HardLink) fs::create_hard_link(leadsTo, name);
        const std::map<std::string, std::string> before = Snapshot();
        const bool link = fs::is_symlink(name);
        platform.messages.clear();
        platform.trashed.clear();
        // A road of clearing finds nothing to clear where the name leads
        // nowhere: nothing is asked or told.
        const bool told = !(road == Road::Clear && dangling);
        Take(target, road, told);

        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(platform.trashed.empty());
        EXPECT_EQ(fs::is_symlink(name), link);
        EXPECT_FALSE(fs::exists(app::AppendJournal::PathIn(Prog())));
        const std::vector<std::string> prompts = platform.Prompts();
        if (target == Target::UploadFile && road == Road::Write) {
            EXPECT_EQ(prompts.size(), 1u); // not even the hand-over's question
        }
        for (const std::string& prompt : prompts) {
            for (const char* question : kQuestions) {
                if (target == Target::CutFile && question == kQuestions[3]) continue;
                EXPECT_FALSE(prompt.starts_with(question)) << prompt;
            }
        }
        if (!told) {
            EXPECT_TRUE(prompts.empty());
            return;
        }
        const auto refusal = std::find_if(prompts.begin(), prompts.end(), [&](const std::string& p) {
            return p.find(name) != std::string::npos &&
                   p.find(shape == Shape::Plain ? "のため" : kept) != std::string::npos;
        });
        ASSERT_NE(refusal, prompts.end()) << (prompts.empty() ? "" : prompts.back());
        const std::string how = shape == Shape::Link       ? "」を指しているため"
                                : shape == Shape::HardLink ? "」と同じファイルのため"
                                                           : "のため";
        EXPECT_NE(refusal->find(how), std::string::npos) << *refusal;
        EXPECT_NE(refusal->find(what == "the log read" ? "開いているログ" : "このプログラムが使うファイル"),
                  std::string::npos)
            << *refusal;
    }
};

TEST_F(KeptFilesTest, AFileTheProgramKeepsIsNeverTakenAsAUsersFileNorCleared)
{
    for (const Target target : {Target::UploadFile, Target::MarkFile, Target::CutFile, Target::TitleList}) {
        for (const Road road : {Road::Write, Road::Clear}) {
            // The cut only writes; the title list's question comes on its
            // road of writing.
            if (road == Road::Clear && (target == Target::CutFile || target == Target::TitleList)) continue;
            for (const auto& [what, kept] : KeptFiles()) {
                // No log is open while a network is activated.
                if (what == "the log read" && target == Target::UploadFile && road == Road::Clear) continue;
                for (const Shape shape : {Shape::Plain, Shape::Link, Shape::HardLink}) {
                    // Only the upload file's name is the user's to choose.
                    if (shape == Shape::Plain && target != Target::UploadFile) continue;
                    const bool dangling = what == "journal";
                    if (shape == Shape::HardLink && dangling) continue;
                    SCOPED_TRACE(std::string(NameOf(target)) + (road == Road::Write ? " written, " : " cleared, ") +
                                 what + " shape " + std::to_string(static_cast<int>(shape)));
                    LayOutFor(target, shape, kept);
                    TakeAndCheck(target, road, what, kept, shape, kept);
                }
            }
        }
    }
}

// What the program keeps is kept wherever it stands: a folder of the
// program's or one of its records that is itself a link out of the program
// folder (to another disk or folder) leaves everything it holds kept, by
// every road, whether the user's file is its name in the program folder, a
// link to where it really stands, or another name of it (a hard link).
TEST_F(KeptFilesTest, AKeptFolderOrRecordThatIsALinkOutOfTheProgramFolderIsKeptAllTheSame)
{
    struct Moved {
        const char* part; // what stands elsewhere, in the program folder
        const char* what; // the kept file under it, as the table names it
    };
    const Moved moved[] = {
        {"TMNETSET", "settings file"},   {"TMNETSET/BIGNET.NET", "settings file"},
        {"WRKKEEP", "kept composition"}, {"WRKKEEP/NF.NET", "kept record"},
        {"LOGCUT", "another cut file"},  {"LOGCUT/BIGNET", "another cut file"},
        {"TOMAL97.NDB", "network list"},
    };
    const std::string elsewhere = dir.path() + "otherdisk/";
    for (const Moved& m : moved) {
        const std::string part = Prog() + m.part;
        const std::string out = elsewhere + fs::path(m.part).filename().string();
        const std::string kept = KeptFiles().at(m.what);
        // Where the kept file really stands.
        const std::string there = out + kept.substr(part.size());
        for (const Target target : {Target::UploadFile, Target::MarkFile, Target::CutFile, Target::TitleList}) {
            for (const Road road : {Road::Write, Road::Clear}) {
                if (road == Road::Clear && (target == Target::CutFile || target == Target::TitleList)) continue;
                for (const Shape shape : {Shape::Plain, Shape::Link, Shape::HardLink}) {
                    if (shape == Shape::Plain && target != Target::UploadFile) continue;
                    SCOPED_TRACE(std::string(m.part) + " elsewhere, " + NameOf(target) +
                                 (road == Road::Write ? " written" : " cleared") + " shape " +
                                 std::to_string(static_cast<int>(shape)));
                    LayOutFor(target, shape, kept);
                    fs::create_directories(elsewhere);
                    fs::rename(part, out);
                    fs::create_symlink(out, part);
                    ASSERT_TRUE(fs::exists(there));
                    TakeAndCheck(target, road, m.what, kept, shape, there);
                    EXPECT_TRUE(fs::is_symlink(part));
                    if (Viewer()) app->main().closeLogItem.click();
                    fs::remove(part);
                    fs::rename(out, part);
                    fs::remove_all(elsewhere);
                }
            }
        }
    }
}

// A clear question's answer acts on the file judged after it: a link that
// is pointed at a file the program keeps while the question is open (the
// user's file it named before) clears and writes nothing, and the refusal
// is the one told when the link leads there before the question.
TEST_F(KeptFilesTest, ALinkPointedAtAKeptFileWhileTheQuestionIsOpenTakesTheAnswerToNothing)
{
    struct Question {
        Target target;
        int answer; // the title list's No adds to the file
    };
    const Question questions[] = {{Target::UploadFile, ui::kAnswerYes},
                                  {Target::MarkFile, ui::kAnswerYes},
                                  {Target::TitleList, ui::kAnswerYes},
                                  {Target::TitleList, ui::kAnswerNo}};
    const std::string elsewhere = dir.path() + "otherdisk/";
    for (const Question& q : questions) {
        // A record in the program folder, a settings file in a network
        // folder that is a link out of it, and the log the viewer has open.
        for (const std::string what : {"network list", "settings file", "the log read"}) {
            if (what == "the log read" && q.target == Target::UploadFile) continue;
            SCOPED_TRACE(std::string(NameOf(q.target)) + " answered " + std::to_string(q.answer) + ", " + what);
            const std::string name = PlaceOf(q.target);
            const std::string kept = KeptFiles().at(what);
            LayOut(q.target == Target::UploadFile ? name : Prog() + "ROREDUZ.TXT");
            if (what == "settings file") {
                fs::create_directories(elsewhere);
                fs::rename(Prog() + "TMNETSET", elsewhere + "TMNETSET");
                fs::create_symlink(elsewhere + "TMNETSET", Prog() + "TMNETSET");
            }
            const std::string mine = Net() + "mine-" + fs::path(name).filename().string();
            const std::string old = Cp932Lines({"自分のファイル"});
            WriteBytes(mine, old);
            fs::create_symlink(mine, name);
            const auto pointAtKept = [&] {
                fs::remove(name);
                fs::create_symlink(what == "settings file" ? elsewhere + "TMNETSET/BIGNET.NET" : kept, name);
            };
            const auto road = [&] {
                if (q.target == Target::UploadFile) {
                    ASSERT_TRUE(network::ActivateNetwork(*app, {"BIGNET", "BIGNET.NET"}));
                    return;
                }
                ReadLog("TEST.LOG");
                ASSERT_NE(Viewer(), nullptr);
                platform.messages.clear();
                if (q.target == Target::MarkFile) ClickTool("quit");
                else app->main().titleListItem.click();
            };
            const std::map<std::string, std::string> before = Snapshot();
            platform.messages.clear();
            platform.trashed.clear();
            platform.Answer(q.answer, pointAtKept);
            platform.Answer(ui::kAnswerOk);
            road();
            const std::vector<std::string> prompts = platform.Prompts();
            ASSERT_EQ(prompts.size(), 2u);
            // Asked of the user's file, where the link led then.
            EXPECT_NE(prompts[0].find("リンク先「" + fs::canonical(mine).string() + "」"), std::string::npos)
                << prompts[0];
            EXPECT_TRUE(platform.trashed.empty());
            EXPECT_EQ(Snapshot(), before);
            EXPECT_EQ(ReadBytes(mine), old);

            // The same link before the question: refused alike, nothing asked.
            if (Viewer()) app->main().closeLogItem.click();
            platform.messages.clear();
            platform.Answer(ui::kAnswerOk);
            road();
            EXPECT_EQ(platform.Prompts(), Lines{prompts[1]});
            EXPECT_TRUE(platform.trashed.empty());
            EXPECT_EQ(Snapshot(), before);
            if (Viewer()) app->main().closeLogItem.click();
            if (what == "settings file") {
                fs::remove(Prog() + "TMNETSET");
                fs::rename(elsewhere + "TMNETSET", Prog() + "TMNETSET");
                fs::remove_all(elsewhere);
            }
        }
    }
}

// A link pointed at another of the user's files while the question is
// open: the answer was given for the file the question named, so it goes to
// neither, and the user is told where the link leads now.
TEST_F(KeptFilesTest, ALinkPointedElsewhereWhileTheQuestionIsOpenTakesTheAnswerToNeitherFile)
{
    struct Question {
        Target target;
        int answer;
    };
    const Question questions[] = {{Target::UploadFile, ui::kAnswerYes},
                                  {Target::MarkFile, ui::kAnswerYes},
                                  {Target::TitleList, ui::kAnswerYes},
                                  {Target::TitleList, ui::kAnswerNo}};
    for (const Question& q : questions) {
        SCOPED_TRACE(std::string(NameOf(q.target)) + " answered " + std::to_string(q.answer));
        const std::string name = PlaceOf(q.target);
        LayOut(q.target == Target::UploadFile ? name : Prog() + "ROREDUZ.TXT");
        const std::string mine = Net() + "mine-" + fs::path(name).filename().string();
        const std::string other = Net() + "other-" + fs::path(name).filename().string();
        const std::string old = Cp932Lines({"自分のファイル"});
        WriteBytes(mine, old);
        WriteBytes(other, old);
        fs::create_symlink(mine, name);
        const auto pointElsewhere = [&] {
            fs::remove(name);
            fs::create_symlink(other, name);
        };
        platform.messages.clear();
        platform.trashed.clear();
        platform.Answer(q.answer, pointElsewhere);
        platform.Answer(ui::kAnswerOk);
        if (q.target == Target::UploadFile) {
            ASSERT_TRUE(network::ActivateNetwork(*app, {"BIGNET", "BIGNET.NET"}));
        } else {
            ReadLog("TEST.LOG");
            ASSERT_NE(Viewer(), nullptr);
            platform.messages.clear();
            if (q.target == Target::MarkFile) ClickTool("quit");
            else app->main().titleListItem.click();
        }
        const std::vector<std::string> prompts = platform.Prompts();
        ASSERT_EQ(prompts.size(), 2u);
        EXPECT_NE(prompts[0].find("リンク先「" + fs::canonical(mine).string() + "」"), std::string::npos) << prompts[0];
        EXPECT_NE(prompts[1].find("「" + fs::canonical(mine).string() + "」から「" + fs::canonical(other).string() +
                                  "」に変わりました"),
                  std::string::npos)
            << prompts[1];
        EXPECT_TRUE(platform.trashed.empty());
        EXPECT_EQ(ReadBytes(mine), old);
        EXPECT_EQ(ReadBytes(other), old);
        EXPECT_TRUE(fs::is_symlink(name));
        if (Viewer()) app->main().closeLogItem.click();
        fs::remove(name);
        fs::remove(mine);
        fs::remove(other);
    }
}

// A file removed while its clearing question is open: the trash cannot take
// it, and the message does not say it is still there.
TEST_F(KeptFilesTest, AFileGoneWhileTheQuestionIsOpenIsNotSaidToStay)
{
    const std::string upload = PlaceOf(Target::UploadFile);
    LayOut(upload);
    WriteBytes(upload, Cp932Lines({"送る前"}));
    platform.messages.clear();
    platform.Answer(ui::kAnswerYes, [&] { fs::remove(upload); });
    platform.Answer(ui::kAnswerOk);
    ASSERT_TRUE(network::ActivateNetwork(*app, {"BIGNET", "BIGNET.NET"}));
    const std::vector<std::string> prompts = platform.Prompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_NE(prompts[1].find("をごみ箱へ移動できませんでした。"), std::string::npos) << prompts[1];
    EXPECT_EQ(prompts[1].find("そのまま残っています"), std::string::npos) << prompts[1];
    EXPECT_TRUE(platform.trashed.empty());
}

// The cut's own files are its to append to: a cut file that is a link out
// of the program folder (to the user's archive), and the program folder
// named through a link.
TEST_F(KeptFilesTest, TheCutAppendsToItsOwnFilesAndALinkOutOfTheProgramFolder)
{
    LayOut(Prog() + "ROREDUZ.TXT");
    const std::string archive = Net() + "ZZ-archive.LOG";
    WriteBytes(archive, "\";ZZ\"\r\n");
    fs::create_symlink(archive, CutFile());
    ASSERT_TRUE(network::ActivateNetwork(*app, {"BIGNET", "BIGNET.NET"}));
    ReadLog("TEST.LOG");
    platform.messages.clear();
    platform.Answer(ui::kAnswerYes);
    app->main().cutLogItem.click();
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(ReadBytes(archive).find(ui::cp932::Encode("二番")), std::string::npos);

    // Again, into its own file.
    fs::remove(CutFile());
    platform.Answer(ui::kAnswerYes);
    app->main().cutLogItem.click();
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(ReadBytes(CutFile()).find(ui::cp932::Encode("二番")), std::string::npos);

    // The program folder named through a link: its cut files are the cut's
    // own all the same, and its records are still kept (a mark file that
    // leads to one through the link is refused).
    const std::string named = dir.path() + "proglink/";
    fs::create_directory_symlink(Prog(), dir.path() + "proglink");
    const std::string real = std::exchange(app->shared.programFolder, named);
    const std::string before = ReadBytes(CutFile());
    platform.Answer(ui::kAnswerYes);
    app->main().cutLogItem.click();
    EXPECT_EQ(platform.messages.size(), 3u);
    EXPECT_GT(ReadBytes(CutFile()).size(), before.size());
    fs::create_symlink(named + app::kUploadStatesName, LogDir() + "TOMAL97.MRK");
    const std::string states = ReadBytes(real + app::kUploadStatesName);
    platform.Answer(ui::kAnswerOk);
    Viewer()->markButton.click();
    ASSERT_EQ(platform.messages.size(), 4u);
    EXPECT_NE(platform.messages[3].prompt.find("このプログラムが使うファイル「" + named + app::kUploadStatesName +
                                               "」を指しているため、書き込めません。"),
              std::string::npos)
        << platform.messages[3].prompt;
    EXPECT_EQ(ReadBytes(real + app::kUploadStatesName), states);
    app->shared.programFolder = real;
}

// "ｱｯﾌﾟﾌｧｲﾙの編集(&E)" opens no file the program keeps as the upload
// file: it names it instead.
TEST_F(KeptFilesTest, NoFileTheProgramKeepsIsOpenedAsTheUploadFile)
{
    const std::string states = Prog() + app::kUploadStatesName;
    LayOut(Net() + "UP.TXT");
    fs::create_symlink(states, Net() + "UP.TXT");
    platform.Answer(ui::kAnswerOk);
    writer::EditUploadFile(*app);
    EXPECT_EQ(platform.Prompts(),
              Lines{"一括アップロード用ファイル【" + Net() + "UP.TXT】は、このプログラムが使うファイル「" + states +
                    "」を指しているため、使えません。\nネットワークの設定で、アップロード用"
                    "ファイルを直して下さい。"});
    EXPECT_TRUE(platform.launches.empty());
}

// A cut folder read as a log folder: a cut file opened as a log is marked
// into the mark file there, and its title list written there; both are the
// user's files, not cut files.
TEST_F(KeptFilesTest, AMarkFileAndATitleListInACutFolderReadAsLogsAreTheUsers)
{
    LayOut(Prog() + "ROREDUZ.TXT");
    const std::string folder = Prog() + "LOGCUT/BIGNET/";
    fs::copy_file(Log(), folder + "ZZ.LOG");
    app->shared.netSettings.logDir = folder;
    ReadLog("ZZ.LOG");
    ASSERT_NE(Viewer(), nullptr);
    platform.messages.clear();
    Viewer()->accessOrderCombo.select(1);
    platform.Answer(ui::kAnswerOk);
    Viewer()->markButton.click();
    EXPECT_EQ(platform.Prompts(), Lines{"【マーク】しました。"});
    EXPECT_NE(ReadBytes(folder + "TOMAL97.MRK").find(ui::cp932::Encode("二番")), std::string::npos);
    app->main().titleListItem.click();
    EXPECT_EQ(platform.Prompts().size(), 1u);
    EXPECT_NE(ReadBytes(folder + "TITLE.TXT").find(ui::cp932::Encode("二番")), std::string::npos);
}

} // namespace
