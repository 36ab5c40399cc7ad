/*
 * Each named toolbar change is mapped onto one of three helpers that act on the main form's
 * Toolbar1 by button index. No state is kept here, so the calls may come in any order. The last
 * Disable or Enable call for a button decides both its mixed look and whether it takes clicks, and
 * neither of them touches the pressed flag.
 */
#include "app/ToolState.h"

#include "app/Application.h"
#include "app/MDIForm1.h"

namespace app {

namespace {

// Both flags are set on every call, so a button ends up the same way whatever state it was in and
// however often it is disabled.
void Disable(Application& app, int index)
{
    ui::Toolbar& bar = app.main().Toolbar1;
    bar.SetButtonMixed(index, true);
    bar.SetButtonEnabled(index, false);
}

// Undoes exactly what Disable sets, and leaves the pressed flag as it was.
void Enable(Application& app, int index)
{
    ui::Toolbar& bar = app.main().Toolbar1;
    bar.SetButtonMixed(index, false);
    bar.SetButtonEnabled(index, true);
}

// Only the pressed flag changes; the enabled and mixed states stay as the last Disable or Enable
// left them.
void Press(Application& app, int index, bool pressed) { app.main().Toolbar1.SetButtonPressed(index, pressed); }

} // namespace

// The indices are literals: 1-4, 6-9, 11-13, 15-16 and 18-19 are used, while 5, 10, 14 and 17 get
// no procedure. A change to the toolbar's button order has to change every one of these numbers.
void TOOL_DISABLE_OPEN(Application& app) { Disable(app, 1); }
void TOOL_ENABLE_OPEN(Application& app) { Enable(app, 1); }
void TOOL_DISABLE_CLOSE(Application& app) { Disable(app, 2); }
void TOOL_ENABLE_CLOSE(Application& app) { Enable(app, 2); }
void TOOL_DISABLE_QUIT(Application& app) { Disable(app, 3); }
void TOOL_ENABLE_QUIT(Application& app) { Enable(app, 3); }
void TOOL_DISABLE_CHECK(Application& app) { Disable(app, 4); }
void TOOL_ENABLE_CHECK(Application& app) { Enable(app, 4); }
void TOOL_DISABLE_ED(Application& app) { Disable(app, 6); }
void TOOL_ENABLE_ED(Application& app) { Enable(app, 6); }
void TOOL_DISABLE_BOARD(Application& app) { Disable(app, 7); }
void TOOL_ENABLE_BOARD(Application& app) { Enable(app, 7); }
void TOOL_DISABLE_MAIL(Application& app) { Disable(app, 8); }
void TOOL_ENABLE_MAIL(Application& app) { Enable(app, 8); }
void TOOL_DISABLE_NET(Application& app) { Disable(app, 9); }
void TOOL_ENABLE_NET(Application& app) { Enable(app, 9); }
void TOOL_DISABLE_A1(Application& app) { Disable(app, 11); }
void TOOL_ENABLE_A1(Application& app) { Enable(app, 11); }
void TOOL_DISABLE_A2(Application& app) { Disable(app, 12); }
void TOOL_ENABLE_A2(Application& app) { Enable(app, 12); }
void TOOL_DISABLE_A3(Application& app) { Disable(app, 13); }
void TOOL_ENABLE_A3(Application& app) { Enable(app, 13); }
void TOOL_DISABLE_LOGCUT(Application& app) { Disable(app, 15); }
void TOOL_ENABLE_LOGCUT(Application& app) { Enable(app, 15); }
void TOOL_DISABLE_FIND(Application& app) { Disable(app, 16); }
void TOOL_ENABLE_FIND(Application& app) { Enable(app, 16); }
void TOOL_DISABLE_UP(Application& app) { Disable(app, 18); }
void TOOL_ENABLE_UP(Application& app) { Enable(app, 18); }
void TOOL_DISABLE_DOWN(Application& app) { Disable(app, 19); }
void TOOL_ENABLE_DOWN(Application& app) { Enable(app, 19); }
// Only A1, A2 and A3 can be pressed or released, on the same indices 11-13 that their enable
// procedures use.
void TOOL_PRESS_A1(Application& app) { Press(app, 11, true); }
void TOOL_RELEASE_A1(Application& app) { Press(app, 11, false); }
void TOOL_PRESS_A2(Application& app) { Press(app, 12, true); }
void TOOL_RELEASE_A2(Application& app) { Press(app, 12, false); }
void TOOL_PRESS_A3(Application& app) { Press(app, 13, true); }
void TOOL_RELEASE_A3(Application& app) { Press(app, 13, false); }

} // namespace app
