#include "writer/Install.h"

#include "app/Application.h"
#include "viewer/MessageViewer.h"
#include "writer/EditorHandOver.h"
#include "writer/Form3.h"
#include "writer/NewArticle.h"
#include "writer/OtherBoardWriter.h"
#include "writer/ResponseWriter.h"

namespace writer {

void InstallWriter(app::Application& app)
{
    app.commands.newArticle.SetAction([&app] { Board_Sel_Click(app); });
    app.commands.editUploadFile.SetAction([&app] { ED_CALL_Click(app); });
    app.commands.checkUploadFile.SetAction([&app] { CHK_Click(app); });
    viewer::AddViewerCommands(app, [&app](viewer::MessageViewer& viewer) {
        viewer.respondButton.onClick = [&app, &viewer] { Command1_Click(app, viewer); };
        viewer.otherBoardButton.onClick = [&app, &viewer] { Command2_Click(app, viewer); };
    });
}

} // namespace writer
