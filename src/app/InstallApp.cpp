#include "app/InstallApp.h"

#include "app/Application.h"
#include "app/CFG_SET.h"
#include "app/Registry.h"

namespace app {

void InstallApp(Application& app)
{
    ApplyRegistryDefaults(app.shared);
    app.commands.environmentSettings.SetAction([&app] { app.form<CFG_SET>().ShowModal(); });
}

} // namespace app
