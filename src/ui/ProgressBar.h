/*
 * Holds a bar's range and current value, and tells observers with Range or Value when they are
 * set.
 */
#pragma once

#include "ui/Control.h"

namespace ui {

class ProgressBar : public Control {
public:
    ProgressBar(Form& owner, std::string name) : Control(owner, std::move(name), ControlKind::ProgressBar) {}

    int Min() const { return min_; }
    int Max() const { return max_; }
    // Unlike SetValue, the range setters notify even when the bound is unchanged, and neither one
    // moves Value into the new range.
    void SetMin(int min)
    {
        min_ = min;
        Changed(What::Range);
    }
    void SetMax(int max)
    {
        max_ = max;
        Changed(What::Range);
    }
    int Value() const { return value_; }
    void SetValue(int value)
    {
        if (value_ == value) return;
        value_ = value;
        Changed(What::Value);
    }

private:
    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
};

} // namespace ui
