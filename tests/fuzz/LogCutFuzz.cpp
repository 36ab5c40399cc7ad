// Arbitrary bytes as a log, searched and cut: the message table a read
// makes of them, a search of them for a text taken from the bytes
// themselves, and a cut of every message into the cut folder, each cut file
// read back (it names no board but its own; a BIG-Model or ピディウス file
// reads back as messages of its boards, a mail or a telegram only where
// one was cut into it), each message also written out alone as the cut
// writes it, its lines read whole and in pieces, its copy stopping where
// the next message begins.
//
// fuzz_logcut [--host=N] [libFuzzer options] [corpus folders or inputs]
//   --host=N  reads each input as a log of host N (0 to 7) alone; without
//             it each input is read as a log of each host in turn.
// The cut folder lives in a temporary folder of the process and is emptied
// after every input, so an input that fails fails again alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "app/Shared.h"
#include "app/TextFile.h"
#include "logread/CutLines.h"
#include "logread/Grammars.h"
#include "logread/LogCutter.h"
#include "logread/LogFind.h"
#include "logread/LogParser.h"
#include "logread/MessageText.h"
#include "network/HostTable.h"
#include "ui/Cp932.h"

namespace {

namespace fs = std::filesystem;

std::optional<app::HostType> onlyHost;

// The folder of this process, removed when it ends.
class Folder {
public:
    Folder() : path_(fuzz::MakeTempFolder("tomal97-fuzzcut-")) {}
    ~Folder()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& TheFolder()
{
    static const Folder folder;
    return folder.path();
}

using fuzz::Require;

// The number of lines that start from the 1-based position up to, not
// including, the stop; every line when the stop is 0. Lines end in CR LF,
// LF or CR; the last one may have no line end.
std::size_t LinesBefore(const std::string& bytes, std::int64_t pos, std::int64_t stop)
{
    if (stop == 0) return std::string::npos;
    std::size_t lines = 0;
    const std::size_t end = std::min(bytes.size(), static_cast<std::size_t>(stop - 1));
    for (std::size_t at = static_cast<std::size_t>(pos - 1); at < end; ++at) {
        ++lines;
        while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n') ++at;
        if (at + 1 < bytes.size() && bytes[at] == '\r' && bytes[at + 1] == '\n') ++at;
    }
    return lines;
}

// The first lines of a copy (each ended by CR LF; a copied line holds
// neither CR nor LF).
std::string FirstLines(const std::string& copy, std::size_t lines)
{
    std::size_t at = 0;
    for (std::size_t n = 0; n < lines && at < copy.size(); ++n) at = copy.find("\r\n", at) + 2;
    return copy.substr(0, at);
}

// Counts the boards a read announces and keeps the messages it records.
class BoardCounter final : public logread::ParseSink {
public:
    void AnnounceBoard(const std::string&) override { ++boards; }
    void Record(logread::MessageRecord&& record) override { messages.push_back(std::move(record)); }
    bool Full() const override { return false; }
    int boards = 0;
    std::vector<logread::MessageRecord> messages;
};

// What was cut into one file: messages of which boards and kinds.
struct CutInto {
    std::set<std::string> codes;
    std::set<int> kinds;
};

void SearchAndCut(app::HostType host, const std::string& log, const std::string& bytes, const std::string& text)
{
    app::Shared shared;
    shared.netSettings.hostType = host;
    shared.unknownBoardField = "????????";
    shared.netSettings.listHeader = network::hosts::DefaultHeaders(host);
    shared.netSettings.topMenuMark = network::hosts::DefaultEndOfReadMarker(host);
    shared.programFolder = TheFolder() + "prog/";
    shared.netBaseName = "FUZZ";
    shared.logPath = log;

    app::textfile::LineReader reader;
    Require(reader.Open(log), "the log opens");
    logread::TableRecorder recorder(shared);
    logread::ParseLog(reader, *logread::MakeGrammar(host), shared, recorder);
    const int count = recorder.Count();

    // Every message copied alone and written out as a log, as the cutter
    // and the mark file write it: once through a reader that keeps whole
    // lines, once through one that hands a line longer than 100 bytes out
    // in pieces from small blocks. The end lines are tested on as many of a
    // line's first bytes as they look at, gathered from its pieces, so the
    // two give the same bytes. The copy is the lines up to the end lines,
    // as far as the next message of the log begins.
    const logread::CutEndMarks marks(shared);
    const std::vector<std::int64_t> stops = logread::CopyStops(shared.messages);
    Require(stops.size() == shared.messages.size(), "every message has its stop");
    app::textfile::LineReader whole;
    app::textfile::LineReader pieces(7, 100);
    Require(whole.Open(log) && pieces.Open(log), "the log opens");
    for (int i = 0; i < count; ++i) {
        const app::Message& message = shared.messages[static_cast<std::size_t>(i)];
        const std::int64_t stop = stops[static_cast<std::size_t>(i)];
        if (i < 200) {
            // The nearest position after the message's own, 0 when none.
            std::int64_t next = 0;
            for (const app::Message& other : shared.messages)
                if (other.pos > message.pos && (next == 0 || other.pos < next)) next = other.pos;
            Require(stop == next, "a copy stops where the next message of the log begins");
        }
        // A search hit's stop, from the log read again: the same (where the
        // table holds every message of the log).
        if (i < 32 && count < logread::kMaxMessages)
            Require(logread::NextMessageInLog(shared, log, message.pos) == stop,
                    "the log read again finds the same next message");
        std::string copied;
        Require(logread::ReadMessageText(log, message.pos, marks, copied, nullptr), "a recorded message copies");
        copied = FirstLines(copied, LinesBefore(bytes, message.pos, stop));
        std::string written[2];
        logread::StringOut wholeOut(written[0]);
        logread::StringOut piecesOut(written[1]);
        Require(logread::WriteMessageAsLog(whole, shared, marks, message, stop, true, wholeOut, nullptr) &&
                    logread::WriteMessageAsLog(pieces, shared, marks, message, stop, true, piecesOut, nullptr),
                "a recorded message is written out");
        Require(written[0] == written[1], "a line in pieces is copied as the whole line");
        Require(written[0].ends_with(copied + (host == app::HostType::Pidius ? "\r\n^\r\n" : "\r\n")),
                "what is written ends with the copy up to the next message");
        const std::string name = logread::CutFileName(logread::BoardCode(message.title));
        Require(name.find('/') == std::string::npos, "a cut file name has no folder");
    }
    // 絵理香K版 logs are not cut: every copy runs to the end of the log.
    if (host != app::HostType::ErikaK) {
        fs::create_directories(shared.programFolder);
        Require(!logread::CutLog(shared, count), "the cut writes its files");
        // The lines a cut file may take a board from: its entry line, and
        // the trigger lines of its messages that are board lines too (a
        // NIFTY-Serve list line that is a room heading), copied whatever
        // they are. Every other line that the reader takes a board from
        // ends a copy.
        std::map<std::string, int> boardLines;
        std::map<std::string, CutInto> cutInto;
        const logread::BoardLineTest takesBoard = logread::ReaderBoardLineTest(host);
        for (int i = 0; i < count; ++i) {
            const app::Message& message = shared.messages[static_cast<std::size_t>(i)];
            const std::string code = logread::BoardCode(message.title);
            CutInto& into = cutInto[logread::CutFileName(code)];
            into.codes.insert(code);
            into.kinds.insert(message.kind);
            int& lines = boardLines[logread::CutFileName(code)];
            if (lines == 0) lines = 1;
            const std::string_view first = std::string_view(bytes).substr(static_cast<std::size_t>(message.pos - 1));
            if (marks.FirstLineAlwaysCopied() && takesBoard(first.substr(0, first.find_first_of("\r\n")))) ++lines;
        }
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(shared.programFolder + "LOGCUT/FUZZ", ec)) {
            Require(entry.is_regular_file(), "the cut folder holds files alone");
            // Read back, the file names no board but its own. (That every
            // message reads back under it as well does not hold for any
            // bytes: a line the reader reads past as a message's header
            // line, and takes no board from, ends a copy all the same, and
            // the shorter copy can shift what the reader takes for the
            // header lines of the messages after it.)
            app::Shared back = shared;
            app::textfile::LineReader cut;
            Require(cut.Open(entry.path().string()), "a cut file opens");
            BoardCounter read;
            logread::ParseLog(cut, *logread::MakeGrammar(host), back, read);
            Require(read.boards <= boardLines[entry.path().filename().string()],
                    "a cut file names no board but its own");
            // BIG-Model and ピディウス copies end at every line on which the
            // reader starts a message by a list header: the blocks of a read
            // back start at the lines the cut wrote alone. So no message
            // reads back under another board, nor as a mail or a telegram
            // in a file given none. (Not every message reads back once and
            // as its kind: where the reader took a line both as a message's
            // list line and as the list header of another kind, the list
            // line set out again starts a message of that kind once more,
            // over the lines after it, which in the file are not those of
            // the log.)
            if (host == app::HostType::BigModel || host == app::HostType::Pidius) {
                const CutInto& into = cutInto[entry.path().filename().string()];
                for (const logread::MessageRecord& record : read.messages) {
                    Require(into.codes.contains(logread::BoardCode(record.title)),
                            "a message of a cut file reads back under the file's board");
                    if (record.kind == logread::kMail || record.kind == logread::kTelegram)
                        Require(into.kinds.contains(record.kind),
                                "a mail or a telegram reads back only from a file given one");
                }
            }
        }
        fs::remove_all(shared.programFolder, ec);
    }

    // The search finds no more messages than the read, each from this log.
    const logread::SearchResult found = logread::SearchLogs(shared, {log}, text);
    Require(found.count <= count, "the search finds no more than the read");
    Require(found.unreadable.empty(), "the log reads");
    for (int i = 0; i < found.count; ++i)
        Require(shared.messages[static_cast<std::size_t>(i)].srcFile == log, "a hit has its log");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    onlyHost = fuzz::OnlyHost(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string log = TheFolder() + "FUZZ.LOG";
    std::ofstream(log, std::ios::binary | std::ios::trunc) << bytes;
    // The search text: the first bytes of the input, up to 6, as text.
    const std::string text = ui::cp932::Decode(bytes.substr(0, std::min<std::size_t>(6, bytes.find_first_of("\r\n"))));
    for (app::HostType host : app::kAllHosts) {
        if (onlyHost && host != *onlyHost) continue;
        SearchAndCut(host, log, bytes, text.empty() ? std::string("本文") : text);
    }
    return 0;
}
