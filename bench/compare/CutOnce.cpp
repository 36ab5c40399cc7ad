// Cuts the benchmarks' generated log of each host named (every host without
// names) once, each into a folder of its own under the folder given, keeps
// the logs and the cut files, and prints the resident memory before the cut
// and its peak during the cut. scripts/compare-cut.sh builds it for two
// versions of the sources and compares what they wrote byte for byte. It
// uses only what every version of the cutter has, so that it builds against
// any of them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "HostSettings.h"
#include "LogGenerators/Registry.h"
#include "app/TextFile.h"
#include "logread/Grammars.h"
#include "logread/LogCutter.h"
#include "logread/LogParser.h"

namespace {

constexpr int kCutMessages = 4000; // as the cut benchmark

int ReadTable(app::Shared& shared, const std::string& path)
{
    app::textfile::LineReader reader;
    reader.Open(path);
    logread::TableRecorder recorder(shared);
    if (auto grammar = logread::MakeGrammar(shared.netSettings.hostType))
        logread::ParseLog(reader, *grammar, shared, recorder);
    return recorder.Count();
}

// A figure of /proc/self/status, in KiB.
long StatusKib(std::string_view key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size(), key) == 0 && line.size() > key.size() && line[key.size()] == ':')
            return std::stol(line.substr(key.size() + 1));
    return -1;
}

// Starts the peak resident memory afresh from what is resident now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

bool Named(const char* name, int argc, char** argv)
{
    if (argc <= 2) return true;
    for (int i = 2; i < argc; ++i)
        if (std::string_view(argv[i]) == name) return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [HOST...]\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (const LogGenerator& generator : LogGenerators()) {
        // 絵理香K版 logs are not cut.
        if (generator.host == app::HostType::ErikaK || !Named(generator.name, argc, argv)) continue;
        const std::string folder = std::string(argv[1]) + "/" + generator.name + "/";
        std::filesystem::create_directories(folder + "prog");
        app::Shared shared = HostSettings(generator.host);
        shared.programFolder = folder + "prog/";
        shared.netBaseName = "BENCH";
        shared.logPath = folder + generator.name + "-cut.LOG";
        std::ofstream(shared.logPath, std::ios::binary) << generator.generate(kCutMessages);
        const int count = ReadTable(shared, shared.logPath);
        ResetPeak();
        const long before = StatusKib("VmRSS");
        const bool failed = logread::CutLog(shared, count).has_value();
        const long peak = StatusKib("VmHWM");
        std::printf("%s messages=%d rss_before_kib=%ld peak_kib=%ld%s\n", generator.name, count, before, peak,
                    failed ? " CUT FAILED" : "");
        failures += failed ? 1 : 0;
    }
    return failures == 0 ? 0 : 1;
}
