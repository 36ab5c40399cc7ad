#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ui {

// What changed on a control, menu item or form, so that a front end can
// mirror the model without polling it.
enum class What {
    Caption,
    Text,
    Enabled,
    Visible,
    Geometry,
    Font,
    Color,
    Value,
    ListIndex,
    Selected,     // index: the item whose selection changed; -1 all items
    ItemsReset,   // the whole item list changed
    ItemInserted, // index: position of the new item
    ItemRemoved,  // index: position the item had
    ItemChanged,  // index: the item whose text changed
    Locked,
    Selection, // text selection of a text box
    Tab,       // current tab of a tab strip
    Focus,     // the control asks for the keyboard focus
    Checked,
    Buttons, // toolbar button states; index: 1-based button
    Panels,  // status panel texts; index: 1-based panel
    Range,   // min / max of a progress bar or up-down
    MousePointer,
    WindowState,
    Other,
};

struct Change {
    What what;
    int index = -1;
};

// A list of observers; each gets every change. Ids stay valid until removed.
class Observable {
public:
    using Observer = std::function<void(const Change&)>;

    int Observe(Observer observer)
    {
        observers_.emplace_back(++lastId_, std::move(observer));
        return lastId_;
    }

    void Unobserve(int id)
    {
        for (auto it = observers_.begin(); it != observers_.end(); ++it) {
            if (it->first == id) {
                observers_.erase(it);
                return;
            }
        }
    }

protected:
    void Notify(What what, int index = -1) const
    {
        if (observers_.empty()) return;
        Change change{what, index};
        // Copy: an observer may add or remove observers while we notify.
        auto observers = observers_;
        for (auto& [id, observer] : observers) observer(change);
    }

private:
    std::vector<std::pair<int, Observer>> observers_;
    int lastId_ = 0;
};

} // namespace ui
