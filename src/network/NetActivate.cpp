// Activation: the network chosen in the network list becomes the active
// one.
#include "app/Application.h"
#include "app/MDIForm1.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/File_Cfg.h"
#include "network/HostTable.h"
#include "network/NetFiles.h"
#include "network/NetSettings.h"

namespace network {

namespace {

// The main window's commands for an active network of the given host. A
// command whose window is not part of the program stays off.
void SwitchMenusForHost(app::Application& app, app::HostType host)
{
    app::MDIForm1& mdi = app.main();
    app::Commands& c = app.commands;
    const hosts::HostFeatures& f = hosts::Features(host);
    c.File_Open.SetEnabledIfAvailable(true);
    c.Exit.SetEnabled(true);
    c.ED_CALL.SetEnabledIfAvailable(true);
    c.FIND_MN.SetEnabledIfAvailable(true);
    c.Board_Sel.SetEnabledIfAvailable(true);
    c.Mail_Id.SetEnabledIfAvailable(true);
    // The checker reads BIG-Model upload files only: off for every other host.
    c.CHK.SetEnabledIfAvailable(f.uploadCheck);
    c.Set.SetEnabledIfAvailable(true);
    mdi.COPR_MN.SetEnabled(true);
    mdi.MENTE_MN.SetEnabled(true);
    c.MENTE[0].SetEnabledIfAvailable(f.boardList);
    c.MENTE[1].SetEnabledIfAvailable(true);
    c.MENTE[2].SetEnabledIfAvailable(f.mailGroups);
    c.MENTE[3].SetEnabledIfAvailable(f.uCommand);
    for (int i = 0; i < 3; ++i) mdi.MODE_SELECT[i].SetEnabled(f.displayOrders && c.MODE.Available());
    c.CFG.SetEnabledIfAvailable(true);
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
