/*
 * Gives the read benchmarks their shared helpers. Each host's generated log is written on first
 * use into one temporary folder that lasts for the process. MeanSeconds repeats a call for at
 * least a tenth of a second to get per-call baselines, such as the plain scan, which only counts
 * line ends, and the parser loop. ReportRatio divides a benchmark's per-iteration time from
 * LoopTimer by such a baseline. WriteProgramFolder points every network's log folder at
 * LogFolder(), where the logs are written.
 */
#include "BenchLogs.h"

#include "HostSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "app/TextFile.h"
#include "logread/Grammars.h"
#include "logread/LogParser.h"
#include "network/HostTable.h"
#include "ui/Cp932.h"

namespace bench {

namespace {

// Where the benchmarks keep their files: in memory where the system has a
// folder for it, so that the figures measure the program rather than the
// disk. (On a disk, the read's synced rewrite of the last-read pointer adds
// the disk's flush: about a millisecond when the disk is idle, far more
// when it is busy.)
std::filesystem::path TempRoot()
{
    std::error_code ignored;
    // The error_code overload keeps is_directory from throwing when /dev/shm cannot be checked;
    // /dev/shm is used only if it is a writable directory.
    if (std::filesystem::is_directory("/dev/shm", ignored) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// A temporary folder, removed at exit with what it holds.
class TempFolder {
public:
    explicit TempFolder(const std::string& stem)
        : path_((TempRoot() / (stem + std::to_string(::getpid()))).string() + "/")
    {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // With an error_code, a failed removal cannot throw out of a destructor that runs at exit.
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void WriteCp932Lines(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << ui::cp932::Encode(line) << "\r\n";
}

} // namespace

app::Shared Settings(app::HostType host) { return HostSettings(host); }

const std::string& LogFolder()
{
    // Built on the first call and removed with its contents at program exit; every log path and
    // network file uses this one folder.
    static const TempFolder folder("tomal97-readbench-");
    return folder.path();
}

std::string LogName(const LogGenerator& generator) { return std::string(generator.name) + ".LOG"; }

const std::string& LogPath(const LogGenerator& generator)
{
    static std::map<app::HostType, std::string> paths;
    // One entry per host: its log is generated with kMessages messages on the first request, and
    // later calls return the stored path without writing again.
    std::string& path = paths[generator.host];
    if (path.empty()) {
        path = LogFolder() + LogName(generator);
        std::ofstream(path, std::ios::binary) << generator.generate(kMessages);
    }
    return path;
}

std::size_t PlainScan(const std::string& path, off_t from, std::size_t length)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    static char buf[64 * 1024];
    std::size_t lines = 0;
    std::size_t left = length;
    ::lseek(fd, from, SEEK_SET);
    while (left > 0) {
        // Reads no more than the bytes left, so the scan stops after length bytes even in a longer
        // file; it also stops at end of file or on an error.
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, left));
        if (n <= 0) break;
        left -= static_cast<std::size_t>(n);
        // Counts each '\n' in the bytes just read, so a CR LF line counts once: "A\r\nB\r\n" gives
        // 2, and a last line without '\n' is not counted.
        for (const char* p = buf; (p = static_cast<const char*>(std::memchr(p, '\n', buf + n - p))); ++p) ++lines;
    }
    ::close(fd);
    return lines;
}

double PlainScanSeconds(const std::string& path, off_t from, std::size_t length)
{
    return MeanSeconds([&] { benchmark::DoNotOptimize(PlainScan(path, from, length)); });
}

int ParseIntoTable(const LogGenerator& generator, app::Shared& shared)
{
    logread::LogReader reader; // as the log read opens a log
    // A new reader opens the log on every call, so each timed run reads it from the start.
    reader.Open(LogPath(generator));
    logread::TableRecorder recorder(shared);
    auto grammar = logread::MakeGrammar(generator.host);
    logread::ParseLog(reader, *grammar, shared, recorder);
    return recorder.Count();
}

double ParserSeconds(const LogGenerator& generator)
{
    // The settings are built once, outside MeanSeconds, so only the parse is timed; every run
    // reuses the same Shared.
    app::Shared shared = Settings(generator.host);
    return MeanSeconds([&] { benchmark::DoNotOptimize(ParseIntoTable(generator, shared)); });
}

double LoopTimer::PerIteration(const benchmark::State& state) const
{
    const std::chrono::duration<double> spent = Clock::now() - start_;
    // With no iterations this returns 0, and ReportRatio then sets no counter.
    return state.iterations() > 0 ? spent.count() / static_cast<double>(state.iterations()) : 0;
}

void ReportRatio(benchmark::State& state, const char* counter, double seconds, double baseSeconds)
{
    // A counter is set only when both times are positive, so a missing measurement is left out
    // instead of showing as 0 or infinity.
    if (seconds > 0 && baseSeconds > 0) state.counters[counter] = seconds / baseSeconds;
}

void WriteProgramFolder(const std::string& folder)
{
    std::filesystem::create_directories(folder + "TMNETSET");
    std::ofstream list(folder + "TOMAL97.NDB", std::ios::binary);
    for (const LogGenerator& generator : LogGenerators()) {
        const int host = app::HostNumber(generator.host);
        const std::string base = "BENCH" + std::to_string(host);
        std::string row = base;
        // The name is padded to 40 columns before the file name: for host 3, "BENCH3", 34 spaces,
        // a space, then "BENCH3.NET".
        row.resize(40, ' ');
        list << row << " " << base << ".NET\r\n";

        std::vector<std::string> net{"Net_nm:" + base};
        const char* keys[] = {"Bd__hd:", "Bdrehd:", "Mailhd:", "Telehd:", "So__hd:", "Sorehd:", "Que_hd:", "Ans_hd:"};
        const network::hosts::ListHeaders& headers = network::hosts::DefaultHeaders(generator.host);
        for (std::size_t k = 0; k < 8; ++k) net.push_back(keys[k] + headers[k]);
        net.push_back("HOSTTY:" + std::to_string(host));
        net.push_back("TOPMEN:" + network::hosts::DefaultEndOfReadMarker(generator.host));
        // Every network reads *.LOG from the same folder, where LogName gives each host's log the
        // .LOG ending.
        net.push_back("Logfdr:" + LogFolder() + "*.LOG");
        net.push_back("Upfile:" + folder + base + ".TXT");
        net.push_back("Handle:ベンチ");
        net.push_back("Readmd:ON");
        WriteCp932Lines(folder + "TMNETSET/" + base + ".NET", net);
    }
}

} // namespace bench
