// A 絵理香K版 capture: board prompts, list lines opening messages of 20 to
// 40 lines of text, dated follow-ups, now and then a mail.
#include <cstdio>

#include "Generators.h"
#include "app/Sjis.h"
#include "ui/Cp932.h"

std::string GenerateErikaKLog(int messages)
{
    std::string bytes;
    auto line = [&](const std::string& text) { bytes += ui::cp932::Encode(text) + "\r\n"; };
    const std::string rule(26, '-');
    char buf[128];
    int number = 0;
    for (int i = 1; i <= messages; ++i) {
        // Boards are counted by i / 100 and wrap at 100 so the number fits %02d; message 1 opens
        // BOARD00 and message 101 opens BOARD01.
        const int board = i / 100 % 100;
        if (i % 100 == 1) {
            line("MAIN> B");
            std::snprintf(buf, sizeof buf, "(BJ\\BOARD%02d) R", board);
            line(buf);
        }
        // 100000 + i % 977 runs from 100000 to 100976, so every ID is "ID" and six digits.
        const std::string id = app::PadRight("ID" + std::to_string(100000 + i % 977), 8);
        // Every fiftieth message is a mail. It has its own prompt and a 44-dash rule, and it ends
        // with the delete question instead of the rule.
        if (i % 50 == 0) {
            line("MAIN> M");
            std::snprintf(buf, sizeof buf, "%4d 97/05/19 08:00 ", i);
            line(app::PadRight(buf + id, 40) + "メールの件名その" + std::to_string(i));
            line(std::string(44, '-'));
        } else if (i % 3 == 0) {
            std::snprintf(buf, sizeof buf, "97/05/%02d 22:%02d:%02d ", i % 28 + 1, i % 60, i % 60);
            line(buf + id + " ハンドル" + std::to_string(i % 977));
        } else {
            // Only the list-line messages advance number, and it is kept under 10000 so it fits
            // %4d.
            std::snprintf(buf, sizeof buf, "%02d %4d 97/05/%02d 21:%02d ", board, ++number % 10000, i % 28 + 1, i % 60);
            line(buf + id + " (3) 通信ログの題名その" + std::to_string(i));
            line(rule);
        }
        const int textLines = 20 + i % 21;
        for (int t = 0; t < textLines; ++t)
            line("　本文の行です。Shift-JIS の全角文字と ASCII が混ざった、よくある長さの一行。" + std::to_string(t));
        // Ending on the rule lets the next message's line follow the 26 dashes directly.
        line(i % 50 == 0 ? "この手紙を削除しますか？ (Y/N) N" : rule);
    }
    // The closing prompt comes once, after every message.
    line("MAIN> G");
    return bytes;
}
