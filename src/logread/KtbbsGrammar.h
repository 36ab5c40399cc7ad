#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logread/FixedLayoutGrammar.h"

namespace logread {

// KTBBS logs (host 2): a board line ("0", ":" at byte 5, the symbol from
// character 7), mail shown under a "Private" line and board messages under a
// "Message" line, each followed by its title and text. Mail and messages
// that are being written (the host's confirmation or input prompt follows)
// are no messages.
class KtbbsGrammar : public FixedLayoutGrammar<KtbbsGrammar> {
public:
    static bool IsBoardLine(std::string_view raw) { return raw.starts_with('0') && ByteIs(raw, 5, ':'); }
    static std::string BoardField(std::string_view raw);
    static bool IsMailLine(std::string_view raw) { return raw.starts_with("Private"); }
    static bool IsMessageLine(std::string_view raw) { return raw.starts_with("Message"); }

    void Mail(ParseContext& ctx);
    void Message(ParseContext& ctx);

private:
    std::array<std::string, 5> further_; // L1 to L5
};

} // namespace logread
