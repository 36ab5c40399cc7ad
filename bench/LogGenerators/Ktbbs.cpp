// KTBBS captures: the mail read at log-in, then the boards, each message
// under its "Message" line.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "Generators.h"
#include "LogText.h"

namespace {

// The welcome line and the mail read at log-in; returns how many mails.
int Welcome(loggen::LogText& log, int messages)
{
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
    return mails;
}

} // namespace

// Boards of 100 messages, every third a reply; now and then a message being
// written, which the reader leaves out.
std::string GenerateKtbbsLog(int messages)
{
    loggen::LogText log;
    char line[160];
    const int mails = Welcome(log, messages);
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

// A capture whose boards hold threads: boards of 100 messages in which most
// messages reply to one of the few before them, so reply chains run several
// levels deep, a message gathers several replies, and now and then a reply
// answers a message the log does not hold.
std::string GenerateKtbbsThreadLog(int messages)
{
    loggen::LogText log;
    char line[160];
    std::uint32_t random = 97;
    auto next = [&random] {
        random = random * 1103515245u + 12345u;
        return (random >> 16) & 0x7FFF;
    };
    const int mails = Welcome(log, messages);
    for (int i = mails; i < messages; ++i) {
        const int n = (i - mails) % loggen::kMessagesPerBoard + 1; // number within its board
        if (n == 1) {
            const int board = (i - mails) / loggen::kMessagesPerBoard;
            std::snprintf(line, sizeof line, "%04d: BOARD%d  ボードその%d", board + 1, board, board);
            log.Line(line);
        }
        std::snprintf(line, sizeof line, "Message No%4d 97/05/%02d ID%06d ハンドル%d", n, n % 28 + 1,
                      static_cast<int>(next() % 977), n % 50);
        log.Line(line);
        log.Line("日付: 97/05/18 21:30");
        const unsigned kind = next() % 8;
        if (n == 1 || kind == 0) {
            log.Line("題名: 新しい話題その" + std::to_string(i));
        } else {
            // Mostly the message just before, else one of the five before
            // it; one in eight answers a number the board never had.
            const int replied = kind == 1 ? n + 500 : n - 1 - static_cast<int>(next() % std::min(n - 1, 5));
            log.Line("題名: Re:" + std::to_string(replied) + ")話題への返事その" + std::to_string(i));
        }
        log.Line("----------------------------------------");
        log.Body(i);
    }
    log.Line("BOARD/MAIL -------------  INFORMATION ------------  OTHERS -----------------");
    return log.Take();
}
