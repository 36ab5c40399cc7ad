/*
 * Answers the selected message by private mail. WriteMailReply picks the writer for the viewer's
 * display order, and each writer passes its pane order and message index to ComposeMailReply; the
 * hand-over runs afterwards whatever came of it. ComposeMailReply checks the index and the kind's
 * question, reads the pane text back as lines through the work file, and cuts the title and author
 * from them. It then lets the user settle the title and recipients and hands the built MailEntry's
 * lines to the editor. Any failure or cancel returns NoComposition.
 */
#include "mailwriter/MailReply.h"

#include "addressing/RecipientDialog.h"
#include "app/Application.h"
#include "mailwriter/MailCut.h"
#include "mailwriter/MailEntry.h"
#include "mailwriter/ReplySteps.h"
#include "network/IdList.h"
#include "viewer/MessageViewer.h"
#include "writer/Answer.h"
#include "writer/EditorHandOver.h"
#include "writer/ReplyLines.h"
#include "writer/Signature.h"

namespace mailwriter {
namespace {

// Access order, board order, the response tree.
constexpr int kAccessOrder = 0;
constexpr int kBoardOrder = 1;
constexpr int kTreeOrder = 2;

// The greeting of a reply to author: the handle, when the greeting names
// it, looked up in the ID list now (a miss is told and leaves it empty).
std::optional<std::string> Greeting(app::Application& app, const std::string& author)
{
    const app::Shared& shared = app.shared;
    const int style = shared.netSettings.coprSel;
    // Only greeting styles 1 and 2 use the handle, so only they look it up in the ID list; the
    // other styles pass an empty handle.
    const std::string handle = (style == 1 || style == 2) ? network::LookUpHandle(app, author) : std::string();
    return writer::GreetingLine(style, author, handle, shared.honorific, shared.quoteMark);
}

// Whether the reply goes on after the kind's question or refusal.
bool PassesKindQuestion(app::Application& app, const KindBlock& block)
{
    // A refusal shows its text and always stops; a question goes on only on Yes, so No ends the
    // reply.
    switch (block.ask) {
    case KindBlock::Ask::None: return true;
    case KindBlock::Ask::Refusal: app.MsgBox(block.text, ui::kMbInformation, app::kGuidanceTitle); return false;
    case KindBlock::Ask::Question:
        return app.MsgBox(block.text, ui::kMbYesNo | ui::kMbQuestion, app::kGuidanceTitle) == ui::kAnswerYes;
    }
    return false;
}

// The reply to message i, whose text stands in the pane of display order
// `order`.
writer::EditorStart ComposeMailReply(app::Application& app, viewer::MessageViewer& viewer, int order, int i)
{
    const app::Shared& shared = app.shared;
    // A negative index fails here as well as one past the end.
    if (i < 0 || i >= shared.MessageCount()) return writer::EditorStart::NoComposition;
    const app::Message& message = shared.messages[static_cast<std::size_t>(i)];
    const std::optional<KindBlock> block = KindBlockOf(message.kind);
    // A kind outside 0 to 8 has no block, so the reply ends silently with no message to the user.
    if (!block || !PassesKindQuestion(app, *block)) return writer::EditorStart::NoComposition;

    // The hourglass covers the work-file round trip and the dialogs; the failure branch and the
    // path after Choose each restore the default pointer.
    viewer.SetMousePointer(ui::kPointerHourglass);
    std::string error;
    const std::optional<std::vector<std::string>> lines =
        LinesThroughWorkFile(shared.workFile, viewer.Pane(order).Text(), &error);
    if (!lines) {
        viewer.SetMousePointer(ui::kPointerDefault);
        app.MsgBox("作業用ファイル【" + shared.workFile + "】を使えませんでした。\n" + error, ui::kMbExclamation,
                   app::kGuidanceTitle);
        return writer::EditorStart::NoComposition;
    }
    const std::string& first = lines->front();
    const std::string second = lines->size() > 1 ? (*lines)[1] : std::string();
    const MailCut cut = CutTitleAndAuthor(shared.netSettings.hostType, message.kind, message.title, first, second);

    addressing::RecipientDialog& recipientDialog = app.form<addressing::RecipientDialog>();
    // The author goes into the recipient list before Choose runs, so the dialog opens with it; an
    // empty author adds nothing.
    if (!cut.author.empty()) recipientDialog.recipientList.AddItem(cut.author);
    // The title is settled before the recipients; the block's response-manager flag picks that
    // board's title limit.
    const std::string title = writer::AskTitleChange(app, cut.title, block->responseManagerBoard);
    const std::optional<std::vector<std::string>> recipients = recipientDialog.Choose();
    viewer.SetMousePointer(ui::kPointerDefault);
    if (!recipients) return writer::EditorStart::NoComposition;

    MailEntry entry;
    entry.host = shared.netSettings.hostType;
    entry.recipients = *recipients;
    entry.title = title;
    // Setting the answered kind lets Lines use the NIFTY-Serve internet form, which only a reply
    // to a mail takes.
    entry.replyKind = message.kind;
    entry.groupMail = shared.netSettings.groupMail;
    entry.greeting = Greeting(app, cut.author);
    entry.body = QuotedLines(*lines, shared.quoteMark, shared.trimQuoted);
    writer::AddSignature(app, entry.signature);
    writer::AddMailEndLines(app, entry.endLines);
    return writer::HandToEditor(app, entry.Lines());
}

} // namespace

writer::EditorStart WriteMailReplyInAccessOrder(app::Application& app, viewer::MessageViewer& viewer)
{
    return ComposeMailReply(app, viewer, kAccessOrder, viewer.SelectedMessage(kAccessOrder));
}

writer::EditorStart WriteMailReplyInBoardOrder(app::Application& app, viewer::MessageViewer& viewer, int message)
{
    return ComposeMailReply(app, viewer, kBoardOrder, message);
}

writer::EditorStart WriteMailReplyInTreeOrder(app::Application& app, viewer::MessageViewer& viewer, int message)
{
    return ComposeMailReply(app, viewer, kTreeOrder, message);
}

void WriteMailReply(app::Application& app, viewer::MessageViewer& viewer)
{
    const int order = app.shared.displayOrder;
    const int message = viewer.SelectedMessage(order);
    writer::EditorStart started = writer::EditorStart::NoComposition;
    // With nothing selected, no writer runs and started stays NoComposition, but the hand-over
    // below still runs.
    if (message >= 0) {
        if (order == kBoardOrder) started = WriteMailReplyInBoardOrder(app, viewer, message);
        else if (order == kTreeOrder) started = WriteMailReplyInTreeOrder(app, viewer, message);
        else started = WriteMailReplyInAccessOrder(app, viewer);
    }
    writer::HandOverComposition(app, started);
}

} // namespace mailwriter
