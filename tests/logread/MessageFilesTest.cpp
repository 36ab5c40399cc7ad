// The buffered appends of the log cutter and the mark file: whole messages
// go out together once the buffers pass their size, a message larger than
// that in pieces; a failed write leaves whole messages alone.
#include "logread/MessageFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/AppFixture.h"
#include "support/FileSizeLimit.h"

using logread::MessageFiles;

namespace {

namespace fs = std::filesystem;

// One message for a file, handed over in pieces of at most 25 bytes.
struct Message {
    std::size_t file;
    std::string bytes;
};

bool Put(MessageFiles& files, const Message& m)
{
    logread::TextOut& out = files.Begin(m.file);
    for (std::size_t at = 0; at < m.bytes.size(); at += 25)
        if (!out.Append(std::string_view(m.bytes).substr(at, 25))) return false;
    return files.End();
}

std::string Text(char c, std::size_t n) { return std::string(n - 2, c) + "\r\n"; }

class MessageFilesTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.path() + name; }
    TempDir dir;
};

TEST_F(MessageFilesTest, WholeMessagesGoOutTogetherOnceTheBuffersPassTheirSize)
{
    WriteBytes(Path("old.LOG"), "old line"); // no line end at its end
    MessageFiles files(100);
    EXPECT_EQ(files.Add(Path("old.LOG")), 0u);
    EXPECT_EQ(files.Add(Path("new.LOG")), 1u);
    EXPECT_EQ(files.LengthBefore(0), 8);
    EXPECT_EQ(files.LengthBefore(1), -1);

    ASSERT_TRUE(Put(files, {0, Text('a', 30)}));
    ASSERT_TRUE(Put(files, {1, Text('b', 40)}));
    EXPECT_EQ(ReadBytes(Path("old.LOG")), "old line");
    EXPECT_FALSE(fs::exists(Path("new.LOG")));
    // 110 bytes buffered: the whole messages go out, each file in one
    // append, the one coming in stays.
    ASSERT_TRUE(Put(files, {0, Text('c', 40)}));
    EXPECT_EQ(ReadBytes(Path("old.LOG")), "old line\r\n" + Text('a', 30));
    EXPECT_EQ(ReadBytes(Path("new.LOG")), Text('b', 40));

    // A message larger than the size goes out in pieces while it comes in;
    // the whole messages buffered before it go first.
    ASSERT_TRUE(Put(files, {0, Text('d', 20)}));
    logread::TextOut& out = files.Begin(1);
    for (std::size_t appended = 25; appended <= 500; appended += 25) {
        ASSERT_TRUE(out.Append(std::string(25, 'e')));
        const std::size_t written = fs::file_size(Path("new.LOG")) - 40;
        EXPECT_LE(appended - written, 100u) << appended; // what waits in the buffer
    }
    EXPECT_EQ(ReadBytes(Path("old.LOG")), "old line\r\n" + Text('a', 30) + Text('c', 40) + Text('d', 20));
    ASSERT_TRUE(out.Append("\r\n"));
    ASSERT_TRUE(files.End());
    ASSERT_TRUE(Put(files, {0, Text('f', 10)}));
    ASSERT_TRUE(files.Finish());
    EXPECT_EQ(ReadBytes(Path("old.LOG")),
              "old line\r\n" + Text('a', 30) + Text('c', 40) + Text('d', 20) + Text('f', 10));
    EXPECT_EQ(ReadBytes(Path("new.LOG")), Text('b', 40) + std::string(500, 'e') + "\r\n");
}

TEST_F(MessageFilesTest, ADroppedMessageLeavesNothingOfItself)
{
    MessageFiles files(100);
    files.Add(Path("a.LOG"));
    files.Add(Path("b.LOG"));
    ASSERT_TRUE(Put(files, {0, Text('a', 30)}));
    // Dropped while buffered.
    files.Begin(0).Append(std::string(50, 'x'));
    ASSERT_TRUE(files.Drop());
    // Dropped after pieces of it went out: the file goes back to its whole
    // messages, and a file the run made for it alone goes.
    logread::TextOut& out = files.Begin(1);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(out.Append(std::string(25, 'y')));
    EXPECT_TRUE(fs::exists(Path("b.LOG")));
    ASSERT_TRUE(files.Drop());
    EXPECT_FALSE(fs::exists(Path("b.LOG")));
    logread::TextOut& again = files.Begin(0);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(again.Append(std::string(25, 'z')));
    EXPECT_GT(fs::file_size(Path("a.LOG")), 30u);
    ASSERT_TRUE(files.Drop());
    ASSERT_TRUE(files.Finish());
    EXPECT_EQ(ReadBytes(Path("a.LOG")), Text('a', 30));
    EXPECT_FALSE(fs::exists(Path("b.LOG")));
}

TEST_F(MessageFilesTest, WhatCannotBeWrittenIsNamedAndStopsTheRun)
{
    fs::create_directories(Path("dir.LOG"));
    WriteBytes(Path("ro.LOG"), "x\r\n");
    fs::permissions(Path("ro.LOG"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const std::string name : {"dir.LOG", "ro.LOG", "none/a.LOG"}) {
        MessageFiles files(100);
        files.Add(Path("ok.LOG"));
        files.Add(Path(name));
        ASSERT_TRUE(Put(files, {0, Text('a', 10)}));
        ASSERT_TRUE(Put(files, {1, Text('b', 10)}));
        EXPECT_FALSE(files.Finish()) << name;
        EXPECT_EQ(files.failedPath(), Path(name));
        EXPECT_NE(files.error().find("「" + Path(name) + "」"), std::string::npos) << files.error();
        EXPECT_FALSE(Put(files, {0, Text('c', 10)}));
        EXPECT_EQ(ReadBytes(Path("ro.LOG")), "x\r\n");
        fs::remove(Path("ok.LOG"));
    }
}

// A file that is a link changed to another file after the run noted it
// (the file its journal records): nothing goes to either, and it is named.
TEST_F(MessageFilesTest, AFileThatLeadsElsewhereSinceItWasAddedIsNotWritten)
{
    WriteBytes(Path("a/MARK.MRK"), "x\r\n");
    WriteBytes(Path("b/MARK.MRK"), "x\r\n");
    fs::create_symlink(Path("a/MARK.MRK"), Path("TOMAL97.MRK"));
    MessageFiles files(100);
    files.Add(Path("TOMAL97.MRK"));
    fs::remove(Path("TOMAL97.MRK"));
    fs::create_symlink(Path("b/MARK.MRK"), Path("TOMAL97.MRK"));
    ASSERT_TRUE(Put(files, {0, Text('a', 10)}));
    EXPECT_FALSE(files.Finish());
    EXPECT_EQ(files.failedPath(), Path("TOMAL97.MRK"));
    EXPECT_NE(files.error().find("変更されました"), std::string::npos) << files.error();
    EXPECT_EQ(ReadBytes(Path("a/MARK.MRK")), "x\r\n");
    EXPECT_EQ(ReadBytes(Path("b/MARK.MRK")), "x\r\n");
}

// Every write failing anywhere, as on a full disk: each file keeps its old
// bytes and whole messages, and a run made again afterwards adds every
// message whole.
TEST_F(MessageFilesTest, AWriteThatFailsAnywhereLeavesWholeMessages)
{
    const std::vector<Message> messages = {
        {0, Text('a', 40)}, {1, Text('b', 50)}, {0, Text('c', 260)}, {1, Text('d', 30)}, {0, Text('e', 20)},
    };
    const std::string old = "old\r\n";
    std::string all[2];
    for (const Message& m : messages) all[m.file] += m.bytes;
    const rlim_t full = old.size() + all[0].size();
    for (rlim_t limit = 0; limit <= full; limit = limit + 7 > full && limit < full ? full : limit + 7) {
        SCOPED_TRACE(limit);
        WriteBytes(Path("a.LOG"), old);
        fs::remove(Path("b.LOG"));
        {
            const FileSizeLimit fileSizeLimit(limit);
            MessageFiles files(100);
            files.Add(Path("a.LOG"));
            files.Add(Path("b.LOG"));
            bool good = true;
            for (const Message& m : messages) good = good && Put(files, m);
            good = good && files.Finish();
            EXPECT_EQ(good, limit == full);
        }
        // Each file: a run of its messages, from the first, each whole.
        std::string kept[2] = {ReadBytes(Path("a.LOG")), ReadBytes(Path("b.LOG"))};
        ASSERT_EQ(kept[0].substr(0, old.size()), old);
        kept[0].erase(0, old.size());
        for (std::size_t f = 0; f < 2; ++f) {
            std::string whole;
            for (const Message& m : messages)
                if (m.file == f && whole.size() < kept[f].size()) whole += m.bytes;
            EXPECT_EQ(kept[f], whole) << f;
        }
        EXPECT_EQ(fs::exists(Path("b.LOG")), !kept[1].empty()); // a file made for nothing goes

        MessageFiles again(100);
        again.Add(Path("a.LOG"));
        again.Add(Path("b.LOG"));
        for (const Message& m : messages) ASSERT_TRUE(Put(again, m));
        ASSERT_TRUE(again.Finish());
        EXPECT_EQ(ReadBytes(Path("a.LOG")), old + kept[0] + all[0]);
        EXPECT_EQ(ReadBytes(Path("b.LOG")), kept[1] + all[1]);
    }
}

} // namespace
