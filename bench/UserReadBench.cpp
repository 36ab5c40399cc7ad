// The read as the user meets it, headless: the program on the ui model with
// a platform that plays the user, the host's network active; each iteration
// opens the log chooser, names the log and times OK, which reads the log
// into the message viewer and fills its lists. The limit message that a
// 4,000-message log ends with is answered at once.
#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchLogs.h"
#include "Subsystems.h"
#include "UserReads.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "logread/LogChooser.h"
#include "network/NetworkList.h"
#include "support/QuietPlatform.h"
#include "viewer/MessageViewer.h"

namespace bench {

namespace {

void BM_UserReadHeadless(benchmark::State& state, const LogGenerator* generator)
{
    const std::string folder = LogFolder() + "headless-program/";
    std::filesystem::remove_all(folder);
    WriteProgramFolder(folder);
    LogPath(*generator);

    QuietPlatform platform;
    // The offers of boards and IDs missing from the network's lists are
    // not part of the read.
    platform.SaveSetting("TOMAL97", "CFG", "Idl", "OFF");
    platform.SaveSetting("TOMAL97", "CFG", "Bod", "OFF");
    app::Application app(platform, folder);
    InstallSubsystems(app);
    app.Start();
    network::NetworkList& networks = app.form<network::NetworkList>();
    networks.nameList.select(NetworkRow(*generator));
    networks.okButton.click();
    if (app.shared.netActive != 1) {
        state.SkipWithError("the network did not activate");
        return;
    }

    app::MainWindow& mainWindow = app.main();
    const std::string name = LogName(*generator);
    double total = 0;
    for (auto _ : state) {
        std::chrono::duration<double> spent{};
        platform.play = [&](ui::Form& form) {
            auto& chooser = static_cast<logread::LogChooser&>(form);
            chooser.fileNameBox.SetText(name);
            const Clock::time_point start = Clock::now();
            chooser.okButton.click();
            spent = Clock::now() - start;
        };
        mainWindow.openLogItem.click();
        state.SetIterationTime(spent.count());
        total += spent.count();
        viewer::LogViewer* viewer = app.loaded<viewer::LogViewer>();
        if (!viewer || viewer->accessOrderCombo.ListCount() != kMessages ||
            viewer->boardOrderCombo.ListCount() != kMessages) {
            state.SkipWithError("the viewer was not filled");
            break;
        }
        mainWindow.closeLogItem.click();
    }
    if (state.iterations() > 0)
        ReportRatio(state, "parser_ratio", total / static_cast<double>(state.iterations()), ParserSeconds(*generator));
}

} // namespace

void RegisterUserReads(const LogGenerator& generator)
{
    const std::string host = std::string("/") + generator.name;
    benchmark::RegisterBenchmark(("BM_UserReadHeadless" + host).c_str(), BM_UserReadHeadless, &generator)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
#ifdef TOMAL97_BENCH_QT
    RegisterQtRead(generator);
#endif
}

} // namespace bench
