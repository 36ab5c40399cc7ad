#include "network/InstallHeaderTest.h"

#include "app/Application.h"
#include "network/BoardHeaderEditor.h"
#include "network/HeaderTestCaller.h"
#include "network/HeaderTestDialog.h"

namespace network {

void InstallHeaderTest(app::Application& app)
{
    // The registration dialog has put the sample log into its draft. The
    // test, and the header editor it may open, are modal and work on that
    // draft; afterwards the user is back in the registration dialog, shown
    // again if it stepped aside for the test.
    app.hooks.openHeaderTest = [&app](ui::Form& window) {
        auto* caller = dynamic_cast<HeaderTestCaller*>(&window);
        if (!caller) return;
        HeaderTestDialog& test = app.form<HeaderTestDialog>();
        test.SetCaller(*caller);
        test.ShowModal();
        // The editor may have been loaded only to mark the kinds found.
        app.unloadIfLoaded<BoardHeaderEditor>();
        if (window.Loaded() && !window.Visible()) window.ShowModal();
    };
}

} // namespace network
