#include "ui/ListControl.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <string_view>

#include "ui/Cp932.h"

namespace ui {

namespace {
const std::string kEmpty;
}

const std::string& ListControl::List(int i) const
{
    if (i < 0 || i >= ListCount()) return kEmpty;
    return items_[static_cast<std::size_t>(i)];
}

void ListControl::SetList(int i, const std::string& text)
{
    if (i < 0 || i >= ListCount()) return;
    items_[static_cast<std::size_t>(i)] = text;
    Changed(What::ItemChanged, i);
    if (i == listIndex_) CurrentItemChanged();
}

int ListControl::InsertPosition(const std::string& text) const
{
    // After every equal item, so that equal items keep their order of arrival.
    auto it = std::upper_bound(items_.begin(), items_.end(), text,
                               [](const std::string& a, const std::string& b) { return cp932::Collate(a, b) < 0; });
    return static_cast<int>(it - items_.begin());
}

void ListControl::AddItem(const std::string& text, int index)
{
    int pos;
    if (sorted_) pos = InsertPosition(text);
    else if (index < 0 || index > ListCount()) pos = ListCount();
    else pos = index;
    items_.insert(items_.begin() + pos, text);
    data_.insert(data_.begin() + pos, 0);
    selected_.insert(selected_.begin() + pos, 0);
    newIndex_ = pos;
    if (listIndex_ >= pos) ++listIndex_;
    Changed(What::ItemInserted, pos);
}

namespace {

// A run of items this long or longer that share their collation prefix is
// put in order by whole collation keys, each made once, rather than by
// collating texts pair by pair.
constexpr std::size_t kKeyedRun = 16;

// A position and a number in the order of its text's collation prefix.
struct Slot {
    std::uint64_t key;
    std::size_t position;
};

// Puts a run of slots in the order of their texts, equal texts in the order
// given.
void SortRun(std::vector<Slot>::iterator begin, std::vector<Slot>::iterator end, const std::vector<std::string>& texts)
{
    const std::size_t n = static_cast<std::size_t>(end - begin);
    if (n < kKeyedRun) {
        std::stable_sort(begin, end, [&texts](const Slot& a, const Slot& b) {
            return cp932::Collate(texts[a.position], texts[b.position]) < 0;
        });
        return;
    }
    // The keys of the run end to end, each one's end at ends[i].
    std::string keys;
    std::vector<std::size_t> ends(n);
    for (std::size_t i = 0; i < n; ++i) {
        cp932::AppendCollationKey(keys, texts[begin[static_cast<std::ptrdiff_t>(i)].position]);
        ends[i] = keys.size();
    }
    auto key = [&](std::size_t i) {
        const std::size_t from = i == 0 ? 0 : ends[i - 1];
        return std::string_view(keys).substr(from, ends[i] - from);
    };
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    std::vector<Slot> sorted(n);
    for (std::size_t i = 0; i < n; ++i) sorted[i] = begin[static_cast<std::ptrdiff_t>(order[i])];
    std::copy(sorted.begin(), sorted.end(), begin);
}

// Whether the positions are in order already: each text after the one
// before it or equal to it (equal items keep their order of arrival).
bool InOrder(std::vector<std::size_t>::iterator begin, std::vector<std::size_t>::iterator end,
             const std::vector<std::uint64_t>& prefixes, const std::vector<std::string>& texts)
{
    for (auto it = begin; it != end && it + 1 != end; ++it) {
        const std::uint64_t a = prefixes[*it];
        const std::uint64_t b = prefixes[*(it + 1)];
        if (a > b || (a == b && cp932::Collate(texts[*it], texts[*(it + 1)]) > 0)) return false;
    }
    return true;
}

// Stable radix sort of items by the bits [low, high) of key(item), a digit
// of bits bits at a time from the lowest.
template <class Item, class Key>
void RadixSort(std::vector<Item>& items, int low, int high, int bits, Key key)
{
    const std::size_t buckets = std::size_t{1} << bits;
    const std::uint64_t mask = buckets - 1;
    std::vector<Item> scratch(items.size());
    std::vector<std::size_t> count(buckets + 1);
    for (int shift = low; shift < high; shift += bits) {
        std::fill(count.begin(), count.end(), 0);
        for (const Item& item : items) ++count[((key(item) >> shift) & mask) + 1];
        for (std::size_t v = 0; v < buckets; ++v) count[v + 1] += count[v];
        for (const Item& item : items) scratch[count[(key(item) >> shift) & mask]++] = item;
        items.swap(scratch);
    }
}

// Sorts positions by their collation prefixes, equal prefixes in the order
// given; runs that share a prefix are then put in order by their whole
// texts. Each byte of the prefixes is first replaced by its rank among the
// values that byte takes, so that a prefix becomes a smaller number in the
// same order (texts that differ in few letters and digits need few radix
// passes).
void SortByPrefix(std::vector<std::size_t>::iterator begin, std::vector<std::size_t>::iterator end,
                  const std::vector<std::uint64_t>& prefixes, const std::vector<std::string>& texts)
{
    const std::size_t n = static_cast<std::size_t>(end - begin);
    if (n < 2 || InOrder(begin, end, prefixes, texts)) return;
    // Which values each byte of the prefixes takes.
    std::vector<std::uint64_t> ranks(8 * 256, 0);
    for (auto it = begin; it != end; ++it) {
        const std::uint64_t prefix = prefixes[*it];
#pragma GCC unroll 8
        for (std::size_t b = 0; b < 8; ++b) ranks[b * 256 + ((prefix >> (8 * b)) & 0xFF)] = 1;
    }
    // A byte's rank counts the values below it, weighted by the number of
    // values of the bytes below this one; top is the largest key.
    std::uint64_t weight = 1;
    std::uint64_t top = 0;
    for (std::size_t b = 0; b < 8; ++b) {
        std::uint64_t* const rank = ranks.data() + b * 256;
        std::uint64_t values = 0;
        for (std::size_t v = 0; v < 256; ++v) {
            const bool taken = rank[v] != 0;
            rank[v] = values * weight;
            values += taken;
        }
        top += (values - 1) * weight;
        if (b < 7) weight *= values;
    }
    auto keyOf = [&](std::size_t i) {
        const std::uint64_t prefix = prefixes[begin[static_cast<std::ptrdiff_t>(i)]];
        std::uint64_t key = 0;
#pragma GCC unroll 8
        for (std::size_t b = 0; b < 8; ++b) key += ranks[b * 256 + ((prefix >> (8 * b)) & 0xFF)];
        return key;
    };
    const int bits = n < 2048 ? 8 : 11;
    const int keyBits = std::bit_width(top);
    const int indexBits = std::bit_width(n - 1);
    std::vector<Slot> slots(n);
    if (keyBits + indexBits <= 64) {
        // Key and index packed in one number: half the bytes to move.
        std::vector<std::uint64_t> packed(n);
        for (std::size_t i = 0; i < n; ++i) packed[i] = keyOf(i) << indexBits | i;
        RadixSort(packed, indexBits, indexBits + keyBits, bits, [](std::uint64_t v) { return v; });
        const std::uint64_t indexMask = (std::uint64_t{1} << indexBits) - 1;
        for (std::size_t i = 0; i < n; ++i)
            slots[i] = {packed[i] >> indexBits, begin[static_cast<std::ptrdiff_t>(packed[i] & indexMask)]};
    } else {
        for (std::size_t i = 0; i < n; ++i) slots[i] = {keyOf(i), begin[static_cast<std::ptrdiff_t>(i)]};
        RadixSort(slots, 0, keyBits, bits, [](const Slot& slot) { return slot.key; });
    }
    for (std::size_t from = 0; from < n;) {
        std::size_t to = from + 1;
        while (to < n && slots[to].key == slots[from].key) ++to;
        if (to - from > 1)
            SortRun(slots.begin() + static_cast<std::ptrdiff_t>(from), slots.begin() + static_cast<std::ptrdiff_t>(to),
                    texts);
        from = to;
    }
    for (std::size_t i = 0; i < n; ++i) begin[static_cast<std::ptrdiff_t>(i)] = slots[i].position;
}

} // namespace

std::vector<std::size_t> ListControl::SortedOrder(std::size_t first) const
{
    // Most texts differ in their collation prefix; only those that share it
    // are collated whole.
    const std::size_t count = items_.size();
    std::vector<std::uint64_t> prefixes(count);
    for (std::size_t i = 0; i < count; ++i) prefixes[i] = cp932::CollationPrefix(items_[i]);
    auto before = [&](std::size_t a, std::size_t b) {
        return prefixes[a] != prefixes[b] ? prefixes[a] < prefixes[b] : cp932::Collate(items_[a], items_[b]) < 0;
    };
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The items there were keep their places among themselves; an added
    // item goes after every equal item before it, as AddItem puts it.
    const auto added = order.begin() + static_cast<std::ptrdiff_t>(first);
    SortByPrefix(added, order.end(), prefixes, items_);
    if (first == 0) return order;
    std::vector<std::size_t> merged(count);
    std::merge(order.begin(), added, added, order.end(), merged.begin(), before);
    return merged;
}

void ListControl::AddItems(std::vector<std::string> texts, std::vector<std::int64_t> data)
{
    if (texts.empty()) return;
    const std::size_t first = items_.size();
    const std::size_t last = first + texts.size() - 1;
    data.resize(texts.size(), 0);
    if (items_.empty()) {
        items_ = std::move(texts);
        data_ = std::move(data);
    } else {
        items_.reserve(items_.size() + texts.size());
        std::move(texts.begin(), texts.end(), std::back_inserter(items_));
        data_.insert(data_.end(), data.begin(), data.end());
    }
    selected_.resize(items_.size(), 0);
    newIndex_ = static_cast<int>(last);
    if (sorted_) {
        const std::vector<std::size_t> order = SortedOrder(first);
        std::vector<std::string> items;
        items.reserve(order.size());
        std::vector<std::int64_t> itemData(order.size());
        std::vector<char> selected(order.size());
        int listIndex = -1;
        for (std::size_t to = 0; to < order.size(); ++to) {
            const std::size_t from = order[to];
            items.push_back(std::move(items_[from]));
            itemData[to] = data_[from];
            selected[to] = selected_[from];
            if (static_cast<int>(from) == listIndex_) listIndex = static_cast<int>(to);
            if (from == last) newIndex_ = static_cast<int>(to);
        }
        items_ = std::move(items);
        data_ = std::move(itemData);
        selected_ = std::move(selected);
        listIndex_ = listIndex;
    }
    Changed(What::ItemsReset);
}

void ListControl::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount()) return;
    items_.erase(items_.begin() + index);
    data_.erase(data_.begin() + index);
    selected_.erase(selected_.begin() + index);
    bool currentGone = index == listIndex_;
    if (currentGone) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    if (newIndex_ >= ListCount()) newIndex_ = ListCount() - 1;
    Changed(What::ItemRemoved, index);
    if (currentGone) {
        Changed(What::ListIndex);
        CurrentItemChanged();
    }
}

void ListControl::Clear()
{
    bool hadCurrent = listIndex_ != -1;
    items_.clear();
    data_.clear();
    selected_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    topIndex_ = 0;
    Changed(What::ItemsReset);
    if (hadCurrent) CurrentItemChanged();
}

std::int64_t ListControl::ItemData(int i) const
{
    if (i < 0 || i >= ListCount()) return 0;
    return data_[static_cast<std::size_t>(i)];
}

void ListControl::SetItemData(int i, std::int64_t data)
{
    if (i < 0 || i >= ListCount()) return;
    data_[static_cast<std::size_t>(i)] = data;
}

void ListControl::SetListIndex(int index)
{
    if (index < -1 || index >= ListCount()) return;
    bool changed = index != listIndex_;
    listIndex_ = index;
    if (changed) {
        Changed(What::ListIndex);
        CurrentItemChanged();
    }
    // Setting an item raises Click even when it was current already.
    if ((changed || index >= 0) && onClick) onClick();
}

bool ListControl::Selected(int i) const
{
    if (i < 0 || i >= ListCount()) return false;
    if (multiSelect_ == 0) return i == listIndex_;
    return selected_[static_cast<std::size_t>(i)] != 0;
}

void ListControl::SetSelected(int i, bool selected)
{
    if (i < 0 || i >= ListCount()) return;
    if (multiSelect_ == 0) {
        if (selected) SetListIndex(i);
        else if (i == listIndex_) SetListIndex(-1);
        return;
    }
    char value = selected ? 1 : 0;
    if (selected_[static_cast<std::size_t>(i)] == value) return;
    selected_[static_cast<std::size_t>(i)] = value;
    Changed(What::Selected, i);
}

int ListControl::SelCount() const
{
    if (multiSelect_ == 0) return listIndex_ >= 0 ? 1 : 0;
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), 1));
}

void ListControl::SetTopIndex(int index)
{
    if (index < 0 || index >= ListCount()) return;
    topIndex_ = index;
    Changed(What::Other);
}

void ListControl::ClearSelectionQuietly()
{
    for (std::size_t i = 0; i < selected_.size(); ++i) {
        if (selected_[i]) {
            selected_[i] = 0;
            Changed(What::Selected, static_cast<int>(i));
        }
    }
}

void ListControl::select(int i)
{
    if (!CanAct() || i < 0 || i >= ListCount()) return;
    if (multiSelect_ == 1) {
        SetSelected(i, !Selected(i));
    } else if (multiSelect_ == 2) {
        ClearSelectionQuietly();
        SetSelected(i, true);
    }
    SetListIndex(i);
}

void ListControl::toggle(int i)
{
    if (!CanAct() || i < 0 || i >= ListCount()) return;
    if (multiSelect_ == 0) {
        select(i);
        return;
    }
    SetSelected(i, !Selected(i));
    SetListIndex(i);
}

void ListControl::dblClick(int i)
{
    if (!CanAct() || i < 0 || i >= ListCount()) return;
    select(i);
    if (onDblClick) onDblClick();
}

void ComboBox::SetText(const std::string& text)
{
    if (style_ == 2 || text_ == text) return;
    text_ = text;
    Changed(What::Text);
    if (onChange) onChange();
}

void ComboBox::type(const std::string& text)
{
    if (!CanAct() || style_ == 2) return;
    if (shiftJisOnly_ && RefusesEdit(text, text_)) return;
    SetText(text);
    if (onKeyUp) onKeyUp(0, 0);
}

void ComboBox::CurrentItemChanged()
{
    if (style_ == 2) {
        Changed(What::Text);
        return;
    }
    if (ListIndex() >= 0) SetText(List(ListIndex()));
}

} // namespace ui
