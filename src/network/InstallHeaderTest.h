#pragma once

namespace app {
class Application;
} // namespace app

namespace network {

// Lets the registration dialogs open the board-header test.
void InstallHeaderTest(app::Application& app);

} // namespace network
