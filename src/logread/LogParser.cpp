#include "logread/LogParser.h"

#include "logread/BigModelGrammar.h"

namespace logread {

bool LineFlow::ReadRaw(std::string_view& raw)
{
    std::int64_t offset;
    return reader_.Next(raw, offset);
}

bool LineFlow::NextMainLine()
{
    std::string_view raw;
    if (!ReadRaw(raw)) return false;
    current_.assign(raw);
    return true;
}

void LineFlow::ReadCurrent() { ReadInto(current_); }

void LineFlow::ReadInto(std::string& buffer)
{
    std::string_view raw;
    if (ReadRaw(raw)) {
        buffer.assign(raw);
        return;
    }
    exhausted_ = true;
    buffer.clear();
}

void LineFlow::Skip()
{
    std::string_view raw;
    if (!ReadRaw(raw)) exhausted_ = true;
}

std::unique_ptr<HostGrammar> MakeGrammar(int hostType)
{
    switch (hostType) {
    case 0: return std::make_unique<BigModelGrammar>();
    default: return nullptr;
    }
}

ParseEnd ParseLog(textfile::LineReader& reader, HostGrammar& grammar, Shared& g, ParseSink& sink)
{
    g.gCurBoard = g.gUnknownId;
    grammar.Begin(g);
    LineFlow lines(reader);
    ParseContext ctx{g, lines, sink};
    while (!sink.Full() && lines.NextMainLine()) {
        sink.MainLine(lines.Current(), lines.NextPos());
        // One pass may record more than one message: the limit holds at
        // every record, so the phases stop as soon as the sink is full.
        for (int phase = 1; phase <= kPhaseCount && !sink.Full(); ++phase) grammar.Phase(phase, ctx);
    }
    if (sink.Full()) return ParseEnd::Limit;
    return reader.ok() ? ParseEnd::EndOfFile : ParseEnd::ReadError;
}

void StoreMessage(Shared& g, int index, const MessageRecord& record)
{
    const auto need = static_cast<std::size_t>(index) + 1;
    if (g.gMsgPos.size() < need) {
        g.gMsgPos.resize(need);
        g.gMsgTitle.resize(need);
        g.gMsgKind.resize(need);
        g.gMsgBoardName.resize(need);
        g.gMsgSrcFile.resize(need);
    }
    const auto i = static_cast<std::size_t>(index);
    g.gMsgPos[i] = record.pos;
    g.gMsgTitle[i] = record.title;
    g.gMsgKind[i] = record.kind;
    if (record.boardName) g.gMsgBoardName[i] = *record.boardName;
}

void TableRecorder::Record(MessageRecord&& record)
{
    if (Full()) return;
    StoreMessage(g_, count_, record);
    ++count_;
    Recorded(record);
}

}  // namespace logread
