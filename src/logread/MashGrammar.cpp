#include "logread/MashGrammar.h"

#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/TitleLayout.h"

namespace logread {

std::unique_ptr<HostGrammar> MakeMashGrammar() { return std::make_unique<MashGrammar>(); }

bool MashGrammar::IsBoardLine(std::string_view raw)
{
    return raw.starts_with('<') && !raw.starts_with("<<") && !raw.starts_with("<s>");
}

std::string MashGrammar::BoardField(std::string_view raw) { return ScannedBoardField(raw, 2, U'>'); }

void MashGrammar::BoardLine(ParseContext& ctx)
{
    const std::string_view raw = ctx.Current();
    if (!IsBoardLine(raw)) return;
    // The name between "<" and ">": the line without its first and last
    // byte. A line of "<" alone has no name.
    ctx.shared.currentBoardName = raw.size() > 2 ? app::DecodeField(raw.substr(1, raw.size() - 2)) : std::string();
    ctx.shared.currentBoardField = BoardField(raw);
    ctx.AnnounceBoard(ctx.shared.currentBoardName);
}

void MashGrammar::Mail(ParseContext& ctx)
{
    if (!IsMailLine(ctx.Current())) return;
    const std::int64_t pos = ctx.lines.CurrentPos();
    ctx.lines.ReadInto(l1_);
    TitleFields f;
    f.id = app::DecodeField(app::BytesMid(l1_, 10, 8));
    f.handle = CharScan(l1_, 20, U')', 16);
    ctx.lines.Skip();
    ctx.lines.Skip();
    ctx.lines.ReadInto(l4_);
    f.title = app::DecodeField(app::BytesMid(l4_, 10));
    RecordFixed(ctx, pos, kMail, f, kMailBoardField);
}

void MashGrammar::Note(ParseContext& ctx)
{
    if (!IsNoteLine(ctx.Current())) return;
    const std::int64_t pos = ctx.lines.CurrentPos();
    ctx.lines.ReadInto(l1_);
    ctx.lines.ReadInto(l2_);
    ctx.lines.ReadInto(l3_);
    if (l3_.empty()) return;

    TitleFields f;
    f.num = ZeroFill(TrimmedField(ctx.Current(), 6, 5));
    f.title = app::DecodeField(app::BytesMid(l2_, 8));
    const std::string* idLine = &l3_;
    if (l1_.starts_with("[ RESPONSE:")) {
        // A response shows the number of the note it answers.
        f.resp = ResponseField(f.num);
        if (l3_.starts_with("Subject:")) {
            ctx.lines.ReadInto(l4_);
            idLine = &l4_;
        }
    }
    // "... ID (handle)": the ID from byte 49 up to a blank, the handle after
    // the blank and the "(", without the closing ")". A line that ends
    // sooner gives an empty handle.
    const std::string_view id = ByteScan(*idLine, 49, ' ', 8);
    f.id = app::DecodeField(id);
    f.handle = CharsFrom(*idLine, 51 + static_cast<int>(id.size()), 1);
    RecordFixed(ctx, pos, kBoardResponse, f, ctx.shared.currentBoardField, &ctx.shared.currentBoardName);
}

} // namespace logread
