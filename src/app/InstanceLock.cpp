#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "app/TextFile.h"

namespace app {

namespace {

// How often a claim starts over when the file it locked was removed by the
// program that held it before: each time another program took the folder
// in between, which does not go on.
constexpr int kClaimRounds = 100;

const char* const kRunning = "TOMAL97 は、この利用者のデータフォルダで既に起動しています。";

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

// Whether path still names the open file fd.
bool StillNamed(int fd, const std::string& path)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace

InstanceLock::~InstanceLock() { Release(); }

std::string InstanceLock::PathIn(const std::string& folder) { return folder + "TOMAL97.LCK"; }

InstanceLock::Claim InstanceLock::Acquire(const std::string& folder, std::string* error)
{
    Release();
    path_ = PathIn(folder);
    for (int round = 0; round < kClaimRounds; ++round) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (error) *error = textfile::SystemErrorText(errno);
            return Claim::CannotMakeFile;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            // A folder whose file system has no locks: the process id decides.
            const bool heldByAnother = err == EWOULDBLOCK || (Alive(PidIn(fd)) && PidIn(fd) != ::getpid());
            if (heldByAnother) {
                ::close(fd);
                if (error) *error = kRunning;
                return Claim::HeldByAnother;
            }
        }
        // The program that held it may have removed the file between our
        // open and our lock: a lock on a removed file claims nothing.
        if (!StillNamed(fd, path_)) {
            ::close(fd);
            continue;
        }
        // Ours now, also when a dead program left the file behind.
        // The id only helps a reader: the lock holds without it.
        const std::string pid = std::to_string(::getpid()) + "\n";
        const bool written =
            ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
        static_cast<void>(written);
        fd_ = fd;
        holder_ = ::getpid();
        return Claim::Taken;
    }
    if (error) *error = kRunning;
    return Claim::HeldByAnother;
}

void InstanceLock::Release()
{
    if (fd_ < 0) return;
    // A forked child shares the lock with the program: it lets go of its
    // copy only, leaving the lock and the file to their holder.
    if (::getpid() != holder_) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // Removed while still locked: a program starting now is refused while
    // the lock holds; one that opened this file before it was removed
    // finds that, once it has the lock, and makes a new one.
    if (StillNamed(fd_, path_)) ::unlink(path_.c_str());
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

} // namespace app
