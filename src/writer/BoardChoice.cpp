#include "writer/BoardChoice.h"

#include "app/Application.h"
#include "app/Sjis.h"
#include "network/Bord_Sel.h"

namespace writer {

std::string BoardSymbolOf(app::HostType host, const std::string& symbolLine)
{
    std::string symbol = app::TrimBlanks(symbolLine);
    if ((host == app::HostType::BigModel || host == app::HostType::Pidius) && !symbol.empty() && symbol.front() == ';')
        symbol = app::TrimBlanks(symbol.substr(1));
    return symbol;
}

std::optional<network::BoardChoice> ChooseBoard(app::Application& app)
{
    std::optional<network::BoardChoice> choice = network::Bord_Sel::Choose(app);
    if (choice && BoardSymbolOf(app.g.gNet.hostType, choice->board).empty()) return std::nullopt;
    return choice;
}

} // namespace writer
