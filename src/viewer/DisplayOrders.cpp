/*
 * Switches the open message viewer among its three display orders. SwitchDisplayOrder picks the
 * viewer through OpenMessageViewer and builds the tree list on first demand through FillTreeList,
 * with shared.treeBuilt recording success. MakeCurrent then brings shared.displayOrder, the menu
 * checks, the command's pressed button, the visible list and pane, the navigation buttons and the
 * status panels in line with the chosen order.
 */
#include "viewer/DisplayOrders.h"

#include <array>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "viewer/MessageViewer.h"
#include "viewer/ResponseTree.h"

namespace viewer {

using app::Application;

namespace {

// Status panel 5 of each order.
constexpr std::array<const char*, 3> kOrderNames = {"ｱｸｾｽ順", "ﾎﾞｰﾄﾞ順", "ﾚｽﾎﾟﾝｽ･ﾂﾘｰ"};

void MakeCurrent(Application& app, MessageViewer& viewer, int m)
{
    app::Shared& shared = app.shared;
    app::MainWindow& mainWindow = app.main();
    shared.displayOrder = m;
    for (int i = 0; i < 3; ++i) mainWindow.displayOrderItems[i].SetChecked(i == m);
    app.commands.displayOrder.PressButton(m);
    for (int i = 0; i < 3; ++i) viewer.TitleList(i).SetVisible(i == m);
    for (int i = 0; i < 3; ++i) viewer.Pane(i).SetVisible(i == m);

    // s is the selected row of the new order's list. For row 4 of 10, panel 2 reads "5/10" and
    // both navigation buttons are enabled. Panel 3 takes the size the viewer last showed in this
    // order.
    const int s = viewer.TitleList(m).ListIndex();
    viewer.previousButton.SetEnabled(s != 0);
    viewer.nextButton.SetEnabled(s + 1 != shared.MessageCount());
    mainWindow.statusBar.SetPanelText(2, std::to_string(s + 1) + "/" + std::to_string(shared.MessageCount()));
    mainWindow.statusBar.SetPanelText(3, viewer.ShownSize(m));
    mainWindow.statusBar.SetPanelText(5, kOrderNames[static_cast<std::size_t>(m)]);
}

} // namespace

MessageViewer* OpenMessageViewer(Application& app)
{
    if (app.shared.searchViewerOpen == 1) return app.loaded<SearchResultsViewer>();
    return app.loaded<LogViewer>();
}

bool FillTreeList(Application& app, MessageViewer& viewer)
{
    const app::HostType host = app.shared.netSettings.hostType;
    std::vector<TreeSource> boardOrder;
    boardOrder.reserve(static_cast<std::size_t>(viewer.boardOrderCombo.ListCount()));
    bool found = false;
    for (int i = 0; i < viewer.boardOrderCombo.ListCount(); ++i) {
        const std::string& title = viewer.boardOrderCombo.List(i);
        // One title with a reply field for this host is enough, but every title is still collected
        // so the tree covers all messages.
        found = found || HasReplyField(host, title);
        // The board-order item data is the message index, carried into the tree source so each
        // tree line points at its message.
        boardOrder.push_back({title, static_cast<int>(viewer.boardOrderCombo.ItemData(i))});
    }
    if (!found) return false;
    std::vector<std::string> texts;
    std::vector<std::int64_t> messages;
    for (TreeLine& line : BuildResponseTree(host, boardOrder)) {
        texts.push_back(std::move(line.text));
        messages.push_back(line.message);
    }
    viewer.treeOrderCombo.AddItems(std::move(texts), std::move(messages));
    viewer.treeOrderCombo.SetListIndex(0);
    return true;
}

void SwitchDisplayOrder(Application& app, int index)
{
    if (index < 0 || index > 2) return;
    MessageViewer* viewer = OpenMessageViewer(app);
    if (!viewer) return;
    app::Shared& shared = app.shared;
    // A failed build leaves treeBuilt at 0, so the order below falls back to board order (1), and
    // the next request for the tree tries the build again.
    if (index == 2 && shared.treeBuilt == 0) {
        app::MainWindow& mainWindow = app.main();
        mainWindow.SetMousePointer(ui::kPointerHourglass);
        const bool built = FillTreeList(app, *viewer);
        mainWindow.SetMousePointer(ui::kPointerDefault);
        if (built) {
            shared.treeBuilt = 1;
        } else {
            app.MsgBox("レスポンスマネージャー対応ボードがありません。\n「ボード順」でソートします。",
                       ui::kMbInformation);
        }
    }
    MakeCurrent(app, *viewer, index == 2 && shared.treeBuilt == 0 ? 1 : index);
}

} // namespace viewer
