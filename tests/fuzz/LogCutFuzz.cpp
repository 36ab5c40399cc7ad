// Arbitrary bytes as a log, searched and cut, and a log of each host made
// from the bytes, cut and read back.
//
// As a log: the message table a read makes of the bytes, a search of them
// for a text taken from the bytes themselves, and a cut of every message
// into the cut folder; each message also copied alone as the cut copies it,
// its lines read whole and in pieces: the copy holds every line the viewer
// shows for the message and every line the reader took for it, and no line
// of the pass of another message the reader recorded; where it ends before
// that, it ends at a line the reader read on its own, not inside a pass of
// the reader, and past what the viewer shows it holds no line on which the
// reader took a board.
//
// As the recipe of a log: a log of the host as the host writes it (board
// lines, messages of its kinds) whose texts hold lines like the host's own
// (end lines, board lines, list headers, trigger lines, emoticons), picked
// by the bytes, two of whose boards share a cut file name; BIG-Model and
// ピディウス logs also hold list headers in their texts, alone and going on
// with words, telegram and mail headers followed directly by another list
// header (a pass that records two messages), ピディウス lines passed over in
// pairs before a list line (rulers and list headers among them, where the
// list line should be) and list lines that are not blank at byte 16 or 33.
// Cut twice into the same files, as log after log goes into each board's
// archive (first the log cut off after a line the bytes pick, then the
// whole log), every file reads back through the host's reader as the logs
// were read: the messages of its boards, each once, with its kind and title
// line, each showing at least what the viewer showed of it in its log up to
// the next message, and a message of another board only in a pass of the
// reader with one of its own; as many messages of their own boards as the
// reads recorded. BIG-Model and NIFTY-Serve logs hold passes that record
// messages of two boards. A copy from where its pass began holds every line
// of the pass as the log has it.
//
// fuzz_logcut [--host=N] [libFuzzer options] [corpus folders or inputs]
//   --host=N  reads each input for host N (0 to 7) alone; without it each
//             input is read for each host in turn.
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
#include "app/Sjis.h"
#include "app/TextFile.h"
#include "logread/CutLines.h"
#include "logread/Grammars.h"
#include "logread/LogCutter.h"
#include "logread/LogFind.h"
#include "logread/LogParser.h"
#include "logread/MessageText.h"
#include "logread/ViewEndMarks.h"
#include "network/HostTable.h"
#include "ui/Cp932.h"

namespace {

namespace fs = std::filesystem;
using app::HostType;

std::optional<HostType> onlyHost;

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

app::Shared Settings(HostType host, const std::string& log)
{
    app::Shared shared;
    shared.netSettings.hostType = host;
    shared.unknownBoardField = "????????";
    shared.netSettings.listHeader = network::hosts::DefaultHeaders(host);
    shared.netSettings.topMenuMark = network::hosts::DefaultEndOfReadMarker(host);
    shared.programFolder = TheFolder() + "prog/";
    shared.netBaseName = "FUZZ";
    shared.logPath = log;
    return shared;
}

// Reads the log at path into the table of shared, as a read does.
int ReadTable(app::Shared& shared, const std::string& path)
{
    logread::LogReader reader;
    Require(reader.Open(path), "the log opens");
    logread::TableRecorder recorder(shared);
    logread::ParseLog(reader, *logread::MakeGrammar(shared.netSettings.hostType), shared, recorder);
    return recorder.Count();
}

// What the reader did with the lines of a log: the lines it read on its own
// (the main loop's, each beginning a pass), and among them those on which
// it took a board it announced.
class ReaderLines final : public logread::ParseSink {
public:
    void MainLine(const logread::LineFlow& lines) override
    {
        ReadOn(lines.CurrentPos());
        main.push_back(lines.CurrentPos());
        after_ = lines.NextPos();
    }
    void AnnounceBoard(const std::string&) override { boards.push_back(main.back()); }
    void Record(logread::MessageRecord&&) override {}
    void ReadEnded(const logread::LineFlow& lines) override { ReadOn(lines.NextPos()); }
    bool Full() const override { return false; }

    std::vector<std::int64_t> main;   // ascending
    std::vector<std::int64_t> boards; // ascending
    // Those whose pass read on past them (a block read further lines).
    std::vector<std::int64_t> readOn; // ascending

private:
    void ReadOn(std::int64_t next)
    {
        if (!main.empty() && next > after_) readOn.push_back(main.back());
    }

    std::int64_t after_ = 0; // where the line after the last main line begins
};

bool Holds(const std::vector<std::int64_t>& sorted, std::int64_t offset)
{
    return std::binary_search(sorted.begin(), sorted.end(), offset);
}

// The 1-based offsets of the lines of the log from the position on: line
// k of a copy from there is the log's line at offsets[k]. Lines end in CR
// LF, LF or CR; the last one may have no line end.
std::vector<std::int64_t> LineOffsets(const std::string& bytes, std::int64_t pos)
{
    std::vector<std::int64_t> offsets;
    for (std::size_t at = static_cast<std::size_t>(pos - 1); at < bytes.size(); ++at) {
        offsets.push_back(static_cast<std::int64_t>(at) + 1);
        while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n') ++at;
        if (at + 1 < bytes.size() && bytes[at] == '\r' && bytes[at + 1] == '\n') ++at;
    }
    return offsets;
}

// The lines of a message up to the viewer's end line: what the viewer shows
// and the lines it leaves out among them, no cap.
class ShownLines final : public logread::EndMarks {
public:
    explicit ShownLines(const app::Shared& shared) : view_(shared, 0) {}
    bool IsEnd(std::string_view raw) const override { return !view_.Skipped(raw) && view_.IsEnd(raw); }
    bool FirstLineAlwaysCopied() const override { return view_.FirstLineAlwaysCopied(); }
    std::size_t HeadBytes() const override { return view_.HeadBytes(); }

private:
    logread::ViewEndMarks view_;
};

// Every line up to the stop.
class NoEnd final : public logread::EndMarks {
public:
    bool IsEnd(std::string_view) const override { return false; }
    bool FirstLineAlwaysCopied() const override { return true; }
};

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

// The number of lines of a copy, each ended by CR LF (a copied line holds
// neither CR nor LF).
std::size_t CountLines(const std::string& copy)
{
    return static_cast<std::size_t>(std::count(copy.begin(), copy.end(), '\n'));
}

void SearchAndCut(HostType host, const std::string& log, const std::string& bytes, const std::string& text)
{
    app::Shared shared = Settings(host, log);
    const int count = ReadTable(shared, log);

    // Every message copied alone and written out as a log, as the cutter
    // and the mark file write it: once through a reader that keeps whole
    // lines, once through one that hands a line longer than 100 bytes out
    // in pieces from small blocks. The tests are made on as many of a
    // line's first bytes as they look at, gathered from its pieces, so the
    // two give the same bytes.
    logread::CopyEnds ends(shared, log);
    const ShownLines shownLines(shared);
    const std::vector<std::int64_t> stops = logread::CopyStops(shared.messages);
    Require(stops.size() == shared.messages.size(), "every message has its stop");
    app::textfile::LineReader whole;
    app::textfile::LineReader pieces(7, 100);
    app::textfile::LineReader shown;
    Require(whole.Open(log) && pieces.Open(log) && shown.Open(log), "the log opens");
    ReaderLines did;
    {
        app::Shared values = shared;
        logread::LogReader reader;
        Require(reader.Open(log), "the log opens");
        logread::ParseLog(reader, *logread::MakeGrammar(host), values, did);
    }
    for (int i = 0; i < count; ++i) {
        const app::Message& message = shared.messages[static_cast<std::size_t>(i)];
        const std::int64_t stop = stops[static_cast<std::size_t>(i)];
        if (i < 200) {
            // The nearest start of a pass after the message's own, 0 when
            // none.
            std::int64_t next = 0;
            for (const app::Message& other : shared.messages) {
                const std::int64_t start = logread::PassStart(other);
                if (start > logread::PassStart(message) && (next == 0 || start < next)) next = start;
            }
            Require(stop == next, "a copy stops where the next message of the log begins");
        }
        // A search hit's stop, from the log read again: the same (where the
        // table holds every message of the log).
        if (i < 32 && count < logread::kMaxMessages)
            Require(logread::PlaceInLog(shared, log, message).next == stop,
                    "the log read again finds the same next message");

        std::string copy;
        logread::StringOut copyOut(copy);
        Require(logread::CopyMessageWhole(whole, ends, message, stop, copyOut, nullptr, nullptr),
                "a recorded message is copied");
        // What the viewer shows, up to the next message; the lines the
        // reader took for the message; as far as the next message.
        std::string viewed;
        Require(logread::CopyMessageText(shown, message.pos, stop, shownLines, viewed, nullptr), "the log shows");
        Require(copy.starts_with(viewed), "a copy holds every line the viewer shows, up to the next message");
        const std::int64_t taken = stop > 0 ? std::min(message.passEnd, stop) : message.passEnd;
        Require(CountLines(copy) >= LinesBefore(bytes, message.pos, std::max(taken, message.pos)),
                "a copy holds every line the reader took for the message");
        std::string lines;
        Require(logread::CopyMessageText(shown, message.pos, stop, NoEnd(), lines, nullptr), "the log reads");
        Require(lines.starts_with(copy), "a copy is the lines of the log from the message on, up to the next");
        // Where the copy ends before the next message, the line after it is
        // one the reader read on its own, past the lines it took for the
        // message: the copy ends inside no pass of the reader. Past what the
        // viewer shows, it holds no line the reader took a board from.
        const std::vector<std::int64_t> offsets = LineOffsets(bytes, message.pos);
        const std::size_t copied = CountLines(copy);
        if (copy.size() < lines.size()) {
            Require(copied < offsets.size(), "a copy is lines of the log");
            Require(Holds(did.main, offsets[copied]), "a copy ends at a line the reader read on its own");
            Require(message.passEnd == 0 || offsets[copied] >= message.passEnd,
                    "a copy ends past the lines the reader took for the message");
        }
        // (絵理香K版's list lines take a board: its copies run on to the
        // next message.) Nor, for BIG-Model and ピディウス, whose blocks begin
        // on a list header, a line on which a block of the reader began and
        // read on.
        const bool headed = host == HostType::BigModel || host == HostType::Pidius;
        for (std::size_t k = CountLines(viewed); host != HostType::ErikaK && k < copied && k < offsets.size(); ++k) {
            Require(!Holds(did.boards, offsets[k]),
                    "past what the viewer shows, a copy holds no board the reader took");
            Require(!headed || !Holds(did.readOn, offsets[k]),
                    "past what the viewer shows, a copy holds no block the reader began");
        }

        std::string written[2];
        logread::StringOut wholeOut(written[0]);
        logread::StringOut piecesOut(written[1]);
        // Each written as the mark writes it.
        logread::CopyItem item{0, &message, stop, true, true, true};
        logread::LeadOnItsOwn(item, logread::RecordedAfterAnother(shared.messages, static_cast<std::size_t>(i)),
                              logread::LaterInPass(shared.messages, static_cast<std::size_t>(i)));
        Require(logread::WriteMessageAsLog(whole, shared, ends, item, wholeOut, nullptr) &&
                    logread::WriteMessageAsLog(pieces, shared, ends, item, piecesOut, nullptr),
                "a recorded message is written out");
        Require(written[0] == written[1], "a line in pieces is copied as the whole line");
        Require(written[0].find(copy) != std::string::npos, "what is written holds the copy");
        // A copy from where its pass began holds every line of the pass
        // before the message as the log has it, and then the message.
        if (item.lead != logread::CopyLead::Alone && headed && message.passStart > 0 &&
            message.passStart < message.pos) {
            std::string pass;
            Require(logread::CopyMessageText(shown, message.passStart, message.pos, NoEnd(), pass, nullptr),
                    "the log reads");
            Require(written[0].find(pass + copy) != std::string::npos,
                    "every line of a pass goes out as the log has it");
        }
        const std::string name = logread::CutFileName(logread::BoardCode(message.title));
        Require(name.find('/') == std::string::npos, "a cut file name has no folder");
    }
    // 絵理香K版 logs are not cut: every copy runs to the end of the log.
    if (host != HostType::ErikaK) {
        fs::create_directories(shared.programFolder);
        Require(!logread::CutLog(shared, count), "the cut writes its files");
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(shared.programFolder + "LOGCUT/FUZZ", ec)) {
            Require(entry.is_regular_file(), "the cut folder holds files alone");
            app::Shared back = shared;
            ReadTable(back, entry.path().string());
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

// The choices of a made log, read from the input's bytes one at a time; 0
// once they run out.
class Recipe {
public:
    explicit Recipe(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Pick(std::size_t n)
    {
        if (at_ >= bytes_.size() || n == 0) return 0;
        return static_cast<unsigned char>(bytes_[at_++]) % n;
    }
    bool More() const { return at_ < bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

using Lines = std::vector<std::string>;

const std::string& Header(HostType host, int kind)
{
    return network::hosts::DefaultHeaders(host).at(static_cast<std::size_t>(kind));
}

// The board lines of each host: of plain codes, and of two codes whose cut
// files have one name ("a/b" and "a_b").
Lines BoardLines(HostType host)
{
    switch (host) {
    case HostType::BigModel: return {"\";FREE\"", "\";PC\" パソコン", "\";ＳＹＳＯＰ\"", "\";a/b\"", "\";a_b\""};
    case HostType::Pidius: return {";FREE     フリー", ";PC パソコン", ";GAME", ";a/b", ";a_b"};
    case HostType::Ktbbs:
        return {"0001: FREE     フリー", "0002: PC       パソコン", "0003: ＳＹＳＯＰ 管理者連絡", "0004: a/b      ア",
                "0005: a_b      イ"};
    case HostType::Rtbbs:
        return {"#001 FREE     フリー", "#002 PC       パソコン", "#003 GAME     ゲーム", "#004 a/b      ア",
                "#005 a_b      イ"};
    case HostType::Vs:
        return {"  Mess:    [FREE    ] フリー", "  Mess:    [PC      ] パソコン", "  Mess:    [ＳＹＳＯＰ] 管理",
                "  Mess:    [a/b     ] ア", "  Mess:    [a_b     ] イ"};
    case HostType::Nifty:
        return {"＜会議室 ３ パソコン通信全般 ＞ FCOMM03", "＜会議室 ５ 雑談            ＞ ROOM05",
                "＜" + std::string(20, ' ') + "＞    PC", "＜会議室 ６ ア ＞ a/b", "＜会議室 ７ イ ＞ a_b"};
    case HostType::Mash: return {"<雑談>", "<PC98>", "<ＳＹＳＯＰ>", "<a/b>", "<a_b>"};
    case HostType::ErikaK: break;
    }
    return {};
}

// Lines of a text that look like the host's own lines, or like another
// host's: end lines, board lines, trigger lines, a list header with the
// lines a block reads after it. Each stands whole in a text, so that every
// line the reader reads after a list header or a trigger is one of its own.
std::vector<Lines> LookAlikes(HostType host)
{
    std::vector<Lines> lines = {
        {"^^; すみません"},
        {"^"},
        {"\"END\""},
        {"** 以上 **"},
        {";-) よろしく"},
        {"\";TALK\" 雑談"},
        {"0004: TALK     雑談"},
        {"#004 TALK"},
        {"* Mess:    [ABC     ] 雑談"},
        {"Mail の設定を変えました"},
        {"Mes: の意味"},
        {"処理済みです"},
        {"受信後に返信します"},
        {"電子会議室 (FCOMM)"},
        {"＜今日の話題はこちらです＞ 雑談"},
        {"100/200 人が参加します。"},
        {"<TALK>"},
        {"<< NEXT BOARD >>"},
        {"Note that the room is booked."},
        {"Number : 3 の部屋"},
        {"Private Message の書き方:", "宛先", "題名", "本文", "これでよろしいですか？"},
        {"Message from the sysop"},
        {"メッセージを入力して下さい"},
        {"これでよろしいですか？"},
        {"削除しますか？ (Y/N)"},
        {"[RET]: 次へ"},
        {"Read summary をどうぞ"},
        {"Mail status"},
        {"DIRECTIVE : x"},
        {"表示終了"},
        {"-------< 本文 >-----------------"},
        {network::hosts::DefaultEndOfReadMarker(host)},
    };
    if (host == HostType::BigModel || host == HostType::Pidius) {
        // A list header, whole or with more after it: alone (the reader reads
        // the lines that follow it in the text, maybe records a message on
        // them) and with two lines that no block records a message with.
        for (int kind = 0; kind < 8; ++kind) {
            lines.push_back({Header(host, kind)});
            lines.push_back({Header(host, kind) + " の続き"});
            lines.push_back({Header(host, kind), "-----", "12345 これは例"});
            lines.push_back({Header(host, kind) + " の続き", "-----", "12345 これは例"});
        }
    }
    if (host == HostType::BigModel) {
        // The block reads the line after "END" as its empty line.
        lines.push_back({Header(host, 1) + " 以下略", "\"END\""});
        // A telegram whose info line is a board line.
        lines.push_back({Header(host, 3) + " 至急", "\";SYSOP\""});
        // A telegram or a mail header followed directly by another list
        // header: one pass records both messages.
        const std::string info = "00099  97/05/18 21:30:00 ID00099   続報";
        for (int next : {0, 1, 3, 7}) {
            if (next != 3) lines.push_back({Header(host, 3), Header(host, next) + " 続報", info, ""});
            lines.push_back({Header(host, 2), Header(host, next), "宛先", "", info, ""});
        }
        // A question header followed directly by an answer header that goes
        // on with words: a question of the board and an answer of the
        // question-and-answer corner, in one pass.
        lines.push_back({Header(host, 6), Header(host, 7) + " 続き", "", ""});
        lines.push_back({Header(host, 6), Header(host, 7) + " 続き", "", "", Header(host, 3), info});
    }
    if (host == HostType::Nifty) {
        // A line read as a mail and as a board message (of one layout or
        // both): one pass records them, of two boards.
        lines.push_back({"00098/00099 ID00098   " + app::PadRight("じろう", 16) + "  97/05/18 21:30 題",
                         "    件名: 私信"});
        lines.push_back({"001/0/0 099 ID00098   " + app::PadRight("じろう", 16) + "  97/05/18 21:30 題",
                         "    件名: 私信"});
    }
    if (host == HostType::Pidius) {
        lines.push_back({Header(host, 3) + " 至急", "---|--------|", "12  PID00009 じろう", ";SYSOP 管理"});
        // A mail whose list line is an article's list header, and a telegram
        // whose list line is a response's: one pass records both.
        lines.push_back({Header(host, 2), "-----  ----", Header(host, 0), "Subject : 私信", "-----  -------- ----",
                         "00097  ID00097  " + app::PadRight("じろう", 16) + " 記事",
                         std::string(16, ' ') + "97/05/18"});
        lines.push_back({Header(host, 3), "---|----", Header(host, 1), "  至急", "-----  -------- ----",
                         "00096  ID00096  " + app::PadRight("はなこ", 16) + " Re00001 Re:記事"});
    }
    return lines;
}

// A message of the host, numbered n, of a kind the recipe picks, with its
// text.
Lines MadeMessage(HostType host, int n, Recipe& recipe, const Lines& text)
{
    char head[96];
    const std::string num = std::to_string(n);
    const std::string id = app::PadRight("ID" + num, 8);
    const std::string title = "題" + num;
    const bool mail = recipe.Pick(4) == 0;
    Lines lines;
    switch (host) {
    case HostType::BigModel: {
        const int kind = mail ? 2 : static_cast<int>(recipe.Pick(4));
        lines = {Header(host, kind), app::PadRight(num, 5) + "  97/05/18 21:30:00 " + id + "  " + title, ""};
        // A mail is recorded when the second line after its info line is
        // empty.
        if (kind == 2) lines.push_back("");
        break;
    }
    case HostType::Pidius: {
        const int kind = mail ? 2 : static_cast<int>(recipe.Pick(4));
        const std::string handle = app::PadRight("たろう", 16);
        switch (kind) {
        case 0:
        case 1: {
            // As the host lists it; a list line whose ID or handle runs into
            // byte 16 or 33; lines passed over in pairs before it; a ruler
            // or a list header where the list line should be, which the
            // reader takes for it.
            const std::size_t shape = recipe.Pick(6);
            const std::string listId = shape == 1 ? id + "Z" : id;
            const std::string listHandle = shape == 2 ? handle + "x" : handle;
            lines = {Header(host, kind), kind == 0 ? "-----  -------- ---------------- ------------------------------"
                                                   : "-----  -------- ---------------- ------- ---------------------"};
            if (shape >= 3)
                for (std::size_t pair = 0; pair <= recipe.Pick(2); ++pair)
                    lines.insert(lines.end(), {"[続き] 2/2 ページ", pair == 0 ? "" : "-----"});
            if (shape == 4) lines.push_back(Header(host, static_cast<int>(recipe.Pick(3)) * 2));
            if (shape == 5) lines.push_back("-----  ------------------------ -------- --------");
            lines.push_back(app::PadRight(num, 5) + "  " + listId + " " + listHandle + " " +
                            (kind == 1 ? "Re00001 Re:" : "") + title);
            break;
        }
        case 2:
            lines = {Header(host, 2), "-----  ------------------------ -------- --------",
                     app::PadRight(num, 5) + "  " + app::PadRight("MAIL" + num + ".TXT", 25) + id +
                         " 97/05/18 21:30:15 1234      私信",
                     "Subject : " + title};
            break;
        default:
            lines = {Header(host, 3), "---|--------|----------------|-----------------| ",
                     app::PadRight(num, 3) + " " + id + " " + handle + " 97/05/18 21:30:15", "  " + title};
            break;
        }
        if (kind < 2)
            lines.insert(lines.end(), {std::string(16, ' ') + "97/05/18 21:30:15", "-------< 本文 >-----------------"});
        break;
    }
    case HostType::Ktbbs:
        // The ID from byte 26 of a mail's line, from byte 25 of a message's.
        std::snprintf(head, sizeof head, mail ? "Private   #%4d 97/05/18 " : "Message No %3d 97/05/18 ", n);
        lines = {head + id + " たろう", "日付: 97/05/18 21:30", "題名: " + title, std::string(40, '-')};
        break;
    case HostType::Rtbbs:
        lines = {(mail ? "Mail status #" : "Read summary #") + num + "/30",
                 "",
                 "Date    : 97/05/18 21:30",
                 "From    : " + app::PadRight(id, 10) + "たろう",
                 "To      : ALL",
                 "Subject : " + title,
                 ""};
        break;
    case HostType::Vs:
        std::snprintf(head, sizeof head, "%s%4d", mail ? "Mail    " : "Mes:    ", n);
        lines = {head + app::PadRight("  97/05/18 21:30", 40) + id + " ハンドル"};
        if (mail) lines.push_back("Subject     : " + title);
        else lines.insert(lines.end(), {std::string(48, '-'), "Subject     : " + title, ""});
        break;
    case HostType::Nifty:
        std::snprintf(head, sizeof head, "%05d/00099 ", n);
        if (mail)
            lines = {"001 " + app::PadRight("さぶろう", 16) + "  " + id + std::string(10, ' ') + "97/05/18 21:30",
                     "    件名: " + title};
        else lines = {head + id + "  " + app::PadRight("たろう", 16) + " " + title, "     97/05/18 21:30"};
        break;
    case HostType::Mash:
        std::snprintf(head, sizeof head, mail ? "Number : %5d" : "Note %5d", n);
        if (mail)
            lines = {
                head, "From   : " + id + " (たろう)", "Date   : 97/05/18 21:30:00", "To     : ALL", "Subject: " + title,
                ""};
        else
            lines = {head, std::string(60, '-'), "Title: " + title,
                     app::PadRight("Date : 97/05/18 21:30:00", 48) + id + " (たろう)", ""};
        break;
    case HostType::ErikaK: break;
    }
    lines.insert(lines.end(), text.begin(), text.end());
    // ピディウス ends a message with one of its end lines, or not.
    if (host == HostType::Pidius) {
        const std::size_t end = recipe.Pick(3);
        if (end < 2) lines.push_back(end == 0 ? "^" : "** 以上 **");
    }
    return lines;
}

// A log of the host made from the recipe: board lines and messages whose
// texts hold plain lines and look-alikes, and a few plain lines at its end,
// so that no block of the reader reads past the end of the log.
Lines MadeLog(HostType host, Recipe& recipe)
{
    const Lines boards = BoardLines(host);
    const std::vector<Lines> lookAlikes = LookAlikes(host);
    const Lines plain = {"本文です。", "よろしくお願いします。", "", "ＡＢＣ", "続きの行"};
    Lines lines;
    if (recipe.Pick(4) != 0) lines.push_back(boards[0]);
    for (int n = 1; n <= 12 && recipe.More();) {
        if (recipe.Pick(5) == 0) {
            lines.push_back(boards[recipe.Pick(boards.size())]);
            continue;
        }
        Lines text;
        for (std::size_t k = recipe.Pick(6); k > 0; --k) {
            if (recipe.Pick(2) == 0) text.push_back(plain[recipe.Pick(plain.size())]);
            else {
                const Lines& look = lookAlikes[recipe.Pick(lookAlikes.size())];
                text.insert(text.end(), look.begin(), look.end());
            }
        }
        const Lines message = MadeMessage(host, n++, recipe, text);
        lines.insert(lines.end(), message.begin(), message.end());
    }
    for (const char* end : {"おわり", "", "12345 おわり", "12345 おわり", "おわり", "おわり"}) lines.push_back(end);
    return lines;
}

// What the viewer shows of each message of the table read from the log at
// path, up to the next message.
std::vector<std::string> ShownTexts(const app::Shared& shared, const std::string& path)
{
    const std::vector<std::int64_t> stops = logread::CopyStops(shared.messages);
    const logread::ViewEndMarks view(shared, 0);
    logread::LogReader reader;
    Require(reader.Open(path), "the log opens");
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < shared.messages.size(); ++i)
        Require(logread::CopyMessageText(reader, shared.messages[i].pos, stops[i], view, texts.emplace_back(), nullptr),
                "a message shows");
    return texts;
}

// The cut file of a message's board.
std::string OwnFile(const std::string& title) { return logread::CutFileName(logread::BoardCode(title)); }

// A title line without its board field.
std::string WithoutBoard(const std::string& title) { return app::SjisMid(title, 10); }

// A message cut, as its log gave it: its title line and kind, and what the
// viewer showed of it up to the next message.
struct CutMessage {
    std::string title;
    int kind = 0;
    std::string shown;
};

void CutMadeLog(HostType host, const std::string& bytes)
{
    if (host == HostType::ErikaK) return; // not cut
    Recipe recipe(bytes);
    const Lines lines = MadeLog(host, recipe);
    // Cut twice into the same files, as a user cuts log after log into the
    // archive of each board: first the log cut off after one of its lines
    // (a capture a dropped line ended, maybe inside a block of the reader),
    // at a line the bytes pick, then the whole log.
    std::size_t kept = 0;
    for (const char byte : bytes) kept = kept * 31 + static_cast<unsigned char>(byte);
    kept = 1 + kept % lines.size();
    const std::vector<Lines> logs = {Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept)), lines};
    // Per file, the messages of its board in the order they were cut (each
    // must read back there once); every message cut, by title without its
    // board field and kind.
    std::map<std::string, std::vector<CutMessage>> byFile;
    std::set<std::pair<std::string, int>> cutAtAll;
    std::size_t recorded = 0;
    std::error_code ec;
    for (std::size_t k = 0; k < logs.size(); ++k) {
        const std::string log = TheFolder() + "MADE" + std::to_string(k) + ".LOG";
        std::string made;
        for (const std::string& line : logs[k]) made += ui::cp932::Encode(line) + "\r\n";
        std::ofstream(log, std::ios::binary | std::ios::trunc) << made;

        app::Shared shared = Settings(host, log);
        const int count = ReadTable(shared, log);
        const std::vector<std::string> shown = ShownTexts(shared, log);
        fs::create_directories(shared.programFolder);
        Require(!logread::CutLog(shared, count), "the cut writes its files");
        for (std::size_t i = 0; i < shared.messages.size(); ++i) {
            const app::Message& message = shared.messages[i];
            byFile[OwnFile(message.title)].push_back({message.title, message.kind, shown[i]});
            cutAtAll.insert({WithoutBoard(message.title), message.kind});
        }
        recorded += shared.messages.size();
    }
    // Each file reads back, pass by pass of the reader, as the messages of
    // its board cut into it, each once and in order; a message of another
    // board only in a pass that also reads one of its own (a pass of the
    // reader cannot be split).
    const std::string folder = TheFolder() + "prog/";
    std::size_t files = 0;
    std::size_t readBack = 0;
    for (const auto& entry : fs::directory_iterator(folder + "LOGCUT/FUZZ", ec)) {
        ++files;
        const std::string name = entry.path().filename().string();
        const std::vector<CutMessage>& cut = byFile[name];
        app::Shared back = Settings(host, entry.path().string());
        ReadTable(back, entry.path().string());
        const std::vector<std::string> backShown = ShownTexts(back, entry.path().string());
        std::size_t own = 0;
        for (std::size_t j = 0; j < back.messages.size();) {
            std::size_t end = j + 1;
            while (logread::RecordedAfterAnother(back.messages, end)) ++end;
            bool ofItsFile = false;
            for (std::size_t m = j; m < end; ++m) {
                const app::Message& message = back.messages[m];
                if (own < cut.size() && message.title == cut[own].title && message.kind == cut[own].kind) {
                    ofItsFile = true;
                    Require(backShown[m].starts_with(cut[own].shown),
                            "a message read back shows what it showed in the log");
                    ++own;
                    continue;
                }
                // Another board's, which the pass of the reader holds (under
                // the file's board, where its kind takes the running board).
                Require(cutAtAll.contains({WithoutBoard(message.title), message.kind}),
                        "a message reads back under its board with its title line, or is another one cut");
            }
            Require(ofItsFile, "a message stands in another board's file only in a pass with one of that board");
            j = end;
        }
        Require(own == cut.size(), "every message cut reads back in its own board's file, each once");
        readBack += own;
    }
    std::size_t boards = 0;
    for (const auto& [name, cut] : byFile) boards += cut.empty() ? 0 : 1;
    Require(files == boards, "every board has its cut file");
    Require(readBack == recorded, "the cut files read back as many messages as the reads recorded");
    fs::remove_all(folder, ec);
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
    for (HostType host : app::kAllHosts) {
        if (onlyHost && host != *onlyHost) continue;
        SearchAndCut(host, log, bytes, text.empty() ? std::string("本文") : text);
        CutMadeLog(host, bytes);
    }
    return 0;
}
