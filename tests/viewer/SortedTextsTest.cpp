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

// Texts added in bulk, put in order only when looked at, stand where adding
// them one by one would put them, also among texts added singly between.
TEST(SortedTextsTest, BulkAddsKeepTheOrderOfSingleAdds)
{
    const std::vector<std::vector<std::string>> steps = {
        {"b", "A", "ﾊﾝﾄﾞﾙ"}, {"a"}, {"B", "a", "あ"}, {"b"}, {"A", "c"}};
    viewer::SortedTexts one;
    viewer::SortedTexts bulk;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (const std::string& text : steps[i]) one.Add(text);
        if (steps[i].size() == 1) bulk.Add(steps[i][0]);
        else bulk.AddAll(steps[i]);
        if (i == 2) {
            EXPECT_EQ(bulk.Items(), one.Items());
        }
    }
    bulk.AddAll({"C", "b"});
    for (const char* text : {"C", "b"}) one.Add(text);
    EXPECT_EQ(bulk.Items(), one.Items());
    bulk.AddAll({"z"});
    bulk.Clear();
    EXPECT_TRUE(bulk.Items().empty());
}

} // namespace
