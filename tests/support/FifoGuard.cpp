#include "support/FifoGuard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

FifoGuard::FifoGuard(std::string path) : path_(std::move(path))
{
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
        const int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        rescued_ = true;
        char drain[4096];
        while (::read(fd, drain, sizeof drain) > 0) {}
        ::close(fd);
    }
}
