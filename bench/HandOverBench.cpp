// The hand-over of a composition to the upload file through the program
// (writer::HandOverComposition: the question answered Yes, the journal, the
// append, the record that it is whole, the composition to the trash, the
// journal removed), against the plain append of the same bytes to the same
// file (open with O_APPEND, write, fsync, close). The upload file of a
// registered network holds a few MB before each hand-over; compositions of
// 1,000 and 30,000 lines. The counters: "real_ratio" and "cpu_ratio", the
// hand-over's elapsed and CPU time over the plain append's.
//
// The upload file stands as the program's last write left it, as it does
// between hand-overs, so the hand-over does not read it. The parts of the
// hand-over alone, for where its time goes: the read of the whole upload
// file for its encoding when an editor changed it since
// (RestoreUploadFileEncoding, on the 4 MB file and on one of 16 MiB), the
// journal's part (the plan of the append with its checksums, the journal
// written, recorded whole and removed) and the checksum of the composition.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppendJournal.h"
#include "app/Application.h"
#include "app/InterruptedAppends.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "support/QuietPlatform.h"
#include "ui/Cp932.h"
#include "writer/EditorHandOver.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUploadLines = 100000; // about 4 MB in the upload file before each hand-over

// A user who answers Yes to the hand-over's question; the trash is a folder.
class HandOverPlatform : public QuietPlatform {
public:
    std::string trash;

    int MsgBox(const std::string& prompt, int style, const std::string& title) override
    {
        if ((style & 7) == ui::kMbYesNo) return ui::kAnswerYes;
        return QuietPlatform::MsgBox(prompt, style, title);
    }
    bool MoveToTrash(const std::string& path, std::string* error) override
    {
        std::error_code ec;
        fs::rename(path, trash + fs::path(path).filename().string(), ec);
        if (ec && error) *error = ec.message();
        return !ec;
    }
};

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// CP932 lines ended CR LF, as the composition writer and the terminal write
// them.
std::string Lines(int count, const std::string& text)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += ui::cp932::Encode(text + " " + std::to_string(i) + " ﾃｽﾄ ｱｲｳ テスト文章です。") + "\r\n";
    return bytes;
}

// A started program over a program folder of its own (on the disk of the
// temporary folder, where syncs cost what they cost), with a registered
// BIG-Model network whose upload file holds a few MB.
class HandOverSetup {
public:
    HandOverSetup()
        : folder_((fs::temp_directory_path() / ("tomal97-handoverbench-" + std::to_string(::getpid()))).string() + "/")
    {
        fs::create_directories(folder_);
        platform_.trash = folder_ + "trash/";
        fs::create_directories(platform_.trash);
        app_ = StartQuietProgram(platform_, folder_, "BENCH");
        app::Shared& shared = app_->shared;
        upload_ = shared.programFolder + "ROREDUZ.TXT";
        app::textfile::RewriteTextFile(shared.programFolder + "TOMAL97.NDB",
                                       {app::PadRight("BENCH", 40) + " BENCH.NET"});
        app::textfile::RewriteTextFile(shared.programFolder + "TMNETSET/BENCH.NET", {"HOSTTY:0", "Upfile:" + upload_});
        shared.netSettings.uploadFile = upload_;
        shared.compositionFile = app::CompositionFileIn(shared.programFolder);
        const std::string base = Lines(kUploadLines, "送信済みの行");
        baseLength_ = static_cast<off_t>(base.size());
        baseChecksum_ = app::Checksum(base);
        WriteFile(upload_, base);
    }
    ~HandOverSetup()
    {
        app_.reset();
        fs::remove_all(folder_);
    }

    app::Application& App() { return *app_; }
    const std::string& Upload() const { return upload_; }
    const std::string& Composition() const { return app_->shared.compositionFile; }
    off_t BaseLength() const { return baseLength_; }

    // The upload file as it was before any hand-over.
    void ResetUpload() const
    {
        if (::truncate(upload_.c_str(), baseLength_) != 0) std::abort();
    }
    // The same, as the program's last write left it: the hand-over takes it
    // as recorded without reading it, as it does between hand-overs.
    void ResetUploadAsLeft()
    {
        ResetUpload();
        writer::RecordUploadFileState(*app_, upload_, {baseLength_, baseChecksum_});
    }
    void ClearTrash() const
    {
        for (const auto& entry : fs::directory_iterator(platform_.trash)) fs::remove(entry.path());
    }

private:
    std::string folder_;
    HandOverPlatform platform_;
    std::unique_ptr<app::Application> app_;
    std::string upload_;
    off_t baseLength_ = 0;
    std::uint64_t baseChecksum_ = 0;
};

HandOverSetup& Setup()
{
    static HandOverSetup setup;
    return setup;
}

// A composition of the number of lines, as the upload file gets it.
const std::string& CompositionBytes(int lines)
{
    static std::map<int, std::string> compositions;
    std::string& bytes = compositions[lines];
    if (bytes.empty()) bytes = Lines(lines, "本文の行です");
    return bytes;
}

// Elapsed and CPU time of the calling thread.
struct Times {
    double real = 0;
    double cpu = 0;
};

double ThreadCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The plain append: the bytes to the end of the file, synced.
void PlainAppend(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) std::abort();
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) std::abort();
    ::close(fd);
}

// The mean times of the plain append of the bytes onto the upload file
// (put back between runs, outside the times), over a second at least.
Times PlainAppendTimes(const std::string& bytes)
{
    HandOverSetup& setup = Setup();
    Times total;
    int runs = 0;
    while (total.real < 1.0 || runs < 5) {
        setup.ResetUpload();
        const auto start = std::chrono::steady_clock::now();
        const double cpu = ThreadCpuSeconds();
        PlainAppend(setup.Upload(), bytes);
        total.cpu += ThreadCpuSeconds() - cpu;
        total.real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    return {total.real / runs, total.cpu / runs};
}

void BM_HandOver(benchmark::State& state)
{
    HandOverSetup& setup = Setup();
    const std::string& bytes = CompositionBytes(static_cast<int>(state.range(0)));
    Times spent;
    for (auto _ : state) {
        state.PauseTiming();
        setup.ResetUploadAsLeft();
        setup.ClearTrash();
        WriteFile(setup.Composition(), bytes);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpu = ThreadCpuSeconds();
        writer::HandOverComposition(setup.App(), writer::EditorStart::Started);
        spent.cpu += ThreadCpuSeconds() - cpu;
        spent.real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (app::textfile::FileLength(setup.Upload()) != setup.BaseLength() + static_cast<off_t>(bytes.size()) ||
            app::textfile::FileExists(setup.Composition())) {
            state.SkipWithError("the composition was not handed over");
            break;
        }
        state.ResumeTiming();
    }
    if (state.iterations() == 0) return;
    const Times plain = PlainAppendTimes(bytes);
    const double n = static_cast<double>(state.iterations());
    state.counters["real_ratio"] = spent.real / n / plain.real;
    state.counters["cpu_ratio"] = spent.cpu / n / plain.cpu;
    state.counters["plain_ms"] = plain.real * 1e3;
    state.counters["plain_cpu_ms"] = plain.cpu * 1e3;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_HandOver)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_PlainAppend(benchmark::State& state)
{
    HandOverSetup& setup = Setup();
    const std::string& bytes = CompositionBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        setup.ResetUpload();
        state.ResumeTiming();
        PlainAppend(setup.Upload(), bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainAppend)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The read of the whole upload file the hand-over makes for its encoding
// when the file is not as the program left it (an editor saved it since).
void BM_HandOverUploadEncoding(benchmark::State& state)
{
    HandOverSetup& setup = Setup();
    setup.ResetUpload();
    for (auto _ : state) {
        std::string problem;
        if (!writer::RestoreUploadFileEncoding(setup.App(), problem)) {
            state.SkipWithError("the upload file cannot be read");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(setup.BaseLength()));
}
BENCHMARK(BM_HandOverUploadEncoding)->Unit(benchmark::kMillisecond);

// The same for an upload file of 16 MiB that was changed since the
// program's last write (a line added in an editor): it is read whole for
// its encoding, and its checksum taken, as the state the program recorded
// of it no longer tells it.
void BM_HandOverChangedUpload(benchmark::State& state)
{
    HandOverSetup& setup = Setup();
    app::Application& app = setup.App();
    const std::string path = app.shared.programFolder + "CHANGED.TXT";
    std::string bytes = Lines(1, "送信済みの行");
    while (bytes.size() < (std::size_t{16} << 20)) bytes += bytes;
    WriteFile(path, bytes);
    const std::string upload = std::exchange(app.shared.netSettings.uploadFile, path);
    writer::RecordUploadFileState(app, path, {static_cast<std::int64_t>(bytes.size()), app::Checksum(bytes)});
    std::ofstream(path, std::ios::binary | std::ios::app) << ui::cp932::Encode("エディターで足した行") << "\r\n";
    for (auto _ : state) {
        std::string problem;
        writer::UploadFileMark standing;
        if (!writer::RestoreUploadFileEncoding(app, problem, &standing) ||
            standing.size != static_cast<std::int64_t>(bytes.size()) + 22) {
            state.SkipWithError("the changed upload file was not read as it stands");
            break;
        }
    }
    app.shared.netSettings.uploadFile = upload;
    fs::remove(path);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_HandOverChangedUpload)->Unit(benchmark::kMillisecond);

// The journal's part of a hand-over of the composition: the plan of the
// append (the checksums of the upload file's last bytes, of what goes out,
// of the composition it was made from and of the upload file after it),
// the journal written, recorded whole and removed.
void BM_HandOverJournal(benchmark::State& state)
{
    HandOverSetup& setup = Setup();
    setup.ResetUpload();
    const std::string& bytes = CompositionBytes(static_cast<int>(state.range(0)));
    app::AppendJournal journal = app::ProgramJournal(setup.App());
    for (auto _ : state) {
        app::JournalAppend plan;
        app::PlanSums sums{bytes};
        if (!app::PlanAppend(setup.Upload(), bytes, plan, nullptr, &sums)) {
            state.SkipWithError("the upload file cannot be read");
            break;
        }
        app::JournalRecord record;
        record.kind = app::kHandOverJournal;
        record.appends = {plan};
        record.source = {{"UTF8", "0"}};
        record.retire =
            app::JournalRetire{setup.Composition(), static_cast<std::int64_t>(bytes.size()), sums.sourceChecksum};
        if (!journal.Write(record) || !journal.WriteWhole(record) || !journal.Remove()) {
            state.SkipWithError("the journal cannot be written");
            break;
        }
    }
}
BENCHMARK(BM_HandOverJournal)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The checksum of a composition's bytes.
void BM_Checksum(benchmark::State& state)
{
    const std::string& bytes = CompositionBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(app::Checksum(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_Checksum)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
