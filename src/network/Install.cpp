#include "network/Install.h"

#include "app/Application.h"
#include "network/File_Cfg.h"
#include "network/Form11.h"
#include "network/NetSettings.h"
#include "network/UCOMMD.h"

namespace network {

void InstallNetwork(app::Application& app)
{
    app.hooks.showNetworkList = [&app] { app.form<File_Cfg>().Show(); };
    app.hooks.NET_FILE_WRITE = [&app] { NET_FILE_WRITE(app); };
    app.hooks.MENTE[0] = [&app] { app.form<Form11>().ShowModal(); };
    app.hooks.MENTE[3] = [&app] { app.form<UCOMMD>().ShowModal(); };
}

} // namespace network
