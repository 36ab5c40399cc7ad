#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace ui {

struct ToolButton {
    std::string key; // empty for a separator
    std::string toolTip;
    int image = 0; // 1-based image of the front end's image list
    bool separator = false;
    bool enabled = true;
    bool mixed = false;   // the greyed, indeterminate look
    bool pressed = false; // value: pressed or released
};

// A row of buttons addressed by 1-based index.
class Toolbar : public Control {
public:
    Toolbar(Form& owner, std::string name) : Control(owner, std::move(name), ControlKind::Toolbar) {}

    void AddButton(const std::string& key, const std::string& toolTip, int image)
    {
        buttons_.push_back(ToolButton{key, toolTip, image, false});
    }
    void AddSeparator() { buttons_.push_back(ToolButton{{}, {}, 0, true}); }

    int Count() const { return static_cast<int>(buttons_.size()); }
    const ToolButton& Button(int index) const { return buttons_.at(static_cast<std::size_t>(index - 1)); }
    // The index of the button with the key; 0 when there is none.
    int IndexOf(const std::string& key) const
    {
        for (int i = 1; i <= Count(); ++i)
            if (!Button(i).separator && Button(i).key == key) return i;
        return 0;
    }

    void SetButtonEnabled(int index, bool enabled) { Set(index, &ToolButton::enabled, enabled); }
    void SetButtonMixed(int index, bool mixed) { Set(index, &ToolButton::mixed, mixed); }
    void SetButtonPressed(int index, bool pressed) { Set(index, &ToolButton::pressed, pressed); }

    std::function<void(const ToolButton&)> onButtonClick;

    // The user clicks button index; only an enabled button reacts.
    void clickButton(int index)
    {
        if (index < 1 || index > Count() || !CanAct()) return;
        const ToolButton& button = Button(index);
        if (button.separator || !button.enabled) return;
        if (onButtonClick) onButtonClick(button);
    }

private:
    void Set(int index, bool ToolButton::*field, bool value)
    {
        if (index < 1 || index > Count()) return;
        ToolButton& button = buttons_[static_cast<std::size_t>(index - 1)];
        if (button.*field == value) return;
        button.*field = value;
        Changed(What::Buttons, index);
    }

    std::vector<ToolButton> buttons_;
};

} // namespace ui
