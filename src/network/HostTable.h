#pragma once

#include <string>

#include "app/HostType.h"
#include "app/NetSettings.h"

namespace network {

// The eight host programs a network can run on (app::HostType, in the
// order of the host choice of the registration dialogs), with their
// per-host defaults.
namespace hosts {

using ListHeaders = app::ListHeaders;

// The name in the host choice: "BIG-Model", "ピディウス", ... "絵理香K版".
// "" for a value outside the eight hosts.
const std::string& ChoiceName(app::HostType host);
// The name shown in the main window's status bar ("ﾋﾟﾃﾞｨｳｽ" and "VS" are
// half-width there). "" for a value outside the eight hosts.
const std::string& StatusName(app::HostType host);

// The line of the host that ends the useful part of a log, offered when a
// network is registered. "" for a value outside the eight hosts.
const std::string& DefaultEndOfReadMarker(app::HostType host);

// The BIG-Model default list headers; they also stand in for an empty
// header value, whatever the host.
const ListHeaders& BigModelDefaultHeaders();
// The ピディウス default list headers (kinds 0 to 4 are used; 5 to 7 are
// placeholders).
const ListHeaders& PidiusDefaultHeaders();
// The host's own defaults: ピディウス's for ピディウス, BIG-Model's for every
// other host (they stand in for empty headers everywhere).
const ListHeaders& DefaultHeaders(app::HostType host);
// How many list headers the host uses: 8 for BIG-Model, 5 for ピディウス,
// 0 for the others.
int HeaderKinds(app::HostType host);
// Whether the host's grammar finds its messages by list headers (BIG-Model
// and ピディウス): only they keep headers in their settings.
inline bool UsesListHeaders(app::HostType host) { return HeaderKinds(host) > 0; }
// Whether the first HeaderKinds(host) headers equal the host's defaults
// exactly.
bool HeadersAreDefault(app::HostType host, const ListHeaders& headers);

// Which parts of the registration dialogs and of the main window's menus a
// host offers.
struct HostFeatures {
    bool groupMailFrame; // broadcast mail on/off
    bool readModeFrame;  // member or SYSOP read mode
    bool headerFrame;    // board-header state and test
    bool boardList;      // board-list maintenance (maintenance item 0)
    bool mailGroups;     // broadcast-group maintenance (maintenance item 2)
    bool uCommand;       // U-command settings (maintenance item 3)
    bool displayOrders;  // the three display orders (the display-order items)
    bool uploadCheck;    // the upload-file checker (CHK)
};
// The features of a host; all off for a value outside the eight hosts.
const HostFeatures& Features(app::HostType host);

} // namespace hosts

} // namespace network
