/*
 * Cuts ＶＳ log lines into fixed-layout title fields: the board field from bytes 13-20 of a board
 * line, and mail and board messages from their header line and the lines read after it. Each
 * handler takes the record position before reading on, so the message is recorded at that
 * position. The follow-on lines go into further_, whose buffers are reused from message to
 * message.
 */
#include "logread/VsGrammar.h"

#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/TitleLayout.h"

namespace logread {

std::unique_ptr<HostGrammar> MakeVsGrammar() { return std::make_unique<VsGrammar>(); }

// Bytes 13-20 as they stand; a line that ends earlier is filled with blanks,
// so the board field keeps its 8 bytes.
std::string VsGrammar::BoardField(std::string_view raw)
{
    return app::PadRight(app::DecodeField(app::BytesMid(raw, 13, 8)), 8);
}

void VsGrammar::Mail(ParseContext& ctx)
{
    const std::int64_t pos = ctx.lines.CurrentPos();
    // Mail reads one further line, its title line, with the title from byte 15.
    ctx.lines.ReadInto(further_[0]);
    const std::string_view line = ctx.Current();
    TitleFields fields;
    // ID is bytes 53-60; the handle runs from byte 62 to the line's end.
    fields.id = app::DecodeField(app::BytesMid(line, 53, 8));
    fields.handle = app::DecodeField(app::BytesMid(line, 62));
    fields.title = app::DecodeField(app::BytesMid(further_[0], 15));
    // Mail becomes the running board, so later messages without a board line of their own are
    // recorded under "MAIL    ".
    ctx.shared.currentBoardField = kMailBoardField;
    RecordFixed(ctx, pos, kMail, fields);
}

void VsGrammar::Message(ParseContext& ctx)
{
    const std::int64_t pos = ctx.lines.CurrentPos();
    for (std::string& further : further_) ctx.lines.ReadInto(further);
    const std::string_view line = ctx.Current();
    TitleFields fields;
    ScanIdAndHandle(line, 53, fields);
    const std::string& titleLine = further_[1];
    // For "(Re:" the replied-to number is bytes 9-12 of the title line, trimmed, then zero-filled
    // to "Re" and five digits.
    if (titleLine.starts_with("(Re:")) fields.resp = ResponseField(TrimmedField(titleLine, 9, 4));
    fields.title = app::DecodeField(app::BytesMid(titleLine, 15));
    // NUM is bytes 9-12 of the header, trimmed and zero-filled. Example: " 12 " gives "00012".
    fields.num = ZeroFill(TrimmedField(line, 9, 4));
    RecordFixed(ctx, pos, kBoardResponse, fields);
}

} // namespace logread
