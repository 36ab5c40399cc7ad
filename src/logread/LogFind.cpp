#include "logread/LogFind.h"

#include <cstring>
#include <memory>

#include "app/TextFile.h"
#include "logread/Grammars.h"
#include "ui/Cp932.h"

namespace logread {

SearchText::SearchText(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = ui::cp932::NextCodePoint(utf8, i);
        if (!ui::cp932::HasForm(cp)) matchable_ = false;
        ui::cp932::AppendChar(bytes_, cp);
    }
}

std::size_t SearchText::Find(std::string_view bytes, std::size_t from) const
{
    if (!matchable_ || from > bytes.size()) return std::string_view::npos;
    const void* hit = ::memmem(bytes.data() + from, bytes.size() - from, bytes_.data(), bytes_.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data()) : std::string_view::npos;
}

bool SearchText::StartsCharacter(std::string_view raw, std::size_t at, std::size_t& boundary)
{
    while (boundary < at) boundary += ui::cp932::CharLength(raw, boundary);
    return boundary == at;
}

bool SearchText::FoundIn(std::string_view raw) const
{
    std::size_t boundary = 0;
    for (std::size_t at = Find(raw, 0); at != std::string_view::npos; at = Find(raw, at + 1))
        if (StartsCharacter(raw, at, boundary)) return true;
    return false;
}

bool SearchSink::Holds(const LineFlow& lines)
{
    const std::string_view raw = lines.Current();
    const std::int64_t pos = lines.CurrentPos();
    const auto m = static_cast<std::int64_t>(text_.size());
    const std::int64_t end = pos + static_cast<std::int64_t>(raw.size());
    // Most lines: the next place of the text, found already, starts on a
    // later line.
    if (hit_ >= pos && hit_ + m > end) return false;
    if (!text_.Matchable() || m > end - pos) return false;
    if (m == 0) return true;
    // A place passed while nothing waited for a hit, or one not yet looked
    // for: search from this line on, through the bytes read after it.
    const auto searchFrom = [&](std::int64_t from) {
        const std::string_view ahead = lines.Ahead();
        const std::size_t at = text_.Find(ahead, static_cast<std::size_t>(from - pos));
        hit_ = at == std::string_view::npos ? -1 : pos + static_cast<std::int64_t>(at);
        // A place that runs past the bytes read is not known yet.
        if (hit_ < 0) searchedTo_ = pos + static_cast<std::int64_t>(ahead.size()) - m + 1;
    };
    if ((hit_ >= 0 && hit_ < pos) || (hit_ < 0 && searchedTo_ <= end - m)) searchFrom(pos);
    std::size_t boundary = 0;
    while (hit_ >= 0 && hit_ + m <= end) {
        if (SearchText::StartsCharacter(raw, static_cast<std::size_t>(hit_ - pos), boundary)) {
            hit_ = -1;
            searchedTo_ = 0;
            return true;
        }
        searchFrom(hit_ + 1);
    }
    return false;
}

void SearchSink::MainLine(const LineFlow& lines)
{
    EndPass(lines.CurrentPos());
    if (pending_ && Holds(lines)) {
        shared_.messages.push_back(std::move(waiting_));
        pending_ = false;
    }
    // Now and then let the screen catch up.
    const std::int64_t nextPos = lines.NextPos();
    if (onProgress && nextPos - shown_ >= 256 * 1024) {
        shown_ = nextPos;
        onProgress(nextPos);
    }
}

void SearchSink::Record(MessageRecord&& record)
{
    if (Full()) return;
    waiting_ = TableMessage(std::move(record));
    waiting_.srcFile = shared_.logPath;
    pending_ = true;
}

SearchResult SearchLogs(app::Shared& shared, const std::vector<std::string>& paths, std::string_view text,
                        const std::function<void(int target)>& onTarget, const std::function<void()>& onProgress)
{
    SearchResult result;
    const SearchText searchText(text);
    SearchSink sink(shared, searchText);
    if (onProgress) sink.onProgress = [&onProgress](std::int64_t) { onProgress(); };
    const std::unique_ptr<HostGrammar> grammar = MakeGrammar(shared.netSettings.hostType);
    for (std::size_t i = 0; i < paths.size() && !sink.Full(); ++i) {
        if (onTarget) onTarget(static_cast<int>(i));
        shared.logPath = paths[i];
        sink.NewTarget();
        // As the log read opens a log: a line costs at most what the reader
        // keeps of it, so a match lies within a line's first
        // app::textfile::kLogLineBytes bytes.
        LogReader reader;
        if (!reader.Open(paths[i])) {
            result.unreadable.push_back(paths[i]);
            continue;
        }
        if (!grammar) continue;
        if (ParseLog(reader, *grammar, shared, sink) == ParseEnd::ReadError) result.unreadable.push_back(paths[i]);
    }
    result.count = sink.Count();
    result.limit = sink.Full();
    return result;
}

} // namespace logread
