#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logread/LogParser.h"

namespace logread {

// BIG-Model logs (host 0): a board line ("\";" and the symbol), then for
// each message one of the network's list headers, the info line (in member
// read mode perhaps after a run of skipped lines), an empty line and the
// text. The list part of every TitleLine is the info line as logged.
class BigModelGrammar : public HostGrammar {
public:
    void Begin(const Shared& g) override;
    void Phase(int phase, ParseContext& ctx) override;

    // Whether a line announces a board, and its 8-byte board field.
    static bool IsBoardLine(std::string_view raw);
    static std::string BoardField(std::string_view raw);

private:
    bool Starts(std::string_view raw, int header) const;
    void BoardLine(ParseContext& ctx);
    void Mail(ParseContext& ctx);
    void Telegram(ParseContext& ctx);
    void Article(ParseContext& ctx, int kind);
    static bool Skipped(std::string_view raw, int kind);
    static void RecordInfoLine(ParseContext& ctx, std::int64_t pos, const std::string& boardField, int kind);

    std::array<std::string, 8> headers_;  // CP932 bytes of the list headers
    bool sysop_ = false;
    std::string buffer_;
};

}  // namespace logread
