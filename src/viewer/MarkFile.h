#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/HostType.h"

namespace app {
struct Shared;
} // namespace app

// The mark file "TOMAL97.MRK" in the log folder: the messages the user
// marked, each copied in the host's own log syntax, so that the file reads
// back as a log of the host.
namespace viewer {

// The path of the mark file of the active network (the program folder when
// the network has no log folder).
std::string MarkFilePath(const app::Shared& g);

// One message as it goes into the mark file (MarkBlock), line by line:
//   - the board entry line, made from the title's board code (MASH: from
//     the long board name); BIG-Model always, the other hosts not for mail
//     and telegrams;
//   - BIG-Model and ピディウス: the list header of the kind; ピディウス also
//     its ruler and, for articles, responses and telegrams, the list line;
//   - the copied text (raw CP932 lines, each ended by CR LF), then an empty
//     line; ピディウス ends with "^".
// Hosts 0 to 6; 絵理香K版 has no marks.
std::vector<std::string> MarkBlock(app::HostType host, int kind, const std::string& titleLine,
                                   const std::string& boardName, const std::array<std::string, 8>& listHeaders,
                                   std::string_view text);

} // namespace viewer
