#include "app/AppendJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>

#include "app/RecordText.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "TOMAL97 APPEND JOURNAL 3";
// The format before: every path whole, no file reached through a link.
constexpr std::string_view kHeader2 = "TOMAL97 APPEND JOURNAL 2";
constexpr std::uint64_t kChecksumPrime = 0x100000001B3ULL;
constexpr std::size_t kBlock = 64 * 1024;

std::string Failure(const std::string& path, const char* what, int err)
{
    return "「" + path + "」" + what + "。" + textfile::SystemErrorText(err);
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

// Removes the file (a journal); false with the reason when it cannot.
bool Unlink(const std::string& path, std::string* error)
{
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    if (error) *error = Failure(path, "を削除できません", errno);
    return false;
}

std::string FolderOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Reads exactly length bytes at from; false when the file holds fewer or
// cannot be read.
bool ReadAt(int fd, std::int64_t from, char* into, std::size_t length)
{
    while (length > 0) {
        const ssize_t n = ::pread(fd, into, length, static_cast<off_t>(from));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        into += n;
        from += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

// The checksum of the bytes [from, to) of the open file, read a block at a
// time, and the last of them in *last; false when the file holds fewer or
// cannot be read.
bool ChecksumOfRange(int fd, std::int64_t from, std::int64_t to, std::uint64_t& sum, char* last = nullptr)
{
    sum = kChecksumStart;
    std::string block;
    while (from < to) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(to - from, kBlock));
        block.resize(n);
        if (!ReadAt(fd, from, block.data(), n)) return false;
        sum = Checksum(block, sum);
        if (last) *last = block.back();
        from += static_cast<std::int64_t>(n);
    }
    return true;
}

// The checksum of the last bytes (up to kTailBytes) of the open file before
// its offset end, and its byte just before end (0 when end is 0); false
// when they cannot be read.
bool ReadTail(int fd, std::int64_t end, std::uint64_t& tail, char& last)
{
    last = 0;
    return ChecksumOfRange(fd, std::max<std::int64_t>(0, end - kTailBytes), end, tail, &last);
}

// Two checksums of the bytes (from seeds a and b) and one of the source
// (from its seed) in one pass: a checksum goes byte after byte, each step
// waiting for the one before, so the three run side by side in the time of
// one.
void ChecksumsInOnePass(std::string_view bytes, std::uint64_t& a, std::uint64_t& b, std::string_view source,
                        std::uint64_t& sum)
{
    const std::size_t both = std::min(bytes.size(), source.size());
    std::uint64_t hashA = a;
    std::uint64_t hashB = b;
    std::uint64_t hashSource = sum;
    std::size_t i = 0;
    for (; i < both; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        hashA = (hashA ^ byte) * kChecksumPrime;
        hashB = (hashB ^ byte) * kChecksumPrime;
        hashSource = (hashSource ^ static_cast<unsigned char>(source[i])) * kChecksumPrime;
    }
    for (; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        hashA = (hashA ^ byte) * kChecksumPrime;
        hashB = (hashB ^ byte) * kChecksumPrime;
    }
    a = hashA;
    b = hashB;
    sum = Checksum(source.substr(both), hashSource);
}

// ---- The journal as a file (app::record): ASCII lines ended CR LF, paths
// and texts with every byte outside printable ASCII (and "%") as %XX.

using app::record::EscapeTo;
using app::record::Fields;
using app::record::Unescape;

// The journal's text as it is made: each line goes into `line`, and is
// whole at LineDone; the text goes on to write a block at a time, so a
// record of any size costs about a block of memory.
class RecordOut final : public SourceOut {
public:
    explicit RecordOut(const textfile::WriteBytes& write) : write_(write) { line.reserve(kBlock + 1024); }

    std::string line; // the text not handed on yet, the line being made last

    void LineDone()
    {
        line.append("\r\n");
        if (line.size() >= kBlock) HandOn();
    }
    // A source line.
    void Line(std::span<const std::string_view> words) override
    {
        line.append("SOURCE");
        for (const std::string_view word : words) {
            line.append(" ");
            EscapeTo(line, word);
        }
        LineDone();
    }
    // The rest handed on: false when a piece could not be written.
    bool Finish()
    {
        HandOn();
        return good_;
    }

private:
    void HandOn()
    {
        if (good_ && !line.empty()) good_ = write_(line);
        line.clear();
    }

    const textfile::WriteBytes& write_;
    bool good_ = true;
};

// A length: "-" for none (-1).
std::string Number(std::int64_t n) { return n < 0 ? std::string("-") : std::to_string(n); }

std::optional<std::int64_t> ParseNumber(std::string_view s)
{
    if (s == "-") return -1;
    return app::record::ParseLength(s);
}

// What can be read of a journal that cannot be read whole: its operation
// and the files it names, to tell the user which may be half done (a file
// named relative to the folder it records, or else to the folder it is in).
JournalRecord Salvage(std::string_view text, const std::string& folder)
{
    JournalRecord record;
    record.folder = folder;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        const std::vector<std::string_view> w = Fields(text.substr(at, end - at));
        at = end + 1;
        if (w.size() < 2) continue;
        std::optional<std::string> value = Unescape(w[1]);
        if (!value || value->empty()) continue;
        const auto file = [&] { return value->front() == '/' ? *value : record.folder + *value; };
        if (w[0] == "FOLDER" && value->ends_with('/')) record.folder = std::move(*value);
        else if (w[0] == "WHAT" && record.what.empty()) record.what = std::move(*value);
        else if (w[0] == "APPEND" && record.appends.size() < 64) record.appends.emplace_back().path = file();
        else if (w[0] == "RETIRE" && !record.retire) record.retire.emplace().path = file();
    }
    return record;
}

// A file as recorded where it stands: its folders resolved as the system
// takes them, its own name not followed (the file an append reached is
// never a link).
std::string RecordedFile(const std::string& path)
{
    const fs::path file(path);
    return (fs::path(RealPath(file.parent_path().string())) / file.filename()).string();
}

// A file's identity as two fields, "-" "-" when it is not known.
std::string IdentityFields(const std::optional<FileId>& id)
{
    return id ? std::to_string(id->device) + " " + std::to_string(id->inode) : std::string("- -");
}

// A path field of a journal of the given format written in folder: in
// this format, one without a leading "/" stands in that folder.
std::optional<std::string> PathField(std::string_view field, int format, const std::string& folder)
{
    std::optional<std::string> path = Unescape(field);
    if (!path || path->empty()) return std::nullopt;
    if (format >= 3 && path->front() != '/') return folder + *path;
    return path;
}

// The paths of a record read in its folder `from`, as they stand in the
// folder `to` (the same folder moved): inside it, they move with it.
void MoveWithFolder(JournalRecord& record, const std::string& from, const std::string& to)
{
    const auto move = [&](std::string& path) {
        if (path.starts_with(from)) path = to + path.substr(from.size());
    };
    for (JournalAppend& a : record.appends) {
        move(a.path);
        move(a.reached);
    }
    if (record.retire) move(record.retire->path);
}

// A file the settling opened: closed with it.
class OpenedFile {
public:
    explicit OpenedFile(int fd = -1) : fd_(fd) {}
    ~OpenedFile()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenedFile(OpenedFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    OpenedFile& operator=(OpenedFile&&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// The bytes past the recorded length of one file, compared with what the
// operation appended as it is made again, piece by piece.
class AppendedCheck {
public:
    AppendedCheck(OpenedFile file, std::int64_t base, std::int64_t length)
        : file_(std::move(file)), at_(base), length_(length)
    {}
    AppendedCheck(const AppendedCheck&) = delete;
    AppendedCheck& operator=(const AppendedCheck&) = delete;

    // The file, open for reading.
    int fd() const { return file_.fd(); }

    // Whether more pieces can still change the outcome.
    bool Open() const { return !mismatch_ && !ended_; }

    void Take(std::string_view piece)
    {
        if (!Open() || piece.empty()) return;
        const std::int64_t there = std::min<std::int64_t>(length_ - at_, static_cast<std::int64_t>(piece.size()));
        if (there < static_cast<std::int64_t>(piece.size())) ended_ = true;
        if (!Compare(piece.substr(0, static_cast<std::size_t>(there)))) mismatch_ = true;
    }

    // The outcome once the pieces were taken (made: all of them could be
    // made). Every byte of the file matched by a piece is a beginning of
    // what was appended, however far the pieces got.
    AppendFound Outcome(bool made) const
    {
        if (mismatch_) return AppendFound::Changed;
        if (ended_) return AppendFound::Partial;
        if (at_ == length_) return made ? AppendFound::Whole : AppendFound::Partial;
        return made ? AppendFound::WholeAndMore : AppendFound::Unproven;
    }

private:
    bool Compare(std::string_view expected)
    {
        while (!expected.empty()) {
            const std::size_t n = std::min(expected.size(), kBlock);
            buffer_.resize(n);
            if (!ReadAt(fd(), at_, buffer_.data(), n) || std::memcmp(buffer_.data(), expected.data(), n) != 0)
                return false;
            at_ += static_cast<std::int64_t>(n);
            expected.remove_prefix(n);
        }
        return true;
    }

    OpenedFile file_;
    std::int64_t at_;     // the next byte of the file to compare
    std::int64_t length_; // the file's length
    std::string buffer_;
    bool mismatch_ = false;
    bool ended_ = false; // the file ended inside what was appended
};

} // namespace

std::optional<FileId> FileIdOf(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdOf(st);
}

FileId FileIdOf(const struct stat& st)
{
    return FileId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

std::string RealPath(const std::string& path)
{
    fs::path name(path);
    // A link whose target is missing leads on to that target (a link to a
    // link too), as far as the system would follow links.
    for (int links = 0; links < 40; ++links) {
        struct stat st;
        if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        if (::stat(name.c_str(), &st) == 0 || errno != ENOENT) break;
        std::error_code ec;
        const fs::path target = fs::read_symlink(name, ec);
        if (ec || target.empty()) break;
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(name, ec);
    return ec ? name.string() : real.string();
}

std::string FolderPaths::RealPathOf(const std::string& path)
{
    const fs::path name(path);
    const fs::path leaf = name.filename();
    const std::string folder = name.parent_path().string();
    struct stat st;
    // A link (one that leads nowhere too), or a name whose last part is not
    // a plain name, is resolved whole.
    const bool there = ::lstat(path.c_str(), &st) == 0;
    if (folder.empty() || leaf.empty() || leaf == "." || leaf == ".." || (there && S_ISLNK(st.st_mode)) ||
        (!there && errno != ENOENT))
        return RealPath(path);
    if (folder != folder_) {
        folder_ = folder;
        realFolder_ = ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? RealPath(folder) : std::string();
    }
    if (realFolder_.empty()) return RealPath(path);
    return (fs::path(realFolder_) / leaf).string();
}

int MakeReached(const std::string& path, const std::string& reached, int flags, bool* moved)
{
    if (moved) *moved = false;
    const std::string& file = reached.empty() ? path : reached;
    const int fd = textfile::OpenFile(file, flags | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (fd < 0) return -1;
    struct stat made;
    struct stat named;
    const bool known = ::fstat(fd, &made) == 0;
    const int err = known ? EEXIST : errno;
    if (known && ::stat(path.c_str(), &named) == 0 && named.st_dev == made.st_dev && named.st_ino == made.st_ino)
        return fd;
    // The name leads elsewhere now (a link changed): the file just made,
    // empty, goes again when it still stands there as made.
    struct stat there;
    if (known && ::lstat(file.c_str(), &there) == 0 && there.st_dev == made.st_dev && there.st_ino == made.st_ino)
        ::unlink(file.c_str());
    ::close(fd);
    if (moved) *moved = known;
    errno = err;
    return -1;
}

std::uint64_t Checksum(std::string_view bytes, std::uint64_t seed)
{
    std::uint64_t hash = seed;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kChecksumPrime;
    }
    return hash;
}

bool ReadFileEnd(const std::string& path, JournalAppend& plan, std::string* error, std::uint64_t* links,
                 FolderPaths* paths)
{
    if (links) *links = 0;
    plan.before = JournalAppend::kAbsent;
    plan.tail = kChecksumStart;
    plan.lineEnd = false;
    plan.identity.reset();
    // One look at the file: what it is, its length and its last bytes come
    // from the one descriptor opened. Where the name leads is then resolved,
    // and must be that same file (a link changed in between: looked at again).
    for (int look = 0; look < 3; ++look) {
        struct stat st;
        std::string opening;
        const int fd = textfile::OpenRegular(path, O_RDONLY, &st, &opening);
        if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
            plan.reached = paths ? paths->RealPathOf(path) : RealPath(path);
            return true;
        }
        if (fd < 0) {
            if (error) *error = opening;
            return false;
        }
        char last = 0;
        const bool read = ReadTail(fd, st.st_size, plan.tail, last);
        const int err = errno;
        ::close(fd);
        if (!read) {
            if (error) *error = Failure(path, "を読み込めません", err);
            return false;
        }
        plan.reached = paths ? paths->RealPathOf(path) : RealPath(path);
        struct stat there;
        if (::lstat(plan.reached.c_str(), &there) != 0 || FileIdOf(there) != FileIdOf(st)) continue;
        plan.before = st.st_size;
        plan.identity = FileIdOf(st);
        if (links) *links = static_cast<std::uint64_t>(st.st_nlink);
        plan.lineEnd = st.st_size > 0 && last != '\n' && last != '\r';
        return true;
    }
    plan.tail = kChecksumStart;
    if (error) *error = "「" + path + "」は、読み取りの間に他から変更されました。";
    return false;
}

bool PlanAppend(const std::string& path, std::string_view bytes, JournalAppend& plan, std::string* error,
                PlanSums* sums)
{
    plan = JournalAppend{};
    plan.path = path;
    if (!ReadFileEnd(path, plan, error)) return false;
    // A last line without its line end gets one first (nothing when nothing goes out).
    plan.lineEnd = plan.lineEnd && !bytes.empty();
    const std::string_view lineEnd = plan.lineEnd ? "\r\n" : "";
    plan.after = std::max<std::int64_t>(plan.before, 0) + static_cast<std::int64_t>(lineEnd.size() + bytes.size());
    std::uint64_t sum = Checksum(lineEnd);
    if (sums) {
        sums->fileAfter = Checksum(lineEnd, sums->fileBefore);
        sums->sourceChecksum = kChecksumStart;
        ChecksumsInOnePass(bytes, sum, sums->fileAfter, sums->source, sums->sourceChecksum);
    } else {
        sum = Checksum(bytes, sum);
    }
    plan.checksum = sum;
    return true;
}

AppendJournal::AppendJournal(std::string path, textfile::WriteStep step, JournalSystem system)
    : path_(std::move(path)), step_(std::move(step)), system_(std::move(system))
{}

std::string AppendJournal::PathIn(const std::string& folder)
{
    return folder + (folder.empty() || folder.back() == '/' ? "" : "/") + "TOMAL97.JNL";
}

std::string AppendJournal::Folder() const
{
    const std::size_t slash = path_.rfind('/');
    return slash == std::string::npos ? std::string("./") : path_.substr(0, slash + 1);
}

bool AppendJournal::Exists() const
{
    struct stat st;
    return ::lstat(path_.c_str(), &st) == 0;
}

void AppendJournal::Passed(std::string_view step, const std::string& file) const
{
    if (step_) step_(std::string(step) + ": " + FileName(file));
}

std::optional<FileId> AppendJournal::FolderIdentity() const
{
    return system_.folderIdentity ? system_.folderIdentity(Folder()) : FileIdOf(Folder());
}

std::string AppendJournal::Recorded(const std::string& path, const std::vector<std::string>& folders)
{
    std::error_code ec;
    const std::string absolute = path.starts_with('/') ? path : fs::absolute(path, ec).string();
    for (const std::string& folder : folders) {
        if (!absolute.starts_with(folder)) continue;
        // Inside the folder: what follows it, past a doubled "/" too, which
        // would read back as a path of its own.
        const std::size_t name = absolute.find_first_not_of('/', folder.size());
        if (name != std::string::npos) return absolute.substr(name);
    }
    return absolute;
}

std::string AppendJournal::Serialize(const JournalRecord& record, const SourceLines& more) const
{
    std::string text;
    Encode(record, more, [&text](std::string_view piece) {
        text.append(piece);
        return true;
    });
    return text;
}

bool AppendJournal::Encode(const JournalRecord& record, const SourceLines& more,
                           const textfile::WriteBytes& write) const
{
    const std::vector<std::string> folders{Folder(), textfile::FolderPath(RealPath(Folder()))};
    RecordOut out(write);
    std::string& line = out.line;
    line.append(kHeader);
    out.LineDone();
    line.append("FOLDER ");
    EscapeTo(line, Folder());
    line.append(" ").append(IdentityFields(FolderIdentity().value_or(FileId{})));
    out.LineDone();
    line.append("KIND ");
    EscapeTo(line, record.kind);
    out.LineDone();
    line.append("WHAT ");
    EscapeTo(line, record.what);
    out.LineDone();
    for (const JournalAppend& a : record.appends) {
        line.append("APPEND ");
        EscapeTo(line, Recorded(a.path, folders));
        line.append(" ");
        if (a.reached.empty()) line.append("-");
        else EscapeTo(line, Recorded(a.reached, folders));
        line.append(" ").append(IdentityFields(a.identity)).append(" ").append(Number(a.before));
        line.append(" ").append(app::record::HexField(a.tail)).append(" ").append(a.lineEnd ? "1" : "0");
        line.append(" ").append(Number(a.after)).append(" ");
        line.append(a.checksum ? app::record::HexField(*a.checksum) : "-");
        out.LineDone();
    }
    std::vector<std::string_view> words;
    for (const std::vector<std::string>& source : record.source) {
        words.assign(source.begin(), source.end());
        out.Line(words);
    }
    if (more) more(out);
    if (record.retire) {
        line.append("RETIRE ");
        EscapeTo(line, Recorded(record.retire->path, folders));
        line.append(" ").append(Number(record.retire->size));
        line.append(" ").append(app::record::HexField(record.retire->checksum));
        out.LineDone();
    }
    if (record.whole) {
        line.append("WHOLE");
        out.LineDone();
    }
    line.append("END");
    out.LineDone();
    return out.Finish();
}

std::optional<JournalRecord> AppendJournal::Parse(std::string_view text) const
{
    JournalRecord record;
    std::optional<std::vector<std::string_view>> lines = app::record::Body(text, kHeader);
    if (!lines) {
        lines = app::record::Body(text, kHeader2);
        record.format = 2;
    }
    if (!lines) return std::nullopt;
    // The fields of an APPEND line between the name and the length before:
    // the file reached and its identity (none in format 2).
    const std::size_t reachedFields = record.format >= 3 ? 3 : 0;
    // The lines come in this order: FOLDER, KIND, WHAT, the appends, the
    // source, RETIRE, WHOLE.
    enum class Part { Folder, Kind, What, Appends, Source, Retire, Whole, Done } part = Part::Folder;
    for (const std::string_view line : *lines) {
        const std::vector<std::string_view> w = Fields(line);
        if (w[0] == "FOLDER" && part == Part::Folder && w.size() == 4) {
            std::optional<std::string> folder = Unescape(w[1]);
            const std::optional<std::uint64_t> device = app::record::ParseUnsigned(w[2]);
            const std::optional<std::uint64_t> inode = app::record::ParseUnsigned(w[3]);
            if (!folder || !device || !inode || (record.format >= 3 && !folder->ends_with('/'))) return std::nullopt;
            record.folder = std::move(*folder);
            record.folderDevice = *device;
            record.folderInode = *inode;
            part = Part::Kind;
        } else if (w[0] == "KIND" && part == Part::Kind && w.size() == 2) {
            std::optional<std::string> kind = Unescape(w[1]);
            if (!kind) return std::nullopt;
            record.kind = std::move(*kind);
            part = Part::What;
        } else if (w[0] == "WHAT" && part == Part::What && w.size() == 2) {
            std::optional<std::string> what = Unescape(w[1]);
            if (!what) return std::nullopt;
            record.what = std::move(*what);
            part = Part::Appends;
        } else if (w[0] == "APPEND" && part == Part::Appends && w.size() == 7 + reachedFields) {
            JournalAppend a;
            std::optional<std::string> path = PathField(w[1], record.format, record.folder);
            if (!path) return std::nullopt;
            a.path = std::move(*path);
            if (reachedFields > 0 && w[2] != "-") {
                std::optional<std::string> reached = PathField(w[2], record.format, record.folder);
                if (!reached) return std::nullopt;
                a.reached = std::move(*reached);
            }
            if (reachedFields > 0 && (w[3] != "-" || w[4] != "-")) {
                const std::optional<std::uint64_t> device = app::record::ParseUnsigned(w[3]);
                const std::optional<std::uint64_t> inode = app::record::ParseUnsigned(w[4]);
                if (!device || !inode) return std::nullopt;
                a.identity = FileId{*device, *inode};
            }
            const std::span<const std::string_view> f = std::span(w).subspan(reachedFields);
            const std::optional<std::int64_t> before = ParseNumber(f[2]);
            const std::optional<std::uint64_t> tail = app::record::ParseHexField(f[3]);
            const std::optional<std::int64_t> after = ParseNumber(f[5]);
            if (!before || !tail || (f[4] != "0" && f[4] != "1") || !after) return std::nullopt;
            a.before = *before;
            a.tail = *tail;
            a.lineEnd = f[4] == "1";
            a.after = *after;
            if (f[6] != "-") {
                a.checksum = app::record::ParseHexField(f[6]);
                if (!a.checksum) return std::nullopt;
            }
            record.appends.push_back(std::move(a));
        } else if (w[0] == "SOURCE" && (part == Part::Appends || part == Part::Source)) {
            std::vector<std::string>& words = record.source.emplace_back();
            for (std::size_t k = 1; k < w.size(); ++k) {
                std::optional<std::string> word = Unescape(w[k]);
                if (!word) return std::nullopt;
                words.push_back(std::move(*word));
            }
            part = Part::Source;
        } else if (w[0] == "RETIRE" && (part == Part::Appends || part == Part::Source) && w.size() == 4) {
            std::optional<std::string> path = PathField(w[1], record.format, record.folder);
            const std::optional<std::int64_t> size = ParseNumber(w[2]);
            const std::optional<std::uint64_t> sum = app::record::ParseHexField(w[3]);
            if (!path || path->empty() || !size || *size < 0 || !sum) return std::nullopt;
            record.retire = JournalRetire{std::move(*path), *size, *sum};
            part = Part::Retire;
        } else if (w[0] == "WHOLE" && part >= Part::Appends && part < Part::Whole && w.size() == 1) {
            record.whole = true;
            part = Part::Done;
        } else {
            return std::nullopt;
        }
    }
    if (part < Part::Appends || record.appends.empty()) return std::nullopt;
    return record;
}

bool AppendJournal::Write(const JournalRecord& record, std::string* error, const SourceLines& more)
{
    return textfile::RewritePieces(
        path_, [&](const textfile::WriteBytes& write) { return Encode(record, more, write); }, error, step_);
}

bool AppendJournal::WriteWhole(JournalRecord record, std::string* error)
{
    record.whole = true;
    if (!textfile::RewriteBytes(path_, Serialize(record), error)) return false;
    Passed("whole recorded", path_);
    return true;
}

bool AppendJournal::Append(const JournalAppend& plan, std::string_view bytes, std::string* error, bool* pieceLeft)
{
    if (pieceLeft) *pieceLeft = false;
    const std::string& path = plan.path;
    const bool create = plan.before == JournalAppend::kAbsent;
    struct stat st;
    if (!create && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) {
        if (error) *error = "「" + path + "」は読み取り専用のため書き込めません。";
        return false;
    }
    // A file made new is made where the name leads (a link that leads
    // nowhere: its target), and named so should the append fail.
    const std::string made = create && !plan.reached.empty() ? plan.reached : path;
    bool moved = false;
    std::string opening;
    const int fd = create ? MakeReached(path, made, O_WRONLY | O_APPEND | O_CLOEXEC, &moved)
                          : textfile::OpenRegular(path, O_WRONLY | O_APPEND, nullptr, &opening);
    if (fd < 0) {
        const int err = errno;
        const bool link = ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        if (!error) return false;
        if (moved) *error = "「" + path + "」は、追加の直前に他から変更されました。";
        else if (create && link) *error = Failure(path + "」のリンク先「" + made, "を開けません", err);
        else if (!create && err == EINVAL) *error = opening;
        else *error = Failure(path, create ? "を開けません" : "に書き込めません", err);
        return false;
    }
    // A crash test gets a point where the file is made and still empty.
    if (create) Passed("made", made);
    // The file opened is the one planned: a name that leads elsewhere now (a
    // link changed) is not appended to.
    const auto planned = [&] { return create || !plan.identity || *plan.identity == FileIdOf(st); };
    if (::fstat(fd, &st) != 0 || st.st_size != (create ? 0 : plan.before) || !planned()) {
        ::close(fd);
        if (error) *error = "「" + path + "」は、追加の直前に他から変更されました。";
        return false;
    }
    // A crash test gets a point where half the bytes are out.
    bool good =
        (!plan.lineEnd || textfile::WriteAll(fd, "\r\n")) && textfile::WriteAllProbed(fd, bytes, step_, FileName(path));
    good = good && ::fsync(fd) == 0;
    int err = good ? 0 : errno;
    bool back = true; // the file is as it was
    if (!good) {
        // No cut line stays behind: the file goes back to what it was.
        if (create) back = ::unlink(made.c_str()) == 0 || errno == ENOENT;
        else back = ::ftruncate(fd, plan.before) == 0 && ::fsync(fd) == 0;
    }
    if ((system_.close ? system_.close(fd) : ::close(fd)) != 0) {
        // What the file holds is no longer known for sure, whether the bytes
        // were synced or put back: the journal stays, for the settling to
        // prove it.
        if (good) {
            if (error) *error = Failure(path, "を閉じられません", errno);
            if (pieceLeft) *pieceLeft = true;
            return false;
        }
        back = false;
    }
    if (!good) {
        if (error) {
            *error = Failure(path, "に書き込めません", err);
            // A piece left is told by the caller's settling when it is given
            // pieceLeft.
            if (back && !create) *error += "\nファイルは書き込み前の状態に戻しました。";
            else if (!back && !pieceLeft)
                *error += "\n書き込み前の状態に戻せませんでした。途中まで書き込んだ部分が残っています。";
        }
        if (pieceLeft) *pieceLeft = !back;
        return false;
    }
    if (create) textfile::SyncFolder(FolderOf(made));
    Passed("append synced", path);
    return true;
}

bool AppendJournal::Remove(std::string* error)
{
    if (!Unlink(path_, error)) return false;
    textfile::SyncFolder(FolderOf(path_));
    Passed("removed", path_);
    return true;
}

void AppendJournal::SyncFolder(const std::string& file) const
{
    textfile::SyncFolder(FolderOf(file));
    Passed("folder synced", file);
}

bool AppendJournal::Truncate(const AppendSettled& append, std::string& error) const
{
    const std::string& file = append.file;
    Passed("truncating", file);
    // Only the file proved: what stands under its name now must be it.
    const auto proved = [&](const struct stat& st) { return append.identity && FileIdOf(st) == *append.identity; };
    const auto changed = [&] {
        error = "「" + file + "」は、確かめた後に他から変更されたため、元に戻せません。";
        return false;
    };
    struct stat st;
    if (append.append.before == JournalAppend::kAbsent) {
        // A file cannot be removed through its descriptor: its name goes
        // while it still stands for the file proved.
        if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !proved(st)) return changed();
        if (!Unlink(file, &error)) return false;
        SyncFolder(file);
    } else {
        const OpenedFile opened(textfile::OpenRegular(file, O_WRONLY | O_NOFOLLOW, &st));
        if (opened.fd() >= 0 && !proved(st)) return changed();
        const bool cut =
            opened.fd() >= 0 && ::ftruncate(opened.fd(), append.append.before) == 0 && ::fsync(opened.fd()) == 0;
        if (!cut) {
            error = Failure(file, "を元に戻せません", errno);
            return false;
        }
    }
    Passed("truncated", file);
    return true;
}

void AppendJournal::Retire(const JournalRetire& retire, const SettleContext& context, JournalSettled& settled) const
{
    struct stat st;
    if (::lstat(retire.path.c_str(), &st) != 0) {
        settled.retire = RetireDone::AlreadyGone;
        return;
    }
    if (!S_ISREG(st.st_mode) || st.st_size != retire.size) {
        settled.retire = RetireDone::Changed;
        return;
    }
    std::string bytes;
    if (!textfile::ReadFileBytes(retire.path, bytes, &settled.error)) {
        settled.retire = RetireDone::Failed;
        return;
    }
    const bool same = static_cast<std::int64_t>(bytes.size()) == retire.size &&
                      (context.retiring ? bytes == *context.retiring : Checksum(bytes) == retire.checksum);
    if (!same) {
        settled.retire = RetireDone::Changed;
        return;
    }
    Passed("retire", retire.path);
    if (context.trash && context.trash(retire.path, &settled.trashError)) {
        settled.retire = RetireDone::Trashed;
    } else if (::unlink(retire.path.c_str()) == 0) {
        settled.retire = RetireDone::Deleted;
    } else {
        settled.retire = RetireDone::Failed;
        settled.error = Failure(retire.path, "を削除できません", errno);
        return;
    }
    // Gone for good before the journal that retires it goes: else a power
    // cut could bring it back with its journal gone, to be handed over again.
    SyncFolder(retire.path);
    Passed("retired", retire.path);
}

bool AppendJournal::SetAside(JournalSettled& settled) const
{
    for (int n = 1; n < 1000; ++n) {
        const std::string to = path_ + ".BAD" + (n == 1 ? std::string() : std::to_string(n));
        struct stat st;
        if (::lstat(to.c_str(), &st) == 0) continue;
        if (::rename(path_.c_str(), to.c_str()) != 0) break;
        textfile::SyncFolder(FolderOf(path_));
        settled.setAside = to;
        return true;
    }
    settled.error = Failure(path_, "を移せません", errno);
    return false;
}

void AppendJournal::Inspect(const JournalRecord& record, const SettleContext& context,
                            std::vector<AppendSettled>& appends) const
{
    // What cannot be told from the file alone waits for the bytes made again.
    std::vector<std::unique_ptr<AppendedCheck>> checks(record.appends.size());
    bool waiting = false;
    for (std::size_t i = 0; i < record.appends.size(); ++i) {
        const JournalAppend& a = record.appends[i];
        AppendSettled& s = appends.emplace_back();
        s.append = a;
        s.file = a.path;
        if (!context.mayTouch || !context.mayTouch(record, a.path)) {
            s.found = AppendFound::NotOurs;
            continue;
        }
        // Recorded without the file reached: the name alone, which must be
        // no link. Else the file the name leads to now.
        if (!a.reached.empty()) s.file = RealPath(a.path);
        // The file is opened once: what it is, its length, its bytes and
        // the identity a truncation proves again all come from that one
        // descriptor (a link in its place is not followed).
        struct stat st;
        OpenedFile file(textfile::OpenRegular(s.file, O_RDONLY | O_NOFOLLOW, &st));
        const int err = errno;
        // It is the one the append reached: it stands where that one stood,
        // or is that one.
        if (!a.reached.empty() && s.file != RecordedFile(a.reached) &&
            !(a.identity && file.fd() >= 0 && FileIdOf(st) == *a.identity)) {
            s.found = AppendFound::Elsewhere;
            continue;
        }
        if (file.fd() < 0) {
            if (err == ENOENT || err == ENOTDIR)
                s.found = a.before == JournalAppend::kAbsent ? AppendFound::Untouched : AppendFound::Changed;
            else s.found = err == ELOOP ? AppendFound::NotOurs : AppendFound::Changed;
            continue;
        }
        s.identity = FileIdOf(st);
        if (context.kept &&
            context.kept(record, a.path, s.file, *s.identity, static_cast<std::uint64_t>(st.st_nlink))) {
            s.found = AppendFound::Record;
            continue;
        }
        s.length = st.st_size;
        const std::int64_t base = std::max<std::int64_t>(a.before, 0);
        if (s.length < base) {
            s.found = AppendFound::Changed;
            continue;
        }
        if (a.before > 0) {
            std::uint64_t tail = 0;
            char last = 0;
            if (!ReadTail(file.fd(), a.before, tail, last) || tail != a.tail) {
                s.found = AppendFound::Changed;
                continue;
            }
        }
        if (s.length == base) {
            // A file the append made and nothing in it yet is a beginning too.
            s.found = a.before == JournalAppend::kAbsent ? AppendFound::Partial : AppendFound::Untouched;
            continue;
        }
        checks[i] = std::make_unique<AppendedCheck>(std::move(file), base, s.length);
        if (a.lineEnd) checks[i]->Take("\r\n");
        waiting = waiting || checks[i]->Open();
    }
    bool made = false;
    if (waiting && context.regenerate) {
        made = context.regenerate(record, [&](std::size_t i, std::string_view bytes) {
            if (i < checks.size() && checks[i]) checks[i]->Take(bytes);
            for (const auto& check : checks)
                if (check && check->Open()) return true;
            return false;
        });
    }
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (!checks[i]) continue;
        AppendSettled& s = appends[i];
        s.found = checks[i]->Outcome(made);
        if (s.found != AppendFound::Unproven) continue;
        // Not made again (its source is gone or changed): the checksum of
        // all of it, when the journal has one, still proves it whole.
        const JournalAppend& a = s.append;
        const std::int64_t base = std::max<std::int64_t>(a.before, 0);
        if (!a.checksum || a.after < base || s.length < a.after) continue;
        std::uint64_t sum = 0;
        const bool read = ChecksumOfRange(checks[i]->fd(), base, a.after, sum);
        if (read && sum == *a.checksum) s.found = s.length == a.after ? AppendFound::Whole : AppendFound::WholeAndMore;
    }
}

JournalSettled AppendJournal::Settle(const SettleContext& context)
{
    JournalSettled settled;
    if (!Exists()) return settled;
    settled.found = true;
    std::string text;
    if (!textfile::ReadFileBytes(path_, text, &settled.error)) {
        settled.cleared = false;
        return settled;
    }
    std::optional<JournalRecord> record = Parse(text);
    if (!record) {
        // Nothing can be proved from it; kept in place, it would stop every
        // later operation. It goes aside for the user to look at.
        settled.damaged = true;
        settled.salvaged = Salvage(text, Folder());
        settled.cleared = SetAside(settled);
        return settled;
    }
    // A journal of a copy of the program folder started elsewhere names the
    // files of the original: it is not this folder's to settle. The folder
    // moved keeps its identity; replaced by its copy, or on a disk that came
    // back with another number, it keeps its path.
    const std::optional<FileId> here = FolderIdentity();
    const bool samePath = record->folder == Folder();
    if (!samePath && (!here || *here != FileId{record->folderDevice, record->folderInode})) {
        settled.foreign = true;
        settled.salvaged = *record;
        settled.cleared = SetAside(settled);
        return settled;
    }
    // The files recorded inside the folder moved with it.
    if (!samePath && record->format >= 3) MoveWithFolder(*record, record->folder, Folder());
    settled.record = std::move(*record);
    const JournalRecord& r = settled.record;
    // Only a hand-over retires a file, and is recorded whole: a record of
    // another kind that says so (forged, or damaged into it) is settled as
    // what its kind does, its file to retire left alone.
    const bool handOver = r.kind == kHandOverJournal && r.retire.has_value();

    bool failed = false;
    if (r.whole && handOver) {
        // Whole when it was recorded: what became of the files since is
        // someone else's doing.
        for (const JournalAppend& a : r.appends) {
            AppendSettled& s = settled.appends.emplace_back();
            s.append = a;
            s.found = AppendFound::Whole;
        }
        settled.rolledForward = true;
    } else {
        Inspect(r, context, settled.appends);
        settled.rolledForward =
            handOver && std::all_of(settled.appends.begin(), settled.appends.end(), [](const AppendSettled& s) {
                return s.found == AppendFound::Whole || s.found == AppendFound::WholeAndMore;
            });
    }
    if (settled.rolledForward) {
        if (r.retire && (!handOver || !context.mayRetire || !context.mayRetire(r, r.retire->path)))
            settled.retire = RetireDone::NotOurs;
        else if (r.retire) Retire(*r.retire, context, settled);
        failed = settled.retire == RetireDone::Failed;
    } else {
        for (AppendSettled& s : settled.appends) {
            // A hand-over's upload file made by the append and empty now may
            // as well be one the terminal sent and emptied: left as it is.
            const bool cut = s.found == AppendFound::Partial &&
                             !(handOver && s.length == std::max<std::int64_t>(s.append.before, 0));
            const bool whole = s.found == AppendFound::Whole && !handOver;
            if (!cut && !whole) continue;
            s.restored = Truncate(s, s.error);
            failed = failed || !s.restored;
        }
    }
    // A journal that retired a file goes for good before anything follows:
    // brought back by a power cut beside a composition written since with
    // the same bytes, it would retire that one, which never went out. Any
    // other journal brought back is settled again to the same end, for it
    // finds the files as this settling left them (its truncations are
    // synced): its removal is not synced.
    settled.cleared = !failed && Unlink(path_, &settled.error);
    if (settled.cleared && (settled.retire == RetireDone::Trashed || settled.retire == RetireDone::Deleted))
        SyncFolder(path_);
    if (settled.cleared) Passed("removed", path_);
    return settled;
}

} // namespace app
