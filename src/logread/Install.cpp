#include "logread/Install.h"

#include "app/Application.h"
#include "app/TextFile.h"
#include "logread/CopyJournal.h"
#include "logread/LogChooser.h"
#include "logread/LogCutter.h"
#include "logread/SearchDialog.h"
#include "logread/TitleList.h"
#include "network/CommandScript.h"

namespace logread {

void InstallLogread(app::Application& app)
{
    app.commands.openLog.SetAction([&app] { app.form<LogChooser>().ShowModal(); });
    app.commands.search.SetAction([&app] { app.form<SearchDialog>().ShowModal(); });
    app.commands.cutLog.SetAction([&app] { logread::CutReadLog(app); });
    app.commands.titleList.SetAction([&app] { logread::WriteTitleList(app); });
    // A cut a crash interrupted is made again from its log to be settled;
    // so is a mark, which copies a message the same way.
    app.hooks.journalSources[std::string(app::kLogCutJournal)] = RemakeCopy;
    app.hooks.journalSources[std::string(app::kMarkJournal)] = RemakeCopy;
    // The title list in the network's log folder (a folder of the user's,
    // where only its temporaries go) and the network's cut logs.
    app.hooks.networkActivated.push_back([&app] {
        app::textfile::RemoveStaleTempFiles(network::StartFolderOf(TitleListPath(app)), {kTitleListFile});
        app::textfile::RemoveStaleTempFiles(CutFolder(app.shared));
    });
}

} // namespace logread
