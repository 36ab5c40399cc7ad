// Activation: the network chosen in the network list becomes the active
// one.
#include "app/Application.h"
#include "app/MDIForm1.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "app/ToolState.h"
#include "network/File_Cfg.h"
#include "network/HostTable.h"
#include "network/NetFiles.h"
#include "network/NetSettings.h"

namespace network {

namespace {

using ToolProc = void (*)(app::Application&);

// A menu item and its toolbar button (if any) on or off together. A
// command whose window is not part of the program stays off.
void Switch(app::Application& app, ui::MenuItem& item, bool on, ToolProc enable = nullptr, ToolProc disable = nullptr)
{
    item.SetEnabled(on);
    ToolProc proc = on ? enable : disable;
    if (proc) proc(app);
}

// Whether the window behind a command is part of the program.
template <class Hook>
bool Installed(const Hook& hook)
{
    return static_cast<bool>(hook);
}

// The main window's commands for an active network of the given host.
void SwitchMenusForHost(app::Application& app, app::HostType host)
{
    app::MDIForm1& mdi = app.main();
    const app::Hooks& h = app.hooks;
    const hosts::HostFeatures& f = hosts::Features(host);
    Switch(app, mdi.File_Open, Installed(h.File_Open_click), app::TOOL_ENABLE_OPEN, app::TOOL_DISABLE_OPEN);
    Switch(app, mdi.Exit, true, app::TOOL_ENABLE_QUIT, app::TOOL_DISABLE_QUIT);
    Switch(app, mdi.ED_CALL, Installed(h.ED_CALL_Click), app::TOOL_ENABLE_ED, app::TOOL_DISABLE_ED);
    Switch(app, mdi.FIND_MN, Installed(h.FIND_MN_Click), app::TOOL_ENABLE_FIND, app::TOOL_DISABLE_FIND);
    Switch(app, mdi.Board_Sel, Installed(h.Board_Sel_Click), app::TOOL_ENABLE_BOARD, app::TOOL_DISABLE_BOARD);
    Switch(app, mdi.Mail_Id, Installed(h.Mail_Id_Click), app::TOOL_ENABLE_MAIL, app::TOOL_DISABLE_MAIL);
    // The checker reads BIG-Model upload files only: off for every other host.
    Switch(app, mdi.CHK, f.uploadCheck && Installed(h.CHK_Click), app::TOOL_ENABLE_CHECK, app::TOOL_DISABLE_CHECK);
    Switch(app, mdi.Set, Installed(h.showNetworkList), app::TOOL_ENABLE_NET, app::TOOL_DISABLE_NET);
    mdi.COPR_MN.SetEnabled(true);
    mdi.MENTE_MN.SetEnabled(true);
    Switch(app, mdi.MENTE[0], f.boardList && Installed(h.MENTE[0]));
    Switch(app, mdi.MENTE[1], Installed(h.MENTE[1]));
    Switch(app, mdi.MENTE[2], f.mailGroups && Installed(h.MENTE[2]));
    Switch(app, mdi.MENTE[3], f.uCommand && Installed(h.MENTE[3]));
    for (int i = 0; i < 3; ++i) Switch(app, mdi.MODE_SELECT[i], f.displayOrders && Installed(h.MODE_SELECT_Click));
    Switch(app, mdi.CFG, Installed(h.CFG_Click));
}

} // namespace

void File_Cfg::NET_ACTIVATE()
{
    int i = SelectedRow();
    if (i < 0) return;
    app::Shared& g = app_.g;

    // Everything is worked out first and taken over only once the settings
    // file was read and names a host: a broken entry leaves the active
    // network as it was.
    std::string netFile = List2.List(i);
    std::optional<std::string> base = BaseOfNetFile(netFile);
    if (!base) return ShowInconsistency(app_);
    std::string folder = NetSetFolder(g);

    SetMousePointer(ui::kPointerHourglass);
    std::string path = folder + netFile;
    bool ok = false;
    std::vector<std::string> lines;
    if (app::textfile::FileExists(path)) lines = app::textfile::ReadTextLines(path, &ok);
    // The file's keys overlay the settings in force: a missing key keeps its value.
    NetSettings settings = g.gNet;
    NetReadReport report = ReadNetSettings(lines, g.gAppPath, settings);
    if (!ok || !report.hostTypeValid) {
        SetMousePointer(ui::kPointerDefault);
        return ShowInconsistency(app_);
    }

    g.gNetFile = netFile;
    g.gIdlPath = folder + *base + ".IDL";
    g.gBodPath = folder + *base + ".BOD";
    g.gPotPath = folder + *base + ".POT";
    g.gDohPath = folder + *base + ".DOH";
    g.gNetBase = *base;
    g.gNet = settings;

    app::MDIForm1& mdi = app_.main();
    if (report.coprSelSet)
        for (int k = 0; k < 3; ++k) mdi.COPR[k].SetChecked(k == g.gNet.coprSel);
    mdi.StatusBar6.SetPanelText(6, hosts::StatusName(g.gNet.hostType));
    g.gNetName = List1.List(i);
    SetMousePointer(ui::kPointerDefault);
    mdi.SetCaption("TOMAL97 : " + app::TrimBlanks(g.gNetName));

    if (app::textfile::FileExists(g.gNet.uploadFile)) {
        int answer = app_.MsgBox("アップロード用ファイルが存在します。\nクリアしますか？ (重複アップ防止)",
                                 ui::kMbYesNo | ui::kMbQuestion | ui::kMbDefaultButton2, "ｱｯﾌﾟﾛｰﾄﾞﾌｧｲﾙ存在ﾁｪｯｸ");
        if (answer == ui::kAnswerYes) app_.MoveToTrash(g.gNet.uploadFile);
    }

    g.gNetActive = 1;
    SwitchMenusForHost(app_, g.gNet.hostType);
    Unload();
}

} // namespace network
