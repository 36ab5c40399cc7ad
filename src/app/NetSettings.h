#pragma once

#include <array>
#include <string>

#include "app/HostType.h"
#include "app/TextFile.h"

namespace app {

// The list headers of one network, index = message kind (0 board article,
// 1 board response, 2 mail, 3 telegram, 4 software corner, 5 its
// responses, 6 question, 7 answer).
using ListHeaders = std::array<std::string, 8>;

// The settings of a network as its ".NET" file holds them (NetSettings):
// what activation reads into the shared values and the settings-file
// writer writes back. Each member names the shared value it used to be
// and its key; the keys, their kinds and defaults are declared in
// network/NetSettings.cpp (network::DefaultNetSettings).
struct NetSettings {
    HostType hostType{};                 // "HOSTTY:"
    ListHeaders listHeader;              // "Bd__hd:" ... "Ans_hd:"
    std::string topMenuMark;             // "TOPMEN:"
    std::string handle;                  // "Handle:"
    std::string uploadFile;              // "Upfile:"
    std::string logDir;                  // "Logfdr:" up to its last "/"
    std::string logMask;                 // "Logfdr:" after its last "/"
    int coprSel{};                       // "CoprSe:": 0 ID, 1 handle, 2 both
    int readModeSysop{};                 // "Readmd:" ("ON": 0)
    int groupMail{};                     // "Dhmail:"
    int autoIdList{};                    // "AT_IDL:" and the registry's "Idl"
    int autoBoardList{};                 // "AT_BOD:" and the registry's "Bod"
    int signAlign{};                     // "SIGN_SEE:": 0 left, 1 centre, 2 right
    std::array<std::string, 4> signText; // gSignText1 ... gSignText4, "SIGN_MOJI1:" ...
    std::array<int, 3> footerOn{};       // gFooterOn1 ... gFooterOn3, "FUTER1:" ...

    bool operator==(const NetSettings&) const = default;
};

// The mark file "TOMAL97.MRK" of a network: in its log folder, or in the
// program folder (ending in "/") when it has none.
inline std::string MarkFilePathOf(const std::string& programFolder, const NetSettings& settings)
{
    return textfile::FolderPath(settings.logDir.empty() ? programFolder : settings.logDir) + "TOMAL97.MRK";
}

} // namespace app
