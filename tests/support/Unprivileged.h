#pragma once

#include <functional>
#include <optional>
#include <string>

// Runs body in a child process as a user whom the permissions of a file or
// folder stop: the tests' own user, or, when the tests run as root (whom
// no permission stops), the unprivileged "nobody" (uid and gid 65534).
// What body returns comes back; nothing when the child could not run it. A
// test failure in the child fails the test.
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& body);
