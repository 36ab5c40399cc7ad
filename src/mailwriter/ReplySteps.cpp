/*
 * Maps an answered message's kind to what the reply asks first, and turns a pane's text into lines
 * by writing it to the work file and reading it back.
 */
#include "mailwriter/ReplySteps.h"

#include "app/TextFile.h"
#include "writer/Answer.h"
#include "writer/WorkFile.h"

namespace mailwriter {
namespace {

constexpr const char* kAskMail = "\n【メール】で返事を書きますか？";

KindBlock Question(const char* what, bool responseManagerBoard = false)
{
    return {KindBlock::Ask::Question, std::string("選択メッセージは、") + what + "です。" + kAskMail,
            responseManagerBoard};
}

} // namespace

std::optional<KindBlock> KindBlockOf(int kind)
{
    switch (kind) {
    case 0: return Question("【掲示板】");
    case 1: return Question("【掲示板】", true);
    // A mail is kind 2: the default block asks nothing and has no text, so the reply goes straight
    // on.
    case 2: return KindBlock{};
    case 3: return Question("【電報】");
    case 4: return Question("【ソフトコーナー】");
    case 5: return Question("【ソフトコーナー】", true);
    case 6: return Question("【質問コーナーの質問】");
    case 7: return Question("【質問コーナーの回答】");
    // Kind 8 cannot be answered by mail; the refusal text comes from the writer's shared wording.
    case 8: return KindBlock{KindBlock::Ask::Refusal, writer::KindRefusal(8, "メール"), false};
    default: return std::nullopt;
    }
}

std::optional<std::vector<std::string>> LinesThroughWorkFile(const std::string& workFile, const std::string& text,
                                                             std::string* error)
{
    // The scope lives through both the write and the read, so the work file exists for the
    // read-back and goes once this returns.
    const writer::WorkFileScope scope(workFile);
    std::optional<std::vector<std::string>> lines;
    if (app::textfile::RewriteTextFile(workFile, {text}, error)) {
        bool ok = false;
        std::vector<std::string> read = app::textfile::ReadTextLines(workFile, &ok);
        // A failed read leaves lines empty; the path is reported only when the caller gave an
        // error string.
        if (ok) lines = std::move(read);
        else if (error) *error = "cannot read " + workFile;
    }
    return lines;
}

} // namespace mailwriter
