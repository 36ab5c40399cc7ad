#include "qt/Program.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QPixmap>
#include <QStandardPaths>
#include <QTranslator>

#include "Subsystems.h"
#include "app/Application.h"
#include "qt/Fonts.h"
#include "qt/QtPlatform.h"
#include "qt/QtText.h"
#include "qt/Renderer.h"
#include "qt/ToolIcons.h"

namespace qtui {

ProgramPaths DefaultProgramPaths()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString folder = data + QStringLiteral("/TOMAL97/");
    QDir().mkpath(folder);
    return {FromQString(folder), config + QStringLiteral("/TOMAL97/TOMAL97.ini")};
}

Program::Program(const ProgramPaths& paths, std::unique_ptr<QtPlatform> platform)
{
    UseJapaneseUiFont();
    // Qt's own words (dialog buttons, the file dialog) in Japanese, as the
    // rest of the program speaks.
    // Dates and the like in Qt's dialogs follow Japanese conventions too.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator_.get());
    QApplication::setWindowIcon(QIcon(PicturePixmap("about", 64, 64)));
    // The program ends when its main form is unloaded, not when a window
    // happens to be the last one closed.
    QApplication::setQuitOnLastWindowClosed(false);
    std::string folder = paths.programFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    QDir().mkpath(ToQString(folder));
    platform_ = platform ? std::move(platform) : std::make_unique<QtPlatform>(paths.settingsFile);
    app_ = std::make_unique<app::Application>(*platform_, folder);
    InstallSubsystems(*app_);
    renderer_ = std::make_unique<Renderer>(app_->desktop(), *platform_);
}

Program::~Program()
{
    // The windows go before the forms they show.
    renderer_.reset();
    app_.reset();
    platform_.reset();
    if (translator_) QApplication::removeTranslator(translator_.get());
}

void Program::Start()
{
    renderer_->Dispatch([this] { app_->Start(); });
}

int Program::Exec()
{
    if (platform_->Ended() || !renderer_->MainWindow()) {
        platform_->SyncSettings();
        return 0;
    }
    const int code = QApplication::exec();
    platform_->SyncSettings();
    return code;
}

bool Program::SaveMainWindowImage(const QString& path) const
{
    QMainWindow* window = renderer_->MainWindow();
    if (!window) return false;
    return window->grab().save(path, "PNG");
}

} // namespace qtui
