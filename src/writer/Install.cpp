#include "writer/Install.h"

#include "app/Application.h"
#include "writer/EditorHandOver.h"
#include "writer/NewArticle.h"

void InstallWriter(Application& app)
{
    app.hooks.Board_Sel_Click = [&app] { writer::Board_Sel_Click(app); };
    app.hooks.ED_CALL_Click = [&app] { writer::ED_CALL_Click(app); };
}
