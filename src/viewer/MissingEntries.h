#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/Hooks.h"
#include "app/HostType.h"
#include "network/BoardList.h"

// After a complete read the viewer offers the boards and the sender IDs of
// the log that the network's board list (".BOD") and ID list (".IDL") lack.
// These are the rules it compares by; the viewer (LogViewer) runs them.
namespace viewer {

// Boards are told apart by a key: the board entry of the log as the reader
// lists it (hosts 0 and 1: ";" and the code padded to 8 bytes; hosts 2 to
// 4: the code padded to 8 bytes; MASH: the long name; 絵理香K版: the symbol
// padded to 8 bytes and the level name) without its surrounding blanks. A
// key is compared whole, however long: a full-width code or a long MASH
// name is never cut into a prefix that another board could share.
std::string BoardKeyOfEntry(const std::string& entry);

// The board keys a board list knows (LoadKnownBoards), from its lines:
//   hosts 0, 1  every line that starts with ";": its first 9 bytes
//   hosts 2-4   every line that does not start with "/": its first 8 bytes
//   MASH        every line that does not start with "/", whole
//   絵理香K版   every line that starts neither with "/" nor with "BJ\",
//               with the line after it (which it consumes): the symbol
//               padded to 8 bytes and the level, the first 12 bytes of that
//               line (empty when the symbol line is the file's last)
//   NIFTY-Serve none
// A field that a column would cut through (a code or level running past
// it) is taken up to its first blank; every key is trimmed of blanks.
std::vector<std::string> KnownBoardKeys(app::HostType host, const std::vector<std::string>& lines);

// The lines of a board list file as its reader gives them: each record's
// symbol line and text line (a comment line where a record would start is
// left out; a symbol line that ends the file has no text line).
std::vector<std::string> BoardFileLines(const network::BoardFile& file);

// The distinct board keys of the log's board entries (in the given order)
// that are not among the known keys. NIFTY-Serve boards are never examined.
std::vector<std::string> UnknownBoards(app::HostType host, const std::vector<std::string>& entries,
                                       const std::unordered_set<std::string>& known);

// The row of the board addition dialog that offers an unknown board key.
network::BoardListItem UnlistedBoard(app::HostType host, const std::string& key);

// The distinct sender IDs of a read (the log's sender items, each trimmed),
// in the given order, that are not among the known IDs. IDs are compared
// whole; an empty ID is no member and is never offered.
std::vector<std::string> UnknownIds(const std::vector<std::string>& senders,
                                    const std::unordered_set<std::string>& known);

// The handles the titles of a read show for their senders: for hosts 1 to
// 7 the ID of TitleLine bytes 17-24 and the handle of bytes 26-41 (trimmed),
// the first title of each ID deciding. BIG-Model titles hold other fields
// there: none.
class TitleHandles {
public:
    TitleHandles(app::HostType host, const std::vector<std::string>& titles);
    // The ID with the handle offered for it: the handle its title shows, or
    // "[" ID "] <ハンドル名未設定>".
    app::MissingId Offer(const std::string& id) const;

private:
    std::unordered_map<std::string, std::string> handles_; // ID -> handle of its first title
};

} // namespace viewer
