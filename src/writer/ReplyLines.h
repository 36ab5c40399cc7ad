#pragma once

#include "app/HostType.h"
#include "logread/TitleLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
struct Shared;
} // namespace app

// The lines of a board composition that answers a message: the fields cut
// from the answered message, the host's response command lines, the header
// line naming the answered message, the greeting and the quoted text.
// Columns are 1-based CP932 byte columns; a cut keeps its bytes.
namespace writer {

// Number, title and sender ID of the answered message.
struct ReplyFields {
    std::string number;
    std::string title;
    std::string sender;
    std::string loggedHandle; // the TitleLine's handle column (26-41), trimmed
};

// A response on the message's own board, or a new message on another board.
enum class ReplyForm { Response, OtherBoard };

// The fields of message kind `kind` of the host. BIG-Model cuts them from
// the first shown line (its info line: number 1-5, sender 26-33, title from
// 44 for responses and software-corner responses, else from 36); the other
// hosts from the message's TitleLine (number 10-14, sender 17-24, title
// from 51; ピディウス articles from 43). Responses of RTBBS take the number
// from 11-14; of 絵理香K版 from 45-49 when 10-14 is blank; ピディウス
// responses, KTBBS, ＶＳ and NIFTY-Serve write no title (empty). A board
// field longer than 8 bytes moves every TitleLine column by its excess.
ReplyFields ReplyFieldCuts(app::HostType host, int kind, ReplyForm form, std::string_view titleLine,
                           std::string_view firstShownLine);

using logread::BoardFieldExcess;

// The board code of a TitleLine: its characters up to the first blank, at
// most 8 characters.
std::string BoardCodeOf(std::string_view titleLine);

// The command lines of a response (host by number, b board code, n number,
// t title, boardName the long board name of MASH and 絵理香K版):
//   0  kind 0 ";"b / "W" / t;  kind 1 ";"b / "R" / n / ETB t;
//      kind 6 ";"b / "R" / n / "." / t
//   1  kind 0 ";"b / "W" / t;  otherwise ";"b / "R" / n / "Z"
//   2  "ER;"b";"n";Y"           3  "B"b"|R|"n / t / "Y"
//   4  "DR;"b";"n";Y"           5  "RE "n
//   6  "post "boardName" -b"n / t
//   7  "   "boardName / "   BW "b" "n / "Y" / "" when appending, else
//      "   "boardName / "   BW "b / " "t / ""
std::vector<std::string> ResponseCommandLines(app::HostType host, int kind, const std::string& board,
                                              const std::string& number, const std::string& title,
                                              const std::string& boardName, bool erikaAppend);

// The four pieces and three switches of the header line (registry
// "HEDER_M1" to "HEDER_M4", "HEDER_BN", "HEDER_NO", "HEDER_ID").
struct ReplyHeadSettings {
    std::string head1, head2, head3, head4;
    int board = 0;  // 0 the board key, 1 its name, 2 nothing
    int noHide = 0; // 1 leaves the number out
    int idHide = 0; // 1 leaves the ID and handle out (never on 絵理香K版)
};

ReplyHeadSettings ReplyHeadSettingsOf(const app::Shared& shared);

// head1 board head2 number head3 ID(handle) head4.
std::string ResponseHeaderLine(const ReplyHeadSettings& s, app::HostType host, const std::string& boardKey,
                               const std::string& boardName, const std::string& number, const std::string& sender,
                               const std::string& handle);

// The greeting by coprSel: 0 ID, 1 handle, 2 handle "[" ID "]"; then the
// honorific and the quote mark. Nothing for another value.
std::optional<std::string> GreetingLine(int coprSel, const std::string& sender, const std::string& handle,
                                        const std::string& honorific, const std::string& quoteMark);

// The quoted text of a shown message (lines ended CR LF): every line of it
// and then one empty line, each after the quote mark (left-trimmed first
// when trimQuoted is not 0), and one empty line to close it. So the last
// quoted line is the quote mark alone.
std::vector<std::string> QuotedBody(std::string_view shownText, const std::string& quoteMark, int trimQuoted);

// The first line of a shown text.
std::string_view FirstLineOf(std::string_view shownText);

} // namespace writer
