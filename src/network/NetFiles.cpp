/*
 * Locates a network's files under the program folder and reads and writes the network list, whose
 * lines hold a name padded to 40 bytes, a blank and a settings-file name. That file name without
 * its last four characters is the base the companion files are named from. RegisteredNetFiles
 * feeds ForEachRegisteredNetwork, which reads each listed settings file over the defaults for
 * RegisteredNetworkSettings or RegisteredHosts. The reading and writing helpers tell the user of a
 * failure in a message box and return false or nothing.
 */
#include "network/NetFiles.h"

#include <algorithm>
#include <functional>

#include "app/Application.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/NetSettings.h"

namespace network {

std::string NetworkListPath(const app::Shared& shared) { return NetworkListPath(shared.programFolder); }
std::string NetworkListPath(const std::string& programFolder) { return programFolder + "TOMAL97.NDB"; }

std::string NetSetFolder(const app::Shared& shared) { return NetSetFolder(shared.programFolder); }
std::string NetSetFolder(const std::string& programFolder) { return programFolder + "TMNETSET/"; }

std::string NetworkListLine(const std::string& name, const std::string& netFile)
{
    // "PC" becomes "PC" and 38 blanks, one blank, then the file name, so the file name starts at
    // byte 42 counted from 1.
    return app::PadRight(name, 40) + " " + netFile;
}

std::string NetworkNameOfLine(const std::string& line) { return app::TrimBlanks(app::SjisLeft(line, 40)); }

// Byte 42 is where NetworkListLine puts the file name, after 40 bytes of name and one blank.
std::string NetFileOfLine(const std::string& line) { return app::TrimBlanks(app::SjisMid(line, 42)); }

std::optional<std::string> BaseOfNetFile(const std::string& netFile)
{
    int n = app::SjisLength(netFile);
    // At least five characters are needed: one for the base and the four dropped at the end, as
    // "A.NET" gives "A". A "/" is refused, so the name stays a single entry of the settings
    // folder.
    if (n < 5 || netFile.find('/') != std::string::npos) return std::nullopt;
    // A control byte (a NUL cuts a path short) never reaches a path.
    for (unsigned char c : netFile)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    return app::SjisLeft(netFile, n - 4);
}

std::optional<std::vector<std::string>> RegisteredNetFiles(const std::string& programFolder)
{
    const std::string list = NetworkListPath(app::textfile::FolderPath(programFolder));
    bool ok = false;
    std::vector<std::string> lines = app::textfile::ReadTextLines(list, &ok);
    // A missing list means no networks, but a list that exists and cannot be read gives nullopt,
    // so callers can tell the two apart.
    if (!ok && app::textfile::Exists(list)) return std::nullopt;
    std::vector<std::string> netFiles;
    for (const std::string& line : lines)
        if (std::string netFile = NetFileOfLine(line); BaseOfNetFile(netFile)) netFiles.push_back(std::move(netFile));
    return netFiles;
}

namespace {

// Each network of the program folder's network list whose settings file can
// be read: its settings-file name, and its settings read over the keys'
// defaults with what the reading found. Those whose settings file is there
// but cannot be read go to *unreadable. False when the list is there but
// cannot be read.
bool ForEachRegisteredNetwork(const std::string& programFolder,
                              const std::function<void(const std::string&, const NetSettings&, const NetReadReport&)>& f,
                              std::vector<std::string>* unreadable = nullptr)
{
    const std::string folder = app::textfile::FolderPath(programFolder);
    const std::optional<std::vector<std::string>> netFiles = RegisteredNetFiles(folder);
    if (!netFiles) return false;
    bool ok = false;
    for (const std::string& netFile : *netFiles) {
        const std::string path = NetSetFolder(folder) + netFile;
        // ok is set afresh by each read.
        const std::vector<std::string> lines = app::textfile::ReadTextLines(path, &ok);
        if (!ok) {
            // A listed file that is missing is skipped without a word; only one that exists but
            // cannot be read is recorded.
            if (unreadable && app::textfile::Exists(path)) unreadable->push_back(netFile);
            continue;
        }
        // Each network starts from the defaults, not the active settings, so a key one file lacks
        // never comes from another.
        NetSettings settings = DefaultNetSettings();
        const NetReadReport report = ReadNetSettings(lines, folder, settings);
        f(netFile, settings, report);
    }
    return true;
}

} // namespace

std::vector<app::NetSettings> RegisteredNetworkSettings(const std::string& programFolder)
{
    std::vector<app::NetSettings> networks;
    // The false of an unreadable list is dropped: it gives the same empty result as no networks.
    ForEachRegisteredNetwork(programFolder, [&](const std::string&, const NetSettings& settings, const NetReadReport&) {
        networks.push_back(settings);
    });
    return networks;
}

bool Registrations::Unknown(const std::string& netFile) const
{
    // Without the list nothing is known; otherwise a file is unknown when it matches an unreadable
    // one, ignoring ASCII case.
    return !listRead || std::any_of(unreadable.begin(), unreadable.end(),
                                    [&](const std::string& file) { return SameFileName(file, netFile); });
}

Registrations RegisteredHosts(const std::string& programFolder)
{
    Registrations registrations;
    registrations.listRead = ForEachRegisteredNetwork(
        programFolder,
        [&](const std::string& netFile, const NetSettings& settings, const NetReadReport& report) {
            // Networks whose host type is not valid are left out.
            if (report.hostTypeValid) registrations.hosts.push_back({netFile, settings.hostType});
        },
        &registrations.unreadable);
    return registrations;
}

std::optional<app::textfile::TextLines> ReadNetworkFile(app::Application& app, const std::string& path,
                                                        const std::string& what)
{
    app::textfile::TextLines file = app::textfile::ReadTextFile(path);
    // Only an error is reported here; callers judge what came back, such as whether the file
    // exists.
    if (file.error.empty()) return file;
    app.MsgBox(what + "を読めませんでした。\n" + file.error, ui::kMbExclamation, app::kGuidanceTitle);
    return std::nullopt;
}

void ShowInconsistency(app::Application& app)
{
    app.MsgBox("ネットワーク登録データベースに不整合があります。\n【新規追加】ボタンで登録してください。",
               ui::kMbInformation, app::kGuidanceTitle);
}

namespace {

void ReportWriteFailure(app::Application& app, const std::string& path, const std::string& error)
{
    app.MsgBox("「" + path + "」に書き込めませんでした。\n" + error, ui::kMbExclamation, app::kGuidanceTitle);
}

} // namespace

bool RewriteReporting(app::Application& app, const std::string& path, const std::vector<std::string>& lines)
{
    // No read bytes are passed, so nothing is kept from the file as it was read.
    return RewriteReporting(app, path, lines, app::textfile::LineBytes());
}

bool RewriteReporting(app::Application& app, const std::string& path, const std::vector<std::string>& lines,
                      const app::textfile::LineBytes& read)
{
    std::string error;
    if (app::textfile::RewriteTextFile(path, lines, read, &error)) return true;
    ReportWriteFailure(app, path, error);
    return false;
}

bool AppendReporting(app::Application& app, const std::string& path, const std::vector<std::string>& lines)
{
    std::string error;
    if (app::textfile::AppendTextBlock(path, lines, &error)) return true;
    ReportWriteFailure(app, path, error);
    return false;
}

bool SameFileName(const std::string& a, const std::string& b)
{
    // The bytes are compared one by one with only ASCII a to z folded, so "pcnet.net" equals
    // "PCNET.NET", and names of different lengths never match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

} // namespace network
