#pragma once

#include <optional>
#include <string>
#include <vector>

// The steps of a mail reply that depend on nothing but their inputs: what
// the answered message's kind asks of the user, and the answered text read
// back line by line through the work file.
namespace mailwriter {

// What a reply asks before it starts, by the kind of the answered message.
struct KindBlock {
    enum class Ask {
        None,     // a mail: no question
        Question, // Yes goes on, No ends the reply
        Refusal,  // the reply cannot be made
    };
    Ask ask = Ask::None;
    std::string text;                  // the question or the refusal
    bool responseManagerBoard = false; // the title limit of a response-manager board
};

// The block of a message kind (0 to 8); nothing for any other kind, which
// is answered by doing nothing.
std::optional<KindBlock> KindBlockOf(int kind);

// The answered text as lines: written to the work file (which starts
// empty), read back line by line, and the work file deleted on every way
// out. A text ending in a line end has an empty last line; an empty text is
// one empty line. Nothing, with the reason, when the work file cannot be
// written or read.
std::optional<std::vector<std::string>> LinesThroughWorkFile(const std::string& workFile, const std::string& text,
                                                             std::string* error = nullptr);

} // namespace mailwriter
