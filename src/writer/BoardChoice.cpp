/*
 * Reduces a board-list symbol line to its board symbol, and runs the board selection, refusing any
 * chosen board whose line yields no symbol.
 */
#include "writer/BoardChoice.h"

#include "app/Application.h"
#include "app/Sjis.h"
#include "network/BoardSelectionDialog.h"

namespace writer {

std::string BoardSymbolOf(app::HostType host, const std::string& symbolLine)
{
    std::string symbol = app::TrimBlanks(symbolLine);
    // Example: on BigModel, "  ;ABC " becomes "ABC", while on other hosts ";ABC" keeps its
    // semicolon.
    if ((host == app::HostType::BigModel || host == app::HostType::Pidius) && !symbol.empty() && symbol.front() == ';')
        symbol = app::TrimBlanks(symbol.substr(1));
    return symbol;
}

BoardPick ChooseBoard(app::Application& app)
{
    std::optional<network::BoardChoice> choice = network::BoardSelectionDialog::Choose(app);
    // Only an empty dialog result counts as cancelled; the refusal below returns cancelled false,
    // so callers can tell the two apart.
    if (!choice) return {std::nullopt, true};
    if (BoardSymbolOf(app.shared.netSettings.hostType, choice->board).empty()) {
        app.MsgBox(kBoardWithoutSymbol, ui::kMbInformation, app::kGuidanceTitle);
        return {std::nullopt, false};
    }
    return {std::move(choice), false};
}

} // namespace writer
