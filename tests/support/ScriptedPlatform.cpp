/*
 * Plays a scripted user for the tests: queued message-box answers, modal players and file-dialog
 * answers are used in order, and each call is recorded for later checks. A call with nothing
 * queued for it adds a test failure and returns a harmless answer, and ScriptUsedUp tells what was
 * queued but never asked for. Settings, trash, launches, help and clipboard are kept in memory;
 * the trash also removes the file.
 */
#include "support/ScriptedPlatform.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "app/ProgramStart.h"

std::tm MakeTime(int year, int month, int day, int hour, int minute)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    // timegm normalises the copy and fills in its weekday and day of the year; only those two are
    // taken, so the other fields stay as given.
    std::tm copy = t;
    timegm(&copy); // fills in the weekday
    t.tm_wday = copy.tm_wday;
    t.tm_yday = copy.tm_yday;
    return t;
}

ScriptedPlatform::ScriptedPlatform() : now(MakeTime(1997, 5, 18, 9, 0)) {}

ScriptedPlatform::~ScriptedPlatform() = default;

bool ScriptedPlatform::ScriptUsedUp(std::string* leftover) const
{
    std::string left;
    // Each leftover is named with its value, so a failing test shows what the code never asked
    // for; an empty string means the script was used up.
    for (const auto& answer : answers_) left += "message-box answer " + std::to_string(answer.first) + "; ";
    for (auto& [name, player] : modals_) left += "modal window " + name + "; ";
    for (auto& path : openAnswers_) left += "open dialog answer " + path.value_or("(cancel)") + "; ";
    for (auto& path : saveAnswers_) left += "save dialog answer " + path.value_or("(cancel)") + "; ";
    if (leftover) *leftover = left;
    return left.empty();
}

int ScriptedPlatform::MsgBox(const std::string& prompt, int style, const std::string& title)
{
    // Recorded before answering, so Prompts() also shows boxes that failed the test.
    messages.push_back({prompt, style, title});
    if (answers_.empty() && enterAtEveryBox) {
        // With nothing queued, enterAtEveryBox answers by the default button: a Yes/No box with
        // kMbDefaultButton2 gets No and one without gets Yes, and sets other than Yes/No and
        // OK/Cancel get OK.
        const bool second = (style & ui::kMbDefaultButton2) != 0;
        switch (style & 7) {
        case ui::kMbYesNo: return second ? ui::kAnswerNo : ui::kAnswerYes;
        case ui::kMbOkCancel: return second ? ui::kAnswerCancel : ui::kAnswerOk;
        default: return ui::kAnswerOk;
        }
    }
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected message box (style " << style << ", title \"" << title << "\"): " << prompt;
        // A box nobody expected fails the test; Yes/No gets No and every other set gets OK,
        // OK/Cancel included.
        return (style & 7) == ui::kMbYesNo ? ui::kAnswerNo : ui::kAnswerOk;
    }
    auto [answer, meanwhile] = std::move(answers_.front());
    answers_.pop_front();
    // The meanwhile step runs while the box is still up, before its answer reaches the caller.
    if (meanwhile) meanwhile();
    return answer;
}

std::optional<std::string> ScriptedPlatform::ShowOpen(const ui::FileDialogOptions& options)
{
    openDialogs.push_back(options);
    if (openAnswers_.empty()) {
        ADD_FAILURE() << "unexpected open-file dialog: " << options.title;
        return std::nullopt;
    }
    // A queued nullopt answers as a cancelled dialog.
    auto answer = openAnswers_.front();
    openAnswers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPlatform::ShowSave(const ui::FileDialogOptions& options)
{
    saveDialogs.push_back(options);
    if (saveAnswers_.empty()) {
        ADD_FAILURE() << "unexpected save-file dialog: " << options.title;
        return std::nullopt;
    }
    auto answer = saveAnswers_.front();
    saveAnswers_.pop_front();
    return answer;
}

void ScriptedPlatform::RunModal(ui::Form& form)
{
    modalsRun.push_back(form.Name());
    // The window must be the one at the queue's front, by name; a wrong or unexpected window fails
    // the test and is unloaded without any player.
    if (modals_.empty() || modals_.front().first != form.Name()) {
        ADD_FAILURE() << "unexpected modal window " << form.Name() << " (\"" << form.Caption() << "\")"
                      << (modals_.empty() ? std::string() : "; expected " + modals_.front().first);
        form.Unload();
        return;
    }
    // Taken off the queue before it runs, so a modal window opened by the player meets the next
    // queued entry.
    auto player = std::move(modals_.front().second);
    modals_.pop_front();
    player(form);
    // The player must close the window; one left open fails the test and is unloaded here.
    if (form.Loaded() && form.Visible()) {
        ADD_FAILURE() << "modal window " << form.Name() << " was left open by its player";
        form.Unload();
    }
}

std::string ScriptedPlatform::GetSetting(const std::string& app, const std::string& section, const std::string& key,
                                         const std::string& defaultValue)
{
    auto it = settings.find(app + "/" + section + "/" + key);
    return it == settings.end() ? defaultValue : it->second;
}

void ScriptedPlatform::SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                                   const std::string& value)
{
    settings[app + "/" + section + "/" + key] = value;
    // Only the key is recorded, not its app, section or value.
    settingWrites.push_back(key);
}

std::optional<std::string> ScriptedPlatform::Setting(const std::string& key) const
{
    // Reads only under the TOMAL97 app and its CFG section.
    auto it = settings.find("TOMAL97/CFG/" + key);
    if (it == settings.end()) return std::nullopt;
    return it->second;
}

bool ScriptedPlatform::MoveToTrash(const std::string& path, std::string* error)
{
    // A missing path fails just like a refused trash, with the same message.
    if (trashFails || !std::filesystem::exists(path)) {
        if (error) *error = "trash refused";
        return false;
    }
    trashed.push_back(path);
    std::filesystem::remove(path);
    return true;
}

bool ScriptedPlatform::StartProgram(const std::string& program, const std::string& fileArgument, std::string* error)
{
    if (launchFails) {
        if (error) *error = "no such program";
        return false;
    }
    // With launchForReal the program is really started and watched, and a failure returns before
    // the launch is recorded.
    if (launchForReal && !app::StartProgramWatched(program, fileArgument, app::kStartWatchMs, error)) return false;
    launches.push_back({program, fileArgument});
    return true;
}

void ScriptedPlatform::Help(const std::string& helpFile, int command, int context)
{
    helpCalls.push_back({helpFile, command, context});
}

void ScriptedPlatform::SetClipboardText(const std::string& text)
{
    clipboard = text;
    clipboardHistory.push_back(text);
}

std::vector<std::string> ScriptedPlatform::Prompts() const
{
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.prompt);
    return out;
}
