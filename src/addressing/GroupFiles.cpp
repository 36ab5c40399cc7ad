/*
 * Reads and writes the group index and the member files through the app text-file helpers.
 * ReadGroupIndex cuts each index line into a trimmed name (bytes 1 to 40) and a trimmed file name
 * (byte 42 on) and keeps every line's bytes. WriteGroupIndex and WriteMemberFile can take those
 * bytes back so that unchanged lines are written as they were read. Group names are checked
 * against the 40-byte limit before any index write, and member file names are checked before any
 * read or write so that only a plain name inside the member folder is opened.
 */
#include "addressing/GroupFiles.h"

#include "app/Shared.h"
#include "app/Sjis.h"
#include "app/TextFile.h"

namespace addressing {

namespace {

// Whether a member file name from an index names a file of the member
// folder: not empty, no folder of its own, nothing the system cuts short.
bool NamesAFile(const std::string& file)
{
    // For example, "ABC.MGP" passes, while "", "..", "SUB/X.MGP" and a name holding a NUL byte are
    // refused.
    return !file.empty() && file != "." && file != ".." && file.find('/') == std::string::npos &&
           file.find('\0') == std::string::npos;
}

bool NameFits(const std::string& name, std::string* error)
{
    // The length is taken with SjisLength, not size(): 40 passes, and 41 fails and fills error
    // when one is given.
    if (app::SjisLength(name) <= kGroupNameBytes) return true;
    if (error) *error = "group name over 40 bytes: " + name;
    return false;
}

} // namespace

// The padding to 40 plus one blank puts the file name at byte 42, which is kGroupFileColumn, so
// ReadGroupIndex reads it back; name "A" gives "A", 39 blanks, a blank, then the file.
std::string GroupIndexEntry::Line() const { return app::PadRight(name, kGroupNameBytes) + " " + file; }

GroupIndex ReadGroupIndex(const std::string& path, bool skipShortLines)
{
    app::textfile::TextLines text = app::textfile::ReadTextFile(path);
    // Only bytes is moved out of text, so text.lines is still whole for the loop below.
    GroupIndex index{text.exists, text.error, {}, std::move(text.bytes)};
    for (const std::string& line : text.lines) {
        // A line of 41 bytes or fewer can hold no file name; without the skip it still gives an
        // entry, with an empty file name.
        if (skipShortLines && app::SjisLength(line) < kGroupFileColumn) continue;
        // Byte 41, the separating blank, belongs to neither field.
        index.entries.push_back({app::TrimBlanks(app::SjisLeft(line, kGroupNameBytes)),
                                 app::TrimBlanks(app::SjisMid(line, kGroupFileColumn))});
    }
    return index;
}

bool AppendGroupIndex(const std::string& path, const std::string& name, const std::string& baseName, std::string* error)
{
    if (!NameFits(name, error)) return false;
    // Only the name is checked here; ".MGP" is added to the base name as it is given.
    return app::textfile::AppendTextBlock(path, {GroupIndexEntry{name, baseName + ".MGP"}.Line()}, error);
}

bool WriteGroupIndex(const std::string& path, const std::vector<GroupIndexEntry>& entries, std::string* error,
                     const app::textfile::LineBytes* read)
{
    std::vector<std::string> lines;
    for (const GroupIndexEntry& entry : entries) {
        // A single over-long name stops the write before the file is touched.
        if (!NameFits(entry.name, error)) return false;
        lines.push_back(entry.Line());
    }
    return read ? app::textfile::RewriteTextFile(path, lines, *read, error)
                : app::textfile::RewriteTextFile(path, lines, error);
}

// The folder hangs off the program folder, not off a network, so the member files of every
// network's index share it.
std::string MemberFolder(const app::Shared& shared) { return shared.programFolder + "TMNETSET/MAIL/"; }

bool WriteMemberFile(const std::string& folder, const std::string& file, const std::vector<std::string>& ids,
                     std::string* error, const app::textfile::LineBytes* read)
{
    if (!NamesAFile(file)) {
        if (error) *error = "not a member file name: " + file;
        return false;
    }
    // The name is checked first, so a refused name creates no folder.
    if (!app::textfile::MakeDir(folder)) {
        if (error) *error = "cannot create the folder " + folder;
        return false;
    }
    return read ? app::textfile::RewriteTextFile(folder + file, ids, *read, error)
                : app::textfile::RewriteTextFile(folder + file, ids, error);
}

MemberFile ReadMemberFile(const std::string& folder, const std::string& file)
{
    // A refused name comes back as a default MemberFile, with exists false, so callers report it
    // as a missing file.
    if (!NamesAFile(file)) return {};
    app::textfile::TextLines text = app::textfile::ReadTextFile(folder + file);
    return {text.exists, std::move(text.error), std::move(text.lines), std::move(text.bytes)};
}

} // namespace addressing
