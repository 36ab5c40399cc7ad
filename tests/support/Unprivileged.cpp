/*
 * Forks a child that runs body, as uid and gid 65534 when running as root, and writes body's
 * result into a pipe. The parent reads the pipe to its end, then waits for the child and returns
 * the text only if the child exited with kRan.
 */
#include "support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kRan = 0;
// Child exit codes: the identity could not be dropped, or writing or the test failed.
constexpr int kNoUser = 81;
constexpr int kFailed = 82;

} // namespace

std::optional<std::string> RunUnprivileged(const std::function<std::string()>& body)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "no pipe";
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        // Groups and gid are dropped before setuid, since an unprivileged process can no longer
        // change them.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(kNoUser);
        const std::string said = body();
        for (std::size_t done = 0; done < said.size();) {
            const ssize_t n = ::write(pipeFds[1], said.data() + done, said.size() - done);
            if (n <= 0) ::_exit(kFailed);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(::testing::Test::HasFailure() ? kFailed : kRan);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buffer[512];
    // Reaches end of file only once every write end is closed, which is why the parent closed its
    // own first.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kRan) {
        ADD_FAILURE() << "the child did not run through, status " << status;
        return std::nullopt;
    }
    return said;
}
