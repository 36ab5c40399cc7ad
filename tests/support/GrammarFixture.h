#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "logread/LogParser.h"
#include "support/AppFixture.h"

// What a grammar found in a log, without the viewer: the records and the
// announced board items.
struct Found {
    std::int64_t pos;
    std::string title;
    int kind;
    std::string sender;
    bool operator==(const Found&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Found& f);

class CollectingSink : public logread::ParseSink {
public:
    void AnnounceBoard(const std::string& item) override { boards.push_back(item); }
    void Record(logread::MessageRecord&& r) override { found.push_back({r.pos, r.title, r.kind, r.sender}); }
    bool Full() const override { return false; }
    std::vector<std::string> boards;
    std::vector<Found> found;
};

// A log written line by line (UTF-8 lines as CP932), remembering where each
// line starts.
struct Log {
    Log(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n", bool endLast = true);
    std::int64_t Offset(std::size_t line) const { return offsets.at(line); }
    std::vector<std::int64_t> Offsets(std::initializer_list<std::size_t> lines) const;
    // The position just past the last byte.
    std::int64_t End() const { return static_cast<std::int64_t>(bytes.size()) + 1; }
    std::string bytes;
    std::vector<std::int64_t> offsets;
};

// Runs the grammar of gHostType over logs written into a temporary folder.
class GrammarFixture : public ::testing::Test {
protected:
    GrammarFixture();
    CollectingSink Parse(const Log& log, logread::ParseEnd* end = nullptr) { return ParseBytes(log.bytes, end); }
    CollectingSink ParseBytes(const std::string& bytes, logread::ParseEnd* end = nullptr);

    TempDir dir;
    Shared g;
};
