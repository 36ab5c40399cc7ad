#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logread/LogParser.h"

namespace logread {

// KTBBS logs (host 2): a board line ("0", ":" at byte 5, the symbol from
// character 7), mail shown under a "Private" line and board messages under a
// "Message" line, each followed by its title and text. Mail and messages
// that are being written (the host's confirmation or input prompt follows)
// are no messages.
class KtbbsGrammar : public GrammarOf<KtbbsGrammar> {
public:
    void Phase(int phase, ParseContext& ctx)
    {
        const std::string_view line = ctx.Current();
        switch (phase) {
        case kPhaseBoardLine:
            if (IsBoardLine(line)) BoardLine(ctx);
            break;
        case kPhaseMail:
            if (line.starts_with("Private")) Mail(ctx);
            break;
        case kPhaseBoardMessage:
            if (line.starts_with("Message")) Message(ctx);
            break;
        default: break;
        }
    }

    // Whether a line announces a board, and its 8-byte board field.
    static bool IsBoardLine(std::string_view raw) { return raw.starts_with('0') && raw.size() >= 5 && raw[4] == ':'; }
    static std::string BoardField(std::string_view raw);

private:
    void BoardLine(ParseContext& ctx);
    void Mail(ParseContext& ctx);
    void Message(ParseContext& ctx);

    std::array<std::string, 5> further_;  // L1 to L5
};

}  // namespace logread
