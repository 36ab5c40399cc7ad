#include "app/Registry.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/Application.h"
#include "app/MDIForm1.h"

namespace app {

namespace {

constexpr const char* kApp = "TOMAL97";
constexpr const char* kSection = "CFG";

constexpr const char* kDefaultHead1 = "　【ボード名[";
constexpr const char* kDefaultHead2 = "]の[";
constexpr const char* kDefaultHead3 = "]番の";
constexpr const char* kDefaultHead4 = "さんに対するレスポンス】";
constexpr const char* kDefaultBodyMark1 = "････････････････････";
constexpr const char* kDefaultBodyMark2 = "☆本文（複数行）☆";
constexpr const char* kDefaultEditor = "xdg-open";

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

// A switch accepted only as one of the whole numbers 0 to max ("1.5" is
// none of them); otherwise the value in force stays.
void ReadChoice(Application& app, const char* key, int& value, int max)
{
    std::optional<double> n = ParseNumber(Get(app, key, "0"));
    if (!n) return;
    for (int choice = 0; choice <= max; ++choice)
        if (*n == choice) value = choice;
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

void SETREGSTORY(Application& app)
{
    Shared& g = app.g;
    MDIForm1& mdi = app.main();
    ui::Platform& platform = app.platform();

    g.gQuoteMark = Get(app, "Mark", ">");
    if (std::optional<int> n = ParseInt16(Get(app, "InyouSpace", "0"))) g.gTrimQuoted = *n;
    g.gHonorific = Get(app, "San", "さん");
    g.gEditorPath = Get(app, "Editor", kDefaultEditor);
    Put(app, "Mark", g.gQuoteMark);
    Put(app, "InyouSpace", std::to_string(g.gTrimQuoted));
    Put(app, "San", g.gHonorific);
    Put(app, "Editor", g.gEditorPath);

    // Placement: defaults from the window as it is before the stored one
    // applies.
    double defTop = mdi.InnerHeightTwips() * 0.2;
    double defLeft = mdi.InnerWidthTwips() * 0.2;
    double defWidth = mdi.InnerWidthTwips() * 1.5;
    double defHeight = platform.ScreenHeightTwips() * 0.8;
    auto read = [&](const char* key, double def) {
        std::optional<float> v = ParseSingle(Get(app, key, FormatSingle(def)));
        return v ? static_cast<double>(*v) : static_cast<double>(static_cast<float>(def));
    };
    double top = read("Top", defTop);
    double left = read("Left", defLeft);
    double width = read("Width", defWidth);
    double height = read("Height", defHeight);
    // A hand-edited size far beyond any screen counts as off the screens too.
    double limitW = platform.ScreenWidthTwips() * 16, limitH = platform.ScreenHeightTwips() * 16;
    bool plausible = width <= limitW && height <= limitH && std::fabs(left) <= limitW && std::fabs(top) <= limitH;
    if (!plausible || !platform.OnSomeScreen(left, top, width, height)) {
        top = static_cast<float>(defTop);
        left = static_cast<float>(defLeft);
        width = static_cast<float>(defWidth);
        height = static_cast<float>(defHeight);
    }
    mdi.Move(left, top, width, height);
    Put(app, "Top", FormatSingle(mdi.Top()));
    Put(app, "Left", FormatSingle(mdi.Left()));
    Put(app, "Width", FormatSingle(mdi.Width()));
    Put(app, "Height", FormatSingle(mdi.Height()));

    g.gNet.autoIdList = Get(app, "Idl", "ON") == "OFF" ? 0 : 1;
    Put(app, "Idl", g.gNet.autoIdList ? "ON" : "OFF");
    g.gNet.autoBoardList = Get(app, "Bod", "ON") == "OFF" ? 0 : 1;
    Put(app, "Bod", g.gNet.autoBoardList ? "ON" : "OFF");

    g.gReplyHead1 = Get(app, "HEDER_M1", kDefaultHead1);
    g.gReplyHead2 = Get(app, "HEDER_M2", kDefaultHead2);
    g.gReplyHead3 = Get(app, "HEDER_M3", kDefaultHead3);
    g.gReplyHead4 = Get(app, "HEDER_M4", kDefaultHead4);
    Put(app, "HEDER_M1", g.gReplyHead1);
    Put(app, "HEDER_M2", g.gReplyHead2);
    Put(app, "HEDER_M3", g.gReplyHead3);
    Put(app, "HEDER_M4", g.gReplyHead4);

    ReadChoice(app, "HEDER_BN", g.gReplyHeadBoard, 2);
    Put(app, "HEDER_BN", std::to_string(g.gReplyHeadBoard));
    ReadChoice(app, "HEDER_NO", g.gReplyHeadNoHide, 1);
    Put(app, "HEDER_NO", std::to_string(g.gReplyHeadNoHide));
    ReadChoice(app, "HEDER_ID", g.gReplyHeadIdHide, 1);
    Put(app, "HEDER_ID", std::to_string(g.gReplyHeadIdHide));

    g.gBodyMark1 = Get(app, "ARTIC_M1", kDefaultBodyMark1);
    g.gBodyMark2 = Get(app, "ARTIC_M2", kDefaultBodyMark2);
    g.gBodyMark3 = Get(app, "ARTIC_M3", kDefaultBodyMark1);
    Put(app, "ARTIC_M1", g.gBodyMark1);
    Put(app, "ARTIC_M2", g.gBodyMark2);
    Put(app, "ARTIC_M3", g.gBodyMark3);

    ReadChoice(app, "ARTIC1", g.gBodyMarkOff1, 1);
    ReadChoice(app, "ARTIC2", g.gBodyMarkOff2, 1);
    ReadChoice(app, "ARTIC3", g.gBodyMarkOff3, 1);
    Put(app, "ARTIC1", std::to_string(g.gBodyMarkOff1));
    Put(app, "ARTIC2", std::to_string(g.gBodyMarkOff2));
    Put(app, "ARTIC3", std::to_string(g.gBodyMarkOff3));
}

void REG_SAVE(Application& app)
{
    Shared& g = app.g;
    MDIForm1& mdi = app.main();
    Put(app, "Mark", g.gQuoteMark);
    Put(app, "InyouSpace", std::to_string(g.gTrimQuoted));
    Put(app, "San", g.gHonorific);
    Put(app, "Editor", g.gEditorPath);
    Put(app, "Top", FormatSingle(mdi.Top()));
    Put(app, "Left", FormatSingle(mdi.Left()));
    Put(app, "Width", FormatSingle(mdi.Width()));
    Put(app, "Height", FormatSingle(mdi.Height()));
    Put(app, "Idl", g.gNet.autoIdList == 1 ? "ON" : "OFF");
    Put(app, "Bod", g.gNet.autoBoardList == 1 ? "ON" : "OFF");
    Put(app, "HEDER_M1", g.gReplyHead1);
    Put(app, "HEDER_M2", g.gReplyHead2);
    Put(app, "HEDER_M3", g.gReplyHead3);
    Put(app, "HEDER_M4", g.gReplyHead4);
    Put(app, "HEDER_BN", std::to_string(g.gReplyHeadBoard));
    Put(app, "HEDER_NO", std::to_string(g.gReplyHeadNoHide));
    Put(app, "HEDER_ID", std::to_string(g.gReplyHeadIdHide));
    Put(app, "ARTIC_M1", g.gBodyMark1);
    Put(app, "ARTIC_M2", g.gBodyMark2);
    Put(app, "ARTIC_M3", g.gBodyMark3);
    Put(app, "ARTIC1", std::to_string(g.gBodyMarkOff1));
    Put(app, "ARTIC2", std::to_string(g.gBodyMarkOff2));
    Put(app, "ARTIC3", std::to_string(g.gBodyMarkOff3));
}

void WritePlacement(Application& app)
{
    MDIForm1& mdi = app.main();
    ui::Platform& platform = app.platform();
    if (mdi.Top() > platform.ScreenHeightTwips() || mdi.Left() > platform.ScreenWidthTwips()) return;
    Put(app, "Top", FormatSingle(mdi.Top()));
    Put(app, "Left", FormatSingle(mdi.Left()));
    Put(app, "Width", FormatSingle(mdi.Width()));
    Put(app, "Height", FormatSingle(mdi.Height()));
}

} // namespace app
