// One program per program folder: the lock file, a second start refused,
// a lock left by a program that died taken over, the file removed at a
// normal end, and a lock file that cannot be made told apart from another
// program.
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/MainWindow.h"
#include "support/AppFixture.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using Claim = app::InstanceLock::Claim;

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
        const char ok = lock.Acquire(folder) == Claim::Taken ? '1' : '0';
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
    ASSERT_EQ(first.Acquire(dir.path()), Claim::Taken);
    EXPECT_TRUE(fs::exists(dir.path() + "TOMAL97.LCK"));
    app::InstanceLock second;
    std::string error;
    EXPECT_EQ(second.Acquire(dir.path(), &error), Claim::HeldByAnother);
    EXPECT_NE(error.find("既に起動しています"), std::string::npos) << error;
    // The refused claim leaves the holder's file alone.
    second.Release();
    EXPECT_TRUE(fs::exists(dir.path() + "TOMAL97.LCK"));
    first.Release();
    EXPECT_EQ(second.Acquire(dir.path()), Claim::Taken);
    second.Release();

    // Another running program holds it: refused until it ends.
    LockingChild running = HoldLockInChild(dir.path(), true);
    EXPECT_EQ(second.Acquire(dir.path()), Claim::HeldByAnother);
    EndChild(running);
    EXPECT_EQ(second.Acquire(dir.path()), Claim::Taken);
    second.Release();

    // A program that died leaves its lock file with its id: taken over.
    LockingChild died = HoldLockInChild(dir.path(), false);
    EndChild(died);
    EXPECT_TRUE(fs::exists(dir.path() + "TOMAL97.LCK"));
    EXPECT_EQ(second.Acquire(dir.path()), Claim::Taken);
}

TEST(InstanceLockTest, TheHolderRemovesTheFileWhenItLetsGo)
{
    TempDir dir;
    const std::string path = dir.path() + "TOMAL97.LCK";
    {
        app::InstanceLock lock;
        ASSERT_EQ(lock.Acquire(dir.path()), Claim::Taken);
        EXPECT_EQ(ReadBytes(path), std::to_string(::getpid()) + "\n");
        lock.Release();
        EXPECT_FALSE(fs::exists(path));
        EXPECT_FALSE(lock.Held());
        ASSERT_EQ(lock.Acquire(dir.path()), Claim::Taken);
    } // and when it goes
    EXPECT_FALSE(fs::exists(path));

    // A forked child letting go of its copy leaves the holder's lock and file.
    {
        app::InstanceLock lock;
        ASSERT_EQ(lock.Acquire(dir.path()), Claim::Taken);
        const pid_t child = ::fork();
        if (child == 0) {
            lock.Release();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(fs::exists(path));
        app::InstanceLock other;
        EXPECT_EQ(other.Acquire(dir.path()), Claim::HeldByAnother);
    }
    EXPECT_FALSE(fs::exists(path));

    // A file someone put in its place since is not the holder's to remove.
    app::InstanceLock lock;
    ASSERT_EQ(lock.Acquire(dir.path()), Claim::Taken);
    fs::remove(path);
    WriteBytes(path, "someone else's");
    lock.Release();
    EXPECT_EQ(ReadBytes(path), "someone else's");
}

// Programs over one folder starting and ending over and over, each in its
// own process: while one holds the folder no other may, also when the
// holder removes the file just as another opened it. A holder marks its
// turn with a file only one process can make.
TEST(InstanceLockTest, ProgramsStartingAndEndingTogetherNeverHoldTheFolderAtOnce)
{
    TempDir dir;
    const std::string turn = dir.path() + "turn";
    constexpr int kPrograms = 6;
    constexpr int kStarts = 300;
    std::vector<pid_t> programs;
    for (int p = 0; p < kPrograms; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            int overlaps = 0;
            int turns = 0;
            for (int i = 0; i < kStarts; ++i) {
                app::InstanceLock lock;
                if (lock.Acquire(dir.path()) != Claim::Taken) continue;
                ++turns;
                const int fd = ::open(turn.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
                if (fd < 0) {
                    ++overlaps;
                    continue;
                }
                ::close(fd);
                ::unlink(turn.c_str());
            }
            ::_exit(overlaps > 0 ? 1 : turns > 0 ? 0 : 2);
        }
        programs.push_back(pid);
    }
    int holders = 0;
    for (pid_t pid : programs) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_NE(WEXITSTATUS(status), 1) << "two programs held the folder at once";
        if (WEXITSTATUS(status) == 0) ++holders;
    }
    EXPECT_GT(holders, 0); // the folder was held at all
}

TEST(InstanceLockTest, ALockFileThatCannotBeMadeIsNotAnotherProgram)
{
    TempDir dir;
    WriteBytes(dir.path() + "afile", "x");
    fs::create_directories(dir.path() + "readonly");
    fs::permissions(dir.path() + "readonly", fs::perms(0555));
    const struct {
        std::string folder;
        std::string reason;
    } cases[] = {
        {dir.path() + "readonly/", "アクセスが拒否されました"},
        {dir.path() + "missing/", "ファイルまたはフォルダがありません"},
        {dir.path() + "afile/", std::strerror(ENOTDIR)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        std::optional<std::string> said = RunUnprivileged([&] {
            app::InstanceLock lock;
            std::string error;
            const Claim claim = lock.Acquire(c.folder, &error);
            EXPECT_EQ(claim, Claim::CannotMakeFile);
            EXPECT_FALSE(lock.Held());
            return error;
        });
        ASSERT_TRUE(said);
        EXPECT_NE(said->find(c.reason), std::string::npos) << *said;
        EXPECT_EQ(said->find("既に起動しています"), std::string::npos) << *said;
    }
    EXPECT_TRUE(fs::is_empty(dir.path() + "readonly"));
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

    // The first ends: its lock file goes, and the folder is free again.
    app.reset();
    EXPECT_FALSE(fs::exists(dir.path() + "prog/TOMAL97.LCK"));
    Launch();
    EXPECT_TRUE(fs::exists(dir.path() + "prog/TOMAL97.LCK"));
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
