#include "support/GrammarFixture.h"

#include "app/TextFile.h"
#include "support/AppFixture.h"
#include "ui/Cp932.h"

LogBytes::LogBytes(const std::vector<std::string>& lines, const std::string& lineEnd, bool endLast)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        offsets.push_back(End());
        bytes += ui::cp932::Encode(lines[i]);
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
    if (!reader.Open(path)) return out;
    CollectingSink sink(out);
    auto grammar = logread::MakeGrammar(host);
    if (grammar) out.end = logread::ParseLog(reader, *grammar, g, sink);
    return out;
}
