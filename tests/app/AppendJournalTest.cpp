// The append journal: what an append interrupted at any point leaves, and
// how the next settling finishes or undoes it.
#include "app/AppendJournal.h"

#include <filesystem>
#include <functional>

#include "app/InterruptedAppends.h"
#include "support/AppFixture.h"

namespace {

using app::AppendFound;
using app::AppendJournal;
using app::JournalAppend;
using app::JournalRecord;
using app::JournalRetire;
using app::JournalSettled;
using app::RetireDone;

namespace fs = std::filesystem;

class AppendJournalTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.path() + name; }
    std::string JournalPath() const { return AppendJournal::PathIn(dir.path()); }

    // A trash that keeps what it is given (or refuses everything).
    JournalSettled Settle(bool trashWorks = true)
    {
        AppendJournal journal(JournalPath());
        return journal.Settle([&](const std::string& path, std::string* error) {
            if (!trashWorks) {
                *error = "trash refused";
                return false;
            }
            trashed.push_back(path);
            fs::remove(path);
            return true;
        });
    }

    // The journal of "NEW" CR LF appended to UP.TXT as it stands, retiring
    // C.WRK as it stands.
    JournalAppend Record(const std::string& bytes = "NEW\r\n")
    {
        JournalAppend plan;
        EXPECT_TRUE(app::PlanAppend(Path("UP.TXT"), bytes, plan));
        JournalRecord record{"作成文章の追加", {plan}, std::nullopt};
        if (fs::exists(Path("C.WRK"))) {
            const std::string composition = ReadBytes(Path("C.WRK"));
            record.retire =
                JournalRetire{Path("C.WRK"), static_cast<std::int64_t>(composition.size()), app::Checksum(composition)};
        }
        EXPECT_TRUE(AppendJournal(JournalPath()).Write(record));
        return plan;
    }

    TempDir dir;
    std::vector<std::string> trashed;
};

// Each state a crash can leave the upload file in (or that someone made of
// it before the program started again), with the composition to retire.
TEST_F(AppendJournalTest, SettlingFinishesAWholeAppendAndUndoesACutOne)
{
    const std::string kOld = "OLD\r\n";
    const struct Case {
        const char* name;
        bool uploadThere;                              // UP.TXT holds kOld before the append
        std::function<void(const std::string&)> after; // the state of UP.TXT the crash left
        std::string composition;                       // C.WRK when the journal is settled ("" gone)
        std::optional<std::string> upload;             // UP.TXT afterwards (nothing: removed)
        AppendFound found;
        bool retired;
    } cases[] = {
        {"nothing appended yet", true, [](const std::string&) {}, "C", kOld, AppendFound::Untouched, false},
        {"half appended", true, [](const std::string& p) { WriteBytes(p, "OLD\r\nNE"); }, "C", kOld, AppendFound::Cut,
         false},
        {"appended whole", true, [](const std::string& p) { WriteBytes(p, "OLD\r\nNEW\r\n"); }, "C", "OLD\r\nNEW\r\n",
         AppendFound::Whole, true},
        {"appended whole, composition already retired", true,
         [](const std::string& p) { WriteBytes(p, "OLD\r\nNEW\r\n"); }, "", "OLD\r\nNEW\r\n", AppendFound::Whole,
         false},
        {"appended whole, more added since", true, [](const std::string& p) { WriteBytes(p, "OLD\r\nNEW\r\nMORE"); },
         "C", "OLD\r\nNEW\r\nMORE", AppendFound::Whole, true},
        {"sent and emptied by the terminal", true, [](const std::string& p) { WriteBytes(p, ""); }, "C", "",
         AppendFound::Changed, false},
        {"removed since", true, [](const std::string& p) { fs::remove(p); }, "C", std::nullopt, AppendFound::Changed,
         false},
        {"other bytes after the old end", true, [](const std::string& p) { WriteBytes(p, "OLD\r\nXY"); }, "C",
         "OLD\r\nXY", AppendFound::Changed, false},
        {"the appended length with other bytes", true, [](const std::string& p) { WriteBytes(p, "OLD\r\nXYZ\r\n"); },
         "C", "OLD\r\nXYZ\r\n", AppendFound::Changed, false},
        {"made by the append, cut", false, [](const std::string& p) { WriteBytes(p, "NE"); }, "C", std::nullopt,
         AppendFound::Cut, false},
        {"made by the append, still empty", false, [](const std::string& p) { WriteBytes(p, ""); }, "C", std::nullopt,
         AppendFound::Cut, false},
        {"not made yet", false, [](const std::string&) {}, "C", std::nullopt, AppendFound::Untouched, false},
        {"made by the append, whole", false, [](const std::string& p) { WriteBytes(p, "NEW\r\n"); }, "C", "NEW\r\n",
         AppendFound::Whole, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Path("UP.TXT"));
        if (c.uploadThere) WriteBytes(Path("UP.TXT"), kOld);
        WriteBytes(Path("C.WRK"), "C");
        trashed.clear();
        Record();
        c.after(Path("UP.TXT"));
        if (c.composition.empty()) fs::remove(Path("C.WRK"));

        const JournalSettled s = Settle();
        EXPECT_TRUE(s.found);
        EXPECT_TRUE(s.cleared);
        EXPECT_FALSE(fs::exists(JournalPath()));
        ASSERT_EQ(s.appends.size(), 1u);
        EXPECT_EQ(s.appends[0].found, c.found);
        EXPECT_EQ(s.rolledForward, c.found == AppendFound::Whole);
        EXPECT_EQ(s.record.what, "作成文章の追加");
        if (c.upload) EXPECT_EQ(ReadBytes(Path("UP.TXT")), *c.upload);
        else EXPECT_FALSE(fs::exists(Path("UP.TXT")));
        EXPECT_EQ(trashed, c.retired ? std::vector<std::string>{Path("C.WRK")} : std::vector<std::string>{});
        EXPECT_EQ(fs::exists(Path("C.WRK")), !c.retired && !c.composition.empty());
    }
}

// The file to retire goes only as it was recorded: the trash, else deleted,
// else kept with the journal so that the next settling tries again.
TEST_F(AppendJournalTest, TheFileToRetireGoesOnlyAsRecorded)
{
    WriteBytes(Path("UP.TXT"), "OLD\r\n");
    WriteBytes(Path("C.WRK"), "C");
    Record();
    WriteBytes(Path("UP.TXT"), "OLD\r\nNEW\r\n");
    WriteBytes(Path("C.WRK"), "C edited");
    JournalSettled s = Settle();
    EXPECT_EQ(s.retire, RetireDone::Changed);
    EXPECT_EQ(ReadBytes(Path("C.WRK")), "C edited");
    EXPECT_TRUE(s.cleared);

    WriteBytes(Path("C.WRK"), "C");
    Record();
    WriteBytes(Path("UP.TXT"), "OLD\r\nNEW\r\nNEW\r\n");
    s = Settle(false);
    EXPECT_EQ(s.retire, RetireDone::Deleted);
    EXPECT_EQ(s.trashError, "trash refused");
    EXPECT_FALSE(fs::exists(Path("C.WRK")));

    // Something that cannot be read in its place: kept, and the journal too.
    WriteBytes(Path("C.WRK"), "C");
    Record();
    WriteBytes(Path("UP.TXT"), "OLD\r\nNEW\r\nNEW\r\nNEW\r\n");
    fs::remove(Path("C.WRK"));
    fs::create_directory(Path("C.WRK"));
    s = Settle();
    EXPECT_EQ(s.retire, RetireDone::Failed);
    EXPECT_FALSE(s.cleared);
    EXPECT_TRUE(fs::exists(JournalPath()));
    fs::remove(Path("C.WRK"));
    s = Settle();
    EXPECT_EQ(s.retire, RetireDone::AlreadyGone);
    EXPECT_TRUE(s.cleared);
    EXPECT_EQ(ReadBytes(Path("UP.TXT")), "OLD\r\nNEW\r\nNEW\r\nNEW\r\n");
}

// Several files of one operation whose lengths after are unknown (a log cut
// into one file per board): never whole, so each goes back to its length
// before, and a file the operation made is removed.
TEST_F(AppendJournalTest, AppendsOfUnknownLengthAreAlwaysUndone)
{
    WriteBytes(Path("A.LOG"), "A1\r\n");
    WriteBytes(Path("C.LOG"), "C1\r\n");
    JournalRecord record{"ログの分割", {}, std::nullopt};
    record.appends.push_back({Path("A.LOG"), 4, JournalAppend::kUnknown, std::nullopt, std::nullopt});
    record.appends.push_back(
        {Path("B.LOG"), JournalAppend::kAbsent, JournalAppend::kUnknown, std::nullopt, std::nullopt});
    record.appends.push_back({Path("C.LOG"), 4, JournalAppend::kUnknown, std::nullopt, std::nullopt});
    ASSERT_TRUE(AppendJournal(JournalPath()).Write(record));
    WriteBytes(Path("A.LOG"), "A1\r\nA2\r\nA3\r\n");
    WriteBytes(Path("B.LOG"), "B1\r\n");

    const JournalSettled s = Settle();
    EXPECT_FALSE(s.rolledForward);
    ASSERT_EQ(s.appends.size(), 3u);
    EXPECT_EQ(s.appends[0].found, AppendFound::Cut);
    EXPECT_EQ(s.appends[1].found, AppendFound::Cut);
    EXPECT_EQ(s.appends[2].found, AppendFound::Untouched);
    EXPECT_EQ(ReadBytes(Path("A.LOG")), "A1\r\n");
    EXPECT_FALSE(fs::exists(Path("B.LOG")));
    EXPECT_EQ(ReadBytes(Path("C.LOG")), "C1\r\n");
    EXPECT_TRUE(s.cleared);
}

// An operation with one append whole and one cut did not finish: both go
// back, but bytes someone added past the whole one are left alone.
TEST_F(AppendJournalTest, AWholeAppendOfAnUnfinishedOperationGoesBackToo)
{
    WriteBytes(Path("A.TXT"), "A\r\n");
    WriteBytes(Path("B.TXT"), "B\r\n");
    JournalRecord record{"追加", {}, std::nullopt};
    for (const char* name : {"A.TXT", "B.TXT"}) {
        JournalAppend plan;
        ASSERT_TRUE(app::PlanAppend(Path(name), "NEW\r\n", plan));
        record.appends.push_back(plan);
    }
    ASSERT_TRUE(AppendJournal(JournalPath()).Write(record));
    WriteBytes(Path("A.TXT"), "A\r\nNEW\r\n");
    WriteBytes(Path("B.TXT"), "B\r\nN");
    JournalSettled s = Settle();
    EXPECT_EQ(ReadBytes(Path("A.TXT")), "A\r\n");
    EXPECT_EQ(ReadBytes(Path("B.TXT")), "B\r\n");

    ASSERT_TRUE(AppendJournal(JournalPath()).Write(record));
    WriteBytes(Path("A.TXT"), "A\r\nNEW\r\nTHEIRS\r\n");
    WriteBytes(Path("B.TXT"), "B\r\nN");
    s = Settle();
    EXPECT_EQ(s.appends[0].found, AppendFound::Changed);
    EXPECT_EQ(ReadBytes(Path("A.TXT")), "A\r\nNEW\r\nTHEIRS\r\n");
    EXPECT_EQ(ReadBytes(Path("B.TXT")), "B\r\n");
}

// The journal keeps any path and text as they were; one that cannot be
// read is removed (it would stop every later operation) and said so.
TEST_F(AppendJournalTest, JournalReadsBackAndAnUnreadableOneIsRemoved)
{
    const std::string odd = Path("up 100%\r\nファイル.TXT");
    WriteBytes(odd, "X");
    JournalAppend plan;
    ASSERT_TRUE(app::PlanAppend(odd, "\x82\xA0\r\n", plan));
    EXPECT_EQ(*plan.bytes, "\r\n\x82\xA0\r\n"); // the last line gets its end first
    EXPECT_EQ(plan.before, 1);
    EXPECT_EQ(plan.after, 7);
    JournalRecord record{"追加 100% \"完了\"\n", {plan}, JournalRetire{Path("作成 中.WRK"), 12, 0xFEDCBA9876543210}};
    ASSERT_TRUE(AppendJournal(JournalPath()).Write(record));
    const JournalSettled s = Settle();
    EXPECT_EQ(s.record.what, record.what);
    ASSERT_EQ(s.appends.size(), 1u);
    EXPECT_EQ(s.appends[0].append.path, odd);
    EXPECT_EQ(s.appends[0].append.bytes, plan.bytes);
    EXPECT_EQ(s.appends[0].append.checksum, plan.checksum);
    ASSERT_TRUE(s.record.retire);
    EXPECT_EQ(s.record.retire->path, Path("作成 中.WRK"));
    EXPECT_EQ(s.record.retire->checksum, 0xFEDCBA9876543210u);
    EXPECT_EQ(s.appends[0].found, AppendFound::Untouched);

    for (const char* garbage :
         {"", "TOMAL97 APPEND JOURNAL 1\r\nWHAT x\r\n", "TOMAL97 APPEND JOURNAL 1\r\nAPPEND\r\nEND\r\n",
          "TOMAL97 APPEND JOURNAL 1\r\nWHAT a\r\nAPPEND %ZZ 1 2 -\r\nEND\r\n"}) {
        WriteBytes(JournalPath(), garbage);
        const JournalSettled bad = Settle();
        EXPECT_TRUE(bad.unreadable) << garbage;
        EXPECT_TRUE(bad.cleared);
        EXPECT_FALSE(fs::exists(JournalPath()));
    }
    EXPECT_FALSE(Settle().found);
}

// The append itself: only onto the file as planned; a read-only file is
// refused; a failure leaves nothing behind.
TEST_F(AppendJournalTest, AppendGoesOnlyOntoTheFileAsPlanned)
{
    AppendJournal journal(JournalPath());
    WriteBytes(Path("UP.TXT"), "OLD");
    JournalAppend plan;
    ASSERT_TRUE(app::PlanAppend(Path("UP.TXT"), "NEW\r\n", plan));
    ASSERT_TRUE(journal.Append(plan));
    EXPECT_EQ(ReadBytes(Path("UP.TXT")), "OLD\r\nNEW\r\n");

    std::string error;
    EXPECT_FALSE(journal.Append(plan, &error)); // the file is no longer as planned
    EXPECT_NE(error.find("変更されました"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(Path("UP.TXT")), "OLD\r\nNEW\r\n");

    ASSERT_TRUE(app::PlanAppend(Path("NEW.TXT"), "A\r\n", plan));
    WriteBytes(Path("NEW.TXT"), "THEIRS");
    EXPECT_FALSE(journal.Append(plan, &error)); // made by someone since
    EXPECT_EQ(ReadBytes(Path("NEW.TXT")), "THEIRS");

    ASSERT_TRUE(app::PlanAppend(Path("UP.TXT"), "MORE\r\n", plan));
    fs::permissions(Path("UP.TXT"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(journal.Append(plan, &error));
    EXPECT_NE(error.find("読み取り専用"), std::string::npos) << error;

    ASSERT_TRUE(app::PlanAppend(Path("missing/UP.TXT"), "A\r\n", plan));
    EXPECT_FALSE(journal.Append(plan, &error));
    EXPECT_FALSE(fs::exists(Path("missing")));
}

// At start the program settles a journal a crash left: an append cut
// short is undone and the user told; a whole one is finished silently.
class StartSettlesJournalTest : public AppFixture {};

TEST_F(StartSettlesJournalTest, StartFinishesOrUndoesTheInterruptedAppend)
{
    const std::string folder = dir.path() + "prog/";
    const std::string upload = folder + "ROREDUZ.TXT";
    const std::string composition = folder + "TOMAL97文章作成中.WRK";
    const auto interrupted = [&](const std::string& left) {
        WriteBytes(upload, "OLD\r\n");
        WriteBytes(composition, "NEW\r\n");
        JournalAppend plan;
        ASSERT_TRUE(app::PlanAppend(upload, "NEW\r\n", plan));
        ASSERT_TRUE(AppendJournal(AppendJournal::PathIn(folder))
                        .Write({"作成文章の一括アップロード用ファイルへの追加",
                                {plan},
                                JournalRetire{composition, 5, app::Checksum("NEW\r\n")}}));
        WriteBytes(upload, left);
    };

    interrupted("OLD\r\nNEW\r\n");
    Launch();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.trashed, std::vector<std::string>{composition});
    EXPECT_EQ(ReadBytes(upload), "OLD\r\nNEW\r\n");
    EXPECT_FALSE(fs::exists(AppendJournal::PathIn(folder)));

    interrupted("OLD\r\nNE");
    platform.Answer(ui::kAnswerOk);
    Launch();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt,
              "前回の作成文章の一括アップロード用ファイルへの追加は、途中で終わっていました。\n「" + upload +
                  "」を追加前の状態に戻しました。\n「" + composition + "」は、そのまま残っています。");
    EXPECT_EQ(platform.messages[0].title, "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ");
    EXPECT_EQ(ReadBytes(upload), "OLD\r\n");
    EXPECT_EQ(ReadBytes(composition), "NEW\r\n");
    EXPECT_FALSE(fs::exists(AppendJournal::PathIn(folder)));

    interrupted("");
    platform.Answer(ui::kAnswerOk);
    Launch();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[1].prompt.find("その後に変更されているため、そのままにしました"), std::string::npos)
        << platform.messages[1].prompt;
    EXPECT_EQ(ReadBytes(upload), "");
    EXPECT_EQ(ReadBytes(composition), "NEW\r\n");
}

} // namespace
