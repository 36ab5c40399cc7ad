#pragma once

#include <string>
#include <vector>

namespace viewer {

// Texts in the order of a sorted list: ascending CP932 bytes, ASCII letters
// folded to one case, ties broken by the raw bytes; a text added goes after
// those equal to it, so equal texts stand together in their order of
// arrival.
//
// Texts added in bulk are put in order only when the items are next looked
// at: a list nobody reads costs no sorting.
class SortedTexts {
public:
    void Add(const std::string& text);
    // Adds many texts at once: each keeps the place Add would give it.
    void AddAll(std::vector<std::string> texts);
    void Clear()
    {
        items_.clear();
        pending_.clear();
    }
    const std::vector<std::string>& Items() const
    {
        if (!pending_.empty()) Settle();
        return items_;
    }

private:
    // Merges the texts added in bulk into the sorted ones.
    void Settle() const;

    mutable std::vector<std::string> items_;   // in order
    mutable std::vector<std::string> pending_; // added since, in their order of arrival
};

} // namespace viewer
