#pragma once

#include "ui/Control.h"

namespace ui {

// Option buttons with the same container on the same form form one group:
// selecting one deselects the others.
class OptionButton : public Control {
public:
    OptionButton(Form& owner, std::string name, std::string caption = {}, int index = -1)
        : Control(owner, std::move(name), ControlKind::OptionButton, index), caption_(std::move(caption))
    {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption)
    {
        if (caption_ == caption) return;
        caption_ = caption;
        Changed(What::Caption);
    }

    bool Value() const { return value_; }
    // Selecting raises Click on this button; the others of the group are
    // deselected without an event. Deselecting raises nothing.
    void SetValue(bool value);

    std::function<void()> onClick;

    void click()
    {
        if (CanAct()) SetValue(true);
    }

private:
    void SetValueQuietly(bool value)
    {
        if (value_ == value) return;
        value_ = value;
        Changed(What::Value);
    }

    std::string caption_;
    bool value_ = false;
};

} // namespace ui
