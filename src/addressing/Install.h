#pragma once

namespace app {
class Application;
} // namespace app

namespace addressing {

void InstallAddressing(app::Application& app);

} // namespace addressing
