// The response tree and the display-order switch on KTBBS logs of 1,000 to
// 4,000 messages with reply chains, each against std::sort of the same
// titles. The tree benchmarks report "sort_ratio": their time over the
// sort's at the same size; the complexity fits show how they grow.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "BenchLogs.h"
#include "LogGenerators/Generators.h"
#include "app/Application.h"
#include "app/TextFile.h"
#include "logread/Grammars.h"
#include "logread/LogParser.h"
#include "support/QuietPlatform.h"
#include "ui/Cp932.h"
#include "viewer/DisplayOrders.h"
#include "viewer/Install.h"
#include "viewer/MessageViewer.h"
#include "viewer/ResponseTree.h"

namespace {

using bench::LoopTimer;
using bench::MeanSeconds;
using bench::ReportRatio;
constexpr app::HostType kHost = app::HostType::Ktbbs;

// A generated log read into a message table, and its titles in board order.
struct ThreadLog {
    std::string path;
    app::Shared shared;
    std::vector<std::string> titles;            // access order
    std::vector<viewer::TreeSource> boardOrder; // as the sorted board-order list holds them

    explicit ThreadLog(int messages)
        : path((std::filesystem::temp_directory_path() /
                ("tomal97-treebench-" + std::to_string(::getpid()) + "-" + std::to_string(messages) + ".LOG"))
                   .string())
    {
        std::ofstream(path, std::ios::binary) << GenerateKtbbsThreadLog(messages);
        shared.netSettings.hostType = kHost;
        shared.unknownBoardField = "????????";
        logread::LogReader reader;
        reader.Open(path);
        logread::TableRecorder recorder(shared);
        logread::ParseLog(reader, *logread::MakeGrammar(kHost), shared, recorder);
        shared.logPath = path;
        for (const app::Message& message : shared.messages) titles.push_back(message.title);
        for (int i = 0; i < shared.MessageCount(); ++i) boardOrder.push_back({titles[static_cast<std::size_t>(i)], i});
        std::stable_sort(boardOrder.begin(), boardOrder.end(),
                         [](const auto& a, const auto& b) { return ui::cp932::Collate(a.title, b.title) < 0; });
    }
    ~ThreadLog() { std::filesystem::remove(path); }
};

const ThreadLog& LogOf(int messages)
{
    static std::map<int, std::unique_ptr<ThreadLog>> logs;
    std::unique_ptr<ThreadLog>& log = logs[messages];
    if (!log) log = std::make_unique<ThreadLog>(messages);
    return *log;
}

void SortTitles(const std::vector<std::string>& titles)
{
    std::vector<std::string> sorted = titles;
    std::sort(sorted.begin(), sorted.end());
    benchmark::DoNotOptimize(sorted.data());
}

// The loop's time per iteration over the mean time of one sort of the titles.
void ReportSortRatio(benchmark::State& state, const LoopTimer& timer, const std::vector<std::string>& titles)
{
    const double seconds = timer.PerIteration(state);
    ReportRatio(state, "sort_ratio", seconds, MeanSeconds([&] { SortTitles(titles); }));
}

void BM_SortTitles(benchmark::State& state)
{
    const ThreadLog& log = LogOf(static_cast<int>(state.range(0)));
    for (auto _ : state) SortTitles(log.titles);
    state.SetComplexityN(state.range(0));
}

void BM_ResponseTree(benchmark::State& state)
{
    const ThreadLog& log = LogOf(static_cast<int>(state.range(0)));
    const LoopTimer timer;
    for (auto _ : state) benchmark::DoNotOptimize(viewer::BuildResponseTree(app::HostType::Ktbbs, log.boardOrder));
    ReportSortRatio(state, timer, log.titles);
    state.SetComplexityN(state.range(0));
}

// The viewer of the read log: the tree asked for, built, then board order
// and access order again, through the main window's handler.
void BM_SwitchOrders(benchmark::State& state)
{
    const ThreadLog& log = LogOf(static_cast<int>(state.range(0)));
    QuietPlatform platform;
    const std::string folder = log.path + ".prog/";
    std::filesystem::create_directories(folder);
    {
        app::Application app(platform, folder);
        viewer::InstallViewer(app);
        app.main();
        app.shared = log.shared;
        app.shared.netSettings.autoBoardList = 0;
        app.shared.netSettings.autoIdList = 0;
        viewer::LogViewer& viewer = app.form<viewer::LogViewer>();
        viewer.AddTitles(log.titles);
        viewer.SelectBoardOrderEntry(0);
        viewer.SelectAccessOrderEntry(0);

        const LoopTimer timer;
        for (auto _ : state) {
            app.shared.treeBuilt = 0;
            viewer.treeOrderCombo.Clear();
            for (int order : {2, 1, 0}) viewer::SwitchDisplayOrder(app, order);
            if (viewer.treeOrderCombo.ListCount() != log.shared.MessageCount()) state.SkipWithError("wrong tree size");
        }
        ReportSortRatio(state, timer, log.titles);
        state.SetComplexityN(state.range(0));
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_SortTitles)->DenseRange(1000, 4000, 1000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_ResponseTree)->DenseRange(1000, 4000, 1000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_SwitchOrders)->DenseRange(1000, 4000, 1000)->Unit(benchmark::kMicrosecond)->Complexity();
