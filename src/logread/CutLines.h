#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/HostType.h"
#include "app/Shared.h"
#include "logread/ListHeaders.h"
#include "logread/MessageText.h"
#include "logread/ReaderPasses.h"
#include "logread/ViewEndMarks.h"

// The lines by which a message copied out of a log is written again as a
// log of the same host program, so that the log reader can read it back:
// the board entry line, the list-header lines of BIG-Model and ピディウス,
// and the lines that end the copy. The log cutter and the mark file both
// write with them. Texts are UTF-8, as CP932 holds them.
namespace logread {

// The test by which the reader of a host takes a board from a line, the
// very one its board-line phase makes (hosts 0 to 6; none for 絵理香K版,
// whose list lines both announce a board and start a message). Each looks
// at no more than a line's first kBoardLineHeadBytes bytes: the reader,
// which keeps a line's first textfile::kLogLineBytes, takes a board from a
// line exactly when the test takes one from the whole line.
using BoardLineTest = bool (*)(std::string_view raw);
BoardLineTest ReaderBoardLineTest(app::HostType host);
// The first bytes of the lines that test takes a board from.
void AddBoardLineLeads(app::HostType host, LineLeads& leads);
inline constexpr std::size_t kBoardLineHeadBytes = 128;

// The board code of a TitleLine: its characters from the first up to, not
// including, the first blank, at most 8 characters. "????????" for messages
// before the first board line; empty when the title starts with a blank.
std::string BoardCode(std::string_view titleLine);

// The line that announces a board in the host's own log syntax, which the
// host's board-line rule reads back as that board: from the board code
// (hosts 0 to 5) or from the long board name (host 6, where the reader
// takes the board of the code from it; from the code where it does not, as
// for the unknown board "????????"); nothing for host 7.
//   0 BIG-Model    "\";" code "\""
//   1 ピディウス    ";" code
//   2 KTBBS        "0000: " code, 8 blanks
//   3 RTBBS        "#000 " code, 8 blanks
//   4 ＶＳ          "  Mess:    [" code, blanks up to 8 bytes, "]"
//   5 NIFTY-Serve  "＜", 20 blanks, "＞", 4 blanks, code
//   6 MASH         "<" boardName ">" (else "<" code ">")
std::optional<std::string> BoardEntryLine(app::HostType host, std::string_view code, std::string_view boardName);

// The lines that open a message of the kind in a BIG-Model or ピディウス
// log, in front of its copied text: the list header of the kind; for
// ピディウス and kinds 0 to 4 also the ruler of the kind and, for kinds 0, 1
// and 3, the list line set out again from the TitleLine (the copied text of
// those kinds starts below it; a board field longer than 8 bytes moves the
// TitleLine's columns, BoardFieldExcess). Nothing for the other hosts or
// for a kind without a list header.
// listAsTaken: the list line of kinds 0 and 1 is the one the TitleLine holds
// after its board field, as the reader took it, not set out again with
// blanks between its fields (a line the reader took with no blank at byte
// 16, 33 or 41 reads back as it was read); a telegram's is set out with its
// number (TelegramListLine).
std::vector<std::string> ListHeaderLines(app::HostType host, int kind, std::string_view titleLine,
                                         const std::array<std::string, 8>& listHeaders, bool listAsTaken = false);

// The list line of a ピディウス telegram set out again from its TitleLine as
// the host lists it: its number (the TitleLine's bytes 12 to 14, where the
// reader puts it right-aligned), its ID and its handle at bytes 1, 5 and
// 14, so that it reads back with its number. numbered false: without the
// number, four blanks in its place, as copies made before wrote it.
std::string TelegramListLine(std::string_view titleLine, bool numbered);

// The list line of a ピディウス software-corner message (kind 4) whose
// copied text does not begin with one: where other lines stood between the
// ruler and its list line, the message's text starts below the list line.
// It is set out again from the TitleLine (number at byte 1, ID at byte 31;
// the TitleLine's columns moved by a board field longer than 8 bytes) to
// stand between the ruler and the text. Nothing when the text (raw CP932
// bytes) begins with a list line.
std::optional<std::string> PidiusSoftwareListLine(std::string_view titleLine, std::string_view copiedText);

// The lines that end a message copied for a cut file or the mark file once
// the copy holds every line the viewer shows and the reader took for the
// message (CopyMessageWhole). Tested alone, BIG-Model and ピディウス test
// every line, the first one included; the other hosts copy the first line
// (the message's own trigger line) whatever it is. Three kinds of line end
// a copy:
//   - every line from which the host's reader takes a board (hosts 0 to 6),
//     by the reader's own test (ReaderBoardLineTest): it belongs to what
//     follows it;
//   - BIG-Model and ピディウス: every line on which the reader starts a
//     message by its list header, the line beginning with the header of a
//     kind the reader reads (ListHeaderSet::StartsABlock; an empty header
//     left out). Among them are the telegram headers, and the ピディウス mail
//     headers, from which the reader takes the board of what follows. Left
//     in the copy of the message before it, such a line would start a
//     message when the file is read back, which would read in the lines
//     after it: the message would come twice, or under the wrong board, or
//     take the list header of the next one;
//   - the end lines of the host:
//   0, 1  a BIG-Model board line ("\";"), a line beginning "^", a line equal
//         to one of the eight list headers
//   2     a line beginning "Message  #", "Private Message" or "削除しますか？"
//   3     the end-of-read marker when longer than 4 bytes, "[RET]:",
//         "Read su", "Mail st", "DIRECTIVE :"
//   4     "  Mess:", "削除しますか", "Mes:", "Mail"
//   5     "受信後", "処理", "電子会議"
//   6     "Note", "<"
// 絵理香K版 has neither: its copy runs up to where the next message of the
// log begins (CopyStops) or to the end of the log. No size cap. The end
// lines are looser than the readers' triggers (a KTBBS text line "Private
// rooms are booked." ends nothing); what keeps a copy out of the next
// message is the stop where it begins (CopyStops).
//
// Every test looks at a line's first HeadBytes() bytes at most: a line
// handed out in smaller pieces is tested on that many of its first bytes,
// so it ends a copy as it does whole.
class CutEndMarks final : public EndMarks {
public:
    explicit CutEndMarks(const app::Shared& shared);

    bool IsEnd(std::string_view raw) const override { return leads_.May(raw) && Tested(raw); }
    bool FirstLineAlwaysCopied() const override
    {
        return host_ != app::HostType::BigModel && host_ != app::HostType::Pidius;
    }
    std::size_t HeadBytes() const override { return headBytes_; }

private:
    bool Tested(std::string_view raw) const;

    app::HostType host_;
    BoardLineTest takesBoard_;          // the reader's; none for 絵理香K版
    ListHeaderSet listHeaders_;         // the reader's, hosts 0 and 1; else none
    std::vector<std::string> prefixes_; // a line beginning with one ends
    std::vector<std::string> wholes_;   // a line equal to one ends
    LineLeads leads_;
    std::size_t headBytes_ = 0;
};

// Where the reader's pass that recorded the message began: the first line
// of the message as the reader read it (a BIG-Model or ピディウス list
// header, the trigger line of the other hosts); its position where the
// table does not know.
std::int64_t PassStart(const app::Message& message);

// Where the copy of each message stops: where the next message of the same
// log begins (the smallest PassStart greater than its own among the
// messages with its srcFile; in a read log every message has the same log),
// 0 when none follows it. A message's copy never reaches into the next one,
// however loose the end lines, and messages recorded in one pass stop
// alike.
std::vector<std::int64_t> CopyStops(const std::vector<app::Message>& messages);

// Where a message stands among the messages the reader records in the log
// at path, read again from its start: where the next pass that records one
// begins past its own (its PassStart; the stop of a search hit's copy, as
// the table of a search holds the hits alone, not the messages between
// them), where its own pass began (0: no message is
// recorded at its position), whether that pass recorded another before it,
// and another after it. For a search hit, whose table holds the hits alone.
struct PassPlace {
    std::int64_t next = 0;
    std::int64_t passStart = 0;
    bool after = false;
    std::vector<std::int64_t> later; // the positions of those after it
};
PassPlace PlaceInLog(const app::Shared& shared, const std::string& path, const app::Message& message);

// How a message's copy begins: what goes in front of the line the viewer
// shows it from. A pass of the reader can record more than one message (a
// BIG-Model telegram whose info line begins with an article's list header
// records the telegram and the article): the lines of the later ones stand
// in the copy of the first, from which the reader takes them all again.
enum class CopyLead : std::uint8_t {
    // BIG-Model and ピディウス: the list-header lines of its kind written
    // again (ListHeaderLines, a ピディウス software-corner list line where
    // its text lacks one). How the journal's records of copies made before
    // this lead are made again.
    Again,
    // BIG-Model and ピディウス: the lines of the pass that recorded it, from
    // where the pass began (PassStart), as the log has them, so that every
    // line the reader took for it goes out: a list-header line that goes on
    // with words (which the viewer shows with the message before), a
    // BIG-Model member's skipped lines, the lines a ピディウス block passes
    // over before its list line, a list line as it stands, a ピディウス
    // ruler and telegram list line: every line byte for byte. The other
    // hosts copy from the message's position, where their passes begin.
    Pass,
    // The same, for a pass that recorded more messages after this one: its
    // copy holds their lines and every line the viewer shows for them
    // (CopyItem::alsoShown), and the board the pass leaves is the one the
    // file is on after it.
    PassWithMore,
    // Its own list-header lines written again, its list line as the reader
    // took it: a message recorded after another in one pass, copied alone
    // (a mark; in a cut, one of another board than the first of its pass,
    // which gets a copy in its own board's file too).
    Alone,
    // Nothing: a message recorded after another in one pass, whose lines go
    // out in the copy of the first (a cut, where it is of the first's file).
    WithTheFirst,
};

// Whether the message at index i of a table was recorded in the pass of
// the message before it (same log, same PassStart), and whether the pass
// that recorded it recorded the message after it too.
bool RecordedAfterAnother(const std::vector<app::Message>& messages, std::size_t i);
bool PassRecordsMore(const std::vector<app::Message>& messages, std::size_t i);

// One message of a copy: the file it goes to (its index in the journal's
// appends), the message, where its copy stops (0: no stop), whether the
// board entry line goes before it and whether it goes again after a copy
// that leaves the reader on another board (a cut file, whose later
// messages do not name it), and how its copy begins. Copies hold what the
// viewer shows and what the reader took for the message (whole), and give
// the reader what it read past the end of the log (givesPastEnd); the
// journal's records of copies made before are made again as they were
// made: up to the cut's end lines alone (not whole), or whole without what
// the reader read past the end, or with the list-header lines written
// again (CopyLead::Again).
struct CopyItem {
    std::size_t file = 0;
    const app::Message* message = nullptr;
    std::int64_t stopAt = 0;
    bool entryLine = false;
    bool nameAgain = false;
    bool whole = true;
    bool givesPastEnd = true;
    CopyLead lead = CopyLead::Pass;
    // CopyLead::PassWithMore: the positions of the messages the pass
    // recorded after it.
    std::vector<std::int64_t> alsoShown = {};
    // Every line of its pass goes out as the log has it, and a ピディウス
    // telegram copied alone has its number in its list line. The journal's
    // records of copies made before hold neither: where a ピディウス pass
    // began on the header of its kind alone, its ruler and a telegram's
    // list line were written again, and a telegram alone lost its number.
    bool asLogged = true;
};

// The positions of the messages recorded in the pass of the message at
// index i of a table after it.
std::vector<std::int64_t> LaterInPass(const std::vector<app::Message>& messages, std::size_t i);

// How a message copied on its own (a mark) begins: one recorded after
// another in its pass alone (its own lines begin no block of the pass);
// else from where its pass began, holding what the viewer shows of the
// messages the pass recorded after it (later, their positions).
void LeadOnItsOwn(CopyItem& item, bool recordedAfter, std::vector<std::int64_t> later);

// What ends the copies out of one log: the cut's end lines, the viewer's
// (those of the access order: the other orders end the messages of hosts 0
// to 6 alike) and the passes of the reader over the log.
struct CopyEnds {
    CopyEnds(const app::Shared& shared, const std::string& logPath);

    const CutEndMarks cut;
    const ViewEndMarks view;
    ReaderPasses passes;
    const std::array<std::string, 8> listHeaders; // CP932
};

// One message written out as a log of its host, as the log cutter and the
// mark file write it, in this order (nothing at all for
// CopyLead::WithTheFirst):
//   - the board entry line, when item.entryLine (the writer's own rule says
//     when; 絵理香K版 has none);
//   - what goes in front of its position (item.lead): the lines of the pass
//     that recorded it, or its list-header lines written again;
//   - its text copied from the open log (every line whole, raw CP932 bytes,
//     each ended by CR LF), for a ピディウス software-corner item whose
//     list-header lines are written again behind its list line set out
//     again (PidiusSoftwareListLine) where the text does not begin with one;
//   - where the copy runs to the end of a log that ends inside a pass of the
//     reader (a block had further lines to read), the lines that pass read
//     past the end, as the reader read them there: empty lines, the last
//     one, where a loop of a block ended at the end, a line that ends the
//     loop alike (ClosingLines); so the reader reads the copy as it read
//     the log, and the pass ends in the file before what follows;
//   - an empty line (the last of those lines, where it is empty); for
//     ピディウス, "^";
//   - the board entry line again, when item.nameAgain and the copy leaves
//     the reader on another board than the message's (of another code), so
//     that what follows in the file reads under the file's board.
// The copy is CopyMessageWhole's (not whole: up to the cut's end lines
// alone). It goes to out piece by piece, so a message costs the reader's
// line limit however long it is. False, with the reason, when the log
// cannot be read at the message; false when out refuses a piece.
bool WriteMessageAsLog(app::textfile::LineReader& reader, const app::Shared& shared, CopyEnds& ends,
                       const CopyItem& item, TextOut& out, std::string* error);

// Where a whole copy leaves the reader: the running board, where the
// reader takes one in the lines copied; what the pass the copy ends in read
// past the end of the log (nothing unless the copy runs to its end).
struct CopyTail {
    std::optional<std::string> board;
    PastEnd pastEnd;
};

// The copy of a message's text out of the open log: every line from the
// message's position on that the viewer shows for it (without the viewer's
// cap) and every line the reader took for it (up to its passEnd), then on
// up to the first line that passes the cut's end lines and that the reader
// read as a line of its own, not as a further line of a block begun before;
// it stops in any case before the line that starts at or after stopAt (0:
// none), where the next message begins. So the reader reads the copy as it
// read the log. Every line whole, raw CP932 bytes, each ended by CR LF.
// tail: where the copy leaves the reader (the message's own pass made
// again where it runs to the end of the log and its start is known).
// alsoShown: the positions of the messages its pass recorded after it,
// every line the viewer shows for which the copy holds too. False, with
// the reason, when the log cannot be read; false when out refuses a piece.
bool CopyMessageWhole(app::textfile::LineReader& reader, CopyEnds& ends, const app::Message& message,
                      std::int64_t stopAt, TextOut& out, CopyTail* tail, std::string* error,
                      std::span<const std::int64_t> alsoShown = {});

// The lines that close a message written out as a log, after its copy: the
// lines the pass the copy ends in read past the end of the log, as the file
// gives them to the reader (empty lines; the last one, where a loop ended
// at the end, the host's line that ends it alike), then the empty line
// after every message (the last of those lines, where it is empty) and,
// for ピディウス, "^". CP932 with CR LF.
std::string ClosingLines(app::HostType host, const PastEnd& pastEnd);

} // namespace logread
