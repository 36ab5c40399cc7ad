#pragma once

#include "app/HostType.h"
#include "app/Shared.h"
#include "network/HostTable.h"

// The values of an active network of the host that a read and a show use.
inline app::Shared HostSettings(app::HostType host)
{
    app::Shared shared;
    shared.netSettings.hostType = host;
    shared.unknownBoardField = "????????";
    shared.netSettings.listHeader = network::hosts::DefaultHeaders(host);
    shared.netSettings.topMenuMark = network::hosts::DefaultEndOfReadMarker(host);
    return shared;
}
