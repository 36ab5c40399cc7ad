/*
 * Resets the active network's settings to their keys' defaults and binds the network list, the
 * settings-file rewrite, the registered networks' settings and two maintenance commands to their
 * windows and functions.
 */
#include "network/Install.h"

#include "app/Application.h"
#include "network/BoardListMaintenance.h"
#include "network/NetFiles.h"
#include "network/NetSettings.h"
#include "network/NetworkList.h"
#include "network/UCommandScriptDialog.h"

namespace network {

void InstallNetwork(app::Application& app)
{
    // The active network's settings start from their keys' defaults.
    app.shared.netSettings = DefaultNetSettings();
    // Every lambda holds app by reference, so app must outlive these hooks and commands.
    app.hooks.showNetworkList = [&app] { app.form<NetworkList>().Show(); };
    app.hooks.rewriteNetFile = [&app] { RewriteActiveNetFile(app); };
    app.hooks.registeredNetworks = [&app] { return RegisteredNetworkSettings(app.ProgramFolder()); };
    app.commands.maintenance[0].SetAction([&app] { app.form<BoardListMaintenance>().ShowModal(); });
    app.commands.maintenance[3].SetAction([&app] { app.form<UCommandScriptDialog>().ShowModal(); });
}

} // namespace network
