/*
 * Matches log lines against a host's list headers. Load encodes the headers and builds a
 * first-byte table from them and from the leads; MayTrigger rejects most lines with one lookup,
 * and StartsABlock and StartsAny then compare whole headers of the first kinds.
 */
#include "logread/ListHeaders.h"

#include <algorithm>

#include "ui/Cp932.h"

namespace logread {

void ListHeaderSet::Load(const std::array<std::string, 8>& headers, int kinds, std::string_view leads)
{
    firstBytes_.fill(false);
    for (char c : leads) firstBytes_[static_cast<unsigned char>(c)] = true;
    kinds_ = kinds;
    anyEmpty_ = false;
    for (std::size_t k = 0; k < headers_.size(); ++k) {
        headers_[k] = ui::cp932::Encode(headers[k]);
        // Headers past `kinds` are still stored, but they add no first bytes and make no empty
        // match.
        if (static_cast<int>(k) >= kinds) continue;
        if (headers_[k].empty()) anyEmpty_ = true;
        else firstBytes_[static_cast<unsigned char>(headers_[k][0])] = true;
    }
    // An empty header matches any line, so every first byte must pass MayTrigger, or lines would
    // be dropped before the empty header was tried.
    if (anyEmpty_) firstBytes_.fill(true);
}

bool ListHeaderSet::StartsABlock(std::string_view raw) const
{
    if (!MayTrigger(raw)) return false;
    for (int k = 0; k < kinds_; ++k)
        if (!headers_[static_cast<std::size_t>(k)].empty() && Starts(raw, k)) return true;
    return false;
}

bool ListHeaderSet::StartsAny(std::string_view raw) const
{
    if (!MayTrigger(raw)) return false;
    for (int k = 0; k < kinds_; ++k)
        if (Starts(raw, k)) return true;
    return false;
}

std::size_t ListHeaderSet::LongestHeader() const
{
    std::size_t longest = 0;
    // Only the first kinds count, the same ones StartsABlock compares.
    for (int k = 0; k < kinds_; ++k) longest = std::max(longest, headers_[static_cast<std::size_t>(k)].size());
    return longest;
}

} // namespace logread
