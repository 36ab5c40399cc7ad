#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "support/QuietPlatform.h"

// What the fuzz targets share besides the quiet platform.

// A folder of this process's own, ending in "/": in memory where the system
// has a folder for it (every read rewrites files, and syncing them to a
// disk would take most of the time). The folders of fuzzers that have ended
// (a crash leaves its folder behind) are removed first.
std::string MakeFuzzFolder();

// Writes the bytes to a file, or aborts.
void WriteFuzzFile(const std::string& path, const uint8_t* data, std::size_t size);
