#pragma once

#include <QString>

namespace app {
class Application;
}

namespace qtui {

class Program;

// Fills the program folder with one network ("SHOTNET", BIG-Model) and a
// small log in its log folder, before the program starts.
void FillShotFolder(app::Application& app);

// Takes a picture of every window the program has, one PNG each in the
// folder: the main window with the network list, each dialog, and the
// message viewer at several sizes. Run it on a started program over a
// folder FillShotFolder filled. Ends the program when done; returns how
// many pictures failed.
int ShootAllWindows(Program& program, const QString& folder);

} // namespace qtui
