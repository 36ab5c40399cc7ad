#pragma once

#include <memory>

#include "qt/ControlView.h"

namespace qtui {

// Views of the toolbar and the status bar; nullptr for other kinds.
std::unique_ptr<ControlView> MakeBarView(FormView& form, ui::Control& control);

} // namespace qtui
