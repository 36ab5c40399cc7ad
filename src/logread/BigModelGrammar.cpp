#include "logread/BigModelGrammar.h"

#include "app/Sjis.h"
#include "ui/Cp932.h"

namespace logread {

std::unique_ptr<HostGrammar> MakeBigModelGrammar() { return std::make_unique<BigModelGrammar>(); }

namespace {

constexpr const char* kMailField = "MAIL    ";
constexpr const char* kTelegramField = "TELEGRAM";
constexpr const char* kAnswerField = "質問回答";

// Byte n (1-based) of a raw line is c; a shorter line has no such byte.
bool ByteIs(std::string_view raw, std::size_t n, char c) { return raw.size() >= n && raw[n - 1] == c; }

}  // namespace

void BigModelGrammar::Begin(const Shared& g)
{
    firstBytes_.fill(false);
    firstBytes_[static_cast<unsigned char>('"')] = true;
    anyEmptyHeader_ = false;
    for (std::size_t k = 0; k < headers_.size(); ++k) {
        headers_[k] = ui::cp932::Encode(g.gListHeader[k]);
        if (headers_[k].empty()) anyEmptyHeader_ = true;
        else firstBytes_[static_cast<unsigned char>(headers_[k][0])] = true;
    }
    if (anyEmptyHeader_) firstBytes_.fill(true);
    sysop_ = g.gReadModeSysop == 1;
}

bool BigModelGrammar::Starts(std::string_view raw, int header) const
{
    // Most lines differ at their first byte: no need to compare further.
    const std::string& h = headers_[static_cast<std::size_t>(header)];
    return raw.size() >= h.size() && (h.empty() || raw[0] == h[0]) && raw.starts_with(h);
}

bool BigModelGrammar::IsBoardLine(std::string_view raw) { return raw.starts_with("\";"); }

std::string BigModelGrammar::BoardField(std::string_view raw)
{
    // The symbol runs from character 3 to the next double quote, at most 8
    // characters; a shorter one is padded to 8 bytes, a longer one (full-width
    // characters) stays whole.
    const std::string rest = ui::cp932::Decode(raw.substr(2));
    std::size_t i = 0;
    std::size_t end = 0;
    for (int chars = 0; chars < 8 && i < rest.size(); ++chars) {
        std::size_t next = i;
        if (ui::cp932::NextCodePoint(rest, next) == U'"') break;
        i = end = next;
    }
    return PadRight(std::string_view(rest).substr(0, end), 8);
}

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
    ctx.g.gCurBoard = BoardField(ctx.Current());
    ctx.AnnounceBoard(";" + ctx.g.gCurBoard);
}

void BigModelGrammar::RecordInfoLine(ParseContext& ctx, std::int64_t pos, const std::string& boardField, int kind)
{
    const std::string_view info = ctx.Current();
    MessageRecord record;
    record.pos = pos;
    record.title = boardField + " " + ui::cp932::Decode(info);
    record.kind = kind;
    record.sender = DecodeField(BytesMid(info, 26, 8));
    ctx.Record(std::move(record));
}

void BigModelGrammar::Mail(ParseContext& ctx)
{
    if (!Starts(ctx.Current(), kMail)) return;
    const std::int64_t pos = ctx.lines.NextPos();
    ctx.lines.ReadCurrent();
    ctx.lines.Skip();
    ctx.lines.ReadInto(buffer_);
    if (!buffer_.empty()) return;
    ctx.g.gCurBoard = kMailField;
    RecordInfoLine(ctx, pos, ctx.g.gCurBoard, kMail);
}

void BigModelGrammar::Telegram(ParseContext& ctx)
{
    if (!Starts(ctx.Current(), kTelegram)) return;
    const std::int64_t pos = ctx.lines.NextPos();
    ctx.lines.ReadCurrent();
    ctx.g.gCurBoard = kTelegramField;
    RecordInfoLine(ctx, pos, ctx.g.gCurBoard, kTelegram);
}

bool BigModelGrammar::Skipped(std::string_view raw, int kind)
{
    // Byte 35 counts as not blank on a line too short to have one.
    if (!ByteIs(raw, 19, ':') || ByteIs(raw, 35, ' ')) return false;
    return kind < kSoftware || ByteIs(raw, 22, ':');
}

void BigModelGrammar::Article(ParseContext& ctx, int kind)
{
    if (!Starts(ctx.Current(), kind)) return;
    std::int64_t pos = ctx.lines.NextPos();
    ctx.lines.ReadCurrent();
    if (!sysop_ && Skipped(ctx.Current(), kind)) {
        do {
            pos = ctx.lines.NextPos();
            ctx.lines.ReadCurrent();
        } while (Skipped(ctx.Current(), kind) && !ctx.lines.Exhausted());
        if (IsBoardLine(ctx.Current())) {
            // A board line ends the run: the board changes, unannounced.
            if (kind != kAnswer) ctx.g.gCurBoard = BoardField(ctx.Current());
            return;
        }
    }
    ctx.lines.ReadInto(buffer_);
    if (!buffer_.empty()) return;
    RecordInfoLine(ctx, pos, kind == kAnswer ? std::string(kAnswerField) : ctx.g.gCurBoard, kind);
}

}  // namespace logread
