// A KTBBS capture: the mail read at log-in, then the boards, each message
// under its "Message" line; now and then a message being written, which
// the reader leaves out.
#include <cstdio>

#include "Generators.h"
#include "LogText.h"

std::string GenerateKtbbsLog(int messages)
{
    loggen::LogText log;
    char line[160];
    log.Line("ＫＴＢＢＳ ホスト局へようこそ");
    const int mails = loggen::MailCount(messages);
    for (int i = 0; i < mails; ++i) {
        std::snprintf(line, sizeof line, "Private   #%4d 97/05/%02d ID%06d ハンドル%d", i + 1, i % 28 + 1, i % 977,
                      i % 50);
        log.Line(line);
        log.Line("日付: 97/05/18 21:30");
        log.Line("題名: メールの題名その" + std::to_string(i));
        log.Line("----------------------------------------");
        log.Body(i);
        log.Line("削除しますか？ (Y/N)");
    }
    for (int i = mails; i < messages; ++i) {
        const int n = i - mails;
        if (n % loggen::kMessagesPerBoard == 0) {
            std::snprintf(line, sizeof line, "%04d: BOARD%d  ボードその%d", n / 100 + 1, n / 100, n / 100);
            log.Line(line);
        }
        if (n % 500 == 250) {
            // A message being written: its confirmation follows.
            log.Line("Message No   0 97/05/18 SYSOP    シスオペ");
            log.Line("日付: 97/05/18 21:30");
            log.Line("題名: 書きかけ");
            log.Line("----------------------------------------");
            log.Line("これでよろしいですか？(Y/N)");
            log.Line("メッセージを取り消しました。");
        }
        std::snprintf(line, sizeof line, "Message No%4d 97/05/%02d ID%06d ハンドル%d", n % 9999 + 1, n % 28 + 1,
                      n % 977, n % 50);
        log.Line(line);
        log.Line("日付: 97/05/18 21:30");
        if (n % 3 == 1)
            log.Line("題名: Re:" + std::to_string(n % 9999) + ")通信ログの題名その" + std::to_string(n - 1));
        else log.Line("題名: 通信ログの題名その" + std::to_string(n));
        log.Line("----------------------------------------");
        log.Body(i);
    }
    log.Line("BOARD/MAIL -------------  INFORMATION ------------  OTHERS -----------------");
    return log.Take();
}
