#include "logread/LogParser.h"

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
    // Straight into current_, which is then read a part at a time: the
    // reader stores a line's view as two halves, and a copy of the whole
    // view made right after (of a local, or into a struct for the sink)
    // makes the processor wait for both stores, on every line.
    if (!ReadRaw(current_, currentPos_)) return false;
    mainPos_ = currentPos_;
    owned_ = false;
    return true;
}

std::string_view LineFlow::Ahead() const
{
    const std::string_view rest = reader_.Buffered();
    return {current_.data(), static_cast<std::size_t>(rest.data() + rest.size() - current_.data())};
}

void LineFlow::ReadCurrent()
{
    std::string_view raw;
    if (ReadRaw(raw, currentPos_)) {
        own_.assign(raw);
    } else {
        PassedEnd();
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
    PassedEnd();
    buffer.clear();
}

void LineFlow::Skip()
{
    KeepCurrent();
    std::string_view raw;
    std::int64_t offset;
    if (!ReadRaw(raw, offset)) PassedEnd();
}

app::Message TableMessage(MessageRecord&& record)
{
    return app::Message{record.pos,
                        std::move(record.title),
                        record.kind,
                        record.boardName ? *record.boardName : std::string(),
                        {},
                        record.passStart,
                        0};
}

void TableRecorder::Record(MessageRecord&& record)
{
    if (Full()) return;
    // Before the record's title moves into the table.
    Recorded(record);
    shared_.messages.push_back(TableMessage(std::move(record)));
    ++count_;
    passOpen_ = true;
}

void TableRecorder::EndPass(std::int64_t next)
{
    // The messages of the pass are the last ones, the only ones not told
    // where their pass ends.
    for (auto m = shared_.messages.rbegin(); m != shared_.messages.rend() && m->passEnd == 0; ++m) m->passEnd = next;
    passOpen_ = false;
}

} // namespace logread
