#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Platform.h"

// A platform that plays the user from a script. Message-box answers and
// modal windows are queued in the order the program will ask for them; a
// message box or modal window nobody queued fails the test and names it.
class ScriptedPlatform : public ui::Platform {
public:
    struct Message {
        std::string prompt;
        int style;
        std::string title;
    };
    struct Launch {
        std::string program;
        std::string argument;
    };
    struct HelpCall {
        std::string file;
        int command;
        int context;
    };

    ~ScriptedPlatform() override;

    // Queues the answer to the next message box.
    void Answer(int answer) { answers_.push_back({answer, nullptr}); }
    // The same, with what the user does while the box is shown (edits a
    // file, fixes a folder) before answering.
    void Answer(int answer, std::function<void()> meanwhile) { answers_.push_back({answer, std::move(meanwhile)}); }
    // Queues a player for the next modal window of that name: it gets the
    // window and must close it (a button, Hide or Unload).
    void OnModal(const std::string& formName, std::function<void(ui::Form&)> player)
    {
        modals_.push_back({formName, std::move(player)});
    }
    // Queues the result of the next open or save dialog (nullopt: Cancel).
    void AnswerOpen(std::optional<std::string> path) { openAnswers_.push_back(std::move(path)); }
    void AnswerSave(std::optional<std::string> path) { saveAnswers_.push_back(std::move(path)); }

    // Whether every queued answer was used; the fixture checks it.
    bool ScriptUsedUp(std::string* leftover) const;

    std::vector<Message> messages;
    std::vector<ui::FileDialogOptions> openDialogs;
    std::vector<ui::FileDialogOptions> saveDialogs;
    std::vector<std::string> modalsRun;
    std::map<std::string, std::string> settings; // "app/section/key"
    std::vector<std::string> settingWrites;      // the keys written, in order
    std::vector<Launch> launches;
    bool launchFails = false;
    // Starts the program for real, watched as the program's own platform
    // does (a missing program, one that ends at once with a failure); a
    // launch that started is recorded.
    bool launchForReal = false;
    // A message box nobody queued an answer for gets Enter: its default
    // button, as a user who presses Enter at every box.
    bool enterAtEveryBox = false;
    // The paths moved to the trash, as given: like the system's trash, it
    // takes a link as the link itself. With trashFails every move is refused.
    std::vector<std::string> trashed;
    bool trashFails = false;
    std::vector<HelpCall> helpCalls;
    std::string clipboard;
    std::vector<std::string> clipboardHistory;
    double screenWidth = 800 * 15;
    double screenHeight = 600 * 15;
    // The part of the screen a panel or task bar leaves; none: all of it.
    std::optional<ui::ScreenArea> workArea;
    std::tm now{};
    // The steady clock: each reading gives clockMs, then moves it on by
    // clockStepMs (0: the clock stands still).
    std::int64_t clockMs = 0;
    std::int64_t clockStepMs = 0;
    bool ended = false;
    int doEvents = 0;

    ScriptedPlatform();

    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    std::optional<std::string> ShowOpen(const ui::FileDialogOptions& options) override;
    std::optional<std::string> ShowSave(const ui::FileDialogOptions& options) override;
    void RunModal(ui::Form& form) override;
    std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& defaultValue) override;
    void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    bool MoveToTrash(const std::string& path, std::string* error) override;
    bool StartProgram(const std::string& program, const std::string& fileArgument, std::string* error) override;
    void Help(const std::string& helpFile, int command, int context) override;
    void SetClipboardText(const std::string& text) override;
    double ScreenWidthTwips() override { return screenWidth; }
    double ScreenHeightTwips() override { return screenHeight; }
    ui::ScreenArea WorkArea(double left, double top, double width, double height) override
    {
        return workArea ? *workArea : ui::Platform::WorkArea(left, top, width, height);
    }
    void DoEvents() override { ++doEvents; }
    std::tm Now() override { return now; }
    std::int64_t MonotonicMs() override
    {
        const std::int64_t reading = clockMs;
        clockMs += clockStepMs;
        return reading;
    }
    void EndProgram() override { ended = true; }

    // The stored value of a "TOMAL97" / "CFG" key, or nothing.
    std::optional<std::string> Setting(const std::string& key) const;
    // The texts of all message boxes shown so far, one string each.
    std::vector<std::string> Prompts() const;

private:
    std::deque<std::pair<int, std::function<void()>>> answers_;
    std::deque<std::pair<std::string, std::function<void(ui::Form&)>>> modals_;
    std::deque<std::optional<std::string>> openAnswers_;
    std::deque<std::optional<std::string>> saveAnswers_;
};

// Sets a fixed local time: year, month (1-12), day, hour, minute.
std::tm MakeTime(int year, int month, int day, int hour = 0, int minute = 0);
