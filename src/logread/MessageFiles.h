#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppendJournal.h"
#include "app/KeptFiles.h"
#include "app/TextFile.h"
#include "logread/MessageText.h"

// The files that one run of the log cutter, or one mark, appends messages
// to. The set of files and the length of each before the run are fixed
// before the first write. What a message adds to its file is buffered; when
// the buffers together pass a small fixed size after a whole message, every
// buffer goes out, each as one append to its file, so a file grows by whole
// messages. A message larger than that size goes out in pieces as it is
// copied, and memory stays about that size however many and large the
// messages are. A write that fails (a full disk) cuts its file back to
// where the write, or the message written in pieces, began, so no part of a
// message stays behind. The files are made durable once, at the end.
//
// A run recorded in the append journal (WriteJournal) that a crash or a
// power cut stops is undone file by file when the journal is settled: the
// journal lists every file with its length before and a checksum of its
// last bytes, and the settling cuts a file back to that length (removes a
// file the run made) only on proof that what stands past it is a beginning
// of what the run appended, made again from the journal's source; a file
// changed since is left as it is and named to the user. The journal goes
// once the run is over and what it wrote is durable (RemoveJournal).
namespace logread {

class MessageFiles : private TextOut {
public:
    static constexpr std::size_t kFlushBytes = 1 << 20;

    explicit MessageFiles(std::size_t flushBytes = kFlushBytes);
    MessageFiles(MessageFiles&& other) noexcept;
    MessageFiles& operator=(MessageFiles&&) = delete;
    ~MessageFiles();

    // Adds a file to the set (each path once) and notes the file it leads
    // to, its length, a checksum of its last bytes and whether its last
    // line lacks its line end; its index. Nothing is written.
    std::size_t Add(const std::string& path);
    // Refuses, before anything is written, the set when a file of it stands
    // but cannot be read or is no regular file (a folder, a FIFO), or is,
    // or leads to, a file the program keeps (taken as `as`): false, with
    // the file and why as after a write that failed.
    bool Refuse(const app::KeptFiles& kept, app::TakenAs as);
    std::size_t Count() const { return files_.size(); }
    const std::string& Path(std::size_t i) const { return files_[i].path; }
    // The length of file i when it was added; -1 when there was no file.
    std::int64_t LengthBefore(std::size_t i) const { return files_[i].lengthBefore; }

    // Starts a message for file i: what the returned TextOut takes is its.
    TextOut& Begin(std::size_t i);
    // The message is whole: the buffers go out when they have grown past
    // the size. False when a write failed.
    bool End();
    // The message goes: its bytes leave the buffer and, where pieces of it
    // were written already, the file is truncated to where it began. False
    // when that cut failed.
    bool Drop();
    // Writes every buffer (a message not ended is dropped first) and makes
    // the files written durable. False when a write failed.
    bool Finish();

    // Records the run in the journal, which must hold no other operation,
    // before anything is written: its kind and what it is (as the user is
    // told of it should it be undone), every file with its length before
    // (absent when there was none), the checksum of its last bytes and
    // whether a line end goes first, and the source from which the kind
    // makes the run's bytes again (CopySourceLines, made as the journal is
    // written); what the files hold after is not known in advance. The
    // journal's probe then hears each step of the run's writes. False with
    // the reason when it cannot be written.
    bool WriteJournal(app::AppendJournal& journal, std::string_view kind, const std::string& what,
                      const app::SourceLines& source, std::string* error = nullptr);
    // The run is over, finished or stopped at a failure (whose whole
    // messages stay): what was written is made durable, as far as it can
    // be, and the journal removed; it stays when a piece of a message could
    // not be taken out of its file again (PieceLeft), for the next settling
    // to undo. False with the reason when it was not removed.
    bool RemoveJournal(std::string* error = nullptr);
    // A write failed and its file could not be truncated: a piece of a
    // message stays in it (failedPath names it).
    bool PieceLeft() const { return pieceLeft_; }

    // After a false: the file that could not be written, and why. Nothing
    // more is written then.
    const std::string& failedPath() const { return failedPath_; }
    const std::string& error() const { return error_; }
    bool failed() const { return !error_.empty(); }

private:
    // At most this many files stay open from their first write to the end.
    static constexpr int kOpenFiles = 64;

    struct File {
        std::string path;
        std::int64_t lengthBefore = -1;
        std::uint64_t tail = app::kChecksumStart; // of its last bytes before the run
        std::string reached;                      // the file the name led to, and its identity
        std::optional<app::FileId> identity;
        std::uint64_t links = 0; // its number of names, when it was there
        bool made = false;       // the run made it, where the name leads (reached)
        std::string pending;     // bytes not written yet
        int fd = -1;             // while it stays open
        bool lineEndDue = false; // its last line lacks its line end
        bool written = false;    // something was written: to sync at the end
        std::string refused;     // why it cannot be used, when it stands but cannot be read
    };

    // The bytes of the message being copied.
    bool Append(std::string_view bytes) override;
    bool AppendRawLine(std::string_view line) override;
    // Writes every buffer up to the message being copied.
    bool FlushWhole();
    // The open file i, opened for appending; -1 when it cannot be.
    int Open(std::size_t i);
    // Appends bytes to file i in one write; where it starts in the file.
    // A write that fails cuts the file back to rollbackTo (its length before
    // the write when -1), and removes a file the run created that is then
    // empty.
    std::optional<std::int64_t> Write(std::size_t i, std::string_view bytes, std::int64_t rollbackTo);
    // Makes every file written durable, and the folders of the files the
    // run made. False when a file could not be synced (named unless a
    // failure was before).
    bool Sync();
    bool Fail(std::size_t i, std::string error);
    // A truncation of file i failed (err): a piece of a message stays in it.
    bool PieceStays(std::size_t i, int err);
    void Passed(std::string_view step, const std::string& path) const;

    std::vector<File> files_;
    app::FolderPaths paths_; // where the files' names lead
    std::size_t flushBytes_;
    std::size_t buffered_ = 0; // the bytes of every buffer
    int openFiles_ = 0;
    // The message being copied: its file, where it starts in that file's
    // buffer, and where in the file once pieces of it are written.
    std::optional<std::size_t> current_;
    std::size_t messageStart_ = 0;
    std::int64_t messageWrittenAt_ = -1;
    std::string failedPath_;
    std::string error_;
    bool pieceLeft_ = false;
    app::AppendJournal* journal_ = nullptr; // while the run is recorded in it
    app::textfile::WriteStep step_;         // a crash test's probe
};

} // namespace logread
