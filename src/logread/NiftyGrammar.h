#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logread/LogParser.h"

namespace logread {

// NIFTY-Serve logs (host 5): a conference-room heading in full-width angle
// brackets announces a board; mail and board messages are list lines told
// apart by the columns of their slashes, colons and blanks, data-library
// entries begin with "データ名："; each trigger line is followed by one line
// that gives the title, the replied-to number or the sender. A message
// starts at its trigger line.
class NiftyGrammar : public GrammarOf<NiftyGrammar> {
public:
    static constexpr std::array kPhases = {kPhaseBoardLine, kPhaseMail, kPhaseBoardMessage, kPhaseSoftware};

    void Phase(int phase, ParseContext& ctx)
    {
        // No block reads into the current line, so every phase tests the
        // line the main loop read, and each test is made once.
        if (phase == kPhaseBoardLine) triggers_ = TriggersOf(ctx.Current());
        if (triggers_ != 0) Block(phase, ctx);
    }

    // Whether a line is a conference-room heading, and the board field it
    // announces (none when nothing follows its closing bracket).
    static bool IsBoardLine(std::string_view raw);
    static std::optional<std::string> BoardField(std::string_view raw);
    // The board field the reader takes from a line: that of a heading that
    // announces one; none for any other line. TakesBoard: whether it takes
    // one. Its test looks at no more than the first 61 characters of the
    // line (122 bytes), so a line's first 128 bytes tell it: TakesBoard
    // decodes no more of a long line than those.
    static std::optional<std::string> TakenBoard(std::string_view raw);
    static bool TakesBoard(std::string_view raw) { return TakenBoard(raw.substr(0, 128)).has_value(); }
    // Whether a block of some phase triggers on the line (a heading among
    // them); no more than its first 128 bytes tell.
    static bool Triggers(std::string_view raw) { return TriggersOf(raw) != 0; }

private:
    // The blocks whose trigger a line matches.
    enum : unsigned {
        kBoardTrigger = 1,
        kMailTrigger = 2,
        kLayoutATrigger = 4,
        kLayoutBTrigger = 8,
        kSoftwareTrigger = 16,
    };
    static unsigned TriggersOf(std::string_view raw);
    void Block(int phase, ParseContext& ctx);

    // Where the two layouts of a board message's list line keep their
    // fields, and the replied-to number in the line after it (from byte 24).
    struct ListLayout {
        int numBytes;
        int idFrom;
        int handleFrom;
        int titleFrom;
        int repliedBytes;
        const char* respPrefix;
    };
    static constexpr ListLayout kLayoutA{5, 13, 23, 40, 5, "Re"};
    static constexpr ListLayout kLayoutB{3, 11, 21, 39, 3, "Re00"};

    void BoardLine(ParseContext& ctx);
    void Mail(ParseContext& ctx);
    void BoardMessage(ParseContext& ctx, const ListLayout& layout);
    void Software(ParseContext& ctx);

    unsigned triggers_ = 0; // of the line the main loop read
    std::string next_;      // the line after the trigger line
};

} // namespace logread
