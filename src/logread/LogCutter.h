#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Shared.h"
#include "logread/CopyJournal.h"
#include "logread/MessageFiles.h"

namespace app {
class Application;
} // namespace app

// The log cutter: every message of the read log, in log order, goes to the
// end of the file of its board in the network's cut folder
// ("LOGCUT/<network>/<code>.LOG"), written as a log of the host that the
// reader can read back as the log was read, and that later cuts append to:
// a new file begins with the board entry line, and a file whose name two
// codes share (CutFileName) names the board before a message of a board it
// is not on, or may not be on; each message holds what the viewer shows of
// it and what the reader took for it, on to its end line or to where the
// next message of the log begins; a message at the end of a log that ends
// inside a block of the reader is followed by what the reader read past
// the end; and a message that leaves the reader on another board is
// followed by the file's board entry line again. So every file ends under
// the board of its last message, with no block of the reader open.
namespace logread {

// The cut folder of the active network, ending in "/".
std::string CutFolder(const app::Shared& shared);

// The file name of a board code: the code and ".LOG", with "/" and control
// characters made "_" so that every file stays inside the cut folder.
std::string CutFileName(std::string_view code);

// What stopped a cut: the log, folder or file it could not use.
struct CutFailure {
    std::string path;
    std::string error;
    bool beforeAnyWrite = false; // refused by the plan: nothing was written
};

// Where each message of a cut goes, and every file the cut appends to with
// its length before the cut: all known before the first write.
struct CutPlan {
    MessageFiles files;              // in the order of their first messages
    std::vector<std::size_t> fileOf; // the file of each message's own copy
    // Per message, in log order: its file, where its copy stops (where the
    // next message the reader found begins), whether the board entry line
    // goes before it (it begins a new file, or the file is on another
    // board, or may be: a name two codes share) and how its copy begins: a
    // message the reader recorded in the pass of the one before goes out in
    // that one's copy, in its file, which holds what the viewer shows of it
    // (CopyLead::WithTheFirst, where that is its own board's file too);
    // where it belongs in another board's file, it is copied alone into
    // that file as well (CopyLead::Alone), so each message of the read
    // stands in its own board's file.
    std::vector<CopyItem> items;
};
CutPlan PlanCut(const app::Shared& shared, int count);

// Cuts messages 0 to count - 1 of the message table, read from the log loaded,
// into the cut folder, message by message through a reader that keeps a
// bounded part of a line: a long line goes over in pieces, and the files'
// buffers go out together, whole messages at a time, whenever they pass a
// small size, so the cut costs a fixed amount of memory whatever the log.
// progress(i) is called now and then with the messages done. On a failure
// the cut stops there, naming what failed; the whole messages written
// before stay. With a journal (holding no other operation) the cut is
// recorded in it before the first write, every file it appends to with its
// length before, and the record removed once the files are durable or the
// cut has stopped: a cut a crash or a power cut interrupts is undone file
// by file when the journal is settled, each file cut back on proof that
// what it holds past its length before is what the cut appended, a file
// changed since left as it is and named (MessageFiles).
std::optional<CutFailure> CutLog(const app::Shared& shared, int count,
                                 const std::function<void(int done)>& progress = {},
                                 app::AppendJournal* journal = nullptr);

// The main window's log cutter: asks first, settles what an interrupted
// operation left, cuts through the program's journal with the hourglass
// and the progress bar, tells of a failure.
void CutReadLog(app::Application& app);

} // namespace logread
