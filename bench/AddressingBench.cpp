// The ID list as it grows with each log read: a generated 10,000-ID ".IDL"
// (in the order IDs are appended, not sorted), and the recipient dialog's
// loading, the ID-list maintenance's opening and the handle lookup of the
// last ID, each against a plain read of the same file (read it, split its
// lines) in the same run. They report "read_ratio": their time over the
// plain read's.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "addressing/IdListMaintenance.h"
#include "addressing/RecipientDialog.h"
#include "app/Application.h"
#include "network/IdList.h"
#include "support/QuietPlatform.h"
#include "ui/Cp932.h"

namespace {

constexpr int kIds = 10000;

using Clock = std::chrono::steady_clock;

// IDs of 5 to 8 letters and digits, handles of 2 to 8 full-width
// characters, in a fixed pseudo-random order.
std::string GenerateIdList(std::string& lastId)
{
    static const char* const kKana[] = {"あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ",
                                        "さ", "し", "す", "せ", "そ", "た", "ち", "つ", "て", "と"};
    std::uint32_t seed = 1997;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    std::string text;
    for (int i = 0; i < kIds; ++i) {
        std::string id;
        const int letters = 2 + static_cast<int>(next() % 3);
        for (int k = 0; k < letters; ++k) id += static_cast<char>('A' + next() % 26);
        id += std::to_string(10000 + next() % 90000);
        id = id.substr(0, 8);
        std::string handle;
        const int chars = 2 + static_cast<int>(next() % 7);
        for (int k = 0; k < chars; ++k) handle += kKana[next() % 20];
        text += ui::cp932::Encode(id + " " + handle) + "\r\n";
        lastId = id;
    }
    return text;
}

// A started program with an active network whose ID list is the generated
// one, in a temporary program folder removed at exit.
class Bench {
public:
    Bench()
        : folder_(
              (std::filesystem::temp_directory_path() / ("tomal97-idbench-" + std::to_string(::getpid()))).string() +
              "/")
    {
        app_ = StartQuietProgram(platform_, folder_, "BENCH");
        const app::Shared& shared = app_->shared;
        std::ofstream(shared.idListPath, std::ios::binary) << GenerateIdList(lastId_);
    }
    ~Bench()
    {
        app_.reset();
        std::filesystem::remove_all(folder_);
    }
    app::Application& App() { return *app_; }
    const std::string& Path() const { return app_->shared.idListPath; }
    const std::string& LastId() const { return lastId_; }

private:
    std::string folder_;
    QuietPlatform platform_;
    std::unique_ptr<app::Application> app_;
    std::string lastId_;
};

Bench& TheBench()
{
    static Bench bench;
    return bench;
}

// The plain read: the file's bytes, cut into lines.
std::size_t PlainRead(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::string bytes;
    char buf[64 * 1024];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    std::vector<std::string_view> lines;
    std::string_view rest(bytes);
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1))
        lines.push_back(rest.substr(0, end));
    return lines.size();
}

double PlainReadSeconds(const std::string& path)
{
    int runs = 0;
    const Clock::time_point start = Clock::now();
    std::chrono::duration<double> spent{};
    do {
        benchmark::DoNotOptimize(PlainRead(path));
        ++runs;
        spent = Clock::now() - start;
    } while (spent.count() < 0.1);
    return spent.count() / runs;
}

// Runs the step per iteration and reports its ratio to the plain read.
template <class Step>
void Measure(benchmark::State& state, Step step)
{
    Bench& bench = TheBench();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) step(bench);
    const std::chrono::duration<double> spent = Clock::now() - start;
    const double seconds = spent.count() / static_cast<double>(state.iterations());
    state.counters["read_ratio"] = seconds / PlainReadSeconds(bench.Path());
}

void BM_PlainReadIdList(benchmark::State& state)
{
    const std::string& path = TheBench().Path();
    for (auto _ : state) benchmark::DoNotOptimize(PlainRead(path));
}

void BM_HandleLookupOfTheLastId(benchmark::State& state)
{
    Measure(state, [&state](Bench& bench) {
        std::string handle = network::LookUpHandle(bench.App(), bench.LastId());
        if (handle.empty()) state.SkipWithError("the last ID was not found");
        benchmark::DoNotOptimize(handle);
    });
}

void BM_RecipientDialogLoad(benchmark::State& state)
{
    Measure(state, [&state](Bench& bench) {
        addressing::RecipientDialog& dialog = bench.App().form<addressing::RecipientDialog>();
        if (dialog.idList.ListCount() != kIds) state.SkipWithError("wrong ID count");
        dialog.Unload();
        bench.App().desktop().CollectRetired();
    });
}

void BM_IdListMaintenanceOpen(benchmark::State& state)
{
    Measure(state, [&state](Bench& bench) {
        addressing::IdListMaintenance& dialog = bench.App().form<addressing::IdListMaintenance>();
        if (dialog.idList.ListCount() != kIds) state.SkipWithError("wrong row count");
        dialog.Unload();
        bench.App().desktop().CollectRetired();
    });
}

BENCHMARK(BM_PlainReadIdList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandleLookupOfTheLastId)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecipientDialogLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdListMaintenanceOpen)->Unit(benchmark::kMicrosecond);

} // namespace
