/*
 * Reads and writes the state file, which keeps one record per upload file with its mark and its
 * identity on disk. ReadStates treats a missing, unreadable or malformed state file as an empty
 * list, so a lookup finds nothing and a new record starts a fresh list. RecordUploadFileState
 * reads every record, adds, replaces or drops the one for the path, and rewrites the whole file
 * only when something changed. Only one length is stored; parsing takes the identity's size from
 * the mark's size.
 */
#include "writer/UploadFileState.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>

#include "app/Application.h"
#include "app/RecordText.h"
#include "app/TextFile.h"

namespace writer {
namespace {

// A file whose first line is not this header parses as nothing.
constexpr std::string_view kHeader = "TOMAL97 UPLOAD FILE STATE 1";

std::vector<UploadFileState> ReadStates(const std::string& statePath)
{
    std::string bytes;
    if (!app::textfile::FileExists(statePath) || !app::textfile::ReadFileBytes(statePath, bytes)) return {};
    return ParseUploadFileStates(bytes).value_or(std::vector<UploadFileState>{});
}

std::string StatePathOf(app::Application& app)
{
    return UploadFileStatePath(app::textfile::FolderPath(app.ProgramFolder()));
}

} // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    struct stat st;
    // A failed stat or a path that is not a regular file, such as a folder, gives nothing. st_mtim
    // carries the modification time to the nanosecond.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), st.st_size,
                        st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

std::string UploadFileStatePath(const std::string& programFolder) { return programFolder + app::kUploadStatesName; }

std::string SerializeUploadFileStates(const std::vector<UploadFileState>& states)
{
    std::string out;
    out.append(kHeader).append("\r\n");
    for (const UploadFileState& s : states) {
        // Fields are separated by single blanks; the path is escaped so a blank in it cannot split
        // a field.
        out.append(app::record::Escape(s.path)).append(" ").append(std::to_string(s.mark.size));
        out.append(" ").append(app::record::HexField(s.mark.checksum));
        out.append(" ").append(std::to_string(s.identity.device)).append(" ").append(std::to_string(s.identity.inode));
        out.append(" ").append(std::to_string(s.identity.seconds));
        out.append(" ").append(std::to_string(s.identity.nanoseconds)).append("\r\n");
    }
    out.append("END\r\n");
    return out;
}

std::optional<std::vector<UploadFileState>> ParseUploadFileStates(std::string_view bytes)
{
    const std::optional<std::vector<std::string_view>> body = app::record::Body(bytes, kHeader);
    if (!body) return std::nullopt;
    std::vector<UploadFileState> states;
    std::set<std::string> paths;
    for (const std::string_view line : *body) {
        const std::vector<std::string_view> f = app::record::Fields(line);
        // Each record must have exactly seven fields.
        if (f.size() != 7) return std::nullopt;
        std::optional<std::string> path = app::record::Unescape(f[0]);
        const std::optional<std::int64_t> size = app::record::ParseLength(f[1]);
        const std::optional<std::uint64_t> checksum = app::record::ParseHexField(f[2]);
        const std::optional<std::uint64_t> device = app::record::ParseUnsigned(f[3]);
        const std::optional<std::uint64_t> inode = app::record::ParseUnsigned(f[4]);
        const std::optional<std::int64_t> seconds = app::record::ParseLength(f[5]);
        const std::optional<std::int64_t> nanoseconds = app::record::ParseLength(f[6]);
        // One bad field, an empty path, nanoseconds of 1000000000 or more, or a path seen twice
        // rejects the whole file, not just that line.
        if (!path || path->empty() || !size || !checksum || !device || !inode || !seconds || !nanoseconds ||
            *nanoseconds >= 1'000'000'000 || !paths.insert(*path).second)
            return std::nullopt;
        // The identity's size is the mark's size; recording only happens when the two match.
        states.push_back(UploadFileState{std::move(*path), UploadFileMark{*size, *checksum},
                                         FileIdentity{*device, *inode, *size, *seconds, *nanoseconds}});
    }
    return states;
}

std::optional<UploadFileState> RecordedUploadFileState(app::Application& app, const std::string& path)
{
    // Takes the first match; parsing allows at most one record per path.
    for (UploadFileState& s : ReadStates(StatePathOf(app)))
        if (s.path == path) return std::move(s);
    return std::nullopt;
}

void RecordUploadFileState(app::Application& app, const std::string& path, const UploadFileMark& mark)
{
    const std::string statePath = StatePathOf(app);
    std::vector<UploadFileState> states = ReadStates(statePath);
    const auto old =
        std::find_if(states.begin(), states.end(), [&](const UploadFileState& s) { return s.path == path; });
    const std::optional<FileIdentity> identity = IdentityOf(path);
    // A record is made only when the file exists, its size equals the mark's size and its seconds
    // are not negative. Otherwise an old record is removed, or, if there is none, nothing is
    // written.
    if (identity && identity->size == mark.size && identity->seconds >= 0) {
        const UploadFileState now{path, mark, *identity};
        if (old == states.end()) states.push_back(now);
        else if (*old == now) return;
        else *old = now;
    } else if (old != states.end()) {
        states.erase(old);
    } else {
        return;
    }
    // No error is collected, so a failed rewrite only loses this record.
    app::textfile::RewriteBytesUnsynced(statePath, SerializeUploadFileStates(states), nullptr, app.writeStep);
}

} // namespace writer
