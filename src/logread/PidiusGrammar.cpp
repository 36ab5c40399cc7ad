#include "logread/PidiusGrammar.h"

#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/TitleLayout.h"

namespace logread {

std::unique_ptr<HostGrammar> MakePidiusGrammar() { return std::make_unique<PidiusGrammar>(); }

void PidiusGrammar::Begin(const app::Shared& shared) { headers_ = HeaderSet(shared); }

ListHeaderSet PidiusGrammar::HeaderSet(const app::Shared& shared)
{
    ListHeaderSet headers;
    headers.Load(shared.netSettings.listHeader, 5, ";");
    return headers;
}

std::string PidiusGrammar::BoardField(std::string_view raw)
{
    // The symbol runs from character 2 to the first blank.
    return ScannedBoardField(raw, 2, U' ');
}

void PidiusGrammar::Block(int phase, ParseContext& ctx)
{
    switch (phase) {
    case kPhaseBoardLine: BoardLine(ctx); break;
    case kPhaseMail: Mail(ctx); break;
    case kPhaseTelegram: Telegram(ctx); break;
    case kPhaseArticle: Article(ctx, kBoardArticle); break;
    case kPhaseResponse: Article(ctx, kBoardResponse); break;
    case kPhaseSoftware: Software(ctx); break;
    default: break;
    }
}

void PidiusGrammar::BoardLine(ParseContext& ctx)
{
    if (!IsBoardLine(ctx.Current())) return;
    ctx.shared.currentBoardField = BoardField(ctx.Current());
    ctx.AnnounceBoard(";" + ctx.shared.currentBoardField);
}

void PidiusGrammar::Mail(ParseContext& ctx)
{
    if (!headers_.Starts(ctx.Current(), kMail)) return;
    // Later messages carry the mail field even when this one is not recorded.
    ctx.shared.currentBoardField = kMailBoardField;
    ctx.lines.ReadCurrent(); // the ruler
    const std::int64_t pos = ctx.lines.NextPos();
    ctx.lines.ReadCurrent();
    ctx.lines.ReadInto(titleLine_);
    const std::string_view list = ctx.Current();
    if (!ByteIs(list, 7, ' ')) return;
    TitleFields fields;
    fields.id = app::DecodeField(app::BytesMid(list, 33, 8));
    fields.title = app::DecodeField(app::BytesMid(titleLine_, 11));
    RecordTitle(ctx, pos, FixedTitleLine(ctx.shared.currentBoardField, fields), kMail, fields.id);
}

void PidiusGrammar::Telegram(ParseContext& ctx)
{
    if (!headers_.Starts(ctx.Current(), kTelegram)) return;
    ctx.shared.currentBoardField = kTelegramBoardField;
    ctx.lines.ReadCurrent(); // the ruler
    ctx.lines.ReadCurrent();
    const std::int64_t pos = ctx.lines.NextPos();
    ctx.lines.ReadInto(titleLine_);
    const std::string_view list = ctx.Current();
    TitleFields fields;
    // The number (at most 3 bytes), right-aligned in its five bytes.
    const std::string number = app::TrimBlanks(app::DecodeField(app::BytesMid(list, 1, 3)));
    fields.num = std::string(static_cast<std::size_t>(5 - app::SjisLength(number)), ' ') + number;
    fields.id = app::DecodeField(app::BytesMid(list, 5, 8));
    fields.handle = app::DecodeField(app::BytesMid(list, 14, 16));
    fields.title = app::DecodeField(app::BytesMid(titleLine_, 3));
    RecordTitle(ctx, pos, FixedTitleLine(kTelegramBoardField, fields), kTelegram, fields.id);
}

void PidiusGrammar::Article(ParseContext& ctx, int kind)
{
    if (!headers_.Starts(ctx.Current(), kind)) return;
    ctx.lines.ReadCurrent(); // the ruler
    ctx.lines.ReadCurrent();
    std::int64_t pos = ctx.lines.NextPos();
    // The list line is the first one with a blank at byte 6, taking the
    // lines two at a time.
    if (!ByteIs(ctx.Current(), 6, ' ')) {
        do {
            ctx.lines.ReadCurrent();
            ctx.lines.ReadCurrent();
        } while (!ByteIs(ctx.Current(), 6, ' ') && !ctx.lines.Exhausted());
        pos = ctx.lines.NextPos();
    }
    const std::string_view list = ctx.Current();
    if (IsBoardLine(list)) {
        // A board line ends the run: the board changes, unannounced.
        ctx.shared.currentBoardField = BoardField(list);
        return;
    }
    if (!ByteIs(list, 7, ' ')) return;
    RecordTitle(ctx, pos, ctx.shared.currentBoardField + " " + app::DecodeField(list), kind,
                app::DecodeField(app::BytesMid(list, 8, 8)));
}

void PidiusGrammar::Software(ParseContext& ctx)
{
    if (!headers_.Starts(ctx.Current(), kSoftware)) return;
    ctx.lines.ReadCurrent(); // the ruler
    std::int64_t pos = ctx.lines.NextPos();
    ctx.lines.ReadCurrent();
    // The list line is the first one with a blank at byte 6; once lines
    // were passed over, the message starts after it.
    if (!ByteIs(ctx.Current(), 6, ' ')) {
        do {
            ctx.lines.ReadCurrent();
        } while (!ByteIs(ctx.Current(), 6, ' ') && !ctx.lines.Exhausted());
        pos = ctx.lines.NextPos();
    }
    if (IsBoardLine(ctx.Current())) {
        ctx.shared.currentBoardField = BoardField(ctx.Current());
        return;
    }
    if (!ByteIs(ctx.Current(), 7, ' ')) return;
    ctx.lines.ReadInto(titleLine_);
    const std::string_view list = ctx.Current();
    TitleFields fields;
    fields.num = app::DecodeField(app::BytesMid(list, 1, 5));
    fields.id = app::DecodeField(app::BytesMid(list, 31, 8));
    fields.title = app::DecodeField(app::BytesMid(titleLine_, 6));
    RecordTitle(ctx, pos, FixedTitleLine(ctx.shared.currentBoardField, fields), kSoftware, fields.id);
}

void PidiusGrammar::RecordTitle(ParseContext& ctx, std::int64_t pos, std::string title, int kind, std::string sender)
{
    MessageRecord record;
    record.pos = pos;
    record.title = std::move(title);
    record.kind = kind;
    record.sender = std::move(sender); // as cut, blanks and all
    ctx.Record(std::move(record));
}

} // namespace logread
