#pragma once

#include <optional>
#include <string>

#include "app/HostType.h"
#include "network/BoardSelectionDialog.h"

namespace app {
class Application;
} // namespace app

namespace writer {

// The board symbol of a symbol line: trimmed, without the ";" of hosts 0
// and 1.
std::string BoardSymbolOf(app::HostType host, const std::string& symbolLine);

// What came of the board selection.
struct BoardPick {
    // The board chosen; nothing when none was.
    std::optional<network::BoardChoice> board;
    // No board chosen because the user chose none (ｷｬﾝｾﾙ, the close box, OK
    // on an empty list), not because the chosen one was refused.
    bool cancelled = false;
};

// Said when the chosen board's symbol line holds no board symbol: the
// board cannot be written to.
inline constexpr const char* kBoardWithoutSymbol =
    "選択されたボードは、【ボードリスト】にシンボルがありませんので、中止しました。";

// The board selection, shown modally: the board chosen; nothing after
// ｷｬﾝｾﾙ or the close box; nothing either, told with kBoardWithoutSymbol,
// for a chosen board whose symbol line holds no board symbol.
BoardPick ChooseBoard(app::Application& app);

} // namespace writer
