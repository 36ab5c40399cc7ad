// The program-wide settings kept in section "CFG".
#include "app/Registry.h"
#include "app/MainWindow.h"
#include "support/AppFixture.h"

using namespace app;

namespace {

// Fixture for the settings in section "CFG". Each test seeds the platform's store, calls Launch,
// and reads back what start-up or a save left there.
class RegistryTest : public AppFixture {
protected:
    // Writes the raw text under the same full key the program reads, so a test can seed any value,
    // valid or not, before Launch.
    void Store(const std::string& key, const std::string& value) { platform.settings["TOMAL97/CFG/" + key] = value; }
};

TEST_F(RegistryTest, FirstStartWritesAllKeysWithTheirDefaults)
{
    Launch();
    const char* keys[] = {"Mark",     "InyouSpace", "San",      "Editor",   "Top",      "Left",
                          "Width",    "Height",     "Idl",      "Bod",      "HEDER_M1", "HEDER_M2",
                          "HEDER_M3", "HEDER_M4",   "HEDER_BN", "HEDER_NO", "HEDER_ID", "ARTIC_M1",
                          "ARTIC_M2", "ARTIC_M3",   "ARTIC1",   "ARTIC2",   "ARTIC3"};
    for (const char* key : keys) EXPECT_TRUE(platform.Setting(key).has_value()) << key;
    // Exactly 23 entries means a first start writes nothing beyond the listed keys.
    EXPECT_EQ(platform.settings.size(), 23u);
    EXPECT_EQ(*platform.Setting("Mark"), ">");
    EXPECT_EQ(*platform.Setting("InyouSpace"), "0");
    EXPECT_EQ(*platform.Setting("San"), "さん");
    EXPECT_EQ(*platform.Setting("Editor"), "xdg-open");
    EXPECT_EQ(*platform.Setting("Idl"), "ON");
    EXPECT_EQ(*platform.Setting("Bod"), "ON");
    EXPECT_EQ(*platform.Setting("HEDER_M1"), "　【ボード名[");
    EXPECT_EQ(*platform.Setting("HEDER_M4"), "さんに対するレスポンス】");
    EXPECT_EQ(*platform.Setting("HEDER_BN"), "0");
    EXPECT_EQ(*platform.Setting("ARTIC_M1"), "････････････････････");
    EXPECT_EQ(*platform.Setting("ARTIC_M2"), "☆本文（複数行）☆");
    EXPECT_EQ(*platform.Setting("ARTIC3"), "0");

    // Placement defaults come from the window before the stored one applies.
    MainWindow& mainWindow = app->main();
    // With nothing stored, the window keeps its default height of 0.8 of the screen. The stored
    // Height is that value as FormatSingle formats it.
    EXPECT_EQ(*platform.Setting("Height"), FormatSingle(platform.screenHeight * 0.8));
    EXPECT_DOUBLE_EQ(mainWindow.Height(), platform.screenHeight * 0.8);
    // Top is written from what the window took, so the stored text and the window agree.
    EXPECT_EQ(*platform.Setting("Top"), FormatSingle(mainWindow.Top()));
}

// One case of KeyIsNormalisedAndWrittenBack: the key, the text stored before start, and the text
// the key must hold afterwards.
struct NormaliseCase {
    const char* key;
    const char* stored;
    const char* rewritten;
};

// Names a case in test output by its key and stored text; the rewritten text is left out.
void PrintTo(const NormaliseCase& c, std::ostream* os) { *os << c.key << "=" << c.stored; }

class RegistryNormaliseTest : public RegistryTest, public ::testing::WithParamInterface<NormaliseCase> {};

// Stores one raw value, launches, and checks that start-up wrote the key back in its normalised
// form.
TEST_P(RegistryNormaliseTest, KeyIsNormalisedAndWrittenBack)
{
    Store(GetParam().key, GetParam().stored);
    Launch();
    EXPECT_EQ(*platform.Setting(GetParam().key), GetParam().rewritten);
}

// Only the exact text "OFF" keeps Idl off, so "off" and empty both become "ON". HEDER_BN keeps 2
// but turns 3 and the fraction 1.5 into 0. HEDER_NO turns 2 into 0, while HEDER_ID keeps 1.
// InyouSpace keeps 2 but turns "yes" into 0. Mark keeps the full-width "＞".
INSTANTIATE_TEST_SUITE_P(Keys, RegistryNormaliseTest,
                         ::testing::Values(NormaliseCase{"Idl", "off", "ON"}, NormaliseCase{"Idl", "OFF", "OFF"},
                                           NormaliseCase{"Bod", "", "ON"}, NormaliseCase{"HEDER_BN", "3", "0"},
                                           NormaliseCase{"HEDER_BN", "2", "2"}, NormaliseCase{"HEDER_BN", "1.5", "0"},
                                           NormaliseCase{"HEDER_NO", "2", "0"}, NormaliseCase{"HEDER_ID", "1", "1"},
                                           NormaliseCase{"InyouSpace", "2", "2"},
                                           NormaliseCase{"InyouSpace", "yes", "0"}, NormaliseCase{"ARTIC2", "x", "0"},
                                           NormaliseCase{"ARTIC3", "1", "1"}, NormaliseCase{"Mark", "＞", "＞"}));

// Values read at start reach the shared state. InyouSpace 2 gives trimQuoted 2, and Idl "OFF"
// gives autoIdList 0. The unstored Bod default "ON" gives autoBoardList 1, and HEDER_BN "3",
// normalised to 0, gives replyHeadBoard 0.
TEST_F(RegistryTest, ValuesReachTheSharedSettings)
{
    Store("InyouSpace", "2");
    Store("Idl", "OFF");
    Store("HEDER_BN", "3");
    Store("San", "さま");
    Launch();
    EXPECT_EQ(app->shared.trimQuoted, 2);
    EXPECT_EQ(app->shared.netSettings.autoIdList, 0);
    EXPECT_EQ(app->shared.netSettings.autoBoardList, 1);
    EXPECT_EQ(app->shared.replyHeadBoard, 0);
    EXPECT_EQ(app->shared.honorific, "さま");
}

// A valid stored placement is applied as stored, fraction included. Left is written back as
// "450.5", not rounded.
TEST_F(RegistryTest, StoredPlacementIsRestored)
{
    Store("Top", "300");
    Store("Left", "450.5");
    Store("Width", "9000");
    Store("Height", "6000");
    Launch();
    MainWindow& mainWindow = app->main();
    EXPECT_DOUBLE_EQ(mainWindow.Top(), 300);
    EXPECT_DOUBLE_EQ(mainWindow.Left(), 450.5);
    EXPECT_DOUBLE_EQ(mainWindow.Width(), 9000);
    EXPECT_EQ(*platform.Setting("Left"), "450.5");
}

// A non-numeric Top falls back only for itself. Top takes its default, which is positive and
// written back, while Left and Height keep the stored 300 and 6000.
TEST_F(RegistryTest, NonNumericPlacementKeyFallsBackToItsDefault)
{
    Store("Top", "abc");
    Store("Left", "300");
    Store("Width", "9000");
    Store("Height", "6000");
    Launch();
    MainWindow& mainWindow = app->main();
    EXPECT_GT(mainWindow.Top(), 0);
    EXPECT_EQ(*platform.Setting("Top"), FormatSingle(mainWindow.Top()));
    EXPECT_DOUBLE_EQ(mainWindow.Left(), 300);
    EXPECT_DOUBLE_EQ(mainWindow.Height(), 6000);
}

// Width 1e30 drops the whole stored placement: Height returns to 0.8 of the screen although the
// stored 6000 was acceptable, and Width ends below 1e6.
TEST_F(RegistryTest, AnAbsurdlyLargePlacementFallsBackToTheDefault)
{
    Store("Top", "300");
    Store("Left", "300");
    Store("Width", "1e30");
    Store("Height", "6000");
    Launch();
    EXPECT_FLOAT_EQ(static_cast<float>(app->main().Height()), static_cast<float>(platform.screenHeight * 0.8));
    EXPECT_LT(app->main().Width(), 1e6);
}

// Left 99999 lies beyond the screen, so the placement is dropped as a whole. The window's left
// ends on the screen and its height goes back to 0.8 of the screen.
TEST_F(RegistryTest, PlacementOffTheScreenFallsBackToTheDefault)
{
    Store("Top", "300");
    Store("Left", "99999");
    Store("Width", "9000");
    Store("Height", "6000");
    Launch();
    MainWindow& mainWindow = app->main();
    EXPECT_LT(mainWindow.Left(), platform.screenWidth);
    EXPECT_FLOAT_EQ(static_cast<float>(mainWindow.Height()), static_cast<float>(platform.screenHeight * 0.8));
}

// The main window starts whole on the screen's work area, at the first start
// (its default is 1.5 times its design width) and with a placement saved on
// a larger screen; what it took is stored.
TEST_F(RegistryTest, TheMainWindowStartsWholeOnTheScreen)
{
    // Platform units per pixel. Every pixel value in the table is multiplied by this before it
    // reaches the platform or is compared.
    constexpr double px = 15;
    struct Case {
        const char* what;
        double screenW, screenH;
        std::optional<ui::ScreenArea> workArea;
        std::vector<const char*> stored; // Top, Left, Width, Height
        // Stored values are in platform units, so "3000" is 200 pixels. The last four fields are
        // the expected result in pixels.
        double left, top, width, height; // pixels
    } cases[] = {
        // The default: 948 pixels wide at 126, the height 0.8 of the screen.
        {"first start 1024x768", 1024, 768, {}, {}, 1024 - 948, 76.8, 948, 614.4},
        {"first start 800x600", 800, 600, {}, {}, 0, 76.8, 800, 480},
        {"saved on 1600x1200, now 1024x768", 1024, 768, {}, {"1500", "4500", "18000", "13500"}, 0, 0, 1024, 768},
        {"saved on 1600x1200, now 800x600", 800, 600, {}, {"1500", "4500", "18000", "13500"}, 0, 0, 800, 600},
        {"saved past the right and the bottom", 1024, 768, {}, {"3000", "9000", "12000", "9000"}, 224, 168, 800, 600},
        {"a panel above and below, 800x600",
         800,
         600,
         ui::ScreenArea{0, 28 * px, 800 * px, 532 * px},
         {"0", "0", "12000", "9000"},
         0,
         28,
         800,
         532},
    };
    // Worked example, "saved past the right and the bottom": left 600, top 200, width 800, height
    // 600 pixels. On 1024x768 the right edge at 1400 is pulled back to 1024 - 800 = 224, and the
    // bottom at 800 to 768 - 600 = 168. In the panel case the 600-pixel height shrinks to the
    // 532-pixel work area, which starts 28 pixels down.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty store, so placement written by an earlier case cannot
        // leak in.
        platform.settings.clear();
        platform.screenWidth = c.screenW * px;
        platform.screenHeight = c.screenH * px;
        platform.workArea = c.workArea;
        const char* keys[] = {"Top", "Left", "Width", "Height"};
        for (std::size_t i = 0; i < c.stored.size(); ++i) Store(keys[i], c.stored[i]);
        Launch();
        MainWindow& mainWindow = app->main();
        EXPECT_NEAR(mainWindow.Left(), c.left * px, 0.01);
        EXPECT_NEAR(mainWindow.Top(), c.top * px, 0.01);
        EXPECT_NEAR(mainWindow.Width(), c.width * px, 0.01);
        EXPECT_NEAR(mainWindow.Height(), c.height * px, 0.01);
        // Left and Width are written back as the window took them, not as they were stored.
        EXPECT_EQ(*platform.Setting("Left"), FormatSingle(mainWindow.Left()));
        EXPECT_EQ(*platform.Setting("Width"), FormatSingle(mainWindow.Width()));
    }
}

// WritePlacement skips a Left beyond the screen and keeps the last written value, but it writes an
// on-screen value such as 150.
TEST_F(RegistryTest, PlacementBeyondTheScreenIsNotWrittenAtShutdown)
{
    Launch();
    MainWindow& mainWindow = app->main();
    std::string before = *platform.Setting("Left");
    mainWindow.SetLeft(platform.screenWidth + 15);
    WritePlacement(*app);
    EXPECT_EQ(*platform.Setting("Left"), before);
    mainWindow.SetLeft(150);
    WritePlacement(*app);
    EXPECT_EQ(*platform.Setting("Left"), "150");
}

// Launch and SaveRegistrySettings write all keys in one fixed order. WritePlacement writes only
// the four placement keys, Top first.
TEST_F(RegistryTest, KeysAreWrittenInTheirOrder)
{
    const std::vector<std::string> order{"Mark",     "InyouSpace", "San",      "Editor",   "Top",      "Left",
                                         "Width",    "Height",     "Idl",      "Bod",      "HEDER_M1", "HEDER_M2",
                                         "HEDER_M3", "HEDER_M4",   "HEDER_BN", "HEDER_NO", "HEDER_ID", "ARTIC_M1",
                                         "ARTIC_M2", "ARTIC_M3",   "ARTIC1",   "ARTIC2",   "ARTIC3"};
    Launch();
    EXPECT_EQ(platform.settingWrites, order);
    platform.settingWrites.clear();
    SaveRegistrySettings(*app);
    EXPECT_EQ(platform.settingWrites, order);
    platform.settingWrites.clear();
    WritePlacement(*app);
    EXPECT_EQ(platform.settingWrites, (std::vector<std::string>{"Top", "Left", "Width", "Height"}));
}

// SaveRegistrySettings writes the shared values in force at save time, not what was read at start,
// so changes made after Launch reach the store.
TEST_F(RegistryTest, RegSaveWritesTheValuesInForce)
{
    Launch();
    app->shared.netSettings.autoIdList = 0; // as a network's "AT_IDL:OFF" would set it
    app->shared.quoteMark = "＞";
    app->shared.replyHeadHideId = 1;
    SaveRegistrySettings(*app);
    EXPECT_EQ(*platform.Setting("Idl"), "OFF");
    EXPECT_EQ(*platform.Setting("Mark"), "＞");
    EXPECT_EQ(*platform.Setting("HEDER_ID"), "1");
}

// ParseInt16 ignores surrounding blanks and rounds halves to even (2.5 to 2, 3.5 to 4). It gives
// nullopt for empty text, trailing junk, or a value too large for 16 bits such as 40000.
// FormatSingle drops a zero fraction and keeps the sign and a half.
TEST(RegistryNumbers, ParseAndFormat)
{
    EXPECT_EQ(ParseInt16(" 2 "), 2);
    EXPECT_EQ(ParseInt16("2.5"), 2); // half to even
    EXPECT_EQ(ParseInt16("3.5"), 4);
    EXPECT_EQ(ParseInt16("40000"), std::nullopt);
    EXPECT_EQ(ParseInt16(""), std::nullopt);
    EXPECT_EQ(ParseInt16("1x"), std::nullopt);
    EXPECT_EQ(FormatSingle(1800), "1800");
    EXPECT_EQ(FormatSingle(1234.5), "1234.5");
    EXPECT_EQ(FormatSingle(-15), "-15");
}

} // namespace
