// Reading a large log of each host into the message table, and showing its
// last message, each against a plain scan of the same bytes. The read and
// show benchmarks report "scan_ratio": their time over the plain scan's.
// Beside them, the read as the user meets it (UserReadBench.cpp and, with
// the Qt front end, QtReadBench.cpp), so that one run gives every figure
// of a host.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchLogs.h"
#include "UserReads.h"
#include "app/TextFile.h"
#include "logread/MessageText.h"
#include "logread/ViewEndMarks.h"
#include "ui/Cp932.h"

namespace {

using namespace bench;

void BM_PlainScanLog(benchmark::State& state, const LogGenerator* generator)
{
    const std::string& path = LogPath(*generator);
    const std::int64_t size = app::textfile::FileLength(path);
    for (auto _ : state) benchmark::DoNotOptimize(PlainScan(path, 0, static_cast<std::size_t>(size)));
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_LogRead(benchmark::State& state, const LogGenerator* generator)
{
    const std::string& path = LogPath(*generator);
    const std::int64_t size = app::textfile::FileLength(path);
    app::Shared shared = Settings(generator->host);
    const LoopTimer timer;
    for (auto _ : state) {
        if (ParseIntoTable(*generator, shared) != kMessages) state.SkipWithError("wrong message count");
        benchmark::DoNotOptimize(shared.messages.data());
    }
    const double seconds = timer.PerIteration(state);
    ReportRatio(state, "scan_ratio", seconds, PlainScanSeconds(path, 0, static_cast<std::size_t>(size)));
    state.SetBytesProcessed(state.iterations() * size);
}

// Where the last message starts and how long it runs.
struct LastMessage {
    std::int64_t pos;
    std::size_t bytes;
};

LastMessage FindLast(const LogGenerator& generator)
{
    const std::string& path = LogPath(generator);
    app::Shared shared = Settings(generator.host);
    const int count = ParseIntoTable(generator, shared);
    const std::int64_t pos = count > 0 ? shared.messages[static_cast<std::size_t>(count - 1)].pos : 1;
    return {pos, static_cast<std::size_t>(app::textfile::FileLength(path) - pos + 1)};
}

void BM_ShowLastMessage(benchmark::State& state, const LogGenerator* generator)
{
    const std::string& path = LogPath(*generator);
    const LastMessage last = FindLast(*generator);
    const app::Shared shared = Settings(generator->host);
    std::string text;
    const LoopTimer timer;
    for (auto _ : state) {
        logread::ReadMessageText(path, last.pos, logread::ViewEndMarks(shared, 0), text, nullptr);
        benchmark::DoNotOptimize(ui::cp932::Decode(text));
    }
    const double seconds = timer.PerIteration(state);
    ReportRatio(state, "scan_ratio", seconds, PlainScanSeconds(path, last.pos - 1, last.bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(last.bytes));
}

void BM_PlainScanLastMessage(benchmark::State& state, const LogGenerator* generator)
{
    const std::string& path = LogPath(*generator);
    const LastMessage last = FindLast(*generator);
    for (auto _ : state) benchmark::DoNotOptimize(PlainScan(path, last.pos - 1, last.bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(last.bytes));
}

// The benchmarks of each host whose generator is registered, a host's
// together.
const bool registered = [] {
    for (const LogGenerator& generator : LogGenerators()) {
        const std::string host = std::string("/") + generator.name;
        benchmark::RegisterBenchmark(("BM_PlainScanLog" + host).c_str(), BM_PlainScanLog, &generator)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LogRead" + host).c_str(), BM_LogRead, &generator)
            ->Unit(benchmark::kMillisecond);
        RegisterUserReads(generator);
        benchmark::RegisterBenchmark(("BM_ShowLastMessage" + host).c_str(), BM_ShowLastMessage, &generator)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_PlainScanLastMessage" + host).c_str(), BM_PlainScanLastMessage, &generator)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
