#include "logread/Install.h"

#include "app/Application.h"
#include "logread/File_IO.h"

namespace logread {

void InstallLogread(app::Application& app)
{
    app.hooks.File_Open_click = [&app] { app.form<File_IO>().ShowModal(); };
}

} // namespace logread
