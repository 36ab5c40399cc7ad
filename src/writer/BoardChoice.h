#pragma once

#include <optional>
#include <string>

#include "app/HostType.h"
#include "network/Bord_Sel.h"

namespace app {
class Application;
} // namespace app

namespace writer {

// The board symbol of a symbol line: trimmed, without the ";" of hosts 0
// and 1.
std::string BoardSymbolOf(app::HostType host, const std::string& symbolLine);

// The board selection, shown modally: the board chosen, or nothing after
// ｷｬﾝｾﾙ, the close box or a choice whose symbol line holds no board symbol.
std::optional<network::BoardChoice> ChooseBoard(app::Application& app);

} // namespace writer
