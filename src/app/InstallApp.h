#pragma once

namespace app {

class Application;

// The main window's own commands whose windows live beside it.
void InstallApp(Application& app);

} // namespace app
