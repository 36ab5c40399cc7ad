#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Shared.h"
#include "logread/LogParser.h"
#include "support/AppFixture.h"
#include "ui/Forward.h"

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

// Parses logs with the grammar of one host over its own shared values.
class HostGrammarTest : public ::testing::Test {
protected:
    explicit HostGrammarTest(int host) : host_(host) { g.gUnknownId = "????????"; }
    Parsed Parse(const LogBytes& log) { return ParseWithHost(g, host_, log.bytes, dir.path()); }

    TempDir dir;
    Shared g;

private:
    int host_;
};

// The message table after a read holds exactly the expected messages
// (the long board name only where one is expected).
void ExpectMessageTable(const Shared& g, const std::vector<Found>& expected);
// The items of a list.
std::vector<std::string> ListItems(const ui::ListBox& list);
// Lines [from, to), each followed by CR LF, as a message pane shows them.
std::string ShownLines(const std::vector<std::string>& lines, std::size_t from, std::size_t to);
