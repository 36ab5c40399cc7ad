// The append journal: what an append interrupted at any point leaves, and
// how the next settling finishes or undoes it, acting only on what it can
// prove the program wrote.
#include "app/AppendJournal.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include <unistd.h>

#include <cerrno>

#include "app/InterruptedAppends.h"
#include "app/RecordText.h"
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

    // Settles with a trash that keeps what it is given (or refuses
    // everything). Every file may be touched but those in notOurs; what
    // each append appended is made again from made (its bytes, in pieces of
    // three), or not at all when made has no entry for it.
    JournalSettled Settle(bool trashWorks = true)
    {
        app::SettleContext context;
        context.trash = [&, trashWorks](const std::string& path, std::string* error) {
            if (!trashWorks) {
                *error = "trash refused";
                return false;
            }
            trashed.push_back(path);
            fs::remove(path);
            return true;
        };
        context.mayTouch = [&](const JournalRecord&, const std::string& path) { return !notOurs.contains(path); };
        context.mayRetire = context.mayTouch;
        if (retiring) context.retiring = *retiring;
        context.regenerate = [&](const JournalRecord& record, const app::EmitAppended& emit) {
            // A composition is made again only while it is as recorded.
            if (record.retire) {
                const std::string composition = ReadBytes(record.retire->path);
                if (app::Checksum(composition) != record.retire->checksum) return false;
            }
            for (std::size_t i = 0; i < record.appends.size(); ++i) {
                const auto it = made.find(record.appends[i].path);
                if (it == made.end()) return false;
                for (std::size_t at = 0; at < it->second.size(); at += 3)
                    if (!emit(i, std::string_view(it->second).substr(at, 3))) return true;
            }
            return true;
        };
        return AppendJournal(JournalPath(), step).Settle(context);
    }

    // The journal of bytes appended to UP.TXT as it stands, retiring C.WRK
    // as it stands (when there), made again from C.WRK while it is as
    // recorded.
    JournalRecord Record(const std::string& bytes = "NEW\r\n")
    {
        JournalAppend plan;
        EXPECT_TRUE(app::PlanAppend(Path("UP.TXT"), bytes, plan));
        JournalRecord record;
        record.kind = app::kHandOverJournal;
        record.what = "作成文章の追加";
        record.appends = {plan};
        if (fs::exists(Path("C.WRK"))) {
            const std::string composition = ReadBytes(Path("C.WRK"));
            record.retire =
                JournalRetire{Path("C.WRK"), static_cast<std::int64_t>(composition.size()), app::Checksum(composition)};
            made[Path("UP.TXT")] = bytes;
        }
        EXPECT_TRUE(AppendJournal(JournalPath()).Write(record));
        return record;
    }

    TempDir dir;
    std::vector<std::string> trashed;
    std::set<std::string> notOurs;
    std::map<std::string, std::string> made;
    std::optional<std::string> retiring; // what the operation read of the file to retire
    app::textfile::WriteStep step;
};

// Each state a crash can leave the upload file in (or that someone made of
// it before the program started again), with the composition to retire.
TEST_F(AppendJournalTest, AHandOverIsFinishedOrUndoneOnlyOnProof)
{
    const std::string kOld = "OLD\r\n";
    const auto write = [](std::string bytes) { return [bytes](const std::string& p) { WriteBytes(p, bytes); }; };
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
        {"half appended", true, write("OLD\r\nNE"), "C", kOld, AppendFound::Partial, false},
        {"appended whole", true, write("OLD\r\nNEW\r\n"), "C", "OLD\r\nNEW\r\n", AppendFound::Whole, true},
        {"appended whole, composition already retired", true, write("OLD\r\nNEW\r\n"), "", "OLD\r\nNEW\r\n",
         AppendFound::Whole, false},
        {"appended whole, more added since", true, write("OLD\r\nNEW\r\nMORE"), "C", "OLD\r\nNEW\r\nMORE",
         AppendFound::WholeAndMore, true},
        {"sent and emptied by the terminal", true, write(""), "C", "", AppendFound::Changed, false},
        {"removed since", true, [](const std::string& p) { fs::remove(p); }, "C", std::nullopt, AppendFound::Changed,
         false},
        {"other bytes after the old end", true, write("OLD\r\nXY"), "C", "OLD\r\nXY", AppendFound::Changed, false},
        {"the appended length with other bytes", true, write("OLD\r\nXYZ\r\n"), "C", "OLD\r\nXYZ\r\n",
         AppendFound::Changed, false},
        {"edited before the old end, then a piece", true, write("OXD\r\nNE"), "C", "OXD\r\nNE", AppendFound::Changed,
         false},
        {"half appended, composition edited since", true, write("OLD\r\nNE"), "C edited", "OLD\r\nNE",
         AppendFound::Unproven, false},
        {"appended whole, composition edited since", true, write("OLD\r\nNEW\r\n"), "C edited", "OLD\r\nNEW\r\n",
         AppendFound::Whole, false},
        {"made by the append, cut", false, write("NE"), "C", std::nullopt, AppendFound::Partial, false},
        // Empty may be sent and emptied as well: left as it is.
        {"made by the append, empty", false, write(""), "C", "", AppendFound::Partial, false},
        {"not made yet", false, [](const std::string&) {}, "C", std::nullopt, AppendFound::Untouched, false},
        {"made by the append, whole", false, write("NEW\r\n"), "C", "NEW\r\n", AppendFound::Whole, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Path("UP.TXT"));
        if (c.uploadThere) WriteBytes(Path("UP.TXT"), kOld);
        WriteBytes(Path("C.WRK"), "C");
        trashed.clear();
        made.clear();
        Record();
        c.after(Path("UP.TXT"));
        if (c.composition.empty()) fs::remove(Path("C.WRK"));
        else WriteBytes(Path("C.WRK"), c.composition);

        const JournalSettled s = Settle();
        EXPECT_TRUE(s.found);
        EXPECT_TRUE(s.cleared);
        EXPECT_FALSE(fs::exists(JournalPath()));
        ASSERT_EQ(s.appends.size(), 1u);
        EXPECT_EQ(s.appends[0].found, c.found);
        EXPECT_EQ(s.rolledForward, c.found == AppendFound::Whole || c.found == AppendFound::WholeAndMore);
        EXPECT_EQ(s.record.what, "作成文章の追加");
        if (c.upload) EXPECT_EQ(ReadBytes(Path("UP.TXT")), *c.upload);
        else EXPECT_FALSE(fs::exists(Path("UP.TXT")));
        EXPECT_EQ(trashed, c.retired ? std::vector<std::string>{Path("C.WRK")} : std::vector<std::string>{});
        EXPECT_EQ(fs::exists(Path("C.WRK")), !c.retired && !c.composition.empty());
    }
}

// A journal that records the append whole retires the composition whatever
// became of the upload file since (the terminal sent it and deleted it).
TEST_F(AppendJournalTest, AnAppendRecordedWholeRetiresTheCompositionWhateverTheUploadFileBecame)
{
    for (const bool deleted : {true, false}) {
        WriteBytes(Path("UP.TXT"), "OLD\r\n");
        WriteBytes(Path("C.WRK"), "C");
        const JournalRecord record = Record();
        ASSERT_TRUE(AppendJournal(JournalPath()).WriteWhole(record));
        if (deleted) fs::remove(Path("UP.TXT"));
        else WriteBytes(Path("UP.TXT"), "");
        trashed.clear();
        const JournalSettled s = Settle();
        EXPECT_TRUE(s.rolledForward);
        EXPECT_EQ(s.retire, RetireDone::Trashed);
        EXPECT_EQ(trashed, std::vector<std::string>{Path("C.WRK")});
        EXPECT_EQ(fs::exists(Path("UP.TXT")), !deleted);
        EXPECT_FALSE(fs::exists(JournalPath()));
    }
}

// The file to retire goes only as it was recorded: the trash, else deleted,
// else kept with the journal so that the next settling tries again.
TEST_F(AppendJournalTest, TheFileToRetireGoesOnlyAsRecorded)
{
    WriteBytes(Path("UP.TXT"), "OLD\r\n");
    WriteBytes(Path("C.WRK"), "C");
    JournalRecord record = Record();
    AppendJournal(JournalPath()).WriteWhole(record);
    WriteBytes(Path("C.WRK"), "C edited");
    JournalSettled s = Settle();
    EXPECT_EQ(s.retire, RetireDone::Changed);
    EXPECT_EQ(ReadBytes(Path("C.WRK")), "C edited");
    EXPECT_TRUE(s.cleared);

    WriteBytes(Path("C.WRK"), "C");
    record = Record();
    AppendJournal(JournalPath()).WriteWhole(record);
    s = Settle(false);
    EXPECT_EQ(s.retire, RetireDone::Deleted);
    EXPECT_EQ(s.trashError, "trash refused");
    EXPECT_FALSE(fs::exists(Path("C.WRK")));

    // Settled in the run that read it: the file goes only while it holds
    // what was read, whatever its checksum.
    for (const bool same : {true, false}) {
        WriteBytes(Path("C.WRK"), "C");
        record = Record();
        AppendJournal(JournalPath()).WriteWhole(record);
        retiring = same ? "C" : "D";
        s = Settle();
        EXPECT_EQ(s.retire, same ? RetireDone::Trashed : RetireDone::Changed);
        EXPECT_EQ(fs::exists(Path("C.WRK")), !same);
    }
    retiring.reset();

    // A file its kind does not retire: not looked at.
    WriteBytes(Path("C.WRK"), "C");
    record = Record();
    AppendJournal(JournalPath()).WriteWhole(record);
    notOurs.insert(Path("C.WRK"));
    s = Settle();
    EXPECT_EQ(s.retire, RetireDone::NotOurs);
    EXPECT_EQ(ReadBytes(Path("C.WRK")), "C");
    EXPECT_TRUE(s.cleared);
    notOurs.clear();

    // Something that cannot be read in its place: kept, and the journal too.
    WriteBytes(Path("C.WRK"), "C");
    record = Record();
    AppendJournal(JournalPath()).WriteWhole(record);
    fs::remove(Path("C.WRK"));
    fs::create_directory(Path("C.WRK"));
    s = Settle();
    EXPECT_EQ(s.retire, RetireDone::Changed);
    EXPECT_TRUE(fs::is_directory(Path("C.WRK")));
    fs::remove(Path("C.WRK"));
    s = Settle();
    EXPECT_FALSE(s.found);
}

// The files of an operation without a file to retire (a log cut, a mark):
// each is truncated when the bytes past its length before are the program's,
// and left alone (and named) otherwise.
TEST_F(AppendJournalTest, EachFileOfACutGoesBackOnlyWhenItsBytesAreTheProgramsOwn)
{
    const struct File {
        const char* name;
        std::optional<std::string> before; // nothing: absent
        std::string appended;              // what the operation appends
        std::optional<std::string> found;  // what the settling finds (nothing: absent)
        AppendFound outcome;
        std::optional<std::string> after; // what it leaves
    } files[] = {
        {"CUT.LOG", "A1\r\n", "A2\r\nA3\r\n", "A1\r\nA2\r\nA", AppendFound::Partial, "A1\r\n"},
        {"MADE.LOG", std::nullopt, "B1\r\n", "B", AppendFound::Partial, std::nullopt},
        {"EMPTY.LOG", std::nullopt, "B1\r\n", "", AppendFound::Partial, std::nullopt},
        {"UNTOUCHED.LOG", "C1\r\n", "C2\r\n", "C1\r\n", AppendFound::Untouched, "C1\r\n"},
        {"WHOLE.LOG", "D1\r\n", "D2\r\n", "D1\r\nD2\r\n", AppendFound::Whole, "D1\r\n"},
        // The user added text since (a mark file extended in an editor).
        {"EXTENDED.LOG", "E1\r\n", "E2\r\n", "E1\r\nE2\r\nmine\r\n", AppendFound::WholeAndMore, "E1\r\nE2\r\nmine\r\n"},
        {"OTHER.LOG", "F1\r\n", "F2\r\n", "F1\r\nF9\r\n", AppendFound::Changed, "F1\r\nF9\r\n"},
        {"EDITED.LOG", "G1\r\n", "G2\r\n", "X1\r\nG2", AppendFound::Changed, "X1\r\nG2"},
        {"SHORTER.LOG", "H1\r\nH2\r\n", "H3\r\n", "H1\r\n", AppendFound::Changed, "H1\r\n"},
        {"GONE.LOG", "I1\r\n", "I2\r\n", std::nullopt, AppendFound::Changed, std::nullopt},
        {"NOTOURS.LOG", "J1\r\n", "J2\r\n", "J1\r\nJ", AppendFound::NotOurs, "J1\r\nJ"},
        // Its last line had no line end: CR LF went first.
        {"NOEND.LOG", "L1", "L2\r\n", "L1\r\nL", AppendFound::Partial, "L1"},
    };
    JournalRecord record;
    record.kind = app::kLogCutJournal;
    record.what = "ログの分割";
    for (const File& f : files) {
        const std::string path = Path(f.name);
        if (f.before) WriteBytes(path, *f.before);
        JournalAppend plan;
        ASSERT_TRUE(app::PlanAppend(path, f.appended, plan));
        plan.after = JournalAppend::kUnknown; // a cut does not know it
        plan.checksum.reset();
        record.appends.push_back(plan);
        made[path] = f.appended;
    }
    notOurs.insert(Path("NOTOURS.LOG"));
    ASSERT_TRUE(AppendJournal(JournalPath()).Write(record));
    for (const File& f : files) {
        if (f.found) WriteBytes(Path(f.name), *f.found);
        else fs::remove(Path(f.name));
    }
    const JournalSettled s = Settle();
    ASSERT_EQ(s.appends.size(), std::size(files));
    EXPECT_FALSE(s.rolledForward);
    EXPECT_TRUE(s.cleared);
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const File& f = files[i];
        SCOPED_TRACE(f.name);
        EXPECT_EQ(s.appends[i].found, f.outcome);
        if (f.after) EXPECT_EQ(ReadBytes(Path(f.name)), *f.after);
        else EXPECT_FALSE(fs::exists(Path(f.name)));
    }
}

// A journal of the format before, as the program wrote it until it
// recorded the file an append reached.
std::string Format2(const JournalRecord& r, const std::string& folder)
{
    using app::record::Escape;
    using app::record::HexField;
    const std::optional<app::FileId> id = app::FileIdOf(folder);
    const auto number = [](std::int64_t n) { return n < 0 ? std::string("-") : std::to_string(n); };
    std::string out = "TOMAL97 APPEND JOURNAL 2\r\nFOLDER " + Escape(folder) + " " + std::to_string(id->device) + " " +
                      std::to_string(id->inode) + "\r\nKIND " + Escape(r.kind) + "\r\nWHAT " + Escape(r.what) + "\r\n";
    for (const JournalAppend& a : r.appends)
        out += "APPEND " + Escape(a.path) + " " + number(a.before) + " " + HexField(a.tail) + " " +
               (a.lineEnd ? "1 " : "0 ") + number(a.after) + " " + (a.checksum ? HexField(*a.checksum) : "-") + "\r\n";
    for (const std::vector<std::string>& line : r.source) {
        out += "SOURCE";
        for (const std::string& word : line) out += " " + Escape(word);
        out += "\r\n";
    }
    if (r.retire)
        out += "RETIRE " + Escape(r.retire->path) + " " + number(r.retire->size) + " " + HexField(r.retire->checksum) +
               "\r\n";
    return out + (r.whole ? "WHOLE\r\n" : "") + "END\r\n";
}

// A journal of the format before (as the program wrote it until it recorded
// the file an append reached) is settled on proof as it was: a hand-over
// cut short is truncated, one whole retires the composition; a name that is
// a link is not followed, the link and what it points to stay.
TEST_F(AppendJournalTest, AJournalOfTheFormatBeforeIsSettledOnProofWithoutFollowingLinks)
{
    const struct Case {
        const char* name;
        bool link;  // UP.TXT is a link to outside/UP.TXT
        bool whole; // recorded whole
        std::string left;
        AppendFound found;
        std::string after;
        bool retired;
    } cases[] = {
        {"half appended", false, false, "OLD\r\nNE", AppendFound::Partial, "OLD\r\n", false},
        {"appended whole", false, false, "OLD\r\nNEW\r\n", AppendFound::Whole, "OLD\r\nNEW\r\n", true},
        {"recorded whole", false, true, "OLD\r\nNEW\r\n", AppendFound::Whole, "OLD\r\nNEW\r\n", true},
        {"half appended through a link", true, false, "OLD\r\nNE", AppendFound::NotOurs, "OLD\r\nNE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Path("outside"));
        fs::remove(Path("UP.TXT"));
        const std::string file = c.link ? Path("outside/UP.TXT") : Path("UP.TXT");
        WriteBytes(file, "OLD\r\n");
        if (c.link) fs::create_symlink(file, Path("UP.TXT"));
        WriteBytes(Path("C.WRK"), "C");
        trashed.clear();
        JournalRecord record = Record();
        record.whole = c.whole;
        WriteBytes(JournalPath(), Format2(record, dir.path()));
        WriteBytes(file, c.left);
        const JournalSettled s = Settle();
        ASSERT_EQ(s.appends.size(), 1u);
        EXPECT_EQ(s.record.format, 2);
        EXPECT_EQ(s.appends[0].found, c.found);
        EXPECT_EQ(ReadBytes(file), c.after);
        EXPECT_EQ(fs::is_symlink(Path("UP.TXT")), c.link);
        EXPECT_EQ(trashed, c.retired ? std::vector<std::string>{Path("C.WRK")} : std::vector<std::string>{});
        EXPECT_TRUE(s.cleared);
        EXPECT_FALSE(fs::exists(JournalPath()));
    }
}

// The upload file is a link (to the terminal's): the journal records the
// file the append reached, and the settling proves and acts on that file
// alone, while the name still leads to it (where it stood, or the same
// file moved). A name that leads elsewhere now is left alone and named.
TEST_F(AppendJournalTest, ALinkedFileIsSettledOnlyWhereTheAppendReachedIt)
{
    const std::string terminal = Path("term/UP.TXT");
    const auto relink = [&](const std::string& to) {
        fs::remove(Path("UP.TXT"));
        fs::create_symlink(to, Path("UP.TXT"));
    };
    // The link changed to a copy of the file it led to.
    const std::function<void()> retarget = [&] {
        fs::copy_file(terminal, Path("term/OTHER.TXT"));
        relink(Path("term/OTHER.TXT"));
    };
    const struct Case {
        const char* name;
        std::string left;            // what the crash left in the terminal's file
        std::function<void()> since; // what became of the files since
        AppendFound found;
        std::map<std::string, std::string> after; // the files afterwards, by name under the folder
        bool retired;
    } cases[] = {
        {"half appended", "OLD\r\nNE", [] {}, AppendFound::Partial, {{"term/UP.TXT", "OLD\r\n"}}, false},
        {"appended whole", "OLD\r\nNEW\r\n", [] {}, AppendFound::Whole, {{"term/UP.TXT", "OLD\r\nNEW\r\n"}}, true},
        {"half appended, the terminal's folder renamed and the link with it",
         "OLD\r\nNE",
         [&] {
             fs::rename(Path("term"), Path("term2"));
             relink(Path("term2/UP.TXT"));
         },
         AppendFound::Partial,
         {{"term2/UP.TXT", "OLD\r\n"}},
         false},
        {"half appended, the terminal's file replaced by its copy",
         "OLD\r\nNE",
         [&] {
             fs::copy_file(terminal, Path("term/UP.COPY"));
             fs::rename(Path("term/UP.COPY"), terminal);
         },
         AppendFound::Partial,
         {{"term/UP.TXT", "OLD\r\n"}},
         false},
        {"half appended, the link changed to another file since",
         "OLD\r\nNE",
         retarget,
         AppendFound::Elsewhere,
         {{"term/UP.TXT", "OLD\r\nNE"}, {"term/OTHER.TXT", "OLD\r\nNE"}},
         false},
        {"appended whole, the link changed to another file since",
         "OLD\r\nNEW\r\n",
         retarget,
         AppendFound::Elsewhere,
         {{"term/UP.TXT", "OLD\r\nNEW\r\n"}, {"term/OTHER.TXT", "OLD\r\nNEW\r\n"}},
         false},
        {"half appended, the link replaced by a file of the same bytes",
         "OLD\r\nNE",
         [&] {
             fs::remove(Path("UP.TXT"));
             WriteBytes(Path("UP.TXT"), "OLD\r\nNE");
         },
         AppendFound::Elsewhere,
         {{"term/UP.TXT", "OLD\r\nNE"}, {"UP.TXT", "OLD\r\nNE"}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Path("term"));
        fs::remove_all(Path("term2"));
        WriteBytes(terminal, "OLD\r\n");
        relink(terminal);
        WriteBytes(Path("C.WRK"), "C");
        trashed.clear();
        made.clear();
        const JournalRecord record = Record();
        EXPECT_EQ(record.appends[0].reached, fs::canonical(terminal).string());
        EXPECT_TRUE(record.appends[0].identity);
        made[Path("UP.TXT")] = "NEW\r\n";
        WriteBytes(terminal, c.left);
        c.since();
        const JournalSettled s = Settle();
        ASSERT_EQ(s.appends.size(), 1u);
        EXPECT_EQ(s.appends[0].found, c.found);
        for (const auto& [name, bytes] : c.after) EXPECT_EQ(ReadBytes(Path(name)), bytes) << name;
        EXPECT_EQ(trashed, c.retired ? std::vector<std::string>{Path("C.WRK")} : std::vector<std::string>{});
        EXPECT_TRUE(s.cleared);
    }
}

// The upload file is a link whose target the terminal deleted after
// sending it: the append makes that target where the link leads, and the
// journal records it as absent before. The settling proves and acts on that
// file alone while the link still leads there; the link itself stays.
TEST_F(AppendJournalTest, AnAppendThroughALinkThatLeadsNowhereMakesItsTarget)
{
    const std::string terminal = Path("term/UP.TXT");
    const auto relink = [&](const std::string& to) {
        fs::remove(Path("UP.TXT"));
        fs::create_symlink(to, Path("UP.TXT"));
    };
    const struct Case {
        const char* name;
        std::optional<std::string> left; // what the crash left in the target (nothing: not made)
        std::function<void()> since;     // what became of the files since
        AppendFound found;
        std::map<std::string, std::optional<std::string>> after; // the files afterwards (nothing: none)
        bool retired;
    } cases[] = {
        {"killed before the target was made",
         std::nullopt,
         [] {},
         AppendFound::Untouched,
         {{"term/UP.TXT", {}}},
         false},
        {"the target made, nothing in it yet", "", [] {}, AppendFound::Partial, {{"term/UP.TXT", ""}}, false},
        {"half appended", "NE", [] {}, AppendFound::Partial, {{"term/UP.TXT", {}}}, false},
        {"appended whole", "NEW\r\n", [] {}, AppendFound::Whole, {{"term/UP.TXT", "NEW\r\n"}}, true},
        {"half appended, the link changed to another file since",
         "NE",
         [&] {
             WriteBytes(Path("term/OTHER.TXT"), "NE");
             relink(Path("term/OTHER.TXT"));
         },
         AppendFound::Elsewhere,
         {{"term/UP.TXT", "NE"}, {"term/OTHER.TXT", "NE"}},
         false},
        {"not made, the link changed to another missing file since",
         std::nullopt,
         [&] { relink(Path("term/OTHER.TXT")); },
         AppendFound::Elsewhere,
         {{"term/UP.TXT", {}}, {"term/OTHER.TXT", {}}},
         false},
        {"half appended, the link removed since",
         "NE",
         [&] { fs::remove(Path("UP.TXT")); },
         AppendFound::Elsewhere,
         {{"term/UP.TXT", "NE"}, {"UP.TXT", {}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Path("term"));
        fs::create_directories(Path("term"));
        relink(terminal);
        WriteBytes(Path("C.WRK"), "C");
        trashed.clear();
        made.clear();
        const JournalRecord record = Record();
        EXPECT_EQ(record.appends[0].reached, fs::canonical(Path("term")).string() + "/UP.TXT");
        EXPECT_EQ(record.appends[0].before, JournalAppend::kAbsent);
        EXPECT_FALSE(record.appends[0].identity);
        if (c.left) WriteBytes(terminal, *c.left);
        c.since();
        const JournalSettled s = Settle();
        ASSERT_EQ(s.appends.size(), 1u);
        EXPECT_EQ(s.appends[0].found, c.found);
        for (const auto& [name, bytes] : c.after) {
            EXPECT_EQ(fs::exists(Path(name)), bytes.has_value()) << name;
            if (bytes) {
                EXPECT_EQ(ReadBytes(Path(name)), *bytes) << name;
            }
        }
        // The link stays wherever the case does not name UP.TXT itself.
        EXPECT_EQ(fs::is_symlink(Path("UP.TXT")), !c.after.contains("UP.TXT"));
        EXPECT_EQ(trashed, c.retired ? std::vector<std::string>{Path("C.WRK")} : std::vector<std::string>{});
        EXPECT_TRUE(s.cleared);
    }
}

// The append through a link that leads nowhere makes the target new, where
// the link leads, and only while it still leads there: never onto a file
// that appeared in between, nor into a folder that is not there.
TEST_F(AppendJournalTest, AnAppendThroughALinkThatLeadsNowhereMakesOnlyItsOwnTarget)
{
    AppendJournal journal(JournalPath());
    const std::string terminal = Path("term/UP.TXT");
    const struct Case {
        const char* name;
        std::string linkTo;            // under the folder
        std::function<void()> between; // what happens between the plan and the append
        bool appended;
        const char* told;                                        // in the error when not appended
        std::map<std::string, std::optional<std::string>> after; // the files afterwards (nothing: none)
    } cases[] = {
        {"the target made", "term/UP.TXT", [] {}, true, "", {{"term/UP.TXT", "A\r\n"}}},
        {"through a link to a link", "LINK2.TXT", [] {}, true, "", {{"term/UP.TXT", "A\r\n"}}},
        {"a file of the target's name made in between",
         "term/UP.TXT",
         [&] { WriteBytes(terminal, "THEIRS"); },
         false,
         "File exists",
         {{"term/UP.TXT", "THEIRS"}}},
        {"the link changed in between to another missing file",
         "term/UP.TXT",
         [&] {
             fs::remove(Path("UP.TXT"));
             fs::create_symlink(Path("term/OTHER.TXT"), Path("UP.TXT"));
         },
         false,
         "変更されました",
         {{"term/UP.TXT", {}}, {"term/OTHER.TXT", {}}}},
        {"the link into a folder that is not there",
         "missing/UP.TXT",
         [] {},
         false,
         "のリンク先",
         {{"missing", {}}, {"term/UP.TXT", {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Path("term"));
        fs::create_directories(Path("term"));
        fs::remove(Path("UP.TXT"));
        fs::remove(Path("LINK2.TXT"));
        fs::create_symlink(terminal, Path("LINK2.TXT"));
        fs::create_symlink(Path(c.linkTo), Path("UP.TXT"));
        JournalAppend plan;
        ASSERT_TRUE(app::PlanAppend(Path("UP.TXT"), "A\r\n", plan));
        c.between();
        std::string error;
        EXPECT_EQ(journal.Append(plan, "A\r\n", &error), c.appended) << error;
        EXPECT_NE(error.find(c.told), std::string::npos) << error;
        EXPECT_TRUE(fs::is_symlink(Path("UP.TXT")));
        for (const auto& [name, bytes] : c.after) {
            EXPECT_EQ(fs::exists(Path(name)), bytes.has_value()) << name;
            if (bytes) {
                EXPECT_EQ(ReadBytes(Path(name)), *bytes) << name;
            }
        }
    }
}

// The file appended to cannot be closed once the bytes are synced: the
// error says only that, the bytes stay, and so does the journal, which the
// settling then finds whole.
TEST_F(AppendJournalTest, AFailedCloseKeepsTheJournalForTheSettlingToProve)
{
    for (const bool makes : {false, true}) {
        SCOPED_TRACE(makes ? "the append makes the file" : "onto the file");
        fs::remove(Path("UP.TXT"));
        if (!makes) WriteBytes(Path("UP.TXT"), "OLD\r\n");
        WriteBytes(Path("C.WRK"), "C");
        trashed.clear();
        const JournalRecord record = Record();
        app::JournalSystem system;
        system.close = [](int fd) {
            ::close(fd);
            errno = EIO;
            return -1;
        };
        AppendJournal journal(JournalPath(), {}, system);
        std::string error;
        bool pieceLeft = false;
        EXPECT_FALSE(journal.Append(record.appends[0], "NEW\r\n", &error, &pieceLeft));
        EXPECT_TRUE(pieceLeft);
        EXPECT_NE(error.find("を閉じられません"), std::string::npos) << error;
        EXPECT_EQ(error.find("戻しました"), std::string::npos) << error;
        EXPECT_EQ(ReadBytes(Path("UP.TXT")), (makes ? "" : "OLD\r\n") + std::string("NEW\r\n"));
        ASSERT_TRUE(fs::exists(JournalPath()));
        const JournalSettled s = Settle();
        EXPECT_EQ(s.appends.at(0).found, AppendFound::Whole);
        EXPECT_TRUE(s.rolledForward);
        EXPECT_EQ(trashed, std::vector<std::string>{Path("C.WRK")});
    }
}

// A truncation that fails is said, and the journal stays until a later
// settling has restored the file.
TEST_F(AppendJournalTest, AFailedTruncationKeepsTheJournalForTheNextSettling)
{
    WriteBytes(Path("UP.TXT"), "OLD\r\n");
    WriteBytes(Path("C.WRK"), "C");
    Record();
    WriteBytes(Path("UP.TXT"), "OLD\r\nNE");
    // The file cannot be opened for the cut at that moment.
    step = [&](std::string_view passed) {
        if (passed != "truncating: UP.TXT") return;
        fs::rename(Path("UP.TXT"), Path("UP.KEEP"));
        fs::create_directory(Path("UP.TXT"));
    };
    JournalSettled s = Settle();
    ASSERT_EQ(s.appends.size(), 1u);
    EXPECT_FALSE(s.appends[0].restored);
    EXPECT_NE(s.appends[0].error.find(Path("UP.TXT")), std::string::npos) << s.appends[0].error;
    EXPECT_FALSE(s.cleared);
    EXPECT_TRUE(fs::exists(JournalPath()));

    step = {};
    fs::remove(Path("UP.TXT"));
    fs::rename(Path("UP.KEEP"), Path("UP.TXT"));
    s = Settle();
    EXPECT_TRUE(s.appends[0].restored);
    EXPECT_TRUE(s.cleared);
    EXPECT_EQ(ReadBytes(Path("UP.TXT")), "OLD\r\n");
    EXPECT_EQ(ReadBytes(Path("C.WRK")), "C");
}

// The file a truncation proved is replaced under its name between the
// proof and the cut (another file, of the same bytes and longer, renamed
// over it): the cut acts on no other file, says so, and the journal stays;
// the next settling finds more than the append in it, and leaves it.
TEST_F(AppendJournalTest, ATruncationActsOnlyOnTheFileItProved)
{
    const struct Case {
        const char* name;
        std::optional<std::string> before; // nothing: the append made the file
        std::string left;                  // what the append left
        std::string replacement;
    } cases[] = {
        {"cut back", "OLD\r\n", "OLD\r\nNE", "OLD\r\nNEW\r\nmine\r\n"},
        {"made by the append", std::nullopt, "NE", "NEW\r\nmine\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("CUT.LOG");
        fs::remove(path);
        if (c.before) WriteBytes(path, *c.before);
        JournalRecord record;
        record.kind = app::kLogCutJournal;
        record.what = "ログの分割";
        record.appends.emplace_back();
        ASSERT_TRUE(app::PlanAppend(path, "NEW\r\n", record.appends[0]));
        made[path] = "NEW\r\n";
        ASSERT_TRUE(AppendJournal(JournalPath()).Write(record));
        WriteBytes(path, c.left);
        step = [&](std::string_view passed) {
            if (passed != "truncating: CUT.LOG") return;
            WriteBytes(Path("OTHER.LOG"), c.replacement);
            fs::rename(Path("OTHER.LOG"), path);
        };
        JournalSettled s = Settle();
        ASSERT_EQ(s.appends.size(), 1u);
        EXPECT_FALSE(s.appends[0].restored);
        EXPECT_NE(s.appends[0].error.find("確かめた後に他から変更された"), std::string::npos) << s.appends[0].error;
        EXPECT_EQ(ReadBytes(path), c.replacement);
        EXPECT_FALSE(s.cleared);

        step = {};
        s = Settle();
        EXPECT_EQ(s.appends[0].found, AppendFound::WholeAndMore);
        EXPECT_EQ(ReadBytes(path), c.replacement);
        EXPECT_TRUE(s.cleared);
    }
}

// A journal that cannot be read, or one written for another program folder
// (found in a copy of the folder), is moved aside and nothing is touched.
TEST_F(AppendJournalTest, ADamagedOrForeignJournalIsMovedAsideUntouched)
{
    WriteBytes(Path("UP.TXT"), "OLD\r\n");
    WriteBytes(Path("C.WRK"), "C");
    const JournalRecord record = Record();
    WriteBytes(Path("UP.TXT"), "OLD\r\nNE");
    const std::string text = ReadBytes(JournalPath());

    // The journal and its folder copied elsewhere (a backup): it names
    // the files of the original.
    TempDir copy;
    WriteBytes(AppendJournal::PathIn(copy.path()), text);
    app::SettleContext context;
    context.mayTouch = [](const JournalRecord&, const std::string&) { return true; };
    JournalSettled s = AppendJournal(AppendJournal::PathIn(copy.path())).Settle(context);
    EXPECT_TRUE(s.foreign);
    EXPECT_EQ(s.salvaged.folder, dir.path());
    EXPECT_EQ(s.setAside, AppendJournal::PathIn(copy.path()) + ".BAD");
    EXPECT_TRUE(s.cleared);
    EXPECT_EQ(ReadBytes(Path("UP.TXT")), "OLD\r\nNE");

    for (const std::string& damaged :
         {text.substr(0, text.size() - 3), std::string("TOMAL97 APPEND JOURNAL 1\r\nWHAT x\r\n"), std::string(),
          text.substr(0, text.find("APPEND")) + "APPEND %ZZ 1 2 -\r\nEND\r\n"}) {
        WriteBytes(JournalPath(), damaged);
        s = Settle();
        EXPECT_TRUE(s.damaged);
        EXPECT_TRUE(s.cleared);
        EXPECT_FALSE(fs::exists(JournalPath()));
        EXPECT_EQ(ReadBytes(s.setAside), damaged);
        EXPECT_EQ(ReadBytes(Path("UP.TXT")), "OLD\r\nNE");
    }
    // What could be read of the first is named.
    EXPECT_TRUE(fs::exists(JournalPath() + ".BAD4"));
    WriteBytes(JournalPath(), text.substr(0, text.size() - 3));
    s = Settle();
    EXPECT_EQ(s.setAside, JournalPath() + ".BAD5");
    EXPECT_EQ(s.salvaged.what, record.what);
    ASSERT_EQ(s.salvaged.appends.size(), 1u);
    EXPECT_EQ(s.salvaged.appends[0].path, Path("UP.TXT"));
    ASSERT_TRUE(s.salvaged.retire);
    EXPECT_EQ(s.salvaged.retire->path, Path("C.WRK"));
}

// The journal keeps any path, text and source word as they were, and never
// the appended bytes: its size does not grow with theirs.
TEST_F(AppendJournalTest, JournalReadsBackAndHoldsNoCopyOfTheBytes)
{
    const std::string odd = Path("up 100%\r\nファイル.TXT");
    WriteBytes(odd, "X");
    JournalAppend plan;
    const std::string big(1 << 20, 'A');
    ASSERT_TRUE(app::PlanAppend(odd, big, plan));
    EXPECT_TRUE(plan.lineEnd); // the last line gets its end first
    EXPECT_EQ(plan.before, 1);
    EXPECT_EQ(plan.after, 1 + 2 + static_cast<std::int64_t>(big.size()));
    EXPECT_EQ(plan.checksum, app::Checksum("\r\n" + big));
    EXPECT_EQ(plan.tail, app::Checksum("X"));
    // The checksums of what the bytes were made from (as long, shorter and
    // longer than they are) and of the whole file after the append, in the
    // same pass.
    for (const std::string& source : {big, std::string("made from"), big + big}) {
        app::JournalAppend again;
        app::PlanSums sums{source, app::Checksum("X")};
        ASSERT_TRUE(app::PlanAppend(odd, big, again, nullptr, &sums));
        EXPECT_EQ(again.checksum, plan.checksum);
        EXPECT_EQ(sums.sourceChecksum, app::Checksum(source));
        EXPECT_EQ(sums.fileAfter, app::Checksum("X\r\n" + big));
    }
    JournalRecord record;
    record.kind = app::kMarkJournal;
    record.what = "追加 100% \"完了\"\n";
    record.appends = {plan};
    record.source = {{"LOG", "a b%c\r\n", ""}, {}, {"", "題名 "}};
    record.retire = JournalRetire{Path("作成 中.WRK"), 12, 0xFEDCBA9876543210};
    AppendJournal journal(JournalPath());
    ASSERT_TRUE(journal.WriteWhole(record));
    EXPECT_LT(fs::file_size(JournalPath()), 1024u);
    const std::optional<JournalRecord> back = journal.Parse(ReadBytes(JournalPath()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, record.kind);
    EXPECT_EQ(back->what, record.what);
    EXPECT_EQ(back->source, record.source);
    EXPECT_TRUE(back->whole);
    EXPECT_EQ(back->folder, dir.path());
    ASSERT_EQ(back->appends.size(), 1u);
    EXPECT_EQ(back->appends[0].path, odd);
    EXPECT_EQ(back->appends[0].tail, plan.tail);
    EXPECT_EQ(back->appends[0].lineEnd, true);
    EXPECT_EQ(back->appends[0].after, plan.after);
    EXPECT_EQ(back->appends[0].checksum, plan.checksum);
    ASSERT_TRUE(back->retire);
    EXPECT_EQ(back->retire->path, Path("作成 中.WRK"));
    EXPECT_EQ(back->retire->checksum, 0xFEDCBA9876543210u);
}

// Source lines made as the journal is written, many blocks of them (a cut
// of thousands of messages): they follow the record's own, each word as it
// was, and the file is the journal as a whole text.
TEST_F(AppendJournalTest, SourceLinesMadeAsTheJournalIsWrittenReadBackInOrder)
{
    JournalRecord record;
    record.kind = app::kLogCutJournal;
    record.what = app::kLogCutWhat;
    JournalAppend& a = record.appends.emplace_back();
    a.path = Path("LOGCUT/N/FREE.LOG");
    record.source = {{"LOG", Path("ログ 100%.LOG")}, {"HOST", "0"}};
    std::vector<std::vector<std::string>> lines;
    for (int i = 0; i < 5000; ++i)
        lines.push_back({"MSG", std::to_string(i), "題名 " + std::to_string(i) + "%", "", std::string(i % 97, 'x')});
    const app::SourceLines more = [&lines](app::SourceOut& out) {
        for (const std::vector<std::string>& line : lines) {
            const std::vector<std::string_view> words(line.begin(), line.end());
            out.Line(words);
        }
    };
    AppendJournal journal(JournalPath());
    std::string error;
    ASSERT_TRUE(journal.Write(record, &error, more)) << error;
    const std::string text = ReadBytes(JournalPath());
    EXPECT_GT(text.size(), 256u * 1024);
    EXPECT_EQ(text, journal.Serialize(record, more));
    // Every byte outside printable ASCII, the blank and "%" as %XX.
    EXPECT_NE(text.find("\r\nSOURCE MSG 0 %E9%A1%8C%E5%90%8D%200%25  \r\nSOURCE MSG 1 "), std::string::npos);
    const std::optional<JournalRecord> back = journal.Parse(text);
    ASSERT_TRUE(back);
    std::vector<std::vector<std::string>> source = record.source;
    source.insert(source.end(), lines.begin(), lines.end());
    EXPECT_EQ(back->source, source);
    ASSERT_EQ(back->appends.size(), 1u);
    EXPECT_EQ(back->appends[0].path, a.path);
}

// The append itself: only onto the file as planned, the one its name led
// to; a read-only file is refused; a failure leaves nothing behind.
TEST_F(AppendJournalTest, AppendGoesOnlyOntoTheFileAsPlanned)
{
    AppendJournal journal(JournalPath());
    WriteBytes(Path("UP.TXT"), "OLD");
    JournalAppend plan;
    ASSERT_TRUE(app::PlanAppend(Path("UP.TXT"), "NEW\r\n", plan));
    ASSERT_TRUE(journal.Append(plan, "NEW\r\n"));
    EXPECT_EQ(ReadBytes(Path("UP.TXT")), "OLD\r\nNEW\r\n");

    std::string error;
    EXPECT_FALSE(journal.Append(plan, "NEW\r\n", &error)); // the file is no longer as planned
    EXPECT_NE(error.find("変更されました"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(Path("UP.TXT")), "OLD\r\nNEW\r\n");

    ASSERT_TRUE(app::PlanAppend(Path("NEW.TXT"), "A\r\n", plan));
    WriteBytes(Path("NEW.TXT"), "THEIRS");
    EXPECT_FALSE(journal.Append(plan, "A\r\n", &error)); // made by someone since
    EXPECT_EQ(ReadBytes(Path("NEW.TXT")), "THEIRS");

    ASSERT_TRUE(app::PlanAppend(Path("UP.TXT"), "MORE\r\n", plan));
    fs::permissions(Path("UP.TXT"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(journal.Append(plan, "MORE\r\n", &error));
    EXPECT_NE(error.find("読み取り専用"), std::string::npos) << error;

    // A link changed since the plan to another file of the same length.
    WriteBytes(Path("term/A.TXT"), "OLD\r\n");
    WriteBytes(Path("term/B.TXT"), "OLD\r\n");
    fs::create_symlink(Path("term/A.TXT"), Path("LINK.TXT"));
    ASSERT_TRUE(app::PlanAppend(Path("LINK.TXT"), "A\r\n", plan));
    fs::remove(Path("LINK.TXT"));
    fs::create_symlink(Path("term/B.TXT"), Path("LINK.TXT"));
    EXPECT_FALSE(journal.Append(plan, "A\r\n", &error));
    EXPECT_NE(error.find("変更されました"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(Path("term/A.TXT")), "OLD\r\n");
    EXPECT_EQ(ReadBytes(Path("term/B.TXT")), "OLD\r\n");

    ASSERT_TRUE(app::PlanAppend(Path("missing/UP.TXT"), "A\r\n", plan));
    EXPECT_FALSE(journal.Append(plan, "A\r\n", &error));
    EXPECT_FALSE(fs::exists(Path("missing")));
}

// At start the program settles a journal a crash left and tells what it
// found: the composition appended, the upload file restored, or that it
// cannot be told; it acts only on files its operations append to.
class StartSettlesJournalTest : public AppFixture {
protected:
    std::string Folder() const { return dir.path() + "prog/"; }
    std::string Upload() const { return Folder() + "ROREDUZ.TXT"; }
    std::string Composition() const { return Folder() + "TOMAL97文章作成中.WRK"; }

    // A registered network whose upload file is the default one.
    void Register()
    {
        WriteBytes(Folder() + "TOMAL97.NDB", Cp932Lines({std::string(40, 'N') + " NET.NET"}));
        WriteBytes(Folder() + "TMNETSET/NET.NET", Cp932Lines({"HOSTTY:0", "Upfile:"}));
    }

    // The journal of a hand-over of "NEW" CR LF onto "OLD" CR LF; left
    // is the upload file it finds.
    void Interrupted(const std::optional<std::string>& left, bool whole = false)
    {
        WriteBytes(Upload(), "OLD\r\n");
        WriteBytes(Composition(), "NEW\r\n");
        JournalAppend plan;
        ASSERT_TRUE(app::PlanAppend(Upload(), "NEW\r\n", plan));
        JournalRecord record;
        record.kind = app::kHandOverJournal;
        record.what = "作成文章の一括アップロード用ファイルへの追加";
        record.appends = {plan};
        record.source = {{"UTF8", "0"}};
        record.retire = JournalRetire{Composition(), 5, app::Checksum("NEW\r\n")};
        record.whole = whole;
        ASSERT_TRUE(AppendJournal(AppendJournal::PathIn(Folder())).Write(record));
        if (left) WriteBytes(Upload(), *left);
        else fs::remove(Upload());
    }
};

TEST_F(StartSettlesJournalTest, StartTellsWhatBecameOfAnInterruptedHandOver)
{
    Register();
    const struct Case {
        const char* name;
        std::optional<std::string> left;
        bool whole;
        std::optional<std::string> upload; // afterwards
        bool retired;
        std::string told;
    } cases[] = {
        {"appended whole", "OLD\r\nNEW\r\n", false, "OLD\r\nNEW\r\n", true,
         "作成文章ファイル【" + Composition() +
             "】は、アップロード用ファイルに追加済みです。\nアップロード用ファイル：【" + Upload() +
             "】\n作成文章ファイルは、ごみ箱へ移しました。"},
        {"whole, then sent and deleted", std::nullopt, true, std::nullopt, true,
         "は、アップロード用ファイルに追加済みです"},
        {"half appended", "OLD\r\nNE", false, "OLD\r\n", false,
         "前回の作成文章の一括アップロード用ファイルへの追加は、途中で終わっていました。\n「" + Upload() +
             "」を追加前の状態に戻しました。\n「" + Composition() + "」は、そのまま残っています。"},
        {"nothing appended", "OLD\r\n", false, "OLD\r\n", false, "」は、追加前のままです。"},
        {"perhaps whole, then sent and emptied", "", false, "", false,
         "作成文章ファイル【" + Composition() + "】が、一括アップロード用ファイル【" + Upload() +
             "】に追加されたかどうか確かめられません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Interrupted(c.left, c.whole);
        platform.trashed.clear();
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Launch();
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_NE(platform.messages[0].prompt.find(c.told), std::string::npos) << platform.messages[0].prompt;
        EXPECT_EQ(platform.messages[0].title, "ｵﾍﾟﾚｰﾀｰ･ｶﾞｲﾀﾞﾝｽ");
        if (c.upload) EXPECT_EQ(ReadBytes(Upload()), *c.upload);
        else EXPECT_FALSE(fs::exists(Upload()));
        EXPECT_EQ(platform.trashed, c.retired ? std::vector<std::string>{Composition()} : std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(AppendJournal::PathIn(Folder())));
        app.reset();
    }
}

// A record of a kind that appends no composition (a mark, a cut) that says
// it retires one, whole or not (forged, or damaged into it): settled as what
// its kind does, and told so; no file is named appended, none an upload
// file, and the composition is not retired.
TEST_F(StartSettlesJournalTest, ARecordIsToldOnlyWhatItsKindCanDo)
{
    Register();
    const std::string mark = Folder() + "TOMAL97.MRK";
    const std::string outside = dir.path() + "elsewhere/OUT.TXT";
    for (const std::string_view kind : {app::kMarkJournal, app::kLogCutJournal}) {
        for (const bool whole : {true, false}) {
            SCOPED_TRACE(std::string(kind) + (whole ? " recorded whole" : ""));
            const std::string own = kind == app::kMarkJournal ? mark : Folder() + "LOGCUT/NET/A.LOG";
            WriteBytes(own, "OLD\r\n");
            WriteBytes(outside, "OUT\r\n");
            WriteBytes(Composition(), "NEW\r\n");
            JournalRecord record;
            record.kind = kind;
            record.what = "作成文章の一括アップロード用ファイルへの追加";
            for (const std::string& path : {own, outside}) {
                JournalAppend& a = record.appends.emplace_back();
                ASSERT_TRUE(app::PlanAppend(path, "NEW\r\n", a));
            }
            record.retire = JournalRetire{Composition(), 5, app::Checksum("NEW\r\n")};
            record.whole = whole;
            ASSERT_TRUE(AppendJournal(AppendJournal::PathIn(Folder())).Write(record));
            platform.trashed.clear();
            platform.messages.clear();
            platform.Answer(ui::kAnswerOk);
            Launch();
            ASSERT_FALSE(platform.messages.empty());
            const std::string& told = platform.messages[0].prompt;
            const std::string what = kind == app::kMarkJournal ? "【マーク】" : "ログの分割";
            EXPECT_TRUE(told.starts_with("前回の" + what + "は、途中で終わっていました。")) << told;
            EXPECT_NE(told.find("「" + own + "」"), std::string::npos) << told;
            EXPECT_NE(told.find("次のファイルは、このプログラムが書き込むファイルではないため、何もしていません。\n「" +
                                outside + "」"),
                      std::string::npos)
                << told;
            for (const char* never : {"追加済み", "アップロード用ファイル", "作成文章"})
                EXPECT_EQ(told.find(never), std::string::npos) << never << "\n" << told;
            EXPECT_TRUE(platform.trashed.empty());
            EXPECT_EQ(ReadBytes(Composition()), "NEW\r\n");
            EXPECT_EQ(ReadBytes(own), "OLD\r\n");
            EXPECT_EQ(ReadBytes(outside), "OUT\r\n");
            EXPECT_FALSE(fs::exists(AppendJournal::PathIn(Folder())));
            app.reset();
            fs::remove(Composition());
        }
    }
}

// A journal naming files no operation of the program appends to (outside
// its folders, an unregistered upload file) leaves them as they are.
TEST_F(StartSettlesJournalTest, FilesTheProgramDoesNotAppendToAreLeftAlone)
{
    // No network registered: the upload file is nobody's.
    Interrupted("OLD\r\nNE");
    platform.Answer(ui::kAnswerOk);
    Launch();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].prompt.find("確かめられません"), std::string::npos) << platform.messages[0].prompt;
    EXPECT_EQ(ReadBytes(Upload()), "OLD\r\nNE");
    EXPECT_EQ(ReadBytes(Composition()), "NEW\r\n");
    app.reset();
    fs::remove(Composition());

    // A cut journal naming a file outside the cut folder, and one reached
    // through a link out of it.
    WriteBytes(dir.path() + "elsewhere/A.LOG", "A1\r\nA2");
    fs::create_directories(Folder() + "LOGCUT");
    fs::create_directory_symlink(dir.path() + "elsewhere", Folder() + "LOGCUT/NET");
    JournalRecord record;
    record.kind = app::kLogCutJournal;
    record.what = "ログの分割";
    for (const std::string& path : {dir.path() + "elsewhere/A.LOG", Folder() + "LOGCUT/NET/A.LOG"}) {
        JournalAppend& a = record.appends.emplace_back();
        a.path = path;
        a.before = 4;
        a.tail = app::Checksum("A1\r\n");
    }
    ASSERT_TRUE(AppendJournal(AppendJournal::PathIn(Folder())).Write(record));
    platform.Answer(ui::kAnswerOk);
    Launch();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[1].prompt.find("このプログラムが書き込むファイルではないため、何もしていません"),
              std::string::npos)
        << platform.messages[1].prompt;
    EXPECT_EQ(ReadBytes(dir.path() + "elsewhere/A.LOG"), "A1\r\nA2");
}

// A journal whose names read as the program's files but lead out of its
// folders (through a link and "..", as in a copy of the folder kept beside
// it): the files they lead to are left as they are, a composition there is
// not retired.
TEST_F(StartSettlesJournalTest, NamesThatLeadOutThroughALinkAreLeftAlone)
{
    Register();
    // A copy of the folder outside, and a cut folder that is a link into it.
    const std::string outside = dir.path() + "outside/";
    fs::create_directories(outside + "LOGCUT/NET2");
    fs::create_directories(Folder() + "LOGCUT/NET");
    fs::create_directory_symlink(outside + "LOGCUT/NET2", Folder() + "LOGCUT/NET2");
    const std::string out = Folder() + "LOGCUT/NET2/../../"; // leads to outside
    const struct Case {
        const char* name;
        std::string_view kind;
        std::string path;                 // as the journal names it
        std::string file;                 // where it leads
        std::optional<std::string> found; // what is there (nothing: the composition recorded whole)
    } cases[] = {
        // A piece of the composition after what was there.
        {"upload file", app::kHandOverJournal, out + "ROREDUZ.TXT", outside + "ROREDUZ.TXT", "OLD\r\nNE"},
        // Files the append would have made, empty.
        {"mark file", app::kMarkJournal, out + "TOMAL97.MRK", outside + "TOMAL97.MRK", ""},
        {"cut file", app::kLogCutJournal, Folder() + "LOGCUT/NET2/../NET/A.LOG", outside + "LOGCUT/NET/A.LOG", ""},
        // A copy of the composition, to retire.
        {"composition", app::kHandOverJournal, out + "TOMAL97文章作成中.WRK", outside + "TOMAL97文章作成中.WRK",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == app::kHandOverJournal) WriteBytes(Composition(), "NEW\r\n");
        WriteBytes(c.file, c.found.value_or("NEW\r\n"));
        JournalRecord record;
        record.kind = c.kind;
        record.what = "追加";
        JournalAppend& a = record.appends.emplace_back();
        if (c.found) {
            a.path = c.path;
            a.before = c.found->empty() ? JournalAppend::kAbsent : 5;
            a.tail = app::Checksum("OLD\r\n");
        } else {
            ASSERT_TRUE(app::PlanAppend(Upload(), "NEW\r\n", a));
            record.whole = true;
        }
        if (c.kind == app::kHandOverJournal) {
            record.source = {{"UTF8", "0"}};
            record.retire = JournalRetire{c.found ? Composition() : c.path, 5, app::Checksum("NEW\r\n")};
        }
        ASSERT_TRUE(AppendJournal(AppendJournal::PathIn(Folder())).Write(record));
        platform.Answer(ui::kAnswerOk);
        Launch();
        ASSERT_FALSE(platform.messages.empty());
        const std::string& told = platform.messages.back().prompt;
        EXPECT_NE(
            told.find(c.found ? "何もしていません" : "このプログラムの作成文章ファイルではないため、何もしていません"),
            std::string::npos)
            << told;
        ASSERT_TRUE(fs::exists(c.file));
        EXPECT_EQ(ReadBytes(c.file), c.found.value_or("NEW\r\n"));
        EXPECT_TRUE(platform.trashed.empty());
        EXPECT_FALSE(fs::exists(AppendJournal::PathIn(Folder())));
        app.reset();
        platform.messages.clear();
        fs::remove(Composition());
    }
}

// The upload file is a link (to the terminal's) that was changed since a
// hand-over was cut short: nothing is touched, and the start names the link
// and the file the append reached; the composition stays.
TEST_F(StartSettlesJournalTest, AnUploadFileLinkedElsewhereSinceIsLeftAloneAndNamed)
{
    const std::string link = Folder() + "UPLINK.TXT";
    const std::string terminal = dir.path() + "term/UP.TXT";
    WriteBytes(Folder() + "TOMAL97.NDB", Cp932Lines({std::string(40, 'N') + " NET.NET"}));
    WriteBytes(Folder() + "TMNETSET/NET.NET", Cp932Lines({"HOSTTY:0", "Upfile:" + link}));
    WriteBytes(terminal, "OLD\r\n");
    fs::create_symlink(terminal, link);
    WriteBytes(Composition(), "NEW\r\n");
    JournalRecord record;
    record.kind = app::kHandOverJournal;
    record.what = "作成文章の一括アップロード用ファイルへの追加";
    record.appends.emplace_back();
    ASSERT_TRUE(app::PlanAppend(link, "NEW\r\n", record.appends[0]));
    record.source = {{"UTF8", "0"}};
    record.retire = JournalRetire{Composition(), 5, app::Checksum("NEW\r\n")};
    ASSERT_TRUE(AppendJournal(AppendJournal::PathIn(Folder())).Write(record));
    WriteBytes(terminal, "OLD\r\nNE");
    WriteBytes(dir.path() + "term/OTHER.TXT", "OLD\r\nNE");
    fs::remove(link);
    fs::create_symlink(dir.path() + "term/OTHER.TXT", link);
    platform.Answer(ui::kAnswerOk);
    Launch();
    ASSERT_EQ(platform.messages.size(), 1u);
    const std::string& told = platform.messages[0].prompt;
    EXPECT_NE(told.find("一括アップロード用ファイル【" + link +
                        "】に追加されたかどうか確かめられません（アップロード用"
                        "ファイルが、追加した時のファイル【" +
                        fs::canonical(terminal).string() + "】とは別のファイルを指しているため、何もしていません）。"),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("「" + Composition() + "」は、そのまま残っています。"), std::string::npos) << told;
    EXPECT_EQ(ReadBytes(terminal), "OLD\r\nNE");
    EXPECT_EQ(ReadBytes(dir.path() + "term/OTHER.TXT"), "OLD\r\nNE");
    EXPECT_EQ(ReadBytes(Composition()), "NEW\r\n");
}

// A file named with ".." or a doubled "/" is told by its name alone; one
// reached through a link with the file the link led to.
TEST_F(StartSettlesJournalTest, TheFileALinkLedToIsNamedForALinkOnly)
{
    Register();
    const std::string mark = Folder() + "TOMAL97.MRK";
    const std::string target = dir.path() + "term/MARK.MRK";
    const struct Case {
        const char* name;
        std::string path; // as the journal names the mark file
        bool linked;
        std::string told;
    } cases[] = {
        {"plain", mark, false, "\n「" + mark + "」は、追加前のままです。"},
        {"a doubled slash", dir.path() + "/prog/TOMAL97.MRK", false,
         "\n「" + dir.path() + "/prog/TOMAL97.MRK」は、追加前のままです。"},
        // Inside the program folder the name is recorded relative to it.
        {"a doubled slash after the program folder", dir.path() + "prog//TOMAL97.MRK", false,
         "\n「" + mark + "」は、追加前のままです。"},
        {"dot dot", Folder() + "TMNETSET/../TOMAL97.MRK", false,
         "\n「" + Folder() + "TMNETSET/../TOMAL97.MRK」は、追加前のままです。"},
        {"a link", mark, true, "\n「" + mark + "」（リンク先【" + target + "】）は、追加前のままです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(mark);
        if (c.linked) {
            WriteBytes(target, "OLD\r\n");
            fs::create_symlink(target, mark);
        } else {
            WriteBytes(mark, "OLD\r\n");
        }
        JournalRecord record;
        record.kind = app::kMarkJournal;
        record.what = "【マーク】";
        record.appends.emplace_back();
        ASSERT_TRUE(app::PlanAppend(c.path, "NEW\r\n", record.appends[0]));
        ASSERT_TRUE(AppendJournal(AppendJournal::PathIn(Folder())).Write(record));
        platform.messages.clear();
        platform.Answer(ui::kAnswerOk);
        Launch();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].prompt, "前回の【マーク】は、途中で終わっていました。" + c.told);
        EXPECT_FALSE(fs::exists(AppendJournal::PathIn(Folder())));
    }
}

// A composition the last run left is named once at start, with the note
// that it goes in front of the next one.
TEST_F(StartSettlesJournalTest, ALeftoverCompositionIsNamedAtStart)
{
    WriteBytes(Composition(), "LEFT\r\n");
    platform.Answer(ui::kAnswerOk);
    Launch();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt,
              "作成文章ファイル【" + Composition() +
                  "】が、前回から残っています。\nこの作成文章は、次に作成する文章の前に入り、一緒に一括アップロード用"
                  "ファイルへ追加されます。");
}

} // namespace
