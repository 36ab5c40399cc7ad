#pragma once

// What the grammar tests of the fixed-layout hosts share: a log written line
// by line as its host writes it, a parse into a collecting sink, and a read
// through the log chooser into the viewer.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/LogParser.h"
#include "network/HostTable.h"
#include "support/LogFixture.h"
#include "ui/Cp932.h"
#include "viewer/MessageViewer.h"

namespace hostlog {

// One message as a grammar records it.
struct Found {
    std::int64_t pos;
    std::string title;
    int kind;
    std::string sender;
    std::optional<std::string> boardName = std::nullopt; // none: no long board name is written
    bool operator==(const Found&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Found& f)
{
    os << "{" << f.pos << ", \"" << f.title << "\", " << f.kind << ", \"" << f.sender << "\"";
    if (f.boardName) os << ", \"" << *f.boardName << "\"";
    return os << "}";
}

// One element of the message table.
struct Row {
    std::int64_t pos;
    std::string title;
    int kind;
    bool operator==(const Row&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Row& r)
{
    return os << "{" << r.pos << ", \"" << r.title << "\", " << r.kind << "}";
}

class CollectingSink : public logread::ParseSink {
public:
    void AnnounceBoard(const std::string& item) override { boards.push_back(item); }
    void Record(logread::MessageRecord&& r) override
    {
        found.push_back({r.pos, r.title, r.kind, r.sender, r.boardName ? std::optional(*r.boardName) : std::nullopt});
    }
    bool Full() const override { return false; }
    std::vector<std::string> boards;
    std::vector<Found> found;
};

// A log written line by line (CP932), remembering where each line starts.
struct Log {
    explicit Log(const std::vector<std::string>& lines, const std::string& lineEnd = "\r\n", bool endLast = true)
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            offsets.push_back(static_cast<std::int64_t>(bytes.size()) + 1);
            bytes += ui::cp932::Encode(lines[i]);
            if (endLast || i + 1 < lines.size()) bytes += lineEnd;
        }
    }
    std::int64_t Offset(std::size_t line) const { return offsets.at(line); }
    std::int64_t End() const { return static_cast<std::int64_t>(bytes.size()) + 1; }
    std::string bytes;
    std::vector<std::int64_t> offsets;
};

// Parses raw log bytes with the grammar of a host.
inline CollectingSink Parse(app::HostType host, const std::string& bytes, app::Shared& shared,
                            logread::ParseEnd* end = nullptr)
{
    TempDir dir;
    WriteBytes(dir.path() + "t.LOG", bytes);
    shared.netSettings.hostType = host;
    if (shared.unknownBoardField.empty()) shared.unknownBoardField = "????????";
    app::textfile::LineReader reader;
    EXPECT_TRUE(reader.Open(dir.path() + "t.LOG"));
    CollectingSink sink;
    auto grammar = logread::MakeGrammar(host);
    EXPECT_NE(grammar, nullptr);
    if (!grammar) return sink;
    const logread::ParseEnd e = logread::ParseLog(reader, *grammar, shared, sink);
    if (end) *end = e;
    return sink;
}

inline CollectingSink Parse(app::HostType host, const std::vector<std::string>& lines, app::Shared& shared)
{
    return Parse(host, Log(lines).bytes, shared);
}

// Parses raw log bytes, expecting the read to reach the end of the file.
inline CollectingSink ParseToTheEnd(app::HostType host, const std::string& bytes, app::Shared& shared)
{
    logread::ParseEnd end;
    CollectingSink sink = Parse(host, bytes, shared, &end);
    EXPECT_EQ(end, logread::ParseEnd::EndOfFile);
    return sink;
}

// Parses logs of one host over shared values that stay from one parse to
// the next, as from one read to the next.
template <app::HostType Host>
class GrammarTest : public ::testing::Test {
protected:
    CollectingSink Parse(const Log& log) { return hostlog::Parse(Host, log.bytes, shared); }
    app::Shared shared;
};

// The fixed list part of a TitleLine, laid out by hand: the board field, a
// blank, then NUM, ID, HANDLE and RESP padded to 5, 8, 16 and 7 bytes with
// their separators, then the title.
inline std::string Title(const std::string& board, const std::string& num, const std::string& id,
                         const std::string& handle, const std::string& resp, const std::string& title)
{
    return board + " " + app::PadRight(num, 5) + "  " + app::PadRight(id, 8) + " " + app::PadRight(handle, 16) + " " +
           app::PadRight(resp, 7) + " " + title;
}

// Which lines are board lines of grammar G, and their board fields.
struct BoardCase {
    const char* line;
    bool board;
    const char* field;
};

template <class G>
void ExpectBoardLines(const std::vector<BoardCase>& cases)
{
    for (const BoardCase& c : cases) {
        const std::string raw = ui::cp932::Encode(c.line);
        EXPECT_EQ(G::IsBoardLine(raw), c.board) << c.line;
        if (c.board) {
            EXPECT_EQ(G::BoardField(raw), c.field) << c.line;
        }
    }
}

// A log of one message and the TitleLine it gives.
struct TitleCase {
    const char* what;
    std::vector<std::string> lines;
    std::string title;
};

inline void ExpectTitles(app::HostType host, const std::vector<TitleCase>& cases)
{
    for (const TitleCase& c : cases) {
        app::Shared shared;
        CollectingSink sink = Parse(host, c.lines, shared);
        ASSERT_EQ(sink.found.size(), 1u) << c.what;
        EXPECT_EQ(sink.found[0].title, c.title) << c.what;
    }
}

// A log of one message whose handle field is cut through a double-byte
// character: the TitleLine keeps the 16 raw bytes of the field, and the
// fields after it stay in their columns (RESP from byte 43).
inline void ExpectACutHandleKeepsTheColumns(app::HostType host, const std::vector<std::string>& lines,
                                            const std::string& handleBytes, const std::string& fromByte43)
{
    app::Shared shared;
    CollectingSink sink = Parse(host, lines, shared);
    ASSERT_EQ(sink.found.size(), 1u);
    const std::string title = ui::cp932::Encode(sink.found[0].title);
    EXPECT_EQ(title.substr(25, 16), handleBytes);
    EXPECT_EQ(title.substr(42), ui::cp932::Encode(fromByte43));
}

// The one message of the log starts at line `trigger`, whatever the line
// ends: the offset of that line, not one computed from a CR LF.
inline void ExpectTheMessageStartsAtItsLine(app::HostType host, const std::vector<std::string>& lines,
                                            std::size_t trigger)
{
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        app::Shared shared;
        const Log log(lines, lineEnd);
        CollectingSink sink = Parse(host, log.bytes, shared);
        ASSERT_EQ(sink.found.size(), 1u) << static_cast<int>(lineEnd[0]);
        EXPECT_EQ(sink.found[0].pos, log.Offset(trigger)) << static_cast<int>(lineEnd[0]);
    }
}

// Bytes that are no text at all, with the host's trigger lines and line
// ends strewn among them: the read ends at the end of the file, and every
// message starts inside it.
inline void ExpectArbitraryBytesToBeRead(app::HostType host, const std::vector<std::string>& triggers)
{
    std::string bytes;
    unsigned seed = static_cast<unsigned>(app::HostNumber(host)) * 7919u;
    for (int i = 0; i < 40000; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes += static_cast<char>(seed >> 16);
        if (i % 211 == 0) bytes += "\r\n" + ui::cp932::Encode(triggers[(seed >> 8) % triggers.size()]);
        if (i % 307 == 0) bytes += (seed & 1) ? "\n" : "\r";
    }
    app::Shared shared;
    CollectingSink sink = ParseToTheEnd(host, bytes, shared);
    EXPECT_FALSE(sink.found.empty());
    for (const Found& f : sink.found) EXPECT_LE(f.pos, static_cast<std::int64_t>(bytes.size()) + 1);
}

// A network of the host, active, reading its logs into the viewer.
class HostLogTest : public LogFixture {
protected:
    void Activate(app::HostType host)
    {
        ActivateNetwork(host);
        app->shared.netSettings.topMenuMark = network::hosts::DefaultEndOfReadMarker(host);
    }

    // Reads the log through the chooser; the viewer is then open.
    viewer::LogViewer& Read(const std::string& name, const std::vector<std::string>& lines)
    {
        WriteLog(name, lines);
        ReadLog(name);
        viewer::LogViewer* viewer = Viewer();
        EXPECT_NE(viewer, nullptr);
        return *viewer;
    }

    // The message table as read.
    std::vector<Row> Table() const
    {
        const app::Shared& shared = app->shared;
        std::vector<Row> table;
        for (const app::Message& m : shared.messages) table.push_back({m.pos, m.title, m.kind});
        return table;
    }

    // The message table holds what the grammar records: offsets, titles and
    // kinds, and the long board names where one is written.
    void ExpectTable(const std::vector<Found>& expected) const
    {
        std::vector<Row> rows;
        for (const Found& f : expected) rows.push_back({f.pos, f.title, f.kind});
        ASSERT_EQ(Table(), rows);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (expected[i].boardName) {
                EXPECT_EQ(app->shared.messages[i].boardName, *expected[i].boardName) << i;
            }
        }
    }

    static std::vector<std::string> Items(const ui::ListBox& list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }

    // The text the viewer shows for each message, in access order.
    static std::vector<std::string> ShownTexts(viewer::LogViewer& viewer)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < viewer.accessOrderCombo.ListCount(); ++i) {
            viewer.accessOrderCombo.select(i);
            texts.push_back(viewer.accessOrderPane.Text());
        }
        return texts;
    }

    // Lines from to to (indexes) of a log, as the viewer shows them.
    static std::string Shown(const std::vector<std::string>& lines, std::size_t from, std::size_t to)
    {
        std::string out;
        for (std::size_t i = from; i <= to; ++i) out += lines.at(i) + "\r\n";
        return out;
    }
};

} // namespace hostlog
