#include "network/InstallHeaderTest.h"

#include "app/Application.h"
#include "network/Form12.h"
#include "network/HEDER.h"

namespace network {

void InstallHeaderTest(app::Application& app)
{
    // The registration dialog has set the sample log and the caller. The
    // test, and the header editor it may open, are modal; afterwards the
    // user is back in the registration dialog, shown again if it stepped
    // aside for the test.
    app.hooks.openHeaderTest = [&app](int caller) {
        app.g.gHederCaller = caller;
        HEDER& test = app.form<HEDER>();
        test.Label9.SetCaption(app.g.gTestLogFile);
        test.ShowModal();
        // The editor may have been loaded only to mark the kinds found.
        app.unloadIfLoaded<Form12>();
        if (ui::Form* dialog = app.LoadedForm(HeaderTestCaller(caller)); dialog && !dialog->Visible())
            dialog->ShowModal();
    };
}

} // namespace network
