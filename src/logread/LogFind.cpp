#include "logread/LogFind.h"

#include <cstring>
#include <memory>

#include "app/TextFile.h"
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

bool SearchText::FoundIn(std::string_view raw) const
{
    if (!matchable_ || bytes_.size() > raw.size()) return false;
    if (bytes_.empty()) return true;
    const char* const begin = raw.data();
    const char* const end = begin + raw.size();
    std::size_t boundary = 0; // the first character boundary not yet passed
    for (const char* from = begin;;) {
        const void* hit = ::memmem(from, static_cast<std::size_t>(end - from), bytes_.data(), bytes_.size());
        if (!hit) return false;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - begin);
        while (boundary < at) boundary += ui::cp932::CharLength(raw, boundary);
        if (boundary == at) return true;
        from = begin + at + 1;
    }
}

void SearchSink::MainLine(std::string_view raw, std::int64_t nextPos)
{
    if (pending_ && text_.FoundIn(raw)) {
        ++count_;
        pending_ = false;
    }
    // Now and then let the screen catch up.
    if (onProgress && nextPos - shown_ >= 256 * 1024) {
        shown_ = nextPos;
        onProgress(nextPos);
    }
}

void SearchSink::Record(MessageRecord&& record)
{
    if (Full()) return;
    // A message waiting for its hit is replaced by the next one.
    StoreMessage(g_, count_, record);
    g_.gMsgSrcFile[static_cast<std::size_t>(count_)] = g_.gCurLogPath;
    pending_ = true;
}

SearchResult SearchLogs(Shared& g, const std::vector<std::string>& paths, std::string_view text,
                        const std::function<void(int target)>& onTarget, const std::function<void()>& onProgress)
{
    SearchResult result;
    const SearchText searchText(text);
    SearchSink sink(g, searchText);
    if (onProgress) sink.onProgress = [&onProgress](std::int64_t) { onProgress(); };
    const std::unique_ptr<HostGrammar> grammar = MakeGrammar(g.gHostType);
    for (std::size_t i = 0; i < paths.size() && !sink.Full(); ++i) {
        if (onTarget) onTarget(static_cast<int>(i));
        g.gCurLogPath = paths[i];
        sink.NewTarget();
        textfile::LineReader reader;
        if (!reader.Open(paths[i])) {
            result.unreadable.push_back(paths[i]);
            continue;
        }
        if (!grammar) continue;
        if (ParseLog(reader, *grammar, g, sink) == ParseEnd::ReadError) result.unreadable.push_back(paths[i]);
    }
    result.count = sink.Count();
    result.limit = sink.Full();
    return result;
}

} // namespace logread
