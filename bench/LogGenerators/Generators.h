#pragma once

#include <string>

// Large logs for the benchmarks, one generator per host program: the raw
// CP932 bytes (CR LF line ends) of a capture holding the given number of
// messages that the host's grammar records.
std::string GenerateMashLog(int messages);    // host 6
std::string GenerateErikaKLog(int messages);  // host 7
