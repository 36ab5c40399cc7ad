// A member-mode BIG-Model capture: messages on boards of 100 each, every
// tenth a response, 20 to 40 lines of text each.
#include <cstdio>

#include "LogGenerators/Generators.h"
#include "network/HostTable.h"
#include "ui/Cp932.h"

std::string GenerateBigModelLog(int messages)
{
    std::string bytes;
    auto line = [&](const std::string& text) { bytes += ui::cp932::Encode(text) + "\r\n"; };
    char info[128];
    for (int i = 1; i <= messages; ++i) {
        // A board line opens messages 1, 101, 201 and so on; i / 100 gives 0 for the first board
        // and 1 for the second, so board numbers start at 0.
        if (i % 100 == 1) line("\";BOARD" + std::to_string(i / 100) + "\"");
        // Every tenth message takes the host's second default header and the rest take the first.
        const int kind = i % 10 == 0 ? 1 : 0;
        line(network::hosts::BigModelDefaultHeaders()[kind]);
        // The day runs 1 to 28, and the minute and second both repeat i % 60; message 29 gives
        // 97/05/02 21:29:29.
        std::snprintf(info, sizeof info, "%05d  97/05/%02d 21:%02d:%02d ID%06d  ", i, i % 28 + 1, i % 60, i % 60,
                      i % 977);
        line(std::string(info) + "通信ログの題名その" + std::to_string(i));
        line("");
        // Message 41 has 40 lines of text and message 42 has 20.
        const int textLines = 20 + i % 21;
        for (int t = 0; t < textLines; ++t)
            line("　本文の行です。Shift-JIS の全角文字と ASCII が混ざった、よくある長さの一行。" + std::to_string(t));
        line("\"END\"");
    }
    return bytes;
}
