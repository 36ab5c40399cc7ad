#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "logread/LogParser.h"

// The fixed TitleLine of hosts 2 to 7 and the column rules their grammars
// cut its fields with. Lines are raw CP932 bytes; columns are 1-based byte
// columns (a full-width character counts 2) unless a rule counts characters.
// A field cut through a double-byte character keeps its lone byte (see
// ui::cp932), so it still counts the bytes it was cut to.
namespace logread {

// Byte n (1-based) of a raw line is c; a line too short has no byte n.
inline bool ByteIs(std::string_view raw, std::size_t n, char c) { return raw.size() >= n && raw[n - 1] == c; }

// The fields of one title, as UTF-8 text.
struct TitleFields {
    std::string num;     // message number; filled with blanks to 5 bytes
    std::string id;      // sender ID; filled to 8 bytes
    std::string handle;  // sender handle; filled to 16 bytes
    std::string resp;    // response field as the grammar forms it ("Re" and
                         // the number); empty: 7 blanks
    std::string title;   // to the end
};

// The board field of mail.
inline constexpr const char* kMailBoardField = "MAIL    ";

// The board field, a blank, then NUM, ID, HANDLE, RESP and TITLE at byte
// columns 10, 17, 26, 43 and 51. A longer field (or board field) stays
// whole and moves the later columns.
std::string FixedTitleLine(std::string_view boardField, const TitleFields& fields);

// Records a message with the fixed TitleLine; the sender is the ID trimmed
// of blanks. boardName: the long board name written with it, if any.
void RecordFixedTitle(ParseContext& ctx, std::int64_t pos, std::string_view boardField, const TitleFields& fields,
                      int kind, const std::string* boardName = nullptr);

// "0" characters before the text until it is 5 bytes long.
std::string ZeroFill(std::string_view text);

// Bytes from 1-based byte column `from` on, stopping before the first byte
// equal to stop or after max bytes; the number taken goes to *taken.
std::string_view ByteScan(std::string_view raw, int from, char stop, int max, int* taken = nullptr);

// No character stops a scan.
inline constexpr char32_t kNoStop = 0xFFFFFFFF;

// The same over characters: from character `from` (1-based) on, stopping
// before the first character equal to stop or after max characters, as
// UTF-8 text.
std::string CharScan(std::string_view raw, int from, char32_t stop, int max);

// Characters from character `from` (1-based) on, without the last `dropLast`
// characters of the line; empty when the line ends before that.
std::string CharsFrom(std::string_view raw, int from, int dropLast = 0);

}  // namespace logread
