#pragma once

#include "ui/Control.h"

namespace ui {

class CommandButton : public Control {
public:
    CommandButton(Form& owner, std::string name, std::string caption = {}, int index = -1)
        : Control(owner, std::move(name), ControlKind::CommandButton, index), caption_(std::move(caption))
    {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption)
    {
        if (caption_ == caption) return;
        caption_ = caption;
        Changed(What::Caption);
    }

    // The default button is pressed by Enter, the cancel button by Escape.
    bool IsDefault() const { return default_; }
    void SetDefault(bool on)
    {
        default_ = on;
        Changed(What::Other);
    }
    bool IsCancel() const { return cancel_; }
    void SetCancel(bool on)
    {
        cancel_ = on;
        Changed(What::Other);
    }

    std::function<void()> onClick;

    // The user presses the button; a disabled or hidden button does nothing.
    void click()
    {
        if (CanAct() && Visible() && onClick) onClick();
    }

private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
};

} // namespace ui
