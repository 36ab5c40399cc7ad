// tomal97_screenshot OUT.png: runs the program as the user would start it
// (same folders, same settings), saves a picture of the main window once
// it is on screen, and ends the program.
// tomal97_screenshot --all FOLDER: fills the program folder with a network
// and a log, and saves a picture of every window in FOLDER (use it with a
// fresh XDG_DATA_HOME and XDG_CONFIG_HOME: scripts/screenshots.sh).
#include <cstdio>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "qt/Program.h"
#include "qt/QtPlatform.h"
#include "qt/Renderer.h"
#include "qt/WindowShots.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TOMAL97"));
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--all")) {
        qtui::Program program(qtui::DefaultProgramPaths());
        qtui::FillShotFolder(program.App());
        program.Start();
        const int failed = qtui::ShootAllWindows(program, QString::fromLocal8Bit(argv[2]));
        return failed == 0 ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png | --all FOLDER\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    qtui::Program program(qtui::DefaultProgramPaths());
    program.Start();
    bool saved = false;
    // Once the window has been painted a few times, take the picture.
    QTimer::singleShot(1500, [&] {
        saved = program.SaveMainWindowImage(out);
        program.Platform().EndProgram();
    });
    program.Exec();
    if (!saved) std::fprintf(stderr, "could not save %s\n", argv[1]);
    return saved ? 0 : 1;
}
