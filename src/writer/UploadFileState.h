#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppendJournal.h"

namespace app {
class Application;
} // namespace app

// The upload file as the program left it. After each write of its own
// (an append of a hand-over, a file turned back into Shift-JIS) the program
// records the file's length and checksum with its identity on disk in
// "TOMAL97.UPS" in the program folder, a line per upload file. A file that
// stands as recorded is the program's own work: it is never decoded anew,
// refused or rewritten, and while its identity is the recorded one it is
// not even read.
namespace writer {

// An upload file's length and the checksum (app::Checksum) of all its
// bytes; an absent file is no bytes.
struct UploadFileMark {
    std::int64_t size = 0;
    std::uint64_t checksum = app::kChecksumStart;
    bool operator==(const UploadFileMark&) const = default;
};

// A file as the system sees it without reading it: a write changes its
// size or its modification time (kept to the nanosecond), a file saved anew
// under the name has another inode.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t seconds = 0; // modification time
    std::int64_t nanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};
// The identity of the regular file at path; nothing when there is none.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// What is recorded of one upload file.
struct UploadFileState {
    std::string path;
    UploadFileMark mark;
    FileIdentity identity;
    bool operator==(const UploadFileState&) const = default;
};

// "TOMAL97.UPS" in the program folder (which ends with "/").
std::string UploadFileStatePath(const std::string& programFolder);

// The file's bytes: "TOMAL97 UPLOAD FILE STATE 1", a line per upload file
// (its path with every byte outside printable ASCII, the blank and "%" as
// %XX; its length; the checksum in 16 capital hexadecimal digits; device,
// inode, modification time in seconds and nanoseconds, all decimal; one
// blank between), "END"; every line ended by CR LF.
std::string SerializeUploadFileStates(const std::vector<UploadFileState>& states);
// The states such bytes record; nothing for bytes of any other form (a
// path twice among them too).
std::optional<std::vector<UploadFileState>> ParseUploadFileStates(std::string_view bytes);

// What the program folder records of the upload file at path; nothing when
// the state file is missing, unreadable or not as the program writes it, or
// does not name the path.
std::optional<UploadFileState> RecordedUploadFileState(app::Application& app, const std::string& path);

// Records that the program has just written the upload file at path and
// left it as mark tells (its identity is read from the file). A file whose
// length is not mark's, or that is gone, is forgotten instead: the next
// hand-over reads it. The state file is rewritten through a temporary file
// and a rename; when that fails the record is only missed. It is not
// synced: it counts only while the file's identity is the recorded one, so
// a record a power cut lost or left stale costs a read of the file, as a
// missed one does.
void RecordUploadFileState(app::Application& app, const std::string& path, const UploadFileMark& mark);

} // namespace writer
