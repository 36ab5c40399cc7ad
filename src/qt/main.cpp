#include <QApplication>

#include "qt/Program.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TOMAL97"));
    qtui::Program program(qtui::DefaultProgramPaths());
    program.Start();
    return program.Exec();
}
