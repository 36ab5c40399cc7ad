#include "logread/LogParser.h"

#include "logread/Grammars.h"

namespace logread {

bool LineFlow::ReadRaw(std::string_view& raw, std::int64_t& offset) { return reader_.Next(raw, offset); }

void LineFlow::KeepCurrent()
{
    if (owned_) return;
    own_.assign(current_);
    current_ = own_;
    owned_ = true;
}

bool LineFlow::NextMainLine()
{
    std::string_view raw;
    if (!ReadRaw(raw, currentPos_)) return false;
    current_ = raw;
    owned_ = false;
    return true;
}

void LineFlow::ReadCurrent()
{
    std::string_view raw;
    if (ReadRaw(raw, currentPos_)) {
        own_.assign(raw);
    } else {
        exhausted_ = true;
        currentPos_ = NextPos();
        own_.clear();
    }
    current_ = own_;
    owned_ = true;
}

void LineFlow::ReadInto(std::string& buffer)
{
    KeepCurrent();
    std::string_view raw;
    std::int64_t offset;
    if (ReadRaw(raw, offset)) {
        buffer.assign(raw);
        return;
    }
    exhausted_ = true;
    buffer.clear();
}

void LineFlow::Skip()
{
    KeepCurrent();
    std::string_view raw;
    std::int64_t offset;
    if (!ReadRaw(raw, offset)) exhausted_ = true;
}

std::unique_ptr<HostGrammar> MakeGrammar(int hostType)
{
    switch (hostType) {
    case 0: return MakeBigModelGrammar();
    case 1: return MakePidiusGrammar();
    case 2: return MakeKtbbsGrammar();
    case 3: return MakeRtbbsGrammar();
    case 4: return MakeVsGrammar();
    case 5: return MakeNiftyGrammar();
    case 6: return MakeMashGrammar();
    case 7: return MakeErikaKGrammar();
    default: return nullptr;
    }
}

void StoreMessage(app::Shared& g, int index, const MessageRecord& record)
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

} // namespace logread
