#include "app/KeptFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string_view>

#include "app/InstanceLock.h"
#include "app/Shared.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The folders of the program folder that hold its files alone, and the one
// that holds the cut files (one folder per network, a ".LOG" file per
// board; what else a user puts there, as a mark file or a title list of
// cut files read as logs, is the user's).
constexpr std::array<std::string_view, 2> kProgramFolders{"TMNETSET", "WRKKEEP"};
constexpr std::string_view kCutFolder = "LOGCUT";
constexpr std::string_view kCutFileEnd = ".LOG";
// The journal set aside, under this name and a number.
constexpr std::string_view kJournalSetAside = "TOMAL97.JNL.BAD";

// The names of the program's files in its folder itself.
std::vector<std::string> TopNames()
{
    const std::string none;
    return {"TOMAL97.NDB",
            "TOMAL97.WRK",
            fs::path(CompositionFileIn(none)).filename().string(),
            kCompositionRecordName,
            kUploadStatesName,
            fs::path(AppendJournal::PathIn(none)).filename().string(),
            fs::path(InstanceLock::PathIn(none)).filename().string()};
}

bool IsTopName(std::string_view name)
{
    static const std::vector<std::string> names = TopNames();
    return name.starts_with(kJournalSetAside) || std::find(names.begin(), names.end(), name) != names.end();
}

std::string Slashed(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + "/";
}

// Where the name stands, absolute, "." and ".." taken lexically.
std::string Absolute(const std::string& name)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(name, ec);
    return (ec ? fs::path(name) : absolute).lexically_normal().string();
}

// Where a name leads now (RealPath), and what stands there: for a file or
// folder that is there, the system's own name of it, asked of a handle
// that reaches it (a few calls, whatever the depth of the path); else the
// path resolved part by part.
struct Resolved {
    std::string place;
    std::optional<FileId> identity;
    std::uint64_t links = 0;
};

Resolved Resolve(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0) return {RealPath(path), std::nullopt, 0};
    struct stat st;
    std::array<char, 4096> name{};
    const bool known = ::fstat(fd, &st) == 0;
    const ssize_t n =
        known ? ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), name.data(), name.size()) : -1;
    ::close(fd);
    if (!known) return {RealPath(path), std::nullopt, 0};
    const std::string_view told(name.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
    const bool usable =
        n > 0 && static_cast<std::size_t>(n) < name.size() && told.front() == '/' && !told.ends_with(" (deleted)");
    return {usable ? std::string(told) : RealPath(path), FileIdOf(st), static_cast<std::uint64_t>(st.st_nlink)};
}

// Whether the file named `rel` in the program folder is one of the
// program's files; *cutFile set when it is a cut file.
bool KeptName(std::string_view rel, bool* cutFile)
{
    *cutFile = false;
    const std::size_t slash = rel.find('/');
    if (slash == std::string_view::npos) return IsTopName(rel);
    const std::string_view first = rel.substr(0, slash);
    if (std::find(kProgramFolders.begin(), kProgramFolders.end(), first) != kProgramFolders.end()) return true;
    if (first != kCutFolder) return false;
    // "LOGCUT/<network>/<board>.LOG"
    const std::string_view rest = rel.substr(slash + 1);
    const std::size_t inner = rest.find('/');
    if (inner == 0 || inner == std::string_view::npos || rest.find('/', inner + 1) != std::string_view::npos)
        return false;
    const std::string_view file = rest.substr(inner + 1);
    *cutFile = file.size() > kCutFileEnd.size() && file.ends_with(kCutFileEnd);
    return *cutFile;
}

using IdentityKey = std::pair<std::uint64_t, std::uint64_t>;

IdentityKey KeyOf(const FileId& id) { return {id.device, id.inode}; }

} // namespace

std::string KeptFile::Reason(const std::string& name, const std::string& named) const
{
    const char* what = log ? "開いているログ" : "このプログラムが使うファイル";
    if (sameFile) return named + "は、" + what + "「" + path + "」と同じファイルのため";
    if (Absolute(name) != Absolute(path)) return named + "は、" + what + "「" + path + "」を指しているため";
    return named + "は、" + what + "のため";
}

KeptFiles::KeptFiles(const std::string& programFolder, const std::vector<std::string>& logs)
    : folder_(programFolder.empty() ? std::string() : Slashed(programFolder)),
      realFolder_(folder_.empty() ? std::string() : Slashed(Resolve(folder_).place))
{
    for (const std::string& log : logs) AlsoKeep(log);
}

void KeptFiles::AlsoKeep(const std::string& log)
{
    if (log.empty() || std::any_of(logs_.begin(), logs_.end(), [&](const Log& l) { return l.path == log; })) return;
    Resolved resolved = Resolve(log);
    logs_.push_back({log, std::move(resolved.place), resolved.identity});
}

void KeptFiles::CutInto(const std::string& folder)
{
    cutFolder_ = Slashed(Resolve(folder).place);
    cutFolderAs_ = Slashed(Absolute(folder));
}

void KeptFiles::Walk(const Visit& visit) const
{
    if (folder_.empty()) return;
    // The folders walked, where they lead: a link back to one of them is
    // not walked again.
    std::set<std::string> walked{realFolder_};
    // The entries of the folder named `rel` ("" for the program folder, else
    // ending in "/"), and of its folders `levels` deep (-1: all).
    const std::function<void(const std::string&, int)> list = [&](const std::string& rel, int levels) {
        std::error_code ec;
        for (fs::directory_iterator it(folder_ + rel, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::error_code inner;
            const bool link = it->is_symlink(inner);
            const bool folder = it->is_directory(inner);
            visit(rel + name, link, folder);
            if (!folder || levels == 0) continue;
            int below = levels - 1;
            if (rel.empty()) {
                // The program folder's own folders: the cut folder holds a
                // folder of cut files per network.
                const bool own =
                    std::find(kProgramFolders.begin(), kProgramFolders.end(), name) != kProgramFolders.end();
                if (!own && name != kCutFolder) continue;
                below = own ? -1 : 1;
            }
            if (walked.insert(Slashed(Resolve(folder_ + rel + name).place)).second) list(rel + name + "/", below);
        }
    };
    list("", 1);
}

const std::vector<KeptFiles::Away>& KeptFiles::Aways() const
{
    if (aways_) return *aways_;
    aways_.emplace();
    Walk([&](const std::string& rel, bool link, bool folder) {
        if (!link) return;
        const std::string place = Resolve(folder_ + rel).place;
        aways_->push_back(folder ? Away{Slashed(place), rel + "/"} : Away{place, rel});
    });
    return *aways_;
}

std::optional<KeptFile> KeptFiles::ProgramFile(TakenAs as, const std::string& name, const std::string& reached,
                                               const std::string& rel, std::string* ownNamed) const
{
    bool cutFile = false;
    if (!KeptName(rel, &cutFile)) return std::nullopt;
    std::string named = folder_ + rel;
    if (as == TakenAs::CutFile && cutFile && CutsOwn(name, reached, named)) {
        *ownNamed = std::move(named);
        return std::nullopt;
    }
    return KeptFile{std::move(named), false, false};
}

bool KeptFiles::CutsOwn(const std::string& name, const std::string& reached, const std::string& named) const
{
    const fs::path file = fs::path(name).filename();
    if (fs::path(named).filename() != file) return false;
    // Where the name leads in the cut folder, or the cut folder's file of
    // that name, which may lead out of it.
    const fs::path place(reached);
    const std::string folder = cutFolder_ ? *cutFolder_ : Slashed(RealPath(fs::path(name).parent_path().string()));
    if (place.filename() == file && Slashed(place.parent_path().string()) == folder) return true;
    const std::string namedIn = Slashed(Absolute(fs::path(named).parent_path().string()));
    return namedIn == (cutFolderAs_ ? *cutFolderAs_ : Slashed(Absolute(fs::path(name).parent_path().string())));
}

const std::map<std::pair<std::uint64_t, std::uint64_t>, std::string>& KeptFiles::Identities() const
{
    if (identities_) return *identities_;
    identities_.emplace();
    auto& ids = *identities_;
    Walk([&](const std::string& rel, bool, bool folder) {
        bool cutFile = false;
        if (folder || !KeptName(rel, &cutFile)) return;
        const std::string path = folder_ + rel;
        struct stat st;
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ids.emplace(KeyOf(FileIdOf(st)), path);
    });
    return ids;
}

std::optional<KeptFile> KeptFiles::Which(TakenAs as, const std::string& name, const std::string& reached,
                                         const std::optional<FileId>& identity, std::uint64_t links) const
{
    for (const Log& log : logs_) {
        if (reached == log.real) return KeptFile{log.path, true, false};
        if (identity && log.identity == identity) return KeptFile{log.path, true, true};
    }
    // The program's file the place is: in the program folder, or where a
    // link among its folders and files leads.
    std::string own;
    if (!realFolder_.empty() && reached.starts_with(realFolder_))
        if (auto found = ProgramFile(as, name, reached, reached.substr(realFolder_.size()), &own)) return found;
    if (!folder_.empty()) {
        for (const Away& away : Aways()) {
            const bool there = away.rel.ends_with('/') ? reached.starts_with(away.place) : reached == away.place;
            if (!there) continue;
            if (auto found = ProgramFile(as, name, reached, away.rel + reached.substr(away.place.size()), &own))
                return found;
        }
    }
    // A file of one name is where that name leads; one of several names may
    // be a kept file under another.
    if (!identity || links < 2) return std::nullopt;
    const auto& ids = Identities();
    const auto found = ids.find(KeyOf(*identity));
    if (found == ids.end() || found->second == own) return std::nullopt;
    return KeptFile{found->second, false, true};
}

std::optional<KeptFile> KeptFiles::Which(TakenAs as, const std::string& name) const { return Judge(as, name).kept; }

KeptFiles::Judged KeptFiles::Judge(TakenAs as, const std::string& name) const
{
    Resolved resolved = Resolve(name);
    struct stat st;
    Judged judged;
    judged.link = ::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    judged.kept = Which(as, name, resolved.place, resolved.identity, resolved.links);
    judged.file = std::move(resolved.place);
    return judged;
}

std::vector<std::string> OpenLogs(const Shared& shared)
{
    std::vector<std::string> logs;
    if (shared.searchViewerOpen != 1) {
        if (shared.logLoaded == 1) logs.push_back(shared.logPath);
        return logs;
    }
    std::set<std::string> seen;
    for (const Message& message : shared.messages)
        if (!message.srcFile.empty() && seen.insert(message.srcFile).second) logs.push_back(message.srcFile);
    return logs;
}

KeptFiles KeptFilesOf(const Shared& shared) { return KeptFiles(shared.programFolder, OpenLogs(shared)); }

} // namespace app
