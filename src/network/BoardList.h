#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/HostType.h"
#include "app/TextFile.h"

namespace app {
class Application;
} // namespace app

namespace network {

// The board list of a network ("BDLIST", the ".BOD" file in TMNETSET):
// CP932 text, CR LF. A line that starts with "/" is a comment; every other
// record is a symbol line followed directly by its text line (the text line
// is never tested for "/"). Per host program:
//   0 BIG-Model, 1 ピディウス  ";" + board symbol / name or comment
//   2 KTBBS, 3 RTBBS, 4 ＶＳ   board symbol / name or comment
//   5 NIFTY-Serve              no records
//   6 MASH                     long board name as logged / comment
//   7 絵理香K版                two-byte board code / level padded to 12 bytes,
//                               a blank, board name
// The writers put the ruler before the first record and after every record.

// "/" and "-" with the digits 5 and 0 at byte columns 5, 10, ..., 35.
inline constexpr const char* kBoardRuler = "/---5----0----5----0----5----0----5---";
inline constexpr const char* kNoBoardComment = "<ボードコメント未設定>";
// Told when a board list exists but cannot be read (the reason follows).
inline constexpr const char* kBoardFileUnreadable = "「ボードリスト」管理用ファイルを読めませんでした。\n";

// Byte widths of a board symbol's column in a display row.
inline constexpr int kSymbolBytes = 8;
inline constexpr int kMashNameBytes = 32;
inline constexpr int kEriCodeBytes = 2;
inline constexpr int kEriLevelBytes = 12;

// One record as it stands in the file.
struct BoardRecord {
    std::string symbolLine;
    std::string textLine; // "" when the symbol line is the file's last line
};

// Which lines begin a record.
enum class BoardLineRule {
    AnyLine, // every line that does not start with "/"
    Host,    // as AnyLine, except: hosts 0 and 1 only lines starting with
             // ";" (stray lines are skipped), host 5 none at all
};

// A board list file as read.
struct BoardFile {
    bool exists = false;
    std::string error; // why an existing file could not be read, else ""
    std::vector<BoardRecord> records;
    app::textfile::LineBytes bytes; // every line's bytes, comments too
};

// Reads the records of the board list at path for the host program.
BoardFile ReadBoardFile(const std::string& path, app::HostType hostType, BoardLineRule rule);

// The two display forms of a record: the maintenance list (BoardListMaintenance) and the
// addition list (MissingBoardsDialog). Columns are CP932 bytes:
//   hosts 0-5  symbol padded to 8, blank, text
//   host 6     long name padded to 32, blank, comment
//   host 7     code padded to 2, blank (Addition: six blanks), text, where
//              the text is the level padded to 12, blank, name
// A symbol longer than its column is never cut: it shifts the text.
enum class BoardRowForm { Maintenance, Addition };

// One board of a list box: the symbol and the text of the record kept whole,
// behind the row the user sees.
struct BoardListItem {
    std::string symbol; // without the ";" of hosts 0 and 1
    std::string text;   // the text line (絵理香K版: level, blank, name)

    // The record of a file: symbol trimmed (hosts 0 and 1 without ";"),
    // text as stored.
    static BoardListItem FromRecord(app::HostType hostType, const BoardRecord& record);
    // A board found in a log and missing from the list, with the text it is
    // offered with: "[" symbol "] <ボードコメント未設定>" (hosts 0-4),
    // "<ボードコメント未設定>" (MASH), level padded to 12, blank and
    // "<ボードコメント未設定>" (絵理香K版).
    static BoardListItem Unlisted(app::HostType hostType, const std::string& symbol, const std::string& level = {});
    // A display row taken apart by its columns (symbol: the first 8 / 32 / 2
    // bytes trimmed; text: from byte 10 / 34 / 4, trimmed).
    static BoardListItem FromRow(app::HostType hostType, const std::string& row);
    // 絵理香K版 text of a level and a name.
    static std::string EriText(const std::string& level, const std::string& name);

    std::string Row(app::HostType hostType, BoardRowForm form) const;
    // The record to write: both lines trimmed, ";" before the symbol for
    // hosts 0 and 1; a symbol line that would start with "/" (a comment)
    // starts with a blank.
    BoardRecord ToRecord(app::HostType hostType) const;
    // 絵理香K版: the level (first 12 bytes of the text, trimmed) and the name
    // (the text from byte 14).
    std::string Level() const;
    std::string Name() const;
};

// Replaces the board list with the ruler and the records of items, each
// followed by the ruler (host 5: a ruler only). Atomic; false with a reason
// when it failed, the old file intact. With the bytes of the file as the
// items were read from it, a line left as it was goes back byte for byte.
bool WriteBoardFile(const std::string& path, app::HostType hostType, const std::vector<BoardListItem>& items,
                    std::string* error = nullptr, const app::textfile::LineBytes* read = nullptr);
// Adds the records of items, each followed by the ruler, at the end of the
// board list (created when missing). Nothing is written for no items.
bool AppendBoardFile(const std::string& path, app::HostType hostType, const std::vector<BoardListItem>& items,
                     std::string* error = nullptr);

// The name of a board symbol in the decoded lines of a board list, or
// nothing. Every line is tested (comment and text lines too), comparing
// characters after trimming both sides:
//   hosts 0, 1  characters 2-9 of the line with the symbol
//   hosts 2-4   characters 1-8;  host 6  characters 1-33
//   host 7      the symbol is code, blank, level: characters 1-2 of the line
//               with the code; then the next line must begin with the level
//               and the name is that line from byte 14 (after the level's 12
//               bytes and a blank), else the search goes on after it
//   host 5      never found
// The name is the line after the match, as stored ("" when there is none).
std::optional<std::string> FindBoardName(const std::vector<std::string>& lines, app::HostType hostType,
                                         const std::string& symbol);

// The board name of symbol in the active network's board list (".BOD"),
// for a response header. On a miss (a missing file included) the name is
// empty and the user is told.
void LookUpBoardName(app::Application& app, const std::string& symbol, std::string& name);

// BIG-Model command scripts of a list of board symbols (without ";").
// Unread clear ("DEL.TXT"): ";" symbol, "R", "/" per board, then ";".
std::vector<std::string> UnreadClearScript(const std::vector<std::string>& symbols);
// Search list ("ACOMMAND.TXT"): ";U", "6", ";" symbol per board, "^", "Y", ";".
std::vector<std::string> SearchListScript(const std::vector<std::string>& symbols);

} // namespace network
