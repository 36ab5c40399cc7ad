#pragma once

#include <string>
#include <vector>

#include "ui/Control.h"

namespace ui {

// A tab control whose pages hold controls (they name it as container with
// their page index).
class TabStrip : public Control {
public:
    TabStrip(Form& owner, std::string name, std::vector<std::string> captions = {})
        : Control(owner, std::move(name), ControlKind::TabStrip), captions_(std::move(captions))
    {}

    int Tabs() const { return static_cast<int>(captions_.size()); }
    const std::string& TabCaption(int tab) const { return captions_.at(tab); }

    int Tab() const { return tab_; }
    // Changing the page from code or by the user raises Click with the page
    // shown before.
    void SetTab(int tab)
    {
        if (tab < 0 || tab >= Tabs() || tab == tab_) return;
        int previous = tab_;
        tab_ = tab;
        Changed(What::Tab);
        if (onClick) onClick(previous);
    }

    std::function<void(int previousTab)> onClick;

    void select(int tab)
    {
        if (CanAct()) SetTab(tab);
    }

private:
    std::vector<std::string> captions_;
    int tab_ = 0;
};

} // namespace ui
