#pragma once

#include <string>

namespace app {

// The claim of one running program on its program folder: the lock file
// "TOMAL97.LCK" in that folder, locked while the program runs and holding
// its process id. A second program over the same folder is refused, so two
// runs never write back each other's lists. A lock file left by a program
// that died is taken over: the lock itself ends with its process.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Claims the folder; false when another running program holds it, or
    // when the lock file cannot be made (error tells why).
    bool Acquire(const std::string& folder, std::string* error = nullptr);
    void Release();
    bool Held() const { return fd_ >= 0; }

    // "TOMAL97.LCK" in the folder (which ends with "/").
    static std::string PathIn(const std::string& folder);

private:
    int fd_ = -1;
    std::string path_;
};

} // namespace app
