#pragma once

#include <string>

// Large logs for the benchmarks, one generator per host: a log of the
// given number of messages (several MB for 4,000), written the way the
// host writes it, as raw CP932 bytes with CR LF line ends.
std::string GenerateBigModelLog(int messages);
std::string GeneratePidiusLog(int messages);
std::string GenerateKtbbsLog(int messages);
std::string GenerateRtbbsLog(int messages);
std::string GenerateVsLog(int messages);
std::string GenerateNiftyLog(int messages);
std::string GenerateMashLog(int messages);
std::string GenerateErikaKLog(int messages);

// A KTBBS log whose board messages form reply chains and threads.
std::string GenerateKtbbsThreadLog(int messages);
