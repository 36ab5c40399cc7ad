#include "app/ProgramStart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/TextFile.h"

namespace app {

namespace {

// What the watching child tells of the program, in one write.
struct Report {
    enum Kind : int { StillRunning, Exited, Signalled, NotRun, NoWatch };
    Kind kind = NoWatch;
    int value = 0; // the exit status, the signal or the errno of the failed exec or fork
    pid_t pid = 0;
};

constexpr long kPollNs = 10L * 1000 * 1000;

// The file a program name stands for: a name with a "/" as it is, else the
// first executable regular file of that name in PATH; "" when there is none.
std::string ResolveProgram(const std::string& program)
{
    if (program.empty()) return {};
    if (program.find('/') != std::string::npos) return program;
    const char* pathVariable = std::getenv("PATH");
    const std::string path = pathVariable ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        std::string folder = path.substr(start, end - start);
        if (folder.empty()) folder = ".";
        const std::string candidate = folder + "/" + program;
        struct stat st {};
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

std::int64_t NowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void WriteReport(int fd, const Report& report)
{
    while (::write(fd, &report, sizeof report) < 0 && errno == EINTR) {}
}

// The watching child, between the two forks: only async-signal-safe calls
// from here on, the process having been forked from a threaded one. It
// starts the program, waits for it up to the deadline, tells the parent
// and ends, so a program still running is handed to the system.
[[noreturn]] void Watch(const char* path, char* const argv[], int watchMs, int reportFd, const sigset_t& noSignals)
{
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    ::sigaction(SIGCHLD, &defaultAction, nullptr);
    Report report;
    int execFds[2];
    if (::pipe2(execFds, O_CLOEXEC) != 0) {
        report.value = errno;
        WriteReport(reportFd, report);
        ::_exit(0);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(execFds[0]);
        // Its own session: a terminal's Ctrl+C meant for this program
        // leaves the editor alone. Signals blocked here are open to it.
        ::setsid();
        ::sigprocmask(SIG_SETMASK, &noSignals, nullptr);
        ::execv(path, argv);
        const int err = errno;
        while (::write(execFds[1], &err, sizeof err) < 0 && errno == EINTR) {}
        ::_exit(127);
    }
    ::close(execFds[1]);
    if (pid < 0) {
        report.value = errno;
        WriteReport(reportFd, report);
        ::_exit(0);
    }
    report.pid = pid;
    // The pipe closes at a successful exec; an errno in it tells a failed one.
    int execError = 0;
    ssize_t n;
    while ((n = ::read(execFds[0], &execError, sizeof execError)) < 0 && errno == EINTR) {}
    if (n == static_cast<ssize_t>(sizeof execError)) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        report.kind = Report::NotRun;
        report.value = execError;
        WriteReport(reportFd, report);
        ::_exit(0);
    }
    const std::int64_t deadline = NowNs() + static_cast<std::int64_t>(watchMs) * 1000000;
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            report.kind = WIFSIGNALED(status) ? Report::Signalled : Report::Exited;
            report.value = WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status);
            break;
        }
        if (NowNs() >= deadline) {
            report.kind = Report::StillRunning;
            break;
        }
        timespec pause{0, kPollNs};
        ::nanosleep(&pause, nullptr);
    }
    WriteReport(reportFd, report);
    ::_exit(0);
}

} // namespace

bool StartProgramWatched(const std::string& program, const std::string& argument, int watchMs, std::string* error,
                         pid_t* started)
{
    const auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        return false;
    };
    // Everything the children need is made before the fork.
    const std::string path = ResolveProgram(program);
    if (path.empty()) return fail(textfile::SystemErrorText(ENOENT));
    std::vector<char> argv0(program.begin(), program.end());
    argv0.push_back('\0');
    std::vector<char> argv1(argument.begin(), argument.end());
    argv1.push_back('\0');
    char* const argv[] = {argv0.data(), argv1.data(), nullptr};
    sigset_t noSignals;
    sigemptyset(&noSignals);

    int reportFds[2];
    if (::pipe2(reportFds, O_CLOEXEC) != 0) return fail(textfile::SystemErrorText(errno));
    const pid_t watcher = ::fork();
    if (watcher == 0) {
        ::close(reportFds[0]);
        Watch(path.c_str(), argv, watchMs, reportFds[1], noSignals);
    }
    const int forkError = errno;
    ::close(reportFds[1]);
    if (watcher < 0) {
        ::close(reportFds[0]);
        return fail(textfile::SystemErrorText(forkError));
    }
    Report report;
    ssize_t n;
    while ((n = ::read(reportFds[0], &report, sizeof report)) < 0 && errno == EINTR) {}
    ::close(reportFds[0]);
    int status = 0;
    while (::waitpid(watcher, &status, 0) < 0 && errno == EINTR) {}
    if (n != static_cast<ssize_t>(sizeof report)) return fail("起動したかどうかを確かめられませんでした。");
    if (started) *started = report.pid;
    switch (report.kind) {
    case Report::StillRunning: return true;
    case Report::Exited:
        if (report.value == 0) return true;
        return fail("起動してすぐ、終了コード " + std::to_string(report.value) + " で終了しました。");
    case Report::Signalled:
        return fail("起動してすぐ、シグナル " + std::to_string(report.value) + " (" + ::strsignal(report.value) +
                    ") で終了しました。");
    case Report::NotRun:
    case Report::NoWatch: return fail(textfile::SystemErrorText(report.value));
    }
    return fail("起動したかどうかを確かめられませんでした。");
}

} // namespace app
