#pragma once

#include <string>

#include <QFont>

namespace qtui {

// The Qt font for a control's font name, size (points) and weight.
//
// "FixedSys", and any name we do not know, is the fixed-pitch font of
// lists and fields whose columns matter: a Japanese monospace font in which
// a full-width character is exactly two half-width columns. The Windows
// Japanese fonts map to their IPA counterparts. An empty name keeps the
// program's user-interface font at the given size.
QFont ModelFont(const std::string& name, double points, bool bold);

// The fixed-pitch font at a size (points).
QFont FixedFont(double points);

// Makes the program's user-interface font one that has Japanese glyphs,
// so that menus, captions and status panels never show empty boxes.
void UseJapaneseUiFont();

} // namespace qtui
