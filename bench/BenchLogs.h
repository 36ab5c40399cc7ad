#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>

#include "LogGenerators/Registry.h"
#include "app/Shared.h"

// What the read benchmarks share: the generated logs of each host in one
// temporary folder, the plain scan they are measured against, the parser
// loop alone, and a program folder with one network per host.
namespace bench {

// Messages of each generated log: the read stops at its limit there.
inline constexpr int kMessages = 4000;

using Clock = std::chrono::steady_clock;

// The values of an active network of the host that a read and a show use.
app::Shared Settings(app::HostType host);

// The folder of the generated logs (ends in "/"), removed at exit.
const std::string& LogFolder();
// The file name of a host's log in LogFolder(), and its full path; the
// log is written on first use.
std::string LogName(const LogGenerator& generator);
const std::string& LogPath(const LogGenerator& generator);

// The mean time of one call of run, over a tenth of a second at least.
template <class Run>
double MeanSeconds(Run run)
{
    int runs = 0;
    const Clock::time_point start = Clock::now();
    std::chrono::duration<double> spent{};
    do {
        run();
        ++runs;
        spent = Clock::now() - start;
    } while (spent.count() < 0.1);
    return spent.count() / runs;
}

// The plain scan: read the bytes and find every line end.
std::size_t PlainScan(const std::string& path, off_t from, std::size_t length);
// The mean time of one plain scan, over a tenth of a second at least.
double PlainScanSeconds(const std::string& path, off_t from, std::size_t length);
// The mean time of the parser loop over a host's log into the message
// table, over a tenth of a second at least.
double ParserSeconds(const LogGenerator& generator);
// Reads a host's log into the message table; the number of messages.
int ParseIntoTable(const LogGenerator& generator, app::Shared& shared);

// Times the benchmark loop on the side, for ratios.
class LoopTimer {
public:
    LoopTimer() : start_(Clock::now()) {}
    // Seconds per iteration so far.
    double PerIteration(const benchmark::State& state) const;

private:
    Clock::time_point start_;
};

// Sets the counter to seconds / baseSeconds.
void ReportRatio(benchmark::State& state, const char* counter, double seconds, double baseSeconds);

// Writes a program folder with the network list "TOMAL97.NDB" and one
// network per host, in host order, whose log folder is LogFolder(). The
// folder ends in "/".
void WriteProgramFolder(const std::string& folder);

// The row of the host's network in the network list.
inline int NetworkRow(const LogGenerator& generator) { return app::HostNumber(generator.host); }

} // namespace bench
