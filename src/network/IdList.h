#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/TextFile.h"

namespace app {
class Application;
} // namespace app

// The ID list of a network (".IDL" in TMNETSET): CP932 text with
// CR LF, one member per line: the ID, one blank, the handle. The program
// writes both parts trimmed and always writes the blank.
//
// Every reader takes a line apart the same way:
//   ID field  the bytes before the first blank; the whole line when it has
//             none (a bare ID with an empty handle)
//   handle    the bytes after the first blank, as they stand (not trimmed)
// An ID belongs to the first line whose ID field equals it byte for byte
// (case, width and blanks count); later lines of that ID are never looked
// at. Empty lines are skipped; an empty ID never matches. A missing file is
// an empty list.
namespace network {

// Member IDs are 1 to 8 CP932 bytes: the width of the ID column of a row.
inline constexpr int kIdBytes = 8;
// The handle offered for an ID found in a log without one: "[" ID "] " and
// this.
inline constexpr const char* kNoHandle = "<ハンドル名未設定>";
// Told when an ID list exists but cannot be read (the reason follows).
inline constexpr const char* kIdFileUnreadable = "「ＩＤリスト」管理用ファイルを読めませんでした。\n";

std::string IdField(std::string_view line);
std::string HandleField(std::string_view line);

// An ID list file as read: its decoded lines (or only their ID fields),
// empty lines left out.
struct IdListFile {
    bool exists = false;
    std::string error; // why an existing file could not be read, else ""
    std::vector<std::string> lines;
};
enum class IdListPart { Lines, IdFields };
IdListFile ReadIdListFile(const std::string& path, IdListPart part = IdListPart::Lines);

// The ID field of every line, in file order (nothing for a missing or
// unreadable file): the IDs the list knows.
std::vector<std::string> ReadIdListIds(const std::string& path);

// The first line of an ID in the file at path, compared exactly (no
// trimming).
struct HandleSearch {
    bool found = false;
    std::string handle; // the line's handle field as it stands, when found
    std::string error;  // why an existing file could not be read, else ""
};
HandleSearch FindHandle(const std::string& path, std::string_view id);

// The handle of a member for a greeting line, from the active network's ID
// list: id trimmed, its first line's handle as it stands. An ID that is not
// listed (a missing file included), a blank handle or an unreadable file is
// told to the user and gives "".
std::string LookUpHandle(app::Application& app, const std::string& id);

// One row of the ID-list dialogs: the ID and the handle kept apart, shown as
// the ID padded with blanks to 8 bytes, one blank, the handle (from byte 10).
// An ID longer than 8 bytes (only a hand-edited file holds one) is shown
// whole and shifts the handle; it is written back unchanged.
struct IdListRow {
    std::string id;
    std::string handle;

    // A line of the file: its ID field and its handle as they stand.
    static IdListRow FromLine(std::string_view line);
    // An ID found in a log with the handle logged for it: the handle
    // trimmed, or "[" ID "] <ハンドル名未設定>" when there is none.
    static IdListRow Offered(std::string_view id, std::string_view handle);
    // A display row taken apart by its columns: bytes 1-8 trimmed, bytes 10
    // to the end as they stand.
    static IdListRow FromRow(std::string_view row);

    // The text of the list item.
    std::string Row() const;
    // Whether FromRow(Row()) gives this row back: its ID is at most 8
    // printable ASCII characters other than the blank (or none).
    bool ShownWhole() const;
    // The line to write: the ID trimmed, one blank, the handle trimmed.
    std::string Line() const;

    bool operator==(const IdListRow&) const = default;
};

// The rows of every line (IdListRow::FromLine), in file order.
struct IdListRows {
    bool exists = false;
    std::string error; // why an existing file could not be read, else ""
    std::vector<IdListRow> rows;
};
IdListRows ReadIdListRows(const std::string& path);

// The rows of ReadIdListRows as the ID-list dialogs show them (each its
// Row()), built straight from the lines' bytes. Only a row that is not
// ShownWhole comes along as well, by the index of its text.
struct IdListShownRows {
    bool exists = false;
    std::string error; // why an existing file could not be read, else ""
    std::vector<std::string> texts;
    std::vector<std::pair<std::size_t, IdListRow>> kept;
    app::textfile::LineBytes bytes; // every line's bytes, for WriteIdListFile
};
IdListShownRows ReadIdListShownRows(const std::string& path);

// Replaces the ID list with one line per row, in row order. Atomic; false
// with a reason when it failed, the old file intact. With the bytes of the
// file as the rows were read from it, a line left as it was goes back byte
// for byte.
bool WriteIdListFile(const std::string& path, const std::vector<IdListRow>& rows, std::string* error = nullptr,
                     const app::textfile::LineBytes* read = nullptr);
// Adds one line per row at the end of the ID list (created when missing), in
// one write. Nothing is written for no rows.
bool AppendIdListFile(const std::string& path, const std::vector<IdListRow>& rows, std::string* error = nullptr);

} // namespace network
