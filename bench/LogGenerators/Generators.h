#pragma once

#include <string>

// Large logs for the benchmarks, as each host program writes them: the raw
// CP932 bytes with CR LF line ends, holding exactly `messages` messages
// that the host's grammar records.
std::string GeneratePidiusLog(int messages);
std::string GenerateNiftyLog(int messages);
