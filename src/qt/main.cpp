/*
 * Starts the program: refuses to run without a configured display, then creates the Qt
 * application, builds a Program over the default paths, starts it and returns the exit code of its
 * event loop.
 */
#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "qt/Program.h"

namespace {

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a display Qt would abort: say what is needed instead.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        std::fputs("TOMAL97 needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session, or under a virtual X server: xvfb-run -a scripts/run.sh\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TOMAL97"));
    qtui::Program program(qtui::DefaultProgramPaths());
    program.Start();
    return program.Exec();
}
