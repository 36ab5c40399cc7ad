/*
 * Selecting a button quietly clears the other option buttons that share its container and tab page
 * on the owning form.
 */
#include "ui/OptionButton.h"

#include "ui/Form.h"

namespace ui {

void OptionButton::SetValue(bool value)
{
    if (!value) {
        SetValueQuietly(false);
        return;
    }
    for (Control* control : Owner().Controls()) {
        if (control == this || control->Kind() != ControlKind::OptionButton) continue;
        if (control->Container() != Container() || control->ContainerTab() != ContainerTab()) continue;
        static_cast<OptionButton*>(control)->SetValueQuietly(false);
    }
    // The old value is read before setting, so Click fires only on a change from false, not on
    // reselecting.
    bool was = value_;
    SetValueQuietly(true);
    if (!was && onClick) onClick();
}

} // namespace ui
