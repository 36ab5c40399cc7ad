// Peak memory of reading, showing, cutting and marking hostile logs: a log
// with one 200 MB line inside a message, and one whose end is a 1 GB tail of
// NUL bytes (no line end) as a crashed terminal leaves it. Each log is
// generated in a temporary folder; each case runs in a child process of its
// own, whose peak resident size (getrusage ru_maxrss) is reported:
//   read   the log read into the message table and every message shown;
//   cut    the log read and cut into one file per board (the long message
//          copied whole into its cut file);
//   mark   the log read and its last message (the long one) appended to
//          the mark file.
// Exits 1 when a peak passes the bound.
//
//   tomal97_peakmem [--line-mb N] [--tail-mb N] [--bound-mb N] [--whole-lines]
//
// --whole-lines reads with a reader that keeps whole lines, for comparison.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "HostSettings.h"
#include "LogGenerators/Generators.h"
#include "app/Shared.h"
#include "app/TextFile.h"
#include "logread/Grammars.h"
#include "logread/LogCutter.h"
#include "logread/LogParser.h"
#include "logread/MessageText.h"
#include "logread/ViewEndMarks.h"
#include "network/HostTable.h"
#include "viewer/MarkFile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr app::HostType kHost = app::HostType::BigModel;
constexpr int kMessages = 200;

struct Options {
    long lineMb = 200;
    long tailMb = 1024;
    long boundMb = 64;
    bool wholeLines = false;
};

long PeakKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Appends count bytes of value in blocks, so the writer stays small.
void AppendRun(std::ofstream& out, char value, long long count)
{
    const std::string block(1 << 20, value);
    for (; count > 0; count -= static_cast<long long>(block.size()))
        out.write(block.data(), static_cast<std::streamsize>(std::min<long long>(count, block.size())));
}

// A generated log without the end line of its last message, so what
// follows is still that message's text.
std::string OpenEndedLog()
{
    std::string log = GenerateBigModelLog(kMessages);
    const std::string end = "\"END\"\r\n";
    if (log.size() >= end.size() && log.compare(log.size() - end.size(), end.size(), end) == 0)
        log.resize(log.size() - end.size());
    return log;
}

// A generated log whose last message holds one very long body line.
void WriteLongLineLog(const std::string& path, long megabytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << OpenEndedLog();
    AppendRun(out, 'A', static_cast<long long>(megabytes) << 20);
    out << "\r\n\"END\"\r\n";
}

// A generated log whose last message runs into a tail of NUL bytes
// without a line end.
void WriteNulTailLog(const std::string& path, long megabytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << OpenEndedLog();
    AppendRun(out, '\0', static_cast<long long>(megabytes) << 20);
}

// What a case does with the log once it is read.
enum class Task { Show, Cut, Mark };

const char* TaskName(Task task)
{
    switch (task) {
    case Task::Show: return "read";
    case Task::Cut: return "cut";
    case Task::Mark: return "mark";
    }
    return "";
}

// The values of the network, with its program and log folders in the
// folder of the logs.
app::Shared Settings(const std::string& path)
{
    app::Shared shared = HostSettings(kHost);
    const std::string folder = fs::path(path).parent_path().string() + "/";
    shared.programFolder = folder + "prog/";
    shared.netBaseName = "PEAKMEM";
    shared.netSettings.logDir = folder;
    shared.logPath = path;
    fs::create_directories(shared.programFolder);
    return shared;
}

// Shows every message as the viewer does; the longest text.
bool ShowAll(const app::Shared& shared, int count, const std::string& label, std::size_t& longest)
{
    const logread::ViewEndMarks marks(shared, 0);
    std::string text;
    for (int k = 0; k < count; ++k) {
        std::string error;
        if (!logread::ReadMessageText(shared.logPath, shared.messages[static_cast<std::size_t>(k)].pos, marks, text,
                                      &error)) {
            std::fprintf(stderr, "%s: message %d: %s\n", label.c_str(), k, error.c_str());
            return false;
        }
        longest = std::max(longest, text.size());
    }
    return true;
}

// Reads the log as the log read does, then shows, cuts or marks; prints the
// figures. Runs in the child.
int ReadAndRun(const std::string& label, const std::string& path, Task task, const Options& options)
{
    const long baseKb = PeakKb();
    app::Shared shared = Settings(path);
    const Clock::time_point start = Clock::now();
    app::textfile::LineReader reader(app::textfile::LineReader::kDefaultBlockSize,
                                     options.wholeLines ? app::textfile::LineReader::kWholeLines
                                                        : app::textfile::kLogLineBytes);
    if (!reader.Open(path)) {
        std::fprintf(stderr, "%s: %s\n", label.c_str(), reader.error().c_str());
        return 2;
    }
    logread::TableRecorder recorder(shared);
    logread::ParseLog(reader, *logread::MakeGrammar(kHost), shared, recorder);
    reader.Close();
    const int count = recorder.Count();
    const double readSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long readKb = PeakKb();

    const Clock::time_point taskStart = Clock::now();
    std::size_t longest = 0; // the longest text shown, or the bytes written
    switch (task) {
    case Task::Show:
        if (!ShowAll(shared, count, label, longest)) return 2;
        break;
    case Task::Cut:
        if (const std::optional<logread::CutFailure> failure = logread::CutLog(shared, count)) {
            std::fprintf(stderr, "%s: %s: %s\n", label.c_str(), failure->path.c_str(), failure->error.c_str());
            return 2;
        }
        for (const auto& entry : fs::directory_iterator(logread::CutFolder(shared)))
            longest += static_cast<std::size_t>(entry.file_size());
        break;
    case Task::Mark:
        if (const std::optional<viewer::MarkFailure> failure = viewer::MarkMessage(shared, count - 1, path)) {
            std::fprintf(stderr, "%s: %s: %s\n", label.c_str(), failure->path.c_str(), failure->error.c_str());
            return 2;
        }
        longest = static_cast<std::size_t>(fs::file_size(viewer::MarkFilePath(shared)));
        break;
    }
    const double taskSeconds = std::chrono::duration<double>(Clock::now() - taskStart).count();
    const long peakKb = PeakKb();
    std::printf("%-14s %-4s log %7.1f MB  %4d messages  read %6.2f s  %-5s %6.2f s  %s %10zu bytes\n"
                "%-19s peak RSS %7.1f MB (at start %5.1f MB, after the read %7.1f MB)\n",
                label.c_str(), TaskName(task), static_cast<double>(fs::file_size(path)) / (1 << 20), count, readSeconds,
                task == Task::Show  ? "shown"
                : task == Task::Cut ? "cut"
                                    : "mark",
                taskSeconds, task == Task::Show ? "longest text" : "written     ", longest, "", peakKb / 1024.0,
                baseKb / 1024.0, readKb / 1024.0);
    // What the cut and the mark wrote goes at once: the next case starts
    // without it.
    std::error_code ec;
    fs::remove_all(shared.programFolder, ec);
    fs::remove(viewer::MarkFilePath(shared), ec);
    return peakKb / 1024 > options.boundMb ? 1 : 0;
}

// Runs one case in a child process, so each peak is its own.
int RunCase(const std::string& label, const std::string& path, Task task, const Options& options)
{
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        const int code = ReadAndRun(label, path, task, options);
        std::fflush(stdout);
        std::_Exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    std::printf("%-14s %-4s ended by signal %d\n", label.c_str(), TaskName(task), WTERMSIG(status));
    return 1;
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--whole-lines") {
            options.wholeLines = true;
            continue;
        }
        long* value = arg == "--line-mb"    ? &options.lineMb
                      : arg == "--tail-mb"  ? &options.tailMb
                      : arg == "--bound-mb" ? &options.boundMb
                                            : nullptr;
        if (!value || i + 1 >= argc) return false;
        *value = std::strtol(argv[++i], nullptr, 10);
        if (*value <= 0) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--line-mb N] [--tail-mb N] [--bound-mb N] [--whole-lines]\n", argv[0]);
        return 2;
    }
    std::string folder = (fs::temp_directory_path() / "tomal97-peakmem-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string longLine = folder + "/LONGLINE.LOG";
    const std::string nulTail = folder + "/NULTAIL.LOG";
    WriteLongLineLog(longLine, options.lineMb);
    WriteNulTailLog(nulTail, options.tailMb);
    std::printf("reader keeps %s of a line; bound %ld MB\n",
                options.wholeLines ? "all" : (std::to_string(app::textfile::kLogLineBytes) + " bytes").c_str(),
                options.boundMb);
    int result = 0;
    for (Task task : {Task::Show, Task::Cut, Task::Mark}) {
        result = std::max(result, RunCase(std::to_string(options.lineMb) + " MB line", longLine, task, options));
        result = std::max(result, RunCase(std::to_string(options.tailMb) + " MB NULs", nulTail, task, options));
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return result;
}
