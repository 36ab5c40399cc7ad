#include "writer/BoardChoice.h"

#include "app/Application.h"
#include "app/Sjis.h"
#include "network/Bord_Sel.h"

namespace writer {

std::string BoardSymbolOf(int hostType, const std::string& symbolLine)
{
    std::string symbol = app::TrimBlanks(symbolLine);
    if ((hostType == 0 || hostType == 1) && !symbol.empty() && symbol.front() == ';')
        symbol = app::TrimBlanks(symbol.substr(1));
    return symbol;
}

std::optional<BoardChoice> ChooseBoard(app::Application& app)
{
    app::Shared& g = app.g;
    g.gDialogOk = 0;
    app.form<network::Bord_Sel>().ShowModal();
    if (g.gDialogOk != 1) return std::nullopt;
    if (BoardSymbolOf(g.gHostType, g.gSelBoard).empty()) return std::nullopt;
    return BoardChoice{g.gSelBoard, g.gSelBoardLevel};
}

} // namespace writer
