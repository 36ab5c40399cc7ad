#pragma once

#include "ui/Control.h"

namespace ui {

// A picture drawn by the front end from a named image.
class PictureBox : public Control {
public:
    PictureBox(Form& owner, std::string name, std::string picture = {})
        : Control(owner, std::move(name), ControlKind::PictureBox), picture_(std::move(picture))
    {}

    const std::string& Picture() const { return picture_; }

private:
    std::string picture_;
};

} // namespace ui
