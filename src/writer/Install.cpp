/*
 * Connects the writer to the application: the new-article, upload-file edit and check commands get
 * their actions; the hand-over journal, leftover-composition text, and network activation and
 * deletion get hooks; and each message viewer gets respond and other-board buttons.
 */
#include "writer/Install.h"

#include "app/Application.h"
#include "viewer/MessageViewer.h"
#include "writer/EditorHandOver.h"
#include "writer/KeptCompositions.h"
#include "writer/NewArticle.h"
#include "writer/OtherBoardWriter.h"
#include "writer/ResponseWriter.h"
#include "writer/UploadFileChecker.h"

namespace writer {

void InstallWriter(app::Application& app)
{
    // Every lambda keeps a reference to app, so app must outlive the commands and hooks it is
    // given to.
    app.commands.newArticle.SetAction([&app] { WriteNewArticle(app); });
    app.commands.editUploadFile.SetAction([&app] { EditUploadFile(app); });
    app.commands.checkUploadFile.SetAction([&app] { CheckUploadFile(app); });
    app.hooks.journalSources[std::string(app::kHandOverJournal)] = RemakeHandOver;
    app.hooks.leftCompositions = [&app](bool named) { return LeftCompositionsText(app, named); };
    app.hooks.networkActivated.push_back([&app] { GatherComposition(app, false); });
    app.hooks.networkDeleted = [&app] { SetAsideCompositionsOfDeletedNetworks(app); };
    viewer::AddViewerCommands(app, [&app](viewer::MessageViewer& viewer) {
        viewer.respondButton.onClick = [&app, &viewer] { WriteResponse(app, viewer); };
        viewer.otherBoardButton.onClick = [&app, &viewer] { WriteOnOtherBoard(app, viewer); };
    });
}

} // namespace writer
