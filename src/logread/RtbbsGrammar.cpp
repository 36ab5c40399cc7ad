#include "logread/RtbbsGrammar.h"

#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/TitleLayout.h"

namespace logread {

std::unique_ptr<HostGrammar> MakeRtbbsGrammar() { return std::make_unique<RtbbsGrammar>(); }

std::string RtbbsGrammar::BoardField(std::string_view raw) { return ScannedBoardField(raw, 6, U' '); }

void RtbbsGrammar::BoardLine(ParseContext& ctx) { AnnounceBoardField(ctx, BoardField(ctx.Current())); }

void RtbbsGrammar::ReadMessageLines(ParseContext& ctx, TitleFields& fields)
{
    for (std::string& line : further_) ctx.lines.ReadInto(line);
    const std::string& sender = further_[2];
    fields.id = TrimBlanks(DecodeField(ByteScan(sender, 11, ' ', 8)));
    fields.handle = TrimmedField(sender, 21, 8);
}

void RtbbsGrammar::Mail(ParseContext& ctx)
{
    const std::int64_t pos = ctx.lines.MainLinePos();
    TitleFields fields;
    ReadMessageLines(ctx, fields);
    fields.title = DecodeField(BytesMid(further_[4], 11));
    ctx.g.gCurBoard = kMailBoardField;
    RecordFixed(ctx, pos, kMail, fields);
}

void RtbbsGrammar::Message(ParseContext& ctx)
{
    const std::int64_t pos = ctx.lines.MainLinePos();
    TitleFields fields;
    fields.num = ZeroFill(TrimBlanks(DecodeField(ByteScan(ctx.Current(), 15, '/', 4))));
    ReadMessageLines(ctx, fields);
    const std::string& titleLine = further_[4];
    if (BytesMid(titleLine, 11, 6) == "Res [#") {
        const std::string_view replied = ByteScan(titleLine, 17, ']', 4);
        fields.resp = ResponseField(DecodeField(replied));
        // The title follows the "]" and the blank after it.
        fields.title = DecodeField(BytesMid(titleLine, 19 + static_cast<int>(replied.size())));
    } else {
        fields.title = DecodeField(BytesMid(titleLine, 11));
    }
    RecordFixed(ctx, pos, kBoardResponse, fields);
}

}  // namespace logread
