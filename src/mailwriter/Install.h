#pragma once

namespace app {
class Application;
} // namespace app

namespace mailwriter {

void InstallMailwriter(app::Application& app);

} // namespace mailwriter
