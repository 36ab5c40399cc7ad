#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "support/ScriptedPlatform.h"

// A temporary folder, removed with the fixture.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; } // ends in "/"

private:
    std::string path_;
};

// Writes raw bytes to a file, creating its folders.
void WriteBytes(const std::string& path, const std::string& bytes);
// The raw bytes of a file ("" when missing).
std::string ReadBytes(const std::string& path);
// CP932 CR LF bytes of UTF-8 lines.
std::string Cp932Lines(const std::vector<std::string>& lines);
// s written n times over.
std::string Repeat(const std::string& s, int n);

// An application over a temporary program folder and a scripted platform,
// with every subsystem installed. Start() runs the program's start-up.
class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;
    void TearDown() override;

    // Builds the application (and starts it when start is true).
    app::Application& Launch(bool start = true);

    TempDir dir;
    ScriptedPlatform platform;
    std::unique_ptr<app::Application> app;
};
