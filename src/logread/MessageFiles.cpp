#include "logread/MessageFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <utility>

namespace logread {

namespace {

namespace fs = std::filesystem;

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

// Said of a file a write failed on and that could not be truncated.
constexpr const char* kPieceLeft = "\n途中まで書き込んだ部分が残っています。次に起動した時に、このプログラムが書き込ん"
                                   "だものと確かめられれば取り除きます。";

std::string CannotWrite(const std::string& path, int err)
{
    return "「" + path + "」に書き込めません。" + app::textfile::SystemErrorText(err);
}

// Where a file that was not there is made: where its name leads (the
// target of a link that leads nowhere), else the name itself.
template <typename File>
const std::string& MadeAt(const File& file)
{
    return file.reached.empty() ? file.path : file.reached;
}

} // namespace

MessageFiles::MessageFiles(std::size_t flushBytes) : flushBytes_(flushBytes) {}

MessageFiles::MessageFiles(MessageFiles&& other) noexcept
    : files_(std::move(other.files_)),
      paths_(std::move(other.paths_)),
      flushBytes_(other.flushBytes_),
      buffered_(other.buffered_),
      openFiles_(other.openFiles_),
      current_(other.current_),
      messageStart_(other.messageStart_),
      messageWrittenAt_(other.messageWrittenAt_),
      failedPath_(std::move(other.failedPath_)),
      error_(std::move(other.error_)),
      pieceLeft_(other.pieceLeft_),
      journal_(std::exchange(other.journal_, nullptr)),
      step_(std::move(other.step_))
{
    other.files_.clear();
    other.openFiles_ = 0;
}

MessageFiles::~MessageFiles()
{
    for (const File& file : files_)
        if (file.fd >= 0) ::close(file.fd);
}

std::size_t MessageFiles::Add(const std::string& path)
{
    File& file = files_.emplace_back();
    file.path = path;
    // The tail proves the file the next settling finds is this one; a file
    // whose last line has no line end gets one before the first message. A
    // file that cannot be read is refused at its first write.
    app::JournalAppend end;
    if (app::ReadFileEnd(path, end, &file.refused, &file.links, &paths_)) {
        file.lengthBefore = end.before;
        file.tail = end.tail;
        file.lineEndDue = end.lineEnd;
        file.identity = end.identity;
        file.refused.clear();
    }
    file.reached = end.reached;
    return files_.size() - 1;
}

bool MessageFiles::Refuse(const app::KeptFiles& kept, app::TakenAs as)
{
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const File& file = files_[i];
        if (!file.refused.empty()) return Fail(i, file.refused);
        if (const std::optional<app::KeptFile> found =
                kept.Which(as, file.path, file.reached, file.identity, file.links))
            return Fail(i, found->Reason(file.path, "「" + file.path + "」") + "、書き込めません。");
    }
    return true;
}

TextOut& MessageFiles::Begin(std::size_t i)
{
    current_ = i;
    messageStart_ = files_[i].pending.size();
    messageWrittenAt_ = -1;
    return *this;
}

bool MessageFiles::Append(std::string_view bytes)
{
    if (failed() || !current_) return false;
    File& file = files_[*current_];
    file.pending.append(bytes);
    buffered_ += bytes.size();
    if (buffered_ <= flushBytes_) return true;
    // Past the size inside a message: the whole messages go first; what is
    // left is this message alone, which goes in pieces once it is larger.
    if (!FlushWhole()) return false;
    if (buffered_ <= flushBytes_) return true;
    const std::optional<std::int64_t> at = Write(*current_, file.pending, messageWrittenAt_);
    if (!at) return false;
    if (messageWrittenAt_ < 0) messageWrittenAt_ = *at;
    buffered_ -= file.pending.size();
    std::string().swap(file.pending);
    return true;
}

bool MessageFiles::AppendRawLine(std::string_view line)
{
    // Where the two appends would write nothing, one does their work.
    if (failed() || !current_ || buffered_ + line.size() + 2 > flushBytes_) return TextOut::AppendRawLine(line);
    files_[*current_].pending.append(line).append("\r\n");
    buffered_ += line.size() + 2;
    return true;
}

bool MessageFiles::End()
{
    if (failed()) return false;
    // A message that went out in pieces is finished at once, so that its
    // file holds it whole.
    if (current_ && messageWrittenAt_ >= 0) {
        File& file = files_[*current_];
        if (!Write(*current_, file.pending, messageWrittenAt_)) return false;
        buffered_ -= file.pending.size();
        std::string().swap(file.pending);
    }
    current_.reset();
    messageStart_ = 0;
    messageWrittenAt_ = -1;
    return buffered_ < flushBytes_ || FlushWhole();
}

bool MessageFiles::Drop()
{
    if (!current_) return true;
    const std::size_t i = *current_;
    File& file = files_[i];
    buffered_ -= file.pending.size() - messageStart_;
    file.pending.resize(messageStart_);
    const std::int64_t writtenAt = messageWrittenAt_;
    current_.reset();
    messageStart_ = 0;
    messageWrittenAt_ = -1;
    if (writtenAt < 0) return true;
    if (file.fd >= 0) {
        ::close(file.fd);
        file.fd = -1;
        --openFiles_;
    }
    if (writtenAt == 0 && file.lengthBefore < 0) {
        // A file the run made, and nothing else in it.
        file.written = false;
        file.made = false;
        file.identity.reset();
        return ::unlink(MadeAt(file).c_str()) == 0 || PieceStays(i, errno);
    }
    // Cut back through a descriptor of the file the run appended to, never
    // another the name leads to now.
    struct stat st;
    const int fd = app::textfile::OpenRegular(file.path, O_WRONLY, &st);
    if (fd < 0) return PieceStays(i, errno);
    if (file.identity && *file.identity != app::FileIdOf(st)) {
        ::close(fd);
        pieceLeft_ = true;
        return Fail(i, "「" + file.path + "」は、書き込みの途中で他から変更されました。" + kPieceLeft);
    }
    const bool cut = ::ftruncate(fd, static_cast<off_t>(writtenAt)) == 0;
    const int err = errno;
    ::close(fd);
    return cut || PieceStays(i, err);
}

bool MessageFiles::Finish()
{
    if (!Drop() || failed() || !FlushWhole()) return false;
    return Sync();
}

bool MessageFiles::Sync()
{
    std::set<std::string> madeIn; // the folders of files the run made
    for (std::size_t i = 0; i < files_.size(); ++i) {
        File& file = files_[i];
        if (!file.written) continue;
        const int fd = file.fd >= 0 ? file.fd : app::textfile::OpenRegular(file.path, O_RDONLY);
        int err = fd < 0 ? errno : ::fsync(fd) != 0 ? errno : 0;
        if (fd >= 0 && ::close(fd) != 0 && err == 0) err = errno;
        if (file.fd >= 0) --openFiles_;
        file.fd = -1;
        file.written = false;
        if (err != 0) return failed() ? false : Fail(i, CannotWrite(file.path, err));
        Passed("append synced", file.path);
        if (file.lengthBefore < 0) madeIn.insert(fs::path(MadeAt(file)).parent_path().string());
    }
    // A file made is there only once its folder's entry is durable too.
    for (const std::string& folder : madeIn) {
        app::textfile::SyncFolder(folder);
        Passed("folder synced", folder);
    }
    return true;
}

bool MessageFiles::WriteJournal(app::AppendJournal& journal, std::string_view kind, const std::string& what,
                                const app::SourceLines& source, std::string* error)
{
    app::JournalRecord record;
    record.kind = kind;
    record.what = what;
    for (const File& file : files_) {
        app::JournalAppend& append = record.appends.emplace_back();
        append.path = file.path;
        append.reached = file.reached;
        append.identity = file.identity;
        append.before = file.lengthBefore < 0 ? app::JournalAppend::kAbsent : file.lengthBefore;
        append.tail = file.tail;
        append.lineEnd = file.lineEndDue;
        append.after = app::JournalAppend::kUnknown;
    }
    if (!journal.Write(record, error, source)) return false;
    journal_ = &journal;
    step_ = journal.Step();
    return true;
}

bool MessageFiles::RemoveJournal(std::string* error)
{
    if (!journal_) return true;
    // After a failure the whole messages written before it stay: durable
    // before the journal that would undo them goes.
    Sync();
    app::AppendJournal* journal = std::exchange(journal_, nullptr);
    if (pieceLeft_) {
        if (error) *error = "「" + journal->Path() + "」は、次の起動時に「" + failedPath_ + "」を戻すために残します。";
        return false;
    }
    return journal->Remove(error);
}

bool MessageFiles::FlushWhole()
{
    for (std::size_t i = 0; i < files_.size(); ++i) {
        std::string& pending = files_[i].pending;
        const std::size_t whole = current_ == i ? messageStart_ : pending.size();
        if (whole == 0) continue;
        if (!Write(i, std::string_view(pending).substr(0, whole), -1)) return false;
        buffered_ -= whole;
        if (whole == pending.size()) std::string().swap(pending); // memory goes back as the bytes go out
        else pending.erase(0, whole);
        if (current_ == i) messageStart_ = 0;
    }
    return true;
}

int MessageFiles::Open(std::size_t i)
{
    File& file = files_[i];
    if (!file.refused.empty()) {
        Fail(i, file.refused);
        return -1;
    }
    // A file that was not there is made new, never one that appeared in
    // between; once made, it is the file the name must lead to.
    const bool make = file.lengthBefore < 0 && !file.made;
    bool moved = false;
    std::string opening;
    const int fd = make ? app::MakeReached(file.path, MadeAt(file), O_RDWR | O_APPEND | O_CLOEXEC, &moved)
                        : app::textfile::OpenRegular(file.path, O_RDWR | O_APPEND, nullptr, &opening);
    if (fd < 0) {
        Fail(i, moved ? "「" + file.path + "」は、追加の直前に他から変更されました。"
                : make || errno != EINVAL ? CannotWrite(file.path, errno)
                                          : opening);
        return -1;
    }
    file.made = file.made || make;
    if (make) Passed("made", MadeAt(file));
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        Fail(i, CannotWrite(file.path, err));
        return -1;
    }
    if ((st.st_mode & 0222) == 0) {
        ::close(fd);
        Fail(i, "「" + file.path + "」は読み取り専用のため書き込めません。");
        return -1;
    }
    if (make) file.identity = app::FileIdOf(st);
    // The file the journal records, and no other (a link changed since).
    if (file.identity && *file.identity != app::FileIdOf(st)) {
        ::close(fd);
        Fail(i, "「" + file.path + "」は、追加の直前に他から変更されました。");
        return -1;
    }
    // The first files written stay open until the end; any further one is
    // opened for each write.
    if (openFiles_ < kOpenFiles) {
        file.fd = fd;
        ++openFiles_;
    }
    return fd;
}

std::optional<std::int64_t> MessageFiles::Write(std::size_t i, std::string_view bytes, std::int64_t rollbackTo)
{
    File& file = files_[i];
    const int fd = file.fd >= 0 ? file.fd : Open(i);
    if (fd < 0) return std::nullopt;
    // Where the file ends before the write: where it goes back to when the
    // write fails.
    struct stat st;
    const bool known = ::fstat(fd, &st) == 0;
    const std::string_view lineEnd = file.lineEndDue ? "\r\n" : "";
    bool good = known && app::textfile::WriteAll(fd, lineEnd) &&
                app::textfile::WriteAllProbed(fd, bytes, step_, FileName(file.path));
    int err = good ? 0 : errno;
    bool removed = false;
    if (!good && known) {
        // No cut message stays behind.
        const std::int64_t back = rollbackTo >= 0 ? rollbackTo : st.st_size;
        removed = back == 0 && file.lengthBefore < 0 && ::unlink(MadeAt(file).c_str()) == 0;
        if (!removed && ::ftruncate(fd, static_cast<off_t>(back)) != 0) pieceLeft_ = true;
    }
    if (file.fd < 0 || removed) {
        if (::close(fd) != 0 && good) {
            good = false;
            err = errno;
        }
        if (file.fd >= 0) --openFiles_;
        file.fd = -1;
    }
    if (removed) {
        file.written = false;
        file.made = false;
        file.identity.reset();
    }
    if (!good) {
        Fail(i, CannotWrite(file.path, err) + (pieceLeft_ ? kPieceLeft : ""));
        return std::nullopt;
    }
    file.lineEndDue = false;
    file.written = true;
    return static_cast<std::int64_t>(st.st_size) + static_cast<std::int64_t>(lineEnd.size());
}

bool MessageFiles::PieceStays(std::size_t i, int err)
{
    pieceLeft_ = true;
    return Fail(i, CannotWrite(files_[i].path, err) + kPieceLeft);
}

bool MessageFiles::Fail(std::size_t i, std::string error)
{
    failedPath_ = files_[i].path;
    error_ = std::move(error);
    return false;
}

void MessageFiles::Passed(std::string_view step, const std::string& path) const
{
    if (step_) step_(std::string(step) + ": " + FileName(path));
}

} // namespace logread
