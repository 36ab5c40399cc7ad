#pragma once

namespace app {
class Application;
} // namespace app

namespace viewer {

void InstallViewer(app::Application& app);

} // namespace viewer
