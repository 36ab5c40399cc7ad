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

std::optional<BoardChoice> ChooseBoard(app::Application& app)
{
    app::Shared& g = app.g;
    g.gDialogOk = 0;
    app.form<network::Bord_Sel>().ShowModal();
    if (g.gDialogOk != 1) return std::nullopt;
    if (BoardSymbolOf(g.gNet.hostType, g.gSelBoard).empty()) return std::nullopt;
    return BoardChoice{g.gSelBoard, g.gSelBoardLevel};
}

} // namespace writer
