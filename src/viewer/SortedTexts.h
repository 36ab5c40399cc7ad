#pragma once

#include <string>
#include <vector>

namespace viewer {

// Texts in the order of a sorted list: ascending CP932 bytes, ASCII letters
// folded to one case, ties broken by the raw bytes; a text added goes after
// those equal to it, so equal texts stand together in their order of
// arrival.
class SortedTexts {
public:
    void Add(const std::string& text);
    // Adds many texts at once: each keeps the place Add would give it.
    void AddAll(std::vector<std::string> texts);
    void Clear() { items_.clear(); }
    const std::vector<std::string>& Items() const { return items_; }

private:
    std::vector<std::string> items_;
};

} // namespace viewer
