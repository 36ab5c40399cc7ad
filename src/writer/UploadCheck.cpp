/*
 * Splits an upload file's bytes into entries and, for one chosen entry, reads its command lines,
 * title and text as the host would, filling an EntryCheck with a diagnostic wherever the form is
 * wrong. ListUploadEntries walks every line once and records, for each start line, the offset of
 * the line after it. CheckUploadEntry starts a new Lines at that offset, reads the command line,
 * passes the same cursor to the board or mail checker and then to ReadText, so each step reads on
 * from where the previous one stopped. Lines past the end read as empty, so a truncated file gives
 * diagnostics, not a failure.
 */
#include "writer/UploadCheck.h"

#include "app/Sjis.h"
#include "app/TextFile.h"
#include "ui/Cp932.h"

namespace writer {
namespace {

constexpr const char* kMailName = "電子メール(M)";
constexpr char kEtb = '\x17';

// The raw lines of the bytes from a 1-based offset on, one at a time; past
// the end every line reads as empty.
class Lines {
public:
    // A position below 1 is clamped to the start, so 0 and -5 both begin at offset 0.
    Lines(std::string_view bytes, std::int64_t pos)
        : bytes_(bytes), at_(pos < 1 ? 0 : static_cast<std::size_t>(pos - 1))
    {}

    bool AtEnd() const { return at_ >= bytes_.size(); }
    // The 1-based offset of the next line.
    std::int64_t Pos() const { return static_cast<std::int64_t>(at_) + 1; }

    // Returns the bytes up to the next CR or LF and moves past that break. For "a\r\nb" the calls
    // return "a", then "b", then empty from then on. For "a\n\rb" they return "a", "", "b",
    // because only CR followed by LF is merged into one break.
    std::string_view Next()
    {
        if (AtEnd()) return {};
        const std::size_t end = bytes_.find_first_of("\r\n", at_);
        if (end == std::string_view::npos) {
            const std::string_view line = bytes_.substr(at_);
            at_ = bytes_.size();
            return line;
        }
        const std::string_view line = bytes_.substr(at_, end - at_);
        at_ = end + 1;
        if (bytes_[end] == '\r' && at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
        return line;
    }

private:
    std::string_view bytes_;
    std::size_t at_;
};

// A lone ";" does not start an entry, because the name needs at least one more byte.
bool StartsBoardEntry(std::string_view line) { return line.size() >= 2 && line[0] == ';'; }
// Only the exact line "M" counts; "m" or "M " does not.
bool StartsMailEntry(std::string_view line) { return line == "M"; }
bool StartsEntry(std::string_view line) { return StartsBoardEntry(line) || StartsMailEntry(line); }

bool FirstIs(std::string_view line, char a, char b) { return !line.empty() && (line[0] == a || line[0] == b); }

// A half-width blank at either end.
bool HasOuterBlank(std::string_view line) { return !line.empty() && (line.front() == ' ' || line.back() == ' '); }

// Line splitting and every check work on the raw bytes; only what is shown is decoded from CP932.
std::string Text(std::string_view raw) { return ui::cp932::Decode(raw); }

// "W"/"w" is an original post whose title is the next line. "R"/"r" reads a number line and a
// marker line: "." puts the title on the following line; kEtb, "z" or "Z" keeps the old title,
// except on BigModel, where the rest of the marker line is the title. Any other command fills both
// fields with an error and reads no more lines.
void CheckBoardEntry(Lines& lines, std::string_view command, app::HostType host, EntryCheck& check)
{
    if (FirstIs(command, 'W', 'w')) {
        check.kind = "オリジナル書き込み";
        check.title = Text(lines.Next());
        return;
    }
    if (!FirstIs(command, 'R', 'r')) {
        check.kind = "【書式エラー】[W]または[R]がありません。";
        check.title = "【書式エラー】上記による。";
        return;
    }
    const std::string_view number = lines.Next();
    // A number with a blank at either end is flagged; otherwise "12" gives "レスポンス #12 に対するレス".
    check.kind = HasOuterBlank(number) ? std::string("【書式エラー】レスポンス番号")
                                       : "レスポンス #" + Text(number) + " に対するレス";
    const std::string_view marker = lines.Next();
    if (!marker.empty() && marker[0] == '.') {
        check.title = Text(lines.Next());
    } else if (!marker.empty() && (marker[0] == kEtb || marker[0] == 'z' || marker[0] == 'Z')) {
        check.title =
            host == app::HostType::BigModel ? Text(marker.substr(1)) : std::string("【元のタイトルのままです。】");
    } else {
        check.title = "【書式エラー】レスポンス記号・タイトル行";
    }
}

// Each block is an ID line, a line starting "Y"/"y", and a line starting "Y" or "N". Only a line
// exactly "N" ends the list; "Nx" passes the check and starts another block. At the end of the
// file the empty lines fail the "Y" check, so the loop always ends.
void CheckBroadcastMail(Lines& lines, EntryCheck& check)
{
    bool blank = false;
    for (;;) {
        const std::string_view id = lines.Next();
        // A blank on an ID is flagged only after all IDs are read, so every ID still reaches
        // recipients.
        blank = blank || HasOuterBlank(id);
        if (!FirstIs(lines.Next(), 'Y', 'y')) {
            check.kind = "【書式エラー】宛先ＩＤ";
            check.title = "【書式エラー】Y が見つかりません。";
            return;
        }
        const std::string_view more = lines.Next();
        if (!FirstIs(more, 'Y', 'N')) {
            check.kind = "【書式エラー】宛先ＩＤ";
            check.title = "【書式エラー】Y または N が見つかりません。";
            return;
        }
        check.recipients.push_back(Text(id));
        if (more == "N") break;
    }
    check.title = Text(lines.Next());
    check.kind = blank ? "【書式エラー】宛先ＩＤ" : "電子メール";
}

// The title is read even when the confirming line is wrong, so the text starts at the same line
// either way. For example, ID " ABC" followed by "N" gives "【書式エラー】宛先ＩＤと次の行".
void CheckSingleMail(Lines& lines, EntryCheck& check)
{
    const std::string_view id = lines.Next();
    check.recipients.push_back(Text(id));
    const bool yes = FirstIs(lines.Next(), 'Y', 'y');
    check.title = Text(lines.Next());
    const bool blank = HasOuterBlank(id);
    if (yes) check.kind = blank ? "【書式エラー】宛先ＩＤ" : "電子メール";
    else check.kind = blank ? "【書式エラー】宛先ＩＤと次の行" : "【書式エラー】宛先ＩＤ指定の次の行";
}

// The text up to the end lines "^" and "Y" (or "y"), the end of the file or
// past the size limit.
void ReadText(Lines& lines, EntryCheck& check)
{
    // Every line is stored with CR LF, whatever ended it in the file.
    std::string raw;
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Next();
        raw.append(line).append("\r\n");
        // A "^" followed by a line other than "Y"/"y" keeps both lines in the text and reading
        // goes on.
        if (line == "^") {
            if (lines.AtEnd()) break;
            const std::string_view next = lines.Next();
            raw.append(next).append("\r\n");
            if (next == "Y" || next == "y") break;
            continue;
        }
        // A start line inside the text is flagged but kept, and reading does not stop there.
        if (StartsEntry(line)) check.endFault = true;
        // The size is checked after the line is appended, so the text can pass the limit by one
        // line. At 63990 bytes, a 20-byte line makes 64012 and reading stops.
        if (raw.size() > kCheckTextLimit) break;
    }
    check.text = Text(raw);
}

} // namespace

// Pos() is read after the start line, so it points at the line after it. A final "M" with nothing
// after it gets size+1, and its check reads only empty lines.
std::vector<UploadEntry> ListUploadEntries(std::string_view bytes)
{
    std::vector<UploadEntry> entries;
    Lines lines(bytes, 1);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Next();
        if (StartsBoardEntry(line)) entries.push_back({Text(line.substr(1)), lines.Pos(), false});
        else if (StartsMailEntry(line)) entries.push_back({kMailName, lines.Pos(), true});
    }
    return entries;
}

bool ListUploadEntries(const std::string& path, std::vector<UploadEntry>& entries, std::string* error)
{
    std::string bytes;
    if (!app::textfile::ReadFileBytes(path, bytes, error)) return false;
    entries = ListUploadEntries(bytes);
    return true;
}

// A mail entry needs a "W"/"w" command line. groupMail 1 chooses broadcast mail and any other
// value chooses single mail. ReadText runs even after a command error, so the text is still shown.
EntryCheck CheckUploadEntry(std::string_view bytes, const UploadEntry& entry, app::HostType host, int groupMail)
{
    EntryCheck check;
    Lines lines(bytes, entry.pos);
    const std::string_view command = lines.Next();
    if (!entry.mail) {
        CheckBoardEntry(lines, command, host, check);
    } else if (!FirstIs(command, 'W', 'w')) {
        check.kind = "【書式エラー】[W]がありません。";
        check.title = "【書式エラー】上記による。";
    } else if (groupMail == 1) {
        CheckBroadcastMail(lines, check);
    } else {
        CheckSingleMail(lines, check);
    }
    ReadText(lines, check);
    return check;
}

} // namespace writer
