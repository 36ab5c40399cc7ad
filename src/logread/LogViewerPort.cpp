/*
 * Finds the message viewer for a log read or a search, through the application's installed hook or
 * its loaded form, as a LogViewerPort.
 */
#include "logread/LogViewerPort.h"

#include "app/Application.h"

namespace logread {

LogViewerPort* OpenViewer(app::Application& app, bool search)
{
    auto& hook = search ? app.hooks.searchResultsViewer : app.hooks.logViewer;
    if (!hook) return nullptr;
    // The cast gives nullptr when the hook's form is not a LogViewerPort.
    return dynamic_cast<LogViewerPort*>(&hook());
}

LogViewerPort* LoadedViewer(app::Application& app)
{
    return dynamic_cast<LogViewerPort*>(
        app.LoadedForm(app.shared.searchViewerOpen == 1 ? "SearchResultsViewer" : "LogViewer"));
}

} // namespace logread
