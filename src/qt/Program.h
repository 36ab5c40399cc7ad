#pragma once

#include <memory>
#include <string>

#include <QString>

#include "qt/QtPlatform.h"

class QTranslator;

namespace app {
class Application;
}

namespace qtui {

class Renderer;

// Where one run of the program keeps its files.
struct ProgramPaths {
    // The program folder (network list, settings folders, work files).
    std::string programFolder;
    // The INI file of the settings store.
    QString settingsFile;
};

// The per-user places: "$XDG_DATA_HOME/TOMAL97/" (by default
// "~/.local/share/TOMAL97/") and "$XDG_CONFIG_HOME/TOMAL97/TOMAL97.ini"
// (by default under "~/.config"). The program folder is created when
// missing.
ProgramPaths DefaultProgramPaths();

// One run of the program on Qt: the platform, the application with every
// subsystem, and the renderer that shows its windows. A QApplication must
// exist first.
class Program {
public:
    // platform: what the program runs on; by default a QtPlatform over
    // paths.settingsFile.
    explicit Program(const ProgramPaths& paths, std::unique_ptr<QtPlatform> platform = nullptr);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Opens the main window and the network list.
    void Start();
    // Runs the event loop until the program ends; returns the exit code.
    int Exec();

    QtPlatform& Platform() const { return *platform_; }
    app::Application& App() const { return *app_; }
    Renderer& View() const { return *renderer_; }

    // Saves a picture of the main window as PNG; false when it could not.
    bool SaveMainWindowImage(const QString& path) const;

private:
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<app::Application> app_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace qtui
