#pragma once

#include <string>

// Large logs for the benchmarks, one generator per host program: the raw
// CP932 bytes (CR LF line ends) of a capture holding the given number of
// messages, as the host writes it.
std::string GeneratePidiusLog(int messages);
std::string GenerateKtbbsLog(int messages);
std::string GenerateRtbbsLog(int messages);
std::string GenerateVsLog(int messages);
std::string GenerateNiftyLog(int messages);
