#include "app/InstallApp.h"

#include "app/Application.h"
#include "app/CFG_SET.h"

namespace app {

void InstallApp(Application& app)
{
    app.hooks.CFG_Click = [&app] { app.form<CFG_SET>().ShowModal(); };
}

} // namespace app
