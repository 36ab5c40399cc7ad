#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Text files on disk: Shift-JIS (CP932) with CR LF line ends. Paths are
// UTF-8 POSIX paths.
namespace textfile {

// Reads a file line by line in large blocks, handing out each line's raw
// bytes without its line end. CR LF, LF and CR all end a line; a last line
// without a line end is a line too.
class LineReader {
public:
    static constexpr std::size_t kDefaultBlockSize = 64 * 1024;

    explicit LineReader(std::size_t blockSize = kDefaultBlockSize);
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

    std::size_t blockSize_;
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

// Replaces the file with the given lines, each encoded to CP932 and ended by
// CR LF. The new content goes to a temporary file in the same folder, which
// is synced and renamed over the target, so a failure leaves the old file as
// it was.
bool RewriteTextFile(const std::string& path, const std::vector<std::string>& utf8Lines, std::string* error = nullptr);

// Adds the lines (CP932, CR LF) at the end of the file, creating it when
// missing. A file whose last line has no line end gets CR LF first. The
// whole block goes out in a single write.
bool AppendTextBlock(const std::string& path, const std::vector<std::string>& utf8Lines, std::string* error = nullptr);
// The same with raw CP932 bytes, which end with their own line end.
bool AppendBytes(const std::string& path, std::string_view bytes, std::string* error = nullptr);

bool FileExists(const std::string& path); // a regular file
bool DirExists(const std::string& path);
// Creates the folder and any missing parents; true when it exists afterwards.
bool MakeDir(const std::string& path);
// True when a regular file was removed.
bool RemoveFile(const std::string& path);
// Bytes of a regular file, -1 when there is none.
std::int64_t FileLength(const std::string& path);

} // namespace textfile

} // namespace app
