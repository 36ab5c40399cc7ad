#include "logread/Install.h"

#include "app/Application.h"
#include "logread/File_IO.h"
#include "logread/K_IO.h"
#include "logread/LogCutter.h"
#include "logread/TitleList.h"

namespace logread {

void InstallLogread(app::Application& app)
{
    app.hooks.File_Open_click = [&app] { app.form<File_IO>().ShowModal(); };
    app.hooks.FIND_MN_Click = [&app] { app.form<K_IO>().ShowModal(); };
    app.hooks.LOG_CUT_Click = [&app] { logread::LOG_CUT_Click(app); };
    app.hooks.TITLE_MN_Click = [&app] { logread::TITLE_MN_Click(app); };
}

} // namespace logread
