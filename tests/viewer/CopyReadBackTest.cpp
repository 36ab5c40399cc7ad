// What the viewer shows of each message is in its copy in a cut file and in
// its block of the mark file, whatever lines like the host's own its text
// holds, and the cut files and the mark file read back through the
// program's own reader as the log was read.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "app/Sjis.h"
#include "logread/CutLines.h"
#include "logread/Grammars.h"
#include "logread/LogCutter.h"
#include "logread/LogParser.h"
#include "logread/MessageText.h"
#include "logread/ViewEndMarks.h"
#include "network/HostTable.h"
#include "support/CopyEndLogs.h"
#include "support/LogFixture.h"
#include "ui/Cp932.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace logread;

namespace {

namespace fs = std::filesystem;

// A message as a read finds it: its title line and kind, and the text the
// viewer shows of it as far as the next message begins.
struct Shown {
    std::string title;
    int kind = 0;
    std::string text; // CP932, CR LF
    // Whether the pass that recorded it recorded another before it, in
    // whose copy it goes.
    bool afterAnother = false;
    std::int64_t pos = 0;
    // In a file of another board, inside the copy of its pass: where its
    // kind takes the running board (a NIFTY-Serve board message), it reads
    // back under the file's.
    bool elsewhere = false;
};

// The messages of the log at path as the host's reader finds them; the
// running board field after the read.
std::vector<Shown> ReadShown(const Shared& settings, const std::string& path, std::string* boardAfter = nullptr)
{
    Shared shared = settings;
    LogReader reader;
    EXPECT_TRUE(reader.Open(path)) << path;
    TableRecorder recorder(shared);
    ParseLog(reader, *MakeGrammar(shared.netSettings.hostType), shared, recorder);
    if (boardAfter) *boardAfter = shared.currentBoardField;
    const std::vector<std::int64_t> stops = CopyStops(shared.messages);
    const ViewEndMarks view(shared, 0);
    LogReader text;
    EXPECT_TRUE(text.Open(path));
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < shared.messages.size(); ++i) {
        const Message& message = shared.messages[i];
        Shown& s = shown.emplace_back(
            Shown{message.title, message.kind, {}, RecordedAfterAnother(shared.messages, i), message.pos});
        EXPECT_TRUE(CopyMessageText(text, message.pos, stops[i], view, s.text, nullptr));
    }
    return shown;
}

// Each message read back as the log gave it, with its title line and kind,
// and showing at least what the log showed of it.
void ExpectReadBack(const std::vector<Shown>& log, const std::vector<Shown>& back, const std::string& what)
{
    ASSERT_EQ(back.size(), log.size()) << what;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].elsewhere) {
            EXPECT_EQ(SjisMid(back[i].title, 10), SjisMid(log[i].title, 10)) << what << " " << i;
        } else {
            EXPECT_EQ(back[i].title, log[i].title) << what << " " << i;
        }
        EXPECT_EQ(back[i].kind, log[i].kind) << what << " " << i;
        EXPECT_TRUE(back[i].text.starts_with(log[i].text))
            << what << " " << i << ":\n"
            << ui::cp932::Decode(back[i].text) << "\ndoes not begin with\n"
            << ui::cp932::Decode(log[i].text);
    }
}

class CopyReadBackTest : public LogFixture {
protected:
    void Activate(HostType host)
    {
        ActivateNetwork(host);
        app->shared.netSettings.listHeader = network::hosts::DefaultHeaders(host);
        app->shared.netSettings.topMenuMark = network::hosts::DefaultEndOfReadMarker(host);
        app->shared.netSettings.autoBoardList = 0;
        app->shared.netSettings.autoIdList = 0;
    }
    std::string CutDir() const { return app->shared.programFolder + "LOGCUT/BIGNET/"; }

    // Cuts the logs of the host one after the other into a cut folder that
    // holds nothing yet, marking every message of each into a new mark
    // file; then every cut file reads back as the messages of its board in
    // the order they were cut, and ends under its board, so a later cut
    // adds under it (a MASH mail names no board, nor does its file); the
    // mark file reads back as every message marked. The messages each log
    // reads as.
    std::vector<int> CutMarkAndReadBack(HostType host, const std::vector<std::vector<std::string>>& logs)
    {
        fs::remove_all(app->shared.programFolder + "LOGCUT");
        fs::remove(LogDir() + "TOMAL97.MRK");
        Activate(host);
        std::vector<int> read;
        std::vector<Shown> marked;
        std::map<std::string, std::vector<Shown>> byFile;
        for (std::size_t k = 0; k < logs.size(); ++k) {
            const std::string name = "w" + std::to_string(k) + ".LOG";
            const std::string path = WriteLog(name, logs[k]);
            ReadLog(name);
            viewer::LogViewer* viewer = Viewer();
            if (!viewer) {
                ADD_FAILURE() << name << " is not shown";
                return read;
            }
            read.push_back(app->shared.MessageCount());
            const std::vector<Shown> shown = ReadShown(app->shared, path);
            // The messages of one pass of the reader go in the first one's
            // file, all of them. One of another board's file is copied alone
            // into its own as well, and the reader reads that copy on as it
            // read the log: every message of the pass from its position on
            // comes back with it (a NIFTY-Serve line read as a mail and as a
            // board message gives both), so a later one of that file needs
            // no copy of its own. The mark of the first of a pass holds the
            // whole pass; the mark of a later one is its copy alone.
            for (std::size_t first = 0; first < shown.size();) {
                std::size_t end = first + 1;
                while (end < shown.size() && shown[end].afterAnother) ++end;
                const auto readOn = [&](std::size_t from, std::vector<Shown>& into, const std::string& file) {
                    for (std::size_t j = first; j < end; ++j) {
                        if (j != from && shown[j].pos < shown[from].pos) continue;
                        into.push_back(shown[j]);
                        into.back().elsewhere = !file.empty() && CutFileName(BoardCode(shown[j].title)) != file;
                    }
                };
                std::vector<std::string> passFiles;
                for (std::size_t i = first; i < end; ++i) {
                    const std::string own = CutFileName(BoardCode(shown[i].title));
                    if (std::find(passFiles.begin(), passFiles.end(), own) == passFiles.end()) {
                        passFiles.push_back(own);
                        readOn(i, byFile[own], own);
                    }
                    readOn(i, marked, "");
                }
                first = end;
            }

            platform.Answer(ui::kAnswerYes);
            app->main().cutLogItem.click();
            for (int i = 0; i < app->shared.MessageCount(); ++i) {
                viewer->accessOrderCombo.select(i);
                platform.Answer(ui::kAnswerOk);
                viewer->markButton.click();
                EXPECT_EQ(platform.messages.back().prompt, "【マーク】しました。");
            }
            app->main().closeLogItem.click();
        }
        std::size_t files = 0;
        for (const auto& entry : fs::directory_iterator(CutDir())) {
            const std::string name = entry.path().filename().string();
            std::string boardAfter;
            ExpectReadBack(byFile[name], ReadShown(app->shared, entry.path().string(), &boardAfter), name);
            if (host != HostType::Mash || name != "MAIL.LOG") {
                EXPECT_EQ(CutFileName(BoardCode(boardAfter)), name);
            }
            ++files;
        }
        EXPECT_EQ(files, byFile.size());
        ExpectReadBack(marked, ReadShown(app->shared, LogDir() + "TOMAL97.MRK"), "TOMAL97.MRK");
        return read;
    }
};

TEST_F(CopyReadBackTest, EveryShownLineIsCopiedAndTheCopiesReadBackAsTheLogWasRead)
{
    for (const copyends::BodyLineLog& log : copyends::BodyLineLogs()) {
        SCOPED_TRACE(HostNumber(log.host));
        EXPECT_EQ(CutMarkAndReadBack(log.host, {log.lines}), std::vector<int>{log.messages});
    }
}

// The text of every file in the folder, one after the other, as UTF-8.
std::string FolderText(const std::string& folder)
{
    std::string text;
    for (const auto& entry : fs::directory_iterator(folder))
        text += ui::cp932::Decode(ReadBytes(entry.path().string()));
    return text;
}

// Whether the text (CR LF lines) holds the line whole.
bool HoldsLine(const std::string& text, const std::string& line)
{
    return ("\r\n" + text).find("\r\n" + line + "\r\n") != std::string::npos;
}

// What a BIG-Model or ピディウス reader records in one pass, or takes for a
// message before its position: each message is in the cut files and the
// mark file once, under its board, with its kind and title line, and every
// line the viewer shows for a message, on to its end line, and every line
// the reader took for it, is in a cut file and in the mark file.
TEST_F(CopyReadBackTest, EachMessageOfAPassIsCopiedOnceWithEveryLineTheViewerShowsAndTheReaderTook)
{
    for (const copyends::PassLog& c : copyends::PassLogs()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CutMarkAndReadBack(c.host, {c.lines}), std::vector<int>{c.messages});
        const std::string cut = FolderText(CutDir());
        const std::string mark = ui::cp932::Decode(ReadBytes(LogDir() + "TOMAL97.MRK"));
        Shared shared = app->shared;
        const std::string path = LogDir() + "w0.LOG";
        LogReader reader;
        ASSERT_TRUE(reader.Open(path));
        TableRecorder recorder(shared);
        ParseLog(reader, *MakeGrammar(c.host), shared, recorder);
        std::vector<std::string> lines = c.kept;
        for (const Message& message : shared.messages) {
            std::string text;
            ASSERT_TRUE(ReadMessageText(path, message.pos, ViewEndMarks(shared, 0), text, nullptr));
            for (std::size_t at = 0; at < text.size(); at = text.find("\r\n", at) + 2)
                lines.push_back(ui::cp932::Decode(text.substr(at, text.find("\r\n", at) - at)));
        }
        for (const std::string& line : lines) {
            EXPECT_TRUE(HoldsLine(cut, line)) << line << " is in no cut file";
            EXPECT_TRUE(HoldsLine(mark, line)) << line << " is not in the mark file";
        }
    }
}

// A log that ends inside a block of the reader: its last copy gives the
// reader the lines it read past the end, so each file ends under its board
// with no block open, and the whole capture cut after it reads back in it.
TEST_F(CopyReadBackTest, ALogCutOffInsideABlockLeavesEveryFileReadyForTheNextCut)
{
    for (const copyends::CutOffLog& log : copyends::CutOffLogs()) {
        SCOPED_TRACE(log.what);
        CutMarkAndReadBack(log.host, {log.CutOff(), log.lines});
    }
}

// Boards whose codes share a cut file name ("a/b" and "a_b"): each message
// reads back under its own board, whichever of them the file was on, in one
// cut and from one cut to the next.
TEST_F(CopyReadBackTest, TwoBoardsThatShareAFileNameReadBackEachUnderItsOwn)
{
    for (int host = 0; host <= 6; ++host) {
        SCOPED_TRACE(host);
        const std::vector<std::vector<std::string>> logs = copyends::SharedNameLogs(static_cast<HostType>(host));
        EXPECT_EQ(CutMarkAndReadBack(static_cast<HostType>(host), logs), (std::vector<int>{3, 1, 1}));
        EXPECT_EQ(std::distance(fs::directory_iterator(CutDir()), fs::directory_iterator()), 1);
    }
}

} // namespace
