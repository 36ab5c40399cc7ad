/*
 * Builds the command lines that open a new message on a board, using one switch over the host type
 * that fixes each host's prefixes and line count.
 */
#include "writer/ArticleLines.h"

#include "app/HostType.h"

namespace writer {

std::vector<std::string> NewMessageCommandLines(app::HostType host, const std::string& board, const std::string& level,
                                                const std::string& title)
{
    using app::HostType;
    switch (host) {
    case HostType::BigModel:
    case HostType::Pidius: return {board, "W", title};
    case HostType::Ktbbs: return {"EW;" + board, title, "Y"};
    case HostType::Rtbbs: return {"B" + board + "|E", title, "Y"};
    case HostType::Vs: return {"DW;" + board, title, "Y"};
    case HostType::Nifty: return {"SUB:" + title};
    case HostType::Mash: return {"post " + board, title};
    case HostType::ErikaK: return {"   " + level, "   BW " + board, " " + title, ""};
    }
    // A host value that matches no case gets no command lines.
    return {};
}

} // namespace writer
