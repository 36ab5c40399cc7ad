#pragma once

namespace app {
class Application;
} // namespace app

// The three display orders of the open viewer: access order (0), board
// order (1) and the response tree (2), switched from the main window's
// "表示ﾓｰﾄﾞ切換(&M)" menu and the toolbar buttons "a1" to "a3".
namespace viewer {

class MessageViewer;

// The viewer that is open: SearchResultsViewer while search results are shown, else
// LogViewer; nullptr when neither is loaded.
MessageViewer* OpenMessageViewer(app::Application& app);

// Makes order index current in the open viewer: the menu's check mark, the
// pressed button, the visible list and pane, 前 and 後, status panels 2 and
// 5. The first request for the tree builds it (FillTreeList); without any
// item that has a replied-to number the user is told, and gets board order.
// Any other index does nothing. No selection changes.
void SwitchDisplayOrder(app::Application& app, int index);

// Fills the viewer's tree list from its board-order list, one line per
// message, and selects the first line. False when no item has a replied-to
// number (nothing is filled).
bool FillTreeList(app::Application& app, MessageViewer& viewer);

} // namespace viewer
