#include "logread/MessageText.h"

namespace logread {

namespace {

void SetError(std::string* error, std::string text)
{
    if (error) *error = std::move(text);
}

} // namespace

bool CopyMessageText(app::textfile::LineReader& reader, std::int64_t pos, const EndMarks& marks, std::string& text,
                     std::string* error)
{
    // A message recorded at the very end of its log has an empty text; a
    // position further on means the log has been cut since it was read.
    if (pos < 1 || pos > reader.size() + 1 || !reader.Seek(pos)) {
        SetError(error, reader.ok() ? "ログファイルが読み込んだ時より短くなっています。" : reader.error());
        return false;
    }
    const std::size_t start = text.size();
    const std::size_t cap = marks.Cap();
    const bool firstAlwaysCopied = marks.FirstLineAlwaysCopied();
    std::string_view raw;
    std::int64_t offset;
    for (bool first = true; reader.Next(raw, offset); first = false) {
        if (marks.Skipped(raw)) continue;
        if (marks.IsEnd(raw) && !(first && firstAlwaysCopied)) break;
        text.append(raw);
        text.append("\r\n");
        // A line the reader handed out cut is as far as the text goes.
        if ((cap != 0 && text.size() - start > cap) || reader.LineCut()) break;
    }
    if (!reader.ok()) {
        SetError(error, reader.error());
        return false;
    }
    return true;
}

bool ReadMessageText(const std::string& path, std::int64_t pos, const EndMarks& marks, std::string& text,
                     std::string* error)
{
    text.clear();
    // Small blocks and a line limit: a message costs what it holds, however
    // long the log and its lines; a line that takes the text past the cap
    // is shown as far as the reader keeps it.
    app::textfile::LineReader reader(16 * 1024, app::textfile::kLogLineBytes);
    // The rest of a cut line is never shown: it is not read either, so a
    // message that runs into a tail of gigabytes costs what it shows.
    reader.SetCutLinesEarly(true);
    if (!reader.Open(path)) {
        SetError(error, reader.error());
        return false;
    }
    return CopyMessageText(reader, pos, marks, text, error);
}

} // namespace logread
