#pragma once

namespace app {

class Application;

// The settings' defaults, and the main window's commands whose windows
// live beside it.
void InstallApp(Application& app);

} // namespace app
