#pragma once

#include <string>
#include <vector>

#include "app/HostType.h"

// The hosts whose log generator is part of the benchmarks.
struct LogGenerator {
    app::HostType host;
    const char* name; // in benchmark names
    std::string (*generate)(int messages);
};

const std::vector<LogGenerator>& LogGenerators();
