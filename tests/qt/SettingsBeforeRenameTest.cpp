// The settings file a user kept from the program as it was before its
// working names were changed: the real program reads every key of it into
// its settings and writes each back as it stood.
//
// tests/data/settings-before-rename/TOMAL97.ini was written by that program
// itself (through its environment settings dialog, on this platform's
// settings file) before the names were changed, every key away from its
// default. Never regenerate it: it stands for the files users have.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "qt/Program.h"
#include "qt/QtText.h"

namespace {

const QString kFixture = QStringLiteral(TOMAL97_SETTINGS_BEFORE_RENAME "/TOMAL97.ini");

// Every key of section "CFG" with its value, as the settings file at path
// holds them.
std::map<std::string, std::string> Keys(const QString& path)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("CFG"));
    std::map<std::string, std::string> keys;
    for (const QString& key : ini.childKeys()) keys[key.toStdString()] = ini.value(key).toString().toStdString();
    return keys;
}

// Starts the program over a settings file and a fresh program folder, lets
// check look at it once started, and ends it.
void RunProgram(const QTemporaryDir& temp, const QString& settingsFile,
                const std::function<void(qtui::Program&)>& check)
{
    const qtui::ProgramPaths paths{qtui::FromQString(temp.path()) + "/data/TOMAL97/", settingsFile};
    qtui::Program program(paths);
    program.Start();
    check(program);
    program.Platform().EndProgram();
    EXPECT_EQ(program.Exec(), 0);
}

TEST(SettingsBeforeRename, TheRegistryFileIsReadAndWrittenBackUnchanged)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::map<std::string, std::string> before = Keys(kFixture);
    ASSERT_EQ(before.size(), 23u);

    // The defaults, as a start without a settings file writes them: no key
    // of the fixture holds its default, so a key the program misses shows.
    const QString fresh = temp.path() + QStringLiteral("/fresh/TOMAL97.ini");
    RunProgram(temp, fresh, [](qtui::Program&) {});
    const std::map<std::string, std::string> defaults = Keys(fresh);
    ASSERT_EQ(defaults.size(), before.size());
    for (const auto& [key, value] : before) {
        const auto written = defaults.find(key);
        ASSERT_NE(written, defaults.end()) << key;
        EXPECT_NE(written->second, value) << key;
    }

    const QString settingsFile = temp.path() + QStringLiteral("/config/TOMAL97.ini");
    ASSERT_TRUE(QDir().mkpath(temp.path() + QStringLiteral("/config")));
    ASSERT_TRUE(QFile::copy(kFixture, settingsFile));
    RunProgram(temp, settingsFile, [](qtui::Program& program) {
        // Keys of each kind as the program holds them once started.
        const app::Shared& shared = program.App().shared;
        EXPECT_EQ(shared.quoteMark, "＞");
        EXPECT_EQ(shared.honorific, "様");
        EXPECT_EQ(shared.editorPath, "/usr/local/bin/jedit");
        EXPECT_EQ(shared.replyHead4, "さんへのお返事◆");
        EXPECT_EQ(shared.trimQuoted, 1);
        EXPECT_EQ(shared.replyHeadBoard, 2);
        EXPECT_EQ(shared.bodyMarkOff3, 1);
        EXPECT_EQ(shared.netSettings.autoBoardList, 0);
        app::MainWindow& main = program.App().main();
        EXPECT_EQ((std::vector<double>{main.Left(), main.Top(), main.Width(), main.Height()}),
                  (std::vector<double>{600, 450, 10500, 7500}));
    });

    // Start-up wrote every key back from what it read: the same keys, each
    // with its value.
    EXPECT_EQ(Keys(settingsFile), before);
}

} // namespace
