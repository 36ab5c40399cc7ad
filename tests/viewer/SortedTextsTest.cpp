#include <gtest/gtest.h>

#include "viewer/SortedTexts.h"

namespace {

// The order of the viewer's sorted work lists is that of a sorted list box.
TEST(SortedTextsTest, KeepsTheSortedListOrder)
{
    viewer::SortedTexts texts;
    for (const char* text : {"b", "ﾊﾝﾄﾞﾙ", "B", "a", "あ", "b", "A"}) texts.Add(text);
    // ASCII letters folded to one case, the raw bytes breaking the tie;
    // equal texts stand together; CP932 bytes order the rest (hiragana
    // 0x82A0 before half-width katakana 0xCA).
    EXPECT_EQ(texts.Items(), (std::vector<std::string>{"A", "a", "B", "b", "b", "あ", "ﾊﾝﾄﾞﾙ"}));
    texts.Clear();
    EXPECT_TRUE(texts.Items().empty());
}

} // namespace
