#include "ui/Cp932.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace cp = ui::cp932;

std::string Utf8(char32_t c)
{
    std::string s;
    cp::AppendUtf8(s, c);
    return s;
}

std::string Hex(std::string_view bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
        out += ' ';
    }
    return out;
}

int Sign(int v) { return (v > 0) - (v < 0); }

struct Pair {
    std::string bytes; // CP932
    char32_t cp;
};

TEST(Cp932Test, WriteDecodedWritesWhatDecodeGives)
{
    for (const std::string& bytes : {std::string(), std::string("abc"), std::string("\xB1\xDF\x82\xA0\x83\x41"),
                                     std::string("\x80\xA0\xFD\xFE\xFF"), std::string("x\x83"),
                                     std::string("\x81\x7C\x87\x40\x84\x40", 6), std::string("a\0b", 3)}) {
        std::string out(bytes.size() * cp::kDecodedPerByte, '#');
        const char* end = cp::WriteDecoded(out.data(), bytes);
        EXPECT_EQ(out.substr(0, static_cast<std::size_t>(end - out.data())), cp::Decode(bytes)) << Hex(bytes);
    }
}

TEST(Cp932Test, DecodesSingleAndDoubleByteCharacters)
{
    const Pair cases[] = {
        {"A", U'A'},
        {"\x5C", U'\\'},     // stays a backslash, not a yen sign
        {"\x7E", U'~'},      // stays a tilde, not an overline
        {"\xB1", U'\uFF71'}, // half-width katakana, one byte
        {"\xDF", U'\uFF9F'},
        {"\x82\xA0", U'\u3042'}, // hiragana a
        {"\x83\x41", U'\u30A2'}, // katakana a: trail byte is 'A'
        {"\x81\x5C", U'\u2015'},
        {"\x81\x60", U'\uFF5E'},
        {"\x81\x7C", U'\uFF0D'},
        {"\x87\x40", U'\u2460'}, // NEC row 13: circled 1
        {"\x87\x54", U'\u2160'}, // NEC row 13: Roman numeral I
        {"\x87\x82", U'\u2116'}, // NEC row 13: numero sign
        {"\xFA\x40", U'\u2170'}, // IBM extension: small Roman numeral i
        {"\xFA\x59", U'\u2116'}, // IBM extension duplicate of 0x8782
        {"\xFA\x5C", U'\u7E8A'}, // IBM extension kanji
        {"\xED\x40", U'\u7E8A'}, // NEC-selected IBM extension, same kanji
        {"\xEE\xEF", U'\u2170'},
        {"\xF0\x40", U'\uE000'}, // user-defined area
    };
    for (const Pair& c : cases) {
        EXPECT_EQ(cp::Decode(c.bytes), Utf8(c.cp)) << Hex(c.bytes);
        EXPECT_EQ(cp::ByteLength(Utf8(c.cp)), c.bytes.size()) << Hex(c.bytes);
    }
}

TEST(Cp932Test, EncodesLikeTheConverterIncludingDuplicatesAndBestFit)
{
    const struct {
        char32_t cp;
        std::string bytes;
    } cases[] = {
        {U'\0', std::string(1, '\0')},
        {U'\u3042', "\x82\xA0"},
        {U'\u2116', "\x87\x82"}, // NEC row wins over the IBM duplicate
        {U'\u2160', "\x87\x54"},
        {U'\u2235', "\x81\xE6"}, // JIS row wins over NEC and IBM
        {U'\uFFE2', "\x81\xCA"},
        {U'\u2170', "\xFA\x40"}, // IBM extension wins over the NEC-selected row
        {U'\u7E8A', "\xFA\x5C"},
        {U'\uFF02', "\xFA\x57"},
        {U'\u00A5', "\x5C"}, // encode-only mappings
        {U'\u203E', "\x7E"},
        {U'\u2014', "\x81\x5C"},
        {U'\u301C', "\x81\x60"},
        {U'\u2212', "\x81\x7C"},
        {U'\u00A6', "?"},     // no CP932 form
        {U'\U0001F600', "?"}, // beyond the BMP
        {U'\uF783', "\x83"},  // preserved byte
        {U'\uF7FF', "\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(cp::Encode(Utf8(c.cp))), Hex(c.bytes)) << "U+" << std::hex << unsigned(c.cp);
        EXPECT_EQ(cp::ByteLength(Utf8(c.cp)), c.bytes.size()) << "U+" << std::hex << unsigned(c.cp);
        EXPECT_EQ(cp::CharWidth(c.cp), static_cast<int>(c.bytes.size()));
    }
}

TEST(Cp932Test, MalformedUtf8EncodesAsOneQuestionMarkPerByte)
{
    const struct {
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"a\xFF"
         "b",
         "a?b"},
        {"\xE3\x81", "??"},      // cut short
        {"\xC0\xAF", "??"},      // overlong
        {"\xED\xA0\x80", "???"}, // surrogate
        {"\x80\xE3\x81\x82", "?\x82\xA0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp::Encode(c.utf8), c.bytes) << Hex(c.utf8);
        EXPECT_EQ(cp::ByteLength(c.utf8), c.bytes.size()) << Hex(c.utf8);
    }
}

TEST(Cp932Test, UndecodableBytesSurviveARoundTrip)
{
    const struct {
        std::string bytes;
        std::u32string text;
    } cases[] = {
        {"\x80", U"\uF780"},
        {"\xA0", U"\uF7A0"},
        {"\xFD\xFE\xFF", U"\uF7FD\uF7FE\uF7FF"},
        {"A\x83", U"A\uF783"},       // lead byte at the end
        {"\x83\x7F", U"\uF783\x7F"}, // 0x7F is no trail byte
        {"\x85\x40", U"\uF785@"},    // unassigned pair: the trail goes on alone
        {"\xFC\xFC", U"\uF7FC\uF7FC"},
        {"\xFC\xFC\x41", U"\uF7FC\u9B75"}, // the second 0xFC pairs with 'A'
        {"\x83\x83\x41", U"\u30E3"
                         "A"}, // second lead pairs, then 'A'
        {"\x81\x0D\x0A", U"\uF781\r\n"},
    };
    for (const auto& c : cases) {
        std::string expected;
        for (char32_t ch : c.text) cp::AppendUtf8(expected, ch);
        const std::string decoded = cp::Decode(c.bytes);
        EXPECT_EQ(Hex(decoded), Hex(expected)) << Hex(c.bytes);
        EXPECT_EQ(Hex(cp::Encode(decoded)), Hex(c.bytes));
        EXPECT_EQ(cp::ByteLength(decoded), c.bytes.size());
    }
    EXPECT_TRUE(cp::IsPreservedByte(U'\uF780'));
    EXPECT_TRUE(cp::IsPreservedByte(U'\uF7FF'));
    EXPECT_FALSE(cp::IsPreservedByte(U'\uF77F'));
    EXPECT_FALSE(cp::IsPreservedByte(U'\uF800'));
}

// Every single byte and every two-byte sequence: decoding keeps the byte
// count, and the decoded text is stable under encode + decode.
TEST(Cp932Test, EveryByteSequenceKeepsItsLengthAndIsStable)
{
    for (unsigned hi = 0; hi < 256; ++hi) {
        for (unsigned lo = 0; lo < 257; ++lo) {
            std::string bytes(1, static_cast<char>(hi));
            if (lo < 256) bytes += static_cast<char>(lo);
            const std::string text = cp::Decode(bytes);
            ASSERT_EQ(cp::ByteLength(text), bytes.size()) << Hex(bytes);
            const std::string again = cp::Encode(text);
            ASSERT_EQ(again.size(), bytes.size()) << Hex(bytes);
            ASSERT_EQ(cp::Decode(again), text) << Hex(bytes);
        }
    }
}

// A lead byte that pairs with nothing after it is kept alone; a character
// of two codes (NEC's and IBM's extensions) read right after it in its
// other code reads back the same once written, though its usual code may pair
// with that byte ("EE EE EE 74": EE 74 written as FB 91 would make EE FB).
TEST(Cp932Test, ACharacterOfTwoCodesAfterALoneLeadByteStaysItself)
{
    int lonePairs = 0;
    for (unsigned code = 0x8140; code <= 0xFCFC; ++code) {
        const std::string two{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        const std::string ch = cp::Decode(two);
        std::size_t at = 0;
        if (cp::IsPreservedByte(cp::NextCodePoint(ch, at)) || at != ch.size()) continue; // no character
        // A character read in its own code is written in it again.
        if (cp::Encode(ch) == two) continue;
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (lead > 0x9F && lead < 0xE0) continue;
            const std::string bytes = std::string(1, static_cast<char>(lead)) + two;
            const std::string text = cp::Decode(bytes);
            if (text != cp::Decode(std::string(1, static_cast<char>(lead))) + ch) continue; // the lead paired
            ++lonePairs;
            ASSERT_EQ(Hex(cp::Decode(cp::Encode(text))), Hex(text)) << Hex(bytes);
        }
    }
    EXPECT_GT(lonePairs, 0);
    const std::string stray = cp::Decode("A\xEE\xEE\xEE\x74");
    EXPECT_EQ(Hex(cp::Encode(stray)), Hex("A\xEE\xEE\xEE\x74"));
    EXPECT_EQ(Hex(cp::Encode(cp::Decode("\xEE\x74"))), Hex("\xFB\x91")); // alone, the usual code
}

TEST(Cp932Test, CharStartSkipsCharactersAsDecodeCountsThem)
{
    // ASCII, a pair, half-width katakana, a lead byte without a valid
    // trail byte, 0x80, a lone lead byte at the end.
    const std::string bytes = "a\x83\x41\xB1\x81\x20\x80z\x83";
    const std::string whole = cp::Decode(bytes);
    std::size_t from = 0;
    for (std::size_t n = 0; n <= 10; ++n) {
        EXPECT_EQ(cp::Decode(std::string_view(bytes).substr(cp::CharStart(bytes, n))), whole.substr(from)) << n;
        if (from < whole.size()) cp::NextCodePoint(whole, from);
    }
    EXPECT_EQ(cp::CharStart(bytes, 100), bytes.size());
}

TEST(Cp932Test, SliceDecodesTheBytesOfCutCharacters)
{
    const std::string text = cp::Decode("\x82\xE1\x82\xA0"
                                        "B"); // "ゃあB"
    const struct {
        std::size_t begin;
        std::size_t end;
        std::string bytes; // what the piece decodes from
    } cases[] = {
        {0, 2, "\x82\xE1"},
        {1, 5,
         "\xE1\x82\xA0"
         "B"}, // trail 0xE1 pairs with the next lead byte
        {1, 4, "\xE1\x82\xA0"},
        {1, 3, "\xE1\x82"},
        {1, 2, "\xE1"},
        {3, 9,
         "\xA0"
         "B"},
        {0, 3, "\x82\xE1\x82"},
        {2, 2, ""},
        {4, 1, ""},
        {5, 9, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(cp::Slice(text, c.begin, c.end)), Hex(cp::Decode(c.bytes))) << c.begin << ".." << c.end;
    }
    // Whole characters are copied as they are, even without a CP932 form.
    EXPECT_EQ(cp::Slice("x\u00A6y", 1, 3), "\u00A6y");
}

TEST(Cp932Test, CollateFoldsAsciiAndBreaksTiesByBytes)
{
    const std::string katakanaA = cp::Decode("\x83\x41");  // trail byte 'A'
    const std::string katakanaDi = cp::Decode("\x83\x61"); // trail byte 'a'
    const struct {
        std::string a;
        std::string b;
        int sign;
    } cases[] = {
        {"", "", 0},
        {"abc", "abc", 0},
        {"abc", "ABD", -1},
        {"B", "a", 1},      // folded: b > a, although 'B' < 'a'
        {"ABC", "abc", -1}, // equal when folded: raw bytes decide
        {"aBc", "abC", -1},
        {"a", "ab", -1},
        {"[", "a", -1},                          // letters fold to lower case
        {"\u3042", "A", 1},                      // 0x82 sorts after ASCII
        {"\uFF21", "a", 1},                      // full-width A is no ASCII letter
        {"\uFF71", "\u3042", 1},                 // 0xB1 after 0x82
        {katakanaA + "b", katakanaDi + "a", -1}, // trail bytes are not folded
        {"\u00A6", "?", 0},                      // both are "?" in CP932
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(cp::Collate(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(cp::Collate(c.b, c.a)), -c.sign) << c.b << " vs " << c.a;
    }
}

TEST(Cp932Test, CollationKeysOrderAsCollateDoes)
{
    const std::vector<std::string> texts = {"",
                                            "a",
                                            "A",
                                            "ab",
                                            "aB",
                                            "Ab",
                                            "abc",
                                            "[",
                                            "Z",
                                            "z",
                                            std::string("a\0", 2),
                                            std::string("a\0b", 3),
                                            std::string("\0", 1),
                                            cp::Decode("\x83\x41"),
                                            cp::Decode("\x83\x61"),
                                            cp::Decode("\x83\x41") + "b",
                                            cp::Decode("\x83\x61") + "a",
                                            cp::Decode("\xB1"),
                                            cp::Decode("\x82\x81"),
                                            cp::Decode("ab\x83"),
                                            cp::Decode("\x83"),
                                            cp::Decode("\xFD"),
                                            "\u00A6",
                                            "?",
                                            "\u3042",
                                            "\uFF21"};
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            EXPECT_EQ(Sign(cp::CollationKey(a).compare(cp::CollationKey(b))), Sign(cp::Collate(a, b)))
                << Hex(cp::Encode(a)) << "vs " << Hex(cp::Encode(b));
        }
    }
}

TEST(Cp932Test, CollationPrefixIsTheKeysFirstEightBytes)
{
    const std::string a = cp::Decode("\x83\x41"); // ア
    const std::vector<std::string> texts = {"",
                                            "a",
                                            "ABCDEFG",
                                            "ABCDEFGH",
                                            "Ab1",
                                            "abcdefghij",
                                            "AB12345 \x7F",
                                            "@AZ[`az{|", // the letters' neighbours
                                            "\x01\x7FZZZZZZ",
                                            std::string("abcd\0efgh", 9),
                                            std::string("\0\0\0\0\0\0\0\0\0", 9),
                                            "ABC     " + a + a,
                                            a + a + a + a + a,
                                            "abcdefg" + a,
                                            cp::Decode("\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9"),
                                            cp::Decode("abc\x83"),
                                            "\xE3\x81"
                                            "ABCDEFGHIJ", // a cut UTF-8 sequence
                                            "\u00A6\u00A6\u00A6\u00A6\u00A6\u00A6\u00A6\u00A6\u00A6"};
    for (const std::string& text : texts) {
        std::string key = cp::CollationKey(text);
        key.resize(8, '\0');
        std::uint64_t expected = 0;
        for (char c : key) expected = expected << 8 | static_cast<unsigned char>(c);
        EXPECT_EQ(cp::CollationPrefix(text), expected) << Hex(cp::Encode(text));
    }
}

} // namespace
