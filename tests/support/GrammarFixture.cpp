/*
 * Builds test logs as CP932 bytes with 1-based line offsets and runs a host's grammar over them,
 * gathering what the parser announces and records into a Parsed. The helpers then check the
 * message table, list items and pane text against expectations.
 */
#include "support/GrammarFixture.h"

#include "app/TextFile.h"
#include "ui/Cp932.h"
#include "ui/ListControl.h"

LogBytes::LogBytes(const std::vector<std::string>& lines, const std::string& lineEnd, bool endLast)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        offsets.push_back(End());
        bytes += ui::cp932::Encode(lines[i]);
        // With endLast false, only the last line goes without its line end.
        if (endLast || i + 1 < lines.size()) bytes += lineEnd;
    }
}

std::ostream& operator<<(std::ostream& os, const Found& f)
{
    os << "{" << f.pos << ", \"" << f.title << "\", " << f.kind << ", \"" << f.sender << "\", ";
    if (f.boardName) os << "\"" << *f.boardName << "\"";
    else os << "none";
    return os << "}";
}

namespace {

class CollectingSink : public logread::ParseSink {
public:
    explicit CollectingSink(Parsed& out) : out_(out) {}
    void AnnounceBoard(const std::string& item) override { out_.boards.push_back(item); }
    void Record(logread::MessageRecord&& r) override
    {
        std::optional<std::string> boardName;
        if (r.boardName) boardName = *r.boardName;
        out_.found.push_back({r.pos, r.title, r.kind, r.sender, boardName});
    }
    // Never full, so a parse never stops on the sink's account.
    bool Full() const override { return false; }

private:
    Parsed& out_;
};

}  // namespace

Parsed ParseWithHost(Shared& g, int host, const std::string& bytes, const std::string& folder)
{
    const std::string path = folder + "grammar.LOG";
    WriteBytes(path, bytes);
    Parsed out;
    textfile::LineReader reader;
    // A log that cannot be opened, or a host with no grammar, leaves end at its ReadError default
    // and nothing found.
    if (!reader.Open(path)) return out;
    CollectingSink sink(out);
    auto grammar = logread::MakeGrammar(host);
    if (grammar) out.end = logread::ParseLog(reader, *grammar, g, sink);
    return out;
}

void ExpectMessageTable(const Shared& g, const std::vector<Found>& expected)
{
    // The ASSERT ends the test before the loop could index past the table; the sender is never
    // compared.
    ASSERT_EQ(g.gMsgCount, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(g.gMsgPos[i], expected[i].pos) << i;
        EXPECT_EQ(g.gMsgTitle[i], expected[i].title) << i;
        EXPECT_EQ(g.gMsgKind[i], expected[i].kind) << i;
        if (expected[i].boardName) {
            EXPECT_EQ(g.gMsgBoardName[i], *expected[i].boardName) << i;
        }
    }
}

std::vector<std::string> ListItems(const ui::ListBox& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

std::string ShownLines(const std::vector<std::string>& lines, std::size_t from, std::size_t to)
{
    std::string text;
    // An empty range gives an empty string; to must not pass lines.size().
    for (std::size_t l = from; l < to; ++l) text += lines[l] + "\r\n";
    return text;
}
