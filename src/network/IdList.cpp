#include "network/IdList.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "app/Application.h"
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "ui/Cp932.h"

namespace network {

namespace {

// Where the ID field of a line ends: its first blank, or its end. A blank
// byte is never part of a double-byte character, so the raw bytes and the
// decoded text split at the same blank.
std::size_t FieldEnd(std::string_view line)
{
    std::size_t blank = line.find(' ');
    return blank == std::string_view::npos ? line.size() : blank;
}

// Room for the lines of a file of size bytes: a line of an ID list holds an
// ID, a blank, a handle of a few characters and its end, rarely fewer than
// 16 bytes; a file of shorter lines grows the room once or twice.
std::size_t LinesGuess(std::int64_t size)
{
    constexpr std::int64_t kTypicalLine = 16;
    constexpr std::int64_t kMostReserved = 1 << 20;
    return static_cast<std::size_t>(std::clamp<std::int64_t>(size / kTypicalLine, 0, kMostReserved));
}

// Hands each raw line of the file to take until it returns false; whether
// the file is there, and why it could not be read ("" when it could). With
// lines, room is made in it for the lines the file likely holds.
template <class Take, class Line = std::string>
std::string WalkLines(const std::string& path, bool& exists, Take take, std::vector<Line>* lines = nullptr)
{
    exists = app::textfile::Exists(path);
    if (!exists) return {};
    app::textfile::LineReader reader;
    if (!reader.Open(path)) return reader.error();
    if (lines) lines->reserve(LinesGuess(reader.size()));
    std::string_view raw;
    std::int64_t offset;
    while (reader.Next(raw, offset))
        if (!take(raw)) return {};
    return reader.error();
}

// An ID of at most kIdBytes printable ASCII characters other than the
// blank, or none: its bytes are its text, one column each.
bool PlainId(std::string_view id)
{
    return id.size() <= static_cast<std::size_t>(kIdBytes) &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// How many of the first kIdBytes + 1 bytes of a line are printable ASCII
// characters other than the blank, counted from its start.
std::size_t PlainIdLength(std::string_view line)
{
    const std::size_t most = std::min(line.size(), static_cast<std::size_t>(kIdBytes) + 1);
    std::size_t k = 0;
    while (k < most && line[k] > ' ' && line[k] < 0x7F) ++k;
    return k;
}

std::vector<std::string> RowLines(const std::vector<IdListRow>& rows)
{
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const IdListRow& row : rows) lines.push_back(row.Line());
    return lines;
}

} // namespace

std::string IdField(std::string_view line) { return std::string(line.substr(0, FieldEnd(line))); }

std::string HandleField(std::string_view line)
{
    std::size_t end = FieldEnd(line);
    return end < line.size() ? std::string(line.substr(end + 1)) : std::string();
}

IdListFile ReadIdListFile(const std::string& path, IdListPart part)
{
    IdListFile file;
    file.error = WalkLines(
        path, file.exists,
        [&](std::string_view raw) {
            if (!raw.empty())
                file.lines.push_back(
                    ui::cp932::Decode(part == IdListPart::IdFields ? raw.substr(0, FieldEnd(raw)) : raw));
            return true;
        },
        &file.lines);
    if (!file.error.empty()) file.lines.clear();
    return file;
}

IdListRows ReadIdListRows(const std::string& path)
{
    IdListRows file;
    file.error = WalkLines(
        path, file.exists,
        [&](std::string_view raw) {
            if (raw.empty()) return true;
            const std::size_t end = FieldEnd(raw);
            file.rows.push_back({ui::cp932::Decode(raw.substr(0, end)),
                                 end < raw.size() ? ui::cp932::Decode(raw.substr(end + 1)) : std::string()});
            return true;
        },
        &file.rows);
    if (!file.error.empty()) file.rows.clear();
    return file;
}

IdListShownRows ReadIdListShownRows(const std::string& path)
{
    IdListShownRows file;
    if (const std::int64_t size = app::textfile::FileLength(path); size > 0)
        file.bytes.Reserve(static_cast<std::size_t>(size), LinesGuess(size));
    file.error = WalkLines(
        path, file.exists,
        [&](std::string_view raw) {
            file.bytes.Add(raw);
            if (raw.empty()) return true;
            // The plain ID at the front, if there is one, in one look at
            // its bytes; any other ID field ends at its first blank.
            const std::size_t plain = PlainIdLength(raw);
            const bool plainId =
                plain <= static_cast<std::size_t>(kIdBytes) && (plain == raw.size() || raw[plain] == ' ');
            const std::size_t end = plainId ? plain : FieldEnd(raw);
            const std::string_view id = raw.substr(0, end);
            const std::string_view handle = end < raw.size() ? raw.substr(end + 1) : std::string_view();
            if (!plainId) {
                IdListRow row{ui::cp932::Decode(id), ui::cp932::Decode(handle)};
                file.texts.push_back(row.Row());
                file.kept.emplace_back(file.texts.size() - 1, std::move(row));
                return true;
            }
            // A plain ID is its own text and its own width. The text of a
            // short line is put together in place and copied once.
            constexpr std::size_t kIdColumns = kIdBytes + 1;
            constexpr std::size_t kShortHandle = 80;
            if (handle.size() > kShortHandle) {
                std::string text;
                text.reserve(kIdColumns + handle.size() + handle.size() / 2);
                text.append(id).append(kIdColumns - id.size(), ' ');
                ui::cp932::AppendDecoded(text, handle);
                file.texts.push_back(std::move(text));
                return true;
            }
            char text[kIdColumns + kShortHandle * ui::cp932::kDecodedPerByte];
            std::memset(text, ' ', kIdColumns);
            std::memcpy(text, id.data(), id.size());
            const char* textEnd = ui::cp932::WriteDecoded(text + kIdColumns, handle);
            file.texts.emplace_back(text, static_cast<std::size_t>(textEnd - text));
            return true;
        },
        &file.texts);
    if (!file.error.empty()) {
        file.texts.clear();
        file.kept.clear();
        file.bytes = {};
    }
    return file;
}

std::vector<std::string> ReadIdListIds(const std::string& path)
{
    return ReadIdListFile(path, IdListPart::IdFields).lines;
}

HandleSearch FindHandle(const std::string& path, std::string_view id)
{
    HandleSearch search;
    // The ID is compared in its CP932 bytes, so no line needs decoding but
    // the one that matches. An ID with a character CP932 lacks is in no file.
    const std::string key = ui::cp932::Encode(id);
    if (key.empty() || ui::cp932::Decode(key) != id) return search;
    bool exists = false;
    search.error = WalkLines(path, exists, [&](std::string_view raw) {
        const std::size_t end = FieldEnd(raw);
        if (end != key.size() || raw.compare(0, end, key) != 0) return true;
        search.found = true;
        if (end < raw.size()) search.handle = ui::cp932::Decode(raw.substr(end + 1));
        return false;
    });
    return search;
}

std::string LookUpHandle(app::Application& app, const std::string& id)
{
    static constexpr const char* kNoHandleTaken = "【ハンドル】が取得できませんでした。";
    HandleSearch search = FindHandle(app.shared.idListPath, app::TrimBlanks(id));
    if (!search.error.empty()) {
        app.MsgBox(kIdFileUnreadable + search.error + "\n" + kNoHandleTaken, ui::kMbInformation, app::kGuidanceTitle);
        return {};
    }
    if (!search.found) {
        app.MsgBox(std::string("IDLISTファイルに、『ＩＤ』が登録されていません。\n") + kNoHandleTaken,
                   ui::kMbInformation, app::kGuidanceTitle);
        return {};
    }
    if (app::TrimBlanks(search.handle).empty()) {
        app.MsgBox(std::string("IDLISTファイルに、『ハンドル』が未登録されていません。\n") + kNoHandleTaken,
                   ui::kMbInformation, app::kGuidanceTitle);
        return {};
    }
    return search.handle;
}

IdListRow IdListRow::FromLine(std::string_view line) { return {IdField(line), HandleField(line)}; }

IdListRow IdListRow::Offered(std::string_view id, std::string_view handle)
{
    std::string bare = app::TrimBlanks(id);
    std::string logged = app::TrimBlanks(handle);
    if (logged.empty()) logged = "[" + bare + "] " + kNoHandle;
    return {bare, logged};
}

IdListRow IdListRow::FromRow(std::string_view row)
{
    return {app::TrimBlanks(app::SjisLeft(row, kIdBytes)), app::SjisMid(row, kIdBytes + 2)};
}

std::string IdListRow::Row() const
{
    // PadRight(id, kIdBytes) + " " + handle, built in one piece.
    const int idBytes = app::SjisLength(id);
    const std::size_t pad = idBytes < kIdBytes ? static_cast<std::size_t>(kIdBytes - idBytes) : 0;
    std::string row;
    row.reserve(id.size() + pad + 1 + handle.size());
    row.append(id).append(pad, ' ').append(1, ' ').append(handle);
    return row;
}

bool IdListRow::ShownWhole() const { return PlainId(id); }

std::string IdListRow::Line() const { return app::TrimBlanks(id) + " " + app::TrimBlanks(handle); }

bool WriteIdListFile(const std::string& path, const std::vector<IdListRow>& rows, std::string* error,
                     const app::textfile::LineBytes* read)
{
    const std::vector<std::string> lines = RowLines(rows);
    return read ? app::textfile::RewriteTextFile(path, lines, *read, error)
                : app::textfile::RewriteTextFile(path, lines, error);
}

bool AppendIdListFile(const std::string& path, const std::vector<IdListRow>& rows, std::string* error)
{
    if (rows.empty()) return true;
    return app::textfile::AppendTextBlock(path, RowLines(rows), error);
}

} // namespace network
