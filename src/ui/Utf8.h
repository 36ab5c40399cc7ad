#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui::utf8 {

// The byte length of the UTF-8 sequence that starts with byte b (1 for a
// stray continuation or invalid byte, so that a walk always advances).
inline std::size_t SequenceLength(unsigned char b)
{
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 1;
}

// Calls visit(bytePos, byteLen) for each character until it returns false.
template <class Visit>
void ForEach(std::string_view text, Visit visit)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t len = SequenceLength(static_cast<unsigned char>(text[pos]));
        if (pos + len > text.size()) len = text.size() - pos;
        if (!visit(pos, len)) return;
        pos += len;
    }
}

inline std::size_t Length(std::string_view text)
{
    std::size_t count = 0;
    ForEach(text, [&](std::size_t, std::size_t) {
        ++count;
        return true;
    });
    return count;
}

// The characters from start (0-based), at most count of them.
inline std::string Sub(std::string_view text, std::size_t start, std::size_t count)
{
    std::size_t index = 0;
    std::size_t from = text.size();
    std::size_t to = text.size();
    ForEach(text, [&](std::size_t pos, std::size_t) {
        if (index == start) from = pos;
        if (count != std::string_view::npos && index == start + count) {
            to = pos;
            return false;
        }
        ++index;
        return true;
    });
    if (from > to) return {};
    return std::string(text.substr(from, to - from));
}

} // namespace ui::utf8
