/*
 * Parses BIG-Model logs phase by phase. Begin loads the network's eight list headers and its read
 * mode, and Phase hands a line that may start a header to Block. Each block then reads the info
 * line after its header and records it as a MessageRecord titled with a board field. That board
 * field lives in ctx.shared: BoardLine sets it, Mail and Telegram overwrite it with fixed fields,
 * and Article reads it. Begin must run before any phase so that headers_ and sysop_ hold this
 * network's settings.
 */
#include "logread/BigModelGrammar.h"

#include "app/Sjis.h"
#include "logread/TitleLayout.h"
#include "ui/Cp932.h"

namespace logread {

std::unique_ptr<HostGrammar> MakeBigModelGrammar() { return std::make_unique<BigModelGrammar>(); }

namespace {

constexpr const char* kAnswerField = "質問回答";

} // namespace

void BigModelGrammar::Begin(const app::Shared& shared)
{
    headers_ = HeaderSet(shared);
    // Only a read mode of exactly 1 counts as sysop, and in that mode Article never skips lines.
    sysop_ = shared.netSettings.readModeSysop == 1;
}

ListHeaderSet BigModelGrammar::HeaderSet(const app::Shared& shared)
{
    ListHeaderSet headers;
    headers.Load(shared.netSettings.listHeader, 8, "\"");
    return headers;
}

bool BigModelGrammar::IsBoardLine(std::string_view raw) { return raw.starts_with("\";"); }

std::string BigModelGrammar::BoardField(std::string_view raw)
{
    // The symbol runs from character 3 to the next double quote.
    return ScannedBoardField(raw, 3, U'"');
}

// A phase with no block here falls to the default case and does nothing.
void BigModelGrammar::Block(int phase, ParseContext& ctx)
{
    switch (phase) {
    case kPhaseBoardLine: BoardLine(ctx); break;
    case kPhaseMail: Mail(ctx); break;
    case kPhaseTelegram: Telegram(ctx); break;
    case kPhaseArticle: Article(ctx, kBoardArticle); break;
    case kPhaseResponse: Article(ctx, kBoardResponse); break;
    case kPhaseSoftware: Article(ctx, kSoftware); break;
    case kPhaseSoftwareResponse: Article(ctx, kSoftwareResponse); break;
    case kPhaseQuestion: Article(ctx, kQuestion); break;
    case kPhaseAnswer: Article(ctx, kAnswer); break;
    default: break;
    }
}

void BigModelGrammar::BoardLine(ParseContext& ctx)
{
    if (!IsBoardLine(ctx.Current())) return;
    ctx.shared.currentBoardField = BoardField(ctx.Current());
    // The announced name is the field with its ';' put back in front.
    ctx.AnnounceBoard(";" + ctx.shared.currentBoardField);
}

void BigModelGrammar::RecordInfoLine(ParseContext& ctx, std::int64_t pos, const std::string& boardField, int kind)
{
    const std::string_view info = ctx.Current();
    MessageRecord record;
    record.pos = pos;
    // The title is the board field, a blank, and the whole info line decoded.
    record.title = boardField + " " + ui::cp932::Decode(info);
    record.kind = kind;
    // The sender comes from the raw info line's bytes, not from the decoded title.
    record.sender = app::DecodeField(app::BytesMid(info, 26, 8));
    ctx.Record(std::move(record));
}

void BigModelGrammar::Mail(ParseContext& ctx)
{
    if (!Starts(ctx.Current(), kMail)) return;
    // The position is taken before ReadCurrent, so it is where the info line starts, not the
    // header line.
    const std::int64_t pos = ctx.lines.NextPos();
    ctx.lines.ReadCurrent();
    ctx.lines.Skip();
    ctx.lines.ReadInto(buffer_);
    // A mail is recorded only when the line ReadInto fills is empty; otherwise no record is made
    // and the board field stays unchanged.
    if (!buffer_.empty()) return;
    ctx.shared.currentBoardField = kMailBoardField;
    RecordInfoLine(ctx, pos, ctx.shared.currentBoardField, kMail);
}

void BigModelGrammar::Telegram(ParseContext& ctx)
{
    if (!Starts(ctx.Current(), kTelegram)) return;
    const std::int64_t pos = ctx.lines.NextPos();
    // A telegram is recorded from the line right after its header, with no empty-line check.
    ctx.lines.ReadCurrent();
    ctx.shared.currentBoardField = kTelegramBoardField;
    RecordInfoLine(ctx, pos, ctx.shared.currentBoardField, kTelegram);
}

bool BigModelGrammar::Skipped(std::string_view raw, int kind)
{
    // Byte 35 counts as not blank on a line too short to have one.
    if (!ByteIs(raw, 19, ':') || ByteIs(raw, 35, ' ')) return false;
    // For kinds below kSoftware, a ':' at 19 with no blank at 35 is enough; software kinds also
    // need a ':' at 22.
    return kind < kSoftware || ByteIs(raw, 22, ':');
}

void BigModelGrammar::Article(ParseContext& ctx, int kind)
{
    if (!Starts(ctx.Current(), kind)) return;
    std::int64_t pos = ctx.lines.NextPos();
    ctx.lines.ReadCurrent();
    // In member mode the skipped lines are read past, and pos follows each one. It ends on the
    // first line that is not skipped, or on the last line read once the lines run out.
    if (!sysop_ && Skipped(ctx.Current(), kind)) {
        do {
            pos = ctx.lines.NextPos();
            ctx.lines.ReadCurrent();
        } while (Skipped(ctx.Current(), kind) && !ctx.lines.Exhausted());
        if (IsBoardLine(ctx.Current())) {
            // A board line ends the run: the board changes, unannounced.
            if (kind != kAnswer) ctx.shared.currentBoardField = BoardField(ctx.Current());
            return;
        }
    }
    ctx.lines.ReadInto(buffer_);
    // As in Mail, a line after the info line that is not empty leaves the message unrecorded.
    if (!buffer_.empty()) return;
    RecordInfoLine(ctx, pos, kind == kAnswer ? std::string(kAnswerField) : ctx.shared.currentBoardField, kind);
}

} // namespace logread
