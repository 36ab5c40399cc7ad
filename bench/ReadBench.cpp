// Reading a large log of each host into the message table, and showing its
// last message, each against a plain scan of the same bytes. The read and
// show benchmarks report "scan_ratio": their time over the plain scan's.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "LogGenerators/Registry.h"
#include "app/Shared.h"
#include "app/TextFile.h"
#include "logread/LogParser.h"
#include "network/HostTable.h"
#include "ui/Cp932.h"
#include "viewer/ViewEndMarks.h"

namespace {

constexpr int kMessages = 4000;

using Clock = std::chrono::steady_clock;

// The values of an active network of the host that a read and a show use.
app::Shared Settings(app::HostType host)
{
    app::Shared g;
    g.gNet.hostType = host;
    g.gUnknownId = "????????";
    g.gNet.listHeader = network::hosts::DefaultHeaders(host);
    g.gNet.topMenuMark = network::hosts::DefaultEndOfReadMarker(host);
    return g;
}

// The generated log of one host in a temporary file, removed at exit.
class BenchLog {
public:
    explicit BenchLog(const LogGenerator& generator)
        : path_((std::filesystem::temp_directory_path() /
                 ("tomal97-readbench-" + std::to_string(::getpid()) + "-" + generator.name + ".LOG"))
                    .string())
    {
        std::ofstream(path_, std::ios::binary) << generator.generate(kMessages);
    }
    ~BenchLog() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& LogPath(const LogGenerator& generator)
{
    static std::map<app::HostType, std::unique_ptr<BenchLog>> logs;
    std::unique_ptr<BenchLog>& log = logs[generator.host];
    if (!log) log = std::make_unique<BenchLog>(generator);
    return log->path();
}

// The plain scan: read the bytes and find every line end.
std::size_t PlainScan(const std::string& path, off_t from, std::size_t length)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    static char buf[64 * 1024];
    std::size_t lines = 0;
    std::size_t left = length;
    ::lseek(fd, from, SEEK_SET);
    while (left > 0) {
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, left));
        if (n <= 0) break;
        left -= static_cast<std::size_t>(n);
        for (const char* p = buf; (p = static_cast<const char*>(std::memchr(p, '\n', buf + n - p))); ++p) ++lines;
    }
    ::close(fd);
    return lines;
}

// The mean time of one plain scan, over a tenth of a second at least.
double PlainScanSeconds(const std::string& path, off_t from, std::size_t length)
{
    int runs = 0;
    const Clock::time_point start = Clock::now();
    std::chrono::duration<double> spent{};
    do {
        benchmark::DoNotOptimize(PlainScan(path, from, length));
        ++runs;
        spent = Clock::now() - start;
    } while (spent.count() < 0.1);
    return spent.count() / runs;
}

// Times the benchmark loop on the side, for the ratio to the plain scan.
class LoopTimer {
public:
    LoopTimer() : start_(Clock::now()) {}
    // Seconds per iteration so far.
    double PerIteration(const benchmark::State& state) const
    {
        const std::chrono::duration<double> spent = Clock::now() - start_;
        return state.iterations() > 0 ? spent.count() / static_cast<double>(state.iterations()) : 0;
    }

private:
    Clock::time_point start_;
};

void ReportScanRatio(benchmark::State& state, double seconds, double scanSeconds)
{
    if (seconds > 0 && scanSeconds > 0) state.counters["scan_ratio"] = seconds / scanSeconds;
}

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
    app::Shared g = Settings(generator->host);
    const LoopTimer timer;
    for (auto _ : state) {
        app::textfile::LineReader reader;
        reader.Open(path);
        logread::TableRecorder recorder(g);
        auto grammar = logread::MakeGrammar(generator->host);
        logread::ParseLog(reader, *grammar, g, recorder);
        if (recorder.Count() != kMessages) state.SkipWithError("wrong message count");
        benchmark::DoNotOptimize(g.gMessages.data());
    }
    const double seconds = timer.PerIteration(state);
    ReportScanRatio(state, seconds, PlainScanSeconds(path, 0, static_cast<std::size_t>(size)));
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
    app::Shared g = Settings(generator.host);
    app::textfile::LineReader reader;
    reader.Open(path);
    logread::TableRecorder recorder(g);
    logread::ParseLog(reader, *logread::MakeGrammar(generator.host), g, recorder);
    const std::int64_t pos = recorder.Count() > 0 ? g.gMessages.back().pos : 1;
    return {pos, static_cast<std::size_t>(app::textfile::FileLength(path) - pos + 1)};
}

void BM_ShowLastMessage(benchmark::State& state, const LogGenerator* generator)
{
    const std::string& path = LogPath(*generator);
    const LastMessage last = FindLast(*generator);
    const app::Shared g = Settings(generator->host);
    std::string text;
    const LoopTimer timer;
    for (auto _ : state) {
        logread::ReadMessageText(path, last.pos, viewer::ViewEndMarks(g, 0), text, nullptr);
        benchmark::DoNotOptimize(ui::cp932::Decode(text));
    }
    const double seconds = timer.PerIteration(state);
    ReportScanRatio(state, seconds, PlainScanSeconds(path, last.pos - 1, last.bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(last.bytes));
}

void BM_PlainScanLastMessage(benchmark::State& state, const LogGenerator* generator)
{
    const std::string& path = LogPath(*generator);
    const LastMessage last = FindLast(*generator);
    for (auto _ : state) benchmark::DoNotOptimize(PlainScan(path, last.pos - 1, last.bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(last.bytes));
}

// Four benchmarks per host whose generator is registered.
const bool registered = [] {
    for (const LogGenerator& generator : LogGenerators()) {
        const std::string host = std::string("/") + generator.name;
        benchmark::RegisterBenchmark(("BM_PlainScanLog" + host).c_str(), BM_PlainScanLog, &generator)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LogRead" + host).c_str(), BM_LogRead, &generator)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ShowLastMessage" + host).c_str(), BM_ShowLastMessage, &generator)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_PlainScanLastMessage" + host).c_str(), BM_PlainScanLastMessage, &generator)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
