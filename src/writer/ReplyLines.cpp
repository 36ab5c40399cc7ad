/*
 * Cuts the answered message's fields at CP932 byte columns and turns them into the lines of an
 * answer: each host's response command lines, the header line, the greeting and the quoted body.
 * Only ReplyHeadSettingsOf reads program state. The rest take plain values, so a caller cuts the
 * fields first and feeds them into ResponseCommandLines and ResponseHeaderLine.
 */
#include "writer/ReplyLines.h"

#include "app/Shared.h"
#include "app/Sjis.h"
#include "ui/Cp932.h"

namespace writer {
namespace {

// The control character (ETB) before a new title of a BIG-Model response.
constexpr const char* kNewTitleMark = "\x17";

std::string BigModelTitle(int kind, ReplyForm form, std::string_view info)
{
    // Kind 1, and kind 5 only when answered on another board, take the title from column 44; all
    // other cases, such as kind 5 as a Response, take it from 36 to the end.
    const bool fromResponseColumn = kind == 1 || (form == ReplyForm::OtherBoard && kind == 5);
    return app::SjisMid(info, fromResponseColumn ? 44 : 36);
}

} // namespace

ReplyFields ReplyFieldCuts(app::HostType host, int kind, ReplyForm form, std::string_view titleLine,
                           std::string_view firstShownLine)
{
    ReplyFields f;
    using app::HostType;
    if (host == HostType::BigModel) {
        f.number = app::SjisMid(firstShownLine, 1, 5);
        f.title = BigModelTitle(kind, form, firstShownLine);
        f.sender = app::SjisMid(firstShownLine, 26, 8);
        return f;
    }
    // x is the excess of a board field over 8 bytes, and it shifts every later column. For
    // example, a 10-byte board field gives x = 2, so the number is cut from 12 to 16 and the
    // sender from 19 to 26.
    const int x = BoardFieldExcess(titleLine);
    f.number = app::SjisMid(titleLine, 10 + x, 5);
    f.sender = app::SjisMid(titleLine, 17 + x, 8);
    f.loggedHandle = app::TrimBlanks(app::SjisMid(titleLine, 26 + x, 16));
    const bool response = form == ReplyForm::Response;
    // For an RTBBS response, the 4-byte cut from 11 replaces the default 5-byte cut from 10.
    if (response && host == HostType::Rtbbs) f.number = app::SjisMid(titleLine, 11 + x, 4);
    // The blank check uses the cut from 10 above, so the ErikaK fallback to 45 applies only when
    // that cut holds blanks alone.
    if (response && host == HostType::ErikaK && app::TrimBlanks(f.number).empty())
        f.number = app::SjisMid(titleLine, 45 + x, 5);

    // The Pidius tests come first, so a Pidius response gets an empty title through its own
    // branch, and the KTBBS, VS and NIFTY-Serve clear never sees Pidius.
    if (host == HostType::Pidius && kind == 0) f.title = app::SjisMid(titleLine, 43 + x);
    else if (host == HostType::Pidius) f.title = response ? std::string() : app::SjisMid(titleLine, 51 + x);
    else if (response && (host == HostType::Ktbbs || host == HostType::Vs || host == HostType::Nifty)) f.title.clear();
    else f.title = app::SjisMid(titleLine, 51 + x);
    return f;
}

std::string BoardCodeOf(std::string_view titleLine)
{
    std::string code;
    std::size_t i = 0;
    // NextCodePoint moves next past one whole CP932 character, so a double-byte character counts
    // once and is copied whole. For example, two double-byte characters and then a blank give a
    // 4-byte code. Stopping at the blank copies no part of it.
    for (int taken = 0; taken < 8 && i < titleLine.size(); ++taken) {
        std::size_t next = i;
        if (ui::cp932::NextCodePoint(titleLine, next) == U' ') break;
        code.append(titleLine.substr(i, next - i));
        i = next;
    }
    return code;
}

std::vector<std::string> ResponseCommandLines(app::HostType host, int kind, const std::string& board,
                                              const std::string& number, const std::string& title,
                                              const std::string& boardName, bool erikaAppend)
{
    using app::HostType;
    switch (host) {
    case HostType::BigModel:
        if (kind == 0) return {";" + board, "W", title};
        if (kind == 6) return {";" + board, "R", number, ".", title};
        // Every kind other than 0 and 6 puts the title after the ETB mark on the fourth line.
        return {";" + board, "R", number, kNewTitleMark + title};
    case HostType::Pidius:
        if (kind == 0) return {";" + board, "W", title};
        return {";" + board, "R", number, "Z"};
    case HostType::Ktbbs: return {"ER;" + board + ";" + number + ";Y"};
    case HostType::Rtbbs: return {"B" + board + "|R|" + number, title, "Y"};
    case HostType::Vs: return {"DR;" + board + ";" + number + ";Y"};
    case HostType::Nifty: return {"RE " + number};
    case HostType::Mash: return {"post " + boardName + " -b" + number, title};
    case HostType::ErikaK:
        // The append form carries the number and a "Y" line; the other carries the title after one
        // blank. Both end with an empty line.
        if (erikaAppend) return {"   " + boardName, "   BW " + board + " " + number, "Y", ""};
        return {"   " + boardName, "   BW " + board, " " + title, ""};
    }
    // A HostType value outside the listed cases gives no command lines.
    return {};
}

ReplyHeadSettings ReplyHeadSettingsOf(const app::Shared& shared)
{
    return {shared.replyHead1,     shared.replyHead2,          shared.replyHead3,     shared.replyHead4,
            shared.replyHeadBoard, shared.replyHeadHideNumber, shared.replyHeadHideId};
}

std::string ResponseHeaderLine(const ReplyHeadSettings& s, app::HostType host, const std::string& boardKey,
                               const std::string& boardName, const std::string& number, const std::string& sender,
                               const std::string& handle)
{
    std::string line = s.head1;
    // Any board setting other than 0 or 1 adds neither the key nor the name.
    if (s.board == 0) line += boardKey;
    else if (s.board == 1) line += boardName;
    line += s.head2;
    if (s.noHide == 0) line += number;
    line += s.head3;
    // On ErikaK the ID and handle are written whatever idHide holds; both are trimmed before the
    // brackets go around the handle.
    if (s.idHide == 0 || host == app::HostType::ErikaK)
        line += app::TrimBlanks(sender) + "(" + app::TrimBlanks(handle) + ")";
    line += s.head4;
    return line;
}

std::optional<std::string> GreetingLine(int coprSel, const std::string& sender, const std::string& handle,
                                        const std::string& honorific, const std::string& quoteMark)
{
    switch (coprSel) {
    // Only the ID is trimmed; in cases 1 and 2 the handle goes in exactly as passed.
    case 0: return app::TrimBlanks(sender) + honorific + quoteMark;
    case 1: return handle + honorific + quoteMark;
    case 2: return handle + "[" + app::TrimBlanks(sender) + "]" + honorific + quoteMark;
    default: return std::nullopt;
    }
}

std::vector<std::string> QuotedBody(std::string_view shownText, const std::string& quoteMark, int trimQuoted)
{
    std::vector<std::string> lines;
    auto quote = [&](std::string_view line) {
        lines.push_back(quoteMark + (trimQuoted != 0 ? app::LTrimBlanks(line) : std::string(line)));
    };
    // Each CR LF, lone CR or lone LF ends one line. For example, "a\r\nb\r\n" with mark ">" gives
    // ">a", ">b", ">" and then "".
    std::size_t start = 0;
    for (std::size_t i = 0; i < shownText.size(); ++i) {
        if (shownText[i] != '\r' && shownText[i] != '\n') continue;
        quote(shownText.substr(start, i - start));
        if (shownText[i] == '\r' && i + 1 < shownText.size() && shownText[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // The rest, and the empty line after the text's own last line end.
    quote(shownText.substr(start));
    lines.emplace_back();
    return lines;
}

std::string_view FirstLineOf(std::string_view shownText)
{
    // When there is no CR or LF, find_first_of returns npos and the whole text is taken; an empty
    // text gives an empty line.
    return shownText.substr(0, shownText.find_first_of("\r\n"));
}

} // namespace writer
