/*
 * Applies the registry defaults to the shared settings and binds the environment-settings command
 * to opening that dialog modally.
 */
#include "app/InstallApp.h"

#include "app/Application.h"
#include "app/EnvironmentSettings.h"
#include "app/Registry.h"

namespace app {

void InstallApp(Application& app)
{
    ApplyRegistryDefaults(app.shared);
    app.commands.environmentSettings.SetAction([&app] { app.form<EnvironmentSettings>().ShowModal(); });
}

} // namespace app
