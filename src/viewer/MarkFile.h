#pragma once

#include <optional>
#include <string>

namespace app {
class AppendJournal;
struct Shared;
} // namespace app

// The mark file "TOMAL97.MRK" in the log folder: the messages the user
// marked, each copied in the host's own log syntax, so that the file reads
// back as a log of the host.
namespace viewer {

// The path of the mark file of the active network (the program folder when
// the network has no log folder).
std::string MarkFilePath(const app::Shared& shared);

// What stopped a mark: the log it could not read, or the mark file it could
// not write, and why.
struct MarkFailure {
    bool markFile = false;
    std::string path;
    std::string error;
};

// Appends message k of the message table, read from the log at logPath, to
// the mark file as one block (MarkBlock), written as the log cutter writes
// a message (logread::WriteMessageAsLog): the board entry line (BIG-Model
// always, the other hosts not for mail and telegrams), the lines of the
// pass that recorded it as the log has them (its list-header lines), the
// whole copied text as it stands in the log (what the viewer shows of it
// and what the reader took for it, on to its end line or to where the next
// message of its log begins), an empty line and, for ピディウス, "^". Where
// the reader recorded more than one message in a pass, the lines of the
// first begin the others: its block holds them too, as the viewer shows
// them, and reads back as all of them; a later one's block holds it alone,
// behind its list-header lines written again. The text streams from the
// log into
// the file, so a message of any size costs a fixed amount of memory. A
// write that fails, or a log that fails to be read, takes what was written
// of the block out of the mark file again (removes a mark file the mark
// made) where the file can be cut back; where it cannot, the piece stays,
// the failure says so, and with a journal the journal stays for the next
// settling to take it out on proof. (A block written whole whose sync then
// fails stays.) With a journal (holding no other operation) the mark is
// recorded in it before the first byte goes out and the record removed
// once the mark file is durable or the mark has failed, so a mark a crash
// or a power cut interrupts is undone when the journal is settled, and a
// mark file changed since is left as it is and named. Hosts 0 to 6;
// 絵理香K版 has no marks.
std::optional<MarkFailure> MarkMessage(const app::Shared& shared, int k, const std::string& logPath,
                                       app::AppendJournal* journal = nullptr);

} // namespace viewer
