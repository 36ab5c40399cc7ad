// A ＶＳ capture: the mail read at log-in, then the boards, each message
// under its "Mes:" line with a rule and its title line.
#include <cstdio>

#include "Generators.h"
#include "LogText.h"

std::string GenerateVsLog(int messages)
{
    loggen::LogText log;
    char line[160];
    log.Line("ＶＳホストへようこそ");
    // Mails come first and take one twentieth of the messages.
    const int mails = loggen::MailCount(messages);
    for (int i = 0; i < mails; ++i) {
        // Formatting the empty string with %-22s puts 22 spaces between the time and the ID.
        std::snprintf(line, sizeof line, "Mail  No.%-4d 97/05/%02d 21:%02d %-22s ID%06d ハンドル%d", i + 1, i % 28 + 1,
                      i % 60, "", i % 977, i % 50);
        log.Line(line);
        log.Line("Subject     : メールの題名その" + std::to_string(i));
        log.Line("");
        log.Body(i);
        log.Line("削除しますか (Y/N)");
    }
    for (int i = mails; i < messages; ++i) {
        const int n = i - mails;
        if (n % loggen::kMessagesPerBoard == 0) {
            // Each hundred messages open with a board line, with the board number padded to three
            // columns and starting at 0.
            std::snprintf(line, sizeof line, "  Mess:    [BOARD%-3d] ボードその%d", n / 100, n / 100);
            log.Line(line);
        }
        // Unlike the board lines, the message number does not restart per board; it runs from 1 to
        // 9999 across the whole log.
        const int number = n % 9999 + 1;
        std::snprintf(line, sizeof line, "Mes:    %4d  97/05/%02d 21:%02d %-22s ID%06d ハンドル%d", number, n % 28 + 1,
                      n % 60, "", n % 977, n % 50);
        log.Line(line);
        log.Line("------------------------------------------------");
        const std::string title = "通信ログの題名その" + std::to_string(n);
        // Every third message from n = 1 is a response. Its Re line, naming the number before it,
        // takes the place of the Subject line; n = 1 gives number 2 and "(Re:       1) ".
        if (n % 3 == 1) {
            std::snprintf(line, sizeof line, "(Re:    %4d) ", number - 1);
            log.Line(line + title);
        } else {
            log.Line("Subject     : " + title);
        }
        log.Line("");
        log.Body(i);
    }
    // The closing line follows the last board message.
    log.Line("読み終わりました");
    return log.Take();
}
