#pragma once

// What the fuzz targets share: the process's temporary folder, the
// "--host=N" argument and their checks.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <signal.h>
#include <unistd.h>

#include "app/HostType.h"
#include "ui/Cp932.h"

namespace fuzz {

// A fuzzer stopped by a crash leaves its folder behind: the folders of
// processes that have ended are removed when the next one starts.
inline void RemoveStaleFolders(const std::filesystem::path& base, const std::string& prefix)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (*end != '\0' || pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::filesystem::remove_all(entry.path(), ec);
    }
}

// A new folder named prefix and the process id, ending in "/"; in memory
// where the system has a folder for it, as the targets write files for
// every input and syncing them to a disk would take most of the time.
inline std::string MakeTempFolder(const std::string& prefix)
{
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    RemoveStaleFolders(base, prefix);
    const std::filesystem::path folder = base / (prefix + std::to_string(::getpid()));
    std::filesystem::remove_all(folder, ec);
    if (!std::filesystem::create_directory(folder, ec)) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        std::abort();
    }
    return folder.string() + "/";
}

// The host of a "--host=N" argument (N from 0 to 7), if one is given; a
// wrong N ends the process.
inline std::optional<app::HostType> OnlyHost(int argc, char** argv)
{
    std::optional<app::HostType> only;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--host=", 7) != 0) continue;
        char* end = nullptr;
        const long host = std::strtol(arg + 7, &end, 10);
        only = *end == '\0' && host >= 0 && host <= 7 ? app::HostFromNumber(static_cast<int>(host)) : std::nullopt;
        if (!only) {
            std::fprintf(stderr, "--host takes a host number from 0 to 7: %s\n", arg);
            std::exit(2);
        }
    }
    return only;
}

// The kind of file a "--file=NAME" argument names, from the target's
// table of arguments and kinds; without one the process ends, saying what
// the target needs.
template <class Kind>
Kind FileKind(int argc, char** argv, std::initializer_list<std::pair<const char*, Kind>> kinds, Kind none,
              const char* needs)
{
    Kind kind = none;
    for (int i = 1; i < argc; ++i)
        for (const auto& [arg, k] : kinds)
            if (std::strcmp(argv[i], arg) == 0) kind = k;
    if (kind == none) {
        std::fprintf(stderr, "%s\n", needs);
        std::exit(2);
    }
    return kind;
}

// Ends the process, naming what broke, unless the check holds.
inline void Require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// Writes bytes as the file at path (its folder made first), or ends the
// process.
inline void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(out), "a file can be written");
}

// The bytes of the file at path; none when it cannot be read.
inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether a text holds a byte that begins no CP932 character (kept as it
// was read).
inline bool HasLoneByte(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();)
        if (ui::cp932::IsPreservedByte(ui::cp932::NextCodePoint(text, i))) return true;
    return false;
}

} // namespace fuzz
