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

bool AllBlank(std::string_view bytes) { return bytes.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

void NiftyGrammar::Phase(int phase, ParseContext& ctx)
{
    switch (phase) {
    case kPhaseBoardLine: BoardLine(ctx); break;
    case kPhaseMail: Mail(ctx); break;
    case kPhaseBoardMessage:
        // A line may fit both layouts; each records.
        BoardMessageA(ctx);
        if (!ctx.Full()) BoardMessageB(ctx);
        break;
    case kPhaseSoftware: Software(ctx); break;
    default: break;
    }
}

bool NiftyGrammar::IsBoardLine(std::string_view raw)
{
    return raw.starts_with(kOpenBracket) && !raw.starts_with(kTitleListHeading);
}

std::optional<std::string> NiftyGrammar::BoardField(std::string_view raw)
{
    // The name follows the first "＞" among characters 10 to 59; without
    // one it is whatever stands from character 61 on.
    const std::string line = DecodeField(raw);
    std::size_t at = 0;  // byte offset of the character being looked at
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
    return PadRight(TrimBlanks(std::string_view(line).substr(at)), 8);
}

void NiftyGrammar::BoardLine(ParseContext& ctx)
{
    if (!IsBoardLine(ctx.Current())) return;
    std::optional<std::string> field = BoardField(ctx.Current());
    if (!field) return;
    ctx.g.gCurBoard = std::move(*field);
    ctx.AnnounceBoard(ctx.g.gCurBoard);
}

void NiftyGrammar::Mail(ParseContext& ctx)
{
    // The date and time of a mail list line.
    const std::string_view trigger = ctx.Current();
    if (!ByteIs(trigger, 52, ':') || !ByteIs(trigger, 46, '/') || !ByteIs(trigger, 43, '/')) return;
    const std::int64_t pos = ctx.lines.CurrentPos();
    ctx.lines.ReadInto(next_);
    const std::string_view line = ctx.Current();
    const std::string id = DecodeField(BytesMid(line, 23, 8));
    MessageRecord record;
    record.pos = pos;
    record.title = FixedTitleLine(kMailField, "", id, DecodeField(BytesMid(line, 5, 16)), "",
                                  DecodeField(BytesMid(next_, 11)));
    record.kind = kMail;
    record.sender = TrimBlanks(id);
    ctx.Record(std::move(record));
}

void NiftyGrammar::BoardMessageA(ParseContext& ctx)
{
    const std::string_view trigger = ctx.Current();
    if (!ByteIs(trigger, 12, ' ') || !ByteIs(trigger, 6, '/') || !ByteIs(trigger, 21, ' ') ||
        !ByteIs(trigger, 22, ' '))
        return;
    const std::int64_t pos = ctx.lines.CurrentPos();
    ctx.lines.ReadInto(next_);
    const std::string_view line = ctx.Current();
    const std::string id = DecodeField(BytesToBlank(line, 13, 8));
    const std::string_view replied = BytesMid(next_, 24, 5);
    MessageRecord record;
    record.pos = pos;
    record.title = FixedTitleLine(ctx.g.gCurBoard, ZeroFill(TrimBlanks(DecodeField(BytesMid(line, 1, 5))), 5), id,
                                  DecodeField(BytesMid(line, 23, 16)),
                                  AllBlank(replied) ? std::string() : "Re" + DecodeField(replied),
                                  DecodeField(BytesMid(line, 40)));
    record.kind = kBoardResponse;
    record.sender = TrimBlanks(id);
    ctx.Record(std::move(record));
}

void NiftyGrammar::BoardMessageB(ParseContext& ctx)
{
    const std::string_view trigger = ctx.Current();
    if (!ByteIs(trigger, 8, ' ') || !ByteIs(trigger, 4, '/')) return;
    const std::int64_t pos = ctx.lines.CurrentPos();
    ctx.lines.ReadInto(next_);
    const std::string_view line = ctx.Current();
    const std::string id = DecodeField(BytesToBlank(line, 11, 8));
    const std::string_view replied = BytesMid(next_, 24, 3);
    MessageRecord record;
    record.pos = pos;
    record.title = FixedTitleLine(ctx.g.gCurBoard, ZeroFill(TrimBlanks(DecodeField(BytesMid(line, 1, 3))), 5), id,
                                  DecodeField(BytesMid(line, 21, 16)),
                                  AllBlank(replied) ? std::string() : "Re00" + DecodeField(replied),
                                  DecodeField(BytesMid(line, 39)));
    record.kind = kBoardResponse;
    record.sender = TrimBlanks(id);
    ctx.Record(std::move(record));
}

void NiftyGrammar::Software(ParseContext& ctx)
{
    if (!ctx.Current().starts_with(kDataName)) return;
    const std::int64_t pos = ctx.lines.CurrentPos();
    ctx.lines.ReadInto(next_);
    const std::string id = DecodeField(BytesMid(next_, 11, 8));
    MessageRecord record;
    record.pos = pos;
    record.title = FixedTitleLine(ctx.g.gCurBoard, "", id, "", "", DecodeField(BytesMid(ctx.Current(), 11)));
    record.kind = kSoftware;
    record.sender = TrimBlanks(id);
    ctx.Record(std::move(record));
}

}  // namespace logread
