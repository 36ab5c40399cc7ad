// The reader's passes: where the pass that recorded each message begins and
// ends, and the passes made again from any line of a log, as a copy out of
// the log follows them.
#include <filesystem>
#include <memory>

#include "HostLogHarness.h"
#include "logread/CutLines.h"
#include "logread/ReaderPasses.h"
#include "support/CopyEndLogs.h"

using namespace app;
using namespace network;
using namespace logread;

namespace {

Shared Settings(HostType host)
{
    Shared shared;
    shared.netSettings.hostType = host;
    shared.unknownBoardField = "????????";
    shared.netSettings.listHeader = hosts::DefaultHeaders(host);
    return shared;
}

// The lines of a log by number: where the pass of each message begins (the
// line the main loop read), where the message is shown from, and the line
// the main loop reads after the pass.
struct PassLines {
    std::size_t start;
    std::size_t pos;
    std::size_t end;
};

TEST(ReaderPassesTest, TheReaderTellsWhereThePassOfEachMessageBeginsAndEnds)
{
    const auto& big = hosts::BigModelDefaultHeaders();
    const auto& pid = hosts::PidiusDefaultHeaders();
    const std::string skipped = PadRight("x", 18) + ":" + std::string(15, ' ') + "x"; // byte 19 ":", byte 35 not blank
    // "/" at bytes 4 and 6, blanks at 8, 12, 21 and 22: a NIFTY-Serve list
    // line of either layout.
    std::string bothLayouts(60, 'x');
    bothLayouts[3] = bothLayouts[5] = '/';
    for (std::size_t at : {8, 12, 21, 22}) bothLayouts[at - 1] = ' ';
    const struct {
        const char* what;
        HostType host;
        std::vector<std::string> lines;
        std::vector<PassLines> passes;
    } cases[] = {
        {"BIG-Model: the header, the info line, the empty line; member mode passes over lines before the info line",
         HostType::BigModel,
         {big[0], InfoLine("00001", "ID1", "一"), "", "本文", big[1], skipped, skipped, InfoLine("00002", "ID2", "二"),
          "", "本文"},
         {{0, 1, 3}, {4, 7, 9}}},
        {"BIG-Model: a telegram reads its info line alone",
         HostType::BigModel,
         {big[3] + " 至急", "\";SYSOP\"", "本文"},
         {{0, 1, 2}}},
        {"ピディウス: an article from its header to its list line, a mail to its title line",
         HostType::Pidius,
         {pid[0], "-----", "00001  ID000001 たろう           題", "日付", "本文", pid[2], "-----",
          "    1  MAIL    1.TXT            ID000002 97/05/18 21:30:15 1234      私信", "Subject : 件名", "本文"},
         {{0, 3, 3}, {5, 7, 9}}},
        {"KTBBS: the trigger line and five further lines, a board line among them",
         HostType::Ktbbs,
         {"Message No  45 97/05/18 TARO01 たろう", "日付", "題名", "-----", "0002: PC       パソコン", "", "本文"},
         {{0, 0, 6}}},
        {"NIFTY-Serve: a line of both layouts records two messages in one pass, each block reading a line",
         HostType::Nifty,
         {bothLayouts, "次の行", "本文"},
         {{0, 0, 3}, {0, 0, 3}}},
        {"MASH: a note with three further lines",
         HostType::Mash,
         {"Note that the room is booked.", "", "<< NEXT BOARD >>", "<PC98>", "本文"},
         {{0, 0, 4}}},
    };
    for (const auto& c : cases) {
        const hostlog::Log log(c.lines);
        TempDir dir;
        WriteBytes(dir.path() + "p.LOG", log.bytes);
        Shared shared = Settings(c.host);
        LogReader reader;
        ASSERT_TRUE(reader.Open(dir.path() + "p.LOG"));
        TableRecorder recorder(shared);
        ParseLog(reader, *MakeGrammar(c.host), shared, recorder);
        std::vector<PassLines> passes;
        const auto line = [&log](std::int64_t offset) {
            std::size_t n = 0;
            while (n < log.offsets.size() && log.Offset(n) < offset) ++n;
            return n;
        };
        for (const Message& m : shared.messages) passes.push_back({line(m.passStart), line(m.pos), line(m.passEnd)});
        ASSERT_EQ(passes.size(), c.passes.size()) << c.what;
        for (std::size_t i = 0; i < passes.size(); ++i) {
            EXPECT_EQ(passes[i].start, c.passes[i].start) << c.what << " " << i;
            EXPECT_EQ(passes[i].pos, c.passes[i].pos) << c.what << " " << i;
            EXPECT_EQ(passes[i].end, c.passes[i].end) << c.what << " " << i;
        }
    }
}

// One pass of the reader over a log from its first line: whether it read
// further lines, and whether it took a board.
class FirstPass final : public ParseSink {
public:
    void MainLine(const LineFlow& lines) override
    {
        if (++lines_ == 2) further = lines.CurrentPos() != second;
    }
    void AnnounceBoard(const std::string&) override { board = true; }
    void Record(MessageRecord&&) override {}
    bool Full() const override { return lines_ >= 2; }

    std::int64_t second = 0; // where the log's second line begins
    bool further = false;
    bool board = false;

private:
    int lines_ = 0;
};

// Every line on which the reader does more than pass over it, reading
// further lines or taking a board, is one the copy follows the reader's
// pass from: lines of the hosts' logs, and lines made of the pieces their
// triggers look at, each read first in a log of its own.
TEST(ReaderPassesTest, EveryLineTheReaderActsOnIsTold)
{
    std::vector<std::string> lines;
    for (const copyends::BodyLineLog& log : copyends::BodyLineLogs())
        lines.insert(lines.end(), log.lines.begin(), log.lines.end());
    for (const copyends::CopyEndLog& log : copyends::CopyEndLogs())
        lines.insert(lines.end(), log.lines.begin(), log.lines.end());
    for (const char* start : {"", "0", "#", ";", "\";", "<", "N", "M", "P", "R", "＜", "データ名："})
        for (const char* rest : {"", "ote 1", "umber : 2", "essage", "ail st", "ail", "es:", "rivate", "ead su",
                                 "001: FREE", "01 X", "会議室 ３ パソコン通信全般 ＞ FCOMM03", "12/34 ID"})
            lines.push_back(std::string(start) + rest);
    for (const auto* headers : {&hosts::BigModelDefaultHeaders(), &hosts::PidiusDefaultHeaders()})
        for (const std::string& header : *headers) lines.push_back(header + " の続き");

    const TempDir dir;
    const std::string path = dir.path() + "a.LOG";
    for (int h = 0; h <= 6; ++h) {
        const HostType host = static_cast<HostType>(h);
        const Shared settings = Settings(host);
        const ReaderPasses passes(settings, path);
        int acted = 0;
        for (const std::string& line : lines) {
            const std::string raw = ui::cp932::Encode(line);
            std::filesystem::remove(path);
            WriteBytes(path, raw + "\r\n" + "続き\r\n\r\nx\r\n00001  ID\r\n\r\n");
            LogReader reader;
            ASSERT_TRUE(reader.Open(path));
            Shared shared = settings;
            FirstPass pass;
            pass.second = static_cast<std::int64_t>(raw.size()) + 3;
            ParseLog(reader, *MakeGrammar(host), shared, pass);
            const bool acts = pass.further || pass.board || shared.currentBoardField != settings.unknownBoardField;
            if (acts) {
                ++acted;
                EXPECT_TRUE(passes.Acts(raw)) << h << ": " << line;
            }
        }
        EXPECT_GT(acted, 5) << h;
    }
}

TEST(ReaderPassesTest, APassMadeAgainFromALineEndsWhereTheReadersDoesAndTellsABoardTaken)
{
    const auto& big = hosts::BigModelDefaultHeaders();
    const auto& pid = hosts::PidiusDefaultHeaders();
    const std::string skipped = PadRight("x", 18) + ":" + std::string(15, ' ') + "x";
    const struct {
        const char* what;
        HostType host;
        std::vector<std::string> lines;
        std::size_t from;
        std::size_t end;
        std::optional<std::string> board;
    } cases[] = {
        {"a text line", HostType::Pidius, {"本文", "次"}, 0, 1, std::nullopt},
        {"a board line", HostType::Pidius, {";-) よろしく", "次"}, 0, 1, "-)      "},
        {"a mail header sets the board of what follows",
         HostType::Pidius,
         {pid[2] + " x", "-----", "1234567", "件名", "次"},
         0,
         4,
         "MAIL    "},
        {"a list header whose run of passed lines ends at a board line",
         HostType::BigModel,
         {big[0] + " x", skipped, skipped, "\";SYSOP\"", "次"},
         0,
         4,
         "SYSOP   "},
        {"an article without its empty line",
         HostType::BigModel,
         {big[0] + " x", "例", "続き", "次"},
         0,
         3,
         std::nullopt},
        {"a mail being written",
         HostType::Ktbbs,
         {"Private Message の書き方:", "宛先", "題名", "本文", "これでよろしいですか？", "次"},
         0,
         5,
         std::nullopt},
        {"the last line", HostType::Mash, {"本文", "Note 1", "x"}, 1, 3, std::nullopt},
        {"a room heading", HostType::Nifty, {"本文", "＜今日の話題はこちらです＞ 雑談", "次"}, 1, 2, "雑談    "},
    };
    for (const auto& c : cases) {
        const hostlog::Log log(c.lines);
        TempDir dir;
        WriteBytes(dir.path() + "p.LOG", log.bytes);
        ReaderPasses passes(Settings(c.host), dir.path() + "p.LOG");
        const std::optional<ReaderPasses::Pass> pass = passes.From(log.Offset(c.from));
        ASSERT_TRUE(pass) << c.what;
        EXPECT_EQ(pass->end, c.end < c.lines.size() ? log.Offset(c.end) : log.End()) << c.what;
        EXPECT_EQ(pass->board, c.board) << c.what;
    }
    ReaderPasses none(Settings(HostType::Ktbbs), "/nonexistent/k.LOG");
    EXPECT_FALSE(none.From(1));
    EXPECT_FALSE(none.error().empty());
}

} // namespace
