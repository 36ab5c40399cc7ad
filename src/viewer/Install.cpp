/*
 * Registers the viewer module with the application: hooks that return the two viewer forms and the
 * mark file path, and the display-order command routed to SwitchDisplayOrder. Every lambda holds
 * app by reference.
 */
#include "viewer/Install.h"

#include "app/Application.h"
#include "viewer/DisplayOrders.h"
#include "viewer/MarkFile.h"
#include "viewer/MessageViewer.h"

namespace viewer {

void InstallViewer(app::Application& app)
{
    app.hooks.logViewer = [&app]() -> ui::Form& { return app.form<LogViewer>(); };
    app.hooks.searchResultsViewer = [&app]() -> ui::Form& { return app.form<SearchResultsViewer>(); };
    app.hooks.markFilePath = [&app] { return MarkFilePath(app.shared); };
    app.commands.displayOrder.SetAction([&app](int index) { viewer::SwitchDisplayOrder(app, index); });
}

} // namespace viewer
