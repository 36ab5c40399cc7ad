#pragma once

#include "app/Shared.h"
#include "network/HostTable.h"

// The values of an active network of the host that a read and a show use.
inline app::Shared HostSettings(int host)
{
    app::Shared g;
    g.gHostType = host;
    g.gUnknownId = "????????";
    g.gListHeader = network::hosts::DefaultHeaders(host);
    g.gTopMenuMark = network::hosts::DefaultEndOfReadMarker(host);
    return g;
}
