// The tail of a composition: body markers, signature block with its dated
// and aligned footer line, and the end lines of each host.
#include <gtest/gtest.h>

#include "WriterFixture.h"
#include "app/Sjis.h"
#include "support/ScriptedPlatform.h"
#include "writer/Signature.h"

namespace {

using app::HostType;

using writer::SignatureSettings;

const std::tm kClock = MakeTime(1997, 5, 12, 21, 5); // a Monday

SignatureSettings Defaults()
{
    SignatureSettings s;
    s.text1 = "フッター１行目";
    s.text2 = "フッター２行目";
    s.text3 = "TOMAL97";
    s.text4 = "フッター４行目";
    s.handle = "ＴＯＭＡＬ";
    return s;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(SignatureTest, DatedLineOfTheDefaults)
{
    const std::string line = writer::DatedFooterLine("フッター２行目", "TOMAL97", kClock);
    EXPECT_EQ(line, "フッター２行目 97/05/12(月) 21:05 TOMAL97");
    // 41 bytes is 14 for the seven full-width characters, 20 for the blank, date, weekday, blank,
    // time, blank stamp, and 7 for TOMAL97.
    EXPECT_EQ(app::SjisLength(line), 41);
    // With both texts empty only the 20-byte stamp is left, with its blanks still at both ends.
    // The year keeps two digits, and hour and minute keep their leading zeros.
    EXPECT_EQ(writer::DatedFooterLine("", "", MakeTime(2001, 1, 7, 9, 3)), " 01/01/07(日) 09:03 ");
}

// Alignment in 79 columns, by the line's CP932 width w = text2 + 20 + text3.
TEST(SignatureTest, AlignmentByWidth)
{
    // Expected blanks: align 2 pads 79 − width, align 1 pads (79 − width) / 2 rounded down, and
    // align 0 pads nothing. A width past 79 gets no padding, e.g. centring 41 gives 38 / 2 = 19
    // and centring 78 gives 0.
    struct Case {
        int align;
        int width;
        int blanks;
    } cases[] = {
        {2, 41, 38}, {1, 41, 19}, {1, 79, 0},  {1, 78, 0}, {1, 77, 1}, {2, 79, 0},  {2, 78, 1},
        {2, 80, 0},  {2, 100, 0}, {1, 100, 0}, {0, 41, 0}, {0, 20, 0}, {1, 20, 29}, {2, 20, 59},
    };
    for (const Case& c : cases) {
        SignatureSettings s;
        s.align = c.align;
        s.text2 = "";
        // With text2 empty and a 20-byte stamp, width − 20 ASCII bytes of text3 make the whole
        // line exactly width bytes.
        s.text3 = std::string(static_cast<std::size_t>(c.width - 20), 'x');
        const std::string line = writer::DatedFooterLine(s.text2, s.text3, kClock);
        ASSERT_EQ(app::SjisLength(line), c.width);
        EXPECT_EQ(writer::AlignedDatedLine(s, kClock), Blanks(c.blanks) + line)
            << "align " << c.align << ", width " << c.width;
    }
    // Full-width texts count two bytes a character.
    SignatureSettings s = Defaults();
    s.align = 2;
    // The defaults' line is 41 bytes, so right alignment gives 79 − 41 = 38 blanks; a count by
    // characters would give more.
    EXPECT_EQ(*writer::AlignedDatedLine(s, kClock), Blanks(38) + "フッター２行目 97/05/12(月) 21:05 TOMAL97");
    s.align = 3;
    // An alignment outside 0 to 2 gives no line at all, only an empty optional.
    EXPECT_EQ(writer::AlignedDatedLine(s, kClock), std::nullopt);
}

TEST(SignatureTest, BlockFollowsItsSwitches)
{
    SignatureSettings s = Defaults();
    EXPECT_EQ(writer::SignatureBlock(s, "L2"),
              (std::vector<std::string>{"フッター１行目", "L2", "ＴＯＭＡＬ", "フッター４行目"}));
    // Each footer switch counts as on only when it is 1, so 2 drops the first text and 0 drops the
    // dated line passed in.
    s.footerOn1 = 2; // only 1 turns a line on
    s.footerOn2 = 0;
    // The handle line is still written when the handle is empty, as an empty string.
    s.handle = "";
    EXPECT_EQ(writer::SignatureBlock(s, "L2"), (std::vector<std::string>{"", "フッター４行目"}));
    // footerOn3 governs the fourth text; the handle line does not depend on it and remains.
    s.footerOn3 = 0;
    EXPECT_EQ(writer::SignatureBlock(s, "L2"), (std::vector<std::string>{""}));
}

TEST(SignatureTest, BodyMarkersLeaveOutSwitchedOffLines)
{
    // These switches work opposite to the footer's: 1 hides a marker, so only M2 is left out.
    writer::BodyMarkers m{"M1", "M2", "M3", 0, 1, 0};
    EXPECT_EQ(writer::BodyMarkerLines(m), (std::vector<std::string>{"M1", "M3"}));
    m = {"M1", "M2", "M3", 1, 1, 1};
    EXPECT_TRUE(writer::BodyMarkerLines(m).empty());
}

TEST(SignatureTest, EndLinesPerHost)
{
    using V = std::vector<std::string>;
    // The tables are indexed by host number and hold eight rows, one per host. Mail ends lack the
    // article's ";" on the first two hosts, and the last host ends articles with a different
    // second line.
    const V article[] = {{"^", "Y", ";"}, {"^", "Y", ";"}, {"//", "S"}, {"//", "W|0|Q"},
                         {"/ES"},         {"/POST"},       {".", "w"},  {"..", "   BJ\\"}};
    const V mail[] = {{"^", "Y"}, {"^", "Y"}, {"//", "S"}, {"//", "W|0|Q"},
                      {"/ES"},    {"/POST"},  {".", "w"},  {"..", "   Y"}};
    for (int n = 0; n < app::kHostCount; ++n) {
        // HostFromNumber returns an optional; it is dereferenced because every number below
        // kHostCount is expected to map to a host.
        const app::HostType host = *app::HostFromNumber(n);
        EXPECT_EQ(writer::ArticleEndLines(host), article[n]) << n;
        EXPECT_EQ(writer::MailEndLines(host), mail[n]) << n;
    }
}

// On the program: footer line 2 is built at every signature, written or
// not; an alignment outside 0 to 2 keeps the line built before (empty at
// first).
class SignatureWriteTest : public WriterFixture {};

TEST_F(SignatureWriteTest, FooterLineTwoIsKeptForAnUnknownAlignment)
{
    app::Shared& shared = app->shared;
    std::vector<std::string> lines;
    // Alignment 3 builds no dated line, so shared.footerLine2, still empty, is written as the
    // second line.
    shared.netSettings.signAlign = 3;
    writer::AddSignature(*app, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"フッター１行目", "", "ＴＯＭＡＬ", "フッター４行目"}));

    // Alignment 0 builds the line and stores it in shared.footerLine2, even though footer 2 is off
    // and only three lines are written.
    shared.netSettings.signAlign = 0;
    shared.netSettings.footerOn[1] = 0;
    lines.clear();
    writer::AddSignature(*app, lines);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(shared.footerLine2, "フッター２行目 97/05/12(月) 21:05 TOMAL97");

    shared.netSettings.signAlign = 7;
    shared.netSettings.footerOn[1] = 1;
    // The clock moves to the 13th, but alignment 7 builds nothing, so the line stored at 21:05 on
    // the 12th is written again.
    platform.now = MakeTime(1997, 5, 13, 8, 0);
    lines.clear();
    writer::AddSignature(*app, lines);
    EXPECT_EQ(lines[1], "フッター２行目 97/05/12(月) 21:05 TOMAL97");

    lines.clear();
    // The expected end lines are the last rows of mail and article in EndLinesPerHost, the ErikaK
    // host. They follow the markers in call order: mail first, then article.
    shared.netSettings.hostType = HostType::ErikaK;
    writer::AddBodyMarkers(*app, lines);
    writer::AddMailEndLines(*app, lines);
    writer::AddArticleEndLines(*app, lines);
    EXPECT_EQ(lines, Join({DefaultMarkers(), {"..", "   Y", "..", "   BJ\\"}}));
}

} // namespace
