#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logread/LogParser.h"

namespace logread {

struct TitleFields;

// RTBBS logs (host 3): a board line ("#", a blank at byte 5, the symbol from
// character 6), mail under a "Mail st" line and board messages under a
// "Read su" line; the third line after either names the sender, the fifth
// gives the title.
class RtbbsGrammar : public GrammarOf<RtbbsGrammar> {
public:
    void Phase(int phase, ParseContext& ctx)
    {
        const std::string_view line = ctx.Current();
        switch (phase) {
        case kPhaseBoardLine:
            if (IsBoardLine(line)) BoardLine(ctx);
            break;
        case kPhaseMail:
            if (line.starts_with("Mail st")) Mail(ctx);
            break;
        case kPhaseBoardMessage:
            if (line.starts_with("Read su")) Message(ctx);
            break;
        default: break;
        }
    }

    // Whether a line announces a board, and its 8-byte board field.
    static bool IsBoardLine(std::string_view raw) { return raw.starts_with('#') && raw.size() >= 5 && raw[4] == ' '; }
    static std::string BoardField(std::string_view raw);

private:
    void BoardLine(ParseContext& ctx);
    void Mail(ParseContext& ctx);
    void Message(ParseContext& ctx);
    // Reads L1 to L5 and cuts the sender out of L3.
    void ReadMessageLines(ParseContext& ctx, TitleFields& fields);

    std::array<std::string, 5> further_;  // L1 to L5
};

}  // namespace logread
