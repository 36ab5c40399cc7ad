#include "addressing/GroupFiles.h"

#include "app/Shared.h"
#include "app/Sjis.h"
#include "app/TextFile.h"

namespace addressing {

namespace {

// The decoded lines of a file; exists false and no lines when it is missing.
void ReadLines(const std::string& path, bool& exists, std::string& error, std::vector<std::string>& lines)
{
    exists = textfile::FileExists(path);
    if (!exists) return;
    textfile::LineReader reader;
    if (!reader.Open(path)) {
        error = reader.error();
        return;
    }
    std::string_view raw;
    std::int64_t offset;
    while (reader.Next(raw, offset)) lines.push_back(SJIS_CONV(raw, kSjisToText));
    if (!reader.ok()) {
        error = reader.error();
        lines.clear();
    }
}

bool NameFits(const std::string& name, std::string* error)
{
    if (SJIS_LEN(name) <= kGroupNameBytes) return true;
    if (error) *error = "group name over 40 bytes: " + name;
    return false;
}

} // namespace

std::string GroupIndexEntry::Line() const { return PadRight(name, kGroupNameBytes) + " " + file; }

GroupIndex GROUP_INDEX_READ(const std::string& path, bool skipShortLines)
{
    GroupIndex index;
    std::vector<std::string> lines;
    ReadLines(path, index.exists, index.error, lines);
    for (const std::string& line : lines) {
        if (skipShortLines && SJIS_LEN(line) < kGroupFileColumn) continue;
        index.entries.push_back(
            {TrimBlanks(SJIS_LEFT(line, kGroupNameBytes)), TrimBlanks(SJIS_MID(line, kGroupFileColumn))});
    }
    return index;
}

bool GROUP_INDEX_APPEND(const std::string& path, const std::string& name, const std::string& baseName,
                        std::string* error)
{
    if (!NameFits(name, error)) return false;
    return textfile::AppendTextBlock(path, {GroupIndexEntry{name, baseName + ".MGP"}.Line()}, error);
}

bool GROUP_INDEX_WRITE(const std::string& path, const std::vector<GroupIndexEntry>& entries, std::string* error)
{
    std::vector<std::string> lines;
    for (const GroupIndexEntry& entry : entries) {
        if (!NameFits(entry.name, error)) return false;
        lines.push_back(entry.Line());
    }
    return textfile::RewriteTextFile(path, lines, error);
}

std::string MemberFolder(const Shared& g) { return g.gAppPath + "TMNETSET/MAIL/"; }

bool GROUP_MEMBERS_WRITE(const std::string& folder, const std::string& file, const std::vector<std::string>& ids,
                         std::string* error)
{
    if (!textfile::MakeDir(folder)) {
        if (error) *error = "cannot create the folder " + folder;
        return false;
    }
    return textfile::RewriteTextFile(folder + file, ids, error);
}

MemberFile ReadMemberFile(const std::string& folder, const std::string& file)
{
    MemberFile members;
    if (file.empty()) return members;
    ReadLines(folder + file, members.exists, members.error, members.lines);
    return members;
}

} // namespace addressing
