#pragma once

namespace app {
class Application;
} // namespace app
namespace viewer {
class MessageViewer;
} // namespace viewer
namespace writer {
enum class EditorStart;
} // namespace writer

// Mail replies from the message viewer: the message of the entry selected
// in the viewer's display order, answered by private mail to its author in
// the host's mail syntax, edited in the editor and handed over.
namespace mailwriter {

// "ﾒｰﾙ" (mailButton of both viewers): the writer of the viewer's display
// order, then the hand-over, also when nothing was written. With no entry
// selected only the hand-over runs.
void WriteMailReply(app::Application& app, viewer::MessageViewer& viewer);

// The reply in access order, board order and the response tree: one
// pipeline, the order choosing its list's message and its text pane. The
// message index is the selected entry's own message. What came of the
// composition, for the hand-over that follows.
writer::EditorStart WriteMailReplyInAccessOrder(app::Application& app, viewer::MessageViewer& viewer);
writer::EditorStart WriteMailReplyInBoardOrder(app::Application& app, viewer::MessageViewer& viewer, int message);
writer::EditorStart WriteMailReplyInTreeOrder(app::Application& app, viewer::MessageViewer& viewer, int message);

} // namespace mailwriter
