/*
 * Keeps a list of texts in collation order and defers the sorting of bulk additions. Add inserts
 * one text by binary search. AddAll only queues texts in pending_. Settle, run by Add or Items,
 * appends the queue and re-sorts everything by collation key.
 */
#include "viewer/SortedTexts.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/Cp932.h"

namespace viewer {

void SortedTexts::Add(const std::string& text)
{
    // The queue must be merged first. Otherwise the search would miss queued texts, and a new text
    // would end up before equal ones that arrived earlier in bulk.
    if (!pending_.empty()) Settle();
    // upper_bound finds the first element greater than text, so text goes after all the texts
    // equal to it.
    auto at = std::upper_bound(items_.begin(), items_.end(), text,
                               [](const std::string& a, const std::string& b) { return ui::cp932::Collate(a, b) < 0; });
    items_.insert(at, text);
}

void SortedTexts::AddAll(std::vector<std::string> texts)
{
    if (pending_.empty()) {
        // When nothing is queued, the vector is moved in whole instead of appended element by
        // element.
        pending_ = std::move(texts);
        return;
    }
    std::move(texts.begin(), texts.end(), std::back_inserter(pending_));
}

void SortedTexts::Settle() const
{
    std::move(pending_.begin(), pending_.end(), std::back_inserter(items_));
    pending_.clear();
    // One collation key per text; a stable sort keeps equal texts in their
    // order of arrival, the earlier ones first.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(items_.size());
    // Each key is computed once per text rather than once per comparison. The settled items come
    // before the newly queued ones, so the stable sort keeps older equal texts first.
    for (std::size_t i = 0; i < items_.size(); ++i) keys.emplace_back(ui::cp932::CollationKey(items_[i]), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> sorted;
    sorted.reserve(items_.size());
    for (const auto& key : keys) sorted.push_back(std::move(items_[key.second]));
    items_ = std::move(sorted);
}

} // namespace viewer
