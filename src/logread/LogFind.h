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

    bool Matchable() const { return matchable_; }
    std::size_t size() const { return bytes_.size(); }
    // Where the bytes of the text stand first in bytes from `from` on,
    // wherever that is in a line; npos when nowhere.
    std::size_t Find(std::string_view bytes, std::size_t from) const;
    // Whether byte `at` of a line starts a character. `boundary` is the
    // first boundary not yet passed; asking for later bytes of one line
    // goes on from it.
    static bool StartsCharacter(std::string_view raw, std::size_t at, std::size_t& boundary);
    // Whether the line holds the text.
    bool FoundIn(std::string_view raw) const;

private:
    std::string bytes_;
    bool matchable_ = true;
};

// Keeps the message recorded last waiting for its hit: it enters the
// message table (with its log) when a line read after it, and
// before the next record, holds the search text; the next record replaces
// it. A board line drops it, and so does the start of the next log. The
// table is emptied first.
class SearchSink : public ParseSink {
public:
    SearchSink(app::Shared& shared, const SearchText& text) : shared_(shared), text_(text) { shared_.messages.clear(); }

    void MainLine(const LineFlow& lines) override;
    void AnnounceBoard(const std::string&) override { pending_ = false; }
    void Record(MessageRecord&& record) override;
    void ReadEnded(const LineFlow& lines) override { EndPass(lines.NextPos()); }
    bool Full() const override { return Count() >= kMaxMessages; }

    // A new log starts: nothing waits for a hit.
    void NewTarget()
    {
        pending_ = false;
        hit_ = -1;
        searchedTo_ = 0;
        shown_ = 0;
    }
    int Count() const { return shared_.MessageCount(); }
    // Called now and then with the position read to in the current log.
    std::function<void(std::int64_t nextPos)> onProgress;

private:
    // Whether the line holds the text. The bytes after it are searched at
    // once, so that the lines up to the next place of the text cost nothing.
    bool Holds(const LineFlow& lines);
    // The message waiting is told where its pass ended.
    void EndPass(std::int64_t next)
    {
        if (pending_ && waiting_.passEnd == 0) waiting_.passEnd = next;
    }

    app::Shared& shared_;
    const SearchText& text_;
    bool pending_ = false;
    app::Message waiting_; // the message waiting for its hit
    // The offset of the first place of the text at or after the line last
    // searched from (-1: none up to searchedTo_, before which no place of
    // the text starts).
    std::int64_t hit_ = -1;
    std::int64_t searchedTo_ = 0;
    std::int64_t shown_ = 0;
};

// What a search over several logs found.
struct SearchResult {
    int count = 0;                       // messages found
    bool limit = false;                  // stopped at the limit
    std::vector<std::string> unreadable; // targets that could not be read (to their end)
};

// Searches the logs in turn for the text into the message table, each hit
// with its log (srcFile); logPath names each log as it is read.
// A log that cannot be read is skipped (what it gave so far stays); the
// search stops at the limit. onTarget(i) is called as log i starts.
SearchResult SearchLogs(app::Shared& shared, const std::vector<std::string>& paths, std::string_view text,
                        const std::function<void(int target)>& onTarget = {},
                        const std::function<void()>& onProgress = {});

} // namespace logread
