// The read as the user meets it in the real program: the Qt front end on
// Qt's offscreen platform, the host's network active. Each iteration opens
// the log chooser with the open button, names the log once the chooser is on
// screen, and times from the click on OK until both title lists of the
// viewer hold every title and the event loop has nothing left to do. The
// limit message that a 4,000-message log ends with is answered at once,
// without a box: the time the user takes to read it is not the read's.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include "BenchLogs.h"
#include "UserReads.h"
#include "app/Application.h"
#include "logread/LogChooser.h"
#include "network/NetworkList.h"
#include "qt/Program.h"
#include "qt/QtPlatform.h"
#include "qt/Renderer.h"

namespace bench {

namespace {

// The offscreen platform's word that it cannot raise a window or pass on
// size hints, said at every window shown, is left out of the report.
void QuietPlatformWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (message.startsWith(QStringLiteral("QStandardPaths:"))) return;
    qt_message_output(type, context, message);
}

// The one QApplication of the benchmark run, on the offscreen platform
// unless another one is asked for.
void EnsureQApplication()
{
    static int argc = 1;
    static char name[] = "tomal97_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietPlatformWarnings);
    static QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TOMAL97"));
}

// The real platform, but message boxes are answered OK without showing.
class AnsweringPlatform : public qtui::QtPlatform {
public:
    using QtPlatform::QtPlatform;
    int MsgBox(const std::string&, int, const std::string&) override { return ui::kAnswerOk; }
};

// Lets the event loop run until it finds nothing more to do (or a second
// has passed).
void DrainEvents()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QElapsedTimer guard;
    guard.start();
    while (dispatcher->processEvents(QEventLoop::AllEvents) && guard.elapsed() < 1000) {}
}

// What follows the read in the event loop, timed with it: the events left
// when OK's handler has returned, until there are none.
[[gnu::noinline]] void SettleAfterRead() { DrainEvents(); }

// Lets the event loop run until done() holds; false when it never did.
template <class Done>
bool WaitUntil(Done done)
{
    QElapsedTimer guard;
    guard.start();
    while (!done()) {
        if (guard.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QMdiSubWindow* SubWindow(QMainWindow* main, const QString& name)
{
    QMdiArea* area = main->findChild<QMdiArea*>();
    if (!area) return nullptr;
    for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->objectName() == name && sub->isVisible()) return sub;
    return nullptr;
}

// Whether both title lists of the viewer hold count titles.
bool ViewerFilled(QMainWindow* main, int count)
{
    QMdiSubWindow* viewer = SubWindow(main, QStringLiteral("LogViewer"));
    if (!viewer) return false;
    auto* access = viewer->findChild<QComboBox*>(QStringLiteral("accessOrderCombo"));
    auto* board = viewer->findChild<QComboBox*>(QStringLiteral("boardOrderCombo"));
    return access && board && access->count() == count && board->count() == count;
}

void BM_UserReadQt(benchmark::State& state, const LogGenerator* generator)
{
    EnsureQApplication();
    const std::string folder = LogFolder() + "qt-program/";
    std::filesystem::remove_all(folder);
    WriteProgramFolder(folder);
    LogPath(*generator);
    const QString settings = QString::fromStdString(folder) + QStringLiteral("config/TOMAL97.ini");
    auto platform = std::make_unique<AnsweringPlatform>(settings);
    // The offers of boards and IDs missing from the network's lists are
    // not part of the read.
    platform->SaveSetting("TOMAL97", "CFG", "Idl", "OFF");
    platform->SaveSetting("TOMAL97", "CFG", "Bod", "OFF");
    qtui::Program program({folder, settings}, std::move(platform));
    program.Start();
    app::Application& app = program.App();
    QMainWindow* main = program.View().MainWindow();
    if (!main || !WaitUntil([&] { return main->isVisible() && SubWindow(main, QStringLiteral("NetworkList")); })) {
        state.SkipWithError("the main window did not come up");
        return;
    }
    program.View().Dispatch([&] {
        network::NetworkList& networks = app.form<network::NetworkList>();
        networks.nameList.select(NetworkRow(*generator));
        networks.okButton.click();
    });
    DrainEvents();
    auto* toolbar = main->findChild<QToolBar*>(QStringLiteral("toolbar"));
    QAction* open = toolbar ? toolbar->findChild<QAction*>(QStringLiteral("open")) : nullptr;
    QAction* close = toolbar ? toolbar->findChild<QAction*>(QStringLiteral("close")) : nullptr;
    if (app.shared.netActive != 1 || !open || !close || !open->isEnabled()) {
        state.SkipWithError("the network did not activate");
        return;
    }

    const std::string name = LogName(*generator);
    double total = 0;
    for (auto _ : state) {
        Clock::time_point start{};
        bool clicked = false;
        // Once the chooser is on screen: name the log, then press OK.
        QTimer player;
        player.setInterval(1);
        QObject::connect(&player, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QStringLiteral("LogChooser") || !modal->isVisible()) return;
            player.stop();
            auto* ok = modal->findChild<QPushButton*>(QStringLiteral("okButton"));
            program.View().Dispatch([&] {
                if (logread::LogChooser* chooser = app.loaded<logread::LogChooser>())
                    chooser->fileNameBox.SetText(name);
            });
            DrainEvents();
            if (!ok) return;
            clicked = true;
            start = Clock::now();
            ok->click();
        });
        player.start();
        open->trigger();
        SettleAfterRead();
        const bool filled = ViewerFilled(main, kMessages);
        const std::chrono::duration<double> spent = Clock::now() - start;
        if (!clicked || !filled) {
            state.SkipWithError("the viewer was not filled");
            break;
        }
        state.SetIterationTime(spent.count());
        total += spent.count();
        close->trigger();
        DrainEvents();
    }
    if (state.iterations() > 0)
        ReportRatio(state, "parser_ratio", total / static_cast<double>(state.iterations()), ParserSeconds(*generator));
    program.Platform().EndProgram();
}

} // namespace

void RegisterQtRead(const LogGenerator& generator)
{
    const std::string host = std::string("/") + generator.name;
    benchmark::RegisterBenchmark(("BM_UserReadQt" + host).c_str(), BM_UserReadQt, &generator)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace bench
