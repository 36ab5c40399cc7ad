#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A FIFO nobody writes to, made at path, and a watch over it for as long as
// the guard lives: a program that opens or reads it waiting (instead of
// refusing it) would hang the test run. After kPatience the watch opens
// the FIFO's other end and closes it again, over and over, which wakes
// anyone waiting on it, and Rescued() tells that this was needed: the test
// fails instead of hanging.
class FifoGuard {
public:
    static constexpr int kPatienceSeconds = 30;

    explicit FifoGuard(std::string path);
    ~FifoGuard();
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    bool Made() const { return made_; }
    bool Rescued() const { return rescued_; }

private:
    void Watch();

    std::string path_;
    bool made_ = false;
    std::atomic<bool> rescued_{false};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread watch_;
};
