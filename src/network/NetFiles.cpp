#include "network/NetFiles.h"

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
    return app::PadRight(name, 40) + " " + netFile;
}

std::string NetworkNameOfLine(const std::string& line) { return app::TrimBlanks(app::SjisLeft(line, 40)); }

std::string NetFileOfLine(const std::string& line) { return app::TrimBlanks(app::SjisMid(line, 42)); }

std::optional<std::string> BaseOfNetFile(const std::string& netFile)
{
    int n = app::SjisLength(netFile);
    if (n < 5 || netFile.find('/') != std::string::npos) return std::nullopt;
    // A control byte (a NUL cuts a path short) never reaches a path.
    for (unsigned char c : netFile)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    return app::SjisLeft(netFile, n - 4);
}

std::vector<std::string> RegisteredNetFiles(const std::string& programFolder)
{
    std::vector<std::string> netFiles;
    bool ok = false;
    for (const std::string& line :
         app::textfile::ReadTextLines(NetworkListPath(app::textfile::FolderPath(programFolder)), &ok))
        if (std::string netFile = NetFileOfLine(line); BaseOfNetFile(netFile)) netFiles.push_back(std::move(netFile));
    return netFiles;
}

namespace {

// Each network of the program folder's network list whose settings file can
// be read: its settings-file name, and its settings read over the keys'
// defaults with what the reading found.
void ForEachRegisteredNetwork(const std::string& programFolder,
                              const std::function<void(const std::string&, const NetSettings&, const NetReadReport&)>& f)
{
    const std::string folder = app::textfile::FolderPath(programFolder);
    bool ok = false;
    for (const std::string& netFile : RegisteredNetFiles(folder)) {
        const std::vector<std::string> lines = app::textfile::ReadTextLines(NetSetFolder(folder) + netFile, &ok);
        if (!ok) continue;
        NetSettings settings = DefaultNetSettings();
        const NetReadReport report = ReadNetSettings(lines, folder, settings);
        f(netFile, settings, report);
    }
}

} // namespace

std::vector<app::NetSettings> RegisteredNetworkSettings(const std::string& programFolder)
{
    std::vector<app::NetSettings> networks;
    ForEachRegisteredNetwork(programFolder, [&](const std::string&, const NetSettings& settings, const NetReadReport&) {
        networks.push_back(settings);
    });
    return networks;
}

std::vector<RegisteredHost> RegisteredHosts(const std::string& programFolder)
{
    std::vector<RegisteredHost> hosts;
    ForEachRegisteredNetwork(programFolder,
                             [&](const std::string& netFile, const NetSettings& settings, const NetReadReport& report) {
                                 if (report.hostTypeValid) hosts.push_back({netFile, settings.hostType});
                             });
    return hosts;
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
