#pragma once

namespace app {
class Application;
} // namespace app
namespace viewer {
class MessageViewer;
} // namespace viewer

namespace writer {

// "ﾚｽﾎﾟﾝｽ" (respondButton of both viewers): a response on its own board to the
// message of the selected entry, in the host's response syntax with the
// header line, greeting, quoted text, signature and end lines, edited in
// the editor; then the hand-over, also after a refusal.
void WriteResponse(app::Application& app, viewer::MessageViewer& viewer);

} // namespace writer
