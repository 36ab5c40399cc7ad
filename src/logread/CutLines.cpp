#include "logread/CutLines.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <span>

#include "app/Sjis.h"
#include "logread/BigModelGrammar.h"
#include "logread/Grammars.h"
#include "logread/KtbbsGrammar.h"
#include "logread/LogParser.h"
#include "logread/MashGrammar.h"
#include "logread/NiftyGrammar.h"
#include "logread/PidiusGrammar.h"
#include "logread/RtbbsGrammar.h"
#include "logread/TitleLayout.h"
#include "logread/VsGrammar.h"
#include "ui/Cp932.h"

namespace logread {

namespace {

using app::HostType;

// The ruler under each list header of ピディウス, kinds 0 to 4.
constexpr std::array<const char*, 5> kPidiusRulers = {
    "-----  -------- ---------------- ------------------------------------------",
    "-----  -------- ---------------- ------- ----------------------------------",
    "-----  ------------------------ -------- -------- -------- --------- -----",
    "---|--------|----------------|-----------------| ",
    "-----  ---------------------- -------- -------- -------- --------- ----- -----",
};

// The list line of a ピディウス message set out again from its TitleLine:
// number, ID, handle and (kind 1) response field and title as the host
// lists them; nothing for kinds 2 and 4. A board field longer than 8 bytes
// moves every column (BoardFieldExcess). asTaken: the list line of kinds 0
// and 1 as the TitleLine holds it after its board field, a telegram's with
// its number.
std::optional<std::string> PidiusListLine(int kind, std::string_view t, bool asTaken)
{
    const int x = BoardFieldExcess(t);
    if (asTaken && (kind == 0 || kind == 1)) return app::SjisMid(t, 10 + x);
    if (kind == kTelegram) return TelegramListLine(t, asTaken);
    switch (kind) {
    case 0:
        return app::SjisMid(t, 10 + x, 5) + "  " + app::SjisMid(t, 17 + x, 8) + " " + app::SjisMid(t, 26 + x, 16) +
               " " + app::SjisMid(t, 43 + x);
    case 1:
        return app::SjisMid(t, 10 + x, 5) + "  " + app::SjisMid(t, 17 + x, 8) + " " + app::SjisMid(t, 26 + x, 16) +
               " " + app::SjisMid(t, 43 + x, 7) + " " + app::SjisMid(t, 51 + x);
    default: return std::nullopt;
    }
}

std::vector<std::string> Encoded(std::initializer_list<const char*> texts)
{
    std::vector<std::string> out;
    for (const char* text : texts) out.push_back(ui::cp932::Encode(text));
    return out;
}

// A line of UTF-8 text to out, encoded, with its line end.
bool AppendLine(TextOut& out, std::string_view utf8)
{
    std::string line = ui::cp932::Encode(utf8);
    line += "\r\n";
    return out.Append(line);
}

// The copied text of a ピディウス software-corner item, behind its list line
// where the text does not begin with one: the first piece the copy hands
// over holds the start of the first line, enough to tell.
class SoftwareListLineFirst final : public TextOut {
public:
    SoftwareListLineFirst(TextOut& out, std::string_view titleLine) : out_(out), titleLine_(titleLine) {}

    bool Append(std::string_view bytes) override { return (decided_ || Decide(bytes)) && out_.Append(bytes); }
    // An empty text gets the list line too.
    bool Finish() { return decided_ || Decide({}); }

private:
    bool Decide(std::string_view copiedText)
    {
        decided_ = true;
        const std::optional<std::string> list = PidiusSoftwareListLine(titleLine_, copiedText);
        return !list || AppendLine(out_, *list);
    }

    TextOut& out_;
    std::string_view titleLine_;
    bool decided_ = false;
};

// Where a whole copy ends: it holds every line the viewer shows and every
// line the reader took for the message, then ends at the first line of the
// cut's end lines that the reader read on its own, as the main loop's line
// of a pass. It follows the reader's passes from the end of the message's
// own: the lines a pass takes with a line that the reader acts on are no
// places to end, and a pass may take a board. kLater: the pass recorded
// messages after this one, whose views the copy holds too (the plain copy
// of a message alone looks at no more than its own view, line by line).
template <bool kLater>
class WholeCopy final : public CopyEnd {
public:
    // alsoShown: where the viewer shows the messages its pass recorded after
    // it, which the copy holds too.
    WholeCopy(CopyEnds& ends, const app::Message& message, std::span<const std::int64_t> alsoShown)
        : ends_(ends),
          mainFrom_(message.passEnd > 0 ? message.passEnd : message.pos),
          headBytes_(std::max({ends.cut.HeadBytes(), ends.view.HeadBytes(), ends.passes.HeadBytes()}))
    {
        for (const std::int64_t from : alsoShown) later_.push_back({from, true});
    }

    bool Ends(std::string_view head, std::int64_t offset, bool first) override
    {
        if (shown_ && ViewEnds(head, first)) shown_ = false;
        bool laterShown = false;
        if constexpr (kLater) laterShown = LaterShown(head, offset);
        // A line of a pass begun before: the reader took it with the lines
        // before it (the message's own pass, at first).
        if (offset < mainFrom_) return false;
        if (!shown_ && !laterShown && ends_.cut.IsEnd(head) && !(first && ends_.cut.FirstLineAlwaysCopied()))
            return true;
        if (ends_.passes.Acts(head)) {
            const std::optional<ReaderPasses::Pass> pass = ends_.passes.From(offset);
            if (!pass) {
                failed_ = true;
                return true;
            }
            mainFrom_ = pass->end;
            if (pass->board) board_ = pass->board;
            pastEnd_ = pass->pastEnd;
            followed_ = true;
        }
        return false;
    }
    std::size_t HeadBytes() const override { return headBytes_; }

    CopyEnds& ends() const { return ends_; }
    // The running board the reader leaves after the lines copied, when it
    // takes one in them.
    const std::optional<std::string>& Board() const { return board_; }
    // Whether a pass after the message's own was followed, and what the
    // last one read past the end of the log.
    bool Followed() const { return followed_; }
    const PastEnd& LastPastEnd() const { return pastEnd_; }
    // The passes could not be followed: the log could not be read again.
    bool Failed() const { return failed_; }

private:
    struct Shown {
        std::int64_t from = 0;
        bool shown = true;
    };

    bool ViewEnds(std::string_view head, bool first) const
    {
        const ViewEndMarks& view = ends_.view;
        return !view.Skipped(head) && view.IsEnd(head) && !(first && view.FirstLineAlwaysCopied());
    }
    // Whether the viewer still shows one of the later messages, each from
    // its own position.
    bool LaterShown(std::string_view head, std::int64_t offset)
    {
        bool shown = false;
        for (Shown& later : later_) {
            if (later.shown && offset >= later.from && ViewEnds(head, offset == later.from)) later.shown = false;
            shown = shown || later.shown;
        }
        return shown;
    }

    CopyEnds& ends_;
    std::int64_t mainFrom_;
    std::size_t headBytes_;
    bool shown_ = true; // the viewer shows the lines so far
    std::vector<Shown> later_;
    std::optional<std::string> board_;
    bool followed_ = false;
    PastEnd pastEnd_;
    bool failed_ = false;
};

template <bool kLater>
bool CopyWhole(WholeCopy<kLater>&& whole, app::textfile::LineReader& reader, const app::Message& message,
               std::int64_t stopAt, TextOut& out, CopyTail* tail, std::string* error)
{
    CopyEnds& ends = whole.ends();
    if (!CopyMessageText(reader, message.pos, stopAt, whole, out, error)) return false;
    if (whole.Failed()) {
        if (error) *error = ends.passes.error();
        return false;
    }
    if (!tail) return true;
    tail->board = whole.Board();
    tail->pastEnd = whole.LastPastEnd();
    // The message's own pass reads to the end of the log: what it read past
    // the end, made again from where it began.
    if (!whole.Followed() && message.passStart > 0 && message.passEnd > reader.size()) {
        const std::optional<ReaderPasses::Pass> own = ends.passes.From(message.passStart);
        if (!own) {
            if (error) *error = ends.passes.error();
            return false;
        }
        tail->pastEnd = own->pastEnd;
    }
    return true;
}

// The line that ends, as the end of the log did, a loop of the host's
// reader over further lines: an empty line ends every other loop so.
std::string_view LoopEndLine(HostType host)
{
    return host == HostType::Pidius ? PidiusGrammar::kListSearchEnd : std::string_view();
}

// Where a message stands among the messages recorded: the position of the
// first one recorded in a pass past its own (the read stops there), where
// its own pass began (the record at its position), and whether that pass
// recorded others before or after it.
class PlaceSink final : public ParseSink {
public:
    PlaceSink(std::int64_t passStart, std::int64_t pos) : passStart_(passStart), pos_(pos) {}
    void AnnounceBoard(const std::string&) override {}
    void Record(MessageRecord&& record) override
    {
        if (record.passStart > passStart_ && place.next == 0) place.next = record.passStart;
        if (found_ && record.passStart == place.passStart) place.later.push_back(record.pos);
        if (!found_ && record.pos == pos_ && record.passStart <= passStart_) {
            found_ = true;
            place.passStart = record.passStart;
            place.after = record.passStart == last_;
        }
        last_ = record.passStart;
    }
    bool Full() const override { return place.next != 0; }

    PassPlace place;

private:
    std::int64_t passStart_;
    std::int64_t pos_;
    bool found_ = false;
    std::int64_t last_ = 0;
};

// What a copy made before wrote in place of a line of a ピディウス pass
// begun on the header of its kind alone (raw): the ruler of the kind; a
// telegram's list line without its number where neither it nor that line
// is one the reader acts on (it begins no block that reads on, takes no
// board). None else.
std::optional<std::string> PidiusLineAgain(const ReaderPasses& passes, int kind, int line, std::string_view titleLine,
                                           std::string_view raw)
{
    if (kind < 0 || kind >= static_cast<int>(kPidiusRulers.size())) return std::nullopt;
    if (line == 2) return std::string(kPidiusRulers[static_cast<std::size_t>(kind)]);
    if (line != 3 || kind != kTelegram || passes.Acts(raw.substr(0, passes.HeadBytes()))) return std::nullopt;
    std::optional<std::string> list = TelegramListLine(titleLine, false);
    if (list && passes.Acts(ui::cp932::Encode(*list).substr(0, passes.HeadBytes()))) return std::nullopt;
    return list;
}

// The lines of the pass that recorded the message, from where it began up
// to the message's position, from the open log to out (CopyLead::Pass):
// every line whole, raw CP932 bytes, each ended by CR LF. asLogged false
// (a journal's record of a copy made before): where a ピディウス pass began
// on the header of its kind alone, its ruler and a telegram's list line as
// that copy wrote them again. False, with the reason, when the log cannot
// be read there; false when out refuses a piece.
bool CopyPassLines(app::textfile::LineReader& reader, const app::Shared& shared, const CopyEnds& ends,
                   const app::Message& message, bool asLogged, TextOut& out, std::string* error)
{
    const std::int64_t start = PassStart(message);
    if (start >= message.pos) return true;
    if (!reader.Seek(start)) {
        if (error) *error = reader.ok() ? "ログファイルが読み込んだ時より短くなっています。" : reader.error();
        return false;
    }
    reader.SetCutLinesEarly(true);
    const bool asBefore = !asLogged && shared.netSettings.hostType == HostType::Pidius;
    const std::string& header = ends.listHeaders[static_cast<std::size_t>(std::clamp(message.kind, 0, 7))];
    bool again = false;
    std::string_view raw;
    std::int64_t offset;
    for (int line = 1; reader.Next(raw, offset) && offset < message.pos; ++line) {
        if (line == 1) again = asBefore && !reader.LineCut() && raw == header;
        const std::optional<std::string> instead =
            again ? PidiusLineAgain(ends.passes, message.kind, line, message.title, raw) : std::nullopt;
        if (!(instead ? out.Append(ui::cp932::Encode(*instead)) : out.Append(raw))) return false;
        // The rest of a line handed out in pieces.
        while (reader.LineCut() && reader.Next(raw, offset))
            if (!instead && !out.Append(raw)) return false;
        if (!out.Append("\r\n")) return false;
    }
    if (!reader.ok()) {
        if (error) *error = reader.error();
        return false;
    }
    return true;
}

} // namespace

BoardLineTest ReaderBoardLineTest(HostType host)
{
    switch (host) {
    case HostType::BigModel: return &BigModelGrammar::IsBoardLine;
    case HostType::Pidius: return &PidiusGrammar::IsBoardLine;
    case HostType::Ktbbs: return &KtbbsGrammar::IsBoardLine;
    case HostType::Rtbbs: return &RtbbsGrammar::IsBoardLine;
    case HostType::Vs: return &VsGrammar::IsBoardLine;
    case HostType::Nifty: return &NiftyGrammar::TakesBoard;
    case HostType::Mash: return &MashGrammar::IsBoardLine;
    case HostType::ErikaK: return nullptr;
    }
    return nullptr;
}

void AddBoardLineLeads(HostType host, LineLeads& leads)
{
    switch (host) {
    case HostType::BigModel: leads.Prefix("\";"); break;
    case HostType::Pidius: leads.Prefix(";"); break;
    case HostType::Ktbbs: leads.Prefix("0"); break;
    case HostType::Rtbbs: leads.Prefix("#"); break;
    case HostType::Vs: leads.Column(3, 'M'); break; // "Mess:" at bytes 3 to 7
    case HostType::Nifty: leads.Prefix(ui::cp932::Encode("＜")); break;
    case HostType::Mash: leads.Prefix("<"); break;
    case HostType::ErikaK: break;
    }
}

std::string BoardCode(std::string_view titleLine)
{
    std::size_t at = 0;
    for (int n = 0; n < 8 && at < titleLine.size(); ++n) {
        std::size_t next = at;
        if (ui::cp932::NextCodePoint(titleLine, next) == U' ') break;
        at = next;
    }
    return std::string(titleLine.substr(0, at));
}

std::optional<std::string> BoardEntryLine(HostType host, std::string_view code, std::string_view boardName)
{
    const std::string c(code);
    switch (host) {
    case HostType::BigModel: return "\";" + c + "\"";
    case HostType::Pidius: return ";" + c;
    case HostType::Ktbbs: return "0000: " + c + std::string(8, ' ');
    case HostType::Rtbbs: return "#000 " + c + std::string(8, ' ');
    case HostType::Vs: return "  Mess:    [" + app::PadRight(c, 8) + "]"; // a longer code gets no blanks
    case HostType::Nifty: return "＜" + std::string(20, ' ') + "＞" + std::string(4, ' ') + c;
    case HostType::Mash: {
        // The long board name where the reader takes the board of the code
        // from it; else the code (the unknown board before any board line,
        // whose name is another board's or none).
        std::string line = "<" + std::string(boardName) + ">";
        if (BoardCode(MashGrammar::BoardField(ui::cp932::Encode(line))) != code) line = "<" + c + ">";
        return line;
    }
    case HostType::ErikaK: return std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::string> ListHeaderLines(HostType host, int kind, std::string_view titleLine,
                                         const std::array<std::string, 8>& listHeaders, bool listAsTaken)
{
    std::vector<std::string> lines;
    if ((host != HostType::BigModel && host != HostType::Pidius) || kind < 0 ||
        kind >= static_cast<int>(listHeaders.size()))
        return lines;
    lines.push_back(listHeaders[static_cast<std::size_t>(kind)]);
    if (host == HostType::Pidius && kind < static_cast<int>(kPidiusRulers.size())) {
        lines.emplace_back(kPidiusRulers[static_cast<std::size_t>(kind)]);
        if (std::optional<std::string> list = PidiusListLine(kind, titleLine, listAsTaken))
            lines.push_back(std::move(*list));
    }
    return lines;
}

std::string TelegramListLine(std::string_view titleLine, bool numbered)
{
    const int x = BoardFieldExcess(titleLine);
    return (numbered ? app::SjisMid(titleLine, 12 + x, 3) + " " : std::string(4, ' ')) +
           app::SjisMid(titleLine, 17 + x, 8) + " " + app::SjisMid(titleLine, 26 + x, 16);
}

std::optional<std::string> PidiusSoftwareListLine(std::string_view titleLine, std::string_view copiedText)
{
    // The reader takes the first line with blanks at bytes 6 and 7.
    const std::string_view first = copiedText.substr(0, copiedText.find_first_of("\r\n"));
    if (ByteIs(first, 6, ' ') && ByteIs(first, 7, ' ')) return std::nullopt;
    const int x = BoardFieldExcess(titleLine);
    return app::PadRight(app::SjisMid(titleLine, 10 + x, 5), 30) + app::SjisMid(titleLine, 17 + x, 8);
}

CutEndMarks::CutEndMarks(const app::Shared& shared)
    : host_(shared.netSettings.hostType), takesBoard_(ReaderBoardLineTest(host_))
{
    switch (host_) {
    case HostType::BigModel:
    case HostType::Pidius:
        prefixes_ = Encoded({"\";", "^"});
        for (const std::string& header : shared.netSettings.listHeader) wholes_.push_back(ui::cp932::Encode(header));
        listHeaders_ =
            host_ == HostType::BigModel ? BigModelGrammar::HeaderSet(shared) : PidiusGrammar::HeaderSet(shared);
        break;
    case HostType::Ktbbs: prefixes_ = Encoded({"Message  #", "Private Message", "削除しますか？"}); break;
    case HostType::Rtbbs: {
        prefixes_ = Encoded({"[RET]:", "Read su", "Mail st", "DIRECTIVE :"});
        std::string mark = ui::cp932::Encode(shared.netSettings.topMenuMark);
        if (mark.size() > 4) prefixes_.push_back(std::move(mark));
        break;
    }
    case HostType::Vs: prefixes_ = Encoded({"  Mess:", "削除しますか", "Mes:", "Mail"}); break;
    case HostType::Nifty: prefixes_ = Encoded({"受信後", "処理", "電子会議"}); break;
    case HostType::Mash: prefixes_ = Encoded({"Note", "<"}); break;
    case HostType::ErikaK: break;
    }
    for (const std::string& p : prefixes_) leads_.Prefix(p);
    for (const std::string& w : wholes_) leads_.Whole(w);
    if (host_ == HostType::BigModel || host_ == HostType::Pidius) {
        for (const std::string& header : wholes_)
            if (!header.empty()) leads_.Prefix(header); // an empty one starts no block here
    }
    AddBoardLineLeads(host_, leads_);
    // What the tests look at: the board-line test's bytes, a prefix or a
    // list header, and one byte more than a whole line compared, which
    // tells a line equal to it from a longer one.
    headBytes_ = std::max(takesBoard_ ? kBoardLineHeadBytes : 0, listHeaders_.LongestHeader());
    for (const std::string& p : prefixes_) headBytes_ = std::max(headBytes_, p.size());
    for (const std::string& w : wholes_) headBytes_ = std::max(headBytes_, w.size() + 1);
}

bool CutEndMarks::Tested(std::string_view raw) const
{
    for (const std::string& p : prefixes_)
        if (raw.starts_with(p)) return true;
    for (const std::string& w : wholes_)
        if (raw == w) return true;
    // A board line, by the reader's own test: the reader takes the board of
    // what follows from it, so it belongs to no message before it. (The
    // KTBBS and RTBBS board lines that end a copy, and the NIFTY-Serve room
    // headings, are among the lines it takes one from.)
    if (takesBoard_ && takesBoard_(raw)) return true;
    // A line on which the reader starts a message by its list header, by
    // the reader's own test: a telegram's header (and a ピディウス mail's)
    // sets the board of what follows, and any header, left in the copy
    // before it, would start a message there when the file is read back,
    // reading in the lines after it.
    return listHeaders_.StartsABlock(raw);
}

std::int64_t PassStart(const app::Message& message) { return message.passStart > 0 ? message.passStart : message.pos; }

std::vector<std::int64_t> CopyStops(const std::vector<app::Message>& messages)
{
    // The messages by log, and in each log by where their passes began.
    std::vector<std::size_t> order(messages.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&messages](std::size_t a, std::size_t b) {
        const app::Message& x = messages[a];
        const app::Message& y = messages[b];
        if (const int log = x.srcFile.compare(y.srcFile); log != 0) return log < 0;
        return PassStart(x) < PassStart(y);
    });
    // From the last of each log back: the nearest greater position in it.
    std::vector<std::int64_t> stops(messages.size(), 0);
    std::int64_t stop = 0;
    for (std::size_t i = order.size(); i-- > 0;) {
        const app::Message& message = messages[order[i]];
        if (i + 1 == order.size() || messages[order[i + 1]].srcFile != message.srcFile) stop = 0;
        else if (PassStart(messages[order[i + 1]]) > PassStart(message)) stop = PassStart(messages[order[i + 1]]);
        stops[order[i]] = stop;
    }
    return stops;
}

bool RecordedAfterAnother(const std::vector<app::Message>& messages, std::size_t i)
{
    return i > 0 && i < messages.size() && PassStart(messages[i - 1]) == PassStart(messages[i]) &&
           messages[i - 1].srcFile == messages[i].srcFile;
}

bool PassRecordsMore(const std::vector<app::Message>& messages, std::size_t i)
{
    return RecordedAfterAnother(messages, i + 1);
}

std::vector<std::int64_t> LaterInPass(const std::vector<app::Message>& messages, std::size_t i)
{
    std::vector<std::int64_t> later;
    for (std::size_t j = i + 1; RecordedAfterAnother(messages, j); ++j) later.push_back(messages[j].pos);
    return later;
}

void LeadOnItsOwn(CopyItem& item, bool recordedAfter, std::vector<std::int64_t> later)
{
    item.lead = recordedAfter ? CopyLead::Alone : !later.empty() ? CopyLead::PassWithMore : CopyLead::Pass;
    if (!recordedAfter) item.alsoShown = std::move(later);
}

PassPlace PlaceInLog(const app::Shared& shared, const std::string& path, const app::Message& message)
{
    const std::unique_ptr<HostGrammar> grammar = MakeGrammar(shared.netSettings.hostType);
    LogReader reader;
    if (!grammar || !reader.Open(path)) return {};
    // The read moves the running board and the like: on values of its own.
    app::Shared values = shared;
    PlaceSink sink(PassStart(message), message.pos);
    ParseLog(reader, *grammar, values, sink);
    return sink.place;
}

CopyEnds::CopyEnds(const app::Shared& shared, const std::string& logPath)
    : cut(shared), view(shared, 0), passes(shared, logPath), listHeaders([&shared] {
          std::array<std::string, 8> headers;
          for (std::size_t k = 0; k < headers.size(); ++k)
              headers[k] = ui::cp932::Encode(shared.netSettings.listHeader[k]);
          return headers;
      }())
{}

bool WriteMessageAsLog(app::textfile::LineReader& reader, const app::Shared& shared, CopyEnds& ends,
                       const CopyItem& item, TextOut& out, std::string* error)
{
    if (item.lead == CopyLead::WithTheFirst) return true;
    const HostType host = shared.netSettings.hostType;
    const app::Message& message = *item.message;
    const auto entryLine = [&] {
        const std::optional<std::string> entry = BoardEntryLine(host, BoardCode(message.title), message.boardName);
        return !entry || AppendLine(out, *entry);
    };
    if (item.entryLine && !entryLine()) return false;
    const bool headed = host == HostType::BigModel || host == HostType::Pidius;
    // A table that does not know where the message's pass began: its
    // list-header lines written again.
    const bool again =
        item.lead == CopyLead::Again || item.lead == CopyLead::Alone || (headed && message.passStart <= 0);
    if (again) {
        std::vector<std::string> lines = ListHeaderLines(host, message.kind, message.title,
                                                         shared.netSettings.listHeader, item.lead != CopyLead::Again);
        // A telegram's list line with its number (set out so for a message
        // alone), unless the reader would act on it there (a number that
        // begins like a board line) or the copy was made before it had one.
        if (host == HostType::Pidius && message.kind == kTelegram && lines.size() == 3 &&
            (!item.asLogged ||
             ends.passes.Acts(ui::cp932::Encode(lines.back()).substr(0, ends.passes.HeadBytes()))))
            lines.back() = TelegramListLine(message.title, false);
        for (const std::string& line : lines)
            if (!AppendLine(out, line)) return false;
    } else if (headed && !CopyPassLines(reader, shared, ends, message, item.asLogged, out, error)) {
        return false;
    }
    CopyTail tail;
    const auto copy = [&](TextOut& text) {
        return item.whole ? CopyMessageWhole(reader, ends, message, item.stopAt, text, &tail, error, item.alsoShown)
                          : CopyMessageText(reader, message.pos, item.stopAt, ends.cut, text, error);
    };
    if (again && host == HostType::Pidius && message.kind == kSoftware) {
        SoftwareListLineFirst text(out, message.title);
        if (!copy(text) || !text.Finish()) return false;
    } else if (!copy(out)) {
        return false;
    }
    if (!out.Append(ClosingLines(host, item.givesPastEnd ? tail.pastEnd : PastEnd()))) return false;
    if (!item.nameAgain) return true;
    // The board the pass leaves, where later passes in the copy take none:
    // the messages it recorded after this one may be of another (a message
    // copied alone is followed by the rest of its pass, read again).
    if (!tail.board && (item.lead == CopyLead::PassWithMore || item.lead == CopyLead::Alone)) {
        const std::optional<ReaderPasses::Pass> own = ends.passes.From(PassStart(message));
        if (!own) {
            if (error) *error = ends.passes.error();
            return false;
        }
        tail.board = own->board;
    }
    // The file's board again where the reader leaves another.
    const bool another = tail.board && BoardCode(*tail.board) != BoardCode(message.title);
    return !another || entryLine();
}

bool CopyMessageWhole(app::textfile::LineReader& reader, CopyEnds& ends, const app::Message& message,
                      std::int64_t stopAt, TextOut& out, CopyTail* tail, std::string* error,
                      std::span<const std::int64_t> alsoShown)
{
    if (alsoShown.empty())
        return CopyWhole(WholeCopy<false>(ends, message, {}), reader, message, stopAt, out, tail, error);
    return CopyWhole(WholeCopy<true>(ends, message, alsoShown), reader, message, stopAt, out, tail, error);
}

std::string ClosingLines(HostType host, const PastEnd& pastEnd)
{
    const std::string_view loopEnd = pastEnd.loopEnded ? LoopEndLine(host) : std::string_view();
    std::string lines;
    for (int i = 1; i < pastEnd.lines; ++i) lines += "\r\n";
    if (pastEnd.lines > 0 && !loopEnd.empty()) {
        lines += loopEnd;
        lines += "\r\n";
    }
    // The empty line after each message; ピディウス closes it with "^".
    lines += host == HostType::Pidius ? "\r\n^\r\n" : "\r\n";
    return lines;
}

} // namespace logread
