#include "network/Install.h"

#include "app/Application.h"
#include "network/File_Cfg.h"
#include "network/NetSettings.h"

void InstallNetwork(Application& app)
{
    app.hooks.showNetworkList = [&app] { app.form<File_Cfg>().Show(); };
    app.hooks.NET_FILE_WRITE = [&app] { NET_FILE_WRITE(app); };
}
