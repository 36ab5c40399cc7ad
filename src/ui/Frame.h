#pragma once

#include "ui/Control.h"

namespace ui {

// A captioned box that holds other controls (they name it as container).
class Frame : public Control {
public:
    Frame(Form& owner, std::string name, std::string caption = {}, int index = -1)
        : Control(owner, std::move(name), ControlKind::Frame, index), caption_(std::move(caption))
    {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption)
    {
        if (caption_ == caption) return;
        caption_ = caption;
        Changed(What::Caption);
    }

private:
    std::string caption_;
};

} // namespace ui
