/*
 * Reads 絵理香K版 logs in three phases per line: board line, mail, then board message (list line, then
 * follow-up unless the table is full). BoardLine keeps the long board name from the prompts in
 * ctx.shared and, on a list line, sets the board field and announces the board. Every later record
 * is filed under that field and name. ListMessage remembers each list line's number and title in
 * lastNumber_ and lastTitle_, and FollowUp builds its records from them. Begin clears both, so
 * they carry nothing from one read into the next.
 */
#include "logread/ErikaKGrammar.h"

#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/TitleLayout.h"
#include "ui/Cp932.h"

namespace logread {

std::unique_ptr<HostGrammar> MakeErikaKGrammar() { return std::make_unique<ErikaKGrammar>(); }

namespace {

constexpr std::string_view kRule = "--------------------------";

// "<< 書き込み中 >>": a follow-up still being written.
const std::string& BeingWritten()
{
    static const std::string mark = ui::cp932::Encode("<< 書き込み中 >>");
    return mark;
}

} // namespace

void ErikaKGrammar::Begin(const app::Shared&)
{
    // Without this, a follow-up before this log's first list line would take the previous read's
    // number and title.
    lastNumber_.clear();
    lastTitle_.clear();
}

bool ErikaKGrammar::IsListLine(std::string_view raw)
{
    // A line passing these tests both announces a board (BoardLine) and, when the rule follows it,
    // is a message (ListMessage).
    return ByteIs(raw, 20, ':') && ByteIs(raw, 14, '/') && ByteIs(raw, 11, '/');
}

bool ErikaKGrammar::IsMailLine(std::string_view raw)
{
    return ByteIs(raw, 17, ':') && ByteIs(raw, 11, '/') && ByteIs(raw, 8, '/');
}

bool ErikaKGrammar::IsFollowUpLine(std::string_view raw)
{
    return ByteIs(raw, 12, ':') && ByteIs(raw, 15, ':') && ByteIs(raw, 6, '/') && ByteIs(raw, 3, '/');
}

void ErikaKGrammar::BoardLine(ParseContext& ctx)
{
    const std::string_view raw = ctx.Current();
    // The prompts only change the long name kept in shared state; nothing is announced until the
    // next list line joins it to a board field.
    if (raw.starts_with("(BJ\\")) ctx.shared.currentBoardName = CharScan(raw, 2, U')', 12);
    if (raw.starts_with("MAIN>")) ctx.shared.currentBoardName = "BJ\\";
    if (IsListLine(raw)) {
        // The two-character code is padded to the 8-byte board field, so "AB" becomes "AB" and six
        // blanks, and the announced entry is that field followed by the long name.
        ctx.shared.currentBoardField = app::PadRight(CharScan(raw, 1, kNoStop, 2), 8);
        ctx.AnnounceBoard(ctx.shared.currentBoardField + ctx.shared.currentBoardName);
    }
}

void ErikaKGrammar::Mail(ParseContext& ctx)
{
    if (!IsMailLine(ctx.Current())) return;
    // Taken before Skip, so the record points at the mail line itself, while the ID and title come
    // from the line Skip leaves current.
    const std::int64_t pos = ctx.lines.CurrentPos();
    ctx.lines.Skip();
    const std::string_view trigger = ctx.Current();
    TitleFields f;
    f.id = app::DecodeField(app::BytesMid(trigger, 21, 8));
    f.title = app::DecodeField(app::BytesMid(trigger, 41));
    RecordFixed(ctx, pos, kMail, f, kMailBoardField);
}

void ErikaKGrammar::ListMessage(ParseContext& ctx)
{
    if (!IsListLine(ctx.Current())) return;
    // l1_ holds the line below the list line; it is tested for the rule only after the number and
    // title are kept.
    ctx.lines.ReadInto(l1_);
    // Shown from below the rule.
    const std::int64_t pos = ctx.lines.NextPos();
    ctx.lines.Skip();
    ctx.lines.Skip();

    const std::string_view trigger = ctx.Current();
    TitleFields f;
    f.title = app::DecodeField(app::BytesMid(trigger, 37));
    f.id = app::DecodeField(app::BytesMid(trigger, 24, 8));
    // Kept even when no rule follows, so follow-ups after a title-listing line take that line's
    // number and title.
    lastNumber_ = ZeroFill(TrimmedField(trigger, 4, 4));
    lastTitle_ = f.title;
    // Without the rule it is a line of a title listing.
    if (!l1_.starts_with(kRule)) return;
    f.num = lastNumber_;
    RecordFixed(ctx, pos, kBoardResponse, f, ctx.shared.currentBoardField, &ctx.shared.currentBoardName);
}

void ErikaKGrammar::FollowUp(ParseContext& ctx)
{
    if (!IsFollowUpLine(ctx.Current())) return;
    const std::int64_t pos = ctx.lines.CurrentPos();
    ctx.lines.ReadInto(l1_);
    ctx.lines.Skip();
    // Both lines are already consumed, so a follow-up still being written is passed over whole and
    // records nothing.
    if (l1_.starts_with(BeingWritten())) return;

    TitleFields f;
    // Before any list line there is no number: "Re" alone.
    f.resp = "Re" + lastNumber_;
    f.title = lastTitle_;
    f.id = app::DecodeField(app::BytesMid(ctx.Current(), 19, 8));
    RecordFixed(ctx, pos, kBoardResponse, f, ctx.shared.currentBoardField, &ctx.shared.currentBoardName);
}

} // namespace logread
