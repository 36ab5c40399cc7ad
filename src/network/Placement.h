#pragma once

#include "ui/Form.h"
#include "ui/Platform.h"

// Puts a window in the middle of the screen.
inline void CentreOnScreen(ui::Form& form)
{
    ui::Platform& p = form.GetPlatform();
    form.SetLeft((p.ScreenWidthTwips() - form.Width()) / 2);
    form.SetTop((p.ScreenHeightTwips() - form.Height()) / 2);
}
