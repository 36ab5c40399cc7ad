// The last-read pointer: the first message new since the last read of the
// same log is selected first.
#include <filesystem>

#include "app/MainWindow.h"
#include "logread/LastReadPointer.h"
#include "support/LogFixture.h"
#include "viewer/MessageViewer.h"

using namespace app;
using namespace logread;
using namespace viewer;

namespace {

class LastReadPointerTest : public LogFixture {
protected:
    std::vector<std::string> Articles(int n)
    {
        std::vector<std::string> lines{"\";FREE\""};
        for (int i = 1; i <= n; ++i) {
            char number[8];
            std::snprintf(number, sizeof number, "%05d", i);
            auto m = BigModelMessage(0, number, "AAA00001", "題" + std::to_string(i));
            lines.insert(lines.end(), m.begin(), m.end());
        }
        return lines;
    }

    // Reads the log, returns the access-order entry selected first, closes the viewer.
    int ReadAndClose(const std::string& name)
    {
        ReadLog(name);
        LogViewer* viewer = Viewer();
        if (!viewer) return -2;
        int selected = viewer->accessOrderCombo.ListIndex();
        app->main().closeLogItem.click();
        return selected;
    }

    static std::string PointerLine(const std::string& name, const std::string& count)
    {
        return Cp932Lines({name + std::string(257 - name.size(), ' ') + count});
    }
};

TEST_F(LastReadPointerTest, SelectsTheFirstNewMessageOfTheSameLog)
{
    WriteLog("a.LOG", Articles(20));
    WriteLog("b.LOG", Articles(3));

    EXPECT_EQ(ReadAndClose("a.LOG"), 0); // the empty pointer of a new network is not read
    EXPECT_EQ(ReadBytes(PotPath()), PointerLine("a.LOG", "20"));
    EXPECT_EQ(ReadAndClose("a.LOG"), 19); // unchanged: its last message

    WriteLog("a.LOG", Articles(25));
    EXPECT_EQ(ReadAndClose("a.LOG"), 20); // the 21st message, the first new one
    EXPECT_EQ(ReadBytes(PotPath()), PointerLine("a.LOG", "25"));

    WriteLog("a.LOG", Articles(10));
    EXPECT_EQ(ReadAndClose("a.LOG"), 0); // shortened
    EXPECT_EQ(ReadBytes(PotPath()), PointerLine("a.LOG", "10"));

    EXPECT_EQ(ReadAndClose("b.LOG"), 0);
    EXPECT_EQ(ReadAndClose("a.LOG"), 0); // the pointer named b.LOG
    EXPECT_EQ(app->shared.pointerLogName, "b.LOG");

    // The name is kept as typed: the full path is another log.
    EXPECT_EQ(ReadAndClose(LogDir() + "a.LOG"), 0);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(LastReadPointerTest, ANameWithoutACp932FormStillMatchesItself)
{
    // "é" has no CP932 form: the pointer file holds "caf?.LOG".
    WriteLog("café.LOG", Articles(6));
    EXPECT_EQ(ReadAndClose("café.LOG"), 0);
    EXPECT_EQ(ReadBytes(PotPath()), PointerLine("caf?.LOG", "6"));
    EXPECT_EQ(ReadAndClose("café.LOG"), 5);
    WriteLog("café.LOG", Articles(8));
    EXPECT_EQ(ReadAndClose("café.LOG"), 6);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(LastReadPointerTest, CorruptPointersNeverFail)
{
    WriteLog("a.LOG", Articles(5));
    for (const char* count : {"abc", "", "99999999999999999999", "-3"}) {
        WriteBytes(PotPath(), PointerLine("a.LOG", count));
        EXPECT_EQ(ReadAndClose("a.LOG"), 0) << count;
        EXPECT_EQ(ReadBytes(PotPath()), PointerLine("a.LOG", "5")) << count;
    }
    WriteBytes(PotPath(), PointerLine("a.LOG", " 3 "));
    EXPECT_EQ(ReadAndClose("a.LOG"), 3);
    WriteBytes(PotPath(), "\xff\xfe garbage without a line end");
    EXPECT_EQ(ReadAndClose("a.LOG"), 0);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(LastReadPointerTest, ANameLongerThanItsFieldKeepsTheCountInPlace)
{
    std::string folder = LogDir();
    while (folder.size() < 300) folder += "folder-with-a-long-name/";
    std::filesystem::create_directories(folder);
    WriteBytes(folder + "a.LOG", Cp932Lines(Articles(4)));
    const std::string name = folder + "a.LOG";

    EXPECT_EQ(ReadAndClose(name), 0);
    const std::string pot = ReadBytes(PotPath());
    EXPECT_EQ(pot, name.substr(0, 257) + "4\r\n");
    // Such a name is never the same log again, and reading it fails nothing.
    EXPECT_EQ(ReadAndClose(name), 0);
    EXPECT_TRUE(platform.messages.empty());
}

TEST(PointerCountTest, LeadingDigitsOrZero)
{
    struct {
        const char* field;
        int count;
    } cases[] = {{"25", 25}, {"  25  ", 25},   {"12abc", 12}, {"abc", 0},
                 {"", 0},    {"32767", 32767}, {"32768", 0},  {"-3", 0}};
    for (auto c : cases) EXPECT_EQ(logread::PointerCount(c.field), c.count) << c.field;
}

} // namespace
