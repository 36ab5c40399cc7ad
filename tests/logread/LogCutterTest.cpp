// The log cutter: one file per board in the network's cut folder, each a
// log of its host that reads back as the messages cut into it.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "app/AppendJournal.h"
#include "app/InterruptedAppends.h"
#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "logread/CopyJournal.h"
#include "logread/CutLines.h"
#include "logread/Grammars.h"
#include "logread/LogCutter.h"
#include "logread/LogParser.h"
#include "network/HostTable.h"
#include "support/CopyEndLogs.h"
#include "support/FileSizeLimit.h"
#include "support/LogFixture.h"
#include "ui/Cp932.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace network;
using namespace logread;
using namespace viewer;

namespace {

namespace fs = std::filesystem;

// The seed log of each host: a small capture with messages of most kinds.
const char* const kSeedLogs[] = {"0/bigmodel.log", "1/pidius.log", "2/ktbbs.log",       "3/rtbbs.log",
                                 "4/vs.log",       "5/nifty.log",  "6/mash-session.log"};

class LogCutterTest : public LogFixture {
protected:
    void Activate(HostType host)
    {
        ActivateNetwork(host);
        app->shared.netSettings.listHeader = hosts::DefaultHeaders(host);
        app->shared.netSettings.topMenuMark = hosts::DefaultEndOfReadMarker(host);
        // No questions about boards and IDs after a read.
        app->shared.netSettings.autoBoardList = 0;
        app->shared.netSettings.autoIdList = 0;
    }

    std::string CutDir() const { return app->shared.programFolder + "LOGCUT/BIGNET/"; }

    // The cutter from the menu, answered; a failure to tell of is
    // acknowledged.
    void Cut(int answer = ui::kAnswerYes, bool failure = false)
    {
        platform.Answer(answer);
        if (failure) platform.Answer(ui::kAnswerOk);
        app->main().cutLogItem.click();
    }

    // The titles a read of the file gives, with the active host's rules.
    std::vector<std::string> ReadBack(const std::string& path)
    {
        Shared shared = app->shared;
        textfile::LineReader reader;
        EXPECT_TRUE(reader.Open(path)) << path;
        logread::TableRecorder recorder(shared);
        logread::ParseLog(reader, *logread::MakeGrammar(shared.netSettings.hostType), shared, recorder);
        std::vector<std::string> titles;
        for (const Message& message : shared.messages) titles.push_back(message.title);
        return titles;
    }

    // Every file of the cut folder and what it reads back as.
    std::map<std::string, std::vector<std::string>> ReadBackAll()
    {
        std::map<std::string, std::vector<std::string>> files;
        for (const auto& entry : fs::directory_iterator(CutDir()))
            files[entry.path().filename().string()] = ReadBack(entry.path().string());
        return files;
    }

    // The titles of the read, by the file each goes to.
    std::map<std::string, std::vector<std::string>> TitlesByFile()
    {
        std::map<std::string, std::vector<std::string>> files;
        for (const std::string& title : Titles())
            files[logread::CutFileName(logread::BoardCode(title))].push_back(title);
        return files;
    }
};

TEST_F(LogCutterTest, EveryCutFileReadsBackAsTheMessagesOfItsBoard)
{
    for (int host = 0; host <= 6; ++host) {
        SCOPED_TRACE(kSeedLogs[host]);
        fs::remove_all(app->shared.programFolder + "LOGCUT");
        Activate(static_cast<HostType>(host));
        WriteBytes(LogDir() + "seed.LOG", ReadBytes(std::string(TOMAL97_SEED_LOGS) + "/" + kSeedLogs[host]));
        ReadLog("seed.LOG");
        ASSERT_NE(Viewer(), nullptr);
        ASSERT_GT(app->shared.MessageCount(), 3);
        Cut();
        EXPECT_EQ(ReadBackAll(), TitlesByFile());
        app->main().closeLogItem.click();
    }
    EXPECT_EQ(platform.messages.size(), 7u); // the questions alone
}

// Logs whose texts hold lines like the reader's triggers and whose messages
// follow one another without an end line: each cut file holds every message
// of its board whole and nothing of the next, and reads back as them.
TEST_F(LogCutterTest, EachMessageIsCutWholeUpToTheNextMessageOrItsEndLine)
{
    for (const copyends::CopyEndLog& log : copyends::CopyEndLogs()) {
        SCOPED_TRACE(log.name);
        fs::remove_all(app->shared.programFolder + "LOGCUT");
        Activate(log.host);
        WriteLog("c.LOG", log.lines);
        ReadLog("c.LOG");
        std::vector<std::int64_t> read;
        for (const Message& message : app->shared.messages) read.push_back(message.pos);
        ASSERT_EQ(read, log.Positions());
        Cut();
        std::map<std::string, std::string> expected;
        for (const copyends::Copy& copy : log.copies) {
            std::string& file = expected[copy.file];
            const std::optional<std::string>& entryLine = log.entryLines.at(copy.file);
            if (file.empty() && entryLine) file = Cp932Lines({*entryLine});
            file += log.Lines(copy) + "\r\n";
            if (copy.takesBoard) file += Cp932Lines({*entryLine});
        }
        std::map<std::string, std::string> cut;
        for (const auto& entry : fs::directory_iterator(CutDir()))
            cut[entry.path().filename().string()] = ui::cp932::Decode(ReadBytes(entry.path().string()));
        for (auto& [name, bytes] : expected) bytes = ui::cp932::Decode(bytes);
        EXPECT_EQ(cut, expected);
        EXPECT_EQ(ReadBackAll(), TitlesByFile());
        app->main().closeLogItem.click();
    }
}

// A board line of every form the reader takes a board from, or a list
// header line that only begins with the header, directly after a message:
// where the viewer shows it the message's copy holds it, and the file names
// its own board again after it; each cut file reads back as the messages of
// its board, each once with its kind and title line, and ends under its
// board.
TEST_F(LogCutterTest, EveryCutFileReadsBackUnderItsBoardWhateverTheFormOfTheBoardLines)
{
    for (const copyends::BoardLineLog& log : copyends::BoardLineLogs()) {
        SCOPED_TRACE(HostNumber(log.host));
        fs::remove_all(app->shared.programFolder + "LOGCUT");
        Activate(log.host);
        WriteLog("b.LOG", log.lines);
        ReadLog("b.LOG");
        ASSERT_NE(Viewer(), nullptr);
        // Every board line and list header the reader takes.
        ASSERT_EQ(app->shared.MessageCount(), log.messages);
        std::map<std::string, std::vector<std::pair<std::string, int>>> expected;
        std::set<std::string> boards;
        for (const Message& message : app->shared.messages) {
            expected[CutFileName(BoardCode(message.title))].emplace_back(
                message.title, message.kind);
            boards.insert(BoardCode(message.title));
        }
        ASSERT_EQ(boards.size(), log.boards);
        Cut();
        std::map<std::string, std::vector<std::pair<std::string, int>>> readBack;
        for (const auto& entry : fs::directory_iterator(CutDir())) {
            const std::string name = entry.path().filename().string();
            Shared shared = app->shared;
            textfile::LineReader reader;
            ASSERT_TRUE(reader.Open(entry.path().string()));
            TableRecorder collector(shared);
            ParseLog(reader, *MakeGrammar(shared.netSettings.hostType), shared, collector);
            EXPECT_EQ(CutFileName(BoardCode(shared.currentBoardField)), name);
            for (const Message& message : shared.messages) readBack[name].emplace_back(message.title, message.kind);
        }
        EXPECT_EQ(readBack, expected);
        app->main().closeLogItem.click();
    }
}

// MASH messages before the log's first board line are on the unknown board,
// whatever long board name an earlier read left: its cut file names that
// board, not the name.
TEST_F(LogCutterTest, AMashFileOfTheUnknownBoardReadsBackUnderIt)
{
    Activate(HostType::Mash);
    const auto note = [](int n) {
        return std::vector<std::string>{"Note    " + std::to_string(n),
                                        std::string(60, '-'),
                                        "Title: 題" + std::to_string(n),
                                        PadRight("Date : 97/05/18 21:30:00", 48) + "ABC00012 (たろう)",
                                        "",
                                        "本文"};
    };
    for (const std::string& board : {std::string("<雑談>"), std::string()}) {
        SCOPED_TRACE(board);
        fs::remove_all(app->shared.programFolder + "LOGCUT");
        // An earlier read leaves its board's name.
        std::vector<std::string> earlier{board};
        for (const std::string& line : note(1)) earlier.push_back(line);
        WriteLog("a.LOG", earlier);
        ReadLog("a.LOG");
        app->main().closeLogItem.click();
        std::vector<std::string> lines = note(2);
        lines.push_back("<PC>");
        for (const std::string& line : note(3)) lines.push_back(line);
        WriteLog("b.LOG", lines);
        ReadLog("b.LOG");
        ASSERT_EQ(app->shared.MessageCount(), 2);
        ASSERT_TRUE(Titles().front().starts_with("???????? ")) << Titles().front();
        Cut();
        EXPECT_TRUE(ReadBytes(CutDir() + "????????.LOG").starts_with("<\?\?\?\?\?\?\?\?>\r\n"));
        EXPECT_EQ(ReadBackAll(), TitlesByFile());
        app->main().closeLogItem.click();
    }
}

// What the journal records of a cut makes every copy again as the cut made
// it, the lines it holds beyond its end lines, the lines the reader read
// past the end of a log cut off inside a block and the board lines named
// before and again after it included, from one cut to the next into the
// same files. Records written before settle as they were written: without
// where each pass began, each copy without the lines read past the end
// (every byte as it is where the log does not end inside a block); without
// the read mode and the pass ends either, each copy up to the cut's end
// lines alone.
TEST_F(LogCutterTest, TheJournalMakesEachCopyAgainAsItWasMade)
{
    struct Cut {
        std::vector<std::string> lines;
        bool cutOff;        // the log ends inside a block
        bool endLinesAlone; // some copy runs past its cut end lines
    };
    // Logs of a host cut one after the other into the same files.
    std::vector<std::pair<HostType, std::vector<Cut>>> table;
    for (const copyends::BodyLineLog& log : copyends::BodyLineLogs())
        table.push_back({log.host, {{log.lines, false, true}}});
    for (int host = 0; host <= 6; ++host) {
        std::vector<Cut>& cuts = table.emplace_back(static_cast<HostType>(host), std::vector<Cut>{}).second;
        for (const std::vector<std::string>& log : copyends::SharedNameLogs(static_cast<HostType>(host)))
            cuts.push_back({log, false, false});
    }
    for (const copyends::CutOffLog& log : copyends::CutOffLogs())
        table.push_back({log.host, {{log.CutOff(), true, false}, {log.lines, false, false}}});
    for (const copyends::PassLog& log : copyends::PassLogs()) table.push_back({log.host, {{log.lines, false, false}}});
    std::size_t givenPastEnd = 0;
    std::size_t rewrittenBefore = 0;
    for (const auto& [host, cuts] : table) {
        SCOPED_TRACE(HostNumber(host));
        fs::remove_all(app->shared.programFolder + "LOGCUT");
        Activate(host);
        for (const Cut& cut : cuts) {
            WriteLog("w.LOG", cut.lines);
            ReadLog("w.LOG");
            const int count = app->shared.MessageCount();
            CutPlan plan = PlanCut(app->shared, count);
            ASSERT_FALSE(CutLog(app->shared, count));
            JournalRecord record;
            record.appends.resize(plan.files.Count());
            record.source = CopySource(app->shared, app->shared.logPath, plan.items);
            const auto remade = [&record] {
                std::vector<std::string> files(record.appends.size());
                const bool made = RemakeCopy(record, [&files](std::size_t file, std::string_view bytes) {
                    files[file].append(bytes);
                    return true;
                });
                EXPECT_TRUE(made);
                return files;
            };
            // The files remade from the record cut down to its first fields,
            // and how many of them are shorter than the cut made them.
            const auto older = [&](std::size_t fields, const std::vector<std::string>& whole) {
                for (std::vector<std::string>& line : record.source)
                    if (line[0] == "MSG") line.resize(fields);
                const std::vector<std::string> earlier = remade();
                std::size_t shorter = 0;
                for (std::size_t i = 0; i < plan.files.Count(); ++i) {
                    EXPECT_LE(earlier[i].size(), whole[i].size()) << plan.files.Path(i);
                    shorter += earlier[i].size() < whole[i].size() ? 1 : 0;
                }
                return shorter;
            };
            const std::vector<std::string> whole = remade();
            for (std::size_t i = 0; i < plan.files.Count(); ++i) {
                const std::size_t before =
                    static_cast<std::size_t>(std::max<std::int64_t>(plan.files.LengthBefore(i), 0));
                EXPECT_EQ(whole[i], ReadBytes(plan.files.Path(i)).substr(before)) << plan.files.Path(i);
            }
            // Without whether every line goes out as the log has it, as the
            // program recorded before: a ピディウス pass begun on its header
            // alone made again with the ruler and a telegram's list line
            // that copy wrote in place of the log's; nothing else differs.
            for (std::vector<std::string>& line : record.source)
                if (line[0] == "MSG") line.resize(13);
            const std::vector<std::string> asBefore = remade();
            for (std::size_t i = 0; i < plan.files.Count(); ++i) {
                if (asBefore[i] == whole[i]) continue;
                ++rewrittenBefore;
                EXPECT_EQ(host, HostType::Pidius) << plan.files.Path(i);
            }
            // Without how each copy begins: the list-header lines written
            // again, as the program wrote them before it copied the lines of
            // each pass; such a record reads back all the same.
            for (std::vector<std::string>& line : record.source)
                if (line[0] == "MSG") line.resize(11);
            const std::vector<std::string> again = remade();
            // Without where each pass began.
            const std::size_t withoutPastEnd = older(10, again);
            if (!cut.cutOff) {
                EXPECT_EQ(withoutPastEnd, 0u);
            }
            givenPastEnd += withoutPastEnd;
            // Without the read mode and the pass ends, nor whether the board
            // line goes again.
            std::erase_if(record.source, [](const std::vector<std::string>& line) { return line[0] == "READMODE"; });
            const std::size_t endLinesAlone = older(8, again);
            if (cut.endLinesAlone) {
                EXPECT_GT(endLinesAlone, 0u);
            }
            app->main().closeLogItem.click();
        }
    }
    EXPECT_GT(givenPastEnd, 0u);
    EXPECT_GT(rewrittenBefore, 0u);
}

TEST_F(LogCutterTest, ThePlanHoldsEveryFileAndItsLengthBeforeTheFirstWrite)
{
    Activate(HostType::BigModel);
    std::vector<std::string> lines{"\";FREE\""};
    for (const auto& m :
         {BigModelMessage(0, "00001", "ID1", "一"),
          std::vector<std::string>{BigModelHeader(2), InfoLine("00002", "ID2", "私信"), "宛先: ID1", "", "メール"},
          std::vector<std::string>{"\";FREE\""}, BigModelMessage(1, "00003", "ID3", "二"),
          std::vector<std::string>{"\";PC\""}, BigModelMessage(0, "00004", "ID4", "三")})
        lines.insert(lines.end(), m.begin(), m.end());
    WriteLog("a.LOG", lines);
    ReadLog("a.LOG");
    ASSERT_EQ(app->shared.MessageCount(), 4);
    WriteBytes(CutDir() + "FREE.LOG", "x\r\n");
    WriteBytes(CutDir() + "PC.LOG", ""); // on no board
    const CutPlan plan = PlanCut(app->shared, 4);
    ASSERT_EQ(plan.files.Count(), 3u);
    EXPECT_EQ(plan.files.Path(0), CutDir() + "FREE.LOG");
    EXPECT_EQ(plan.files.Path(1), CutDir() + "MAIL.LOG");
    EXPECT_EQ(plan.files.Path(2), CutDir() + "PC.LOG");
    EXPECT_EQ(plan.files.LengthBefore(0), 3);
    EXPECT_EQ(plan.files.LengthBefore(1), -1);
    EXPECT_EQ(plan.files.LengthBefore(2), 0);
    EXPECT_EQ(plan.fileOf, (std::vector<std::size_t>{0, 1, 0, 2}));
    std::vector<bool> entryLines;
    for (const CopyItem& item : plan.items) entryLines.push_back(item.entryLine);
    EXPECT_EQ(entryLines, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(std::distance(fs::directory_iterator(CutDir()), fs::directory_iterator()), 2);

    // MASH: a new file's entry line comes from its first message, which
    // names a board only when it is a board message.
    app->main().closeLogItem.click();
    Activate(HostType::Mash);
    WriteBytes(LogDir() + "seed.LOG", ReadBytes(std::string(TOMAL97_SEED_LOGS) + "/6/mash-session.log"));
    ReadLog("seed.LOG");
    const CutPlan mash = PlanCut(app->shared, app->shared.MessageCount());
    std::vector<bool> named(mash.files.Count(), false);
    std::vector<bool> entryLine(mash.files.Count(), false);
    for (std::size_t i = mash.fileOf.size(); i-- > 0;) { // the first message of each file last
        named[mash.fileOf[i]] = app->shared.messages[i].kind == kBoardResponse;
        entryLine[mash.fileOf[i]] = mash.items[i].entryLine;
    }
    EXPECT_EQ(entryLine, named);
    EXPECT_NE(std::count(named.begin(), named.end(), false), 0);
}

TEST_F(LogCutterTest, ALongLineAndANulTailGoOverWhole)
{
    // Lines longer than the reader keeps, whose later pieces begin with what
    // ends a message at a line start; a last message that runs into a tail
    // of NUL bytes without a line end.
    const std::size_t limit = textfile::kLogLineBytes;
    Activate(HostType::BigModel);
    const std::vector<std::string> first = BigModelMessage(
        0, "00001", "ID1", "長い行",
        {"本文", std::string(limit, 'x') + "^", std::string(2 * limit, 'y') + BigModelHeader(1), "続き"});
    std::vector<std::string> lines{"\";FREE\""};
    lines.insert(lines.end(), first.begin(), first.end());
    for (const std::string& line : BigModelMessage(1, "00002", "ID2", "NUL", {"前"})) lines.push_back(line);
    const std::string nuls(3 * limit + 5, '\0');
    const std::string log = ReadBytes(WriteLog("a.LOG", lines)) + nuls;
    WriteBytes(LogDir() + "a.LOG", log);
    ReadLog("a.LOG");
    ASSERT_EQ(app->shared.MessageCount(), 2);
    const std::vector<std::string> titles = Titles();
    Cut();
    const auto text = [&](int k) {
        const std::size_t from = static_cast<std::size_t>(app->shared.messages[static_cast<std::size_t>(k)].pos - 1);
        const std::size_t to =
            k == 0 ? log.find("\r\n" + ui::cp932::Encode(BigModelHeader(1)) + "\r\n", from) + 2 : log.size();
        return log.substr(from, to - from);
    };
    EXPECT_EQ(ReadBytes(CutDir() + "FREE.LOG"), Cp932Lines({"\";FREE\"", BigModelHeader(0)}) + text(0) + "\r\n" +
                                                    Cp932Lines({BigModelHeader(1)}) + text(1) + "\r\n\r\n");
    EXPECT_EQ(ReadBack(CutDir() + "FREE.LOG"), titles);
}

// The cut's writes failing anywhere, as on a full disk, in a log large
// enough for the files to be written more than once: every file keeps
// whole messages, and a cut made again afterwards adds every message.
TEST_F(LogCutterTest, AWriteThatFailsAnywhereLeavesWholeMessages)
{
    Activate(HostType::BigModel);
    std::vector<std::string> lines;
    const char* const boards[] = {"AA", "BB", "AA", "CC", "BB", "AA", "CC", "AA", "BB", "AA", "CC", "AA"};
    int number = 0;
    for (const char* board : boards) {
        lines.push_back(std::string("\";") + board + "\"");
        const std::string n = std::to_string(++number);
        const std::string body(90 * 1024, static_cast<char>('a' + number)); // longer than the reader keeps
        for (const std::string& line : BigModelMessage(0, n, "ID" + n, board, {body, "本文", body}))
            lines.push_back(line);
    }
    WriteLog("a.LOG", lines);
    ReadLog("a.LOG");
    ASSERT_EQ(app->shared.MessageCount(), 12);
    const int count = app->shared.MessageCount();
    ASSERT_FALSE(CutLog(app->shared, count));
    std::map<std::string, std::string> full;
    for (const auto& entry : fs::directory_iterator(CutDir()))
        full[entry.path().filename().string()] = ReadBytes(entry.path().string());
    ASSERT_EQ(full.size(), 3u);
    const std::string header = Cp932Lines({BigModelHeader(0)});

    std::size_t largest = 0;
    for (const auto& [name, bytes] : full) largest = std::max(largest, bytes.size());
    ASSERT_GT(largest, MessageFiles::kFlushBytes);
    // Through the program's journal, as the menu cuts: a cut that fails is
    // no crash, and its journal goes with it.
    AppendJournal journal = ProgramJournal(*app);
    for (rlim_t limit = 0; limit < largest; limit += largest / 7 + 1) {
        SCOPED_TRACE(limit);
        fs::remove_all(app->shared.programFolder + "LOGCUT");
        {
            const FileSizeLimit fileSizeLimit(limit);
            const std::optional<CutFailure> failure = CutLog(app->shared, count, {}, &journal);
            ASSERT_TRUE(failure);
            // With no room for the journal nothing is cut.
            EXPECT_TRUE(failure->path.starts_with(CutDir()) || (limit == 0 && failure->path == journal.Path()))
                << failure->path;
        }
        EXPECT_FALSE(journal.Exists());
        std::map<std::string, std::string> kept;
        for (const auto& [name, bytes] : full) {
            kept[name] = ReadBytes(CutDir() + name);
            // Nothing, or the messages from the first on, each whole: what
            // is kept ends where the next message would begin.
            EXPECT_EQ(kept[name], bytes.substr(0, kept[name].size())) << name;
            EXPECT_TRUE(kept[name].empty() || kept[name].size() == bytes.size() ||
                        (bytes.compare(kept[name].size(), header.size(), header) == 0 &&
                         kept[name].size() > bytes.find(header)))
                << name << " " << kept[name].size();
            EXPECT_EQ(fs::exists(CutDir() + name), !kept[name].empty()) << name;
        }
        ASSERT_FALSE(CutLog(app->shared, count, {}, &journal));
        EXPECT_FALSE(journal.Exists());
        for (const auto& [name, bytes] : full) {
            const std::string again = kept[name].empty() ? bytes : kept[name] + bytes.substr(bytes.find(header));
            EXPECT_EQ(ReadBytes(CutDir() + name), again) << name;
        }
    }
}

TEST_F(LogCutterTest, ASecondRunAppendsEveryMessageAgainUnderTheOneEntryLine)
{
    Activate(HostType::Ktbbs);
    WriteLog("k.LOG", {"0001: FREE     フリーボード", "Message No   1 97/05/18 TARO01 たろう", "日付: 97/05/18 21:30",
                       "題名: 一", "----", "本文", "", "Private   #   3 97/05/18 TARO01 たろう", "日付: 97/05/18 22:00",
                       "題名: 私信", "----", "メール", "0002: PC       パソコン", "Message No   2 97/05/18 JIRO じろう",
                       "日付: 97/05/18 21:30", "題名: 二", "----", "本文二", ""});
    ReadLog("k.LOG");
    ASSERT_EQ(app->shared.MessageCount(), 3);
    Cut();
    const std::string free = ReadBytes(CutDir() + "FREE.LOG");
    EXPECT_EQ(free, Cp932Lines({"0000: FREE        ", "Message No   1 97/05/18 TARO01 たろう", "日付: 97/05/18 21:30",
                                "題名: 一", "----", "本文", "", ""}));
    EXPECT_EQ(ReadBytes(CutDir() + "MAIL.LOG"),
              Cp932Lines({"0000: MAIL        ", "Private   #   3 97/05/18 TARO01 たろう", "日付: 97/05/18 22:00",
                          "題名: 私信", "----", "メール", ""}));
    const std::vector<std::string> once = ReadBack(CutDir() + "PC.LOG");
    Cut();
    EXPECT_EQ(ReadBytes(CutDir() + "FREE.LOG"), free + free.substr(free.find("\r\n") + 2));
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(ReadBack(CutDir() + "PC.LOG"), twice);
    EXPECT_EQ(std::distance(fs::directory_iterator(CutDir()), fs::directory_iterator()), 3);
}

TEST_F(LogCutterTest, TheQuestionNamesTheFolderAndNoCreatesNothing)
{
    Activate(HostType::BigModel);
    WriteLog("a.LOG", BigModelMessage(0, "00001", "ID1", "題"));
    ReadLog("a.LOG");
    Cut(ui::kAnswerNo);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].prompt,
              "ログファイルをボード毎に分割します。\n" + CutDir() + "\nのディレクトリー格納します。");
    EXPECT_EQ(platform.messages[0].style, 36);
    EXPECT_EQ(platform.messages[0].title, "簡易ログカッター");
    EXPECT_FALSE(fs::exists(app->shared.programFolder + "LOGCUT"));
    // The toolbar button runs the same command.
    platform.Answer(ui::kAnswerYes);
    app->main().toolbar.clickButton(15);
    EXPECT_TRUE(fs::exists(CutDir() + "????????.LOG"));
}

TEST_F(LogCutterTest, EveryCodeMakesAFileInsideTheCutFolder)
{
    Activate(HostType::BigModel);
    std::vector<std::string> lines = BigModelMessage(0, "00001", "ID1", "前");
    for (const char* board : {"../x", "..", "a/b", "A\tB", " sp", "ＰＣ通信会議室です"}) {
        lines.push_back(std::string("\";") + board + "\"");
        auto m = BigModelMessage(0, "00002", "ID2", board);
        lines.insert(lines.end(), m.begin(), m.end());
    }
    WriteLog("a.LOG", lines);
    // "????????" is a name, not a pattern that another file would match.
    WriteBytes(CutDir() + "ABCDEFGH.LOG", "");
    ReadLog("a.LOG");
    ASSERT_EQ(app->shared.MessageCount(), 7);
    Cut();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(CutDir())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"...LOG", ".._x.LOG", ".LOG", "????????.LOG", "ABCDEFGH.LOG", "A_B.LOG",
                                               "a_b.LOG", "ＰＣ通信会議室で.LOG"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(app->shared.programFolder + "LOGCUT"), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadBytes(CutDir() + "????????.LOG").substr(0, 13), "\";????????\"\r\n");
    // A code that starts with a blank is empty: its file is ".LOG".
    EXPECT_EQ(ReadBytes(CutDir() + ".LOG").substr(0, 5), "\";\"\r\n");
}

TEST_F(LogCutterTest, TheCutStopsAtWhatItCannotUseAndKeepsWhatItWrote)
{
    Activate(HostType::BigModel);
    std::vector<std::string> lines{"\";AA\""};
    for (const char* board : {"AA", "BB", "CC"}) {
        lines.push_back(std::string("\";") + board + "\"");
        auto m = BigModelMessage(0, "00001", "ID1", board);
        lines.insert(lines.end(), m.begin(), m.end());
    }
    WriteLog("a.LOG", lines);
    ReadLog("a.LOG");
    ASSERT_EQ(app->shared.MessageCount(), 3);

    // A folder where a cut file would go: the plan refuses the cut before
    // the first write, so no board before it is written (to be written
    // again by the next cut).
    fs::create_directories(CutDir() + "BB.LOG");
    Cut(ui::kAnswerYes, true);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_FALSE(fs::exists(AppendJournal::PathIn(app->shared.programFolder))); // no crash: nothing to undo later
    EXPECT_TRUE(
        platform.messages[1].prompt.starts_with("ログを分割できません。\n【" + CutDir() + "BB.LOG】を使えません。"))
        << platform.messages[1].prompt;
    EXPECT_TRUE(platform.messages[1].prompt.ends_with("\nどのファイルにも書き込んでいません。"));
    EXPECT_EQ(platform.messages[1].style, 48);
    EXPECT_FALSE(fs::exists(CutDir() + "AA.LOG"));
    EXPECT_FALSE(fs::exists(CutDir() + "CC.LOG"));
    // Once mended, the cut goes through; then the log is gone.
    EXPECT_FALSE(app->main().progressBar.Visible());

    fs::remove_all(CutDir() + "BB.LOG");
    Cut();
    ASSERT_EQ(platform.messages.size(), 3u);
    EXPECT_TRUE(fs::exists(CutDir() + "AA.LOG"));
    EXPECT_TRUE(fs::exists(CutDir() + "CC.LOG"));
    platform.messages.pop_back();

    // The log is gone: nothing more is written.
    fs::remove(LogDir() + "a.LOG");
    const std::string aa = ReadBytes(CutDir() + "AA.LOG");
    Cut(ui::kAnswerYes, true);
    ASSERT_EQ(platform.messages.size(), 4u);
    EXPECT_NE(platform.messages[3].prompt.find("【" + LogDir() + "a.LOG】"), std::string::npos);
    EXPECT_EQ(ReadBytes(CutDir() + "AA.LOG"), aa);
    EXPECT_FALSE(fs::exists(AppendJournal::PathIn(app->shared.programFolder)));

    // So is a file named like the cut folder.
    fs::remove_all(app->shared.programFolder + "LOGCUT");
    WriteBytes(app->shared.programFolder + "LOGCUT", "");
    Cut(ui::kAnswerYes, true);
    ASSERT_EQ(platform.messages.size(), 6u);
    EXPECT_NE(platform.messages[5].prompt.find("【" + app->shared.programFolder + "LOGCUT】"), std::string::npos);

    // A journal left that cannot be settled (a folder in its place): nothing
    // is cut after it, and the user is told why.
    fs::remove(app->shared.programFolder + "LOGCUT");
    const std::string journal = AppendJournal::PathIn(app->shared.programFolder);
    fs::create_directories(journal);
    platform.Answer(ui::kAnswerYes);
    platform.Answer(ui::kAnswerOk);
    platform.Answer(ui::kAnswerOk);
    app->main().cutLogItem.click();
    ASSERT_EQ(platform.messages.size(), 9u);
    EXPECT_TRUE(platform.messages[7].prompt.starts_with("「" + journal + "」を片付けられませんでした。"))
        << platform.messages[7].prompt;
    EXPECT_EQ(platform.messages[8].prompt, "前回の操作の後始末が済んでいないため、ログを分割できません。");
    EXPECT_FALSE(fs::exists(app->shared.programFolder + "LOGCUT"));
}

// A cut a crash left halfway (its journal still there) is undone before the
// next one, which the program then makes; the user is told what became of
// each file: a file holding a beginning of what the cut appended goes back,
// one the user added to since stays as it is.
TEST_F(LogCutterTest, ACutLeftHalfwayIsUndoneBeforeTheNextAndToldFileByFile)
{
    struct Killed {};
    Activate(HostType::BigModel);
    std::vector<std::string> log;
    for (const std::string board : {"AA", "BB", "CC", "DD"})
        for (const std::string& line : {"\";" + board + "\"", BigModelHeader(0),
                                        InfoLine("00001", "ID1", "題 " + board), std::string(), "本文 " + board})
            log.push_back(line);
    WriteLog("a.LOG", log);
    ReadLog("a.LOG");
    const std::string old = Cp932Lines({"\";AA\"", "OLD"});
    for (const char* name : {"AA.LOG", "DD.LOG"}) WriteBytes(CutDir() + name, old);

    // Killed halfway through the third file of the cut.
    AppendJournal killed(ProgramJournal(*app).Path(), [](std::string_view step) {
        if (step == "append half written: CC.LOG") throw Killed{};
    });
    EXPECT_THROW(CutLog(app->shared, 4, {}, &killed), Killed);
    // The user adds to one of the files meanwhile.
    WriteBytes(CutDir() + "BB.LOG", ReadBytes(CutDir() + "BB.LOG") + Cp932Lines({"メモ"}));
    const std::string bb = ReadBytes(CutDir() + "BB.LOG");

    platform.Answer(ui::kAnswerYes);
    platform.Answer(ui::kAnswerOk);
    app->main().cutLogItem.click();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(
        platform.messages[1].prompt,
        "前回のログの分割は、途中で終わっていました。\n次のファイルを追加前の状態に戻しました。\n「" + CutDir() +
            "AA.LOG」\n次のファイルは追加前にはなかったため、削除しました。\n「" + CutDir() +
            "CC.LOG」\n次のファイルは、その後に変更されているため、そのままにしました。内容を確認して下さい。\n「" +
            CutDir() + "BB.LOG」\n次のファイルは、追加前のままです。\n「" + CutDir() + "DD.LOG」");
    EXPECT_EQ(platform.messages[1].title, app::kGuidanceTitle);
    // Then the cut itself.
    EXPECT_EQ(ReadBytes(CutDir() + "AA.LOG"),
              old + Cp932Lines({BigModelHeader(0), InfoLine("00001", "ID1", "題 AA"), "", "本文 AA", ""}));
    EXPECT_EQ(ReadBytes(CutDir() + "CC.LOG"),
              Cp932Lines({"\";CC\"", BigModelHeader(0), InfoLine("00001", "ID1", "題 CC"), "", "本文 CC", ""}));
    EXPECT_EQ(ReadBytes(CutDir() + "BB.LOG"),
              bb + Cp932Lines({BigModelHeader(0), InfoLine("00001", "ID1", "題 BB"), "", "本文 BB", ""}));
    EXPECT_FALSE(ProgramJournal(*app).Exists());
}

} // namespace
