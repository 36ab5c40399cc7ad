#pragma once

#include "app/HostType.h"
#include "app/Shared.h"
#include "network/HostTable.h"

// The values of an active network of the host that a read and a show use.
inline app::Shared HostSettings(app::HostType host)
{
    app::Shared g;
    g.gNet.hostType = host;
    g.gUnknownId = "????????";
    g.gNet.listHeader = network::hosts::DefaultHeaders(host);
    g.gNet.topMenuMark = network::hosts::DefaultEndOfReadMarker(host);
    return g;
}
