#pragma once

// Logs of the hosts whose copies end where their reader's triggers do not:
// KTBBS, MASH and NIFTY-Serve logs as the hosts write them, with texts that
// hold lines looking like the reader's triggers and with messages that
// follow one another without a cut end line between them. For each message
// the reader finds, the lines its copy holds in a cut file and in the mark
// file: its own lines from its first, every line the viewer shows for it,
// then up to a cut end line or to where the next message begins, whichever
// comes first.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/HostType.h"
#include "app/Sjis.h"
#include "logread/CutLines.h"
#include "logread/ReaderPasses.h"
#include "network/HostTable.h"
#include "support/AppFixture.h"
#include "support/LogFixture.h"
#include "ui/Cp932.h"

namespace copyends {

// The copy of one message: lines [from, to) of its log.
struct Copy {
    std::size_t from;
    std::size_t to;
    std::string file;  // the cut file of its board
    bool mail = false; // a mail: its mark names no board
    // The reader takes a board in the copy: its cut file names its own again
    // after it.
    bool takesBoard = false;
};

struct CopyEndLog {
    const char* name;
    app::HostType host;
    std::vector<std::string> lines;
    std::vector<Copy> copies; // every message the reader finds, in the order of the log
    // The line that names the board of each cut file (none for a MASH file
    // whose first message is a mail).
    std::map<std::string, std::optional<std::string>> entryLines;

    // The 1-based position of the line in the log (CP932, CR LF).
    std::int64_t Offset(std::size_t line) const
    {
        std::int64_t offset = 1;
        for (std::size_t i = 0; i < line; ++i)
            offset += static_cast<std::int64_t>(ui::cp932::Encode(lines[i]).size()) + 2;
        return offset;
    }
    // Where the reader finds each message.
    std::vector<std::int64_t> Positions() const
    {
        std::vector<std::int64_t> positions;
        for (const Copy& copy : copies) positions.push_back(Offset(copy.from));
        return positions;
    }
    // The lines [from, to) of the log, in CP932 with CR LF.
    std::string Lines(const Copy& copy) const
    {
        return Cp932Lines(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(copy.from),
                                                   lines.begin() + static_cast<std::ptrdiff_t>(copy.to)));
    }
};

inline const std::vector<CopyEndLog>& CopyEndLogs()
{
    const std::string ktbbsRule(40, '-');
    const std::string mashRule(60, '-');
    const auto mashIdLine = [](const std::string& id, const std::string& handle) {
        return app::PadRight("Date : 97/05/18 21:30:00", 48) + id + " (" + handle + ")";
    };
    static const std::vector<CopyEndLog> logs = {
        {"KTBBS: a text that begins with \"Private\" and \"Message\" lines; messages and mail whose header lines "
         "end nothing",
         app::HostType::Ktbbs,
         {
             /* 0*/ "ＫＴＢＢＳへようこそ",
             /* 1*/ "0001: FREE     フリーボード",
             /* 2*/ "Message No   1 97/05/18 TARO01 たろう",
             /* 3*/ "日付: 97/05/18 21:30",
             /* 4*/ "題名: 会議室の予約",
             /* 5*/ ktbbsRule,
             /* 6*/ "Private rooms are booked.", // the reader reads past both
             /* 7*/ "Messages go to the sysop.",
             /* 8*/ "よろしくお願いします。",
             /* 9*/ "",
             /*10*/ "Message No   2 97/05/18 HANAKO はなこ", // no end line: the next message
             /*11*/ "日付: 97/05/18 21:31",
             /*12*/ "題名: Re:1)会議室の予約",
             /*13*/ ktbbsRule,
             /*14*/ "了解です。",
             /*15*/ "",
             /*16*/ "Private   #   3 97/05/18 TARO01 たろう", // no end line either
             /*17*/ "日付: 97/05/18 22:00",
             /*18*/ "題名: 私信",
             /*19*/ ktbbsRule,
             /*20*/ "Messages and mail are kept a week.",
             /*21*/ "メールの本文",
             /*22*/ "削除しますか？ (Y/N)", // an end line before the next message
             /*23*/ "0002: PC       パソコン",
             /*24*/ "Message No   4 97/05/18 JIRO じろう",
             /*25*/ "日付: 97/05/18 22:10",
             /*26*/ "題名: 最後",
             /*27*/ ktbbsRule,
             /*28*/ "本文",
             /*29*/ "",
         },
         {{2, 10, "FREE.LOG"}, {10, 16, "FREE.LOG"}, {16, 22, "MAIL.LOG", true}, {24, 30, "PC.LOG"}},
         {{"FREE.LOG", "0000: FREE        "}, {"MAIL.LOG", "0000: MAIL        "}, {"PC.LOG", "0000: PC        "}}},
        {"MASH: a \"Number : 3\" text line, where the reader reads a mail; a note followed by a mail",
         app::HostType::Mash,
         {
             /* 0*/ "<雑談>",
             /* 1*/ "Note    21",
             /* 2*/ mashRule,
             /* 3*/ "Title: 部屋の予約",
             /* 4*/ mashIdLine("ABC00012", "たろう"),
             /* 5*/ "",
             /* 6*/ "三階の部屋を予約しました。",
             /* 7*/ "Number : 3 の部屋です。", // the reader reads a mail here
             /* 8*/ "広さは十分です。",
             /* 9*/ "駐車場もあります。",
             /*10*/ "飲み物は各自で。",
             /*11*/ "以上です。",
             /*12*/ "",
             /*13*/ "Number :     8", // no end line: the next message
             /*14*/ "From   : XYZ00034 (はなこ)",
             /*15*/ "Date   : 97/05/19 08:00:00",
             /*16*/ "To     : ABC00012",
             /*17*/ "Subject: お知らせ",
             /*18*/ "",
             /*19*/ "メール本文",
             /*20*/ "Note    22",
             /*21*/ mashRule,
             /*22*/ "Title: 次の会合",
             /*23*/ mashIdLine("XYZ00034", "はなこ"),
             /*24*/ "",
             /*25*/ "本文",
             /*26*/ "<<MASH>> ﾒｲﾝｺﾏﾝﾄﾞ (? でﾍﾙﾌﾟ) : G",
         },
         {{1, 7, "雑談.LOG"}, {7, 13, "MAIL.LOG", true}, {13, 20, "MAIL.LOG", true}, {20, 26, "雑談.LOG"}},
         {{"雑談.LOG", "<雑談>"}, {"MAIL.LOG", std::nullopt}}},
        {"NIFTY-Serve: a text line the reader reads a board message on; messages and mail without an end line "
         "between them",
         app::HostType::Nifty,
         {
             /* 0*/ "電子会議室 (FCOMM)",
             /* 1*/ "＜会議室 ３ パソコン通信全般 ＞ FCOMM03",
             /* 2*/ "00012/00034 GAA01234  " + app::PadRight("たろう", 16) + " 会合",
             /* 3*/ "     97/05/18 21:30",
             /* 4*/ "参加者は次の通りです。",
             /* 5*/ "100/200 人が参加します。", // the reader reads a board message here
             /* 6*/ "会場は駅前です。",
             /* 7*/ "",
             /* 8*/ "00013/00034 GAB05678  " + app::PadRight("はなこ", 16) + " Re:会合", // no end line
             /* 9*/ app::PadRight("     97/05/18 21:30", 23) + "00012 へのコメント",
             /*10*/ "了解です。",
             /*11*/ "表示終了",
             /*12*/ "001 " + app::PadRight("さぶろう", 16) + "  GAD00002" + std::string(10, ' ') + "97/05/18 21:30",
             /*13*/ "    件名: 私信です",
             /*14*/ "メールの本文",
             /*15*/ "受信後 (1:削除  2:保存  3:返信  E:終了)", // the viewer shows it
             /*16*/ "データ名：TOOL.LZH ツール集",
             /*17*/ "登録者  ：GAA01234 たろう",
             /*18*/ "便利なツールです。",
             /*19*/ "処理 (1:ダウンロード  E:終了)",
             /*20*/ "　ご利用誠にありがとうございました。",
         },
         {{2, 5, "FCOMM03.LOG"},
          {5, 8, "FCOMM03.LOG"},
          {8, 12, "FCOMM03.LOG"},
          {12, 16, "MAIL.LOG", true},
          {16, 19, "FCOMM03.LOG"}},
         {{"FCOMM03.LOG", "＜" + std::string(20, ' ') + "＞    FCOMM03"},
          {"MAIL.LOG", "＜" + std::string(20, ' ') + "＞    MAIL"}}},
        {"NIFTY-Serve: the heading of another room between two messages",
         app::HostType::Nifty,
         {
             /* 0*/ "電子会議室 (FCOMM)",
             /* 1*/ "＜会議室 ３ パソコン通信全般 ＞ FCOMM03",
             /* 2*/ "00012/00034 GAA01234  " + app::PadRight("たろう", 16) + " 会合",
             /* 3*/ "     97/05/18 21:30",
             /* 4*/ "本文一",
             /* 5*/ "",
             /* 6*/ "＜会議室 ５ 雑談            ＞ ROOM05", // the viewer shows it; the board of what follows
             /* 7*/ "00002/00009 GAB05678  " + app::PadRight("はなこ", 16) + " 雑談",
             /* 8*/ "     97/05/18 21:40",
             /* 9*/ "本文二",
             /*10*/ "",
             /*11*/ "＜会議室 ３ パソコン通信全般 ＞ FCOMM03",
             /*12*/ "00013/00034 GAC00001  " + app::PadRight("じろう", 16) + " 続き",
             /*13*/ "     97/05/18 21:50",
             /*14*/ "本文三",
             /*15*/ "",
             /*16*/ "表示終了",
         },
         {{2, 7, "FCOMM03.LOG", false, true}, {7, 12, "ROOM05.LOG", false, true}, {12, 17, "FCOMM03.LOG"}},
         {{"FCOMM03.LOG", "＜" + std::string(20, ' ') + "＞    FCOMM03"},
          {"ROOM05.LOG", "＜" + std::string(20, ' ') + "＞    ROOM05"}}},
    };
    return logs;
}

// A log of a host in which a board line of every form the host's reader
// takes a board from stands directly after a message's text, with no end
// line between, and is followed by a message of its board; the first
// board's line follows each such message in the same way, and then a
// message of the first board. Every message is a board message whose text
// takes the lines the reader reads past after its trigger, so the reader
// reads each board line as one. BIG-Model and ピディウス logs go on with
// messages whose list-header line only begins with the list header (blanks
// or words after it), each directly after a message's text: a telegram,
// from whose header the reader takes its board, then the first board's
// line and an article, an article, a response and a mail so headed, and
// the first board's line and an article once more. Cut, the first board's
// file holds a message after each of the other boards' lines; marked, each
// block but a ピディウス mail's or telegram's has a board entry line.
struct BoardLineLog {
    app::HostType host;
    std::vector<std::string> lines;
    std::vector<std::string> boardLines; // the forms, after the first board's
    int messages = 0;                    // the messages the reader finds
    std::size_t boards = 0;              // their boards (TELEGRAM, MAIL among them)
};

// A message of a host, numbered n, with its text: the lines the host shows
// above a text (a BIG-Model article, a ピディウス article, a KTBBS or RTBBS
// message, a ＶＳ message, a NIFTY-Serve message of layout A, a MASH note).
inline std::vector<std::string> HostMessage(app::HostType host, int n, const std::vector<std::string>& text)
{
    const std::string num = std::to_string(n);
    const std::string id = "ID" + std::string(n < 10 ? "0000" : "000") + num;
    const std::string title = "題" + num;
    std::vector<std::string> lines;
    char head[64];
    switch (host) {
    case app::HostType::BigModel: lines = BigModelMessage(0, app::PadRight(num, 5), id, title, text); break;
    case app::HostType::Pidius:
        lines = {network::hosts::PidiusDefaultHeaders().at(0),
                 "-----  -------- ---------------- ------------------------------",
                 app::PadRight(num, 5) + "  " + app::PadRight(id, 8) + " " + app::PadRight("たろう", 16) + " " + title,
                 std::string(16, ' ') + "97/05/18 21:30:15", "-------< 本文 >-----------------"};
        lines.insert(lines.end(), text.begin(), text.end());
        break;
    case app::HostType::Ktbbs:
        std::snprintf(head, sizeof head, "Message No %3d 97/05/18 ", n);
        lines = {head + id + " たろう", "日付: 97/05/18 21:30", "題名: " + title, std::string(40, '-')};
        lines.insert(lines.end(), text.begin(), text.end());
        break;
    case app::HostType::Rtbbs:
        lines = {"Read summary #" + num + "/30",
                 "",
                 "Date    : 97/05/18 21:30",
                 "From    : " + app::PadRight(id, 10) + "たろう",
                 "To      : ALL",
                 "Subject : " + title,
                 ""};
        lines.insert(lines.end(), text.begin(), text.end());
        break;
    case app::HostType::Vs:
        std::snprintf(head, sizeof head, "Mes:    %4d", n);
        lines = {head + app::PadRight("  97/05/18 21:30", 40) + id + " ハンドル", std::string(48, '-'),
                 "Subject     : " + title, ""};
        lines.insert(lines.end(), text.begin(), text.end());
        break;
    case app::HostType::Nifty:
        std::snprintf(head, sizeof head, "%05d/00099 ", n);
        lines = {head + app::PadRight(id, 8) + "  " + app::PadRight("たろう", 16) + " " + title, "     97/05/18 21:30"};
        lines.insert(lines.end(), text.begin(), text.end());
        break;
    case app::HostType::Mash:
        std::snprintf(head, sizeof head, "Note %5d", n);
        lines = {head, std::string(60, '-'), "Title: " + title,
                 app::PadRight("Date : 97/05/18 21:30:00", 48) + id + " (たろう)", ""};
        lines.insert(lines.end(), text.begin(), text.end());
        break;
    case app::HostType::ErikaK: break;
    }
    return lines;
}

inline const std::vector<BoardLineLog>& BoardLineLogs()
{
    const auto message = [](app::HostType host, int n) {
        const std::string num = std::to_string(n);
        return HostMessage(host, n, {"本文" + num, "続き" + num});
    };
    // Messages of BIG-Model and ピディウス whose list-header line is the
    // header of the kind followed by more: a telegram, an article, a
    // response and a mail, numbered n.
    const auto headed = [&message](app::HostType host, int kind, int n) -> std::vector<std::string> {
        const std::string num = std::to_string(n);
        const std::string id = "ID" + std::string(n < 10 ? "0000" : "000") + num;
        const std::vector<std::string> text{"本文" + num, "続き" + num};
        const std::string more = kind % 2 == 0 ? "   " : "  （" + num + "件）";
        std::vector<std::string> lines;
        if (host == app::HostType::BigModel) {
            // A mail is recorded when the second line after its info line
            // is empty.
            std::vector<std::string> body = text;
            if (kind == 2) body.insert(body.begin(), "");
            lines = BigModelMessage(kind, app::PadRight(num, 5), id, "題" + num, body);
        } else if (kind == 0) {
            lines = message(host, n);
        } else {
            const std::string& header = network::hosts::PidiusDefaultHeaders().at(static_cast<std::size_t>(kind));
            switch (kind) {
            case 1:
                lines = {header, "-----  -------- ---------------- ------- -----------------------",
                         app::PadRight(num, 5) + "  " + app::PadRight(id, 8) + " " + app::PadRight("はなこ", 16) +
                             " Re00001 Re:題" + num,
                         std::string(16, ' ') + "97/05/18 21:30:15", "-------< 本文 >-----------------"};
                break;
            case 2:
                lines = {header, "-----  ------------------------ -------- --------",
                         app::PadRight(num, 5) + "  " + app::PadRight("MAIL" + num + ".TXT", 25) +
                             app::PadRight(id, 8) + " 97/05/18 21:30:15 1234      私信",
                         "Subject : 題" + num};
                break;
            case 3:
                lines = {header, "---|--------|----------------|-----------------| ",
                         app::PadRight(num, 3) + " " + app::PadRight(id, 8) + " " + app::PadRight("じろう", 16) +
                             " 97/05/18 21:30:15",
                         "  題" + num};
                break;
            default: break;
            }
            lines.insert(lines.end(), text.begin(), text.end());
        }
        lines.front() += more;
        return lines;
    };
    // Per host: the first board's line, then every other form.
    const std::vector<std::pair<app::HostType, std::vector<std::string>>> forms = {
        {app::HostType::BigModel,
         {"\";FREE\"", "\";ＳＹＳＯＰ\"", "\";PC", "\";TALK\" 雑談", "\";LONGBOARDNAME\"", "\";\""}},
        {app::HostType::Pidius,
         {";FREE     フリートーク", ";PC パソコン一般", ";ＳＹＳＯＰ", ";GAME", ";LONGBOARDNAME 長い", ";"}},
        {app::HostType::Ktbbs,
         {"0001: FREE     フリーボード", "0002: ＳＹＳＯＰ 管理者連絡", "0003: PC       パソコン", "0004:GAME",
          "0abc: TALK", "0005: LONGBOARDNAME", "0006:"}},
        {app::HostType::Rtbbs,
         {"#001 FREE     フリーボード", "#002 ＳＹＳＯＰ 管理者連絡", "#abc TALK", "#003 LONGBOARDNAME", "#004 "}},
        {app::HostType::Vs,
         {"  Mess:    [FREE    ] フリー", "**Mess:*** [TALK    ] 雑談", ">>Mess:    [ＳＹＳＯＰ] 管理者",
          "  Mess:    [PC      ] パソコン", "xxMess:    ["}},
        {app::HostType::Nifty,
         {"＜会議室 ３ パソコン通信全般 ＞ FCOMM03", "＜" + Repeat("会", 48) + "＞ ROOM48",
          "＜" + Repeat("ａ", 59) + "ROOM61", "＜" + std::string(20, ' ') + "＞    ＰＣ",
          "＜会議室 ５ 雑談            ＞ ROOM05"}},
        {app::HostType::Mash, {"<雑談>", "<ＳＹＳＯＰ ボード>", "<PC>", "<>"}},
    };
    static const std::vector<BoardLineLog> logs = [&] {
        std::vector<BoardLineLog> made;
        for (const auto& [host, boardLines] : forms) {
            BoardLineLog& log = made.emplace_back();
            log.host = host;
            log.boardLines = boardLines;
            int n = 0;
            const auto add = [&](const std::string& boardLine) {
                log.lines.push_back(boardLine);
                for (const std::string& line : message(host, ++n)) log.lines.push_back(line);
            };
            add(boardLines.front());
            for (std::size_t i = 1; i < boardLines.size(); ++i) {
                add(boardLines[i]);
                add(boardLines.front());
            }
            log.messages = n;
            log.boards = boardLines.size();
            if (host != app::HostType::BigModel && host != app::HostType::Pidius) continue;
            const auto addHeaded = [&](int kind) {
                for (const std::string& line : headed(host, kind, ++n)) log.lines.push_back(line);
            };
            addHeaded(3);
            add(boardLines.front());
            for (int kind : {0, 1, 2}) addHeaded(kind);
            add(boardLines.front());
            log.messages = n;
            log.boards += 2;
        }
        return made;
    }();
    return logs;
}

// Logs of hosts 0 to 6 whose messages hold, in the middle of their texts,
// lines that look like the host's own lines, one of each kind: a line that
// passes the cut's end lines (an emoticon "^^;", a KTBBS mail being
// written, a NIFTY-Serve line beginning "処理"), a line the reader takes a
// board from (";-)", a ＶＳ board line led by "* ", a NIFTY-Serve line in
// brackets), a line that begins with a list header or as the reader's
// trigger lines do (the reader reads a message there, or a block that
// records none), and an end line among the further lines the reader takes
// for a message. The viewer shows each message up to its end line or into
// the next one.
struct BodyLineLog {
    app::HostType host;
    std::vector<std::string> lines;
    int messages = 0; // that the reader finds
};

inline const std::vector<BodyLineLog>& BodyLineLogs()
{
    using app::HostType;
    const auto header = [](HostType host, int kind) {
        return network::hosts::DefaultHeaders(host).at(static_cast<std::size_t>(kind));
    };
    const auto log = [](HostType host, int messages, std::initializer_list<std::vector<std::string>> parts) {
        BodyLineLog made{host, {}, messages};
        for (const std::vector<std::string>& part : parts)
            made.lines.insert(made.lines.end(), part.begin(), part.end());
        return made;
    };
    const auto m = [](HostType host, int n, const std::vector<std::string>& text) {
        return HostMessage(host, n, text);
    };
    // A message whose further line `at` (1: the first after its trigger
    // line) is the line given.
    const auto with = [](std::vector<std::string> lines, std::size_t at, const std::string& line) {
        lines.at(at) = line;
        return lines;
    };
    const std::string rule(40, '-');
    static const std::vector<BodyLineLog> logs = {
        log(HostType::BigModel, 8,
            {{"\";FREE\""},
             m(HostType::BigModel, 1, {"本文1", "続き1"}),
             m(HostType::BigModel, 2, {"本文2", "^^; すみません", "続き2"}),
             // The reader reads the two lines after it and records nothing.
             m(HostType::BigModel, 3, {"本文3", header(HostType::BigModel, 0) + " の形式です", "例", "続き3"}),
             // A telegram whose info line is a board line.
             m(HostType::BigModel, 4, {"本文4", header(HostType::BigModel, 3) + " 至急", "\";SYSOP\"", "続き4"}),
             {"\";FREE\""},
             // The reader takes the next message's list header for the
             // empty line after "END": it records that message not.
             m(HostType::BigModel, 5, {"本文5", header(HostType::BigModel, 1) + " 以下略", "\"END\""}),
             m(HostType::BigModel, 6, {"本文6"}),
             {"\";PC\""},
             m(HostType::BigModel, 7, {"本文7", "\";TALK\" 雑談", "続き7"}),
             m(HostType::BigModel, 8, {"本文8"})}),
        log(HostType::Pidius, 8,
            {{";FREE     フリートーク"},
             m(HostType::Pidius, 1, {"本文1", "続き1", "^"}),
             m(HostType::Pidius, 2, {"本文2", "^^; すみません", "続き2", "^"}),
             // The reader reads a ruler and a list line after it and
             // records nothing.
             m(HostType::Pidius, 3,
               {"本文3", header(HostType::Pidius, 0) + " の形式です", "-----", "12345 これは例", "続き3", "^"}),
             // A telegram whose title line is a board line.
             m(HostType::Pidius, 4,
               {"本文4", header(HostType::Pidius, 3) + " 至急", "---|--------|", "12  PID00009 じろう", ";SYSOP 管理",
                "続き4", "^"}),
             {";FREE     フリートーク"},
             m(HostType::Pidius, 5, {"本文5", ";-) よろしく", "続き5", "^"}),
             m(HostType::Pidius, 6, {"本文6", "^"}),
             {";PC パソコン"},
             m(HostType::Pidius, 7, {"本文7", "** 以上 **"})}),
        log(HostType::Ktbbs, 7,
            {{"0001: FREE     フリーボード"},
             m(HostType::Ktbbs, 1, {"本文1", "続き1"}),
             // A mail being written: the reader records none.
             m(HostType::Ktbbs, 2,
               {"本文2", "続き2", "Private Message の書き方:", "宛先", "題名", "本文", "これでよろしいですか？",
                "続き2"}),
             m(HostType::Ktbbs, 3, {"本文3", "続き3", "Message from the sysop です", "日付", "題名", rule, "本文", ""}),
             // No text: the board line is the reader's fourth further line.
             m(HostType::Ktbbs, 5, {}),
             {"0002: PC       パソコン", ""},
             m(HostType::Ktbbs, 6, {"本文6", "0003: GAME     ゲーム", "続き6"}),
             m(HostType::Ktbbs, 7, {"本文7", "続き7"}),
             {"削除しますか？ (Y/N)"}}),
        log(HostType::Rtbbs, 6,
            {{"#001 FREE     フリーボード"},
             m(HostType::Rtbbs, 1, {"本文1"}),
             m(HostType::Rtbbs, 2, {"本文2", "[RET]: 次へ", "続き2"}),
             m(HostType::Rtbbs, 3,
               {"本文3", "Read summary をどうぞ", "", "Date    : 97/05/18", "From    : SYSOP", "To      : ALL",
                "Subject : お知らせ", "続き3"}),
             // "[RET]:" as the reader's first further line.
             with(m(HostType::Rtbbs, 4, {"本文4"}), 1, "[RET]:"),
             {"#002 PC       パソコン"},
             m(HostType::Rtbbs, 5, {"本文5", "#003 GAME     ゲーム", "続き5"})}),
        log(HostType::Vs, 7,
            {{"  Mess:    [FREE    ] フリー"},
             m(HostType::Vs, 1, {"本文1"}),
             m(HostType::Vs, 2, {"本文2", "* Mess:    [ABC     ] 雑談", "続き2"}),
             m(HostType::Vs, 3, {"本文3"}),
             {"  Mess:    [FREE    ] フリー"},
             // The reader reads a mail on it.
             m(HostType::Vs, 4, {"本文4", "Mail の設定を変えました", "続き4"}),
             {"  Mess:    [FREE    ] フリー"},
             // "Mail" as the reader's first further line.
             with(m(HostType::Vs, 6, {"本文6"}), 1, "Mail box full"),
             m(HostType::Vs, 7, {"本文7"})}),
        log(HostType::Nifty, 8,
            {{"＜会議室 ３ パソコン通信全般 ＞ FCOMM03"},
             m(HostType::Nifty, 1, {"本文1"}),
             m(HostType::Nifty, 2, {"本文2", "処理済みです", "続き2"}),
             m(HostType::Nifty, 3, {"本文3", "＜今日の話題はこちらです＞ 雑談", "続き3"}),
             m(HostType::Nifty, 4, {"本文4"}),
             {"＜会議室 ３ パソコン通信全般 ＞ FCOMM03"},
             // The reader reads a message of the second layout on it.
             m(HostType::Nifty, 5, {"本文5", "100/200 人が参加します。", "続き5"}),
             // A mail whose title line begins "受信後".
             {"001 " + app::PadRight("さぶろう", 16) + "  GAD00002" + std::string(10, ' ') + "97/05/18 21:30",
              "受信後に読む件名", "メールの本文"},
             m(HostType::Nifty, 7, {"本文7"}),
             {"表示終了"}}),
        log(HostType::Mash, 7,
            {{"<雑談>"},
             m(HostType::Mash, 1, {"本文1"}),
             // The reader reads a note on it, taking the board line for
             // one of its further lines.
             m(HostType::Mash, 2,
               {"本文2", "Note that the room is booked.", "", "<< NEXT BOARD >>", "<PC98>", "続き2"}),
             // The reader reads a mail on it.
             m(HostType::Mash, 3, {"本文3", "Number : 3 の部屋です。", "広さ", "駐車場", "飲み物", "以上"}),
             m(HostType::Mash, 4, {"本文4", "<PC98>", "続き4"}),
             m(HostType::Mash, 5, {"本文5"}),
             {"<<MASH>> ﾒｲﾝｺﾏﾝﾄﾞ (? でﾍﾙﾌﾟ) : G"}}),
    };
    return logs;
}

// Logs in which the reader records two messages in one pass (of one board
// or of two), takes lines for a message before its position (a text line
// that begins with a list header and goes on, a member's skipped lines,
// lines passed over in pairs before a list line) or takes a list line that
// is not blank at byte 16, 33 or 41 (a ruler or a list header where the
// list line should be).
struct PassLog {
    const char* what;
    app::HostType host;
    std::vector<std::string> lines;
    int messages;                  // that the reader finds
    std::vector<std::string> kept; // lines no viewer shows that the reader took
};

inline const std::vector<PassLog>& PassLogs()
{
    const auto header = [](app::HostType host, int kind) {
        return network::hosts::DefaultHeaders(host).at(static_cast<std::size_t>(kind));
    };
    const auto big = [&](int kind) { return header(app::HostType::BigModel, kind); };
    const auto pid = [&](int kind) { return header(app::HostType::Pidius, kind); };
    const auto info = [](int n) {
        return InfoLine("0000" + std::to_string(n), "ID0000" + std::to_string(n), "題" + std::to_string(n));
    };
    const auto list = [](int n, const std::string& id, const std::string& handle, const std::string& rest) {
        return app::PadRight("0000" + std::to_string(n), 5) + "  " + app::PadRight(id, 8) + " " +
               app::PadRight(handle, 16) + " " + rest;
    };
    const std::string ruler0 = "-----  -------- ---------------- ------------------------------";
    const std::string ruler1 = "-----  -------- ---------------- ------- ---------------------";
    const std::string date = std::string(16, ' ') + "97/05/18 21:30:15";
    const std::string page = "[続き] 2/2 ページ";
    static const std::vector<PassLog> logs = {
        {"a telegram whose info line is an article's list header, and that article",
         app::HostType::BigModel,
         {"\";FREE\"", big(0), info(1), "", "本文1", big(3), big(0) + " 続報", info(2), "", "本文2", "\";FREE\"",
          big(0), info(3), "", "本文3"},
         4,
         {}},
        {"a mail whose info line is a telegram's list header, and that telegram",
         app::HostType::BigModel,
         {"\";FREE\"", big(0), info(1), "", "本文1", big(2), big(3), "宛先: ID00001", "", info(2), "本文2", big(0),
          info(3), "", "本文3"},
         4,
         {}},
        {"a text line that begins with a list header and goes on, taken for the next header",
         app::HostType::BigModel,
         {"\";FREE\"", big(0), info(1), "", "本文1", big(1) + " 以下略", info(2), "", "本文2"},
         2,
         {}},
        {"a member's lines skipped between a list header and its info line",
         app::HostType::BigModel,
         {"\";FREE\"", big(0), info(1), "", "本文1", "\"END\"", big(0), "00000  97/05/18 21:30:00 ABCDEFGHXYZ", info(2),
          "", "本文2"},
         2,
         {"00000  97/05/18 21:30:00 ABCDEFGHXYZ"}},
        {"lines passed over in pairs before a list line",
         app::HostType::Pidius,
         {";FREE     フリー", pid(0), ruler0, page, "", list(1, "ID00001", "たろう", "題1"), date, "本文1", "^", pid(0),
          ruler0, page, "", page, "-----", list(2, "ID00002", "じろう", "題2"), date, "本文2", "^"},
         2,
         {page, "-----"}},
        {"a ruler and a list header where the list line should be, not blank at byte 16",
         app::HostType::Pidius,
         {";FREE     フリー", pid(0), ruler0, page, "", "-----  ------------------------ -------- --------",
          list(1, "ID00001", "たろう", "題1"), "本文1", "^", pid(1), ruler1, page, "", pid(2),
          list(2, "ID00002", "じろう", "Re00001 Re:題1"), "本文2", "^"},
         2,
         {page, "-----  ------------------------ -------- --------", pid(2)}},
        {"list lines not blank at byte 16, 33 or 41",
         app::HostType::Pidius,
         {";FREE     フリー", pid(0), ruler0, list(1, "ID0000001", "たろう", "題1"), date, "本文1", "^", pid(0), ruler0,
          list(2, "ID00002", "じろうじろうじろう", "題2"), date, "本文2", "^", pid(1), ruler1,
          list(3, "ID00003", "はなこ", "Re00001xRe:題1"), date, "本文3", "^"},
         3,
         {}},
        {"a question's list header followed by an answer's that goes on with words: a question and an answer",
         app::HostType::BigModel,
         {"\";FREE\"", big(0), info(1), "", "本文1", big(6), big(7) + " 続き", "", "", "", "本文2", big(0), info(3), "",
          "本文3"},
         4,
         {}},
        {"a line read both as a mail and as a board message",
         app::HostType::Nifty,
         {"＜会議室 ３ パソコン通信全般 ＞ FCOMM03", "00001/00099 ID00001   " + app::PadRight("たろう", 16) + " 題1",
          "     97/05/18 21:30", "本文1",
          "00002/00099 ID00002   " + app::PadRight("じろう", 16) + "  97/05/18 21:30 題2", "    件名: 私信",
          "本文2", "00003/00099 ID00003   " + app::PadRight("はなこ", 16) + " 題3", "     97/05/18 21:30", "本文3",
          "表示終了"},
         4,
         {}},
        {"a telegram under its header alone, with text in its ruler's place and a list line with its number and date",
         app::HostType::Pidius,
         {";FREE     フリー", pid(0), ruler0, list(1, "ID00001", "たろう", "題1"), date, "本文1", "^", pid(3),
          "電報が 1 通届いています", "  1|PID00003|" + app::PadRight("じろう", 16) + "|96/05/03 11:00   |", "  至急",
          "電報の本文", "^"},
         2,
         {"電報が 1 通届いています", "  1|PID00003|" + app::PadRight("じろう", 16) + "|96/05/03 11:00   |"}},
        {"a mail whose list line is an article's list header, and that article",
         app::HostType::Pidius,
         {";FREE     フリー", pid(0), ruler0, list(1, "ID00001", "たろう", "題1"), date, "本文1", "^", pid(2),
          "-----  ------------------------ -------- --------", pid(0), "Subject : 私信", ruler0,
          list(2, "ID00002", "じろう", "題2"), date, "本文2", "^"},
         3,
         {}},
    };
    return logs;
}

// Captures of hosts 0 to 6 that a dropped line cut off inside a block of the
// reader, each beside the whole capture: cut off among the lines a block
// reads after a message's first line (its header), or at a text line on
// which a block begins and reads further lines. The reader reads the lines
// missing past the end as empty ones. The capture cut off is cut first;
// the whole one, cut after it, adds to the same files.
struct CutOffLog {
    const char* what;
    app::HostType host;
    std::vector<std::string> lines; // the whole capture
    std::size_t kept;               // its first lines, which the capture cut off holds

    std::vector<std::string> CutOff() const
    {
        return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept)};
    }
};

inline const std::vector<CutOffLog>& CutOffLogs()
{
    using app::HostType;
    const auto header = [](HostType host, int kind) {
        return network::hosts::DefaultHeaders(host).at(static_cast<std::size_t>(kind));
    };
    const auto m = [](HostType host, int n, const std::vector<std::string>& text) {
        return HostMessage(host, n, text);
    };
    // The capture: the lines before the drop, then the lines after it.
    const auto capture = [](const char* what, HostType host, std::initializer_list<std::vector<std::string>> before,
                            std::initializer_list<std::vector<std::string>> after) {
        CutOffLog made{what, host, {}, 0};
        for (const std::vector<std::string>& part : before)
            made.lines.insert(made.lines.end(), part.begin(), part.end());
        made.kept = made.lines.size();
        for (const std::vector<std::string>& part : after)
            made.lines.insert(made.lines.end(), part.begin(), part.end());
        return made;
    };
    // The first lines of a message, and the rest of it.
    const auto head = [](const std::vector<std::string>& lines, std::size_t n) {
        return std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n));
    };
    const auto rest = [](const std::vector<std::string>& lines, std::size_t n) {
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(n), lines.end());
    };
    const std::vector<std::string> pidiusTelegram = {
        header(HostType::Pidius, 3), "---|--------|----------------|-----------------| ",
        "2   PID00009 " + app::PadRight("じろう", 16) + " 97/05/18 21:30:15", "  至急", "電報の本文"};
    const std::vector<std::string> mashMail = {
        "Number :     8",    "From   : XYZ00034 (はなこ)", "Date   : 97/05/19 08:00:00",
        "To     : ABC00012", "Subject: お知らせ",          "",
        "メール本文"};
    static const std::vector<CutOffLog> logs = {
        capture("BIG-Model: a list header, cut off before its info line", HostType::BigModel,
                {{"\";FREE\""}, m(HostType::BigModel, 1, {"本文1"}), head(m(HostType::BigModel, 2, {"本文2"}), 1)},
                {rest(m(HostType::BigModel, 2, {"本文2"}), 1), m(HostType::BigModel, 3, {"本文3"})}),
        capture("BIG-Model: a text line that begins with a list header, cut off after it", HostType::BigModel,
                {{"\";FREE\""}, m(HostType::BigModel, 1, {"本文1", header(HostType::BigModel, 1) + " 以下略"})},
                {{"続き1"}, m(HostType::BigModel, 2, {"本文2"})}),
        capture("ピディウス: a telegram, cut off after its list header", HostType::Pidius,
                {{";FREE     フリートーク"}, m(HostType::Pidius, 1, {"本文1", "^"}), head(pidiusTelegram, 1)},
                {rest(pidiusTelegram, 1), {"^"}, m(HostType::Pidius, 3, {"本文3", "^"})}),
        capture("ピディウス: a text line that begins with a list header, cut off after it: the search for its "
                "list line ends at the end",
                HostType::Pidius,
                {{";FREE     フリートーク"},
                 m(HostType::Pidius, 1, {"本文1", header(HostType::Pidius, 0) + " の形式です"})},
                {{"-----", "12345 これは例", "続き1", "^"}, m(HostType::Pidius, 2, {"本文2", "^"})}),
        capture(
            "KTBBS: a message, cut off inside its header", HostType::Ktbbs,
            {{"0001: FREE     フリーボード"},
             m(HostType::Ktbbs, 1, {"本文1", ""}),
             head(m(HostType::Ktbbs, 2, {"本文2", ""}), 2)},
            {rest(m(HostType::Ktbbs, 2, {"本文2", ""}), 2), m(HostType::Ktbbs, 3, {"Private rooms are booked.", ""})}),
        capture(
            "KTBBS: a text line on which the reader reads a mail, cut off after it", HostType::Ktbbs,
            {{"0001: FREE     フリーボード"}, m(HostType::Ktbbs, 1, {"本文1", "Private Message の書き方:"})},
            {{"宛先", "題名", "本文", "これでよろしいですか？", "続き1", ""}, m(HostType::Ktbbs, 2, {"本文2", ""})}),
        capture("RTBBS: a message, cut off inside its header", HostType::Rtbbs,
                {{"#001 FREE     フリーボード"},
                 m(HostType::Rtbbs, 1, {"本文1"}),
                 head(m(HostType::Rtbbs, 2, {"本文2"}), 3)},
                {rest(m(HostType::Rtbbs, 2, {"本文2"}), 3), m(HostType::Rtbbs, 3, {"本文3"})}),
        capture("RTBBS: a text line on which the reader reads a message, cut off after it", HostType::Rtbbs,
                {{"#001 FREE     フリーボード"}, m(HostType::Rtbbs, 1, {"本文1", "Read summary をどうぞ"})},
                {{"", "Date    : 97/05/18", "From    : SYSOP", "To      : ALL", "Subject : お知らせ", "続き1"},
                 m(HostType::Rtbbs, 2, {"本文2"})}),
        capture(
            "ＶＳ: a message, cut off after its first line", HostType::Vs,
            {{"  Mess:    [FREE    ] フリー"}, m(HostType::Vs, 1, {"本文1"}), head(m(HostType::Vs, 2, {"本文2"}), 1)},
            {rest(m(HostType::Vs, 2, {"本文2"}), 1), m(HostType::Vs, 3, {"本文3"})}),
        capture("ＶＳ: a text line on which the reader reads a message, cut off after it", HostType::Vs,
                {{"  Mess:    [FREE    ] フリー"}, m(HostType::Vs, 1, {"本文1", "Mes: の意味"})},
                {{"です", "続き1"}, m(HostType::Vs, 2, {"本文2"})}),
        capture("NIFTY-Serve: a message, cut off after its list line", HostType::Nifty,
                {{"＜会議室 ３ パソコン通信全般 ＞ FCOMM03"},
                 m(HostType::Nifty, 1, {"本文1"}),
                 head(m(HostType::Nifty, 2, {"本文2"}), 1)},
                {rest(m(HostType::Nifty, 2, {"本文2"}), 1), m(HostType::Nifty, 3, {"本文3"}), {"表示終了"}}),
        capture(
            "NIFTY-Serve: a text line on which the reader reads a message, cut off after it", HostType::Nifty,
            {{"＜会議室 ３ パソコン通信全般 ＞ FCOMM03"}, m(HostType::Nifty, 1, {"本文1", "100/200 人が参加します。"})},
            {{"続き1"}, m(HostType::Nifty, 2, {"本文2"}), {"表示終了"}}),
        capture("MASH: a mail, cut off inside its header", HostType::Mash,
                {{"<雑談>"}, m(HostType::Mash, 1, {"本文1"}), head(mashMail, 2)},
                {rest(mashMail, 2), m(HostType::Mash, 3, {"本文3"})}),
        capture("MASH: a text line on which the reader reads a mail, cut off after it", HostType::Mash,
                {{"<雑談>"}, m(HostType::Mash, 1, {"本文1", "Number : 3 の部屋です。"})},
                {{"広さ", "駐車場", "飲み物", "以上"}, m(HostType::Mash, 2, {"本文2"})}),
    };
    return logs;
}

// A board line of the host that announces the board of the code.
inline std::string BoardLineOf(app::HostType host, const std::string& code)
{
    switch (host) {
    case app::HostType::BigModel: return "\";" + code + "\"";
    case app::HostType::Pidius: return ";" + code + " 名前";
    case app::HostType::Ktbbs: return "0001: " + app::PadRight(code, 8) + " 名前";
    case app::HostType::Rtbbs: return "#001 " + app::PadRight(code, 8) + " 名前";
    case app::HostType::Vs: return "  Mess:    [" + app::PadRight(code, 8) + "] 名前";
    case app::HostType::Nifty: return "＜会議室 ３ パソコン通信全般 ＞ " + code;
    case app::HostType::Mash: return "<" + code + ">";
    case app::HostType::ErikaK: break;
    }
    return {};
}

// Logs of a host whose boards "a/b" and "a_b" share one cut file name: the
// two boards in turn, then the one alone, then the other alone.
inline std::vector<std::vector<std::string>> SharedNameLogs(app::HostType host)
{
    int n = 0;
    const auto log = [&](std::initializer_list<const char*> codes) {
        std::vector<std::string> lines;
        for (const char* code : codes) {
            lines.push_back(BoardLineOf(host, code));
            ++n;
            for (const std::string& line : HostMessage(host, n, {"本文" + std::to_string(n)})) lines.push_back(line);
        }
        return lines;
    };
    std::vector<std::vector<std::string>> logs;
    logs.push_back(log({"a/b", "a_b", "a/b"}));
    logs.push_back(log({"a_b"}));
    logs.push_back(log({"a/b"}));
    return logs;
}

} // namespace copyends
