#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/AppendJournal.h"
#include "app/Shared.h"

// What the append journal records of messages copied out of a log into
// files (a log cut, a mark), so that the bytes a copy appended can be made
// again when an interrupted one is settled: the log, the settings the copy
// reads (the host, its list headers, its end-of-read marker) and, message
// by message, its file, where it starts and stops, its kind, whether its
// board entry line goes first, its title and its long board name. Never the
// copied text itself.
namespace logread {

// One message of a copy: the file it goes to (its index in the journal's
// appends), the message and where its copy stops (0: no stop).
struct CopyItem {
    std::size_t file = 0;
    const app::Message* message = nullptr;
    std::int64_t stopAt = 0;
    bool entryLine = false;
};

// The journal's source lines of a copy from the log at logPath.
std::vector<std::vector<std::string>> CopySource(const app::Shared& shared, const std::string& logPath,
                                                 const std::vector<CopyItem>& items);

// Makes the copy of a record again, each message's bytes handed to emit
// with the index of its file, in the order of the copy; false when its
// source cannot be made sense of or the log cannot be read where it was.
bool RemakeCopy(const app::JournalRecord& record, const app::EmitAppended& emit);

} // namespace logread
