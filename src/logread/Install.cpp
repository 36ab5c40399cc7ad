#include "logread/Install.h"

#include "app/Application.h"
#include "logread/File_IO.h"
#include "logread/K_IO.h"
#include "logread/LogCutter.h"
#include "logread/TitleList.h"

namespace logread {

void InstallLogread(app::Application& app)
{
    app.commands.File_Open.SetAction([&app] { app.form<File_IO>().ShowModal(); });
    app.commands.FIND_MN.SetAction([&app] { app.form<K_IO>().ShowModal(); });
    app.commands.LOG_CUT.SetAction([&app] { logread::LOG_CUT_Click(app); });
    app.commands.TITLE_MN.SetAction([&app] { logread::TITLE_MN_Click(app); });
}

} // namespace logread
