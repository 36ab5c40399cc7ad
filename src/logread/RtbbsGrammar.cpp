/*
 * Builds the RTBBS grammar and fills title fields for its two message kinds. Mail and Message each
 * record the message at the trigger line itself, then read the five lines after it into further_
 * through ReadMessageLines, which cuts the sender's id and handle out of the third. The fifth line
 * gives the title: as it stands for mail, and through CutReplyTitle for board messages, whose
 * number comes from the trigger line.
 */
#include "logread/RtbbsGrammar.h"

#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/TitleLayout.h"

namespace logread {

std::unique_ptr<HostGrammar> MakeRtbbsGrammar() { return std::make_unique<RtbbsGrammar>(); }

std::string RtbbsGrammar::BoardField(std::string_view raw) { return ScannedBoardField(raw, 6, U' '); }

void RtbbsGrammar::ReadMessageLines(ParseContext& ctx, TitleFields& fields)
{
    // Each message overwrites all five slots, so no line of an earlier message is left in
    // further_.
    for (std::string& further : further_) ctx.lines.ReadInto(further);
    const std::string& sender = further_[2];
    // The id is cut from byte 11 of L3 and trimmed; the handle comes from byte 21, 8 bytes wide.
    fields.id = app::TrimBlanks(app::DecodeField(ByteScan(sender, 11, ' ', 8)));
    fields.handle = TrimmedField(sender, 21, 8);
}

void RtbbsGrammar::Mail(ParseContext& ctx)
{
    // The trigger line's own position, not the next one's: an RTBBS message starts at its "Mail
    // st" line.
    const std::int64_t pos = ctx.lines.CurrentPos();
    TitleFields fields;
    ReadMessageLines(ctx, fields);
    fields.title = app::DecodeField(app::BytesMid(further_[4], 11));
    // Every message after this one carries the mail field until a board line sets another.
    ctx.shared.currentBoardField = kMailBoardField;
    RecordFixed(ctx, pos, kMail, fields);
}

void RtbbsGrammar::Message(ParseContext& ctx)
{
    const std::int64_t pos = ctx.lines.CurrentPos();
    TitleFields fields;
    // The number is scanned from byte 15 of the "Read su" line up to a slash, trimmed, then
    // zero-filled.
    fields.num = ZeroFill(app::TrimBlanks(app::DecodeField(ByteScan(ctx.Current(), 15, '/', 4))));
    ReadMessageLines(ctx, fields);
    // "Res [#", the number, "]" and a blank before the title of a reply.
    CutReplyTitle(further_[4], 11, "Res [#", ']', 2, fields);
    RecordFixed(ctx, pos, kBoardResponse, fields);
}

} // namespace logread
