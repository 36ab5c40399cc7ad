/*
 * Provides per-test temporary folders, raw byte file helpers and the application fixture over a
 * scripted platform. Launch ends any earlier application before building a new one over the
 * folder's "prog", installing subsystems and optionally starting it. TearDown checks the
 * platform's script was used up before dropping the application.
 */
#include "support/AppFixture.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Subsystems.h"
#include "ui/Cp932.h"

namespace fs = std::filesystem;

TempDir::TempDir()
{
    // Shared by every TempDir of the process, so pid 1234 gives "tomal97-test-1234-0", then "-1",
    // and no two folders collide.
    static std::atomic<int> counter{0};
    fs::path base =
        fs::temp_directory_path() / ("tomal97-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Clears a folder left by an earlier process with the same pid.
    fs::remove_all(base);
    fs::create_directories(base);
    path_ = base.string() + "/";
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing in the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Cp932Lines(const std::vector<std::string>& lines)
{
    std::string out;
    // Every line, the last too, ends in "\r\n"; no lines give "".
    for (const auto& line : lines) out += ui::cp932::Encode(line) + "\r\n";
    return out;
}

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

AppFixture::AppFixture() = default;

AppFixture::~AppFixture() = default;

app::Application& AppFixture::Launch(bool start)
{
    // Resetting first lets the earlier application's destructor run before the new one is built.
    app.reset(); // a restart: the program before it has ended
    app = std::make_unique<app::Application>(platform, dir.path() + "prog");
    fs::create_directories(dir.path() + "prog");
    InstallSubsystems(*app);
    if (start) app->Start();
    return *app;
}

void AppFixture::TearDown()
{
    std::string leftover;
    EXPECT_TRUE(platform.ScriptUsedUp(&leftover)) << "unused script: " << leftover;
    app.reset();
}
