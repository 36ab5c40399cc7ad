#include "app/AppendJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "app/RecordText.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "TOMAL97 APPEND JOURNAL 1";
constexpr std::size_t kBlock = 64 * 1024;

// FNV-1a, fed piece by piece.
class Fnv {
public:
    explicit Fnv(std::uint64_t seed = kChecksumStart) : hash_(seed) {}
    void Add(std::string_view bytes)
    {
        for (const char c : bytes) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001B3ULL;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_;
};

std::string Failure(const std::string& path, const char* what, int err)
{
    return "「" + path + "」" + what + "。" + textfile::SystemErrorText(err);
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

std::string FolderOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Hands the bytes of [from, from + length) of an open file to sink, a block
// at a time; false when the file holds fewer or cannot be read.
template <class Sink>
bool ReadRange(int fd, std::int64_t from, std::int64_t length, Sink sink)
{
    std::string block(kBlock, '\0');
    while (length > 0) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(length, kBlock));
        const ssize_t n = ::pread(fd, block.data(), want, static_cast<off_t>(from));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (!sink(std::string_view(block.data(), static_cast<std::size_t>(n)))) return false;
        from += n;
        length -= n;
    }
    return true;
}

// ---- The journal as a file: a record of the program folder (RecordText.h),
// the appended bytes in hexadecimal.

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Hex(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::optional<std::string> Unhex(std::string_view s)
{
    if (s.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(s.size() / 2);
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const int hi = HexDigit(s[i]);
        const int lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

std::string Number(std::int64_t n) { return n < 0 ? std::string("-") : std::to_string(n); }

// "-" is -1; otherwise a decimal number from 0 on.
std::optional<std::int64_t> ParseNumber(std::string_view s)
{
    if (s == "-") return -1;
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || n < 0) return std::nullopt;
    return n;
}

std::string Serialize(const JournalRecord& record)
{
    std::string out;
    out.append(kHeader).append("\r\n");
    out.append("WHAT ").append(record::Escape(record.what)).append("\r\n");
    for (const JournalAppend& a : record.appends) {
        out.append("APPEND ").append(record::Escape(a.path)).append(" ").append(Number(a.before));
        out.append(" ").append(Number(a.after)).append(" ").append(a.checksum ? record::HexField(*a.checksum) : "-");
        out.append("\r\n");
        if (a.bytes) out.append("BYTES ").append(Hex(*a.bytes)).append("\r\n");
    }
    if (record.retire) {
        out.append("RETIRE ")
            .append(record::Escape(record.retire->path))
            .append(" ")
            .append(Number(record.retire->size));
        out.append(" ").append(record::HexField(record.retire->checksum)).append("\r\n");
    }
    out.append("END\r\n");
    return out;
}

std::optional<JournalRecord> Parse(std::string_view text)
{
    const std::optional<std::vector<std::string_view>> lines = record::Body(text, kHeader);
    if (!lines || lines->empty()) return std::nullopt;
    JournalRecord record;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const std::vector<std::string_view> w = record::Fields((*lines)[i]);
        if (w[0] == "WHAT" && w.size() == 2 && i == 0) {
            std::optional<std::string> what = record::Unescape(w[1]);
            if (!what) return std::nullopt;
            record.what = std::move(*what);
        } else if (w[0] == "APPEND" && w.size() == 5 && !record.retire) {
            JournalAppend a;
            std::optional<std::string> path = record::Unescape(w[1]);
            const std::optional<std::int64_t> before = ParseNumber(w[2]);
            const std::optional<std::int64_t> after = ParseNumber(w[3]);
            if (!path || path->empty() || !before || !after) return std::nullopt;
            a.path = std::move(*path);
            a.before = *before;
            a.after = *after;
            if (w[4] != "-") {
                a.checksum = record::ParseHexField(w[4]);
                if (!a.checksum) return std::nullopt;
            }
            record.appends.push_back(std::move(a));
        } else if (w[0] == "BYTES" && w.size() == 2 && !record.appends.empty() && !record.appends.back().bytes &&
                   !record.retire) {
            record.appends.back().bytes = Unhex(w[1]);
            if (!record.appends.back().bytes) return std::nullopt;
        } else if (w[0] == "RETIRE" && w.size() == 4 && !record.retire) {
            std::optional<std::string> path = record::Unescape(w[1]);
            const std::optional<std::int64_t> size = ParseNumber(w[2]);
            const std::optional<std::uint64_t> sum = record::ParseHexField(w[3]);
            if (!path || path->empty() || !size || *size < 0 || !sum) return std::nullopt;
            record.retire = JournalRetire{std::move(*path), *size, *sum};
        } else {
            return std::nullopt;
        }
    }
    return record;
}

// How the file of an append stands now, and its length.
AppendFound Inspect(const JournalAppend& a, std::int64_t& length)
{
    length = JournalAppend::kAbsent;
    struct stat st;
    if (::stat(a.path.c_str(), &st) != 0)
        return a.before == JournalAppend::kAbsent ? AppendFound::Untouched : AppendFound::Changed;
    if (!S_ISREG(st.st_mode)) return AppendFound::Changed;
    length = st.st_size;
    const std::int64_t base = a.before == JournalAppend::kAbsent ? 0 : a.before;
    if (length < base) return AppendFound::Changed;
    const int fd = ::open(a.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return AppendFound::Changed;
    AppendFound found = AppendFound::Cut;
    if (a.after != JournalAppend::kUnknown && a.checksum && length >= a.after && a.after >= base) {
        Fnv sum;
        const bool read = ReadRange(fd, base, a.after - base, [&](std::string_view piece) {
            sum.Add(piece);
            return true;
        });
        found = read && sum.Value() == *a.checksum ? AppendFound::Whole : AppendFound::Changed;
    } else if (length == base && a.before != JournalAppend::kAbsent) {
        found = AppendFound::Untouched;
    } else if (a.after != JournalAppend::kUnknown && length >= a.after) {
        found = AppendFound::Changed;
    } else if (a.bytes) {
        // What stands past `before` must begin what was appended.
        const std::int64_t there = length - base;
        std::size_t at = 0;
        const bool prefix = there <= static_cast<std::int64_t>(a.bytes->size()) &&
                            ReadRange(fd, base, there, [&](std::string_view piece) {
                                const bool same = a.bytes->compare(at, piece.size(), piece) == 0;
                                at += piece.size();
                                return same;
                            });
        if (!prefix) found = AppendFound::Changed;
    }
    ::close(fd);
    return found;
}

} // namespace

std::uint64_t Checksum(std::string_view bytes, std::uint64_t seed)
{
    Fnv sum(seed);
    sum.Add(bytes);
    return sum.Value();
}

bool PlanAppend(const std::string& path, std::string_view bytes, JournalAppend& plan, std::string* error)
{
    plan = JournalAppend{};
    plan.path = path;
    std::string block;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            if (error) *error = Failure(path, "に書き込めません", S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
            return false;
        }
        plan.before = st.st_size;
        if (st.st_size > 0 && !bytes.empty()) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            char last = 0;
            const bool read = fd >= 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1;
            const int err = errno;
            if (fd >= 0) ::close(fd);
            if (!read) {
                if (error) *error = Failure(path, "を読み込めません", err);
                return false;
            }
            // A last line without its line end gets one first.
            if (last != '\n' && last != '\r') block = "\r\n";
        }
    }
    block.append(bytes);
    plan.after = (plan.before == JournalAppend::kAbsent ? 0 : plan.before) + static_cast<std::int64_t>(block.size());
    plan.checksum = Checksum(block);
    plan.bytes = std::move(block);
    return true;
}

AppendJournal::AppendJournal(std::string path, textfile::WriteStep step)
    : path_(std::move(path)), step_(std::move(step))
{}

std::string AppendJournal::PathIn(const std::string& folder)
{
    return folder + (folder.empty() || folder.back() == '/' ? "" : "/") + "TOMAL97.JNL";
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

bool AppendJournal::Write(const JournalRecord& record, std::string* error)
{
    return textfile::RewriteBytes(path_, Serialize(record), error, step_);
}

bool AppendJournal::Append(const JournalAppend& plan, std::string* error)
{
    const std::string& path = plan.path;
    const std::string_view bytes = plan.bytes ? std::string_view(*plan.bytes) : std::string_view();
    const bool create = plan.before == JournalAppend::kAbsent;
    struct stat st;
    if (!create && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) {
        if (error) *error = "「" + path + "」は読み取り専用のため書き込めません。";
        return false;
    }
    int fd = textfile::OpenFile(path, O_WRONLY | O_APPEND | O_CLOEXEC | (create ? O_CREAT | O_EXCL : 0));
    if (fd < 0) {
        if (error) *error = Failure(path, create ? "を開けません" : "に書き込めません", errno);
        return false;
    }
    if (::fstat(fd, &st) != 0 || st.st_size != (create ? 0 : plan.before)) {
        ::close(fd);
        if (error) *error = "「" + path + "」は、追加の直前に他から変更されました。";
        return false;
    }
    // A crash test gets a point where half the bytes are out.
    bool good = textfile::WriteAllProbed(fd, bytes, step_, FileName(path));
    good = good && ::fsync(fd) == 0;
    int err = good ? 0 : errno;
    if (!good) {
        // No cut line stays behind: the file goes back to what it was.
        if (create) ::unlink(path.c_str());
        else if (::ftruncate(fd, plan.before) != 0) err = errno;
    }
    if (::close(fd) != 0 && good) {
        good = false;
        err = errno;
        if (create) ::unlink(path.c_str());
    }
    if (!good) {
        if (error) {
            *error = Failure(path, "に書き込めません", err);
            if (!create) *error += "\nファイルは書き込み前の状態に戻しました。";
        }
        return false;
    }
    if (create) textfile::SyncFolder(FolderOf(path));
    Passed("append synced", path);
    return true;
}

bool AppendJournal::Remove(std::string* error)
{
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
        if (error) *error = Failure(path_, "を削除できません", errno);
        return false;
    }
    textfile::SyncFolder(FolderOf(path_));
    Passed("removed", path_);
    return true;
}

bool AppendJournal::CutBack(const JournalAppend& append, std::string& error) const
{
    if (append.before == JournalAppend::kAbsent) {
        if (::unlink(append.path.c_str()) != 0 && errno != ENOENT) {
            error = Failure(append.path, "を削除できません", errno);
            return false;
        }
        textfile::SyncFolder(FolderOf(append.path));
    } else {
        const int fd = ::open(append.path.c_str(), O_WRONLY | O_CLOEXEC);
        const bool cut = fd >= 0 && ::ftruncate(fd, append.before) == 0 && ::fsync(fd) == 0;
        const int err = errno;
        if (fd >= 0) ::close(fd);
        if (!cut) {
            error = Failure(append.path, "を元に戻せません", err);
            return false;
        }
    }
    Passed("cut back", append.path);
    return true;
}

void AppendJournal::Retire(const JournalRetire& retire, const TrashFile& trash, JournalSettled& settled) const
{
    struct stat st;
    if (::lstat(retire.path.c_str(), &st) != 0) {
        settled.retire = RetireDone::AlreadyGone;
        return;
    }
    std::string bytes;
    if (!textfile::ReadFileBytes(retire.path, bytes, &settled.error)) {
        settled.retire = RetireDone::Failed;
        return;
    }
    if (static_cast<std::int64_t>(bytes.size()) != retire.size || Checksum(bytes) != retire.checksum) {
        settled.retire = RetireDone::Changed;
        return;
    }
    Passed("retire", retire.path);
    if (trash && trash(retire.path, &settled.trashError)) {
        settled.retire = RetireDone::Trashed;
    } else if (::unlink(retire.path.c_str()) == 0) {
        settled.retire = RetireDone::Deleted;
        textfile::SyncFolder(FolderOf(retire.path));
    } else {
        settled.retire = RetireDone::Failed;
        settled.error = Failure(retire.path, "を削除できません", errno);
        return;
    }
    Passed("retired", retire.path);
}

JournalSettled AppendJournal::Settle(const TrashFile& trash)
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
        // Nothing can be learnt from it; kept, it would stop every later
        // operation.
        settled.unreadable = true;
        settled.cleared = Remove(&settled.error);
        return settled;
    }
    settled.record = std::move(*record);

    bool whole = !settled.record.appends.empty();
    for (const JournalAppend& a : settled.record.appends) {
        AppendSettled s;
        s.append = a;
        s.found = Inspect(a, s.length);
        whole = whole && s.found == AppendFound::Whole;
        settled.appends.push_back(std::move(s));
    }
    bool failed = false;
    if (whole) {
        settled.rolledForward = true;
        if (settled.record.retire) Retire(*settled.record.retire, trash, settled);
        failed = settled.retire == RetireDone::Failed;
    } else {
        for (AppendSettled& s : settled.appends) {
            // Bytes past a whole append are someone else's.
            if (s.found == AppendFound::Whole && s.length != s.append.after) s.found = AppendFound::Changed;
            if (s.found != AppendFound::Whole && s.found != AppendFound::Cut) continue;
            s.restored = CutBack(s.append, s.error);
            failed = failed || !s.restored;
        }
    }
    if (!failed) settled.cleared = Remove(&settled.error);
    else settled.cleared = false;
    return settled;
}

} // namespace app
