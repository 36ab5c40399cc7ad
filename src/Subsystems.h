#pragma once

namespace app {
class Application;
}

// Wires every subsystem into the application; the program and the tests
// call it once per application.
void InstallSubsystems(app::Application& app);
