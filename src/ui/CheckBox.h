#pragma once

#include "ui/Control.h"

namespace ui {

class CheckBox : public Control {
public:
    CheckBox(Form& owner, std::string name, std::string caption = {}, int index = -1)
        : Control(owner, std::move(name), ControlKind::CheckBox, index), caption_(std::move(caption))
    {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption)
    {
        if (caption_ == caption) return;
        caption_ = caption;
        Changed(What::Caption);
    }

    // 0 unticked, 1 ticked, 2 greyed. Setting a different value from code
    // raises Click, as a click by the user does.
    int Value() const { return value_; }
    void SetValue(int value)
    {
        if (value_ == value) return;
        value_ = value;
        Changed(What::Value);
        if (onClick) onClick();
    }

    std::function<void()> onClick;

    void click()
    {
        if (CanAct()) SetValue(value_ == 1 ? 0 : 1);
    }

private:
    std::string caption_;
    int value_ = 0;
};

} // namespace ui
