// An RTBBS capture: the mail read at log-in, then the boards, each message
// under its "Read summary" line with its sender and title lines, ended by
// the host's prompt.
#include <cstdio>

#include "Generators.h"
#include "LogText.h"

namespace {

// Writes one message: its header, an empty line, the date, sender, addressee and title lines,
// another empty line and the body. It then ends with "[RET]:" for odd i and "DIRECTIVE : " for
// even i.
void Message(loggen::LogText& log, const char* header, int i, const std::string& to, const std::string& title)
{
    char line[160];
    log.Line(header);
    log.Line("");
    // For i = 29 the date line is 97/05/02 21:29.
    std::snprintf(line, sizeof line, "Date    : 97/05/%02d 21:%02d", i % 28 + 1, i % 60);
    log.Line(line);
    std::snprintf(line, sizeof line, "From    : ID%06d  ﾊﾝﾄﾞﾙ%d", i % 977, i % 50);
    log.Line(line);
    log.Line("To      : " + to);
    log.Line("Subject : " + title);
    log.Line("");
    log.Body(i);
    log.Line(i % 2 ? "[RET]:" : "DIRECTIVE : ");
}

} // namespace

std::string GenerateRtbbsLog(int messages)
{
    loggen::LogText log;
    char line[160];
    log.Line("ＲＴＢＢＳネットへようこそ");
    // One twentieth of the messages are mails, read first; 4000 messages give 200 mails, with
    // status lines from 1/200 to 200/200.
    const int mails = loggen::MailCount(messages);
    for (int i = 0; i < mails; ++i) {
        std::snprintf(line, sizeof line, "Mail status : %d/%d", i + 1, mails);
        Message(log, line, i, "MYID01", "メールの題名その" + std::to_string(i));
    }
    // The board messages continue i from the mail count, so dates and bodies keep varying, while n
    // restarts at 0 to count boards.
    for (int i = mails; i < messages; ++i) {
        const int n = i - mails;
        if (n % loggen::kMessagesPerBoard == 0) {
            std::snprintf(line, sizeof line, "#%03d BOARD%d  ボードその%d", n / 100 + 1, n / 100, n / 100);
            log.Line(line);
        }
        // The number restarts at 1 on each board and ends at 100.
        const int number = n % loggen::kMessagesPerBoard + 1;
        std::snprintf(line, sizeof line, "Read summary #%d/%d", number, loggen::kMessagesPerBoard);
        const std::string title = "通信ログの題名その" + std::to_string(n);
        // Every third message from n = 1 is a response to the number before it; n = 1 is number 2
        // and answers #1.
        Message(log, line, i, "ALL", n % 3 == 1 ? "Res [#" + std::to_string(number - 1) + "] " + title : title);
    }
    // The closing line follows the last board message.
    log.Line("BOARD NEWS :検索が終了しました。");
    return log.Take();
}
