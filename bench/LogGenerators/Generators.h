#pragma once

#include <string>

// Large logs for the benchmarks, one generator per host program: the raw
// CP932 bytes (CR LF line ends) of a capture holding the given number of
// messages, as the host writes it.
std::string GeneratePidiusLog(int messages);   // host 1
std::string GenerateKtbbsLog(int messages);    // host 2
std::string GenerateRtbbsLog(int messages);    // host 3
std::string GenerateVsLog(int messages);       // host 4
std::string GenerateNiftyLog(int messages);    // host 5
std::string GenerateMashLog(int messages);     // host 6
std::string GenerateErikaKLog(int messages);   // host 7
