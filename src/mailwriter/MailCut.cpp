/*
 * Takes the title and author ID that a mail reply needs from the answered message, with the
 * columns chosen by host and message kind. BIG-Model messages, and kinds from 5 up on any host,
 * are cut from the first shown line. Other hosts are cut from the TitleLine, where every column is
 * shifted by the board field's excess over 8 bytes.
 */
#include "mailwriter/MailCut.h"

#include "app/Sjis.h"
#include "writer/ReplyLines.h"

namespace mailwriter {
namespace {

using app::HostType;

// Message kinds.
constexpr int kBoardArticle = 0;
constexpr int kBoardResponse = 1;
constexpr int kMail = 2;
constexpr int kTelegram = 3;
constexpr int kSoftware = 4;
constexpr int kSoftwareResponse = 5;

// This relies on the enum order: every host valued from Pidius to Vs logs telegrams and software
// messages in the same layout.
bool TelegramHost(HostType host) { return host >= HostType::Pidius && host <= HostType::Vs; }

} // namespace

std::string BigModelAuthor(std::string_view headerLine)
{
    // A blank never stands inside a double-byte character, so the cut may
    // look for it in the decoded text.
    const std::string rest = app::SjisMid(headerLine, 26);
    // Without a blank, find gives npos and the whole rest is the author.
    return rest.substr(0, rest.find(' '));
}

MailCut CutTitleAndAuthor(HostType host, int kind, std::string_view titleLine, std::string_view firstLine,
                          std::string_view secondLine)
{
    // kSoftwareResponse and every higher kind take this branch on any host.
    if (host == HostType::BigModel || kind >= kSoftwareResponse) {
        const bool responseColumn = kind == kBoardResponse || kind == kSoftwareResponse;
        return {app::SjisMid(firstLine, responseColumn ? 44 : 36), BigModelAuthor(firstLine)};
    }
    // Example: a 10-byte board field gives x 2, so the author is bytes 19-26 and the title starts
    // at byte 53.
    const int x = writer::BoardFieldExcess(titleLine);
    const std::string author = app::TrimBlanks(app::SjisMid(titleLine, 17 + x, 8));
    const std::string fromTitleColumn = app::SjisMid(titleLine, 51 + x);
    switch (kind) {
    case kMail:
    case kBoardResponse: return {fromTitleColumn, author};
    case kBoardArticle:
        if (host == HostType::Pidius) return {app::SjisMid(titleLine, 43 + x), author};
        break;
    case kTelegram:
        if (TelegramHost(host)) return {app::SjisMid(firstLine, 7), author};
        break;
    case kSoftware:
        if (TelegramHost(host)) return {app::SjisMid(secondLine, 6), author};
        if (host == HostType::Nifty) return {fromTitleColumn, author};
        break;
    default: break;
    }
    // A kind the host does not log, or one not handled for that host, leaves both title and author
    // empty.
    return {};
}

} // namespace mailwriter
