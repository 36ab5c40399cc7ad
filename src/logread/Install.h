#pragma once

namespace app {
class Application;
} // namespace app

namespace logread {

void InstallLogread(app::Application& app);

} // namespace logread
