#pragma once

#include <string>

namespace app {

// The claim of one running program on its program folder: the lock file
// "TOMAL97.LCK" in that folder, locked while the program runs and holding
// its process id. A second program over the same folder is refused, so two
// runs never write back each other's lists. A lock file left by a program
// that died is taken over: the lock itself ends with its process. The
// holder removes the file when it lets go.
class InstanceLock {
public:
    // What a claim came to.
    enum class Claim {
        Taken,          // the folder is ours
        HeldByAnother,  // another running program holds it
        CannotMakeFile, // the lock file cannot be made (the folder not writable, the disk full ...)
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Claims the folder. error, when the claim failed: why (for
    // CannotMakeFile the system's reason).
    Claim Acquire(const std::string& folder, std::string* error = nullptr);
    // Removes the lock file and lets the lock go.
    void Release();
    bool Held() const { return fd_ >= 0; }

    // "TOMAL97.LCK" in the folder (which ends with "/").
    static std::string PathIn(const std::string& folder);

private:
    int fd_ = -1;
    int holder_ = -1; // the process that took the lock
    std::string path_;
};

} // namespace app
