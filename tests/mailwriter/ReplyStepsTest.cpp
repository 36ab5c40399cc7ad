/*
 * Tests two reply helpers. KindBlockOf maps a message kind number to the question or refusal shown
 * before a mail reply, and LinesThroughWorkFile passes text through a work file and returns its
 * lines. The kind test covers 0 to 8 and one value past each end. The work-file tests each get a
 * fresh TempDir through the WorkFile fixture, and they check that the file is gone afterwards,
 * that a leftover is replaced, and that an unwritable folder gives no result but an error text.
 */
#include <gtest/gtest.h>

#include "app/TextFile.h"
#include "mailwriter/ReplySteps.h"
#include "support/AppFixture.h"

using mailwriter::KindBlock;
using Lines = std::vector<std::string>;

TEST(KindBlockOf, QuestionsRefusalAndTheResponseManagerFlag)
{
    // Starts with a newline so the question sits on its own line under the kind sentence.
    const std::string ask = "\n【メール】で返事を書きますか？";
    struct Case {
        int kind;
        KindBlock::Ask asks;
        std::string text;
        bool responseManager;
    };
    const std::vector<Case> cases = {
        {0, KindBlock::Ask::Question, "選択メッセージは、【掲示板】です。" + ask, false},
        {1, KindBlock::Ask::Question, "選択メッセージは、【掲示板】です。" + ask, true},
        {2, KindBlock::Ask::None, "", false},
        {3, KindBlock::Ask::Question, "選択メッセージは、【電報】です。" + ask, false},
        {4, KindBlock::Ask::Question, "選択メッセージは、【ソフトコーナー】です。" + ask, false},
        {5, KindBlock::Ask::Question, "選択メッセージは、【ソフトコーナー】です。" + ask, true},
        {6, KindBlock::Ask::Question, "選択メッセージは、【質問コーナーの質問】です。" + ask, false},
        {7, KindBlock::Ask::Question, "選択メッセージは、【質問コーナーの回答】です。" + ask, false},
        {8, KindBlock::Ask::Refusal, "選択メッセージは、【１行ボード #TALK】です。\nこの【メール】ボタンは使えません。",
         false},
    };
    // Kinds 1 and 5 share the wording of 0 and 4 and differ only in responseManagerBoard; kind 2
    // asks nothing and kind 8 alone refuses.
    for (const Case& c : cases) {
        const auto block = mailwriter::KindBlockOf(c.kind);
        ASSERT_TRUE(block) << c.kind;
        EXPECT_EQ(block->ask, c.asks) << c.kind;
        EXPECT_EQ(block->text, c.text) << c.kind;
        EXPECT_EQ(block->responseManagerBoard, c.responseManager) << c.kind;
    }
    EXPECT_FALSE(mailwriter::KindBlockOf(-1));
    EXPECT_FALSE(mailwriter::KindBlockOf(9));
}

class WorkFile : public ::testing::Test {
protected:
    TempDir dir;
    // Members are built in declaration order, so dir exists before path reads it.
    std::string path = dir.path() + "TOMAL97.WRK";
};

TEST_F(WorkFile, TextComesBackLineByLineAndTheFileGoes)
{
    // A trailing CRLF yields a final empty line, and empty text yields one empty line.
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"一行目\r\n  二行目", {"一行目", "  二行目"}},
        {"last line ends\r\n", {"last line ends", ""}},
        {"", {""}},
        {"lf\nonly", {"lf", "only"}},
    };
    for (const auto& [text, lines] : cases) {
        std::string error;
        EXPECT_EQ(mailwriter::LinesThroughWorkFile(path, text, &error), lines) << error;
        EXPECT_FALSE(app::textfile::FileExists(path));
    }
}

// A work file left by an interrupted reply is not quoted again.
TEST_F(WorkFile, LeftoverIsReplaced)
{
    WriteBytes(path, "old reply\r\n");
    EXPECT_EQ(mailwriter::LinesThroughWorkFile(path, "new"), Lines{"new"});
}

TEST_F(WorkFile, UnwritableFolderGivesNothing)
{
    std::string error;
    // The missing subfolder makes the write fail, so the result converts to false and error is
    // filled.
    EXPECT_FALSE(mailwriter::LinesThroughWorkFile(dir.path() + "missing/TOMAL97.WRK", "text", &error));
    EXPECT_FALSE(error.empty());
}
