#pragma once

namespace app {
class Application;
} // namespace app

namespace writer {

void InstallWriter(app::Application& app);

} // namespace writer
