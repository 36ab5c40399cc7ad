#pragma once

#include <string>
#include <string_view>

#include "logread/LogParser.h"

namespace logread {

// 絵理香K版 logs (host 7). A list line (a two-character board code, the
// number at bytes 4-7, date and time with "/" at bytes 11 and 14 and ":" at
// byte 20, the ID at bytes 24-31, the title from byte 37) announces its
// board; followed by a rule of 26 hyphens it is a message, shown from the
// line after the rule. A dated line ("/" at bytes 3 and 6, ":" at 12 and 15,
// the ID at bytes 19-26) is a follow-up of the last list line. Mail lines
// have "/" at bytes 8 and 11 and ":" at byte 17. The long board name comes
// from the "(BJ\" prompt, or is "BJ\" after the "MAIN>" prompt.
class ErikaKGrammar : public GrammarOf<ErikaKGrammar> {
public:
    static constexpr std::array kPhases = {kPhaseBoardLine, kPhaseMail, kPhaseBoardMessage};

    void Begin(const app::Shared& shared);
    void Phase(int phase, ParseContext& ctx)
    {
        switch (phase) {
        case kPhaseBoardLine: BoardLine(ctx); break;
        case kPhaseMail: Mail(ctx); break;
        case kPhaseBoardMessage:
            ListMessage(ctx);
            if (!ctx.Full()) FollowUp(ctx);
            break;
        default: break;
        }
    }

    static bool IsListLine(std::string_view raw);
    static bool IsMailLine(std::string_view raw);
    static bool IsFollowUpLine(std::string_view raw);

private:
    void BoardLine(ParseContext& ctx);
    void Mail(ParseContext& ctx);
    void ListMessage(ParseContext& ctx);
    void FollowUp(ParseContext& ctx);

    // The number and title of the last list line, for the follow-ups.
    std::string lastNumber_;
    std::string lastTitle_;
    std::string l1_;
};

} // namespace logread
