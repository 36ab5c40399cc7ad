#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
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

// What can stand in the place of a file that is no regular file.
enum class NotRegular { Fifo, Folder, Device };
inline constexpr NotRegular kNotRegularThings[] = {NotRegular::Fifo, NotRegular::Folder, NotRegular::Device};
// " as a FIFO", " as a folder", " as a device".
const char* AsWhat(NotRegular thing);

// Puts the thing at path, whatever stood there before, its folder made: a
// FIFO under a guard (returned), a folder, a device (one of the system's
// null device, made here where the tests may, else a link to it).
std::unique_ptr<FifoGuard> PutNotRegular(NotRegular thing, const std::string& path);

// What stands at a path, links not followed: "nothing", "a FIFO", "a
// folder", "a device", "a link to ...", "a file".
std::string KindAt(const std::string& path);
