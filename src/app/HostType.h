#pragma once

#include <array>
#include <optional>

namespace app {

// The host program of a network (the settings key "HOSTTY:"):
// its number is the index of the host choice of the registration dialogs.
enum class HostType : int {
    BigModel = 0, // "BIG-Model"
    Pidius = 1,   // "ピディウス"
    Ktbbs = 2,    // "KTBBS"
    Rtbbs = 3,    // "RTBBS"
    Vs = 4,       // "ＶＳ"
    Nifty = 5,    // "NIFTY-Serve"
    Mash = 6,     // "MASH"
    ErikaK = 7,   // "絵理香K版"
};

inline constexpr int kHostCount = 8;

// Every host, in the order of its number.
inline constexpr std::array<HostType, kHostCount> kAllHosts = {
    HostType::BigModel, HostType::Pidius, HostType::Ktbbs, HostType::Rtbbs,
    HostType::Vs,       HostType::Nifty,  HostType::Mash,  HostType::ErikaK,
};

inline constexpr int HostNumber(HostType host) { return static_cast<int>(host); }

// The host of a stored number; nothing for a number outside 0 to 7.
inline constexpr std::optional<HostType> HostFromNumber(int number)
{
    if (number < 0 || number >= kHostCount) return std::nullopt;
    return static_cast<HostType>(number);
}

} // namespace app
