#pragma once

#include <string>
#include <string_view>

#include "logread/ListHeaders.h"
#include "logread/LogParser.h"

namespace logread {

// BIG-Model logs (host 0): a board line ("\";" and the symbol), then for
// each message one of the network's list headers, the info line (in member
// read mode perhaps after a run of skipped lines), an empty line and the
// text. The list part of every TitleLine is the info line as logged.
class BigModelGrammar : public GrammarOf<BigModelGrammar> {
public:
    // Every phase but the board messages of the other hosts.
    static constexpr std::array kPhases = {kPhaseBoardLine,        kPhaseMail,     kPhaseTelegram,
                                           kPhaseArticle,          kPhaseResponse, kPhaseSoftware,
                                           kPhaseSoftwareResponse, kPhaseQuestion, kPhaseAnswer};

    void Begin(const app::Shared& shared);
    void Phase(int phase, ParseContext& ctx)
    {
        if (headers_.MayTrigger(ctx.Current())) Block(phase, ctx);
    }

    // Whether a line announces a board, and its 8-byte board field.
    static bool IsBoardLine(std::string_view raw);
    static std::string BoardField(std::string_view raw);
    // The network's list headers as the blocks test them: all eight kinds.
    static ListHeaderSet HeaderSet(const app::Shared& shared);

private:
    void Block(int phase, ParseContext& ctx);
    bool Starts(std::string_view raw, int header) const { return headers_.Starts(raw, header); }
    void BoardLine(ParseContext& ctx);
    void Mail(ParseContext& ctx);
    void Telegram(ParseContext& ctx);
    void Article(ParseContext& ctx, int kind);
    static bool Skipped(std::string_view raw, int kind);
    static void RecordInfoLine(ParseContext& ctx, std::int64_t pos, const std::string& boardField, int kind);

    ListHeaderSet headers_;
    bool sysop_ = false;
    std::string buffer_;
};

} // namespace logread
