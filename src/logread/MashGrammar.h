#pragma once

#include <string>
#include <string_view>

#include "logread/LogParser.h"

namespace logread {

// MASH logs (host 6): a board line "<" long name ">", notes that begin
// "Note" with the number at bytes 6-10 (a response says so on the next
// line), and mail that begins "Number :". Board messages keep the long
// board name beside the 8-byte board field.
class MashGrammar : public GrammarOf<MashGrammar> {
public:
    static constexpr std::array kPhases = {kPhaseBoardLine, kPhaseMail, kPhaseBoardMessage};

    void Phase(int phase, ParseContext& ctx)
    {
        // Every trigger begins with "<" or "N"; most lines of a log are text.
        const std::string_view raw = ctx.Current();
        if (raw.empty() || (raw[0] != '<' && raw[0] != 'N')) return;
        switch (phase) {
        case kPhaseBoardLine: BoardLine(ctx); break;
        case kPhaseMail: Mail(ctx); break;
        case kPhaseBoardMessage: Note(ctx); break;
        default: break;
        }
    }

    static bool IsBoardLine(std::string_view raw);
    static bool IsMailLine(std::string_view raw) { return raw.starts_with("Number :"); }
    static bool IsNoteLine(std::string_view raw) { return raw.starts_with("Note"); }
    // The 8-byte board field of a board line: its characters from the
    // second up to ">", at most 8.
    static std::string BoardField(std::string_view raw);

private:
    void BoardLine(ParseContext& ctx);
    void Mail(ParseContext& ctx);
    void Note(ParseContext& ctx);

    std::string l1_, l2_, l3_, l4_;
};

} // namespace logread
