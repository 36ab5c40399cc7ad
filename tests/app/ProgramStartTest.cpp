// Starting a program, as the editor is started: real programs and small
// scripts, started without a shell with the file as their one argument;
// one that ends at once with a failure, or cannot be run, is told, one that
// ends well or runs on has started, and nothing is left for this process
// to wait for.
#include "app/ProgramStart.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/TextFile.h"
#include "support/AppFixture.h"

namespace {

namespace fs = std::filesystem;

// Long enough for any program here to end: a program that ends is told at
// its end, so the wait costs nothing when it does.
constexpr int kAmpleWatchMs = 120000;

class ProgramStartTest : public ::testing::Test {
protected:
    // A shell script in the temporary folder (executable unless told).
    std::string Script(const std::string& name, const std::string& body, bool executable = true)
    {
        const std::string path = dir.path() + name;
        WriteBytes(path, "#!/bin/sh\n" + body + "\n");
        fs::permissions(path, executable ? fs::perms(0755) : fs::perms(0644));
        return path;
    }

    // Whether this process has a child left, ended or not.
    static bool AnyChildLeft()
    {
        int status = 0;
        return ::waitpid(-1, &status, WNOHANG) != -1 || errno != ECHILD;
    }

    TempDir dir;
};

TEST_F(ProgramStartTest, AProgramThatEndsAtOnceWithAFailureOrCannotRunIsTold)
{
    const struct {
        std::string program;
        std::string error; // the beginning of what is told
    } cases[] = {
        {Script("exit4", "exit 4"), "起動してすぐ、終了コード 4 で終了しました。"},
        {"false", "起動してすぐ、終了コード 1 で終了しました。"},
        {Script("killed", "kill -TERM $$"), "起動してすぐ、シグナル 15 ("},
        {dir.path() + "missing", app::textfile::SystemErrorText(ENOENT)},
        {"tomal97-no-such-editor", app::textfile::SystemErrorText(ENOENT)},
        {Script("notexecutable", "exit 0", false), app::textfile::SystemErrorText(EACCES)},
        {dir.path(), app::textfile::SystemErrorText(EACCES)}, // a folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        std::string error;
        EXPECT_FALSE(app::StartProgramWatched(c.program, dir.path() + "file.txt", kAmpleWatchMs, &error));
        EXPECT_TRUE(error.starts_with(c.error)) << error;
        EXPECT_FALSE(AnyChildLeft());
    }
}

TEST_F(ProgramStartTest, AProgramThatEndsWellHasStartedAndGetsTheFileAsItsOneArgument)
{
    const std::string seen = dir.path() + "seen";
    const std::string editor = Script("editor", "printf '%s\\n' \"$#\" \"$1\" \"$0\" > '" + seen + "'");
    const std::string file = dir.path() + "作成 中 'x' \"y\" $HOME;.WRK";
    std::string error;
    pid_t pid = 0;
    EXPECT_TRUE(app::StartProgramWatched(editor, file, kAmpleWatchMs, &error, &pid)) << error;
    EXPECT_GT(pid, 0);
    EXPECT_EQ(ReadBytes(seen), "1\n" + file + "\n" + editor + "\n");
    EXPECT_FALSE(AnyChildLeft());

    // A name is looked up in PATH.
    EXPECT_TRUE(app::StartProgramWatched("true", file, kAmpleWatchMs, &error)) << error;
    EXPECT_FALSE(AnyChildLeft());
}

// An editor still open when the watch is over has started; it is left to
// run on, and is no child of this process (nothing waits for it, no
// zombie stays, it goes on when this process ends).
TEST_F(ProgramStartTest, AProgramStillRunningIsLeftToRunOnItsOwn)
{
    const std::string editor = Script("slow", "sleep 3");
    std::string error;
    pid_t pid = 0;
    ASSERT_TRUE(app::StartProgramWatched(editor, dir.path() + "file.txt", app::kStartWatchMs, &error, &pid)) << error;
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(AnyChildLeft());
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), -1);
    // Unless it ended in the meantime, it still runs, in a session of its own.
    if (::kill(pid, 0) == 0) {
        EXPECT_EQ(::getsid(pid), pid);
        ::kill(pid, SIGTERM);
    }
}

} // namespace
