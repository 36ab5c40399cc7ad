#include "writer/Install.h"

#include "app/Application.h"
#include "writer/EditorHandOver.h"

void InstallWriter(Application& app) { app.hooks.ED_CALL_Click = [&app] { writer::ED_CALL_Click(app); }; }
