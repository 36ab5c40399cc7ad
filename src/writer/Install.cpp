#include "writer/Install.h"

#include "app/Application.h"
#include "viewer/MessageViewer.h"
#include "writer/EditorHandOver.h"
#include "writer/Form3.h"
#include "writer/NewArticle.h"
#include "writer/OtherBoardWriter.h"
#include "writer/ResponseWriter.h"

void InstallWriter(Application& app)
{
    app.hooks.Board_Sel_Click = [&app] { writer::Board_Sel_Click(app); };
    app.hooks.ED_CALL_Click = [&app] { writer::ED_CALL_Click(app); };
    app.hooks.CHK_Click = [&app] { writer::CHK_Click(app); };
    AddViewerCommands(app, [&app](MessageViewer& viewer) {
        viewer.Command1.onClick = [&app, &viewer] { writer::Command1_Click(app, viewer); };
        viewer.Command2.onClick = [&app, &viewer] { writer::Command2_Click(app, viewer); };
    });
}
