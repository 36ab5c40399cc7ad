#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/Application.h"
#include "ui/Form.h"
#include "ui/Platform.h"

// A platform that plays a quiet user, for the fuzz targets and the
// benchmarks (it needs no test framework): every message box is answered
// with OK, No or Cancel, whichever it offers, every file dialog cancelled,
// and every modal window closed once play (if any) has had it.
class QuietPlatform : public ui::Platform {
public:
    // Runs first for each modal window.
    std::function<void(ui::Form&)> play;

    int MsgBox(const std::string&, int style, const std::string&) override;
    std::optional<std::string> ShowOpen(const ui::FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> ShowSave(const ui::FileDialogOptions&) override { return std::nullopt; }
    void RunModal(ui::Form& form) override;
    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& defaultValue) override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    bool MoveToTrash(const std::string&, std::string* error) override;
    bool StartProgram(const std::string&, const std::string&, std::string* error) override;
    void Help(const std::string&, int, int) override {}
    void SetClipboardText(const std::string&) override {}
    double ScreenWidthTwips() override { return 800 * 15; }
    double ScreenHeightTwips() override { return 600 * 15; }
    void DoEvents() override {}
    std::tm Now() override;
    void EndProgram() override {}

private:
    std::map<std::string, std::string> settings_;
};

// The quiet platform with a clock that stands still, for the fuzz targets:
// work paced by time never moves its progress bar, so what a run of a
// target does depends on its inputs alone.
class StillClockPlatform : public QuietPlatform {
public:
    std::int64_t MonotonicMs() override { return 0; }
};

// A started program in folder (which ends in "/") over platform, with every
// subsystem and the network list closed, and an active BIG-Model network
// with broadcast mail: its ID list and group index are TMNETSET/<base>.IDL
// and TMNETSET/<base>.DOH (not written), its member folder made.
std::unique_ptr<app::Application> StartQuietProgram(QuietPlatform& platform, const std::string& folder,
                                                    const std::string& base);
