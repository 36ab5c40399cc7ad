#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/TextFile.h"

// Copying one message out of its log: the lines from the message's position
// on, up to the first line that ends it. The viewer shows such a copy (with
// its own end lines and a size cap); the log cutter and the mark file write
// it (with the cut end lines and a stop where the next message begins,
// uncapped, every line whole).
namespace logread {

// The first bytes of the lines that a set of tests can pass, and the bytes
// in fixed columns that the tests which look past the first bytes need: a
// line that begins otherwise and has none of those passes none of them, as
// most lines of a text, and is told so at once. A text of two or three bytes
// is known by its first two (a full-width character is two bytes, and the
// first byte of a line of Japanese text tells little); a longer one by its
// first four, so that a test of a text that begins with a character many
// lines begin with (a full-width blank) holds up none of them.
class LineLeads {
public:
    // A test of lines that begin with the text; an empty one passes any.
    void Prefix(std::string_view text)
    {
        if (text.empty()) {
            empty_ = true;
            return Any();
        }
        if (text.size() > 1) return Mark(text);
        single_[Byte(text, 0)] = true;
        for (unsigned second = 0; second < 256; ++second) MarkPair(Byte(text, 0) << 8 | second);
    }
    // A test of lines equal to the text.
    void Whole(std::string_view text)
    {
        if (text.empty()) empty_ = true;
        else if (text.size() == 1) single_[Byte(text, 0)] = true;
        else Mark(text);
    }
    // A test of lines whose 1-based byte column holds c.
    void Column(std::size_t column, char c)
    {
        if (columns_ == columnTests_.size()) Any();
        else columnTests_[columns_++] = {column, c};
    }
    // A test that looks past the first bytes: any line but the empty one
    // may pass it.
    void Any()
    {
        pairs_.fill(~std::uint64_t{0});
        single_.fill(true);
    }

    bool May(std::string_view raw) const
    {
        if (raw.empty()) return empty_;
        if (raw.size() == 1) {
            if (single_[Byte(raw, 0)]) return true;
        } else if (const unsigned pair = Byte(raw, 0) << 8 | Byte(raw, 1); Marked(pairs_, pair)) {
            return true;
        } else if (raw.size() >= 4 && Marked(longPairs_, pair) && Marked(quads_, QuadKey(raw))) {
            return true;
        }
        for (std::size_t i = 0; i < columns_; ++i)
            if (raw.size() >= columnTests_[i].column && raw[columnTests_[i].column - 1] == columnTests_[i].c)
                return true;
        return false;
    }

private:
    struct ColumnTest {
        std::size_t column = 1;
        char c = 0;
    };
    // One bit for each of 2^keyBits keys.
    template <unsigned keyBits>
    using Bits = std::array<std::uint64_t, (std::size_t{1} << keyBits) / 64>;

    static unsigned Byte(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }
    // The first four bytes, hashed to 12 bits (texts of other first bytes
    // may share a key: they are let through, never held up).
    static unsigned QuadKey(std::string_view text)
    {
        const std::uint32_t four = static_cast<std::uint32_t>(Byte(text, 0)) | Byte(text, 1) << 8 |
                                   Byte(text, 2) << 16 | static_cast<std::uint32_t>(Byte(text, 3)) << 24;
        return static_cast<std::uint32_t>(four * 0x9E3779B1u) >> 20;
    }
    template <class B>
    static void Set(B& bits, unsigned key)
    {
        bits[key >> 6] |= std::uint64_t{1} << (key & 63);
    }
    template <class B>
    static bool Marked(const B& bits, unsigned key)
    {
        return (bits[key >> 6] >> (key & 63)) & 1;
    }
    void MarkPair(unsigned pair) { Set(pairs_, pair); }
    void Mark(std::string_view text)
    {
        const unsigned pair = Byte(text, 0) << 8 | Byte(text, 1);
        if (text.size() < 4) return MarkPair(pair);
        Set(longPairs_, pair);
        Set(quads_, QuadKey(text));
    }

    Bits<16> pairs_{};               // by the first two bytes, of texts of two or three
    Bits<16> longPairs_{};           // by the first two bytes, of longer texts
    Bits<12> quads_{};               // of the longer texts, by their first four bytes
    std::array<bool, 256> single_{}; // lines of one byte
    bool empty_ = false;
    std::array<ColumnTest, 4> columnTests_{};
    std::size_t columns_ = 0;
};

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
    // The copy stops once the text has grown beyond this many bytes, or at
    // a line longer than the reader keeps (as far as it keeps it); 0: no
    // cap, and every line goes over whole, a long one piece by piece.
    virtual std::size_t Cap() const { return 0; }
    // How many of a line's first bytes IsEnd and Skipped look at, at most:
    // a line the reader hands out in smaller pieces is gathered up to that
    // many bytes before it is tested, so that it is told as it is whole
    // (0: its first piece alone is tested).
    virtual std::size_t HeadBytes() const { return 0; }

protected:
    ~EndMarks() = default;
};

// Where a copy ends, told line by line in the order of the log, for a copy
// that has more to follow than a line's own bytes (where it stands, what the
// lines before it were). No line is left out and there is no cap.
class CopyEnd {
public:
    // Whether the line that begins at the 1-based offset ends the copy (it
    // is not copied); first: it is the copy's first line. head holds the
    // line's first HeadBytes() bytes (all of a shorter line).
    virtual bool Ends(std::string_view head, std::int64_t offset, bool first) = 0;
    virtual std::size_t HeadBytes() const = 0;

protected:
    ~CopyEnd() = default;
};

// Where a copy goes, a piece at a time: raw CP932 bytes, line ends
// included. Append is false when the bytes cannot be taken (a write
// failed); the copy stops there.
class TextOut {
public:
    virtual bool Append(std::string_view bytes) = 0;
    // A whole line and its line end, CR LF: the bytes of the two appends.
    virtual bool AppendRawLine(std::string_view line) { return Append(line) && Append("\r\n"); }

protected:
    ~TextOut() = default;
};

// A TextOut that gathers the copy in a string.
class StringOut final : public TextOut {
public:
    explicit StringOut(std::string& text) : text_(text) {}
    bool Append(std::string_view bytes) override
    {
        text_.append(bytes);
        return true;
    }

private:
    std::string& text_;
};

// Hands to out the message that starts at the 1-based byte position of the
// open log: each line up to the first end line, followed by CR LF, as raw
// CP932 bytes. The end lines are tested at the start of each line alone (its
// first piece, or as many of its first bytes as marks.HeadBytes() asks); an
// uncapped copy carries a line longer than the reader keeps over whole, in
// pieces, so that it costs the reader's line limit however long the line
// is. A stopAt other than 0 ends the copy as well, at the first line that
// starts at or after that 1-based position (where the next message of the
// log begins), whichever comes first. A position just past the last byte
// gives an empty text; false, with the reason, when the log does not reach
// the position (it was cut since it was read) or cannot be read, and false
// when out refuses a piece.
bool CopyMessageText(app::textfile::LineReader& reader, std::int64_t pos, std::int64_t stopAt, const EndMarks& marks,
                     TextOut& out, std::string* error);
// The same with the end of the copy told by a CopyEnd.
bool CopyMessageText(app::textfile::LineReader& reader, std::int64_t pos, std::int64_t stopAt, CopyEnd& end,
                     TextOut& out, std::string* error);
// The same, appended to text.
bool CopyMessageText(app::textfile::LineReader& reader, std::int64_t pos, std::int64_t stopAt, const EndMarks& marks,
                     std::string& text, std::string* error);

// Opens the log and copies the message into text (which is cleared first),
// up to its end lines alone (no stop), as the viewer shows it; false, with
// the reason, when the log cannot be opened or read.
bool ReadMessageText(const std::string& path, std::int64_t pos, const EndMarks& marks, std::string& text,
                     std::string* error);

} // namespace logread
