#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "app/TextFile.h"

namespace app {

namespace {

// The process id written in a lock file, 0 when there is none.
pid_t PidIn(int fd)
{
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    pid_t pid = 0;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) pid = pid * 10 + (text[i] - '0');
    return pid;
}

bool Alive(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

} // namespace

InstanceLock::~InstanceLock() { Release(); }

std::string InstanceLock::PathIn(const std::string& folder) { return folder + "TOMAL97.LCK"; }

bool InstanceLock::Acquire(const std::string& folder, std::string* error)
{
    Release();
    path_ = PathIn(folder);
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "「" + path_ + "」を作れません。" + textfile::SystemErrorText(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        // A folder whose file system has no locks: the process id decides.
        const bool heldByAnother = err == EWOULDBLOCK || (Alive(PidIn(fd)) && PidIn(fd) != ::getpid());
        if (heldByAnother) {
            ::close(fd);
            if (error) *error = "TOMAL97 は、この利用者のデータフォルダで既に起動しています。";
            return false;
        }
    }
    // Ours now, also when a dead program left the file behind.
    // The id only helps a reader: the lock holds without it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    const bool written =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    static_cast<void>(written);
    fd_ = fd;
    return true;
}

void InstanceLock::Release()
{
    if (fd_ < 0) return;
    // The file stays: removing it could race with a program starting now.
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

} // namespace app
