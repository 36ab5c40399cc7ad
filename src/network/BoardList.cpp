/*
 * Reads and writes a network's board list, and turns its records into list-box items and back.
 * ReadBoardFile splits the file into symbol/text record pairs and keeps every line's raw bytes.
 * BoardListItem converts between those records, display rows and each host's column layout.
 * WriteBoardFile and AppendBoardFile write items back as records, each followed by the ruler.
 * FindBoardName searches decoded lines for a symbol's name, LookUpBoardName wraps it for the
 * active network, and the two script builders turn a symbol list into BIG-Model command lines.
 */
#include "network/BoardList.h"

#include "app/Application.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "ui/Cp932.h"
#include "ui/Utf8.h"

namespace network {

namespace {

// These are the hosts whose symbol lines carry a leading ";": it is stripped on read, added on
// write, and moves the compared characters one place in FindBoardName.
bool SemicolonHost(app::HostType hostType)
{
    return hostType == app::HostType::BigModel || hostType == app::HostType::Pidius;
}

// Only the first byte is tested, so a line with a blank before "/" is a record line; ToRecord
// relies on this.
bool IsComment(std::string_view line) { return !line.empty() && line.front() == '/'; }

// The byte width of the symbol column of a host's display row.
int SymbolColumn(app::HostType hostType)
{
    if (hostType == app::HostType::Mash) return kMashNameBytes;
    if (hostType == app::HostType::ErikaK) return kEriCodeBytes;
    return kSymbolBytes;
}

// Characters [first, first + count) of a text, 1-based, trimmed.
std::string TrimmedChars(std::string_view text, std::size_t first, std::size_t count)
{
    // ui::utf8::Sub takes a 0-based start, hence first - 1, and a count of npos takes the rest of
    // the text. Example: first 4 and count npos on "01 AB" give "AB".
    return app::TrimBlanks(ui::utf8::Sub(text, first - 1, count));
}

// NIFTY-Serve items yield only a ruler each, since that host has no records. leadingRuler is true
// for a full rewrite and false for an append, so an appended block follows the ruler that ends the
// last record these writers put in the file.
std::vector<std::string> RecordLines(app::HostType hostType, const std::vector<BoardListItem>& items, bool leadingRuler)
{
    std::vector<std::string> lines;
    if (leadingRuler) lines.emplace_back(kBoardRuler);
    for (const BoardListItem& item : items) {
        if (hostType != app::HostType::Nifty) {
            BoardRecord record = item.ToRecord(hostType);
            lines.push_back(std::move(record.symbolLine));
            lines.push_back(std::move(record.textLine));
        }
        lines.emplace_back(kBoardRuler);
    }
    return lines;
}

} // namespace

BoardFile ReadBoardFile(const std::string& path, app::HostType hostType, BoardLineRule rule)
{
    BoardFile file;
    // A missing file is not an error here: exists is false, and records and error stay empty.
    file.exists = app::textfile::Exists(path);
    if (!file.exists) return file;

    app::textfile::LineReader reader;
    if (!reader.Open(path)) {
        file.error = reader.error();
        return file;
    }
    std::string_view raw;
    std::int64_t offset;
    while (reader.Next(raw, offset)) {
        // Every line's bytes are kept, comments included, so a rewrite can put untouched lines
        // back unchanged.
        file.bytes.Add(raw);
        if (IsComment(raw)) continue;
        bool symbolLine = true;
        // Under AnyLine every non-comment line starts a record; Host narrows this by host program.
        if (rule == BoardLineRule::Host) {
            if (hostType == app::HostType::Nifty) symbolLine = false;
            else if (SemicolonHost(hostType)) symbolLine = !raw.empty() && raw.front() == ';';
        }
        if (!symbolLine) continue;
        BoardRecord record;
        record.symbolLine = ui::cp932::Decode(raw);
        // The text line is taken without a comment test, so a text starting with "/" stays data. A
        // symbol line that ends the file gets an empty text.
        if (reader.Next(raw, offset)) {
            file.bytes.Add(raw);
            record.textLine = ui::cp932::Decode(raw);
        }
        file.records.push_back(std::move(record));
    }
    // A read failure part-way drops everything read so far, so a caller never sees a partial list
    // together with an empty error.
    if (!reader.ok()) {
        file.error = reader.error();
        file.records.clear();
        file.bytes = {};
    }
    return file;
}

BoardListItem BoardListItem::FromRecord(app::HostType hostType, const BoardRecord& record)
{
    std::string_view symbol = record.symbolLine;
    // Only one ";" is removed, and only for hosts 0 and 1; other hosts keep a leading ";" as part
    // of the symbol.
    if (SemicolonHost(hostType) && !symbol.empty() && symbol.front() == ';') symbol.remove_prefix(1);
    return {app::TrimBlanks(symbol), record.textLine};
}

BoardListItem BoardListItem::Unlisted(app::HostType hostType, const std::string& symbol, const std::string& level)
{
    std::string bare = app::TrimBlanks(symbol);
    if (hostType == app::HostType::Mash) return {bare, kNoBoardComment};
    if (hostType == app::HostType::ErikaK) return {bare, EriText(app::TrimBlanks(level), kNoBoardComment)};
    return {bare, "[" + bare + "] " + kNoBoardComment};
}

BoardListItem BoardListItem::FromRow(app::HostType hostType, const std::string& row)
{
    int column = SymbolColumn(hostType);
    // Hosts 0-6 start the text two bytes after the symbol column (byte 10 after 8, byte 34 after
    // 32). ErikaK gets the same 4 (2 + 2), and the trim drops the extra blanks of its Addition
    // form.
    int textStart = hostType == app::HostType::ErikaK ? 4 : column + 2;
    return {app::TrimBlanks(app::SjisLeft(row, column)), app::TrimBlanks(app::SjisMid(row, textStart))};
}

std::string BoardListItem::EriText(const std::string& level, const std::string& name)
{
    return app::PadRight(level, kEriLevelBytes) + " " + name;
}

std::string BoardListItem::Row(app::HostType hostType, BoardRowForm form) const
{
    // Only ErikaK's Addition form widens the gap to six blanks. Padding never cuts a longer
    // symbol, which then pushes the text right.
    std::string gap = hostType == app::HostType::ErikaK && form == BoardRowForm::Addition ? "      " : " ";
    return app::PadRight(symbol, SymbolColumn(hostType)) + gap + text;
}

BoardRecord BoardListItem::ToRecord(app::HostType hostType) const
{
    std::string symbolLine = (SemicolonHost(hostType) ? ";" : "") + app::TrimBlanks(symbol);
    // A symbol that starts with "/" keeps a blank before it: written bare,
    // its line would read back as a comment and the record would be lost.
    if (IsComment(symbolLine)) symbolLine.insert(0, " ");
    return {std::move(symbolLine), app::TrimBlanks(text)};
}

std::string BoardListItem::Level() const { return app::TrimBlanks(app::SjisLeft(text, kEriLevelBytes)); }

// Byte 14 skips the 12-byte level and its blank; the name is returned untrimmed.
std::string BoardListItem::Name() const { return app::SjisMid(text, kEriLevelBytes + 2); }

bool WriteBoardFile(const std::string& path, app::HostType hostType, const std::vector<BoardListItem>& items,
                    std::string* error, const app::textfile::LineBytes* read)
{
    const std::vector<std::string> lines = RecordLines(hostType, items, true);
    return read ? app::textfile::RewriteTextFile(path, lines, *read, error)
                : app::textfile::RewriteTextFile(path, lines, error);
}

bool AppendBoardFile(const std::string& path, app::HostType hostType, const std::vector<BoardListItem>& items,
                     std::string* error)
{
    // Returning early means no empty file is created when the list file is missing.
    if (items.empty()) return true;
    return app::textfile::AppendTextBlock(path, RecordLines(hostType, items, false), error);
}

std::optional<std::string> FindBoardName(const std::vector<std::string>& lines, app::HostType hostType,
                                         const std::string& symbol)
{
    if (hostType == app::HostType::Nifty) return std::nullopt;
    const std::string wanted = app::TrimBlanks(symbol);
    // For the last line this gives an empty name rather than reading past the end.
    auto lineAfter = [&](std::size_t i) { return i + 1 < lines.size() ? lines[i + 1] : std::string(); };

    if (hostType == app::HostType::ErikaK) {
        // The symbol is code, blank, level. Example: "01 AB" gives code "01" and level "AB", which
        // is 2 characters long, so the next line's first 2 characters must be "AB".
        const std::string code = TrimmedChars(symbol, 1, 2);
        const std::string level = TrimmedChars(symbol, 4, std::string::npos);
        const std::size_t levelChars = ui::utf8::Length(level);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (TrimmedChars(lines[i], 1, 2) != code) continue;
            std::string next = lineAfter(i);
            // The level fills 12 bytes and a blank: the name starts at byte 14.
            if (TrimmedChars(next, 1, levelChars) == level) return app::SjisMid(next, kEriLevelBytes + 2);
            ++i; // the level line is consumed with its code line
        }
        return std::nullopt;
    }

    // Example for host 0: the line ";BOARD" compares characters 2-9, "BOARD", with the trimmed
    // symbol.
    std::size_t first = SemicolonHost(hostType) ? 2 : 1;
    std::size_t count = hostType == app::HostType::Mash ? 33 : 8;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (TrimmedChars(lines[i], first, count) == wanted) return lineAfter(i);
    return std::nullopt;
}

void LookUpBoardName(app::Application& app, const std::string& symbol, std::string& name)
{
    const std::string& path = app.shared.boardListPath;
    std::optional<std::string> found;
    if (app::textfile::FileExists(path))
        found = FindBoardName(app::textfile::ReadTextLines(path), app.shared.netSettings.hostType, symbol);
    // A miss leaves name empty rather than unchanged, and the user is then told.
    name = found.value_or(std::string());
    if (!found)
        app.MsgBox("BDLISTファイルに、『ボートシンボル』が登録されていません。\n【ボード名】が取得できませんでした。",
                   ui::kMbInformation, app::kGuidanceTitle);
}

std::vector<std::string> UnreadClearScript(const std::vector<std::string>& symbols)
{
    std::vector<std::string> lines;
    for (const std::string& symbol : symbols) {
        // Each board gives three lines and a single ";" ends the script, so an empty symbol list
        // yields just ";".
        lines.push_back(";" + symbol);
        lines.emplace_back("R");
        lines.emplace_back("/");
    }
    lines.emplace_back(";");
    return lines;
}

std::vector<std::string> SearchListScript(const std::vector<std::string>& symbols)
{
    // The symbols sit between a fixed two-line opening and the three closing lines; with no
    // symbols only those five lines remain.
    std::vector<std::string> lines{";U", "6"};
    for (const std::string& symbol : symbols) lines.push_back(";" + symbol);
    for (const char* line : {"^", "Y", ";"}) lines.emplace_back(line);
    return lines;
}

} // namespace network
