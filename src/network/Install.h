#pragma once

namespace app {
class Application;
} // namespace app

namespace network {

// Wires the network windows into the main window's commands.
void InstallNetwork(app::Application& app);

} // namespace network
