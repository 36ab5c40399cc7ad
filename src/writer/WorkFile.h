#pragma once

#include <string>
#include <utility>

// The work file "TOMAL97.WRK": a scratch copy of the answered message that
// lives only inside one writer's run.
namespace writer {

// Removes the work file when the scope ends, whichever way the run ends;
// so one an earlier run left behind when it was killed goes too. The
// response, the reply on another board and the mail reply each hold one.
class WorkFileScope {
public:
    explicit WorkFileScope(std::string path) : path_(std::move(path)) {}
    ~WorkFileScope();
    WorkFileScope(const WorkFileScope&) = delete;
    WorkFileScope& operator=(const WorkFileScope&) = delete;

private:
    std::string path_;
};

} // namespace writer
