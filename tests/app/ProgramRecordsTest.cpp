// An upload file, a mark file or a cut file that is, or leads to, the
// composition file, a record of the program or the log being cut: refused
// before anything is written, and left alone by the settling of a journal.
#include <filesystem>
#include <map>

#include "app/AppendJournal.h"
#include "app/InterruptedAppends.h"
#include "logread/LogCutter.h"
#include "support/LogFixture.h"
#include "viewer/MessageViewer.h"
#include "writer/EditorHandOver.h"

namespace {

namespace fs = std::filesystem;
using app::AppendJournal;

class ProgramRecordsTest : public LogFixture {
protected:
    std::string Prog() const { return dir.path() + "prog/"; }
    std::string Composition() const { return app::CompositionFileIn(Prog()); }
    std::string Journal() const { return AppendJournal::PathIn(Prog()); }
    // The upload file: a link to the file at target.
    std::string Upload() const { return Prog() + "UPLINK.TXT"; }

    // The composition file and the program's records beside it.
    std::vector<std::string> ProgramRecords() const
    {
        return {Composition(), Prog() + app::kCompositionRecordName, Prog() + app::kUploadStatesName, Journal()};
    }

    // The records as they stand before, by name: each is kept whole.
    std::map<std::string, std::string> Records() const
    {
        std::map<std::string, std::string> files;
        for (const std::string& path : ProgramRecords())
            if (fs::is_regular_file(path)) files[path] = ReadBytes(path);
        return files;
    }
};

// The upload file a link to the composition file and to each record of the
// program: the hand-over refuses it before anything is read or written, and
// a journal of a hand-over onto it (its length before recorded as 0, so the
// composition would be found whole inside itself) retires nothing.
TEST_F(ProgramRecordsTest, AnUploadFileLeadingToTheProgramsFilesIsRefusedAndNotSettled)
{
    for (const std::string& target : ProgramRecords()) {
        SCOPED_TRACE(target);
        WriteBytes(Composition(), "NEW\r\n");
        WriteBytes(Prog() + app::kCompositionRecordName, "TOMAL97 COMPOSITION 2\r\nEND\r\n");
        WriteBytes(Prog() + app::kUploadStatesName, "TOMAL97 UPLOAD FILE STATE 1\r\nEND\r\n");
        fs::remove(Upload());
        fs::create_symlink(target, Upload());
        // Registered so: the upload file the settling may act on.
        WriteBytes(Prog() + "TMNETSET/BIGNET.NET",
                   Cp932Lines({"HOSTTY:0", "Logfdr:" + LogDir() + "*.LOG", "Upfile:" + Upload()}));
        app->shared.netSettings.uploadFile = Upload();
        const std::map<std::string, std::string> before = Records();
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        writer::HandOverComposition(*app, writer::EditorStart::Started);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].prompt.find("一括アップロード用ファイル【" + Upload() +
                                                   "】は、このプログラムが使うファイル「" + target +
                                                   "」を指しているため、使えません。"),
                  std::string::npos)
            << platform.messages[0].prompt;
        EXPECT_EQ(Records(), before);
        EXPECT_TRUE(fs::is_symlink(Upload()));
        EXPECT_FALSE(fs::exists(Journal()));
        if (target == Journal()) continue;

        // The same upload file in a journal a crash left: the start acts on
        // nothing.
        app::JournalRecord record;
        record.kind = app::kHandOverJournal;
        record.what = "作成文章の一括アップロード用ファイルへの追加";
        app::JournalAppend& a = record.appends.emplace_back();
        a.path = Upload();
        a.reached = target;
        a.identity = app::FileIdOf(target);
        a.before = 0;
        record.source = {{"UTF8", "0"}};
        record.retire = app::JournalRetire{Composition(), 5, app::Checksum("NEW\r\n")};
        ASSERT_TRUE(AppendJournal(Journal()).Write(record));
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Launch();
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_NE(platform.messages[0].prompt.find("このプログラムが使うファイル【" + target +
                                                   "】を指しているため、何もしていません"),
                  std::string::npos)
            << platform.messages[0].prompt;
        EXPECT_EQ(Records(), before);
        EXPECT_TRUE(platform.trashed.empty());
        ActivateNetwork(app::HostType::BigModel);
    }
}

// A mark file that leads to a record of the program, and a cut file that
// leads to the log being cut: refused before anything is written.
TEST_F(ProgramRecordsTest, AMarkOrCutFileLeadingToTheProgramsFilesOrTheLogIsRefused)
{
    const std::string log = WriteLog("a.LOG", {"\";AA\"", BigModelHeader(0), InfoLine("1", "ID1", "題"), "", "本文"});
    ReadLog("a.LOG");
    viewer::LogViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    WriteBytes(Composition(), "NEW\r\n");
    const std::map<std::string, std::string> before = Records();
    fs::create_symlink(Composition(), LogDir() + "TOMAL97.MRK");
    platform.Answer(ui::kAnswerOk);
    viewer->accessOrderCombo.select(0);
    viewer->markButton.click();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_NE(platform.messages.back().prompt.find("「" + LogDir() + "TOMAL97.MRK」は、このプログラムが使うファイル「" +
                                                   Composition() + "」を指しているため、書き込めません。"),
              std::string::npos)
        << platform.messages.back().prompt;
    EXPECT_EQ(Records(), before);

    const std::string logBytes = ReadBytes(log);
    fs::create_directories(Prog() + "LOGCUT/BIGNET");
    fs::create_symlink(log, Prog() + "LOGCUT/BIGNET/AA.LOG");
    AppendJournal journal = app::ProgramJournal(*app);
    const std::optional<logread::CutFailure> failure = logread::CutLog(app->shared, 1, {}, &journal);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->error, "「" + Prog() + "LOGCUT/BIGNET/AA.LOG」は、開いているログ「" + log +
                                  "」を指しているため、書き込めません。");
    EXPECT_EQ(ReadBytes(log), logBytes);
    EXPECT_FALSE(fs::exists(Journal()));
}

// A journal of a mark whose mark file leads to a composition kept apart:
// the start acts on nothing there and says why (then names the composition
// where it waits).
TEST_F(ProgramRecordsTest, AJournalReachingAKeptCompositionIsNotSettled)
{
    const std::string kept = Prog() + "WRKKEEP/不明/TOMAL97文章作成中.WRK";
    WriteBytes(kept, "KEPT\r\nNE");
    const std::string mark = LogDir() + "TOMAL97.MRK";
    fs::create_symlink(kept, mark);
    app::JournalRecord record;
    record.kind = app::kMarkJournal;
    app::JournalAppend& a = record.appends.emplace_back();
    a.path = mark;
    a.reached = kept;
    a.identity = app::FileIdOf(kept);
    a.before = 6;
    a.tail = app::Checksum("KEPT\r\n");
    ASSERT_TRUE(AppendJournal(Journal()).Write(record));
    platform.messages.clear();
    platform.Answer(ui::kAnswerOk);
    platform.Answer(ui::kAnswerOk);
    Launch();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(
        platform.messages[0].prompt.find("「" + mark + "」（リンク先【" + kept +
                                         "】）は、このプログラムが使うファイルか、開いているログを指しているため、"
                                         "何もしていません。"),
        std::string::npos)
        << platform.messages[0].prompt;
    EXPECT_EQ(ReadBytes(kept), "KEPT\r\nNE");
    EXPECT_TRUE(fs::is_symlink(mark));
    EXPECT_FALSE(fs::exists(Journal()));
}

} // namespace
