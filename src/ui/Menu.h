#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Observable.h"

namespace ui {

// One menu item. Items of a menu array share a name and differ by index;
// a caption of "-" is a separator line.
class MenuItem : public Observable {
public:
    MenuItem(std::string name, std::string caption, int index = -1)
        : name_(std::move(name)), caption_(std::move(caption)), index_(index)
    {}
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    bool IsSeparator() const { return caption_ == "-"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption)
    {
        if (caption_ == caption) return;
        caption_ = caption;
        Notify(What::Caption);
    }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled)
    {
        if (enabled_ == enabled) return;
        enabled_ = enabled;
        Notify(What::Enabled);
    }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked)
    {
        if (checked_ == checked) return;
        checked_ = checked;
        Notify(What::Checked);
    }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible)
    {
        if (visible_ == visible) return;
        visible_ = visible;
        Notify(What::Visible);
    }

    // Sub-items, in order (the item does not own them).
    const std::vector<MenuItem*>& Items() const { return items_; }
    void Append(MenuItem& item) { items_.push_back(&item); }

    std::function<void()> onClick;

    // The user chooses the item; a disabled item, or one under a disabled
    // menu, cannot be chosen (the front end does not offer it).
    void click()
    {
        if (enabled_ && onClick) onClick();
    }

private:
    std::string name_;
    std::string caption_;
    int index_;
    bool enabled_ = true;
    bool checked_ = false;
    bool visible_ = true;
    std::vector<MenuItem*> items_;
};

} // namespace ui
