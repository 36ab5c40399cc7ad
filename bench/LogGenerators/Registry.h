#pragma once

#include <string>
#include <vector>

// The hosts whose log generator is part of the benchmarks.
struct LogGenerator {
    int host;         // gHostType
    const char* name; // in benchmark names
    std::string (*generate)(int messages);
};

const std::vector<LogGenerator>& LogGenerators();
