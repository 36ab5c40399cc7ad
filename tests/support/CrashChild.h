#pragma once

#include <functional>
#include <string>

#include "app/TextFile.h"
#include "support/ScriptedPlatform.h"

// A child process killed, as a crash would, at a chosen step of the writes
// it makes: the crash tests of the hand-over, the log cutter and the mark
// file run an operation so, then start the program again over what the
// child left and check every file.

// What a child that ran an operation until step k says of it.
struct CrashOutcome {
    bool crashed = false;
    std::string step; // where it ended ("" when it finished)
};

// Runs body in a child process, handing it the probe to set in the
// program's writes; the child ends (_exit, nothing cleaned up) when the
// probe is called for the k-th time (counted from 1), or when body returns.
// A test failure in the child fails the test.
CrashOutcome RunUntilStep(int k, const std::function<void(app::textfile::WriteStep)>& body);

// Starts the program over programFolder in a child killed at the k-th step
// of its writes (the settling of what an earlier crash left); prepare runs
// in the child first (answers queued there stay out of the parent's script).
CrashOutcome StartUntilStep(int k, ScriptedPlatform& platform, const std::string& programFolder,
                            const std::function<void()>& prepare = {});

// A user who answers Yes to every question and OK to everything else, and
// remembers what was said: a crash test does not know beforehand what a
// start after a kill has to tell.
class AnsweringPlatform : public ScriptedPlatform {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
};
