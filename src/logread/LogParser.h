#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/Shared.h"
#include "app/TextFile.h"

// The frame every host grammar plugs into: the lines of one log pass, one
// at a time, through the ten phases of the host's grammar; the blocks of the
// phases announce boards and record messages through a sink, which the log
// read and the search each provide.
namespace logread {

// At most this many messages are read; the user is told of the limit.
inline constexpr int kMaxMessages = 4000;

// MsgKind: the index of the list header that announces the kind.
enum MsgKind : int {
    kBoardArticle = 0,
    kBoardResponse = 1,
    kMail = 2,
    kTelegram = 3,
    kSoftware = 4,
    kSoftwareResponse = 5,
    kQuestion = 6,
    kAnswer = 7,
    kOneLineBoard = 8,
};

// The phases, in the order they run on each line.
enum PhaseNumber : int {
    kPhaseBoardLine = 1,
    kPhaseMail,
    kPhaseTelegram,
    kPhaseArticle,
    kPhaseResponse,
    kPhaseBoardMessage,
    kPhaseSoftware,
    kPhaseSoftwareResponse,
    kPhaseQuestion,
    kPhaseAnswer,
};
inline constexpr int kPhaseCount = 10;

enum class ParseEnd {
    EndOfFile, // the whole log was read
    Limit,     // the sink was full
    ReadError, // the log could not be read to its end
};

// One message as a block records it.
struct MessageRecord {
    std::int64_t pos = 1;                   // where showing starts (1-based byte offset)
    std::int64_t passStart = 1;             // where the pass that records it began (the frame sets it)
    std::string title;                      // the TitleLine
    int kind = kBoardArticle;               // MsgKind
    std::string sender;                     // the sender ID as the grammar cuts it
    const std::string* boardName = nullptr; // long board name (hosts 6 and 7)
};

class LineFlow;

// What a read asked of the log past its end: the further lines blocks read
// there (each reads as an empty line), and whether a block's loop over
// lines ended because the log did.
struct PastEnd {
    int lines = 0;
    bool loopEnded = false;
};

// Where a parse puts what the blocks find.
class ParseSink {
public:
    virtual ~ParseSink() = default;
    // Each line the main loop reads, before any phase sees it: the line is
    // lines.Current(), from lines.CurrentPos() to lines.NextPos(), and
    // lines.Ahead() holds it and the bytes read after it. (The sink reads
    // what it needs: see LineFlow::NextMainLine for why no copy is made.)
    virtual void MainLine(const LineFlow& /*lines*/) {}
    // A board line announced by phase 1, as its board-list item.
    virtual void AnnounceBoard(const std::string& item) = 0;
    virtual void Record(MessageRecord&& record) = 0;
    // The read is over: the main loop would read its next line at
    // lines.NextPos(). (Each pass ends where the main loop reads its next
    // line: the lines up to it that the pass read it took for what it
    // recorded.) lines.ReadPastEnd() tells what the last pass read past the
    // end.
    virtual void ReadEnded(const LineFlow& /*lines*/) {}
    // True once no further message fits: the parse stops.
    virtual bool Full() const = 0;
};

// A reader of a log as the log read opens it: of each line it keeps what
// the grammars test and the viewer shows (textfile::kLogLineBytes), so a
// log with lines of any length is read in a fixed amount of memory.
class LogReader : public app::textfile::LineReader {
public:
    explicit LogReader(std::size_t blockSize = kDefaultBlockSize) : LineReader(blockSize, app::textfile::kLogLineBytes)
    {}
};

// The lines of one log as the phases see them: the current line, the
// further lines a block reads, and the position of the next read. Reading
// past the end of the file never fails: a missing line reads as empty.
class LineFlow {
public:
    explicit LineFlow(app::textfile::LineReader& reader) : reader_(reader) {}

    // The main loop's read into the current line; false at the end of the
    // file (or on a read error).
    bool NextMainLine();
    // A further line read by a block into the current line, which later
    // phases of the same pass then test.
    void ReadCurrent();
    // A further line read into one of a block's own buffers; no phase tests it.
    void ReadInto(std::string& buffer);
    // A further line read and dropped.
    void Skip();

    std::string_view Current() const { return current_; }
    // The 1-based byte offset of the line the main loop read last, where
    // the pass over it began.
    std::int64_t MainPos() const { return mainPos_; }
    // The line the main loop read last and the bytes read after it so far;
    // valid until the next read.
    std::string_view Ahead() const;
    // The 1-based byte offset at which the current line starts.
    std::int64_t CurrentPos() const { return currentPos_; }
    // The 1-based byte offset at which the next line starts.
    std::int64_t NextPos() const { return reader_.NextOffset(); }
    // True once a block has asked for a line after the last one. A block
    // that reads lines in a loop ends the loop here, and the flow remembers
    // that a loop ended so.
    bool Exhausted()
    {
        if (exhausted_) pastEnd_.loopEnded = true;
        return exhausted_;
    }
    // What blocks asked of the log past its end.
    const PastEnd& ReadPastEnd() const { return pastEnd_; }

private:
    bool ReadRaw(std::string_view& raw, std::int64_t& offset);
    // The main line is a view into the reader's buffer until a further read
    // could move it; then it gets its own copy.
    void KeepCurrent();
    // A further line asked for after the last one: it reads as empty.
    void PassedEnd()
    {
        exhausted_ = true;
        ++pastEnd_.lines;
    }

    app::textfile::LineReader& reader_;
    std::string_view current_;
    std::int64_t currentPos_ = 1;
    std::int64_t mainPos_ = 1;
    std::string own_;
    bool owned_ = false;
    bool exhausted_ = false;
    PastEnd pastEnd_;
};

// What the blocks of a pass work with.
class ParseContext {
public:
    ParseContext(app::Shared& values, LineFlow& flow, ParseSink& sink) : shared(values), lines(flow), sink_(sink) {}

    app::Shared& shared;
    LineFlow& lines;

    std::string_view Current() const { return lines.Current(); }
    void AnnounceBoard(const std::string& item) { sink_.AnnounceBoard(item); }
    void Record(MessageRecord&& record)
    {
        record.passStart = lines.MainPos();
        sink_.Record(std::move(record));
        full_ = sink_.Full();
    }
    // True once the sink takes no further message: the phases stop.
    bool Full() const { return full_; }

private:
    template <class G>
    friend ParseEnd RunPasses(app::textfile::LineReader& reader, G& grammar, app::Shared& shared, ParseSink& sink);

    ParseSink& sink_;
    bool full_ = false;
};

// The rules of one host program. A grammar derives from GrammarOf<itself>
// and gives a block per phase:
//   void Begin(const Shared& g);              once when a read starts
//   void Phase(int phase, ParseContext& ctx); the block of that phase,
//                                             doing nothing unless its
//                                             trigger matches the current line
//   static constexpr std::array kPhases;      the phases it has a block for,
//                                             in ascending order (by default
//                                             all ten)
class HostGrammar {
public:
    virtual ~HostGrammar() = default;
    // Reads the open log to its end or until the sink is full.
    virtual ParseEnd Parse(app::textfile::LineReader& reader, app::Shared& shared, ParseSink& sink) = 0;
    // Reads on from where the reader stands, with the grammar as the read
    // before left it (its settings and what it remembers) and the running
    // board as it stands: once a Parse has begun, the passes of a read made
    // again from one of its lines.
    virtual ParseEnd ReadOn(app::textfile::LineReader& reader, app::Shared& shared, ParseSink& sink) = 0;
};

// The main loop, shared by every grammar: reads each line, hands it to the
// sink, runs the phases in order, and stops when the sink is full. Sets
// the running board field to the unknown one first.
template <class G>
ParseEnd RunPasses(app::textfile::LineReader& reader, G& grammar, app::Shared& shared, ParseSink& sink)
{
    LineFlow lines(reader);
    ParseContext ctx(shared, lines, sink);
    ctx.full_ = sink.Full();
    while (!ctx.full_ && lines.NextMainLine()) {
        sink.MainLine(lines);
        ctx.full_ = sink.Full();
        // One pass may record more than one message: the limit holds at
        // every record, so the phases stop as soon as the sink is full. A
        // phase without a block of this host does nothing: it is not run.
        for (const int phase : G::kPhases) {
            if (ctx.full_) break;
            grammar.Phase(phase, ctx);
        }
    }
    sink.ReadEnded(lines);
    if (ctx.full_) return ParseEnd::Limit;
    return reader.ok() ? ParseEnd::EndOfFile : ParseEnd::ReadError;
}

template <class G>
ParseEnd RunPhases(app::textfile::LineReader& reader, G& grammar, app::Shared& shared, ParseSink& sink)
{
    shared.currentBoardField = shared.unknownBoardField;
    grammar.Begin(shared);
    return RunPasses(reader, grammar, shared, sink);
}

template <class Derived>
class GrammarOf : public HostGrammar {
public:
    static constexpr std::array<int, kPhaseCount> kPhases = {
        kPhaseBoardLine,    kPhaseMail,     kPhaseTelegram,         kPhaseArticle,  kPhaseResponse,
        kPhaseBoardMessage, kPhaseSoftware, kPhaseSoftwareResponse, kPhaseQuestion, kPhaseAnswer};

    void Begin(const app::Shared&) {}
    ParseEnd Parse(app::textfile::LineReader& reader, app::Shared& shared, ParseSink& sink) override
    {
        return RunPhases(reader, static_cast<Derived&>(*this), shared, sink);
    }
    ParseEnd ReadOn(app::textfile::LineReader& reader, app::Shared& shared, ParseSink& sink) override
    {
        return RunPasses(reader, static_cast<Derived&>(*this), shared, sink);
    }
};

// Reads the open log with the grammar into the sink.
inline ParseEnd ParseLog(app::textfile::LineReader& reader, HostGrammar& grammar, app::Shared& shared, ParseSink& sink)
{
    return grammar.Parse(reader, shared, sink);
}

// The message-table entry of a record (no source log: a read has one log);
// the record's title moves into it.
app::Message TableMessage(MessageRecord&& record);

// Records into the message table, which it empties first, as a log read
// does, up to the limit; collects nothing else.
class TableRecorder : public ParseSink {
public:
    explicit TableRecorder(app::Shared& shared) : shared_(shared) { shared_.messages.clear(); }
    void AnnounceBoard(const std::string&) override {}
    // Tells the messages of the pass before where it ended: a recorder that
    // looks at the lines too calls it first.
    void MainLine(const LineFlow& lines) override
    {
        if (passOpen_) EndPass(lines.CurrentPos());
    }
    void Record(MessageRecord&& record) override;
    void ReadEnded(const LineFlow& lines) override
    {
        if (passOpen_) EndPass(lines.NextPos());
    }
    bool Full() const override { return count_ >= kMaxMessages; }
    int Count() const { return count_; }

protected:
    // With each record the table takes, just before it takes it.
    virtual void Recorded(const MessageRecord& /*record*/) {}

private:
    void EndPass(std::int64_t next);

    app::Shared& shared_;
    int count_ = 0;
    bool passOpen_ = false; // messages of the last pass wait for its end
};

} // namespace logread
