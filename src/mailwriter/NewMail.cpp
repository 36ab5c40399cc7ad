/*
 * Composes a new mail. The recipient dialog runs under an hourglass, then the title dialog. Only
 * when both return a value is a MailEntry built and handed to the editor. The hand-over at the end
 * runs in every case, with NoComposition after either cancel.
 */
#include "mailwriter/NewMail.h"

#include "addressing/RecipientDialog.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "mailwriter/MailEntry.h"
#include "writer/EditorHandOver.h"
#include "writer/Signature.h"
#include "writer/TitleDialogs.h"

namespace mailwriter {

void WriteNewMail(app::Application& app)
{
    const app::Shared& shared = app.shared;
    app::MainWindow& mainWindow = app.main();
    mainWindow.SetMousePointer(ui::kPointerHourglass);
    const std::optional<std::vector<std::string>> recipients = app.form<addressing::RecipientDialog>().Choose();
    mainWindow.SetMousePointer(ui::kPointerDefault);
    writer::EditorStart started = writer::EditorStart::NoComposition;
    if (recipients) {
        if (const std::optional<std::string> title = writer::TitleEntryDialog::Run(app, false)) {
            MailEntry entry;
            entry.host = shared.netSettings.hostType;
            entry.recipients = *recipients;
            entry.title = *title;
            entry.groupMail = shared.netSettings.groupMail;
            // The body gets the new-mail markers instead of quoted text, and replyKind stays
            // empty, so neither a greeting nor the internet form applies.
            writer::AddBodyMarkers(app, entry.body);
            writer::AddSignature(app, entry.signature);
            writer::AddMailEndLines(app, entry.endLines);
            started = writer::HandToEditor(app, entry.Lines());
        }
    }
    writer::HandOverComposition(app, started);
}

} // namespace mailwriter
