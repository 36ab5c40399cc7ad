#include "support/GrammarFixture.h"

#include "ui/Cp932.h"

std::ostream& operator<<(std::ostream& os, const Found& f)
{
    return os << "{" << f.pos << ", \"" << f.title << "\", " << f.kind << ", \"" << f.sender << "\"}";
}

Log::Log(const std::vector<std::string>& lines, const std::string& lineEnd, bool endLast)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        offsets.push_back(static_cast<std::int64_t>(bytes.size()) + 1);
        bytes += ui::cp932::Encode(lines[i]);
        if (endLast || i + 1 < lines.size()) bytes += lineEnd;
    }
}

std::vector<std::int64_t> Log::Offsets(std::initializer_list<std::size_t> lines) const
{
    std::vector<std::int64_t> out;
    for (std::size_t line : lines) out.push_back(Offset(line));
    return out;
}

GrammarFixture::GrammarFixture() { g.gUnknownId = "????????"; }

CollectingSink GrammarFixture::ParseBytes(const std::string& bytes, logread::ParseEnd* end)
{
    WriteBytes(dir.path() + "t.LOG", bytes);
    textfile::LineReader reader;
    EXPECT_TRUE(reader.Open(dir.path() + "t.LOG"));
    CollectingSink sink;
    auto grammar = logread::MakeGrammar(g.gHostType);
    EXPECT_NE(grammar, nullptr);
    if (!grammar) return sink;
    logread::ParseEnd e = logread::ParseLog(reader, *grammar, g, sink);
    if (end) *end = e;
    return sink;
}
