#include "viewer/SortedTexts.h"

#include <algorithm>

#include "ui/Cp932.h"

namespace viewer {

void SortedTexts::Add(const std::string& text)
{
    auto at = std::upper_bound(items_.begin(), items_.end(), text,
                               [](const std::string& a, const std::string& b) { return ui::cp932::Collate(a, b) < 0; });
    items_.insert(at, text);
}

} // namespace viewer
