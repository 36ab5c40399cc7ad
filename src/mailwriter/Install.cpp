/*
 * Connects the mail writer to the commands: the new-mail command starts a new mail, and the mail
 * button of each viewer set up through AddViewerCommands starts a reply from that viewer. The
 * lambdas hold app and the viewer by reference, so both must outlive the commands.
 */
#include "mailwriter/Install.h"

#include "app/Application.h"
#include "mailwriter/MailReply.h"
#include "mailwriter/NewMail.h"
#include "viewer/MessageViewer.h"

namespace mailwriter {

void InstallMailwriter(app::Application& app)
{
    app.commands.newMail.SetAction([&app] { WriteNewMail(app); });
    viewer::AddViewerCommands(app, [&app](viewer::MessageViewer& viewer) {
        viewer.mailButton.onClick = [&app, &viewer] { WriteMailReply(app, viewer); };
    });
}

} // namespace mailwriter
