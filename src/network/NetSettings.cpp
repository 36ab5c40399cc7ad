#include "network/NetSettings.h"

#include <algorithm>

#include "app/Application.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "network/NetFiles.h"

namespace network {

namespace {

// How a key's value is read, normalised and written.
enum class NetKind {
    Name,      // the network's name: written, never read
    Header,    // a list header; an empty one reads as the BIG-Model default
    Host,      // the host number; one that names no host is reported
    Text,      // as it stands
    File,      // a path; an empty one reads as `blank` in the program folder
    Folder,    // the log folder and file mask, joined at the last "/"; an
               // empty one reads as the program folder and the mask `blank`
    Quoting,   // a leading digit 0 to 2 (none: 0); a higher one is ignored
    Digit,     // a leading digit; without one the value in force stays
    OnIsZero,  // "ON": 0, anything else 1
    OnIsOne,   // "ON": 1, anything else 0
    OffIsZero, // "OFF": 0, anything else 1
};

// One key: its text (with the colon), which setting it holds, its kind, its
// default (the value before a network's file sets it, as stored) and what an
// empty value stands for.
struct NetKeyDef {
    const char* text;
    NetKey key;
    int index;
    NetKind kind;
    const char* def;
    const char* blank = "";
};

// Every key, in the order a line is matched against them.
const NetKeyDef kKeys[] = {
    {"Bd__hd:", NetKey::ListHeader, 0, NetKind::Header, ""},
    {"Bdrehd:", NetKey::ListHeader, 1, NetKind::Header, ""},
    {"Mailhd:", NetKey::ListHeader, 2, NetKind::Header, ""},
    {"Telehd:", NetKey::ListHeader, 3, NetKind::Header, ""},
    {"So__hd:", NetKey::ListHeader, 4, NetKind::Header, ""},
    {"Sorehd:", NetKey::ListHeader, 5, NetKind::Header, ""},
    {"Que_hd:", NetKey::ListHeader, 6, NetKind::Header, ""},
    {"Ans_hd:", NetKey::ListHeader, 7, NetKind::Header, ""},
    {"HOSTTY:", NetKey::HostType, 0, NetKind::Host, "0"},
    {"TOPMEN:", NetKey::TopMenu, 0, NetKind::Text, ""},
    {"Handle:", NetKey::Handle, 0, NetKind::Text, ""},
    {"Upfile:", NetKey::UploadFile, 0, NetKind::File, "", "ROREDUZ.TXT"},
    {"Logfdr:", NetKey::LogFolder, 0, NetKind::Folder, "", "*.LOG"},
    {"CoprSe:", NetKey::CoprSel, 0, NetKind::Quoting, "0"},
    {"Readmd:", NetKey::ReadMode, 0, NetKind::OnIsZero, "ON"},
    {"Dhmail:", NetKey::GroupMail, 0, NetKind::OnIsOne, "ON"},
    {"AT_IDL:", NetKey::AutoIdList, 0, NetKind::OffIsZero, "ON"},
    {"AT_BOD:", NetKey::AutoBoards, 0, NetKind::OffIsZero, "ON"},
    {"SIGN_SEE:", NetKey::SignAlign, 0, NetKind::Digit, "1"},
    {"SIGN_MOJI1:", NetKey::SignText, 0, NetKind::Text, "フッター１行目"},
    {"SIGN_MOJI2:", NetKey::SignText, 1, NetKind::Text, "フッター２行目"},
    {"SIGN_MOJI3:", NetKey::SignText, 2, NetKind::Text, "TOMAL97"},
    {"SIGN_MOJI4:", NetKey::SignText, 3, NetKind::Text, "フッター４行目"},
    {"FUTER1:", NetKey::FooterOn, 0, NetKind::Digit, "1"},
    {"FUTER2:", NetKey::FooterOn, 1, NetKind::Digit, "1"},
    {"FUTER3:", NetKey::FooterOn, 2, NetKind::Digit, "1"},
    {"Net_nm:", NetKey::NetName, 0, NetKind::Name, ""},
};

const NetKeyDef& Def(NetKey key, int index)
{
    for (const NetKeyDef& def : kKeys)
        if (def.key == key && def.index == index) return def;
    return kKeys[std::size(kKeys) - 1];
}

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// Where the text of a key lives (const for a const NetSettings).
template <class S>
auto TextOf(S& s, NetKey key, int index) -> decltype(&s.handle)
{
    switch (key) {
    case NetKey::ListHeader: return &s.listHeader[At(index)];
    case NetKey::TopMenu: return &s.topMenuMark;
    case NetKey::Handle: return &s.handle;
    case NetKey::UploadFile: return &s.uploadFile;
    case NetKey::SignText: return &s.signText[At(index)];
    default: return nullptr;
    }
}

// Where the number of a key lives (const for a const NetSettings).
template <class S>
auto NumberOf(S& s, NetKey key, int index) -> decltype(&s.coprSel)
{
    switch (key) {
    case NetKey::CoprSel: return &s.coprSel;
    case NetKey::ReadMode: return &s.readModeSysop;
    case NetKey::GroupMail: return &s.groupMail;
    case NetKey::AutoIdList: return &s.autoIdList;
    case NetKey::AutoBoards: return &s.autoBoardList;
    case NetKey::SignAlign: return &s.signAlign;
    case NetKey::FooterOn: return &s.footerOn[At(index)];
    default: return nullptr;
    }
}

// The first byte of a value read as a decimal digit.
std::optional<int> LeadingDigit(std::string_view value)
{
    if (value.empty() || value[0] < '0' || value[0] > '9') return std::nullopt;
    return value[0] - '0';
}

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

// Sets a key's value from its stored text; false when the text sets
// nothing.
bool Assign(const NetKeyDef& def, std::string_view stored, NetSettings& s)
{
    switch (def.kind) {
    case NetKind::Name: return false;
    case NetKind::Header:
    case NetKind::Text:
    case NetKind::File: *TextOf(s, def.key, def.index) = std::string(stored); return true;
    case NetKind::Host:
        if (std::optional<app::HostType> host = ParseHostType(stored)) {
            s.hostType = *host;
            return true;
        }
        return false;
    case NetKind::Folder: {
        const std::size_t slash = stored.rfind('/');
        s.logDir = slash == std::string_view::npos ? std::string() : std::string(stored.substr(0, slash + 1));
        s.logMask = std::string(slash == std::string_view::npos ? stored : stored.substr(slash + 1));
        return true;
    }
    case NetKind::Quoting: {
        const int n = LeadingDigit(stored).value_or(0);
        if (n > 2) return false;
        s.coprSel = n;
        return true;
    }
    case NetKind::Digit:
        if (std::optional<int> n = LeadingDigit(stored)) {
            *NumberOf(s, def.key, def.index) = *n;
            return true;
        }
        return false;
    case NetKind::OnIsZero: *NumberOf(s, def.key, def.index) = stored == "ON" ? 0 : 1; return true;
    case NetKind::OnIsOne: *NumberOf(s, def.key, def.index) = stored == "ON" ? 1 : 0; return true;
    case NetKind::OffIsZero: *NumberOf(s, def.key, def.index) = stored == "OFF" ? 0 : 1; return true;
    }
    return false;
}

// What an empty value of the key stands for when a file is read.
std::string Blank(const NetKeyDef& def, const std::string& appPath)
{
    switch (def.kind) {
    case NetKind::Header: return hosts::BigModelDefaultHeaders()[At(def.index)];
    case NetKind::File:
    case NetKind::Folder: return appPath + def.blank;
    default: return {};
    }
}

// ---- Writers ----

// The networks a writer writes a key for.
enum class For { All, HeaderHosts, BigModel };

struct WrittenKey {
    NetKey key;
    int index = 0;
    For when = For::All;
};

// The keys of a writer, in the order it writes them; an empty header is
// written as the BIG-Model default when blankHeaders is set.
struct Writer {
    std::vector<WrittenKey> keys;
    bool blankHeaders;
};

std::vector<WrittenKey> Headers()
{
    std::vector<WrittenKey> keys;
    for (int k = 0; k < 8; ++k) keys.push_back({NetKey::ListHeader, k, For::HeaderHosts});
    return keys;
}

std::vector<WrittenKey> Joined(std::initializer_list<std::vector<WrittenKey>> parts)
{
    std::vector<WrittenKey> keys;
    for (const std::vector<WrittenKey>& part : parts) keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

const Writer& NetFileWriter()
{
    static const Writer writer{Joined({{{NetKey::NetName}, {NetKey::HostType}},
                                       Headers(),
                                       {{NetKey::ReadMode, 0, For::HeaderHosts},
                                        {NetKey::GroupMail, 0, For::HeaderHosts},
                                        {NetKey::LogFolder},
                                        {NetKey::UploadFile},
                                        {NetKey::Handle},
                                        {NetKey::CoprSel},
                                        {NetKey::TopMenu},
                                        {NetKey::SignAlign},
                                        {NetKey::SignText, 0},
                                        {NetKey::SignText, 1},
                                        {NetKey::SignText, 2},
                                        {NetKey::SignText, 3},
                                        {NetKey::FooterOn, 0},
                                        {NetKey::FooterOn, 1},
                                        {NetKey::FooterOn, 2}}}),
                               true};
    return writer;
}

// The registration dialogs; the view-and-change dialog writes the two
// switches for ピディウス too, and empty headers as the defaults.
const Writer& DialogWriter(bool change)
{
    auto make = [](For switches, bool blankHeaders) {
        return Writer{Joined({{{NetKey::NetName}},
                              Headers(),
                              {{NetKey::HostType},
                               {NetKey::TopMenu},
                               {NetKey::LogFolder},
                               {NetKey::UploadFile},
                               {NetKey::Handle},
                               {NetKey::ReadMode, 0, switches},
                               {NetKey::GroupMail, 0, switches}}}),
                      blankHeaders};
    };
    static const Writer add = make(For::BigModel, false);
    static const Writer view = make(For::HeaderHosts, true);
    return change ? view : add;
}

std::vector<std::string> Lines(const Writer& writer, const std::string& name, const NetSettings& s)
{
    std::vector<std::string> lines;
    for (const WrittenKey& k : writer.keys) {
        if (k.when == For::HeaderHosts && !hosts::UsesListHeaders(s.hostType)) continue;
        if (k.when == For::BigModel && s.hostType != app::HostType::BigModel) continue;
        const NetKeyDef& def = Def(k.key, k.index);
        std::string value = k.key == NetKey::NetName ? name : NetValue(s, k.key, k.index);
        if (def.kind == NetKind::Header && value.empty() && writer.blankHeaders) value = Blank(def, {});
        lines.push_back(def.text + value);
    }
    return lines;
}

bool Writes(const Writer& writer, NetKey key)
{
    return std::any_of(writer.keys.begin(), writer.keys.end(), [key](const WrittenKey& k) { return k.key == key; });
}

} // namespace

NetLine ParseNetLine(std::string_view line)
{
    for (const NetKeyDef& def : kKeys) {
        const std::string_view text = def.text;
        if (line.substr(0, text.size()) == text) return NetLine{def.key, def.index, line.substr(text.size())};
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

NetSettings DefaultNetSettings()
{
    NetSettings s;
    for (const NetKeyDef& def : kKeys) Assign(def, def.def, s);
    return s;
}

std::string DefaultUploadFileName() { return Def(NetKey::UploadFile, 0).blank; }

std::string NetValue(const NetSettings& s, NetKey key, int index)
{
    const NetKeyDef& def = Def(key, index);
    switch (def.kind) {
    case NetKind::Name: return {};
    case NetKind::Header:
    case NetKind::Text:
    case NetKind::File: return *TextOf(s, key, index);
    case NetKind::Host: return std::to_string(app::HostNumber(s.hostType));
    case NetKind::Folder: return s.logDir + s.logMask;
    case NetKind::Quoting:
    case NetKind::Digit: return std::to_string(*NumberOf(s, key, index));
    case NetKind::OnIsZero: return OnOff(*NumberOf(s, key, index) == 0);
    case NetKind::OnIsOne: return OnOff(*NumberOf(s, key, index) == 1);
    case NetKind::OffIsZero: return OnOff(*NumberOf(s, key, index) != 0);
    }
    return {};
}

void SetNetValue(NetSettings& settings, NetKey key, int index, std::string_view stored)
{
    Assign(Def(key, index), stored, settings);
}

NetReadReport ReadNetSettings(const std::vector<std::string>& lines, const std::string& appPath, NetSettings& s)
{
    NetReadReport report;
    for (const std::string& line : lines) {
        const NetLine l = ParseNetLine(line);
        if (l.key == NetKey::None) continue;
        const NetKeyDef& def = Def(l.key, l.index);
        const bool set = Assign(def, l.value.empty() ? Blank(def, appPath) : std::string(l.value), s);
        if (def.kind == NetKind::Host) report.hostTypeValid = set;
        if (def.kind == NetKind::Quoting && set) report.coprSelSet = true;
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
    NetSettings& s = v.values;
    s.listHeader = hosts::BigModelDefaultHeaders();
    s.readModeSysop = 0;
    s.groupMail = 1;
    const bool ownHeaders = v.hostType && hosts::UsesListHeaders(*v.hostType);
    for (const std::string& line : lines) {
        NetLine l = ParseNetLine(line);
        switch (l.key) {
        case NetKey::Handle:
        case NetKey::UploadFile:
        case NetKey::LogFolder:
        case NetKey::TopMenu: SetNetValue(s, l.key, l.index, l.value); break;
        case NetKey::ListHeader:
        case NetKey::ReadMode:
        case NetKey::GroupMail:
            if (ownHeaders) SetNetValue(s, l.key, l.index, l.value);
            break;
        default: break;
        }
    }
    return v;
}

std::vector<std::string> AddDialogNetLines(const std::string& name, const NetSettings& values)
{
    return Lines(DialogWriter(false), name, values);
}

std::vector<std::string> ChangeDialogNetLines(const std::string& name, const NetSettings& values)
{
    return Lines(DialogWriter(true), name, values);
}

std::vector<std::string> NetFileWriteLines(const app::Shared& shared)
{
    return Lines(NetFileWriter(), app::TrimBlanks(shared.netName), shared.netSettings);
}

std::vector<std::string> WithCarriedLines(std::vector<std::string> own, const std::vector<std::string>& oldLines,
                                          NetWriter writer)
{
    const Writer& w = writer == NetWriter::Dialog ? DialogWriter(false) : NetFileWriter();
    for (const std::string& line : oldLines)
        if (!Writes(w, ParseNetLine(line).key)) own.push_back(line);
    return own;
}

bool RewriteNetFile(app::Application& app, const std::string& path, std::vector<std::string> own, NetWriter writer)
{
    app::textfile::TextLines old;
    if (app::textfile::FileExists(path)) {
        old = app::textfile::ReadTextFile(path);
        if (!old.error.empty()) {
            app.MsgBox("「" + path + "」を読み込めませんでした。\n設定は書き込まれていません。", ui::kMbExclamation,
                       app::kGuidanceTitle);
            return false;
        }
    }
    // A line the writer leaves as it was keeps its bytes.
    return RewriteReporting(app, path, WithCarriedLines(std::move(own), old.lines, writer), old.bytes);
}

void RewriteActiveNetFile(app::Application& app)
{
    app::Shared& shared = app.shared;
    if (shared.netFile.empty() || !BaseOfNetFile(shared.netFile)) return;
    RewriteNetFile(app, NetSetFolder(shared) + shared.netFile, NetFileWriteLines(shared), NetWriter::NetFileWrite);
}

} // namespace network
