/*
 * Makes a FIFO under a guard whose watch thread keeps opening and draining it once
 * kPatienceSeconds pass without the guard ending, so whatever is stuck on the FIFO wakes. The
 * other functions put a FIFO, a folder or a device where a file is expected, and tell what stands
 * at a path.
 */
#include "support/FifoGuard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

FifoGuard::FifoGuard(std::string path) : path_(std::move(path))
{
    // mkfifo fails when something already stands at the path; made_ then stays false and no watch
    // thread starts, which the destructor's joinable check allows for.
    made_ = ::mkfifo(path_.c_str(), 0644) == 0;
    // A writer woken with nobody left to read gets an error, not a signal
    // that would end the test run.
    std::signal(SIGPIPE, SIG_IGN);
    if (made_) watch_ = std::thread([this] { Watch(); });
}

FifoGuard::~FifoGuard()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    if (watch_.joinable()) watch_.join();
}

void FifoGuard::Watch()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (stop_.wait_for(lock, std::chrono::seconds(kPatienceSeconds), [this] { return stopping_; })) return;
    // Someone still waits: both ends opened and closed, whoever waits for
    // either wakes and finds nothing in it.
    while (!stop_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) {
        // Opening both ends at once never blocks on a FIFO, and O_NONBLOCK keeps the read from
        // waiting. The mutex stays held through each round, so the destructor waits at most one
        // round.
        const int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        rescued_ = true;
        char drain[4096];
        while (::read(fd, drain, sizeof drain) > 0) {}
        ::close(fd);
    }
}

const char* AsWhat(NotRegular thing)
{
    switch (thing) {
    case NotRegular::Fifo: return " as a FIFO";
    case NotRegular::Folder: return " as a folder";
    case NotRegular::Device: return " as a device";
    }
    return "";
}

std::unique_ptr<FifoGuard> PutNotRegular(NotRegular thing, const std::string& path)
{
    namespace fs = std::filesystem;
    // remove_all clears whatever stood there, a folder with its contents too.
    fs::remove_all(path);
    fs::create_directories(fs::path(path).parent_path());
    // The caller must keep the guard for as long as the FIFO should be watched; destroying it
    // stops the watch.
    if (thing == NotRegular::Fifo) return std::make_unique<FifoGuard>(path);
    if (thing == NotRegular::Folder) fs::create_directory(path);
    else if (::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0) fs::create_symlink("/dev/null", path);
    return nullptr;
}

std::string KindAt(const std::string& path)
{
    struct stat st;
    // lstat, not stat, so a link is reported as a link, which the device case can leave.
    if (::lstat(path.c_str(), &st) != 0) return "nothing";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISCHR(st.st_mode)) return "a device";
    if (S_ISLNK(st.st_mode)) return "a link to " + std::filesystem::read_symlink(path).string();
    return S_ISREG(st.st_mode) ? "a file" : "something else";
}
