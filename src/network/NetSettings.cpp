#include "network/NetSettings.h"

#include "app/Application.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/NetFiles.h"

namespace network {

namespace {

constexpr const char* kHeaderKeys[8] = {
    "Bd__hd:", "Bdrehd:", "Mailhd:", "Telehd:", "So__hd:", "Sorehd:", "Que_hd:", "Ans_hd:"};

struct KeyDef {
    std::string_view text;
    NetKey key;
    int index;
};

constexpr KeyDef kKeys[] = {
    {"Bd__hd:", NetKey::ListHeader, 0},   {"Bdrehd:", NetKey::ListHeader, 1},   {"Mailhd:", NetKey::ListHeader, 2},
    {"Telehd:", NetKey::ListHeader, 3},   {"So__hd:", NetKey::ListHeader, 4},   {"Sorehd:", NetKey::ListHeader, 5},
    {"Que_hd:", NetKey::ListHeader, 6},   {"Ans_hd:", NetKey::ListHeader, 7},   {"HOSTTY:", NetKey::HostType, 0},
    {"TOPMEN:", NetKey::TopMenu, 0},      {"Handle:", NetKey::Handle, 0},       {"Upfile:", NetKey::UploadFile, 0},
    {"Logfdr:", NetKey::LogFolder, 0},    {"CoprSe:", NetKey::CoprSel, 0},      {"Readmd:", NetKey::ReadMode, 0},
    {"Dhmail:", NetKey::GroupMail, 0},    {"AT_IDL:", NetKey::AutoIdList, 0},   {"AT_BOD:", NetKey::AutoBoards, 0},
    {"SIGN_SEE:", NetKey::SignAlign, 0},  {"SIGN_MOJI1:", NetKey::SignText, 0}, {"SIGN_MOJI2:", NetKey::SignText, 1},
    {"SIGN_MOJI3:", NetKey::SignText, 2}, {"SIGN_MOJI4:", NetKey::SignText, 3}, {"FUTER1:", NetKey::FooterOn, 0},
    {"FUTER2:", NetKey::FooterOn, 1},     {"FUTER3:", NetKey::FooterOn, 2},     {"Net_nm:", NetKey::NetName, 0},
};

// The first byte of a value read as a decimal digit.
std::optional<int> LeadingDigit(std::string_view value)
{
    if (value.empty() || value[0] < '0' || value[0] > '9') return std::nullopt;
    return value[0] - '0';
}

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

std::vector<std::string> DialogNetLines(const RegistrationValues& v, bool change)
{
    bool hasHeaders = hosts::UsesListHeaders(v.hostType);
    bool hasSwitches = change ? hasHeaders : v.hostType == app::HostType::BigModel;
    std::vector<std::string> lines{"Net_nm:" + v.name};
    if (hasHeaders) {
        for (int k = 0; k < 8; ++k) {
            const std::string& header = v.listHeader[static_cast<std::size_t>(k)];
            bool useDefault = change && header.empty();
            lines.push_back(kHeaderKeys[k] +
                            (useDefault ? hosts::BigModelDefaultHeaders()[static_cast<std::size_t>(k)] : header));
        }
    }
    lines.push_back("HOSTTY:" + std::to_string(app::HostNumber(v.hostType)));
    lines.push_back("TOPMEN:" + v.topMenuMark);
    lines.push_back("Logfdr:" + v.logFolder);
    lines.push_back("Upfile:" + v.uploadFile);
    lines.push_back("Handle:" + v.handle);
    if (hasSwitches) {
        lines.push_back("Readmd:" + OnOff(v.memberReadMode));
        lines.push_back("Dhmail:" + OnOff(v.groupMail));
    }
    return lines;
}

} // namespace

NetLine ParseNetLine(std::string_view line)
{
    for (const KeyDef& def : kKeys) {
        if (line.substr(0, def.text.size()) == def.text)
            return NetLine{def.key, def.index, line.substr(def.text.size())};
    }
    return NetLine{};
}

std::optional<app::HostType> ParseHostType(std::string_view value)
{
    std::string text = app::TrimBlanks(value);
    if (text.empty() || text.size() > 9) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return app::HostFromNumber(n);
}

NetReadReport ReadNetSettings(const std::vector<std::string>& lines, const std::string& appPath, NetSettings& s)
{
    NetReadReport report;
    for (const std::string& line : lines) {
        NetLine l = ParseNetLine(line);
        const std::string value(l.value);
        switch (l.key) {
        case NetKey::ListHeader:
            s.listHeader[static_cast<std::size_t>(l.index)] =
                value.empty() ? hosts::BigModelDefaultHeaders()[static_cast<std::size_t>(l.index)] : value;
            break;
        case NetKey::HostType:
            if (std::optional<app::HostType> host = ParseHostType(value)) {
                s.hostType = *host;
                report.hostTypeValid = true;
            } else {
                report.hostTypeValid = false;
            }
            break;
        case NetKey::TopMenu: s.topMenuMark = value; break;
        case NetKey::Handle: s.handle = value; break;
        case NetKey::UploadFile: s.uploadFile = value.empty() ? appPath + "ROREDUZ.TXT" : value; break;
        case NetKey::LogFolder:
            if (value.empty()) {
                s.logMask = "*.LOG";
                s.logDir = appPath;
            } else {
                std::size_t slash = value.rfind('/');
                s.logDir = slash == std::string::npos ? std::string() : value.substr(0, slash + 1);
                s.logMask = slash == std::string::npos ? value : value.substr(slash + 1);
            }
            break;
        case NetKey::CoprSel: {
            int n = LeadingDigit(value).value_or(0);
            if (n <= 2) {
                s.coprSel = n;
                report.coprSelSet = true;
            }
            break;
        }
        case NetKey::ReadMode: s.readModeSysop = value == "ON" ? 0 : 1; break;
        case NetKey::GroupMail: s.groupMail = value == "ON" ? 1 : 0; break;
        case NetKey::AutoIdList: s.autoIdList = value == "OFF" ? 0 : 1; break;
        case NetKey::AutoBoards: s.autoBoardList = value == "OFF" ? 0 : 1; break;
        case NetKey::SignAlign:
            if (std::optional<int> n = LeadingDigit(value)) s.signAlign = *n;
            break;
        case NetKey::SignText: s.signText[static_cast<std::size_t>(l.index)] = value; break;
        case NetKey::FooterOn:
            if (std::optional<int> n = LeadingDigit(value)) s.footerOn[static_cast<std::size_t>(l.index)] = *n;
            break;
        case NetKey::NetName:
        case NetKey::None: break;
        }
    }
    return report;
}

ViewedNetSettings ReadNetSettingsForView(const std::vector<std::string>& lines, app::HostType fallbackHost)
{
    ViewedNetSettings v;
    v.hostType = fallbackHost;
    for (const std::string& line : lines) {
        NetLine l = ParseNetLine(line);
        if (l.key == NetKey::HostType) v.hostType = ParseHostType(l.value);
    }
    bool ownHeaders = v.hostType && hosts::UsesListHeaders(*v.hostType);
    for (const std::string& line : lines) {
        NetLine l = ParseNetLine(line);
        const std::string value(l.value);
        switch (l.key) {
        case NetKey::Handle: v.handle = value; break;
        case NetKey::UploadFile: v.uploadFile = value; break;
        case NetKey::LogFolder: v.logFolder = value; break;
        case NetKey::TopMenu: v.topMenuMark = value; break;
        case NetKey::ListHeader:
            if (ownHeaders) v.listHeader[static_cast<std::size_t>(l.index)] = value;
            break;
        case NetKey::ReadMode:
            if (ownHeaders) v.memberReadMode = value == "ON";
            break;
        case NetKey::GroupMail:
            if (ownHeaders) v.groupMail = value == "ON";
            break;
        default: break;
        }
    }
    return v;
}

std::vector<std::string> AddDialogNetLines(const RegistrationValues& values) { return DialogNetLines(values, false); }

std::vector<std::string> ChangeDialogNetLines(const RegistrationValues& values) { return DialogNetLines(values, true); }

std::vector<std::string> NetFileWriteLines(const app::Shared& g)
{
    std::vector<std::string> lines{"Net_nm:" + app::TrimBlanks(g.gNetName),
                                   "HOSTTY:" + std::to_string(app::HostNumber(g.gNet.hostType))};
    if (hosts::UsesListHeaders(g.gNet.hostType)) {
        for (int k = 0; k < 8; ++k) {
            const std::string& header = g.gNet.listHeader[static_cast<std::size_t>(k)];
            lines.push_back(kHeaderKeys[k] +
                            (header.empty() ? hosts::BigModelDefaultHeaders()[static_cast<std::size_t>(k)] : header));
        }
        lines.push_back("Readmd:" + OnOff(g.gNet.readModeSysop == 0));
        lines.push_back("Dhmail:" + OnOff(g.gNet.groupMail == 1));
    }
    lines.push_back("Logfdr:" + g.gNet.logDir + g.gNet.logMask);
    lines.push_back("Upfile:" + g.gNet.uploadFile);
    lines.push_back("Handle:" + g.gNet.handle);
    lines.push_back("CoprSe:" + std::to_string(g.gNet.coprSel));
    lines.push_back("TOPMEN:" + g.gNet.topMenuMark);
    lines.push_back("SIGN_SEE:" + std::to_string(g.gNet.signAlign));
    lines.push_back("SIGN_MOJI1:" + g.gNet.signText[0]);
    lines.push_back("SIGN_MOJI2:" + g.gNet.signText[1]);
    lines.push_back("SIGN_MOJI3:" + g.gNet.signText[2]);
    lines.push_back("SIGN_MOJI4:" + g.gNet.signText[3]);
    lines.push_back("FUTER1:" + std::to_string(g.gNet.footerOn[0]));
    lines.push_back("FUTER2:" + std::to_string(g.gNet.footerOn[1]));
    lines.push_back("FUTER3:" + std::to_string(g.gNet.footerOn[2]));
    return lines;
}

std::vector<std::string> WithCarriedLines(std::vector<std::string> own, const std::vector<std::string>& oldLines,
                                          NetWriter writer)
{
    for (const std::string& line : oldLines) {
        NetKey key = ParseNetLine(line).key;
        bool carried = key == NetKey::None || key == NetKey::AutoIdList || key == NetKey::AutoBoards;
        if (writer == NetWriter::Dialog)
            carried = carried || key == NetKey::CoprSel || key == NetKey::SignAlign || key == NetKey::SignText ||
                      key == NetKey::FooterOn;
        if (carried) own.push_back(line);
    }
    return own;
}

bool RewriteNetFile(app::Application& app, const std::string& path, std::vector<std::string> own, NetWriter writer)
{
    std::vector<std::string> oldLines;
    if (app::textfile::FileExists(path)) {
        bool ok = false;
        oldLines = app::textfile::ReadTextLines(path, &ok);
        if (!ok) {
            app.MsgBox("「" + path + "」を読み込めませんでした。\n設定は書き込まれていません。", ui::kMbExclamation,
                       app::kGuidanceTitle);
            return false;
        }
    }
    return RewriteReporting(app, path, WithCarriedLines(std::move(own), oldLines, writer));
}

void NET_FILE_WRITE(app::Application& app)
{
    app::Shared& g = app.g;
    if (g.gNetFile.empty() || !BaseOfNetFile(g.gNetFile)) return;
    RewriteNetFile(app, NetSetFolder(g) + g.gNetFile, NetFileWriteLines(g), NetWriter::NetFileWrite);
}

} // namespace network
