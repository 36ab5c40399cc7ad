#pragma once

#include <sys/types.h>

#include <string>

namespace app {

// How long a started program is watched for an end that shows it failed
// (a desktop opener with nothing to hand the file to ends at once).
inline constexpr int kStartWatchMs = 1000;

// Starts program (a path, or a name looked up in PATH) with argument as its
// one argument, without a shell, and watches it for up to watchMs: a
// program that ends within them with a status other than 0 or by a
// signal, or that cannot be run at all, has failed (false, with the reason
// in error). One that ended with status 0 or still runs has started (true;
// its process id in started). A program still running is left to run on
// its own: it is not a child of this process, so nothing waits for it, it
// leaves no zombie, and it goes on after this program ends.
bool StartProgramWatched(const std::string& program, const std::string& argument, int watchMs, std::string* error,
                         pid_t* started = nullptr);

} // namespace app
