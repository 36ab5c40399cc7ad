#include "logread/TitleLayout.h"

#include <algorithm>

#include "app/Sjis.h"
#include "ui/Cp932.h"

namespace logread {

std::string_view BytesToBlank(std::string_view raw, int from, int max)
{
    const std::string_view bytes = BytesMid(raw, from, max);
    return bytes.substr(0, bytes.find(' '));
}

std::string SymbolBoardField(std::string_view raw, std::size_t skip, char32_t stop)
{
    const std::string rest = DecodeField(raw.substr(std::min(skip, raw.size())));
    std::size_t i = 0;
    std::size_t end = 0;
    for (int chars = 0; chars < 8 && i < rest.size(); ++chars) {
        std::size_t next = i;
        if (ui::cp932::NextCodePoint(rest, next) == stop) break;
        i = end = next;
    }
    return PadRight(std::string_view(rest).substr(0, end), 8);
}

std::string FixedTitleLine(std::string_view board, std::string_view num, std::string_view id,
                           std::string_view handle, std::string_view resp, std::string_view title)
{
    std::string line = PadRight(board, 8);
    line += ' ';
    line += PadRight(num, 5);
    line += "  ";
    line += PadRight(id, 8);
    line += ' ';
    line += PadRight(handle, 16);
    line += ' ';
    line += PadRight(resp, 7);
    line += ' ';
    line += title;
    return line;
}

std::string ZeroFill(std::string_view text, int bytes)
{
    const int length = SJIS_LEN(text);
    if (length >= bytes) return std::string(text);
    return std::string(static_cast<std::size_t>(bytes - length), '0') + std::string(text);
}

}  // namespace logread
