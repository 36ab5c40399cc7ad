#pragma once

#include <string>

namespace app {
class Application;
}

// The last-read pointer (".POT") of the active network: the name of the log
// read last and the number of messages it held, one CP932 line: the name
// padded with blanks to 257 bytes, then the count in decimal.
namespace logread {

inline constexpr int kPointerNameBytes = 257;

// After a read of count messages (count above 0) of the log named as the
// user typed it: takes the previous pointer (its log name and count),
// writes the new one, and returns the access-order index to select first:
// the first message new since the last read of the same log, its last
// message when nothing was added, else 0.
int UpdateLastReadPointer(app::Application& app, const std::string& logName, int count);

// The count field of a pointer line (bytes 258 on, blanks around it
// allowed): its leading digits; 0 when there are none or the number is
// beyond any count a read can store.
int PointerCount(const std::string& field);

} // namespace logread
