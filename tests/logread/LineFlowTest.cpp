// The lines of a log as the phases see them: where the current line starts,
// also once a block has replaced it with a further line, and past the end.
#include "logread/HostLogHarness.h"

using namespace app;
using namespace network;
using namespace logread;

namespace {

TEST(LineFlowTest, TheCurrentLineStartsWhereItWasRead)
{
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        const hostlog::Log log({"一行目", "二", "三行目", "四"}, lineEnd, false);
        TempDir dir;
        WriteBytes(dir.path() + "t.LOG", log.bytes);
        textfile::LineReader reader;
        ASSERT_TRUE(reader.Open(dir.path() + "t.LOG"));
        logread::LineFlow lines(reader);
        const int end = static_cast<int>(lineEnd[0]);

        ASSERT_TRUE(lines.NextMainLine());
        EXPECT_EQ(lines.CurrentPos(), log.Offset(0)) << end;
        // A line read into a block's buffer leaves the current line as it is.
        std::string buffer;
        lines.ReadInto(buffer);
        EXPECT_EQ(lines.Current(), ui::cp932::Encode("一行目")) << end;
        EXPECT_EQ(lines.CurrentPos(), log.Offset(0)) << end;
        // A line read into the current line replaces it, with its start.
        lines.ReadCurrent();
        EXPECT_EQ(lines.Current(), ui::cp932::Encode("三行目")) << end;
        EXPECT_EQ(lines.CurrentPos(), log.Offset(2)) << end;

        ASSERT_TRUE(lines.NextMainLine());
        EXPECT_EQ(lines.CurrentPos(), log.Offset(3)) << end;
        // Past the end: an empty line at the end of the file. The flow
        // counts every further line asked for there, and whether a loop
        // ended on the end.
        EXPECT_EQ(lines.ReadPastEnd().lines, 0) << end;
        lines.ReadCurrent();
        EXPECT_FALSE(lines.ReadPastEnd().loopEnded) << end;
        EXPECT_TRUE(lines.Exhausted()) << end;
        EXPECT_TRUE(lines.ReadPastEnd().loopEnded) << end;
        EXPECT_EQ(lines.Current(), "") << end;
        EXPECT_EQ(lines.CurrentPos(), log.End()) << end;
        lines.ReadInto(buffer);
        lines.Skip();
        EXPECT_EQ(buffer, "") << end;
        EXPECT_EQ(lines.ReadPastEnd().lines, 3) << end;
        EXPECT_FALSE(lines.NextMainLine()) << end;
    }
}

} // namespace
