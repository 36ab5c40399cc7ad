#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "ui/Forward.h"

namespace ui {

// Message-box styles and answers, as the program uses them.
constexpr int kMbOk = 0;
constexpr int kMbOkCancel = 1;
constexpr int kMbYesNo = 4;
constexpr int kMbRetryCancel = 5;
constexpr int kMbStop = 16;
constexpr int kMbQuestion = 32;
constexpr int kMbExclamation = 48;
constexpr int kMbInformation = 64;
constexpr int kMbDefaultButton2 = 256;

constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerRetry = 4;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// Help commands.
constexpr int kHelpContext = 1;
constexpr int kHelpQuit = 2;
constexpr int kHelpContents = 3;

// File dialog flags.
constexpr int kOfnOverwritePrompt = 2;
constexpr int kOfnHideReadOnly = 4;
constexpr int kOfnFileMustExist = 0x1000;

struct FileDialogOptions {
    std::string title;
    // Pairs of description and pattern, each followed by "|":
    // "Text(*.TXT)|*.TXT|All(*.*)|*.*|".
    std::string filter;
    int filterIndex = 1;
    // The filter (1-based, as filterIndex) that lists the program files
    // instead of the files its patterns match: on this system the files
    // with the executable bit, whatever their names. 0: none.
    int programFilter = 0;
    std::string initDir;
    std::string fileName;
    int flags = 0;
};

// A part of the screen, in twips.
struct ScreenArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Everything outside the program: message boxes, file dialogs, modal
// windows, the settings store, the trash, program launches, help, the
// clipboard, the screen and the clock.
class Platform {
public:
    virtual ~Platform() = default;

    // Shows a message box and returns the answer code.
    virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;

    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> ShowOpen(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> ShowSave(const FileDialogOptions& options) = 0;

    // Runs form as a modal window; returns when it is hidden or unloaded.
    virtual void RunModal(Form& form) = 0;

    // The per-user settings store (application, section, key).
    virtual std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                                   const std::string& defaultValue) = 0;
    virtual void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                             const std::string& value) = 0;

    // Moves a file to the trash; false with a reason when it could not. A
    // link goes as the link itself, as the system's trash takes it.
    virtual bool MoveToTrash(const std::string& path, std::string* error) = 0;

    // Starts program with one file argument, without a shell and without
    // waiting; false with a reason when it could not be started.
    virtual bool StartProgram(const std::string& program, const std::string& fileArgument, std::string* error) = 0;

    // Opens the help file (command and context as the help commands above).
    virtual void Help(const std::string& helpFile, int command, int context) = 0;

    virtual void SetClipboardText(const std::string& text) = 0;

    // The primary screen, in twips, and the twips of one pixel.
    virtual double ScreenWidthTwips() = 0;
    virtual double ScreenHeightTwips() = 0;
    virtual double TwipsPerPixelX() { return 15; }
    virtual double TwipsPerPixelY() { return 15; }
    // Whether a window with this outer placement (twips) would show at
    // least in part on some screen; this default knows the primary one.
    virtual bool OnSomeScreen(double left, double top, double width, double height)
    {
        return width > 0 && height > 0 && left < ScreenWidthTwips() && top < ScreenHeightTwips() && left + width > 0 &&
               top + height > 0;
    }

    // The work area (the screen less the desktop's panels and task bars)
    // of the screen that shows a window with this outer placement (twips):
    // the screen that holds its middle, else the primary one. This default
    // knows the primary screen alone, all of it.
    virtual ScreenArea WorkArea(double /*left*/, double /*top*/, double /*width*/, double /*height*/)
    {
        return {0, 0, ScreenWidthTwips(), ScreenHeightTwips()};
    }

    // Lets the screen repaint during a long loop.
    virtual void DoEvents() = 0;

    // The local date and time now.
    virtual std::tm Now() = 0;
    // A steady clock in milliseconds from an arbitrary start, for pacing
    // long work by time (never a date).
    virtual std::int64_t MonotonicMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // Ends the program at once, without asking and without unload events.
    virtual void EndProgram() = 0;
};

} // namespace ui
