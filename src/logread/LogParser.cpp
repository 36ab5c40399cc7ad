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
    std::string_view raw;
    if (!ReadRaw(raw, currentPos_)) return false;
    current_ = raw;
    owned_ = false;
    return true;
}

MainLineRead LineFlow::MainRead() const
{
    const std::string_view rest = reader_.Buffered();
    const std::string_view ahead(current_.data(),
                                 static_cast<std::size_t>(rest.data() + rest.size() - current_.data()));
    return {current_, currentPos_, NextPos(), ahead};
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

app::Message TableMessage(const MessageRecord& record)
{
    return app::Message{
        record.pos, record.title, record.kind, record.boardName ? *record.boardName : std::string(), {}};
}

void TableRecorder::Record(MessageRecord&& record)
{
    if (Full()) return;
    g_.gMessages.push_back(TableMessage(record));
    ++count_;
    Recorded(record);
}

} // namespace logread
