/*
 * Checks the helpers that handle text by its CP932 byte layout. SjisLength counts the bytes a text
 * takes in CP932, and SjisLeft, SjisMid and SjisRight cut by 1-based byte column. A cut through a
 * double-byte character leaves its lone byte as a preserved character, which SjisConvert turns
 * back into the same byte. BytesLeft, BytesMid and BytesRight cut raw bytes by the same rules, and
 * cutting the text must equal decoding the cut bytes. Blank trimming, padding by byte width and
 * the weekday mark are checked as well.
 */
#include "app/Sjis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace app;

namespace {

TEST(SjisTest, LengthCountsCp932Bytes)
{
    const struct {
        std::string text;
        int bytes;
    } cases[] = {
        {"", 0},           {"A", 1},      {"あ", 2}, {"ｱ", 1}, // half-width katakana
        {"A漢B", 4},       {"\u00A6", 1},                      // no CP932 form: written as "?"
        {"\U0001F600", 1}, {"\uF783", 1},                      // preserved lone byte
    };
    for (const auto& c : cases) EXPECT_EQ(SjisLength(c.text), c.bytes) << c.text;
}

TEST(SjisTest, CutsByByteColumns)
{
    const std::string lone82 = SjisConvert("\x82", kSjisToText); // U+F782
    // Worked example: in "A漢B", A is column 1, 漢 is columns 2 and 3, and B is column 4, so Mid(2,
    // 2) is 漢 and Mid(4) is B. Left("あい", 3) takes あ plus the lead byte of い, kept as lone82.
    const struct {
        std::string got;
        std::string expected;
    } cases[] = {
        {SjisMid("A漢B", 2, 2), "漢"},
        {SjisMid("A漢B", 2), "漢B"},
        {SjisRight("A漢B", 3), "漢B"},
        {SjisMid("A漢B", 5), ""},
        {SjisMid("A漢B", 4), "B"},
        {SjisMid("A漢B", 1, 0), ""},
        {SjisMid("A漢B", 2, 99), "漢B"},
        {SjisMid("A漢B", 0, 2), "A" + SjisConvert("\x8A", kSjisToText)}, // start < 1 counts as 1
        {SjisMid("A漢B", -5), "A漢B"},
        {SjisMid("A漢B", 1, -1), ""},
        {SjisLeft("AB", 10), "AB"},
        {SjisLeft("AB", 0), ""},
        {SjisLeft("AB", -1), ""},
        {SjisRight("AB", 0), ""},
        {SjisRight("AB", 2), "AB"},
        {SjisLeft("あい", 3), "あ" + lone82},
        {SjisMid("アB", 2), "AB"}, // trail byte 0x41 of "ア" reads as 'A'
        {SjisRight("アB", 2), "AB"},
        {SjisMid("ｱｲｳ", 2, 1), "ｲ"},
        {SjisRight("ｱｲｳ", 2), "ｲｳ"},
        {SjisRight("/var/log/", 1), "/"},
        {SjisRight("/var/log", 1), "g"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
    // The lone lead byte goes back to disk as that byte.
    EXPECT_EQ(SjisConvert(SjisLeft("あい", 3), kSjisToBytes), "\x82\xA0\x82");
    EXPECT_EQ(SjisLength(SjisLeft("あい", 3)), 3);
}

// Cutting the text must give what cutting its CP932 bytes and decoding the
// piece gives, for every column and length.
TEST(SjisTest, CutsAgreeWithCuttingTheBytes)
{
    const std::string texts[] = {
        "A漢B",
        "ゃあB",  // trail byte 0xE1 pairs with the next lead byte
        "アイウ", // trail bytes 0x41 0x43 0x45
        "ｱ\\~①ⅰ纊\uE000x",
        "ャッ", // 0x83 0x83, 0x83 0x62
        SjisConvert("\x80\x83\x7F\xFF"
                    "A",
                    kSjisToText), // preserved bytes
    };
    for (const std::string& text : texts) {
        const std::string bytes = SjisConvert(text, kSjisToBytes);
        // The round trip must hold, preserved bytes included, or the comparisons below would prove
        // nothing.
        ASSERT_EQ(SjisConvert(bytes, kSjisToText), text);
        const int len = SjisLength(text);
        // SjisLength must equal the byte count, so columns in the text and in the bytes line up.
        ASSERT_EQ(len, static_cast<int>(bytes.size()));
        // Start and length run one past the end to cover the empty results there.
        for (int start = 1; start <= len + 1; ++start) {
            EXPECT_EQ(SjisMid(text, start), SjisConvert(BytesMid(bytes, start), kSjisToText)) << text << " " << start;
            for (int n = 0; n <= len + 1; ++n) {
                EXPECT_EQ(SjisMid(text, start, n), SjisConvert(BytesMid(bytes, start, n), kSjisToText))
                    << text << " " << start << "," << n;
            }
        }
        for (int n = 0; n <= len + 1; ++n) {
            // Left and Right are checked against DecodeField of the cut bytes rather than
            // SjisConvert.
            EXPECT_EQ(SjisLeft(text, n), DecodeField(BytesLeft(bytes, n))) << text << " " << n;
            EXPECT_EQ(SjisRight(text, n), DecodeField(BytesRight(bytes, n))) << text << " " << n;
        }
    }
}

TEST(SjisTest, RawByteCutsFollowTheSameRules)
{
    // The raw field is 'A', then the two bytes 0x8A 0xBF that DecodeField reads as 漢, then 'B'.
    const std::string raw = "A\x8A\xBF"
                            "B";
    EXPECT_EQ(BytesMid(raw, 2, 2), "\x8A\xBF");
    EXPECT_EQ(BytesMid(raw, 2), "\x8A\xBF"
                                "B");
    EXPECT_EQ(BytesMid(raw, 5), "");
    // A start of 0 counts as 1 here too, and a negative length gives empty text.
    EXPECT_EQ(BytesMid(raw, 0, 1), "A");
    EXPECT_EQ(BytesMid(raw, 3, -2), "");
    EXPECT_EQ(BytesLeft(raw, 9), raw);
    EXPECT_EQ(BytesRight(raw, 1), "B");
    EXPECT_EQ(BytesRight(raw, 0), "");
    EXPECT_EQ(DecodeField(raw), "A漢B");
}

TEST(SjisTest, ConvertsBothWays)
{
    EXPECT_EQ(SjisConvert("あA", kSjisToBytes), "\x82\xA0"
                                                "A");
    EXPECT_EQ(SjisConvert("\x82\xA0"
                          "A",
                          kSjisToText),
              "あA");
    // Pins the two conversion mode constants to their values.
    EXPECT_EQ(kSjisToBytes, 128);
    EXPECT_EQ(kSjisToText, 64);
}

TEST(SjisTest, WeekdayMarks)
{
    const char* marks[] = {"(日)", "(月)", "(火)", "(水)", "(木)", "(金)", "(土)"};
    // Marks follow tm_wday from 0. Each mark is 4 CP932 bytes: two ASCII parentheses and one
    // kanji.
    for (int wday = 0; wday < 7; ++wday) {
        std::tm date{};
        date.tm_wday = wday;
        EXPECT_EQ(WeekdayMark(date), marks[wday]);
        EXPECT_EQ(SjisLength(WeekdayMark(date)), 4);
    }
    std::tm sunday{}; // 2024-03-03
    sunday.tm_year = 124;
    sunday.tm_mon = 2;
    sunday.tm_mday = 3;
    sunday.tm_hour = 12;
    sunday.tm_isdst = -1;
    // mktime fills tm_wday from the date fields, with noon and tm_isdst -1 letting it settle
    // daylight saving itself. WeekdayMark therefore reads a computed weekday, not one set by hand.
    std::mktime(&sunday);
    EXPECT_EQ(WeekdayMark(sunday), "(日)");
}

// SystemFolder gives "/usr/bin" here.
TEST(SjisTest, WindowsFolderStandIn) { EXPECT_EQ(SystemFolder(), "/usr/bin"); }

// Only ASCII spaces are trimmed; a tab and full-width blanks stay.
TEST(SjisTest, TrimsAndPadsWithAsciiBlanks)
{
    const struct {
        std::string text;
        std::string both, left, right;
    } trims[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {" a b ", "a b", "a b ", " a b"},
        {"\u3000あ\u3000", "\u3000あ\u3000", "\u3000あ\u3000", "\u3000あ\u3000"}, // full-width blanks stay
        {"\ta ", "\ta", "\ta ", "\ta"},
    };
    for (const auto& c : trims) {
        EXPECT_EQ(TrimBlanks(c.text), c.both) << "[" << c.text << "]";
        EXPECT_EQ(LTrimBlanks(c.text), c.left) << "[" << c.text << "]";
        EXPECT_EQ(RTrimBlanks(c.text), c.right) << "[" << c.text << "]";
    }
    // PadRight pads with spaces to a CP932 byte width, so "あ" (2 bytes) gets one space to reach 3.
    // Text already at or past the width, such as "あい" at 4 bytes, comes back unchanged.
    EXPECT_EQ(PadRight("ab", 5), "ab   ");
    EXPECT_EQ(PadRight("あ", 3), "あ ");
    EXPECT_EQ(PadRight("abcdef", 3), "abcdef");
    EXPECT_EQ(PadRight("あい", 3), "あい");
    EXPECT_EQ(PadRight("", 0), "");
}

} // namespace
