#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/TextFile.h"

// Copying one message out of its log: the lines from the message's position
// on, up to the first line that ends it. The viewer shows such a copy (with
// its own end lines and a size cap); the log cutter and the mark file write
// it (with the cut end lines, uncapped).
namespace logread {

// The lines that end a message being copied. The line that ends it is not
// copied.
class EndMarks {
public:
    virtual bool IsEnd(std::string_view raw) const = 0;
    // Whether the first line read is copied even when it is an end line
    // (it is the message's own trigger line).
    virtual bool FirstLineAlwaysCopied() const = 0;
    // A line left out wherever it stands.
    virtual bool Skipped(std::string_view) const { return false; }
    // The copy stops once the text has grown beyond this many bytes; 0: no
    // cap.
    virtual std::size_t Cap() const { return 0; }

protected:
    ~EndMarks() = default;
};

// Appends to text the message that starts at the 1-based byte position of
// the open log: each line up to the first end line, followed by CR LF, as
// raw CP932 bytes. A position just past the last byte gives an empty text;
// false, with the reason, when the log does not reach the position (it was
// cut since it was read) or cannot be read.
bool CopyMessageText(app::textfile::LineReader& reader, std::int64_t pos, const EndMarks& marks, std::string& text,
                     std::string* error);

// Opens the log and copies the message into text (which is cleared first);
// false, with the reason, when the log cannot be opened or read.
bool ReadMessageText(const std::string& path, std::int64_t pos, const EndMarks& marks, std::string& text,
                     std::string* error);

} // namespace logread
