#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "logread/LogParser.h"

// A log written line by line as CP932 bytes, remembering where each line
// starts (1-based offsets, as the message table keeps them).
struct LogBytes {
    explicit LogBytes(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n",
                      bool endLast = true);
    std::int64_t Offset(std::size_t line) const { return offsets.at(line); }
    // The position just past the last byte.
    std::int64_t End() const { return static_cast<std::int64_t>(bytes.size()) + 1; }
    std::string bytes;
    std::vector<std::int64_t> offsets;
};

// One message as a grammar records it.
struct Found {
    std::int64_t pos;
    std::string title;
    int kind;
    std::string sender;
    std::optional<std::string> boardName;  // none: the long name is not written
    bool operator==(const Found&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Found& f);

// What one parse found: the board-list items and the messages, in order.
struct Parsed {
    std::vector<std::string> boards;
    std::vector<Found> found;
    logread::ParseEnd end = logread::ParseEnd::ReadError;
};

// Parses the bytes with the grammar of the host, as a log read does, over
// the shared values g (gCurBoard, gCurBoardName, ... as the read leaves
// them); the log is written into the folder first.
Parsed ParseWithHost(Shared& g, int host, const std::string& bytes, const std::string& folder);
