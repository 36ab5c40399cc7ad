#pragma once

#include "app/HostType.h"

#include <optional>
#include <string>

namespace app {
class Application;
} // namespace app

namespace writer {

// A board chosen in the board selection: its symbol line as the board list
// holds it (";" first for hosts 0 and 1) and, for 絵理香K版, its level.
struct BoardChoice {
    std::string symbolLine;
    std::string level;
};

// The board symbol of a symbol line: trimmed, without the ";" of hosts 0
// and 1.
std::string BoardSymbolOf(app::HostType host, const std::string& symbolLine);

// Shows the board selection modally; nothing after ｷｬﾝｾﾙ, the close box or
// a choice without a board symbol.
std::optional<BoardChoice> ChooseBoard(app::Application& app);

} // namespace writer
