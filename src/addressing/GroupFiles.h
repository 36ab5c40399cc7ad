#pragma once

#include <string>
#include <vector>

#include "app/TextFile.h"

namespace app {
struct Shared;
} // namespace app

// The broadcast mail groups of a network:
//   group index (".DOH" in TMNETSET), one line per group:
//     bytes 1-40   the group name, padded with blanks to 40 bytes
//     byte 41      a blank
//     byte 42 on   the member file name (base name & ".MGP", no folder)
//   member files (".MGP" in TMNETSET/MAIL, a folder all networks share):
//     one member ID per line, as the writer's list holds it.
// CP932 text with CR LF. Readers trim the name and the file name of blanks;
// member lines are taken as they stand. Names need not be unique, nor file
// names; no operation deletes a member file.
namespace addressing {

inline constexpr int kGroupNameBytes = 40;
inline constexpr int kGroupFileColumn = 42;

// One line of the group index.
struct GroupIndexEntry {
    std::string name;
    std::string file; // base name & ".MGP"

    // The line to write: the name padded to 40 bytes, a blank, the file.
    std::string Line() const;
    bool operator==(const GroupIndexEntry&) const = default;
};

struct GroupIndex {
    bool exists = false;
    std::string error; // why an existing index could not be read, else ""
    std::vector<GroupIndexEntry> entries;
    app::textfile::LineBytes bytes; // every line's bytes, for WriteGroupIndex
};

// Reads the index at path. With skipShortLines a line of 41 bytes or fewer
// (an empty one too) gives no entry (the recipient dialog); without it every
// line gives one, with an empty file name or empty fields (the maintenance).
GroupIndex ReadGroupIndex(const std::string& path, bool skipShortLines);
// Adds the entry of a new group at the end of the index (created when
// missing), in one write.
bool AppendGroupIndex(const std::string& path, const std::string& name, const std::string& baseName,
                      std::string* error = nullptr);
// Replaces the index with one line per entry, in order. Atomic. With the
// bytes of the index as the entries were read from it, a line left as it
// was goes back byte for byte.
bool WriteGroupIndex(const std::string& path, const std::vector<GroupIndexEntry>& entries, std::string* error = nullptr,
                     const app::textfile::LineBytes* read = nullptr);

// The folder of the member files, with its trailing "/".
std::string MemberFolder(const app::Shared& shared);

// Replaces (or creates) the member file of that name in the member folder,
// one line per ID in order; the folder is made when missing. Atomic. A name
// with a folder in it ("/") is refused: the index names files of the
// member folder only. With the bytes of the file as the IDs were read from
// it, a line left as it was goes back byte for byte.
bool WriteMemberFile(const std::string& folder, const std::string& file, const std::vector<std::string>& ids,
                     std::string* error = nullptr, const app::textfile::LineBytes* read = nullptr);

// A member file as read: every line unchanged, empty ones included.
struct MemberFile {
    bool exists = false;
    std::string error;
    std::vector<std::string> lines;
    app::textfile::LineBytes bytes;
};
// The member file of that name in the member folder. An empty name, or
// one with a folder in it, names no file.
MemberFile ReadMemberFile(const std::string& folder, const std::string& file);

} // namespace addressing
