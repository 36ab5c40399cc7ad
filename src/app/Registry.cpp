#include "app/Registry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/Application.h"
#include "ui/Form.h"

namespace app {

namespace {

constexpr const char* kApp = "TOMAL97";
constexpr const char* kSection = "CFG";

// How a key's stored text becomes its value, and back.
enum class RegistryKind {
    Text,      // as stored
    Number,    // a whole number in the 16-bit range; anything else keeps the value in force
    Choice,    // one of the whole numbers 0 to max ("1.5" is none); anything else keeps the value in force
    OnOff,     // "OFF": 0, anything else 1; written "ON" / "OFF"
    Placement, // a single-precision number: the main window's placement (edge)
};

enum Edge { kTop, kLeft, kWidth, kHeight };

// One key of section "CFG": its kind, its default (in its stored form) and
// the shared value it sets.
struct RegistryKey {
    const char* key;
    RegistryKind kind;
    const char* def = "";
    int arg = 0; // Choice: the highest choice; Placement: the Edge
    std::string& (*text)(Shared&) = nullptr;
    int& (*number)(Shared&) = nullptr;
};

// Every key, in the order they are written.
const RegistryKey kKeys[] = {
    {"Mark", RegistryKind::Text, ">", 0, [](Shared& shared) -> std::string& { return shared.quoteMark; }},
    {"InyouSpace", RegistryKind::Number, "0", 0, nullptr, [](Shared& shared) -> int& { return shared.trimQuoted; }},
    {"San", RegistryKind::Text, "さん", 0, [](Shared& shared) -> std::string& { return shared.honorific; }},
    {"Editor", RegistryKind::Text, "xdg-open", 0, [](Shared& shared) -> std::string& { return shared.editorPath; }},
    {"Top", RegistryKind::Placement, "", kTop},
    {"Left", RegistryKind::Placement, "", kLeft},
    {"Width", RegistryKind::Placement, "", kWidth},
    {"Height", RegistryKind::Placement, "", kHeight},
    {"Idl", RegistryKind::OnOff, "ON", 0, nullptr,
     [](Shared& shared) -> int& { return shared.netSettings.autoIdList; }},
    {"Bod", RegistryKind::OnOff, "ON", 0, nullptr,
     [](Shared& shared) -> int& { return shared.netSettings.autoBoardList; }},
    {"HEDER_M1", RegistryKind::Text, "　【ボード名[", 0,
     [](Shared& shared) -> std::string& { return shared.replyHead1; }},
    {"HEDER_M2", RegistryKind::Text, "]の[", 0, [](Shared& shared) -> std::string& { return shared.replyHead2; }},
    {"HEDER_M3", RegistryKind::Text, "]番の", 0, [](Shared& shared) -> std::string& { return shared.replyHead3; }},
    {"HEDER_M4", RegistryKind::Text, "さんに対するレスポンス】", 0,
     [](Shared& shared) -> std::string& { return shared.replyHead4; }},
    {"HEDER_BN", RegistryKind::Choice, "0", 2, nullptr, [](Shared& shared) -> int& { return shared.replyHeadBoard; }},
    {"HEDER_NO", RegistryKind::Choice, "0", 1, nullptr,
     [](Shared& shared) -> int& { return shared.replyHeadHideNumber; }},
    {"HEDER_ID", RegistryKind::Choice, "0", 1, nullptr, [](Shared& shared) -> int& { return shared.replyHeadHideId; }},
    {"ARTIC_M1", RegistryKind::Text, "････････････････････", 0,
     [](Shared& shared) -> std::string& { return shared.bodyMark1; }},
    {"ARTIC_M2", RegistryKind::Text, "☆本文（複数行）☆", 0,
     [](Shared& shared) -> std::string& { return shared.bodyMark2; }},
    {"ARTIC_M3", RegistryKind::Text, "････････････････････", 0,
     [](Shared& shared) -> std::string& { return shared.bodyMark3; }},
    {"ARTIC1", RegistryKind::Choice, "0", 1, nullptr, [](Shared& shared) -> int& { return shared.bodyMarkOff1; }},
    {"ARTIC2", RegistryKind::Choice, "0", 1, nullptr, [](Shared& shared) -> int& { return shared.bodyMarkOff2; }},
    {"ARTIC3", RegistryKind::Choice, "0", 1, nullptr, [](Shared& shared) -> int& { return shared.bodyMarkOff3; }},
};

std::string Get(Application& app, const char* key, const std::string& def)
{
    return app.platform().GetSetting(kApp, kSection, key, def);
}

void Put(Application& app, const char* key, const std::string& value)
{
    app.platform().SaveSetting(kApp, kSection, key, value);
}

std::string Trimmed(const std::string& text)
{
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    std::size_t e = text.find_last_not_of(' ');
    return text.substr(b, e - b + 1);
}

std::optional<double> ParseNumber(const std::string& text)
{
    std::string t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The value of a stored text by the key's kind; nothing keeps the value in
// force.
std::optional<int> NumberOf(const RegistryKey& k, const std::string& stored)
{
    switch (k.kind) {
    case RegistryKind::Number: return ParseInt16(stored);
    case RegistryKind::OnOff: return stored == "OFF" ? 0 : 1;
    case RegistryKind::Choice: {
        std::optional<double> n = ParseNumber(stored);
        for (int choice = 0; n && choice <= k.arg; ++choice)
            if (*n == choice) return choice;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

// The window's edge of a placement key.
double EdgeOf(const ui::Form& mainWindow, int edge)
{
    switch (edge) {
    case kTop: return mainWindow.Top();
    case kLeft: return mainWindow.Left();
    case kWidth: return mainWindow.Width();
    default: return mainWindow.Height();
    }
}

// The stored text of a key's value in force.
std::string Stored(const RegistryKey& k, Application& app)
{
    switch (k.kind) {
    case RegistryKind::Text: return k.text(app.shared);
    case RegistryKind::OnOff: return k.number(app.shared) == 1 ? "ON" : "OFF";
    case RegistryKind::Placement: return FormatSingle(EdgeOf(app.MainForm(), k.arg));
    default: return std::to_string(k.number(app.shared));
    }
}

// The main window's placement from the stored keys: each edge's default
// comes from the window as it is before the stored one applies; a
// placement on no screen takes the defaults.
void ReadPlacement(Application& app)
{
    ui::Form& mainWindow = app.MainForm();
    ui::Platform& platform = app.platform();
    std::array<double, 4> def;
    def[kTop] = mainWindow.InnerHeightTwips() * 0.2;
    def[kLeft] = mainWindow.InnerWidthTwips() * 0.2;
    def[kWidth] = mainWindow.InnerWidthTwips() * 1.5;
    def[kHeight] = platform.ScreenHeightTwips() * 0.8;
    std::array<double, 4> edge = def;
    for (const RegistryKey& k : kKeys) {
        if (k.kind != RegistryKind::Placement) continue;
        const double d = def[static_cast<std::size_t>(k.arg)];
        std::optional<float> v = ParseSingle(Get(app, k.key, FormatSingle(d)));
        edge[static_cast<std::size_t>(k.arg)] =
            v ? static_cast<double>(*v) : static_cast<double>(static_cast<float>(d));
    }
    // A hand-edited size far beyond any screen counts as off the screens too.
    double limitW = platform.ScreenWidthTwips() * 16, limitH = platform.ScreenHeightTwips() * 16;
    bool plausible = edge[kWidth] <= limitW && edge[kHeight] <= limitH && std::fabs(edge[kLeft]) <= limitW &&
                     std::fabs(edge[kTop]) <= limitH;
    if (!plausible || !platform.OnSomeScreen(edge[kLeft], edge[kTop], edge[kWidth], edge[kHeight]))
        for (std::size_t i = 0; i < 4; ++i) edge[i] = static_cast<float>(def[i]);
    // The window starts whole on its screen (the defaults are wider than a
    // small one; a placement may come from a larger one): shrunk to the work
    // area where it is larger, then moved into it.
    const ui::ScreenArea area = platform.WorkArea(edge[kLeft], edge[kTop], edge[kWidth], edge[kHeight]);
    if (area.width > 0 && area.height > 0) {
        edge[kWidth] = std::min(edge[kWidth], area.width);
        edge[kHeight] = std::min(edge[kHeight], area.height);
        edge[kLeft] = std::clamp(edge[kLeft], area.left, area.left + area.width - edge[kWidth]);
        edge[kTop] = std::clamp(edge[kTop], area.top, area.top + area.height - edge[kHeight]);
    }
    mainWindow.Move(edge[kLeft], edge[kTop], edge[kWidth], edge[kHeight]);
}

} // namespace

std::optional<int> ParseInt16(const std::string& text)
{
    std::optional<double> value = ParseNumber(text);
    if (!value) return std::nullopt;
    double rounded = std::nearbyint(*value); // the default mode rounds half to even
    if (rounded < -32768 || rounded > 32767) return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<float> ParseSingle(const std::string& text)
{
    std::optional<double> value = ParseNumber(text);
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

std::string FormatSingle(double value)
{
    char buf[64];
    float f = static_cast<float>(value);
    if (f == std::floor(f) && std::fabs(f) < 1e15f) {
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(f));
        return std::string(buf, end);
    }
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, end);
}

void ApplyRegistryDefaults(Shared& shared)
{
    for (const RegistryKey& k : kKeys) {
        if (k.kind == RegistryKind::Text) k.text(shared) = k.def;
        else if (std::optional<int> n = NumberOf(k, k.def)) k.number(shared) = *n;
    }
}

void LoadRegistrySettings(Application& app)
{
    for (const RegistryKey& k : kKeys) {
        if (k.kind == RegistryKind::Text) k.text(app.shared) = Get(app, k.key, k.def);
        else if (k.kind == RegistryKind::Placement) continue;
        else if (std::optional<int> n = NumberOf(k, Get(app, k.key, k.def))) k.number(app.shared) = *n;
    }
    ReadPlacement(app);
    SaveRegistrySettings(app);
}

void SaveRegistrySettings(Application& app)
{
    for (const RegistryKey& k : kKeys) Put(app, k.key, Stored(k, app));
}

void WritePlacement(Application& app)
{
    ui::Form& mainWindow = app.MainForm();
    ui::Platform& platform = app.platform();
    if (mainWindow.Top() > platform.ScreenHeightTwips() || mainWindow.Left() > platform.ScreenWidthTwips()) return;
    for (const RegistryKey& k : kKeys)
        if (k.kind == RegistryKind::Placement) Put(app, k.key, Stored(k, app));
}

} // namespace app
