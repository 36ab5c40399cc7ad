#include "viewer/Install.h"

#include "app/Application.h"
#include "viewer/DisplayOrders.h"
#include "viewer/MarkFile.h"
#include "viewer/MessageViewer.h"

namespace viewer {

void InstallViewer(app::Application& app)
{
    app.hooks.logViewer = [&app]() -> ui::Form& { return app.form<Form1>(); };
    app.hooks.searchResultsViewer = [&app]() -> ui::Form& { return app.form<K_FORM>(); };
    app.hooks.markFilePath = [&app] { return MarkFilePath(app.shared); };
    app.commands.displayOrder.SetAction([&app](int index) { viewer::MODE_SELECT_Click(app, index); });
}

} // namespace viewer
