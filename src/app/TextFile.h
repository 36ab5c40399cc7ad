#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace app {

// Text files on disk: Shift-JIS (CP932) with CR LF line ends. Paths are
// UTF-8 POSIX paths.
namespace textfile {

// What a reader of logs keeps of one line: more than any host's line
// layout tests and than the message shown is allowed to hold, so a log's
// lines cost a fixed amount of memory however long they are.
inline constexpr std::size_t kLogLineBytes = 64 * 1024;

// Reads a file line by line in large blocks, handing out each line's raw
// bytes without its line end. CR LF, LF and CR all end a line; a last line
// without a line end is a line too.
class LineReader {
public:
    static constexpr std::size_t kDefaultBlockSize = 64 * 1024;
    // No limit on what is kept of a line.
    static constexpr std::size_t kWholeLines = 0;

    // A reader with maxLine above 0 keeps at most the first maxLine bytes of
    // a line and skips the rest of it, so a line of any length (a NUL tail
    // left by a crashed terminal has no line end at all) costs at most that
    // much memory; offsets stay those of the file.
    explicit LineReader(std::size_t blockSize = kDefaultBlockSize, std::size_t maxLine = kWholeLines);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool Open(const std::string& path);
    void Close();
    // Goes on reading lines from the given 1-based byte offset; an offset
    // inside the block read last costs no read.
    bool Seek(std::int64_t offset1Based);
    // The next line (valid until the next call) and the 1-based offset of
    // its first byte in the file. False at the end of the file or on error.
    bool Next(std::string_view& rawLine, std::int64_t& offset);
    // Whether the line read last was longer than maxLine and handed out cut
    // (with SetCutLinesEarly: whether more of it follows).
    bool LineCut() const { return lineCut_; }
    // With on, a line longer than maxLine is handed out in pieces of maxLine
    // bytes as they are read, nothing of it dropped: LineCut() is true for a
    // piece that more of its line follows, and the next call hands out the
    // next piece (the last one, with LineCut() false, ends where the line
    // does). A reader that stops at a cut line reads no further than its
    // first piece; a copy that goes on gets the whole line in bounded pieces.
    void SetCutLinesEarly(bool on) { cutEarly_ = on; }
    // The 1-based offset at which the next line starts: just past the line
    // end of the line read last.
    std::int64_t NextOffset() const { return base_ + static_cast<std::int64_t>(pos_) + 1; }
    // The bytes read from the file past the line read last (valid until the
    // next call); the line and these follow each other in one buffer.
    std::string_view Buffered() const { return {buf_.data() + pos_, end_ - pos_}; }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Size of the file when it was opened, -1 when none is open.
    std::int64_t size() const { return size_; }

private:
    bool Fill(); // reads one more block; false at end of file or on error
    // The first CR or LF at or after k in the buffer, or end_.
    std::size_t FindLineEnd(std::size_t k);
    // Drops the bytes of the current line from its maxLine-th byte up to k
    // (what was scanned so far); returns where k now stands.
    std::size_t DropLineBytes(std::size_t k);

    std::size_t blockSize_;
    std::size_t maxLine_;
    // Bytes of the current line dropped so far: buffer bytes past the kept
    // part of the line stand that much further on in the file.
    std::int64_t dropped_ = 0;
    bool lineCut_ = false;
    bool cutEarly_ = false;
    int fd_ = -1;
    std::string path_;
    std::string error_;
    std::int64_t size_ = -1;
    std::vector<char> buf_;
    std::size_t pos_ = 0;   // first unread byte in buf_
    std::size_t end_ = 0;   // end of the data in buf_
    std::int64_t base_ = 0; // file position (0-based) of buf_[0]
    bool eof_ = false;
};

// The decoded lines of a file; empty (and *ok false) when it can't be read.
std::vector<std::string> ReadTextLines(const std::string& path, bool* ok = nullptr);

// The bytes of the lines of a file as read (each without its line end),
// kept by a reader that may write the file again, so that the lines nobody
// changed go back as they were: encoding a decoded line does not always
// give its bytes back (CP932 has two codes for some characters, NEC's and
// IBM's, and a byte that began no character may pair with its neighbour
// once written).
class LineBytes {
public:
    void Add(std::string_view raw);
    // Room for the lines of a file of that many bytes and about that many
    // lines.
    void Reserve(std::size_t bytes, std::size_t lines);
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const;

private:
    std::string bytes_;             // the lines one after another
    std::vector<std::size_t> ends_; // where each line ends in bytes_
};

// A text file as read: whether anything is there (a folder or a FIFO in
// its place is, and cannot be read), why it could not be read, and its
// decoded lines with their bytes (none when it is missing or unreadable).
struct TextLines {
    bool exists = false;
    std::string error;
    std::vector<std::string> lines;
    LineBytes bytes;
};
TextLines ReadTextFile(const std::string& path);

// Replaces the file with the given lines, each encoded to CP932 and ended by
// CR LF. The new content goes to a temporary file (".NAME.XXXXXX") in the
// same folder, which is synced and renamed over the target, so a failure
// leaves the old file as it was. A symbolic link is followed: its target is
// rewritten and the link stays. The file keeps its permissions; a read-only
// file (no write permission for anyone) is refused, and so is anything
// that is no regular file (a folder, a FIFO, a device), which stays.
bool RewriteTextFile(const std::string& path, const std::vector<std::string>& utf8Lines, std::string* error = nullptr);
// The same for a file read before: a line whose text is that of a line read
// goes out as the bytes it was read from, not encoded anew, so a line left
// as it was stays byte for byte. Lines of one text take the bytes of the
// lines read with that text in their order (the last again when there are
// more of them).
bool RewriteTextFile(const std::string& path, const std::vector<std::string>& utf8Lines, const LineBytes& read,
                     std::string* error = nullptr);

// A probe a crash test sets: called by name at each step of a write that
// must survive being killed there (after the temporary file is written,
// synced, renamed; halfway through an append, ...).
using WriteStep = std::function<void(std::string_view step)>;

// The same as RewriteTextFile with the file's whole content as raw bytes;
// step, when set, is called after each step of the write.
bool RewriteBytes(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                  const WriteStep& step = {});
// The same without a sync, for a record the program checks against what it
// describes whenever it reads it and may lose without harm (it only has to
// learn again what the record told): a kill leaves the old record or the
// new one whole, a power cut may leave either, none, or one that does not
// read. Its steps: "temp written" and "renamed".
bool RewriteBytesUnsynced(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                          const WriteStep& step = {});
// Where the content of a file being written goes, piece by piece: false
// (errno set) when a piece could not be written.
using WriteBytes = std::function<bool(std::string_view bytes)>;
// The same as RewriteBytes with the content made as it is written: content
// hands its pieces in order to write and is false when one could not be
// written. A large file goes out without ever standing whole in memory.
bool RewritePieces(const std::string& path, const std::function<bool(const WriteBytes& write)>& content,
                   std::string* error = nullptr, const WriteStep& step = {});

// open(2) of path, tried again when a signal interrupts it; -1 (errno set)
// when the file cannot be opened.
int OpenFile(const std::string& path, int flags, unsigned mode = 0644);
// Opens a file the program did not just make, as every reader and writer of
// such a file does: without waiting on it (a FIFO nobody writes to, a
// device), and kept only when it is a regular file, so that nothing ever
// waits on anything but the disk. flags are open(2)'s (O_RDONLY,
// O_WRONLY | O_APPEND, O_CREAT, O_NOFOLLOW, ...). The descriptor, and in *st
// what fstat told of it; -1 with errno set (ENOENT when nothing is there,
// EISDIR for a folder, EINVAL for anything else that is no regular file)
// and in *error what to tell the user, naming the file.
int OpenRegular(const std::string& path, int flags, struct ::stat* st = nullptr, std::string* error = nullptr);
// What is told of a name that leads to something other than a regular file
// (a folder, a FIFO, a device): "「path」" what "。" and what it is.
std::string NotRegularText(const std::string& path, unsigned mode, std::string_view what = "を開けません");
// The same for what the name leads to now (a link followed); "" when that
// is a regular file or nothing is there.
std::string NotRegularAt(const std::string& path, std::string_view what = "を開けません");
// Writes all of bytes to the open file, going on after partial writes and
// interrupted calls; false (errno set) when a write fails.
bool WriteAll(int fd, std::string_view bytes);
// The same as one step of an append a crash test follows: with a probe, the
// bytes go out in two halves, and the probe hears "append half written:
// NAME" between them and "append written: NAME" after them.
bool WriteAllProbed(int fd, std::string_view bytes, const WriteStep& step, std::string_view name);

// The raw bytes of a whole file; false with the reason when it is missing
// or cannot be read.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error = nullptr);
// The same, handing each block read to take as it comes in, so that what is
// reckoned over all the bytes (a checksum) costs no second pass over them.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string* error,
                   const std::function<void(std::string_view block)>& take);

// Makes the folder's entries (a rename, a new or removed file) durable.
void SyncFolder(const std::string& folder);

// Adds the lines (CP932, CR LF) at the end of the file, creating it when
// missing. A file whose last line has no line end gets CR LF first. The
// whole block goes out in a single write; a write that fails halfway (a
// full disk) cuts the file back to its old length, so no cut line is left,
// and a file this call created is removed again (made where a link led:
// the link stays). A read-only file is refused.
bool AppendTextBlock(const std::string& path, const std::vector<std::string>& utf8Lines, std::string* error = nullptr);
// The same with raw CP932 bytes, which end with their own line end.
bool AppendBytes(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// Removes the temporary files (".NAME.XXXXXX") that rewrites interrupted
// by a crash or a power cut left in the folder; returns how many went.
int RemoveStaleTempFiles(const std::string& folder);
// The same for the rewrites of the named files only, for a folder that
// holds the user's own files too (a name there that only looks like a
// temporary stays).
int RemoveStaleTempFiles(const std::string& folder, const std::vector<std::string>& names);

// What an operating-system error code means, in Japanese for the common
// cases (no such file, permission denied, disk full, a folder, read-only),
// followed by the system's own text.
std::string SystemErrorText(int err);

// The folder with its trailing "/" (an empty one stays empty).
std::string FolderPath(std::string folder);

bool FileExists(const std::string& path); // a regular file
// Whether anything stands where the name leads (a file, a folder, a FIFO,
// a device): a reader then tells why it is no file it can read.
bool Exists(const std::string& path);
bool DirExists(const std::string& path);
// Creates the folder and any missing parents; true when it exists
// afterwards, else false with the reason in *error.
bool MakeDir(const std::string& path, std::string* error = nullptr);
// True when a regular file was removed.
bool RemoveFile(const std::string& path);
// Bytes of a regular file, -1 when there is none.
std::int64_t FileLength(const std::string& path);

} // namespace textfile

} // namespace app
