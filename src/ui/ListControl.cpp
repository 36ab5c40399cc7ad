#include "ui/ListControl.h"

#include <algorithm>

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

void ListControl::AddItems(std::vector<std::string> texts, const std::vector<std::int64_t>& data)
{
    if (texts.empty()) return;
    const std::size_t old = items_.size();
    auto dataOf = [&data](std::size_t i) { return i < data.size() ? data[i] : 0; };
    if (!sorted_) {
        items_.insert(items_.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end()));
        for (std::size_t i = 0; i < texts.size(); ++i) data_.push_back(dataOf(i));
        selected_.resize(items_.size(), 0);
        newIndex_ = ListCount() - 1;
        Changed(What::ItemsReset);
        return;
    }
    // Every item's key, the new ones after the old, in one buffer; their
    // positions, sorted by key and then by position, keep equal items in
    // their order of arrival. The first eight folded bytes as a number
    // decide most comparisons.
    const std::size_t total = old + texts.size();
    std::size_t bytes = 0;
    for (const std::string& item : items_) bytes += item.size();
    for (const std::string& text : texts) bytes += text.size();
    std::string keys;
    keys.reserve(2 * bytes);
    std::vector<std::size_t> keyAt(total);
    std::vector<std::size_t> keyLength(total);
    struct Slot {
        std::uint64_t prefix;
        std::uint32_t index;
    };
    std::vector<Slot> order(total);
    for (std::size_t i = 0; i < total; ++i) {
        keyAt[i] = keys.size();
        keyLength[i] = cp932::AppendSortKey(keys, i < old ? items_[i] : texts[i - old]);
        std::uint64_t prefix = 0;
        for (std::size_t k = 0; k < 8; ++k)
            prefix = (prefix << 8) | (k < keyLength[i] ? static_cast<unsigned char>(keys[keyAt[i] + k]) : 0u);
        order[i] = {prefix, static_cast<std::uint32_t>(i)};
    }
    auto part = [&](std::uint32_t i, bool raw) {
        return std::string_view(keys).substr(keyAt[i] + (raw ? keyLength[i] : 0), keyLength[i]);
    };
    // By prefix, a byte at a time from the last (stable, so positions stay
    // in order among equal prefixes), then each run of equal prefixes by
    // the rest of its keys.
    std::vector<Slot> scratch(total);
    for (int shift = 0; shift < 64; shift += 8) {
        std::size_t count[257] = {};
        for (const Slot& slot : order) ++count[((slot.prefix >> shift) & 0xFF) + 1];
        if (std::any_of(count + 1, count + 257, [total](std::size_t c) { return c == total; })) continue;
        for (int b = 0; b < 256; ++b) count[b + 1] += count[b];
        for (const Slot& slot : order) scratch[count[(slot.prefix >> shift) & 0xFF]++] = slot;
        order.swap(scratch);
    }
    for (std::size_t from = 0; from < total;) {
        std::size_t to = from + 1;
        while (to < total && order[to].prefix == order[from].prefix) ++to;
        if (to - from > 1)
            std::sort(order.begin() + static_cast<std::ptrdiff_t>(from),
                      order.begin() + static_cast<std::ptrdiff_t>(to), [&part](const Slot& a, const Slot& b) {
                          if (const int c = part(a.index, false).compare(part(b.index, false)); c != 0) return c < 0;
                          if (const int c = part(a.index, true).compare(part(b.index, true)); c != 0) return c < 0;
                          return a.index < b.index;
                      });
        from = to;
    }

    std::vector<std::string> items;
    std::vector<std::int64_t> itemData;
    std::vector<char> selected;
    items.reserve(total);
    itemData.reserve(total);
    selected.reserve(total);
    const int current = listIndex_;
    for (std::size_t pos = 0; pos < total; ++pos) {
        const std::size_t from = order[pos].index;
        if (from < old) {
            items.push_back(std::move(items_[from]));
            itemData.push_back(data_[from]);
            selected.push_back(selected_[from]);
            if (static_cast<int>(from) == current) listIndex_ = static_cast<int>(pos);
        } else {
            items.push_back(std::move(texts[from - old]));
            itemData.push_back(dataOf(from - old));
            selected.push_back(0);
            if (from == total - 1) newIndex_ = static_cast<int>(pos);
        }
    }
    items_ = std::move(items);
    data_ = std::move(itemData);
    selected_ = std::move(selected);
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
