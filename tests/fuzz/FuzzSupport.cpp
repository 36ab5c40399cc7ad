/*
 * Makes the per-process scratch folder for fuzz inputs and writes input bytes into it. The folder
 * goes in /dev/shm when it is a writable folder, otherwise in the system temporary folder, after
 * folders left by ended processes are cleared; any failure to create or write aborts.
 */
#include "FuzzSupport.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <signal.h>
#include <unistd.h>

namespace {

constexpr const char* kFolderPrefix = "tomal97-fuzz-";

void RemoveStaleFolders(const std::filesystem::path& base)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kFolderPrefix)) continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + std::strlen(kFolderPrefix), &end, 10);
        // Skips names whose suffix is not only digits or is not positive; signal 0 only probes,
        // and only ESRCH proves the process gone, so "tomal97-fuzz-123" is removed once process
        // 123 has ended.
        if (*end != '\0' || pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::filesystem::remove_all(entry.path(), ec);
    }
}

} // namespace

std::string MakeFuzzFolder()
{
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    RemoveStaleFolders(base);
    const std::filesystem::path folder = base / (kFolderPrefix + std::to_string(::getpid()));
    // The own pid is alive, so this clears what an earlier process with the same pid left.
    std::filesystem::remove_all(folder, ec);
    if (!std::filesystem::create_directory(folder, ec)) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        std::abort();
    }
    // The trailing "/" lets callers append file names directly.
    return folder.string() + "/";
}

void WriteFuzzFile(const std::string& path, const uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A failed open sets the stream's failbit too, so this one check covers opening and writing.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}
