#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logread/LogParser.h"

namespace logread {

// NIFTY-Serve logs (host 5): a conference-room heading in full-width angle
// brackets announces a board; mail and board messages are list lines told
// apart by the columns of their slashes, colons and blanks, data-library
// entries begin with "データ名："; each trigger line is followed by one line
// that gives the title, the replied-to number or the sender. A message
// starts at its trigger line.
class NiftyGrammar : public GrammarOf<NiftyGrammar> {
public:
    void Phase(int phase, ParseContext& ctx);

    // Whether a line is a conference-room heading, and the board field it
    // announces (none when nothing follows its closing bracket).
    static bool IsBoardLine(std::string_view raw);
    static std::optional<std::string> BoardField(std::string_view raw);

private:
    void BoardLine(ParseContext& ctx);
    void Mail(ParseContext& ctx);
    void BoardMessageA(ParseContext& ctx);
    void BoardMessageB(ParseContext& ctx);
    void Software(ParseContext& ctx);

    std::string next_;  // the line after the trigger line
};

}  // namespace logread
