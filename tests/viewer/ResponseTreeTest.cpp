// The response tree over a board-order list: the order of its lines, their
// depths and their text, for fixed-layout titles and BIG-Model list lines.
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "app/Sjis.h"
#include "viewer/ResponseTree.h"

using namespace app;

namespace {

using app::HostType;
using viewer::BuildResponseTree;
using viewer::TreeLine;
using viewer::TreeSource;

// A fixed-layout TitleLine (hosts 1 to 7): board field, number, ID, handle,
// response field ("" for none, else "Re" and the replied-to number) and
// title at bytes 1, 10, 17, 26, 43 and 51.
std::string Fixed(const std::string& board, const std::string& number, const std::string& replied,
                  const std::string& title, const std::string& id = "ID01")
{
    const std::string resp = replied.empty() ? std::string(7, ' ') : "Re" + replied;
    return PadRight(board, 8) + " " + PadRight(number, 5) + "  " + PadRight(id, 8) + " " + PadRight("ハンドル", 16) +
           " " + resp + " " + title;
}

// A BIG-Model list line with a date (boards with response numbering): the
// replied-to number in bytes 47-51 (blanks for none), the title from 53.
std::string Dated(const std::string& board, const std::string& number, const std::string& replied,
                  const std::string& title)
{
    return PadRight(board, 8) + " " + number + "  97/05/18 21:30:00 SENDER01    " + PadRight(replied, 5) + " " + title;
}

// A BIG-Model list line without one: the title from byte 45.
std::string Undated(const std::string& board, const std::string& number, const std::string& title)
{
    return PadRight(board, 8) + " " + number + "  97-05-18 21:30:00 SENDER01  " + title;
}

std::vector<TreeSource> Sources(const std::vector<std::string>& titles)
{
    std::vector<TreeSource> sources;
    for (std::size_t i = 0; i < titles.size(); ++i) sources.push_back({titles[i], static_cast<int>(i)});
    return sources;
}

std::vector<int> Order(const std::vector<TreeLine>& lines)
{
    std::vector<int> order;
    for (const TreeLine& line : lines) order.push_back(line.message);
    return order;
}

std::vector<int> Depths(const std::vector<TreeLine>& lines)
{
    std::vector<int> depths;
    for (const TreeLine& line : lines) depths.push_back(line.depth);
    return depths;
}

std::vector<std::string> Texts(const std::vector<TreeLine>& lines)
{
    std::vector<std::string> texts;
    for (const TreeLine& line : lines) texts.push_back(line.text);
    return texts;
}

TEST(ResponseTree, ThreadShapes)
{
    struct Case {
        const char* name;
        std::vector<std::string> titles; // board order
        std::vector<int> order;
        std::vector<int> depths;
    } cases[] = {
        {"one message", {Fixed("FREE", "00001", "", "a")}, {0}, {0}},
        {"replies B and D to A, C to B",
         {Fixed("FREE", "00001", "", "A"), Fixed("FREE", "00002", "00001", "B"), Fixed("FREE", "00003", "00002", "C"),
          Fixed("FREE", "00004", "00001", "D")},
         {0, 1, 2, 3},
         {0, 1, 2, 1}},
        {"a chain",
         {Fixed("FREE", "00001", "", "A"), Fixed("FREE", "00002", "00001", "B"), Fixed("FREE", "00003", "00002", "C"),
          Fixed("FREE", "00004", "00003", "D")},
         {0, 1, 2, 3},
         {0, 1, 2, 3}},
        {"replies gather below their message in board order",
         {Fixed("FREE", "00001", "", "A"), Fixed("FREE", "00002", "", "X"), Fixed("FREE", "00003", "00001", "B"),
          Fixed("FREE", "00004", "00002", "Y"), Fixed("FREE", "00005", "00001", "C")},
         {0, 2, 4, 1, 3},
         {0, 1, 1, 0, 1}},
        {"a reply to an absent message keeps its place; its own reply comes below it",
         {Fixed("FREE", "00001", "", "A"), Fixed("FREE", "00003", "00002", "R"), Fixed("FREE", "00004", "", "X"),
          Fixed("FREE", "00005", "00003", "S")},
         {0, 1, 3, 2},
         {0, 0, 1, 0}},
        {"a later reply to a message at depth 1 keeps depth 1",
         {Fixed("FREE", "00001", "", "A"), Fixed("FREE", "00002", "00001", "B"), Fixed("FREE", "00003", "00002", "C"),
          Fixed("FREE", "00004", "00003", "D"), Fixed("FREE", "00005", "00002", "E")},
         {0, 1, 2, 3, 4},
         {0, 1, 2, 3, 1}},
        {"replies never cross a board",
         {Fixed("CHAT", "00001", "", "A"), Fixed("CHAT", "00002", "00005", "B"), Fixed("PC", "00003", "00001", "C"),
          Fixed("PC", "00005", "", "D")},
         {0, 1, 2, 3},
         {0, 0, 0, 0}},
        {"a reply standing before its message is not moved up to it",
         {Fixed("FREE", "00001", "00002", "A"), Fixed("FREE", "00002", "", "B")},
         {0, 1},
         {0, 0}},
        {"a reply that a moved reply finds after itself comes below it",
         {Fixed("FREE", "00001", "", "Q"), Fixed("FREE", "00002", "00003", "X"), Fixed("FREE", "00003", "00001", "P")},
         {0, 2, 1},
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        const std::vector<TreeLine> lines = BuildResponseTree(HostType::Ktbbs, Sources(c.titles));
        EXPECT_EQ(Order(lines), c.order) << c.name;
        EXPECT_EQ(Depths(lines), c.depths) << c.name;
    }
}

TEST(ResponseTree, LinesCarryKeyIdIndentationAndTitle)
{
    const std::vector<TreeLine> lines = BuildResponseTree(
        HostType::Ktbbs,
        Sources({Fixed("FREE", "00001", "", "親", "TARO01"), Fixed("FREE", "00002", "00001", "子", "B"),
                 Fixed("FREE", "00003", "00002", "孫", "CCCCCCCC"), Fixed("MAIL", "", "", "私信")}));
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                                "FREE     00001 TARO01   親",
                                "FREE     00002 B          子",
                                "FREE     00003 CCCCCCCC     孫",
                                "MAIL           ID01     私信",
                            }));
}

TEST(ResponseTree, ABoardFieldLongerThanEightBytesMovesEveryColumn)
{
    // A full-width board code of 10 bytes moves number, ID, response field
    // and title by 2 bytes: the reply still finds its message, and the line
    // shows the whole field.
    const std::vector<TreeLine> lines =
        BuildResponseTree(HostType::Ktbbs, Sources({Fixed("ＳＹＳＯＰ", "00001", "", "お知らせ", "JIRO"),
                                                    Fixed("ＳＹＳＯＰ", "00002", "", "別件", "TARO"),
                                                    Fixed("ＳＹＳＯＰ", "00003", "00001", "Re:お知らせ", "HANAKO")}));
    EXPECT_EQ(Order(lines), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Depths(lines), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                                "ＳＹＳＯＰ 00001 JIRO     お知らせ",
                                "ＳＹＳＯＰ 00003 HANAKO     Re:お知らせ",
                                "ＳＹＳＯＰ 00002 TARO     別件",
                            }));
    // BIG-Model: a long code moves the date marks and the replied-to number.
    const std::vector<TreeLine> big = BuildResponseTree(
        HostType::BigModel, Sources({Dated("ＰＣＦＲＥＥ", "00001", "", "親"), Dated("ＰＣＦＲＥＥ", "00002", "", "別"),
                                     Dated("ＰＣＦＲＥＥ", "00003", "00001", "子")}));
    EXPECT_EQ(Order(big), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Depths(big), (std::vector<int>{0, 1, 0}));
}

TEST(ResponseTree, ItemsEqualInTheirFirst14BytesGiveOneLineEach)
{
    // Mail of KTBBS and ＶＳ has a blank number and a blank response field:
    // each mail could take every later one. Each stays one line, one level
    // below the first mail, and nothing grows with their number.
    std::vector<std::string> titles;
    for (int i = 0; i < 300; ++i) titles.push_back(Fixed("MAIL", "", "", "私信" + std::to_string(i)));
    const std::vector<TreeLine> lines = BuildResponseTree(HostType::Vs, Sources(titles));
    ASSERT_EQ(lines.size(), titles.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].message, static_cast<int>(i));
        EXPECT_EQ(lines[i].depth, i == 0 ? 0 : 1);
        EXPECT_EQ(lines[i].text, "MAIL           ID01     私信" + std::to_string(i)); // no "Re": not indented
    }

    // The same message logged twice: one line each, its replies below the first.
    const std::vector<TreeLine> twice =
        BuildResponseTree(HostType::Ktbbs, Sources({Fixed("FREE", "00001", "", "A"), Fixed("FREE", "00001", "", "A"),
                                                    Fixed("FREE", "00002", "00001", "B")}));
    EXPECT_EQ(Order(twice), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Depths(twice), (std::vector<int>{0, 1, 0}));
}

TEST(ResponseTree, BigModelUndatedItemsAreNeverMovedOrIndented)
{
    const std::vector<TreeLine> lines =
        BuildResponseTree(HostType::BigModel, Sources({
                                                  Undated("FREE", "00001", "お知らせ"),
                                                  Undated("FREE", "00002", "雑談"),
                                                  Dated("FREE", "00003", "", "新しい話題"),
                                                  Dated("FREE", "00004", "00001", "お知らせへの返事"),
                                                  Dated("FREE", "00005", "00004", "返事の返事"),
                                              }));
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                                "FREE     00001 SENDER01 お知らせ",
                                "FREE     00004 SENDER01   お知らせへの返事",
                                "FREE     00005 SENDER01     返事の返事",
                                "FREE     00002 SENDER01 雑談",
                                "FREE     00003 SENDER01 新しい話題",
                            }));
    EXPECT_FALSE(viewer::HasReplyField(HostType::BigModel, Undated("FREE", "00001", "x")));
    EXPECT_TRUE(viewer::HasReplyField(HostType::BigModel, Dated("FREE", "00001", "", "x")));
    EXPECT_TRUE(viewer::HasReplyField(HostType::Mash, "MAIL"));
}

TEST(ResponseTree, PidiusArticlesShowTheirWholeTitle)
{
    // An article's list line has no response field: its title starts at byte 43.
    const std::string article =
        PadRight("FREE", 8) + " 00001  PID00001 " + PadRight("はなこ", 16) + " お知らせ：定例会のご案内";
    const std::string response = Fixed("FREE", "00002", "00001", "Re: お知らせ");
    const std::string original =
        PadRight("FREE", 8) + " 00003  PID00003 " + PadRight("たろう", 16) + " Or00001 元の記事";
    const std::string mail = Fixed("MAIL", "", "", "私信です");
    const std::vector<TreeLine> lines =
        BuildResponseTree(HostType::Pidius, Sources({article, response, original, mail}));
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                                "FREE     00001 PID00001 お知らせ：定例会のご案内",
                                "FREE     00002 ID01       Re: お知らせ",
                                "FREE     00003 PID00003   元の記事",
                                "MAIL           ID01     私信です",
                            }));
}

// The tree as the list-box procedure builds it, item by item: every item
// takes the later items of its board whose replied-to number is its own
// number, inserting each below itself; then each item directly below the
// item that took it first sits one level below that item, every other
// taken item at level 1. Gives the order and the depths.
std::pair<std::vector<int>, std::vector<int>> ListBoxTree(const std::vector<std::string>& titles)
{
    struct Key {
        std::string board, number, replied;
        int item;
        int firstTaker = -1;
    };
    std::vector<Key> list;
    for (std::size_t i = 0; i < titles.size(); ++i)
        list.push_back(
            {SjisLeft(titles[i], 8), SjisMid(titles[i], 10, 5), SjisMid(titles[i], 45, 5), static_cast<int>(i)});
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::size_t d = 1;
        for (std::size_t j = i + 1; j < list.size() && list[j].board == list[i].board; ++j) {
            if (list[i].number != list[j].replied) continue;
            Key moved = list[j];
            if (moved.firstTaker < 0) moved.firstTaker = list[i].item;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(i + d), moved);
            ++d;
        }
    }
    std::vector<int> order, depths, depthOf(titles.size(), 0);
    for (std::size_t k = 0; k < list.size(); ++k) {
        int depth = 0;
        if (list[k].firstTaker >= 0)
            depth = k > 0 && list[k - 1].item == list[k].firstTaker ? depthOf[list[k - 1].item] + 1 : 1;
        depthOf[list[k].item] = depth;
        order.push_back(list[k].item);
        depths.push_back(depth);
    }
    return {order, depths};
}

TEST(ResponseTree, AgreesWithTheItemByItemProcedure)
{
    // Small number ranges make many replies, replies to absent messages,
    // repeated numbers and self-replies; blank numbers stand for mail.
    std::mt19937 random(97);
    for (int round = 0; round < 400; ++round) {
        std::vector<std::string> titles;
        const int count = 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i) {
            const int board = static_cast<int>(random() % 3);
            auto number = [&]() -> std::string {
                const unsigned n = random() % 9;
                return n == 0 ? std::string() : "0000" + std::to_string(n);
            };
            const std::string replied = random() % 3 == 0 ? std::string() : number();
            titles.push_back(
                Fixed(std::string(1, static_cast<char>('A' + board)), number(), replied.empty() ? "" : replied, "t"));
        }
        std::sort(titles.begin(), titles.end());
        const auto [order, depths] = ListBoxTree(titles);
        const std::vector<TreeLine> lines = BuildResponseTree(HostType::Rtbbs, Sources(titles));
        ASSERT_EQ(Order(lines), order) << "round " << round;
        ASSERT_EQ(Depths(lines), depths) << "round " << round;
    }
}

} // namespace
