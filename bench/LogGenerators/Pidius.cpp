// A ピディウス capture: boards of about a hundred messages, articles and
// responses with their date line and body marker, now and then a mail, a
// telegram, a software-corner entry or a listing page break the grammar
// passes over.
#include <cstdio>
#include <string>

#include "LogGenerators/Generators.h"
#include "app/Sjis.h"
#include "network/HostTable.h"
#include "ui/Cp932.h"

std::string GeneratePidiusLog(int messages)
{
    std::string bytes;
    auto line = [&](const std::string& text) { bytes += ui::cp932::Encode(text) + "\r\n"; };
    // The headers are indexed by message kind, so each message first repeats the header of its
    // kind.
    const network::hosts::ListHeaders& headers = network::hosts::PidiusDefaultHeaders();
    const std::string ruler = "-----  -------- ---------------- ------------------------------";
    const std::string date = "97/05/18 21:30:15";
    char number[16];
    char id[16];

    line("ピディウス・ネット  ようこそ");
    for (int i = 1; i <= messages; ++i) {
        // A board line opens messages 1, 101, 201 and so on, starting at board 0.
        if (i % 100 == 1) line(";BOARD" + std::to_string(i / 100) + "  話題の掲示板 その" + std::to_string(i / 100));
        std::snprintf(number, sizeof number, "%05d", i);
        std::snprintf(id, sizeof id, "PID%05d", i % 977);
        const std::string handle = "ハンドル" + std::to_string(i % 89);
        // Within each fifty, message 7 is a mail, 23 a telegram and 41 a software-corner entry. Of
        // the rest, multiples of five are responses and all others are articles; message 50 is a
        // response and message 57 a mail.
        const int kind = i % 50 == 7 ? 2 : i % 50 == 23 ? 3 : i % 50 == 41 ? 4 : i % 5 == 0 ? 1 : 0;
        line(headers[static_cast<std::size_t>(kind)]);
        // The ruler follows the header for every kind.
        line(ruler);
        switch (kind) {
        case 2:
            line(app::PadRight(number, 5) + "  " + app::PadRight("MAIL" + std::to_string(i) + ".TXT", 25) +
                 app::PadRight(id, 8) + " " + date + " 1234      私信");
            line("Subject : 私信その" + std::to_string(i));
            break;
        case 3:
            // A telegram's number is i % 1000 in three columns.
            line(app::PadRight(std::to_string(i % 1000), 3) + " " + app::PadRight(id, 8) + " " +
                 app::PadRight(handle, 16) + " " + date);
            line("  電報です。今夜チャットしませんか " + std::to_string(i));
            break;
        case 4:
            line(app::PadRight(number, 5) + "  " + app::PadRight("TOOL" + std::to_string(i) + ".LZH", 23) +
                 app::PadRight(id, 8) + " " + date + " 12345     10    ﾂｰﾙ");
            line("題名:便利なツールその" + std::to_string(i));
            break;
        default: {
            // Only articles and responses can get the page break, and only when their number is a
            // multiple of 17, such as 17 or 34.
            if (i % 17 == 0) {
                // A page break of the listing: passed over two lines at a time.
                line("[続き] 2/2 ページ");
                line("");
            }
            std::string list =
                app::PadRight(number, 5) + "  " + app::PadRight(id, 8) + " " + app::PadRight(handle, 16) + " ";
            if (kind == 1) {
                char replied[16];
                // A response names the message three before it; message 10 gives Re00007.
                std::snprintf(replied, sizeof replied, "Re%05d", i - 3);
                list += std::string(replied) + " Re:通信ログの題名その" + std::to_string(i - 3);
            } else {
                list += "通信ログの題名その" + std::to_string(i);
            }
            line(list);
            // The date stands on its own line, indented 16 spaces.
            line(std::string(16, ' ') + date);
            break;
        }
        }
        // Every kind has the body marker before its text.
        line("-------< 本文 >-----------------");
        const int textLines = 20 + i % 21;
        for (int t = 0; t < textLines; ++t)
            line("　本文の行です。Shift-JIS の全角文字と ASCII が混ざった、よくある長さの一行。" + std::to_string(t));
        // Odd messages end with "** 以上 **" and even ones with "^".
        line(i % 2 ? "** 以上 **" : "^");
    }
    // The host's end-of-read marker closes the log.
    line(network::hosts::DefaultEndOfReadMarker(app::HostType::Pidius));
    return bytes;
}
