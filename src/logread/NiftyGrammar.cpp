#include "logread/NiftyGrammar.h"

#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/TitleLayout.h"
#include "ui/Cp932.h"

namespace logread {

std::unique_ptr<HostGrammar> MakeNiftyGrammar() { return std::make_unique<NiftyGrammar>(); }

namespace {

const std::string kOpenBracket = ui::cp932::Encode("＜");
// The heading of a title list, which is no conference room.
const std::string kTitleListHeading = ui::cp932::Encode("＜メッセージタイトル一覧＞");
const std::string kDataName = ui::cp932::Encode("データ名：");

// Most lines differ at their first bytes: no need to compare further.
bool StartsWith(std::string_view raw, const std::string& prefix)
{
    return raw.size() >= prefix.size() && raw[0] == prefix[0] && raw[1] == prefix[1] && raw.starts_with(prefix);
}

bool AllBlank(std::string_view bytes) { return bytes.find_first_not_of(' ') == std::string_view::npos; }

} // namespace

unsigned NiftyGrammar::TriggersOf(std::string_view raw)
{
    unsigned triggers = 0;
    if (IsBoardLine(raw)) triggers |= kBoardTrigger;
    // The date and time of a mail list line.
    if (ByteIs(raw, 52, ':') && ByteIs(raw, 46, '/') && ByteIs(raw, 43, '/')) triggers |= kMailTrigger;
    if (ByteIs(raw, 12, ' ') && ByteIs(raw, 6, '/') && ByteIs(raw, 21, ' ') && ByteIs(raw, 22, ' '))
        triggers |= kLayoutATrigger;
    if (ByteIs(raw, 8, ' ') && ByteIs(raw, 4, '/')) triggers |= kLayoutBTrigger;
    if (StartsWith(raw, kDataName)) triggers |= kSoftwareTrigger;
    return triggers;
}

void NiftyGrammar::Block(int phase, ParseContext& ctx)
{
    switch (phase) {
    case kPhaseBoardLine:
        if (triggers_ & kBoardTrigger) BoardLine(ctx);
        break;
    case kPhaseMail:
        if (triggers_ & kMailTrigger) Mail(ctx);
        break;
    case kPhaseBoardMessage:
        // A line may fit both layouts; each records.
        if (triggers_ & kLayoutATrigger) BoardMessage(ctx, kLayoutA);
        if ((triggers_ & kLayoutBTrigger) && !ctx.Full()) BoardMessage(ctx, kLayoutB);
        break;
    case kPhaseSoftware:
        if (triggers_ & kSoftwareTrigger) Software(ctx);
        break;
    default: break;
    }
}

bool NiftyGrammar::IsBoardLine(std::string_view raw)
{
    return StartsWith(raw, kOpenBracket) && !raw.starts_with(kTitleListHeading);
}

std::optional<std::string> NiftyGrammar::BoardField(std::string_view raw)
{
    // The name follows the first "＞" among characters 10 to 59; without
    // one it is whatever stands from character 61 on.
    const std::string line = app::DecodeField(raw);
    std::size_t at = 0; // byte offset of the character being looked at
    int character = 1;
    auto advance = [&] {
        if (at < line.size()) ui::cp932::NextCodePoint(line, at);
        ++character;
    };
    while (character < 10) advance();
    for (int i = 0; i < 50; ++i) {
        std::size_t next = at;
        if (at < line.size() && ui::cp932::NextCodePoint(line, next) == U'＞') break;
        advance();
    }
    advance();
    if (at >= line.size()) return std::nullopt;
    return app::PadRight(app::TrimBlanks(std::string_view(line).substr(at)), 8);
}

std::optional<std::string> NiftyGrammar::TakenBoard(std::string_view raw)
{
    if (!IsBoardLine(raw)) return std::nullopt;
    return BoardField(raw);
}

void NiftyGrammar::BoardLine(ParseContext& ctx)
{
    std::optional<std::string> field = TakenBoard(ctx.Current());
    if (field) AnnounceBoardField(ctx, std::move(*field));
}

void NiftyGrammar::Mail(ParseContext& ctx)
{
    const std::int64_t pos = ctx.lines.CurrentPos();
    ctx.lines.ReadInto(next_);
    const std::string_view line = ctx.Current();
    TitleFields fields;
    fields.id = app::DecodeField(app::BytesMid(line, 23, 8));
    fields.handle = app::DecodeField(app::BytesMid(line, 5, 16));
    fields.title = app::DecodeField(app::BytesMid(next_, 11));
    // Mail carries its own board field and leaves the running board as it is.
    RecordFixed(ctx, pos, kMail, fields, kMailBoardField);
}

void NiftyGrammar::BoardMessage(ParseContext& ctx, const ListLayout& layout)
{
    const std::int64_t pos = ctx.lines.CurrentPos();
    ctx.lines.ReadInto(next_);
    const std::string_view line = ctx.Current();
    TitleFields fields;
    fields.num = ZeroFill(TrimmedField(line, 1, layout.numBytes));
    fields.id = app::DecodeField(ByteScan(line, layout.idFrom, ' ', 8));
    fields.handle = app::DecodeField(app::BytesMid(line, layout.handleFrom, 16));
    // The replied-to number as logged, not zero-filled; a line that ends
    // inside it still gives a field of 7 bytes.
    const std::string_view replied = app::BytesMid(next_, 24, layout.repliedBytes);
    if (!AllBlank(replied)) fields.resp = app::PadRight(layout.respPrefix + app::DecodeField(replied), 7);
    fields.title = app::DecodeField(app::BytesMid(line, layout.titleFrom));
    RecordFixed(ctx, pos, kBoardResponse, fields);
}

void NiftyGrammar::Software(ParseContext& ctx)
{
    const std::int64_t pos = ctx.lines.CurrentPos();
    ctx.lines.ReadInto(next_);
    TitleFields fields;
    fields.id = app::DecodeField(app::BytesMid(next_, 11, 8));
    fields.title = app::DecodeField(app::BytesMid(ctx.Current(), 11)); // the data name
    RecordFixed(ctx, pos, kSoftware, fields);
}

} // namespace logread
