#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logread/FixedLayoutGrammar.h"

namespace logread {

// ＶＳ logs (host 4): a board line ("Mess:" at bytes 3-7, the bracketed
// symbol at bytes 13-20), mail under a "Mail" line whose title is on the
// next line, and board messages under a "Mes:" line whose title (and the
// number replied to) is on the second line after it.
class VsGrammar : public FixedLayoutGrammar<VsGrammar> {
public:
    static bool IsBoardLine(std::string_view raw)
    {
        return raw.size() >= 11 && raw.substr(2, 5) == "Mess:" && raw[10] == ' ';
    }
    static std::string BoardField(std::string_view raw);
    static bool IsMailLine(std::string_view raw) { return raw.starts_with("Mail"); }
    static bool IsMessageLine(std::string_view raw) { return raw.starts_with("Mes:"); }

    void Mail(ParseContext& ctx);
    void Message(ParseContext& ctx);

private:
    std::array<std::string, 2> further_; // L1 and L2
};

} // namespace logread
