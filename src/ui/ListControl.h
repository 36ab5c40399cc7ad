#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace ui {

// The items, current index and selection shared by list boxes and
// drop-down lists.
//
// Sorted lists keep their items in ascending order of their CP932 bytes,
// ASCII letters folded to one case, ties broken by the raw bytes: equal
// items stand together. Setting ListIndex from code raises Click, as the
// user's pick does. In a multi-select list the current index is separate
// from the set of selected items.
class ListControl : public Control {
public:
    int ListCount() const { return static_cast<int>(items_.size()); }
    // The text of item i; an index out of range gives an empty text.
    const std::string& List(int i) const;
    void SetList(int i, const std::string& text);
    // Adds an item at the end (or at index); a sorted list puts it in order.
    void AddItem(const std::string& text, int index = -1);
    // Adds many items at the end, each with its ItemData (none: 0), in one
    // step and with one ItemsReset; a sorted list puts them in order,
    // exactly as adding them one by one would. NewIndex is then the
    // position of the last item given.
    void AddItems(std::vector<std::string> texts, std::vector<std::int64_t> data = {});
    void RemoveItem(int index);
    void Clear();
    // The position of the item added last.
    int NewIndex() const { return newIndex_; }

    // A number kept with each item, moving with it.
    std::int64_t ItemData(int i) const;
    void SetItemData(int i, std::int64_t data);

    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);

    bool Selected(int i) const;
    void SetSelected(int i, bool selected);
    int SelCount() const;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted) { sorted_ = sorted; }
    // 0 single selection, 1 simple multi-selection (a click toggles an
    // item), 2 extended (a click selects the item alone).
    int MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(int mode) { multiSelect_ = mode; }

    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int keyCode, int shift)> onKeyUp;

    // The user picks item i (a click on it).
    void select(int i);
    // The user toggles item i with Ctrl held (extended multi-selection).
    void toggle(int i);
    // The user double-clicks item i.
    void dblClick(int i);

protected:
    ListControl(Form& owner, std::string name, ControlKind kind, int index)
        : Control(owner, std::move(name), kind, index)
    {}

    // Hooks for the drop-down list's text.
    virtual void CurrentItemChanged() {}

private:
    int InsertPosition(const std::string& text) const;
    // The positions of the items after merging added items (from index
    // first on, in their order of arrival) into the sorted ones before
    // them: one stable sort by collation prefixes, whole texts collated
    // only where those agree.
    std::vector<std::size_t> SortedOrder(std::size_t first) const;
    void ClearSelectionQuietly();

    std::vector<std::string> items_;
    std::vector<std::int64_t> data_;
    std::vector<char> selected_;
    int listIndex_ = -1;
    int newIndex_ = -1;
    int topIndex_ = 0;
    bool sorted_ = false;
    int multiSelect_ = 0;
};

class ListBox : public ListControl {
public:
    ListBox(Form& owner, std::string name, int index = -1)
        : ListControl(owner, std::move(name), ControlKind::ListBox, index)
    {}
    // The text of the current item.
    std::string Text() const { return List(ListIndex()); }
};

class ComboBox : public ListControl {
public:
    // Style 0: a text field with a pick list (the user may type); style 2: a
    // drop-down list the user can only pick from.
    ComboBox(Form& owner, std::string name, int style = 2, int index = -1)
        : ListControl(owner, std::move(name), ControlKind::ComboBox, index), style_(style)
    {}

    int Style() const { return style_; }

    // Style 2: the current item. Style 0: the field's text.
    std::string Text() const { return style_ == 2 ? List(ListIndex()) : text_; }
    // Style 0 only; raises Change when the text differs.
    void SetText(const std::string& text);

    std::function<void()> onChange;

    // Style 0, a field whose text goes into a Shift-JIS file: it takes only
    // characters with a CP932 form, as TextBox::SetShiftJisOnly.
    bool ShiftJisOnly() const { return shiftJisOnly_; }
    void SetShiftJisOnly(bool on) { shiftJisOnly_ = on; }

    // The user types into the field (style 0): the text changes, then the
    // key is released. A ShiftJisOnly field refuses an edit that brings a
    // character without a CP932 form, and keeps its text.
    void type(const std::string& text);

protected:
    void CurrentItemChanged() override;

private:
    int style_;
    std::string text_;
    bool shiftJisOnly_ = false;
};

} // namespace ui
