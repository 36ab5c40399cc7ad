// tomal97_screenshot OUT.png: runs the program as the user would start it
// (same folders, same settings), saves a picture of the main window once
// it is on screen, and ends the program.
#include <cstdio>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "qt/Program.h"
#include "qt/QtPlatform.h"
#include "qt/Renderer.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TOMAL97"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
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
