// One program per program folder: the lock file, a second start refused,
// and a lock left by a program that died taken over.
#include "app/InstanceLock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/MainWindow.h"
#include "support/AppFixture.h"

namespace {

namespace fs = std::filesystem;

// A child process that holds the folder's lock until the returned pipe end
// is closed (or, with stay false, exits at once without unlocking).
struct LockingChild {
    pid_t pid = -1;
    int release = -1;
};

LockingChild HoldLockInChild(const std::string& folder, bool stay)
{
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        ::close(release[1]); // else the child would never see the pipe close
        app::InstanceLock lock;
        const char ok = lock.Acquire(folder) ? '1' : '0';
        if (::write(ready[1], &ok, 1) != 1) ::_exit(2);
        char c;
        if (stay) static_cast<void>(::read(release[0], &c, 1));
        ::_exit(0); // no unlock of its own: the lock ends with the process
    }
    ::close(ready[1]);
    ::close(release[0]);
    char ok = 0;
    if (::read(ready[0], &ok, 1) != 1 || ok != '1') ADD_FAILURE() << "the child could not take the lock";
    ::close(ready[0]);
    return {pid, release[1]};
}

void EndChild(LockingChild& child)
{
    ::close(child.release);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
}

TEST(InstanceLockTest, OneHolderAtATimeAndALockOfADeadProgramIsTakenOver)
{
    TempDir dir;
    app::InstanceLock first;
    ASSERT_TRUE(first.Acquire(dir.path()));
    EXPECT_TRUE(fs::exists(dir.path() + "TOMAL97.LCK"));
    app::InstanceLock second;
    std::string error;
    EXPECT_FALSE(second.Acquire(dir.path(), &error));
    EXPECT_NE(error.find("既に起動しています"), std::string::npos) << error;
    first.Release();
    EXPECT_TRUE(second.Acquire(dir.path()));
    second.Release();

    // Another running program holds it: refused until it ends.
    LockingChild running = HoldLockInChild(dir.path(), true);
    EXPECT_FALSE(second.Acquire(dir.path()));
    EndChild(running);
    EXPECT_TRUE(second.Acquire(dir.path()));
    second.Release();

    // A program that died leaves its lock file with its id: taken over.
    LockingChild died = HoldLockInChild(dir.path(), false);
    EndChild(died);
    EXPECT_TRUE(fs::exists(dir.path() + "TOMAL97.LCK"));
    EXPECT_TRUE(second.Acquire(dir.path()));
}

class SecondInstanceTest : public AppFixture {};

TEST_F(SecondInstanceTest, ASecondStartOverTheSameFolderIsRefusedAndEnds)
{
    Launch();
    ScriptedPlatform otherPlatform;
    otherPlatform.Answer(ui::kAnswerOk);
    app::Application other(otherPlatform, dir.path() + "prog");
    other.Start();
    ASSERT_EQ(otherPlatform.messages.size(), 1u);
    EXPECT_NE(otherPlatform.messages[0].prompt.find("既に起動しています"), std::string::npos);
    EXPECT_TRUE(otherPlatform.ended);
    EXPECT_EQ(other.loaded<app::MainWindow>(), nullptr); // no window of its own
    EXPECT_FALSE(platform.ended);
}

TEST_F(SecondInstanceTest, StartUpRemovesTemporariesOfInterruptedRewrites)
{
    const std::string prog = dir.path() + "prog/";
    for (const char* name : {".TOMAL97.NDB.Ab12Cd", "TMNETSET/.A.NET.xY98zz", "TMNETSET/A.NET"})
        WriteBytes(prog + name, "x");
    Launch();
    EXPECT_FALSE(fs::exists(prog + ".TOMAL97.NDB.Ab12Cd"));
    EXPECT_FALSE(fs::exists(prog + "TMNETSET/.A.NET.xY98zz"));
    EXPECT_TRUE(fs::exists(prog + "TMNETSET/A.NET"));
}

} // namespace
