// Whether a large upload file is UTF-8 or Shift-JIS: the decision without
// evidence over the whole file, against a plain pass over the same bytes
// that finds every line end ("scan_ratio"; it stays the same as the file
// grows), for the kinds of file that read furthest: Shift-JIS that is valid
// UTF-8 too (both readings go to the end), UTF-8 Japanese and ordinary
// Shift-JIS. And the hand-over's look at the upload file: as the program
// left it (its identity alone, whatever its size) and touched since (read
// and compared once).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BenchLogs.h"
#include "app/Application.h"
#include "app/Shared.h"
#include "support/QuietPlatform.h"
#include "writer/EditorHandOver.h"
#include "writer/EditorText.h"

namespace {

namespace fs = std::filesystem;
using bench::LoopTimer;
using bench::MeanSeconds;
using bench::ReportRatio;

// An upload file of about size bytes made of one entry again and again.
std::string UploadFileOf(const std::string& entry, std::size_t size)
{
    std::string bytes;
    bytes.reserve(size + entry.size());
    while (bytes.size() < size) bytes += entry;
    return bytes;
}

// The entries, each a board write of the host's syntax.
const std::string kKatakanaEntry = ";FREE\r\nW\r\n\xC3\xBD\xC4\x81\x42\r\n\xC3\xBD\xC4\x81\x41\xD2\xB0\xD9\x81\x42\r\n"
                                   "\xC3\xBD\xC4\x81\x41\xC3\xBD\xC4\x81\x41\xC3\xBD\xC4\x81\x42\r\n^\r\nY\r\n";
const std::string kUtf8Entry = ";FREE\r\nW\r\nテスト\r\n今日は晴れ。明日も晴れるでしょう。\r\n^\r\nY\r\n";
const std::string kShiftJisEntry = ";FREE\r\nW\r\n\x83\x65\x83\x58\x83\x67\r\n"
                                   "\x8D\xA1\x93\xFA\x82\xCD\x90\xB0\x82\xEA\x81\x42\r\n^\r\nY\r\n";

const std::string& EntryOf(int kind)
{
    switch (kind) {
    case 0: return kKatakanaEntry;
    case 1: return kUtf8Entry;
    default: return kShiftJisEntry;
    }
}

std::size_t LineEnds(const std::string& bytes)
{
    std::size_t ends = 0;
    for (const char* p = bytes.data(); (p = static_cast<const char*>(std::memchr(
                                            p, '\n', static_cast<std::size_t>(bytes.data() + bytes.size() - p))));
         ++p)
        ++ends;
    return ends;
}

void BM_DecideWithoutEvidence(benchmark::State& state)
{
    const std::string bytes = UploadFileOf(EntryOf(static_cast<int>(state.range(0))), state.range(1) << 20);
    const double scan = MeanSeconds([&] { benchmark::DoNotOptimize(LineEnds(bytes)); });
    bool utf8 = false;
    LoopTimer timer;
    for (auto _ : state) benchmark::DoNotOptimize(utf8 = writer::SavedAsUtf8(bytes));
    ReportRatio(state, "scan_ratio", timer.PerIteration(state), scan);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["utf8"] = utf8;
}
// Kind (0 Shift-JIS valid as UTF-8, 1 UTF-8, 2 Shift-JIS) and MiB.
BENCHMARK(BM_DecideWithoutEvidence)->ArgsProduct({{0, 1, 2}, {1, 4, 16}})->Unit(benchmark::kMillisecond);

// The program over a folder of its own, removed at the end.
class Program {
public:
    Program()
        : folder_((fs::temp_directory_path() / ("tomal97-encodingbench-" + std::to_string(::getpid()))).string() + "/")
    {
        fs::create_directories(folder_ + "prog");
        app_ = StartQuietProgram(platform_, folder_, "BENCH");
        app_->shared.netSettings.uploadFile = app_->shared.programFolder + "ROREDUZ.TXT";
    }
    ~Program()
    {
        app_.reset();
        fs::remove_all(folder_);
    }
    app::Application& App() { return *app_; }

private:
    std::string folder_;
    QuietPlatform platform_;
    std::unique_ptr<app::Application> app_;
};

void BM_UploadFileAsLeft(benchmark::State& state)
{
    Program program;
    app::Application& app = program.App();
    const std::string& path = app.shared.netSettings.uploadFile;
    const std::string bytes = UploadFileOf(kKatakanaEntry, state.range(0) << 20);
    std::ofstream(path, std::ios::binary) << bytes;
    writer::RecordUploadFileState(app, path, {static_cast<std::int64_t>(bytes.size()), app::Checksum(bytes)});
    const bool touched = state.range(1) != 0;
    std::string problem;
    for (auto _ : state) {
        if (touched) {
            state.PauseTiming();
            fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(writer::RestoreUploadFileEncoding(app, problem));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
// MiB, and whether the file was touched since (read once and compared).
BENCHMARK(BM_UploadFileAsLeft)->ArgsProduct({{1, 16}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
