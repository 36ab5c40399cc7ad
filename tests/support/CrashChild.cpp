/*
 * Runs test code in a forked child and stops it at the k-th write step, as if the program had
 * crashed there. RunUntilStep hands the body a step callback; the callback sends the k-th step's
 * text to the parent through a pipe and ends the child with a distinct exit code. The parent reads
 * that text and checks how the child exited. StartUntilStep builds and starts an Application
 * inside that child. AnsweringPlatform records each message box.
 */
#include "support/CrashChild.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>

#include "Subsystems.h"
#include "app/Application.h"

namespace {

// Exit codes telling the parent whether the child stopped at step k, finished the body, or
// finished with a failed expectation.
constexpr int kCrashed = 71;
constexpr int kFinished = 72;
constexpr int kFailed = 73;

} // namespace

CrashOutcome RunUntilStep(int k, const std::function<void(app::textfile::WriteStep)>& body)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        int passed = 0;
        body([&](std::string_view step) {
            // With k = 3, the first two steps return and the third is reported. A k of 1 or less
            // stops at the first step.
            if (++passed < k) return;
            [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], step.data(), step.size());
            ::_exit(kCrashed);
        });
        ::_exit(::testing::Test::HasFailure() ? kFailed : kFinished);
    }
    ::close(pipeFds[1]);
    CrashOutcome outcome;
    char buffer[512];
    // Reads until end of file, which comes once the child exits. The step text stays empty if the
    // child finished.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        outcome.step.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the child died otherwise, status " << status;
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == kFailed) << "the child failed (its output above)";
    outcome.crashed = WIFEXITED(status) && WEXITSTATUS(status) == kCrashed;
    EXPECT_TRUE(outcome.crashed || (WIFEXITED(status) && WEXITSTATUS(status) == kFinished)) << status;
    return outcome;
}

int AnsweringPlatform::MsgBox(const std::string& prompt, int style, const std::string& title)
{
    messages.push_back({prompt, style, title});
    // The low three bits pick the button set. Yes/no prompts are answered yes, and every other
    // prompt is answered ok.
    return (style & 7) == ui::kMbYesNo ? ui::kAnswerYes : ui::kAnswerOk;
}

CrashOutcome StartUntilStep(int k, ScriptedPlatform& platform, const std::string& programFolder,
                            const std::function<void()>& prepare)
{
    return RunUntilStep(k, [&](app::textfile::WriteStep step) {
        // This runs in the child, so the prepared state and the application end with it.
        if (prepare) prepare();
        auto program = std::make_unique<app::Application>(platform, programFolder);
        InstallSubsystems(*program);
        program->writeStep = std::move(step);
        program->Start();
    });
}
