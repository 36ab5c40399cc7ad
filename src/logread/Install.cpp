#include "logread/Install.h"

#include "app/Application.h"
#include "logread/File_IO.h"

void InstallLogread(Application& app)
{
    app.hooks.File_Open_click = [&app] { app.form<File_IO>().ShowModal(); };
}
