#pragma once

#include <string>
#include <string_view>

#include "app/HostType.h"

namespace mailwriter {

// The title and the author's ID that a mail reply takes from the answered
// message.
struct MailCut {
    std::string title;
    std::string author; // "" when the message names none
};

// The author of a BIG-Model message: its header line from byte 26 up to
// the first blank (or the line's end); "" for a shorter line.
std::string BigModelAuthor(std::string_view headerLine);

// Cuts title and author from the message's TitleLine and the first two
// lines of its shown text (firstLine, secondLine; "" where the text has
// none). Byte columns are 1-based CP932 bytes; a TitleLine whose board field
// is longer than 8 bytes has every later column moved by the excess.
//   BIG-Model, and kinds 5 to 7 on any host: title from byte 36 of the
//     first line (44 for board and software-corner responses); the author
//     by BigModelAuthor.
//   other hosts: the author is TitleLine bytes 17-24 trimmed; the title is
//     the TitleLine from byte 51 for mail and board responses (from 43 for
//     a ピディウス board article); a telegram's from byte 7 of the first
//     line, a software-corner message's from byte 6 of the second line
//     (NIFTY-Serve: the TitleLine from 51). Kinds a host never logs cut
//     nothing.
// Titles keep their blanks.
MailCut CutTitleAndAuthor(app::HostType host, int kind, std::string_view titleLine, std::string_view firstLine,
                          std::string_view secondLine);

} // namespace mailwriter
