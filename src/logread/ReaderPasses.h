#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Shared.h"
#include "logread/ListHeaders.h"
#include "logread/LogParser.h"
#include "logread/MessageText.h"

// The passes of a host's reader over a log, made again from any line the
// main loop reads: a pass takes that line and whatever further lines its
// blocks read, and may take a board. A copy out of the log (a cut file, the
// mark file) ends only where a pass of the log's reading ends, so that the
// reader reads the copy as it read the log, and a cut file names its board
// again after a copy in which the reader takes another.
namespace logread {

class ReaderPasses {
public:
    // The settings of the reader (host, list headers, read mode) and the
    // log it reads; the log is opened on the first pass made.
    ReaderPasses(const app::Shared& shared, std::string logPath);
    ~ReaderPasses();
    ReaderPasses(const ReaderPasses&) = delete;
    ReaderPasses& operator=(const ReaderPasses&) = delete;

    // Whether the reader does more with the line than pass over it: a block
    // of some phase triggers on it (and may read further lines), or it is a
    // board line. Looks at no more than the line's first HeadBytes() bytes.
    // Never for 絵理香K版, whose copies no line ends.
    bool Acts(std::string_view head) const { return leads_.May(head) && Triggered(head); }
    std::size_t HeadBytes() const { return headBytes_; }

    struct Pass {
        std::int64_t end = 0; // where the line the main loop reads next begins
        // The running board field it leaves, when it announces a board or
        // sets the running board.
        std::optional<std::string> board;
        // What it read past the end of the log, where it reads to the end.
        PastEnd pastEnd;
    };
    // The pass the reader makes from the line that begins at the 1-based
    // position; none, with error() telling why, when the log cannot be read
    // there.
    std::optional<Pass> From(std::int64_t pos);
    const std::string& error() const { return error_; }

private:
    bool Triggered(std::string_view head) const;

    app::HostType host_;
    ListHeaderSet headers_; // BIG-Model and ピディウス
    LineLeads leads_;
    std::size_t headBytes_ = 0;
    app::Shared values_; // the reader's settings and running values
    std::unique_ptr<HostGrammar> grammar_;
    std::string path_;
    std::unique_ptr<LogReader> reader_; // once a pass is made
    bool begun_ = false;                // the grammar has begun a read
    std::string error_;
};

} // namespace logread
