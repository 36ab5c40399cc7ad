#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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

// One file an operation appends to, as its journal records it before the
// first byte goes out.
struct JournalAppend {
    static constexpr std::int64_t kAbsent = -1;  // before: the file was not there
    static constexpr std::int64_t kUnknown = -1; // after: the operation does not know it in advance

    std::string path;
    std::int64_t before = kAbsent; // the file's length before the append
    std::int64_t after = kUnknown; // its length once the append is whole
    // Of the bytes from `before` to `after`; an append without one is never
    // taken for whole.
    std::optional<std::uint64_t> checksum;
    // The appended bytes themselves, when the operation keeps them: a file
    // cut short is then told from one someone else changed (its bytes past
    // `before` must begin what was appended). Without them any length from
    // `before` up to (not including) `after` counts as cut short.
    std::optional<std::string> bytes;
};

// A file the operation retires once every append is whole (a composition
// handed over), as it was when the journal was written.
struct JournalRetire {
    std::string path;
    std::int64_t size = 0;
    std::uint64_t checksum = 0;
};

// What an operation is about to do: its appends, in any number, and
// optionally one file to retire once all of them are whole.
struct JournalRecord {
    // The operation as the user is told of it ("作成文章の一括アップロード用
    // ファイルへの追加"), should it have to be settled at the next start.
    std::string what;
    std::vector<JournalAppend> appends;
    std::optional<JournalRetire> retire;
};

// The append of bytes to the text file at path as it stands now: its length
// (or its absence), and CR LF before the bytes when its last line has no
// line end; after, checksum and bytes are those of what will go out. False
// with the reason when the file cannot be read.
bool PlanAppend(const std::string& path, std::string_view bytes, JournalAppend& plan, std::string* error = nullptr);

// How an append recorded in a journal was found when the journal was
// settled.
enum class AppendFound {
    Whole,     // every byte there, as recorded
    Untouched, // the file as it was before
    Cut,       // a part of what was appended: cut back
    Changed,   // shorter than before, gone, or other bytes: left alone
};

struct AppendSettled {
    JournalAppend append;
    AppendFound found = AppendFound::Untouched;
    std::int64_t length = JournalAppend::kAbsent; // the file's length found
    bool restored = false;                        // cut back to `before` (removed when it was absent)
    std::string error;                            // why it could not be restored
};

// What became of the file to retire.
enum class RetireDone {
    NotAsked, // no file to retire, or the operation was not whole
    Trashed,
    Deleted,     // the trash refused it (trashError says why): deleted
    AlreadyGone, // retired before the journal could be removed
    Changed,     // it no longer is what was recorded: kept
    Failed,      // neither trashed nor deleted (error says why)
};

// The outcome of settling a journal.
struct JournalSettled {
    bool found = false;      // a journal was there
    bool unreadable = false; // it could not be made sense of (removed)
    JournalRecord record;
    bool rolledForward = false; // every append whole: the operation completed
    std::vector<AppendSettled> appends;
    RetireDone retire = RetireDone::NotAsked;
    std::string trashError;
    std::string error;   // a retire, a cut back or the journal's removal that failed
    bool cleared = true; // no journal remains
};

// Moves a file to the trash; false with the reason when it cannot.
using TrashFile = std::function<bool(const std::string& path, std::string* error)>;

// The journal of operations that append to files: written (through a
// temporary file and a rename, synced) before the first byte is appended,
// removed once the operation is done. A journal left behind by a program
// that was killed or lost its power is settled at the next chance:
//
// - every append whole: the operation completed; the file to retire, when
//   it still is what was recorded, goes to the trash (deleted when the trash
//   refuses it), else it is kept;
// - otherwise the operation did not finish: every append that is whole or
//   cut short is cut back to its length before (a file that was absent is
//   removed); a file found shorter than before, gone, or holding other
//   bytes is left alone; the file to retire is kept.
//
// The journal is then removed, unless a cut back, a retire or the removal
// failed: the next settling tries again. One operation at a time: a new
// journal is written only when none is left.
class AppendJournal {
public:
    explicit AppendJournal(std::string path, textfile::WriteStep step = {});

    // "TOMAL97.JNL" in the folder (which ends with "/").
    static std::string PathIn(const std::string& folder);

    const std::string& Path() const { return path_; }
    // The probe a crash test sets in the steps of the operation's writes.
    const textfile::WriteStep& Step() const { return step_; }
    bool Exists() const;

    // Records the operation, durably, before anything is appended.
    bool Write(const JournalRecord& record, std::string* error = nullptr);
    // Appends plan.bytes to plan.path, which must still be as planned (its
    // length, or absent), and syncs it; a failure cuts the file back (a file
    // this made is removed).
    bool Append(const JournalAppend& plan, std::string* error = nullptr);
    // Removes the journal: the operation is done.
    bool Remove(std::string* error = nullptr);
    // Settles a journal that is there (see above); nothing when there is none.
    JournalSettled Settle(const TrashFile& trash);

private:
    void Passed(std::string_view step, const std::string& file) const;
    bool CutBack(const JournalAppend& append, std::string& error) const;
    void Retire(const JournalRetire& retire, const TrashFile& trash, JournalSettled& settled) const;

    std::string path_;
    textfile::WriteStep step_;
};

} // namespace app
