#pragma once

namespace app {
class Application;
} // namespace app
namespace viewer {
class MessageViewer;
} // namespace viewer

namespace writer {

// "別ﾎﾞｰﾄﾞ" (otherBoardButton of both viewers): an answer to the message of the
// selected entry as a new message on a board chosen from the board list,
// with the header line, greeting, quoted text, signature and end lines;
// then the hand-over. NIFTY-Serve is refused before anything else.
void WriteOnOtherBoard(app::Application& app, viewer::MessageViewer& viewer);

} // namespace writer
