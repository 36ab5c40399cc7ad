/*
 * Reads and writes CP932 line files on POSIX, handing lines to callers as UTF-8. LineReader
 * buffers a file descriptor block by block and yields raw lines with 1-based byte offsets, which
 * ReadTextFile decodes and keeps alongside their raw bytes in LineBytes. Rewrites write a
 * temporary file beside the target and rename it over the target, while appends write in place and
 * cut the file back on failure. ReadForms lets a rewrite reproduce bytes that do not survive a
 * decode and encode round trip. Errors become Japanese messages built from errno through
 * SystemErrorText.
 */
#include "app/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>
#include <unordered_map>

#include "ui/Cp932.h"

namespace app {

namespace textfile {
namespace {

namespace fs = std::filesystem;

// "「path」" followed by what went wrong and why.
std::string ErrnoText(const std::string& what, const std::string& path, int err)
{
    // Yields the path in brackets, the action, and then the errno text.
    return "「" + path + "」" + what + "。" + SystemErrorText(err);
}

constexpr const char* kCannotOpen = "を開けません";
constexpr const char* kCannotRead = "を読み込めません";
constexpr const char* kCannotWrite = "に書き込めません";

// A file nobody may write to.
bool ReadOnly(const struct stat& st) { return (st.st_mode & 0222) == 0; }

std::string ReadOnlyText(const std::string& path) { return "「" + path + "」は読み取り専用のため書き込めません。"; }

// Where a write to path lands: the final target of a symbolic link (a chain
// of them is followed; a loop ends after a few hops at the last link).
fs::path WriteTarget(const std::string& path)
{
    fs::path target(path);
    std::error_code ec;
    // A failed symlink_status reads as "not a link" and ends the walk. A relative target resolves
    // against the link's folder, so "/a/log" pointing at "../b/log" gives "/a/../b/log".
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// ".NAME." and six letters or digits, as mkstemp names a rewrite's
// temporary file.
bool IsTempFileName(const std::string& name)
{
    // The minimum is nine bytes, as in ".X.ABCDEF": a dot, one name byte, a dot, and six
    // characters. name[size - 7] is the dot before those six.
    if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') return false;
    return std::all_of(name.end() - 6, name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

void SetError(std::string* error, std::string text)
{
    if (error) *error = std::move(text);
}

// The first CR or LF in [p, end), or end. One pass for both: lines are
// short, and most of a read is this search.
const char* FirstLineBreak(const char* p, const char* end)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    // Each pass compares 16 bytes against CR and LF at once; any tail shorter than 16 bytes is
    // left to the scalar loop below.
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        // movemask sets one bit per matching byte, so the lowest set bit is the offset: hits
        // 0b1000 returns p + 3.
        if (hits != 0) return p + __builtin_ctz(static_cast<unsigned>(hits));
    }
#endif
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The bytes of the lines read, by text, for the texts that at least one
// line was read in other bytes than encoding gives: those texts take the
// bytes they were read in, one line after another.
class ReadForms {
public:
    // The views stored in forms_ point into *read, which must outlive this object.
    explicit ReadForms(const LineBytes* read)
    {
        if (!read) return;
        // An ASCII line is its own text and its own bytes.
        std::vector<std::string> texts(read->size());
        for (std::size_t i = 0; i < read->size(); ++i) {
            const std::string_view raw = (*read)[i];
            if (IsAscii(raw)) continue;
            texts[i] = ui::cp932::Decode(raw);
            // Only texts whose re-encoding differs from what was read get an entry; texts[i] stays
            // empty for ASCII lines.
            if (ui::cp932::Encode(texts[i]) != raw) forms_.try_emplace(texts[i]);
        }
        if (forms_.empty()) return;
        for (std::size_t i = 0; i < read->size(); ++i) {
            if (texts[i].empty()) continue;
            // Every line read with such a text is collected in file order, even lines whose own
            // bytes would have round-tripped.
            if (auto it = forms_.find(texts[i]); it != forms_.end()) it->second.raw.push_back((*read)[i]);
        }
    }

    // Appends the bytes of one line of text.
    void Append(std::string& out, const std::string& text)
    {
        if (!forms_.empty()) {
            if (auto it = forms_.find(text); it != forms_.end()) {
                Forms& f = it->second;
                // Successive lines of the same text take the read forms in order and then keep
                // reusing the last one. With two forms and three lines, they get forms 0, 1 and 1.
                out += f.raw[std::min(f.next++, f.raw.size() - 1)];
                return;
            }
        }
        out += ui::cp932::Encode(text);
    }

private:
    struct Forms {
        std::vector<std::string_view> raw;
        std::size_t next = 0;
    };
    std::unordered_map<std::string, Forms> forms_;
};

std::string EncodeLines(const std::vector<std::string>& lines, const LineBytes* read = nullptr)
{
    ReadForms forms(read);
    std::size_t size = 0;
    // The UTF-8 sizes only estimate the CP932 size; the 2 is the CR LF written after every line,
    // the last one included.
    for (const std::string& line : lines) size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const std::string& line : lines) {
        forms.Append(out, line);
        out += "\r\n";
    }
    return out;
}

} // namespace

std::string SystemErrorText(int err)
{
    const char* japanese = nullptr;
    switch (err) {
    case ENOENT: japanese = "ファイルまたはフォルダがありません"; break;
    case EACCES:
    case EPERM: japanese = "アクセスが拒否されました"; break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: japanese = "ディスクの空き容量が足りません"; break;
    case EISDIR: japanese = "フォルダです"; break;
    case ENOTDIR: japanese = "途中の名前がフォルダではありません"; break;
    case EROFS: japanese = "読み取り専用の場所です"; break;
    case EIO: japanese = "ディスクの読み書きに失敗しました"; break;
    default: break;
    }
    const std::string raw = std::strerror(err);
    // Known codes get a Japanese phrase followed by strerror in parentheses; other codes get
    // strerror alone.
    return japanese ? std::string(japanese) + " (" + raw + ")" : raw;
}

LineReader::LineReader(std::size_t blockSize, std::size_t maxLine)
    : blockSize_(blockSize == 0 ? kDefaultBlockSize : blockSize), maxLine_(maxLine)
{}

LineReader::~LineReader() { Close(); }

// Resets every position field so the reader can be opened again; buf_ is kept for reuse.
void LineReader::Close()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = -1;
    pos_ = end_ = 0;
    base_ = 0;
    dropped_ = 0;
    lineCut_ = false;
    eof_ = false;
}

bool LineReader::Open(const std::string& path)
{
    Close();
    path_ = path;
    error_.clear();
    struct stat st;
    // OpenRegular rejects anything but a regular file and fills error_.
    const int fd = OpenRegular(path, O_RDONLY, &st, &error_);
    if (fd < 0) return false;
    fd_ = fd;
    size_ = st.st_size;
    // The buffer only ever grows here, so a reused reader keeps its larger buffer.
    if (buf_.size() < blockSize_) buf_.resize(blockSize_);
    return true;
}

// Offsets are 1-based, matching those Next reports.
bool LineReader::Seek(std::int64_t offset1Based)
{
    if (fd_ < 0 || offset1Based < 1) return false;
    const std::int64_t at = offset1Based - 1;
    lineCut_ = false;
    // Within the buffer: no read needed (unless a line's bytes were dropped
    // from it, so that it no longer maps one to one onto the file).
    if (dropped_ == 0 && at >= base_ && at <= base_ + static_cast<std::int64_t>(end_)) {
        // For example, with base_ 1000 and end_ 4096, Seek(1501) only sets pos_ to 500.
        pos_ = static_cast<std::size_t>(at - base_);
        return true;
    }
    if (::lseek(fd_, static_cast<off_t>(offset1Based - 1), SEEK_SET) < 0) {
        error_ = ErrnoText(kCannotRead, path_, errno);
        return false;
    }
    // The buffer is discarded and eof_ cleared, so reading starts fresh from the new position.
    base_ = at;
    pos_ = end_ = 0;
    dropped_ = 0;
    lineCut_ = false;
    eof_ = false;
    return true;
}

// Returns false both at end of file and on a read error; eof_ is set in either case, but error_
// only on a real error.
bool LineReader::Fill()
{
    // Keep the unread bytes, at the front of the buffer.
    if (pos_ > 0) {
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        base_ += static_cast<std::int64_t>(pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    // Guarantees room for a full block after end_.
    if (buf_.size() - end_ < blockSize_) buf_.resize(end_ + blockSize_);
    for (;;) {
        const ssize_t n = ::read(fd_, buf_.data() + end_, blockSize_);
        if (n > 0) {
            end_ += static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error_ = ErrnoText(kCannotRead, path_, errno);
        eof_ = true;
        return false;
    }
}

std::size_t LineReader::FindLineEnd(std::size_t k)
{
    const char* data = buf_.data();
    return static_cast<std::size_t>(FirstLineBreak(data + k, data + end_) - data);
}

std::size_t LineReader::DropLineBytes(std::size_t k)
{
    // Bytes [keep, k) have been scanned and hold no line break; they are dropped and [k, end_)
    // moves down. With pos_ 0, maxLine_ 100 and k 4096, this drops 3996 bytes and returns 100.
    const std::size_t keep = pos_ + maxLine_;
    if (maxLine_ == kWholeLines || k <= keep) return k;
    std::memmove(buf_.data() + keep, buf_.data() + k, end_ - k);
    dropped_ += static_cast<std::int64_t>(k - keep);
    end_ -= k - keep;
    return keep;
}

bool LineReader::Next(std::string_view& rawLine, std::int64_t& offset)
{
    // Any recorded error stops every later call.
    if (fd_ < 0 || !error_.empty()) return false;
    std::size_t scan = pos_;
    for (;;) {
        const char* data = buf_.data();
        const std::size_t k = FindLineEnd(scan);
        // In cutEarly_ mode a long line comes back as maxLine_-sized pieces, with nothing dropped.
        if (cutEarly_ && maxLine_ != kWholeLines && k - pos_ > maxLine_) {
            // More of the line follows this piece, whether its end is read
            // yet or not.
            rawLine = std::string_view(data + pos_, maxLine_);
            offset = base_ + static_cast<std::int64_t>(pos_) + 1;
            pos_ += maxLine_;
            lineCut_ = true;
            return true;
        }
        // A CR as the last byte read may be the first half of CR LF.
        const bool decided = k < end_ && !(data[k] == '\r' && k + 1 == end_ && !eof_);
        // At end of file, leftover bytes form a last line without a line end.
        if (decided || (eof_ && pos_ < end_)) {
            std::size_t next = k;
            if (k < end_) next = (data[k] == '\r' && k + 1 < end_ && data[k + 1] == '\n') ? k + 2 : k + 1;
            std::size_t length = k - pos_;
            // Reports a truncation whether bytes were dropped or only the length was capped.
            lineCut_ = dropped_ > 0 || (maxLine_ != kWholeLines && length > maxLine_);
            if (maxLine_ != kWholeLines) length = std::min(length, maxLine_);
            rawLine = std::string_view(data + pos_, length);
            offset = base_ + static_cast<std::int64_t>(pos_) + 1;
            pos_ = next;
            // What follows the line stands past the bytes dropped from it.
            base_ += dropped_;
            dropped_ = 0;
            return true;
        }
        if (eof_) return false;
        // A line past its limit keeps its first bytes only: the rest goes
        // before more is read, so the buffer never grows beyond the limit
        // and a block.
        const std::size_t scanned = DropLineBytes(k) - pos_;
        // A false return without an error is end of file; the loop runs once more to emit the last
        // line.
        if (!Fill() && !error_.empty()) return false;
        scan = pos_ + scanned; // Fill() may have moved the unread bytes
    }
}

// A read error returns no lines and sets *ok to false.
std::vector<std::string> ReadTextLines(const std::string& path, bool* ok)
{
    std::vector<std::string> lines;
    LineReader reader;
    bool good = reader.Open(path);
    if (good) {
        std::string_view raw;
        std::int64_t offset;
        while (reader.Next(raw, offset)) lines.push_back(ui::cp932::Decode(raw));
        good = reader.ok();
        if (!good) lines.clear();
    }
    if (ok) *ok = good;
    return lines;
}

void LineBytes::Add(std::string_view raw)
{
    bytes_ += raw;
    // ends_ holds each line's end offset in bytes_: after Add("ab") and Add("cde") it is {2, 5},
    // and [1] spans bytes 2..5.
    ends_.push_back(bytes_.size());
}

void LineBytes::Reserve(std::size_t bytes, std::size_t lines)
{
    bytes_.reserve(bytes);
    ends_.reserve(lines);
}

std::string_view LineBytes::operator[](std::size_t i) const
{
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(begin, ends_[i] - begin);
}

TextLines ReadTextFile(const std::string& path)
{
    TextLines file;
    // A missing file is not an error: exists is false and lines stay empty.
    file.exists = Exists(path);
    if (!file.exists) return file;
    LineReader reader;
    if (!reader.Open(path)) {
        file.error = reader.error();
        return file;
    }
    std::string_view raw;
    std::int64_t offset;
    while (reader.Next(raw, offset)) {
        file.lines.push_back(ui::cp932::Decode(raw));
        // lines and bytes stay index-parallel, which the LineBytes overload of RewriteTextFile
        // relies on.
        file.bytes.Add(raw);
    }
    if (!reader.ok()) {
        file.error = reader.error();
        file.lines.clear();
        file.bytes = LineBytes();
    }
    return file;
}

int OpenFile(const std::string& path, int flags, unsigned mode)
{
    int fd;
    do {
        fd = ::open(path.c_str(), flags, static_cast<mode_t>(mode));
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A folder gets the EISDIR wording; FIFOs, devices and sockets are named, and other kinds get the
// generic text.
std::string NotRegularText(const std::string& path, unsigned mode, std::string_view what)
{
    const char* kind = nullptr;
    if (S_ISDIR(mode)) return ErrnoText(std::string(what), path, EISDIR);
    if (S_ISFIFO(mode)) kind = "名前付きパイプ（FIFO）";
    else if (S_ISCHR(mode) || S_ISBLK(mode)) kind = "デバイス";
    else if (S_ISSOCK(mode)) kind = "ソケット";
    return "「" + path + "」" + std::string(what) + "。" + (kind ? std::string(kind) + "で、" : std::string()) +
           "通常のファイルではありません。";
}

std::string NotRegularAt(const std::string& path, std::string_view what)
{
    struct stat st;
    // Returns "" when stat fails or the path is a regular file.
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return NotRegularText(path, st.st_mode, what);
}

int OpenRegular(const std::string& path, int flags, struct stat* st, std::string* error)
{
    struct stat own;
    struct stat& info = st ? *st : own;
    // O_NONBLOCK keeps a FIFO open from waiting for a peer; fstat on the resulting descriptor then
    // checks the very file that was opened.
    int fd = OpenFile(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // A FIFO nobody reads refuses to be opened for writing alone.
        struct stat there;
        if (err == ENXIO && ::stat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode))
            SetError(error, NotRegularText(path, there.st_mode));
        else SetError(error, ErrnoText(kCannotOpen, path, err));
        // errno is restored because the stat call may have changed it.
        errno = err;
        return -1;
    }
    int err = 0;
    if (::fstat(fd, &info) != 0) {
        err = errno;
        SetError(error, ErrnoText(kCannotOpen, path, err));
    } else if (!S_ISREG(info.st_mode)) {
        // Callers can tell a non-folder, non-regular file by EINVAL; AppendBytes uses this to keep
        // the specific message.
        err = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        SetError(error, NotRegularText(path, info.st_mode));
    } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        // A regular file reads and writes the same either way.
        err = errno;
        SetError(error, ErrnoText(kCannotOpen, path, err));
    }
    if (err == 0) return fd;
    ::close(fd);
    errno = err;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // Loops over partial writes and EINTR; on failure errno is left for the caller.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool WriteAllProbed(int fd, std::string_view bytes, const WriteStep& step, std::string_view name)
{
    if (!step) return WriteAll(fd, bytes);
    const std::size_t half = bytes.size() / 2;
    if (!WriteAll(fd, bytes.substr(0, half))) return false;
    // step reports progress after half the bytes and again after all of them.
    step("append half written: " + std::string(name));
    if (!WriteAll(fd, bytes.substr(half))) return false;
    step("append written: " + std::string(name));
    return true;
}

bool RewriteTextFile(const std::string& path, const std::vector<std::string>& utf8Lines, std::string* error)
{
    return RewriteBytes(path, EncodeLines(utf8Lines), error);
}

bool RewriteTextFile(const std::string& path, const std::vector<std::string>& utf8Lines, const LineBytes& read,
                     std::string* error)
{
    return RewriteBytes(path, EncodeLines(utf8Lines, &read), error);
}

namespace {

// A whole-file rewrite through a temporary file and a rename; synced (the
// temporary file before the rename, the folder after it) when durable.
bool Rewrite(const std::string& path, const std::function<bool(const WriteBytes& write)>& content, std::string* error,
             const WriteStep& step, bool durable)
{
    // Resolving links first makes the rename replace the link's target rather than the link
    // itself.
    const fs::path target = WriteTarget(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const auto passed = [&](const char* what) {
        if (step) step(std::string(what) + ": " + target.filename().string());
    };
    struct stat st;
    const bool existed = ::stat(target.c_str(), &st) == 0;
    if (existed && ReadOnly(st)) {
        SetError(error, ReadOnlyText(path));
        return false;
    }
    if (existed && !S_ISREG(st.st_mode)) {
        SetError(error, NotRegularText(path, st.st_mode, kCannotWrite));
        return false;
    }
    // The temporary file sits in the target's folder so the rename stays within one file system;
    // its name is the pattern IsTempFileName recognises.
    std::string tmp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        SetError(error, ErrnoText(kCannotWrite, path, errno));
        return false;
    }
    // The permission bits of an existing file are kept; a new file gets 0644.
    const mode_t mode = existed ? (st.st_mode & 07777) : 0644;
    int err = 0;
    const auto write = [fd, &err](std::string_view bytes) {
        if (WriteAll(fd, bytes)) return true;
        err = errno;
        return false;
    };
    bool failed = ::fchmod(fd, mode) != 0 || !content(write);
    if (!failed) passed("temp written");
    failed = failed || (durable && ::fsync(fd) != 0);
    // The write lambda records its own errno; fchmod and fsync failures take errno here.
    if (failed && err == 0) err = errno;
    if (::close(fd) != 0 && !failed) {
        failed = true;
        err = errno;
    }
    if (!failed && durable) passed("temp synced");
    if (!failed && ::rename(tmp.c_str(), target.c_str()) != 0) {
        failed = true;
        err = errno;
    }
    if (failed) {
        ::unlink(tmp.c_str());
        SetError(error, ErrnoText(kCannotWrite, path, err));
        return false;
    }
    passed("renamed");
    if (!durable) return true;
    // Make the rename itself durable.
    SyncFolder(folder.string());
    passed("folder synced");
    return true;
}

} // namespace

bool RewriteBytes(const std::string& path, std::string_view content, std::string* error, const WriteStep& step)
{
    return Rewrite(
        path, [content](const WriteBytes& write) { return write(content); }, error, step, true);
}

bool RewriteBytesUnsynced(const std::string& path, std::string_view content, std::string* error, const WriteStep& step)
{
    return Rewrite(
        path, [content](const WriteBytes& write) { return write(content); }, error, step, false);
}

bool RewritePieces(const std::string& path, const std::function<bool(const WriteBytes& write)>& content,
                   std::string* error, const WriteStep& step)
{
    return Rewrite(path, content, error, step, true);
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error)
{
    return ReadFileBytes(path, bytes, error, {});
}

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error,
                   const std::function<void(std::string_view block)>& take)
{
    bytes.clear();
    struct stat st;
    const int fd = OpenRegular(path, O_RDONLY, &st, error);
    if (fd < 0) return false;
    // The reserve uses st_size as a size hint.
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char block[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n > 0) {
            // take sees each block before it is appended.
            if (take) take(std::string_view(block, static_cast<std::size_t>(n)));
            bytes.append(block, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        if (n == 0) return true;
        bytes.clear();
        SetError(error, ErrnoText(kCannotRead, path, err));
        return false;
    }
}

void SyncFolder(const std::string& folder)
{
    // Failures are ignored: the sync is best effort.
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    ::fsync(dirFd);
    ::close(dirFd);
}

bool AppendTextBlock(const std::string& path, const std::vector<std::string>& utf8Lines, std::string* error)
{
    return AppendBytes(path, EncodeLines(utf8Lines), error);
}

bool AppendBytes(const std::string& path, std::string_view bytes, std::string* error)
{
    struct stat before;
    // Checked before opening so a folder, link target kind or read-only file gets its own message.
    const bool existed = ::stat(path.c_str(), &before) == 0;
    if (existed && !S_ISREG(before.st_mode)) {
        SetError(error, NotRegularText(path, before.st_mode, kCannotWrite));
        return false;
    }
    if (existed && ReadOnly(before)) {
        SetError(error, ReadOnlyText(path));
        return false;
    }
    struct stat st;
    std::string opening;
    const int fd = OpenRegular(path, O_RDWR | O_CREAT | O_APPEND, &st, &opening);
    if (fd < 0) {
        SetError(error, errno == EINVAL ? opening : ErrnoText(existed ? kCannotWrite : kCannotOpen, path, errno));
        return false;
    }
    std::string block;
    // For example, a file ending in "abc" gets "\r\n" before the new bytes so they start on a line
    // of their own.
    if (st.st_size > 0 && !bytes.empty()) {
        char last = 0;
        if (::pread(fd, &last, 1, st.st_size - 1) != 1) {
            const int err = errno;
            ::close(fd);
            SetError(error, ErrnoText(kCannotRead, path, err));
            return false;
        }
        // A last line without its line end gets one first.
        if (last != '\n' && last != '\r') {
            block.reserve(bytes.size() + 2);
            block = "\r\n";
            block += bytes;
            bytes = block;
        }
    }
    // Every append is synced before success is reported.
    bool good = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int err = good ? 0 : errno;
    if (!good) {
        // No cut line stays behind: the file goes back to what it was.
        if (!existed) ::unlink(WriteTarget(path).c_str()); // the file made where a link led; the link stays
        else if (::ftruncate(fd, st.st_size) != 0) err = errno;
    }
    if (::close(fd) != 0 && good) {
        good = false;
        err = errno;
    }
    if (!good) {
        std::string text = ErrnoText(kCannotWrite, path, err);
        if (existed) text += "\nファイルは書き込み前の状態に戻しました。";
        SetError(error, text);
    }
    return good;
}

namespace {

int RemoveTempFilesIf(const std::string& folder, const std::function<bool(const std::string&)>& stale)
{
    if (folder.empty()) return 0;
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // An entry must match the temporary-file pattern, pass stale, be a regular file and not be
        // a symbolic link; an iteration error ends the scan quietly.
        if (!IsTempFileName(name) || !stale(name) || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

} // namespace

int RemoveStaleTempFiles(const std::string& folder)
{
    return RemoveTempFilesIf(folder, [](const std::string&) { return true; });
}

int RemoveStaleTempFiles(const std::string& folder, const std::vector<std::string>& names)
{
    return RemoveTempFilesIf(folder, [&](const std::string& temp) {
        // ".NAME" and the seven bytes mkstemp adds.
        const std::string_view of = std::string_view(temp).substr(1, temp.size() - 8);
        return std::find(names.begin(), names.end(), of) != names.end();
    });
}

std::string FolderPath(std::string folder)
{
    // An empty folder stays empty rather than becoming "/".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool DirExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool MakeDir(const std::string& path, std::string* error)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    const int made = ec.value();
    // Success means a folder exists afterwards, even if create_directories reported an error; a
    // path that exists but is no folder reports ENOTDIR.
    if (fs::is_directory(path, ec)) return true;
    if (error) *error = SystemErrorText(made ? made : ENOTDIR);
    return false;
}

bool RemoveFile(const std::string& path)
{
    // Only regular files are removed, since the check follows links.
    if (!FileExists(path)) return false;
    return ::unlink(path.c_str()) == 0;
}

std::int64_t FileLength(const std::string& path)
{
    struct stat st;
    // Gives -1 for a missing path or a file that is not regular.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return st.st_size;
}

} // namespace textfile

} // namespace app
