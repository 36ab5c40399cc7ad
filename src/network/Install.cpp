#include "network/Install.h"

#include "app/Application.h"
#include "network/File_Cfg.h"

void InstallNetwork(Application& app)
{
    app.hooks.showNetworkList = [&app] { app.form<File_Cfg>().Show(); };
}
