#pragma once

#include <memory>

#include "qt/ControlView.h"

namespace qtui {

// The view of a text box: a line edit, or a plain-text editor when the
// box is multi-line.
std::unique_ptr<ControlView> MakeTextBoxView(FormView& form, ui::Control& control);

} // namespace qtui
