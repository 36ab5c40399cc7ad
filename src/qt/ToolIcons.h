#pragma once

#include <string>

#include <QIcon>
#include <QPixmap>

namespace qtui {

// The toolbar's pictures, by 1-based image number:
//  1 open folder   2 close        3 exit door    4 check mark   5 pencil
//  6 board         7 envelope     8 network      9-11 sort orders 1, 2, 3
// 12 scissors     13 magnifier   14 up arrow    15 down arrow
// Any other number gives an empty square.
QIcon ToolIcon(int image);

// The same picture greyed out: the indeterminate ("mixed") look.
QIcon GreyedToolIcon(int image);

// The picture of a picture box, by name ("about": the program's emblem).
QPixmap PicturePixmap(const std::string& name, int width, int height);

} // namespace qtui
