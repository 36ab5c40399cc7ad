#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Shared.h"
#include "logread/LogParser.h"

// The search over several logs: each log is split into messages by the
// host's grammar, as a read does, and a message is taken when a line that
// the main loop reads after it (and before the next message or board line)
// holds the search text.
namespace logread {

// A search text as CP932 bytes. It matches characters: a hit starts on a
// character boundary of the line ("A" is not found inside "ア", 0x83 0x41),
// letter case and full-width forms differ. A text with a character CP932
// cannot hold matches nothing.
class SearchText {
public:
    explicit SearchText(std::string_view utf8);
    bool FoundIn(std::string_view raw) const;

private:
    std::string bytes_;
    bool matchable_ = true;
};

// Records every message at the count of found messages; the count moves on
// only when a line read after the record holds the search text. A board
// line drops the message waiting for its hit, and so does the start of the
// next log.
class SearchSink : public ParseSink {
public:
    SearchSink(Shared& g, const SearchText& text) : g_(g), text_(text) {}

    void MainLine(std::string_view raw, std::int64_t nextPos) override;
    void AnnounceBoard(const std::string&) override { pending_ = false; }
    void Record(MessageRecord&& record) override;
    bool Full() const override { return count_ >= kMaxMessages; }

    // A new log starts: nothing waits for a hit.
    void NewTarget()
    {
        pending_ = false;
        shown_ = 0;
    }
    int Count() const { return count_; }
    // Called now and then with the position read to in the current log.
    std::function<void(std::int64_t nextPos)> onProgress;

private:
    Shared& g_;
    const SearchText& text_;
    int count_ = 0;
    bool pending_ = false;
    std::int64_t shown_ = 0;
};

// What a search over several logs found.
struct SearchResult {
    int count = 0;                       // messages found (gMsgCount)
    bool limit = false;                  // stopped at the limit
    std::vector<std::string> unreadable; // targets that could not be read (to their end)
};

// Searches the logs in turn for the text into the message table, each hit
// with its log in gMsgSrcFile; gCurLogPath names each log as it is read.
// A log that cannot be read is skipped (what it gave so far stays); the
// search stops at the limit. onTarget(i) is called as log i starts.
SearchResult SearchLogs(Shared& g, const std::vector<std::string>& paths, std::string_view text,
                        const std::function<void(int target)>& onTarget = {},
                        const std::function<void()>& onProgress = {});

} // namespace logread
