#pragma once

#include <string>
#include <string_view>

#include "logread/ListHeaders.h"
#include "logread/LogParser.h"

namespace logread {

// ピディウス logs (host 1): a board line (";" and the symbol), then for each
// message one of the network's list headers (kinds 0 to 4), a ruler line,
// the list line and, for mail, telegrams and the software corner, a title
// line. Articles and responses keep their list line as logged; the other
// kinds take the fixed layout.
class PidiusGrammar : public GrammarOf<PidiusGrammar> {
public:
    static constexpr std::array kPhases = {kPhaseBoardLine, kPhaseMail,     kPhaseTelegram,
                                           kPhaseArticle,   kPhaseResponse, kPhaseSoftware};

    void Begin(const app::Shared& shared);
    void Phase(int phase, ParseContext& ctx)
    {
        if (headers_.MayTrigger(ctx.Current())) Block(phase, ctx);
    }

    // A line that ends the search for a list line (of an article, a
    // response or a software-corner message) as the end of the log does: a
    // blank at byte 6 ends the search, and a line that ends before byte 7
    // and begins with no ";" is no list line and no board line.
    static constexpr std::string_view kListSearchEnd = "      ";

    // Whether a line announces a board, and its 8-byte board field.
    static bool IsBoardLine(std::string_view raw) { return raw.starts_with(';'); }
    static std::string BoardField(std::string_view raw);
    // The network's list headers as the blocks test them: kinds 0 to 4.
    static ListHeaderSet HeaderSet(const app::Shared& shared);

private:
    void Block(int phase, ParseContext& ctx);
    void BoardLine(ParseContext& ctx);
    void Mail(ParseContext& ctx);
    void Telegram(ParseContext& ctx);
    void Article(ParseContext& ctx, int kind);
    void Software(ParseContext& ctx);
    static void RecordTitle(ParseContext& ctx, std::int64_t pos, std::string title, int kind, std::string sender);

    ListHeaderSet headers_;
    std::string titleLine_;
};

} // namespace logread
