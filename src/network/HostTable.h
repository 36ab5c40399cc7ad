#pragma once

#include <array>
#include <string>

namespace network {

// The eight host programs a network can run on, in the order of the host
// choice of the registration dialogs (the index is the HostType kept in
// gHostType and in the settings key "HOSTTY:"), with their per-host
// defaults.
namespace hosts {

inline constexpr int kBigModel = 0;
inline constexpr int kPidius = 1;
inline constexpr int kKtbbs = 2;
inline constexpr int kRtbbs = 3;
inline constexpr int kVs = 4;
inline constexpr int kNifty = 5;
inline constexpr int kMash = 6;
inline constexpr int kErika = 7;
inline constexpr int kHostCount = 8;

// The list headers of one network, index = message kind (0 board article,
// 1 board response, 2 mail, 3 telegram, 4 software corner, 5 its
// responses, 6 question, 7 answer).
using ListHeaders = std::array<std::string, 8>;

inline bool IsHost(int host) { return host >= 0 && host < kHostCount; }

// The name in the host choice: "BIG-Model", "ピディウス", ... "絵理香K版".
// "" for a number outside 0 to 7.
const std::string& ChoiceName(int host);
// The name shown in the main window's status bar ("ﾋﾟﾃﾞｨｳｽ" and "VS" are
// half-width there). "" for a number outside 0 to 7.
const std::string& StatusName(int host);

// The line of the host that ends the useful part of a log, offered when a
// network is registered. "" for a number outside 0 to 7.
const std::string& DefaultEndOfReadMarker(int host);

// The BIG-Model default list headers; they also stand in for an empty
// header value, whatever the host.
const ListHeaders& BigModelDefaultHeaders();
// The ピディウス default list headers (kinds 0 to 4 are used; 5 to 7 are
// placeholders).
const ListHeaders& PidiusDefaultHeaders();
// The host's own defaults: ピディウス's for host 1, BIG-Model's for every
// other host (they stand in for empty headers everywhere).
const ListHeaders& DefaultHeaders(int host);
// How many list headers the host uses: 8 for BIG-Model, 5 for ピディウス,
// 0 for the others.
int HeaderKinds(int host);
// Whether the first HeaderKinds(host) headers equal the host's defaults
// exactly.
bool HeadersAreDefault(int host, const ListHeaders& headers);

// Which parts of the registration dialogs and of the main window's menus a
// host offers.
struct HostFeatures {
    bool groupMailFrame; // broadcast mail on/off
    bool readModeFrame;  // member or SYSOP read mode
    bool headerFrame;    // board-header state and test
    bool boardList;      // board-list maintenance (MENTE 0)
    bool mailGroups;     // broadcast-group maintenance (MENTE 2)
    bool uCommand;       // U-command settings (MENTE 3)
    bool displayOrders;  // the three display orders (MODE_SELECT)
    bool uploadCheck;    // the upload-file checker (CHK)
};
// The features of a host; all off for a number outside 0 to 7.
const HostFeatures& Features(int host);

} // namespace hosts

} // namespace network
