#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/TextFile.h"

namespace app {

// The checksum of no bytes (the FNV-1a offset basis).
inline constexpr std::uint64_t kChecksumStart = 0xCBF29CE484222325ULL;

// A checksum of bytes (64-bit FNV-1a): enough to tell bytes that were
// written from bytes that were changed since. Given the checksum of bytes
// before them as seed, it goes on over these: Checksum(b, Checksum(a)) is
// Checksum(a + b), so the checksum of a file after an append costs only the
// appended bytes.
std::uint64_t Checksum(std::string_view bytes, std::uint64_t seed = kChecksumStart);

// The kinds of operation the journal records: which files each may act on
// and how what it appended is made again when its journal is settled.
inline constexpr std::string_view kHandOverJournal = "HANDOVER"; // a composition to the upload file
inline constexpr std::string_view kLogCutJournal = "CUT";        // a log cut into the cut folder
inline constexpr std::string_view kMarkJournal = "MARK";         // a message to the mark file
// Each kind of operation as the user is told of it, should it have to be
// settled: a record is told as what its kind does.
inline constexpr const char* kHandOverWhat = "作成文章の一括アップロード用ファイルへの追加";
inline constexpr const char* kLogCutWhat = "ログの分割";
inline constexpr const char* kMarkWhat = "【マーク】";
// The first source line of a cut or a mark: this word and the log it copies
// from.
inline constexpr std::string_view kLogSource = "LOG";

// The format of the journal this program writes. Format 2 recorded every
// path whole and no file reached through a link; it is still settled so.
inline constexpr int kJournalFormat = 3;

// How much of a file before an append its journal proves by a checksum:
// the last bytes up to the recorded length.
inline constexpr std::int64_t kTailBytes = 4096;

// Which file or folder a name leads to, as the system tells them apart:
// its device and inode.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
};

// The identity of what stands at path, links followed; nothing when
// nothing does.
std::optional<FileId> FileIdOf(const std::string& path);
// The identity of the file stat or fstat told of.
FileId FileIdOf(const struct ::stat& st);

// Where a name leads: the file's path with every link and ".." resolved,
// the folders as the system takes them. A link that leads nowhere (a
// terminal deleted the file it was linked to) leads to where its target
// would stand; a name whose last part is not there stays that last part
// after its folder resolved.
std::string RealPath(const std::string& path);

// Where the names of one operation's files lead (RealPath), their folder
// resolved once: a name that is no link (or not there) leads to itself in
// its folder resolved, and costs one look at the name instead of one at
// each part of its folder. A link is resolved whole. A folder is taken
// as it led when its first name was resolved: one resolver serves one
// operation's plan.
class FolderPaths {
public:
    std::string RealPathOf(const std::string& path);

private:
    std::string folder_;     // the folder last resolved, as named
    std::string realFolder_; // where it leads; empty when it is no folder
};

// Makes the file an append to a name that leads to nothing reaches:
// reached (where the name leads, RealPath; the name itself when empty),
// opened with flags and made new, never a file that appeared there in
// between nor one a link stands for; it must then be the file the name
// leads to. The open file; -1 with errno when it cannot be made, with
// *moved set when the name led elsewhere by then (the file made is
// removed again).
int MakeReached(const std::string& path, const std::string& reached, int flags, bool* moved = nullptr);

// One file an operation appends to, as its journal records it before the
// first byte goes out.
struct JournalAppend {
    static constexpr std::int64_t kAbsent = -1;  // before: the file was not there
    static constexpr std::int64_t kUnknown = -1; // after: the operation does not know it in advance

    // The name the operation appends to (the upload file as set, which may
    // be a link).
    std::string path;
    // The file that name led to (RealPath) and its identity when it was
    // there: the one file the append reaches, and the settling proves and
    // acts on. Empty in a journal of the format before, which followed no
    // link.
    std::string reached;
    std::optional<FileId> identity;
    std::int64_t before = kAbsent; // the file's length before the append
    // Of its last bytes before the append (up to kTailBytes): the file up to
    // `before` is the one the program saw.
    std::uint64_t tail = kChecksumStart;
    // Its last line had no line end: CR LF goes before the appended bytes.
    bool lineEnd = false;
    std::int64_t after = kUnknown; // its length once the append is whole
    // Of the bytes from `before` to `after` (the CR LF included), when known
    // in advance.
    std::optional<std::uint64_t> checksum;
};

// A file the operation retires once every append is whole (a composition
// handed over), as it was when the journal was written.
struct JournalRetire {
    std::string path;
    std::int64_t size = 0;
    std::uint64_t checksum = 0;
};

// Where the words of a record's source lines go, a line at a time, as they
// are made.
class SourceOut {
public:
    virtual void Line(std::span<const std::string_view> words) = 0;

protected:
    ~SourceOut() = default;
};
// Source lines made as the journal is written, after the record's own
// (JournalRecord::source): an operation of thousands of messages is
// recorded without its lines ever standing in memory together.
using SourceLines = std::function<void(SourceOut& out)>;

// What an operation is about to do: its appends, in any number, and
// optionally one file to retire once all of them are whole.
struct JournalRecord {
    std::string kind; // kHandOverJournal, kLogCutJournal, kMarkJournal
    // The operation as the user is told of it ("作成文章の一括アップロード用
    // ファイルへの追加"), should it have to be settled at the next start.
    std::string what;
    std::vector<JournalAppend> appends;
    // What the operation's own kind needs to make its appended bytes again
    // (the log and the messages of a cut): lines of words, any bytes.
    std::vector<std::vector<std::string>> source;
    std::optional<JournalRetire> retire;
    // Every append is whole and synced: recorded before the file to retire
    // goes, so that a journal that says so retires it whatever became of
    // the appended files since.
    bool whole = false;
    // The program folder the journal was written for and its identity, as
    // read back (a journal always records the folder it is written in).
    // Files inside that folder are recorded relative to it: read back, they
    // stand in it, and in the folder the journal is settled in when that
    // is the same folder moved.
    std::string folder;
    std::uint64_t folderDevice = 0;
    std::uint64_t folderInode = 0;
    // The format it was read in (kJournalFormat when written by this
    // program).
    int format = kJournalFormat;
};

// What the plan of an append reckons besides the checksum of what goes out,
// in the same pass over the bytes.
struct PlanSums {
    std::string_view source;                       // what the bytes were made from (a composition)
    std::uint64_t fileBefore = kChecksumStart;     // the checksum of the whole file before the append
    std::uint64_t sourceChecksum = kChecksumStart; // out: the checksum of source
    std::uint64_t fileAfter = kChecksumStart;      // out: the checksum of the whole file after it
};

// The append of bytes to the text file at path as it stands now: its length
// (or its absence), the checksum of its last bytes, whether CR LF goes
// first because its last line has no line end; after and checksum those of
// what will go out. With sums, the checksums of the source and of the
// whole file after the append too. False with the reason when the file
// cannot be read.
bool PlanAppend(const std::string& path, std::string_view bytes, JournalAppend& plan, std::string* error = nullptr,
                PlanSums* sums = nullptr);

// How the file at path ends as it stands, into plan: the file it leads to
// in reached and identity, its length in before (kAbsent when there is
// none), the checksum of its last bytes in tail, and in lineEnd whether its
// last line lacks its line end; in *links, when given, its number of names
// (0 when there is none). False with the reason when it is there but is no
// regular file or cannot be read. Names are resolved through paths where
// given.
bool ReadFileEnd(const std::string& path, JournalAppend& plan, std::string* error = nullptr,
                 std::uint64_t* links = nullptr, FolderPaths* paths = nullptr);

// How an append recorded in a journal was found when the journal was
// settled.
enum class AppendFound {
    Untouched,    // the file as it was before (or still not there)
    Partial,      // a beginning of what was appended, nothing after it
    Whole,        // all of what was appended, nothing after it
    WholeAndMore, // all of what was appended, with other bytes after it
    Changed,      // shorter than before, gone, or other bytes than the program's
    Unproven,     // bytes past the recorded length that cannot be told to be the program's
    NotOurs,      // not a file this kind of operation appends to, or a link: not looked at
    Elsewhere,    // the name now leads to another file than the one the append reached: not looked at
    Record,       // the name leads to a file the program keeps (SettleContext::kept): not looked at
};

struct AppendSettled {
    JournalAppend append;
    std::string file; // where the name led when it was settled (the file acted on)
    // The identity of the file found there, opened and proved: the only
    // file a truncation acts on.
    std::optional<FileId> identity;
    AppendFound found = AppendFound::Untouched;
    std::int64_t length = JournalAppend::kAbsent; // the file's length found
    bool restored = false;                        // truncated to `before` (removed when it was absent)
    std::string error;                            // why it could not be restored
};

// What became of the file to retire.
enum class RetireDone {
    NotAsked, // no file to retire, or the operation was not whole
    Trashed,
    Deleted,     // the trash refused it (trashError says why): deleted
    AlreadyGone, // retired before the journal could be removed
    Changed,     // it no longer is what was recorded: kept
    NotOurs,     // not a file this kind of operation retires: not looked at
    Failed,      // neither trashed nor deleted (error says why)
};

// The outcome of settling a journal.
struct JournalSettled {
    bool found = false; // a journal was there
    // It could not be made sense of (damaged), or it was written for
    // another program folder (a copy of the folder): nothing was done, and
    // it was moved aside to setAside. What could be read of it (the
    // operation, the files, the folder of a foreign one) is in salvaged.
    bool damaged = false;
    bool foreign = false;
    std::string setAside;
    JournalRecord salvaged;
    JournalRecord record;
    bool rolledForward = false; // every append whole: the operation completed
    std::vector<AppendSettled> appends;
    RetireDone retire = RetireDone::NotAsked;
    std::string trashError;
    std::string error;   // a retire, a truncation or the journal's removal that failed
    bool cleared = true; // no journal remains
};

// What the journal asks of the system, which a test may answer otherwise
// (unset: the system's own answer).
struct JournalSystem {
    // The identity of the program folder (a disk that came back with
    // another device number gives another one).
    std::function<std::optional<FileId>(const std::string& folder)> folderIdentity;
    // close(2) of a file an append wrote to; the file is closed whatever
    // it answers.
    std::function<int(int fd)> close;
};

// Moves a file to the trash; false with the reason when it cannot.
using TrashFile = std::function<bool(const std::string& path, std::string* error)>;
// Hands a piece of what append i of an operation appended to the check.
// False: nothing more is needed.
using EmitAppended = std::function<bool(std::size_t append, std::string_view bytes)>;

// What settling a journal needs of the program.
struct SettleContext {
    TrashFile trash;
    // Whether the program's operation of the record's kind appends to the
    // file at path (the upload file of a registered network, a mark file, a
    // cut file): no other file is ever cut or removed.
    std::function<bool(const JournalRecord& record, const std::string& path)> mayTouch;
    // Which file the program keeps (app/KeptFiles.h: the composition file,
    // its records, a kept composition, a file of another kind of operation,
    // the log a cut or a mark reads) the file that an append of the
    // record's operation to `name` finds at `file` (where the name leads)
    // is, by its place or its identity (of a file of `links` names): such
    // a file is not looked at. Nothing when it is one the operation may
    // act on.
    std::function<std::optional<std::string>(const JournalRecord& record, const std::string& name,
                                             const std::string& file, const FileId& identity, std::uint64_t links)>
        kept;
    // Whether the operation of the record's kind retires the file at path
    // (the composition file of a hand-over): no other file is ever retired.
    std::function<bool(const JournalRecord& record, const std::string& path)> mayRetire;
    // Makes again, from their source (the composition, the log), the bytes
    // the operation appended to each file (without the CR LF the journal
    // records before them), handing them to emit in order; false when they
    // cannot be made (the source is gone or changed).
    std::function<bool(const JournalRecord& record, const EmitAppended& emit)> regenerate;
    // What the file to retire held when the operation read it, when the
    // settling finishes the operation in the same run: the file is as
    // recorded when it holds these bytes (compared, not summed again).
    std::optional<std::string_view> retiring;
};

// The journal of operations that append to files: written (through a
// temporary file and a rename, synced) before the first byte is appended,
// removed once the operation is done. It records the program folder it was
// written for (its path and identity), and for each file the name appended
// to, the file that name led to with its identity, its length before, a
// checksum of its last bytes, whether a line end goes first, and what makes
// the appended bytes again; never the bytes themselves. Files inside the
// program folder are recorded relative to it. A journal left behind by a
// program that was killed or lost its power is settled at the next chance,
// acting only on proof:
//
// - a journal is this folder's when the path or the identity it records is
//   this folder's (a folder moved or renamed keeps its identity; one
//   replaced by its copy, or on a disk that came back with another device
//   number, keeps its path); one that cannot be read, or that matches
//   neither (a copy of the folder started elsewhere), is moved aside
//   untouched and named;
// - a file the operation's kind does not append to is never touched, nor a
//   file to retire other than the one its kind retires, nor a file no
//   append may reach (the composition file, the program's own records);
// - a name is followed only to the file the append reached: the file it
//   leads to now must stand where that file stood or be that file by its
//   identity; a name that leads elsewhere (a link changed since) is left
//   alone. A link that led nowhere reached the target it names, which the
//   append made: that target is proved as any file that was not there;
// - a file is opened once, without waiting on it, and looked at only when
//   it is a regular file; a truncation acts on that file alone, through a
//   descriptor whose identity is the one proved;
// - a file whose bytes up to the recorded length are not those the program
//   saw, or that is shorter, is left as it is;
// - the bytes past the recorded length are compared with what the
//   operation appended, made again from its source: a beginning of it can
//   be truncated; all of it with more after it is whole, and never truncated;
//   anything else is left as it is;
// - an operation with a file to retire (a hand-over) that the journal says
//   was whole, or whose every append is found whole, completed: the file
//   to retire, when it still is what was recorded, goes to the trash
//   (deleted when the trash refuses it), else it is kept;
// - otherwise the operation did not finish: an append cut short is truncated
//   to its length before (a file that was absent is removed); one of an
//   operation without a file to retire (a cut, a mark) is truncated also
//   when it is whole; the file to retire is kept.
//
// The journal is then removed (durably once it retired a file), unless a
// truncation, a retire or the removal failed: it stays so the next
// settling tries again. One operation at a
// time: a new journal is written only when none is left.
class AppendJournal {
public:
    explicit AppendJournal(std::string path, textfile::WriteStep step = {}, JournalSystem system = {});

    // "TOMAL97.JNL" in the folder (which ends with "/").
    static std::string PathIn(const std::string& folder);

    const std::string& Path() const { return path_; }
    // The folder the journal is in, ending with "/".
    std::string Folder() const;
    // The probe a crash test sets in the steps of the operation's writes.
    const textfile::WriteStep& Step() const { return step_; }
    bool Exists() const;

    // Records the operation, durably, before anything is appended; the
    // source lines that more makes follow the record's own. The record goes
    // to its file in pieces as it is made.
    bool Write(const JournalRecord& record, std::string* error = nullptr, const SourceLines& more = {});
    // Records, durably, that every append of the operation is whole.
    bool WriteWhole(JournalRecord record, std::string* error = nullptr);
    // Appends the bytes (after CR LF when plan.lineEnd) to plan.path, which
    // must still lead to the file planned, as planned (its length, or
    // absent: then the file is made new where the name leads, MakeReached),
    // and syncs it; a failure cuts the file back (a file this made is
    // removed, never the link that led to it). When that fails too, or the file could not be closed
    // once the bytes were synced, *pieceLeft is set: what stands in the
    // file is not known, and the journal must stay for a settling to prove
    // it and tell what it found (the error says only what failed).
    bool Append(const JournalAppend& plan, std::string_view bytes, std::string* error = nullptr,
                bool* pieceLeft = nullptr);
    // Removes the journal: the operation is done.
    bool Remove(std::string* error = nullptr);
    // Settles a journal that is there (see above); nothing when there is none.
    JournalSettled Settle(const SettleContext& context);

    // The journal as a file (with the source lines more makes after the
    // record's own), and back; nothing when it cannot be read.
    std::string Serialize(const JournalRecord& record, const SourceLines& more = {}) const;
    std::optional<JournalRecord> Parse(std::string_view text) const;

private:
    void Passed(std::string_view step, const std::string& file) const;
    std::optional<FileId> FolderIdentity() const;
    // A path as the journal records it: relative to its folder when it is
    // inside one of folders (the journal's folder by its name and where it
    // really is).
    static std::string Recorded(const std::string& path, const std::vector<std::string>& folders);
    // Makes the journal's text, handing it to write in pieces of about a
    // block; false when write failed.
    bool Encode(const JournalRecord& record, const SourceLines& more, const textfile::WriteBytes& write) const;
    // Makes the removal or the arrival of the file durable in its folder.
    void SyncFolder(const std::string& file) const;
    // Cuts the file proved back to its length before (removes one the
    // append made), acting through a descriptor whose identity is the one
    // proved, never by the name alone.
    bool Truncate(const AppendSettled& append, std::string& error) const;
    void Retire(const JournalRetire& retire, const SettleContext& context, JournalSettled& settled) const;
    // Moves the journal aside, to the first free name of "TOMAL97.JNL.BAD",
    // "TOMAL97.JNL.BAD2", ...
    bool SetAside(JournalSettled& settled) const;
    void Inspect(const JournalRecord& record, const SettleContext& context, std::vector<AppendSettled>& appends) const;

    std::string path_;
    textfile::WriteStep step_;
    JournalSystem system_;
};

} // namespace app
