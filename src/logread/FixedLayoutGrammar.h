#pragma once

#include <string_view>

#include "logread/LogParser.h"
#include "logread/TitleLayout.h"

namespace logread {

// The grammars of hosts with three blocks: a board line in phase 1 that sets
// an 8-byte board field, mail in phase 2 and board messages in phase 6, each
// recognised by its trigger line. A grammar G derives from
// FixedLayoutGrammar<G> and gives:
//   static bool IsBoardLine(std::string_view raw);
//   static std::string BoardField(std::string_view raw);
//   static bool IsMailLine(std::string_view raw);
//   static bool IsMessageLine(std::string_view raw);
//   void Mail(ParseContext& ctx);     the blocks, run on their trigger line
//   void Message(ParseContext& ctx);
template <class G>
class FixedLayoutGrammar : public GrammarOf<G> {
public:
    static constexpr std::array kPhases = {kPhaseBoardLine, kPhaseMail, kPhaseBoardMessage};

    void Phase(int phase, ParseContext& ctx)
    {
        const std::string_view line = ctx.Current();
        G& grammar = static_cast<G&>(*this);
        switch (phase) {
        case kPhaseBoardLine:
            if (G::IsBoardLine(line)) AnnounceBoardField(ctx, G::BoardField(line));
            break;
        case kPhaseMail:
            if (G::IsMailLine(line)) grammar.Mail(ctx);
            break;
        case kPhaseBoardMessage:
            if (G::IsMessageLine(line)) grammar.Message(ctx);
            break;
        default: break;
        }
    }
};

} // namespace logread
