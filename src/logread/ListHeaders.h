#pragma once

#include <array>
#include <string>
#include <string_view>

// The list headers of a BIG-Model or ピディウス network, by which their
// grammars recognise the start of each message kind.
namespace logread {

class ListHeaderSet {
public:
    // Takes the headers (UTF-8) as CP932 bytes; the host's blocks use the
    // first `kinds` of them. `leads` are the first bytes of the host's other
    // trigger lines (its board line).
    void Load(const std::array<std::string, 8>& headers, int kinds, std::string_view leads);

    // Whether any block could start on the line: it begins with the first
    // byte of a header or of a lead (an empty header matches any line). Most
    // lines of a log are text and end here.
    bool MayTrigger(std::string_view raw) const
    {
        return raw.empty() ? anyEmpty_ : firstBytes_[static_cast<unsigned char>(raw[0])];
    }
    // Whether the line begins with the header of the kind.
    bool Starts(std::string_view raw, int kind) const
    {
        // Most lines differ at their first byte: no need to compare further.
        const std::string& h = headers_[static_cast<std::size_t>(kind)];
        return raw.size() >= h.size() && (h.empty() || raw[0] == h[0]) && raw.starts_with(h);
    }
    // Whether a block of the host starts on the line by its list header:
    // the line begins with the header of one of the first `kinds`, by
    // Starts. An empty header, which would start its block on every line,
    // is left out.
    bool StartsABlock(std::string_view raw) const;
    // Whether a block of the host triggers on the line: the same with an
    // empty header too.
    bool StartsAny(std::string_view raw) const;
    // The longest header, in bytes: as much of a line as StartsABlock looks
    // at.
    std::size_t LongestHeader() const;

private:
    std::array<std::string, 8> headers_;
    int kinds_ = 0;
    std::array<bool, 256> firstBytes_{};
    bool anyEmpty_ = false;
};

} // namespace logread
