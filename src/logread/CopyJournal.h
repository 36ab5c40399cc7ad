#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/AppendJournal.h"
#include "app/Shared.h"
#include "logread/CutLines.h"

// What the append journal records of messages copied out of a log into
// files (a log cut, a mark), so that the bytes a copy appended can be made
// again when an interrupted one is settled: the log, the settings the copy
// reads (the host, its list headers, its end-of-read marker, its read mode)
// and, message by message, its file, where it starts and stops, its kind,
// whether its board entry line goes first, its title, its long board name,
// where the reader's pass that recorded it ended, whether the entry line
// goes again after it, where that pass began, how its copy begins, where
// the messages the pass recorded after it are shown from and whether its
// lines go out as the log has them (a message whose lines go out in the
// copy of another is not recorded). Never the copied text itself.
namespace logread {

// The journal's source lines of a copy from the log at logPath, made as the
// journal is written (while shared, logPath and items stand): a line at a
// time, whatever the number of messages.
app::SourceLines CopySourceLines(const app::Shared& shared, const std::string& logPath,
                                 const std::vector<CopyItem>& items);
// The same lines, all of them.
std::vector<std::vector<std::string>> CopySource(const app::Shared& shared, const std::string& logPath,
                                                 const std::vector<CopyItem>& items);

// Makes the copy of a record again, each message's bytes handed to emit
// with the index of its file, in the order of the copy; false when its
// source cannot be made sense of or the log cannot be read where it was.
bool RemakeCopy(const app::JournalRecord& record, const app::EmitAppended& emit);

} // namespace logread
