#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/NetSettings.h"
#include "network/HostTable.h"

namespace app {
class Application;
struct Shared;
} // namespace app

namespace network {

// The settings file of a network (base name & ".NET" in "TMNETSET"): one
// key-and-value line per setting, the key with its colon directly followed
// by the value, which is never trimmed. Each key is declared once, with its
// kind and default, in the table of NetSettings.cpp that reads, normalises
// and writes it.

enum class NetKey {
    None,       // a line that matches no key
    NetName,    // "Net_nm:" (written, never read)
    ListHeader, // "Bd__hd:" ... "Ans_hd:", index = message kind
    HostType,   // "HOSTTY:"
    TopMenu,    // "TOPMEN:"
    Handle,     // "Handle:"
    UploadFile, // "Upfile:"
    LogFolder,  // "Logfdr:"
    CoprSel,    // "CoprSe:"
    ReadMode,   // "Readmd:"
    GroupMail,  // "Dhmail:"
    AutoIdList, // "AT_IDL:"
    AutoBoards, // "AT_BOD:"
    SignAlign,  // "SIGN_SEE:"
    SignText,   // "SIGN_MOJI1:" ... "SIGN_MOJI4:", index 0 to 3
    FooterOn,   // "FUTER1:" ... "FUTER3:", index 0 to 2
};

struct NetLine {
    NetKey key = NetKey::None;
    int index = 0;          // which header, footer text or footer switch
    std::string_view value; // the rest of the line after the key
};

// The key of one line (UTF-8, without its line end). Comparison is exact
// and case-sensitive on the key's bytes at the start of the line.
NetLine ParseNetLine(std::string_view line);

// "HOSTTY:" value as a host: decimal digits (blanks around them allowed)
// naming a host 0 to 7; nothing for anything else.
std::optional<app::HostType> ParseHostType(std::string_view value);

using app::NetSettings;

// The settings of a network before its file sets any: each key's default.
NetSettings DefaultNetSettings();
// The file name an empty "Upfile:" stands for, in the program folder.
std::string DefaultUploadFileName();

// One key's value as the file holds it (the name of "Net_nm:" is not part
// of the settings), and the value of a stored text, as it stands (an empty
// value keeps no default; a host number or digit that is none keeps the
// value in force).
std::string NetValue(const NetSettings& settings, NetKey key, int index = 0);
void SetNetValue(NetSettings& settings, NetKey key, int index, std::string_view stored);

// What reading a file found besides the values.
struct NetReadReport {
    bool hostTypeValid = true; // false when the last "HOSTTY:" line names no host 0 to 7
    bool coprSelSet = false;   // a "CoprSe:" line chose a quoting style
};

// Overlays the lines of a settings file, in file order, on the values:
// a key that is missing keeps its value; defaults apply only to keys present
// with an empty value. appPath is the program folder (for the default
// upload file and log folder).
NetReadReport ReadNetSettings(const std::vector<std::string>& lines, const std::string& appPath, NetSettings& settings);

// What the view-and-change command shows of a registered network's file.
struct ViewedNetSettings {
    std::optional<app::HostType> hostType; // nothing when "HOSTTY:" names no host 0 to 7
    // The handle, upload file, log folder and mask, end-of-read marker as
    // they stand; headers starting from the BIG-Model defaults, member read
    // mode and broadcast mail on unless the file says otherwise.
    NetSettings values;
};
// Reads the keys the view-and-change dialog shows. The headers, "Readmd:"
// and "Dhmail:" count only for a network of host 0 or 1 (by the file's own
// "HOSTTY:", or fallbackHost when it has none); an empty header value is
// kept empty.
ViewedNetSettings ReadNetSettingsForView(const std::vector<std::string>& lines, app::HostType fallbackHost);

// The lines of the add dialog: "Net_nm:", [host 0 or 1: the eight headers as
// they are], "HOSTTY:", "TOPMEN:", "Logfdr:", "Upfile:", "Handle:", [host 0:
// "Readmd:", "Dhmail:"].
std::vector<std::string> AddDialogNetLines(const std::string& name, const NetSettings& values);
// The lines of the view-and-change dialog: as the add dialog, but an empty
// header is written as the BIG-Model default and "Readmd:" / "Dhmail:"
// follow for hosts 0 and 1.
std::vector<std::string> ChangeDialogNetLines(const std::string& name, const NetSettings& values);
// The lines of RewriteActiveNetFile, from the active network's values.
std::vector<std::string> NetFileWriteLines(const app::Shared& shared);

// Which writer rewrites an existing file: each carries over, unchanged and
// after its own lines, every line of a key it never writes (and every line
// that matches no key), so nothing another writer or the user put there is
// lost.
enum class NetWriter { NetFileWrite, Dialog };
std::vector<std::string> WithCarriedLines(std::vector<std::string> own, const std::vector<std::string>& oldLines,
                                          NetWriter writer);

// Rewrites the settings file at path with the writer's own lines and the
// lines it carries over from the file there. A failure is reported to the
// user and leaves the old file.
bool RewriteNetFile(app::Application& app, const std::string& path, std::vector<std::string> own, NetWriter writer);

// Rewrites the active network's settings file from the values in force
// (after the quoting style, the environment settings or the footer
// changed). Nothing happens while no network has been activated.
void RewriteActiveNetFile(app::Application& app);

} // namespace network
