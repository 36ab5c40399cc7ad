#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logread/LogParser.h"

namespace logread {

// ＶＳ logs (host 4): a board line ("Mess:" at bytes 3-7, the bracketed
// symbol at bytes 13-20), mail under a "Mail" line whose title is on the
// next line, and board messages under a "Mes:" line whose title (and the
// number replied to) is on the second line after it.
class VsGrammar : public GrammarOf<VsGrammar> {
public:
    void Phase(int phase, ParseContext& ctx)
    {
        const std::string_view line = ctx.Current();
        switch (phase) {
        case kPhaseBoardLine:
            if (IsBoardLine(line)) BoardLine(ctx);
            break;
        case kPhaseMail:
            if (line.starts_with("Mail")) Mail(ctx);
            break;
        case kPhaseBoardMessage:
            if (line.starts_with("Mes:")) Message(ctx);
            break;
        default: break;
        }
    }

    // Whether a line announces a board, and its 8-byte board field.
    static bool IsBoardLine(std::string_view raw) { return raw.size() >= 11 && raw.substr(2, 5) == "Mess:" && raw[10] == ' '; }
    static std::string BoardField(std::string_view raw);

private:
    void BoardLine(ParseContext& ctx);
    void Mail(ParseContext& ctx);
    void Message(ParseContext& ctx);

    std::array<std::string, 2> further_;  // L1 and L2
};

}  // namespace logread
