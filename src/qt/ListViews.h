#pragma once

#include <memory>

#include "qt/ControlView.h"

namespace qtui {

// Views of list boxes, file lists, drop-down lists, the drive box and the
// folder box; nullptr for other kinds.
std::unique_ptr<ControlView> MakeListView(FormView& form, ui::Control& control);

} // namespace qtui
