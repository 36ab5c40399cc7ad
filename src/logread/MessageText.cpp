#include "logread/MessageText.h"

namespace logread {

namespace {

void SetError(std::string* error, std::string text)
{
    if (error) *error = std::move(text);
}

// End lines as the end of a copy: the first line tested or not, lines left
// out, a cap.
class MarksEnd {
public:
    explicit MarksEnd(const EndMarks& marks) : marks_(marks), firstAlwaysCopied_(marks.FirstLineAlwaysCopied()) {}
    bool Skipped(std::string_view head) const { return marks_.Skipped(head); }
    bool Ends(std::string_view head, std::int64_t, bool first) const
    {
        return marks_.IsEnd(head) && !(first && firstAlwaysCopied_);
    }
    std::size_t Cap() const { return marks_.Cap(); }
    std::size_t HeadBytes() const { return marks_.HeadBytes(); }

private:
    const EndMarks& marks_;
    bool firstAlwaysCopied_;
};

// A CopyEnd: no line left out, no cap.
class ToldEnd {
public:
    explicit ToldEnd(CopyEnd& end) : end_(end) {}
    bool Skipped(std::string_view) const { return false; }
    bool Ends(std::string_view head, std::int64_t offset, bool first) const { return end_.Ends(head, offset, first); }
    std::size_t Cap() const { return 0; }
    std::size_t HeadBytes() const { return end_.HeadBytes(); }

private:
    CopyEnd& end_;
};

template <class End>
bool CopyLines(app::textfile::LineReader& reader, std::int64_t pos, std::int64_t stopAt, const End& end, TextOut& out,
               std::string* error)
{
    // A message recorded at the very end of its log has an empty text; a
    // position further on means the log has been cut since it was read.
    if (pos < 1 || pos > reader.size() + 1 || !reader.Seek(pos)) {
        SetError(error, reader.ok() ? "ログファイルが読み込んだ時より短くなっています。" : reader.error());
        return false;
    }
    // A line longer than the reader keeps comes in pieces: a capped copy
    // stops after the first, an uncapped one takes them all.
    reader.SetCutLinesEarly(true);
    const std::size_t cap = end.Cap();
    const std::size_t headBytes = end.HeadBytes();
    std::size_t copied = 0;
    std::string head; // the first pieces of a line, gathered to be tested
    std::string_view raw;
    std::int64_t offset;
    for (bool first = true; reader.Next(raw, offset); first = false) {
        // The next message begins: a line handed out in pieces is tested
        // at its start alone, as for its end.
        if (stopAt > 0 && offset >= stopAt) break;
        if (reader.LineCut() && raw.size() < headBytes) {
            // A piece shorter than the tests look at: the next ones join it.
            head.assign(raw);
            std::string_view more;
            std::int64_t at;
            while (head.size() < headBytes && reader.LineCut() && reader.Next(more, at)) head.append(more);
            if (!reader.ok()) break;
            raw = head;
        }
        if (end.Skipped(raw)) continue;
        if (end.Ends(raw, offset, first)) break;
        copied += raw.size() + 2;
        const bool cut = reader.LineCut();
        if (!cut) {
            if (!out.AppendRawLine(raw)) return false;
        } else {
            if (!out.Append(raw)) return false;
            if (cap == 0) {
                // The rest of the line as it stands, never tested for an end.
                while (reader.LineCut() && reader.Next(raw, offset))
                    if (!out.Append(raw)) return false;
                if (!reader.ok()) break;
            }
            if (!out.Append("\r\n")) return false;
        }
        // A line the reader handed out cut is as far as a capped text goes.
        if (cap != 0 && (copied > cap || cut)) break;
    }
    if (!reader.ok()) {
        SetError(error, reader.error());
        return false;
    }
    return true;
}

} // namespace

bool CopyMessageText(app::textfile::LineReader& reader, std::int64_t pos, std::int64_t stopAt, const EndMarks& marks,
                     TextOut& out, std::string* error)
{
    return CopyLines(reader, pos, stopAt, MarksEnd(marks), out, error);
}

bool CopyMessageText(app::textfile::LineReader& reader, std::int64_t pos, std::int64_t stopAt, CopyEnd& end,
                     TextOut& out, std::string* error)
{
    return CopyLines(reader, pos, stopAt, ToldEnd(end), out, error);
}

bool CopyMessageText(app::textfile::LineReader& reader, std::int64_t pos, std::int64_t stopAt, const EndMarks& marks,
                     std::string& text, std::string* error)
{
    StringOut out(text);
    return CopyMessageText(reader, pos, stopAt, marks, out, error);
}

bool ReadMessageText(const std::string& path, std::int64_t pos, const EndMarks& marks, std::string& text,
                     std::string* error)
{
    text.clear();
    // Small blocks and a line limit: a message costs what it holds, however
    // long the log and its lines; a line that takes the text past the cap
    // is shown as far as the reader keeps it, and the rest of it is not
    // read, so a message that runs into a tail of gigabytes costs what it
    // shows.
    app::textfile::LineReader reader(16 * 1024, app::textfile::kLogLineBytes);
    if (!reader.Open(path)) {
        SetError(error, reader.error());
        return false;
    }
    return CopyMessageText(reader, pos, 0, marks, text, error);
}

} // namespace logread
