/*
 * Holds an integer kept between a minimum and a maximum (0 and 10 at first). SetValue clamps its
 * argument and notifies Changed and onChange only when the stored value really changes. up and
 * down step by one through SetValue, so at a bound the value stays put but onUpClick or
 * onDownClick still fires.
 */
#pragma once

#include "ui/Control.h"

namespace ui {

// Up-down arrows stepping a number between Min and Max.
class UpDown : public Control {
public:
    UpDown(Form& owner, std::string name) : Control(owner, std::move(name), ControlKind::UpDown) {}

    int Value() const { return value_; }
    void SetValue(int value)
    {
        if (value < min_) value = min_;
        if (value > max_) value = max_;
        if (value == value_) return;
        value_ = value;
        Changed(What::Value);
        if (onChange) onChange();
    }
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max)
    {
        min_ = min;
        // A maximum below the minimum collapses to it: SetRange(5, 3) gives a range of 5 to 5. The
        // current value is then re-clamped, which may fire onChange.
        max_ = max < min ? min : max;
        Changed(What::Range);
        SetValue(value_);
    }

    std::function<void()> onChange;
    std::function<void()> onUpClick;
    std::function<void()> onDownClick;

    void up()
    {
        if (!CanAct()) return;
        SetValue(value_ + 1);
        if (onUpClick) onUpClick();
    }
    void down()
    {
        if (!CanAct()) return;
        SetValue(value_ - 1);
        if (onDownClick) onDownClick();
    }

private:
    int value_ = 0;
    int min_ = 0;
    int max_ = 10;
};

} // namespace ui
