#include "logread/KtbbsGrammar.h"

#include "app/Sjis.h"
#include "logread/Grammars.h"
#include "logread/TitleLayout.h"
#include "ui/Cp932.h"

namespace logread {

std::unique_ptr<HostGrammar> MakeKtbbsGrammar() { return std::make_unique<KtbbsGrammar>(); }

namespace {

// The host's confirmation of a mail or message being written, and its
// prompt for the text of a message being written.
const std::string& Confirmation()
{
    static const std::string bytes = ui::cp932::Encode("これでよろしいですか？");
    return bytes;
}

const std::string& InputPrompt()
{
    static const std::string bytes = ui::cp932::Encode("メッセージを入力して下さい");
    return bytes;
}

} // namespace

std::string KtbbsGrammar::BoardField(std::string_view raw) { return ScannedBoardField(raw, 7, U' '); }

void KtbbsGrammar::Mail(ParseContext& ctx)
{
    const std::int64_t pos = ctx.lines.CurrentPos();
    for (std::size_t i = 0; i < 4; ++i) ctx.lines.ReadInto(further_[i]);
    if (further_[3].starts_with(Confirmation())) return; // a mail being written

    const std::string_view line = ctx.Current();
    TitleFields fields;
    const std::string_view id = ByteScan(line, 26, ' ', 8);
    fields.id = app::DecodeField(id);
    // The handle starts one byte after the ID, counted in characters.
    fields.handle = CharScan(line, 27 + static_cast<int>(id.size()), U' ', 16);
    fields.title = app::DecodeField(app::BytesMid(further_[1], 7));
    ctx.shared.currentBoardField = kMailBoardField;
    RecordFixed(ctx, pos, kMail, fields);
}

void KtbbsGrammar::Message(ParseContext& ctx)
{
    const std::int64_t pos = ctx.lines.CurrentPos();
    for (std::size_t i = 0; i < 5; ++i) ctx.lines.ReadInto(further_[i]);
    // A message being written: its confirmation or its input prompt follows.
    if (further_[4].starts_with(InputPrompt()) || further_[3].starts_with(Confirmation())) return;

    const std::string_view line = ctx.Current();
    TitleFields fields;
    ScanIdAndHandle(line, 25, fields);
    // "Re:", the number and ")" before the title of a reply; a title that
    // only begins with "Re:" is no reply.
    CutReplyTitle(further_[1], 7, "Re:", ')', 1, fields, true);
    fields.num = ZeroFill(TrimmedField(line, 11, 4));
    RecordFixed(ctx, pos, kBoardResponse, fields);
}

} // namespace logread
