#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logread/FixedLayoutGrammar.h"

namespace logread {

// RTBBS logs (host 3): a board line ("#", a blank at byte 5, the symbol from
// character 6), mail under a "Mail st" line and board messages under a
// "Read su" line; the third line after either names the sender, the fifth
// gives the title.
class RtbbsGrammar : public FixedLayoutGrammar<RtbbsGrammar> {
public:
    static bool IsBoardLine(std::string_view raw) { return raw.starts_with('#') && ByteIs(raw, 5, ' '); }
    static std::string BoardField(std::string_view raw);
    static bool IsMailLine(std::string_view raw) { return raw.starts_with("Mail st"); }
    static bool IsMessageLine(std::string_view raw) { return raw.starts_with("Read su"); }

    void Mail(ParseContext& ctx);
    void Message(ParseContext& ctx);

private:
    // Reads L1 to L5 and cuts the sender out of L3.
    void ReadMessageLines(ParseContext& ctx, TitleFields& fields);

    std::array<std::string, 5> further_; // L1 to L5
};

} // namespace logread
