// The log cutter and the mark killed at each step of their writes: a child
// process cuts a log of several boards and some MB (several flushes, one
// message larger than the buffers going out in pieces), or marks a message
// larger than the buffers, and ends at step k (the journal written, each
// flush, halfway through one, each sync, the journal removed); the program
// is then started again over the same folder, which settles what was left.
// Every file is as it was before the operation or as the operation leaves
// it, never with a piece of a message at its end; the operation made again
// afterwards gives the files what it gives them.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app/AppendJournal.h"
#include "app/MainWindow.h"
#include "support/CrashChild.h"
#include "support/LogFixture.h"
#include "ui/Cp932.h"
#include "viewer/MessageViewer.h"

namespace {

namespace fs = std::filesystem;
using app::HostType;

const std::string kLog = "large.LOG";

// The bytes of files by path; nothing: no file.
using Files = std::map<std::string, std::optional<std::string>>;

// The files and their lengths, for a failure to show.
std::string Sizes(const Files& files)
{
    std::string text;
    for (const auto& [path, bytes] : files)
        text += fs::path(path).filename().string() + " " + (bytes ? std::to_string(bytes->size()) : "-") + "; ";
    return text;
}

class CutAndMarkCrashTest : public LogFixture {
protected:
    std::string JournalPath() const { return app::AppendJournal::PathIn(dir.path() + "prog/"); }
    std::string CutDir() const { return dir.path() + "prog/LOGCUT/BIGNET/"; }

    Files Take(const std::vector<std::string>& paths) const
    {
        Files files;
        for (const std::string& path : paths)
            files[path] = fs::exists(path) ? std::optional<std::string>(ReadBytes(path)) : std::nullopt;
        return files;
    }

    // A file reached through a link is put where the link leads; the link
    // stays.
    void Put(const Files& files) const
    {
        for (const auto& [path, bytes] : files) {
            const fs::path file =
                fs::is_symlink(path) ? fs::path(path).parent_path() / fs::read_symlink(path) : fs::path(path);
            if (bytes) WriteBytes(file.string(), *bytes);
            else fs::remove(file);
        }
    }

    // A log of several boards and some MB: messages of about 70 KB on four
    // boards in turn, one of them larger than the buffers of the cut and the
    // mark.
    void ReadLargeLog()
    {
        std::vector<std::string> lines;
        const char* const boards[] = {"AA", "BB", "CC", "DD"};
        for (int i = 0; i < kMessages; ++i) {
            const std::string board = boards[i % 4];
            const std::string n = std::to_string(i + 1);
            lines.push_back("\";" + board + "\"");
            std::vector<std::string> text;
            for (int t = 0, count = i == kLargest ? 26000 : 1400; t < count; ++t)
                text.push_back("本文 " + n + "-" + std::to_string(t) + " 通信ログの本文の一行です。ＡＢＣ");
            for (const std::string& line : BigModelMessage(i % 2, n, "ID" + n, board + "の" + n, text))
                lines.push_back(line);
        }
        WriteLog(kLog, lines);
        ReadLog(kLog);
        ASSERT_EQ(app->shared.MessageCount(), kMessages);
    }

    // The program started again over the folder, which settles what a kill
    // left: a journal left is told, naming the operation (the message
    // begins with told). With reread the log is read again.
    void Restart(const std::string& told, bool reread)
    {
        const bool journalLeft = fs::exists(JournalPath());
        const std::size_t before = platform.messages.size();
        if (journalLeft) platform.Answer(ui::kAnswerOk);
        Launch();
        ASSERT_EQ(platform.messages.size(), before + (journalLeft ? 1 : 0));
        if (journalLeft) {
            EXPECT_TRUE(platform.messages.back().prompt.starts_with(told)) << platform.messages.back().prompt;
            EXPECT_EQ(platform.messages.back().title, app::kGuidanceTitle);
        }
        EXPECT_FALSE(fs::exists(JournalPath()));
        for (const auto& entry : fs::directory_iterator(dir.path() + "prog/"))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
        if (!reread) return;
        ActivateNetwork(HostType::BigModel);
        ReadLog(kLog);
    }

    // The cut of the log read, from its menu item, killed so into files.
    void KillTheCutAtEveryStep(const std::vector<std::string>& files)
    {
        KillAtEveryStep(
            files,
            [&] {
                platform.Answer(ui::kAnswerYes);
                app->main().cutLogItem.click();
            },
            "前回のログの分割は、途中で終わっていました。");
    }

    // The operation (which answers its own questions) made in a child killed
    // at each step of its writes; where it was killed halfway through a
    // write, the start after it killed at each step of its settling too.
    // After each kill the program starts again: the files are as before the
    // operation or as it leaves them, and (but after a settling killed) the
    // operation made again gives them what it gives them.
    void KillAtEveryStep(std::vector<std::string> paths, const std::function<void()>& operation,
                         const std::string& told)
    {
        paths.push_back(JournalPath());
        const Files before = Take(paths);
        operation();
        const Files once = Take(paths);
        operation();
        const Files twice = Take(paths);
        Put(before);
        ASSERT_NE(once, before);

        const auto check = [&](bool again) {
            ASSERT_NO_FATAL_FAILURE(Restart(told, again));
            const Files now = Take(paths);
            for (const std::string& path : paths)
                EXPECT_TRUE(now.at(path) == before.at(path) || now.at(path) == once.at(path))
                    << fs::path(path).filename() << " as before or whole: " << Sizes(now);
            // The journal makes it one operation: done or undone as a whole.
            EXPECT_TRUE(now == before || now == once) << Sizes(now);
            if (!again) return;
            operation();
            EXPECT_TRUE(Take(paths) == (now == once ? twice : once)) << Sizes(Take(paths));
        };
        for (int k = 1;; ++k) {
            Put(before);
            const CrashOutcome crash = RunUntilStep(k, [&](app::textfile::WriteStep step) {
                app->writeStep = std::move(step);
                operation();
            });
            SCOPED_TRACE("killed after " + crash.step);
            steps.insert(crash.step);
            if (crash.crashed && fs::exists(JournalPath()) && crash.step.starts_with("append half written")) {
                const Files left = Take(paths);
                for (int j = 1;; ++j) {
                    Put(left);
                    app.reset();
                    // What the start tells when it is not killed.
                    const CrashOutcome second =
                        StartUntilStep(j, platform, dir.path() + "prog", [&] { platform.Answer(ui::kAnswerOk); });
                    SCOPED_TRACE("and the start after it after " + second.step);
                    steps.insert(second.step);
                    check(false);
                    if (!second.crashed) break;
                }
                Put(left);
            }
            check(true);
            if (::testing::Test::HasFatalFailure() || !crash.crashed) break;
        }
    }

    static constexpr int kMessages = 40;
    static constexpr int kLargest = 13; // the message larger than the buffers
    std::set<std::string> steps;        // every step a kill was made at
};

TEST_F(CutAndMarkCrashTest, ACutKilledAtAnyStepIsDoneOrUndoneFileByFile)
{
    ReadLargeLog();
    // Files of an earlier cut, one whose last line lacks its end; the
    // others the cut makes.
    WriteBytes(CutDir() + "AA.LOG", "\";AA\"\r\nOLD");
    WriteBytes(CutDir() + "BB.LOG", "\";BB\"\r\n");
    std::vector<std::string> files;
    for (const char* board : {"AA", "BB", "CC", "DD"}) files.push_back(CutDir() + board + ".LOG");
    KillTheCutAtEveryStep(files);
    for (const char* step :
         {"temp synced: TOMAL97.JNL", "renamed: TOMAL97.JNL", "append half written: AA.LOG", "append written: DD.LOG",
          "append half written: CC.LOG", "append synced: BB.LOG", "folder synced: BIGNET", "removed: TOMAL97.JNL",
          "truncating: AA.LOG", "truncated: AA.LOG", "truncated: DD.LOG"})
        EXPECT_TRUE(steps.contains(step)) << step;
}

// A capture cut off inside a message's header, over boards "a/b" and "a_b"
// that share one file: the copies that name a board again and the lines
// the reader read past the end are made again alike at the start after a
// kill.
TEST_F(CutAndMarkCrashTest, ACutOfALogCutOffInsideAMessageKilledAtAnyStepIsDoneOrUndone)
{
    std::vector<std::string> lines;
    int n = 0;
    for (const char* board : {"a/b", "a_b", "a/b", "AA"}) {
        lines.push_back("\";" + std::string(board) + "\"");
        const std::string number = std::to_string(++n);
        std::vector<std::string> text;
        for (int t = 0; t < 2000; ++t) text.push_back("本文 " + number + "-" + std::to_string(t) + " 通信ログの一行");
        for (const std::string& line : BigModelMessage(0, number, "ID" + number, board, text)) lines.push_back(line);
    }
    const std::string header = BigModelMessage(0, "5", "ID5", "AA").front();
    lines.push_back(header); // the capture ends before the message's info line
    WriteLog(kLog, lines);
    ReadLog(kLog);
    ASSERT_EQ(app->shared.MessageCount(), 5);
    // A file of an earlier cut of "a/b".
    const auto earlier = [&] {
        WriteBytes(CutDir() + "a_b.LOG", "\";a/b\"\r\n");
        fs::remove(CutDir() + "AA.LOG");
    };
    earlier();
    const std::vector<std::string> files{CutDir() + "a_b.LOG", CutDir() + "AA.LOG"};
    KillTheCutAtEveryStep(files);
    // The cut as it leaves the files: each board named where the file
    // changes to it, the cut-off message closed with what was read past
    // the end.
    earlier();
    platform.Answer(ui::kAnswerYes);
    app->main().cutLogItem.click();
    const std::string shared = ReadBytes(CutDir() + "a_b.LOG");
    std::vector<std::string> named;
    for (std::size_t at = shared.find("\";"); at != std::string::npos; at = shared.find("\";", at + 1))
        named.push_back(shared.substr(at, shared.find('\r', at) - at));
    EXPECT_EQ(named, (std::vector<std::string>{"\";a/b\"", "\";a/b\"", "\";a_b\"", "\";a/b\""}));
    EXPECT_TRUE(ReadBytes(CutDir() + "AA.LOG").ends_with(header + "\r\n\r\n\r\n"));
    for (const char* step : {"append half written: a_b.LOG", "append written: AA.LOG", "truncated: a_b.LOG"})
        EXPECT_TRUE(steps.contains(step)) << step;
}

// A mail whose info line is a telegram's list header: one pass records the
// mail and the telegram, whose lines go out once in the mail's copy in
// MAIL.LOG, which names its board again after them, and the telegram once
// more alone in TELEGRAM.LOG, its own board's file. The settling after a
// kill makes those copies again alike.
TEST_F(CutAndMarkCrashTest, ACutOfAPassOfTwoMessagesKilledAtAnyStepIsDoneOrUndone)
{
    const auto text = [](const std::string& number) {
        std::vector<std::string> lines;
        for (int t = 0; t < 2000; ++t) lines.push_back("本文 " + number + "-" + std::to_string(t) + " 通信ログの一行");
        return lines;
    };
    std::vector<std::string> lines{"\";AA\""};
    for (const std::string& line : BigModelMessage(0, "1", "ID1", "一", text("1"))) lines.push_back(line);
    const std::vector<std::string> mail = BigModelMessage(2, "2", "ID2", "私信");
    lines.insert(lines.end(), {mail.front(), BigModelMessage(3, "3", "ID3", "至急").front(), "宛先: ID1", "",
                               InfoLine("3", "ID3", "至急")});
    for (const std::string& line : text("3")) lines.push_back(line);
    lines.push_back("\";AA\"");
    for (const std::string& line : BigModelMessage(0, "4", "ID4", "四", text("4"))) lines.push_back(line);
    WriteLog(kLog, lines);
    ReadLog(kLog);
    ASSERT_EQ(app->shared.MessageCount(), 4);
    ASSERT_EQ(app->shared.messages[2].kind, 3);
    const std::vector<std::string> files{CutDir() + "AA.LOG", CutDir() + "MAIL.LOG", CutDir() + "TELEGRAM.LOG"};
    KillTheCutAtEveryStep(files);
    // The cut as it leaves new files.
    for (const std::string& file : files) fs::remove(file);
    platform.Answer(ui::kAnswerYes);
    app->main().cutLogItem.click();
    const std::string telegramInfo = ui::cp932::Encode(InfoLine("3", "ID3", "至急"));
    for (const char* name : {"MAIL.LOG", "TELEGRAM.LOG"}) {
        const std::string cut = ReadBytes(CutDir() + name);
        EXPECT_NE(cut.find(telegramInfo), std::string::npos) << name;
        EXPECT_EQ(cut.find(telegramInfo), cut.rfind(telegramInfo)) << name;
    }
    EXPECT_TRUE(ReadBytes(CutDir() + "MAIL.LOG").ends_with("\r\n\r\n\";MAIL\"\r\n"));
    EXPECT_TRUE(ReadBytes(CutDir() + "TELEGRAM.LOG").starts_with("\";TELEGRAM\"\r\n"));
    for (const char* step : {"append half written: MAIL.LOG", "append written: AA.LOG", "truncated: MAIL.LOG",
                             "append half written: TELEGRAM.LOG", "truncated: TELEGRAM.LOG"})
        EXPECT_TRUE(steps.contains(step)) << step;
}

TEST_F(CutAndMarkCrashTest, AMarkKilledAtAnyStepIsDoneOrUndone)
{
    ReadLargeLog();
    const std::string mark = LogDir() + "TOMAL97.MRK";
    // A mark file that is a link to one of the same name elsewhere.
    const std::string linkedTo = dir.path() + "marks/TOMAL97.MRK";
    const struct Case {
        const char* name;
        std::optional<std::string> old;
        bool linked;
    } cases[] = {{"onto a mark file", "\";FREE\"\r\nOLD", false},
                 {"making the mark file", std::nullopt, false},
                 {"onto a mark file reached through a link", "\";FREE\"\r\nOLD", true},
                 {"making the mark file through a link that leads nowhere", std::nullopt, true}};
    for (const auto& [name, old, linked] : cases) {
        SCOPED_TRACE(name);
        fs::remove(mark);
        fs::remove(linkedTo);
        if (linked) {
            fs::create_directories(fs::path(linkedTo).parent_path());
            fs::create_symlink(linkedTo, mark);
        }
        if (old) WriteBytes(mark, *old);
        KillAtEveryStep(
            {mark},
            [&] {
                viewer::LogViewer& viewer = *Viewer();
                viewer.accessOrderCombo.select(kLargest);
                platform.Answer(ui::kAnswerOk);
                viewer.markButton.click();
            },
            "前回の【マーク】は、途中で終わっていました。\n「" + mark + "」");
        EXPECT_EQ(fs::is_symlink(mark), linked);
    }
    for (const char* step : {"renamed: TOMAL97.JNL", "made: TOMAL97.MRK", "append half written: TOMAL97.MRK",
                             "append written: TOMAL97.MRK", "append synced: TOMAL97.MRK", "folder synced: logs",
                             "removed: TOMAL97.JNL", "truncating: TOMAL97.MRK", "truncated: TOMAL97.MRK"})
        EXPECT_TRUE(steps.contains(step)) << step;
}

} // namespace
