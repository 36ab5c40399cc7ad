#pragma once

#include "app/HostType.h"

#include <string>
#include <vector>

// The host command lines that open a board composition.
namespace writer {

// The command lines that open a new message on a board (hosts by number):
//   0, 1  board / "W" / title              (board: the ";" symbol line)
//   2     "EW;" board / title / "Y"        3  "B" board "|E" / title / "Y"
//   4     "DW;" board / title / "Y"        5  "SUB:" title
//   6     "post " board / title
//   7     "   " level / "   BW " board / " " title / ""
std::vector<std::string> NewMessageCommandLines(app::HostType host, const std::string& board, const std::string& level,
                                                const std::string& title);

} // namespace writer
