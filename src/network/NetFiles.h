#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/NetSettings.h"
#include "app/TextFile.h"

namespace app {
class Application;
struct Shared;
} // namespace app

namespace network {

// The files of the registered networks: the network list "TOMAL97.NDB"
// in the program folder, and each network's companion files in
// "TMNETSET": base name & ".NET", ".IDL", ".BOD", ".POT", ".DOH".

// The program folder's "TOMAL97.NDB".
std::string NetworkListPath(const app::Shared& shared);
std::string NetworkListPath(const std::string& programFolder); // the folder ends in "/"
// The program folder's "TMNETSET/".
std::string NetSetFolder(const app::Shared& shared);
std::string NetSetFolder(const std::string& programFolder);

// One line of the network list: the name filled with blanks to 40 bytes,
// one blank, the settings-file name.
std::string NetworkListLine(const std::string& name, const std::string& netFile);
// The name and settings-file fields of a line, trimmed of blanks.
std::string NetworkNameOfLine(const std::string& line);
std::string NetFileOfLine(const std::string& line);

// The base name of a settings-file name (without its last four bytes), or
// nothing when the name cannot be one: shorter than five bytes, holding a
// "/" that would lead out of the settings folder, or a control byte (a NUL
// would cut every path built from it short, to another network's file).
std::optional<std::string> BaseOfNetFile(const std::string& netFile);

// The settings-file names the program folder's network list registers (a
// line whose name cannot be one counts for nothing), in its order; nothing
// when the list is there but cannot be read (a folder, a FIFO, a device in
// its place). A missing list registers none.
std::optional<std::vector<std::string>> RegisteredNetFiles(const std::string& programFolder);

// The settings of every network of the program folder's network list, each
// read from its settings file over the keys' defaults; a network whose file
// cannot be read is left out.
std::vector<app::NetSettings> RegisteredNetworkSettings(const std::string& programFolder);

// A registered network whose settings file names its host, as activating
// it would find it.
struct RegisteredHost {
    std::string netFile;
    app::HostType host;
};

// The networks of the program folder's network list whose settings file
// can be read and names a host, in its order; and what cannot be told now:
// whether the list itself was read, and the registered settings files that
// are there but cannot be read.
struct Registrations {
    std::vector<RegisteredHost> hosts;
    bool listRead = true;
    std::vector<std::string> unreadable;
    // Whether it cannot be told now whether a network of that settings file
    // is registered, and of which host.
    bool Unknown(const std::string& netFile) const;
};
Registrations RegisteredHosts(const std::string& programFolder);

// What the user is told the network list and a network's settings file are.
inline constexpr const char* kNetworkListWhat = "ネットワーク登録データベース";
inline constexpr const char* kNetFileWhat = "ネットワーク設定ファイル";

// The network list or a network's settings file (`what`) as read. One that
// is there but cannot be read (a folder, a FIFO or a device in its place,
// no permission) is told, named with why, and nothing is returned: nothing
// may be written on what it would have said. A missing file reads as one
// that does not exist, without a word.
std::optional<app::textfile::TextLines> ReadNetworkFile(app::Application& app, const std::string& path,
                                                        const std::string& what);

// The companion extensions in the order a deleted network's files go.
inline const std::vector<std::string> kCompanionExtensions = {".IDL", ".BOD", ".POT", ".DOH", ".NET"};

// "ネットワーク登録データベースに不整合があります。" with the hint to
// register the network again.
void ShowInconsistency(app::Application& app);

// Rewrites a whole file (atomically); a failure is reported to the user
// and leaves the old file as it was.
bool RewriteReporting(app::Application& app, const std::string& path, const std::vector<std::string>& lines);
// The same for a file read before: the lines left as they were go back as
// the bytes they were read in.
bool RewriteReporting(app::Application& app, const std::string& path, const std::vector<std::string>& lines,
                      const app::textfile::LineBytes& read);
// Adds lines at the end of a file; a failure is reported.
bool AppendReporting(app::Application& app, const std::string& path, const std::vector<std::string>& lines);

// Case-insensitive comparison of ASCII letters, as file names compare on
// the host systems the settings come from.
bool SameFileName(const std::string& a, const std::string& b);

} // namespace network
