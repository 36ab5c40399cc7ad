// A NIFTY-Serve capture: conference rooms of about a hundred messages, each
// message a list line (mostly the five-digit layout, some the three-digit
// one), its date line and its text, ended by the host's prompts; now and
// then a mail or a data-library entry.
#include <cstdio>
#include <string>

#include "LogGenerators/Generators.h"
#include "app/Sjis.h"
#include "network/HostTable.h"
#include "ui/Cp932.h"

std::string GenerateNiftyLog(int messages)
{
    std::string bytes;
    auto line = [&](const std::string& text) { bytes += ui::cp932::Encode(text) + "\r\n"; };
    char number[32];
    char id[16];

    // The welcome line comes once, before any room.
    line("ＮＩＦＴＹ－Ｓｅｒｖｅ へようこそ");
    for (int i = 1; i <= messages; ++i) {
        // Each hundred messages open with the conference and room lines, starting at number 0.
        if (i % 100 == 1) {
            line("電子会議室 (FCOMM" + std::to_string(i / 100) + ")");
            line("＜会議室 " + std::to_string(i / 100) + " パソコン通信全般 ＞ ROOM" + std::to_string(i / 100));
        }
        std::snprintf(id, sizeof id, "GAA%05d", i % 977);
        const std::string handle = app::PadRight("ハンドル" + std::to_string(i % 89), 16);
        const std::string date = "     97/05/18 21:30";
        // By default the text ends with the display-end line. Mails and data-library entries
        // replace it with their own prompts.
        const char* end = "表示終了";
        // Messages 7, 57, 107 and so on are mails, and their list line opens with 001.
        if (i % 50 == 7) {
            line("001 " + handle + "  " + id + std::string(10, ' ') + "97/05/18 21:30");
            line("    件名: 私信その" + std::to_string(i));
            end = "受信後 (1:削除  2:保存  3:返信  4:返信＋削除  5:転送  6:転送＋削除  E:終了)";
        } else if (i % 50 == 41) {
            line("データ名：TOOL" + std::to_string(i) + ".LZH 便利なツール");
            line("登録者  ：" + std::string(id) + " " + handle);
            end = "処理 (1:ダウンロード  E:終了)";
        } else if (i % 10 == 3) {
            std::snprintf(number, sizeof number, "%03d", i % 1000);
            line(std::string(number) + "/999   " + id + "  " + handle + "  雑談その" + std::to_string(i));
            line(app::PadRight(date, 23) + std::to_string(i % 10));
        } else {
            // The five-digit layout puts the number over the total; message 12 of 4000 gives
            // "00012/04000".
            std::snprintf(number, sizeof number, "%05d/%05d", i, messages);
            line(std::string(number) + " " + id + "  " + handle + " 通信ログの題名その" + std::to_string(i));
            // Every fourth such message comments on the message three before it; message 8 names
            // 00005.
            if (i % 4 == 0) {
                char replied[16];
                std::snprintf(replied, sizeof replied, "%05d", i - 3);
                line(app::PadRight(date, 23) + replied + " へのコメント");
            } else {
                line(date);
            }
        }
        const int textLines = 20 + i % 21;
        for (int t = 0; t < textLines; ++t)
            line("　本文の行です。全角文字と ASCII が混ざった、よくある長さの一行です。" + std::to_string(t));
        // Only every third message ends with its prompt. The others run straight into the next
        // list line.
        if (i % 3 == 0) line(end);
    }
    // The host's end-of-read marker closes the log.
    line(network::hosts::DefaultEndOfReadMarker(app::HostType::Nifty));
    return bytes;
}
