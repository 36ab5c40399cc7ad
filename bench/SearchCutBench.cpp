// The search over several logs and the log cutter on generated logs of each
// host, each against a plain pass over the same bytes: the search against
// reading the logs and finding the text with memmem ("memmem_ratio"), the
// cutter, alone and recorded in the journal as the program cuts, against
// copying the log's bytes to one file ("copy_ratio").
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchLogs.h"
#include "HostSettings.h"
#include "LogGenerators/Registry.h"
#include "app/AppendJournal.h"
#include "app/Shared.h"
#include "app/TextFile.h"
#include "logread/Grammars.h"
#include "logread/LogCutter.h"
#include "logread/LogFind.h"
#include "logread/LogParser.h"
#include "ui/Cp932.h"

namespace {

namespace fs = std::filesystem;
using bench::LoopTimer;
using bench::MeanSeconds;
using bench::ReportRatio;

constexpr int kSearchLogs = 4;                    // logs searched at once
constexpr int kSearchMessages = 1000;             // messages of each
constexpr int kCutMessages = 4000;                // messages of the log cut
const char* const kNeedle = "検索の的になる言葉"; // in one message in ten

// The values of an active network of the host, its program folder folder.
app::Shared Settings(app::HostType host, const std::string& folder)
{
    app::Shared shared = HostSettings(host);
    shared.programFolder = folder;
    shared.netBaseName = "BENCH";
    return shared;
}

// A folder of the benchmarks' own, removed at exit.
class BenchFolder {
public:
    BenchFolder()
        : path_((fs::temp_directory_path() / ("tomal97-searchbench-" + std::to_string(::getpid()))).string() + "/")
    {
        fs::create_directories(path_);
    }
    ~BenchFolder() { fs::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& Folder()
{
    static BenchFolder folder;
    return folder.path();
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The bytes of a file, read in one go.
std::string ReadFile(const std::string& path)
{
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(app::textfile::FileLength(path), 0)));
    std::size_t got = 0;
    for (ssize_t n; got < bytes.size() && (n = ::read(fd, bytes.data() + got, bytes.size() - got)) > 0;)
        got += static_cast<std::size_t>(n);
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

// The messages of a log as the host's reader finds them.
int ReadTable(app::Shared& shared, const std::string& path)
{
    app::textfile::LineReader reader;
    reader.Open(path);
    logread::TableRecorder recorder(shared);
    if (auto grammar = logread::MakeGrammar(shared.netSettings.hostType))
        logread::ParseLog(reader, *grammar, shared, recorder);
    return recorder.Count();
}

// A generated log with a line holding the search text in the middle of
// every tenth message.
std::string LogWithHits(const LogGenerator& generator, int messages, const std::string& path)
{
    std::string bytes = generator.generate(messages);
    WriteFile(path, bytes);
    app::Shared shared = Settings(generator.host, Folder());
    const int count = ReadTable(shared, path);
    const std::string line = ui::cp932::Encode(kNeedle) + "\r\n";
    for (int k = (count - 2) / 10 * 10; k >= 0; k -= 10) {
        const auto mid = static_cast<std::size_t>(
            (shared.messages[static_cast<std::size_t>(k)].pos + shared.messages[static_cast<std::size_t>(k) + 1].pos) /
                2 -
            1);
        const std::size_t at = bytes.find('\n', mid);
        if (at != std::string::npos) bytes.insert(at + 1, line);
    }
    WriteFile(path, bytes);
    return path;
}

struct SearchLogs {
    std::vector<std::string> paths;
    std::int64_t bytes = 0;
};

const SearchLogs& SearchTargets(const LogGenerator& generator)
{
    static std::map<app::HostType, SearchLogs> logs;
    SearchLogs& set = logs[generator.host];
    if (set.paths.empty()) {
        for (int i = 0; i < kSearchLogs; ++i) {
            const std::string path = Folder() + generator.name + "-search" + std::to_string(i) + ".LOG";
            set.paths.push_back(LogWithHits(generator, kSearchMessages, path));
            set.bytes += app::textfile::FileLength(path);
        }
    }
    return set;
}

// Reads each log and counts the places of the text in it.
std::size_t MemmemCount(const std::vector<std::string>& paths, const std::string& needle)
{
    std::size_t hits = 0;
    for (const std::string& path : paths) {
        const std::string bytes = ReadFile(path);
        const char* p = bytes.data();
        const char* end = p + bytes.size();
        while (const void* hit = ::memmem(p, static_cast<std::size_t>(end - p), needle.data(), needle.size())) {
            ++hits;
            p = static_cast<const char*>(hit) + needle.size();
        }
    }
    return hits;
}

void BM_Search(benchmark::State& state, const LogGenerator* generator)
{
    const SearchLogs& logs = SearchTargets(*generator);
    app::Shared shared = Settings(generator->host, Folder());
    const LoopTimer timer;
    for (auto _ : state) {
        const logread::SearchResult result = logread::SearchLogs(shared, logs.paths, kNeedle);
        if (result.count < kSearchLogs * kSearchMessages / 20) {
            state.SkipWithError("too few hits");
            break;
        }
        benchmark::DoNotOptimize(result.count);
    }
    const double seconds = timer.PerIteration(state);
    const std::string needle = ui::cp932::Encode(kNeedle);
    const double memmem = MeanSeconds([&] { benchmark::DoNotOptimize(MemmemCount(logs.paths, needle)); });
    ReportRatio(state, "memmem_ratio", seconds, memmem);
    state.SetBytesProcessed(state.iterations() * logs.bytes);
}

void BM_MemmemLogs(benchmark::State& state, const LogGenerator* generator)
{
    const SearchLogs& logs = SearchTargets(*generator);
    const std::string needle = ui::cp932::Encode(kNeedle);
    for (auto _ : state) benchmark::DoNotOptimize(MemmemCount(logs.paths, needle));
    state.SetBytesProcessed(state.iterations() * logs.bytes);
}

// A generated log of 4,000 messages read into a message table.
struct CutSetup {
    std::string path;
    app::Shared shared;
    int count = 0;
};

const CutSetup& CutLog(const LogGenerator& generator)
{
    static std::map<app::HostType, std::unique_ptr<CutSetup>> setups;
    std::unique_ptr<CutSetup>& setup = setups[generator.host];
    if (!setup) {
        setup = std::make_unique<CutSetup>();
        setup->path = Folder() + generator.name + "-cut.LOG";
        WriteFile(setup->path, generator.generate(kCutMessages));
        setup->shared = Settings(generator.host, Folder() + generator.name + "-prog/");
        setup->shared.logPath = setup->path;
        fs::create_directories(setup->shared.programFolder);
        setup->count = ReadTable(setup->shared, setup->path);
    }
    return *setup;
}

// Reads the log and writes its bytes to one new file.
void CopyBytes(const std::string& from, const std::string& to)
{
    const std::string bytes = ReadFile(from);
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// The cut, and with journalled the cut as the main window makes it:
// recorded in the program's journal before the first write.
void BM_Cut(benchmark::State& state, const LogGenerator* generator, bool journalled)
{
    const CutSetup& setup = CutLog(*generator);
    const std::string out = setup.shared.programFolder + "LOGCUT";
    const std::int64_t size = app::textfile::FileLength(setup.path);
    app::AppendJournal journal(app::AppendJournal::PathIn(setup.shared.programFolder));
    // The ratio counts the cuts alone, not the removal of their files
    // between runs.
    std::chrono::duration<double> cutting{};
    for (auto _ : state) {
        const bench::Clock::time_point start = bench::Clock::now();
        const bool failed = logread::CutLog(setup.shared, setup.count, {}, journalled ? &journal : nullptr).has_value();
        cutting += bench::Clock::now() - start;
        if (failed) {
            state.SkipWithError("the cut failed");
            break;
        }
        state.PauseTiming();
        fs::remove_all(out);
        state.ResumeTiming();
    }
    const double seconds = state.iterations() > 0 ? cutting.count() / static_cast<double>(state.iterations()) : 0;
    const std::string copy = Folder() + "copy.LOG";
    const double copying = MeanSeconds([&] { CopyBytes(setup.path, copy); });
    ReportRatio(state, "copy_ratio", seconds, copying);
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_CopyBytes(benchmark::State& state, const LogGenerator* generator)
{
    const CutSetup& setup = CutLog(*generator);
    const std::string copy = Folder() + "copy.LOG";
    for (auto _ : state) CopyBytes(setup.path, copy);
    state.SetBytesProcessed(state.iterations() * app::textfile::FileLength(setup.path));
}

const bool registered = [] {
    for (const LogGenerator& generator : LogGenerators()) {
        const std::string host = std::string("/") + generator.name;
        benchmark::RegisterBenchmark(("BM_MemmemLogs" + host).c_str(), BM_MemmemLogs, &generator)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Search" + host).c_str(), BM_Search, &generator)
            ->Unit(benchmark::kMillisecond);
        // 絵理香K版 logs are not cut: a copy would run to the end of the log.
        if (generator.host == app::HostType::ErikaK) continue;
        benchmark::RegisterBenchmark(("BM_CopyBytes" + host).c_str(), BM_CopyBytes, &generator)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Cut" + host).c_str(), BM_Cut, &generator, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_CutJournalled" + host).c_str(), BM_Cut, &generator, true)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
