#pragma once

#include <memory>
#include <string>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/Platform.h"

class QSettings;

namespace qtui {

class Renderer;

// The platform of the real program: Qt's message boxes and file dialogs,
// an INI file for the settings store, the freedesktop trash, program
// launches watched a moment for a failure, the clipboard and the primary
// screen. Modal windows
// are run by the renderer that shows the forms.
class QtPlatform : public ui::Platform {
public:
    // settingsFile: the INI file that holds the settings store.
    explicit QtPlatform(const QString& settingsFile);
    ~QtPlatform() override;

    // The renderer that runs modal windows and parents dialogs.
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    // Whether EndProgram was called.
    bool Ended() const { return ended_; }
    // Writes pending settings to the INI file.
    void SyncSettings();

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
    double ScreenWidthTwips() override;
    double ScreenHeightTwips() override;
    bool OnSomeScreen(double left, double top, double width, double height) override;
    ui::ScreenArea WorkArea(double left, double top, double width, double height) override;
    void DoEvents() override;
    std::tm Now() override;
    void EndProgram() override;

private:
    // The window that has the keyboard and its widget with the focus.
    struct KeyboardHolder {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };
    static KeyboardHolder TakeKeyboardHolder();
    // Gives the keyboard back after a message box, a file dialog or a
    // modal window has gone: to the window that had it when that is still
    // shown, else to the modal window up, else to the main window.
    void GiveKeyboardBack(const KeyboardHolder& holder) const;

    // The window a message box or file dialog belongs to.
    QWidget* DialogParent() const;
    std::optional<std::string> FileDialog(const ui::FileDialogOptions& options, bool save);

    std::unique_ptr<QSettings> settings_;
    Renderer* renderer_ = nullptr;
    bool ended_ = false;
};

// The answer code of a message box's button style, for the box closed by
// its frame or Escape: Cancel when there is one, No for Yes/No, else OK.
int ClosedBoxAnswer(int style);

} // namespace qtui
