/*
 * Finds the boards and sender IDs of a read log that the network's board list and ID list lack,
 * and builds what the viewer offers for each. BoardFileLines flattens a parsed board file into
 * lines. KnownBoardKeys turns those lines into the keys of known boards, by host. UnknownBoards
 * and UnknownIds then compare the log's entries against the known sets. UnlistedBoard and
 * TitleHandles supply the row or the handle shown for each missing entry.
 */
#include "viewer/MissingEntries.h"

#include "app/Sjis.h"
#include "logread/TitleLayout.h"
#include "ui/Cp932.h"

namespace viewer {

namespace {

using app::HostType;

// The field of a line at its start, width bytes wide, trimmed. A field that
// the column would cut through (its last byte and the byte after it both
// not blanks) runs on to its first blank.
std::string LeadingField(const std::string& line, std::size_t width)
{
    // Widths count CP932 bytes, not characters. With width 8 and raw "ABCDEFGHIJ K", bytes 7 ('H')
    // and 8 ('I') are both non-blank, so the field runs to the blank at 10, giving "ABCDEFGHIJ".
    // With no blank at all, find gives npos and the min takes the whole line.
    const std::string raw = ui::cp932::Encode(line);
    std::size_t end = width;
    if (raw.size() > width && raw[width - 1] != ' ' && raw[width] != ' ') end = raw.find(' ', width);
    return app::TrimBlanks(ui::cp932::Decode(std::string_view(raw).substr(0, std::min(end, raw.size()))));
}

bool StartsWith(const std::string& line, std::string_view prefix) { return line.starts_with(prefix); }

} // namespace

std::string BoardKeyOfEntry(const std::string& entry) { return app::TrimBlanks(entry); }

std::vector<std::string> BoardFileLines(const network::BoardFile& file)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < file.records.size(); ++i) {
        lines.push_back(file.records[i].symbolLine);
        const bool last = i + 1 == file.records.size();
        // Only the final record's empty text line is dropped, so every earlier symbol line is
        // still followed by its text line, even an empty one.
        if (!last || !file.records[i].textLine.empty()) lines.push_back(file.records[i].textLine);
    }
    return lines;
}

std::vector<std::string> KnownBoardKeys(HostType host, const std::vector<std::string>& lines)
{
    std::vector<std::string> keys;
    switch (host) {
    case HostType::BigModel:
    case HostType::Pidius:
        for (const std::string& line : lines)
            if (StartsWith(line, ";")) keys.push_back(LeadingField(line, 9));
        break;
    case HostType::Ktbbs:
    case HostType::Rtbbs:
    case HostType::Vs:
        for (const std::string& line : lines)
            if (!StartsWith(line, "/")) keys.push_back(LeadingField(line, 8));
        break;
    case HostType::Mash:
        for (const std::string& line : lines)
            if (!StartsWith(line, "/")) keys.push_back(app::TrimBlanks(line));
        break;
    case HostType::ErikaK:
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (StartsWith(lines[i], "/") || StartsWith(lines[i], "BJ\\")) continue;
            // ErikaK example: symbol line "AB" and level line "GENERAL" give PadRight("AB", 8) +
            // "GENERAL", that is "AB" followed by six blanks and "GENERAL".
            const std::string level = i + 1 < lines.size() ? LeadingField(lines[i + 1], 12) : std::string();
            keys.push_back(app::TrimBlanks(app::PadRight(app::TrimBlanks(lines[i]), 8) + level));
            // When the symbol line is the last line, this step simply ends the loop.
            ++i; // the level line goes with its symbol line
        }
        break;
    case HostType::Nifty: break;
    }
    return keys;
}

std::vector<std::string> UnknownBoards(HostType host, const std::vector<std::string>& entries,
                                       const std::unordered_set<std::string>& known)
{
    std::vector<std::string> unknown;
    // NIFTY-Serve returns at once, so none of its entries are examined.
    if (host == HostType::Nifty) return unknown;
    std::unordered_set<std::string> seen;
    for (const std::string& entry : entries) {
        std::string key = BoardKeyOfEntry(entry);
        // The insert fails for a key already seen, so each key is offered at most once, at its
        // first position.
        if (!seen.insert(key).second || known.contains(key)) continue;
        unknown.push_back(std::move(key));
    }
    return unknown;
}

network::BoardListItem UnlistedBoard(HostType host, const std::string& key)
{
    switch (host) {
    case HostType::BigModel:
    // The bool converts to 0 or 1, so a leading ';' is dropped and any other key is passed whole.
    case HostType::Pidius: return network::BoardListItem::Unlisted(host, key.substr(key.starts_with(';')));
    case HostType::ErikaK:
        // The key splits back into its symbol part (the first 8 bytes) and its trimmed level part.
        return network::BoardListItem::Unlisted(host, app::SjisLeft(key, 8), app::TrimBlanks(app::SjisMid(key, 9)));
    default: return network::BoardListItem::Unlisted(host, key);
    }
}

std::vector<std::string> UnknownIds(const std::vector<std::string>& senders,
                                    const std::unordered_set<std::string>& known)
{
    std::vector<std::string> unknown;
    std::unordered_set<std::string> seen;
    for (const std::string& sender : senders) {
        std::string id = app::TrimBlanks(sender);
        // Empty IDs are skipped before the insert, so they never enter seen.
        if (id.empty() || !seen.insert(id).second || known.contains(id)) continue;
        unknown.push_back(std::move(id));
    }
    return unknown;
}

TitleHandles::TitleHandles(HostType host, const std::vector<std::string>& titles)
{
    // For BIG-Model the map stays empty, so Offer always gives the placeholder handle.
    if (host == HostType::BigModel) return;
    for (const std::string& title : titles) {
        const std::string raw = ui::cp932::Encode(title);
        // x moves every later column when the board field is longer than 8 bytes.
        const int x = logread::BoardFieldExcess(title);
        const std::string id = app::TrimBlanks(app::DecodeField(app::BytesMid(raw, 17 + x, 8)));
        // emplace does not overwrite, so the first title that shows an ID decides its handle.
        if (!id.empty()) handles_.emplace(id, app::TrimBlanks(app::DecodeField(app::BytesMid(raw, 26 + x, 16))));
    }
}

app::MissingId TitleHandles::Offer(const std::string& id) const
{
    auto found = handles_.find(id);
    // An ID found with an empty handle gets the placeholder too.
    if (found != handles_.end() && !found->second.empty()) return {id, found->second};
    return {id, "[" + id + "] <ハンドル名未設定>"};
}

} // namespace viewer
