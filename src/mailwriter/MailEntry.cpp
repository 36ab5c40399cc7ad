/*
 * Builds the lines of a mail entry and appends them to the compose file. The host's mail command
 * lines come first, then a broadcast list when there is more than one recipient, then the
 * greeting, body, signature and end lines, in that order. Each host has its own command form. For
 * NIFTY-Serve an "INT" address list gets a check note when the entry's reply kind is kMailKind.
 */
#include "mailwriter/MailEntry.h"

#include <algorithm>

#include "app/Sjis.h"
#include "app/TextFile.h"

namespace mailwriter {
namespace {

constexpr const char* kBroadcastOpening = "--< 同報ﾒｰﾙ宛先ﾘｽﾄ >--------------------------------------";
// The rule of dashes that closes the broadcast list.
constexpr int kRuleBytes = 58;
// Each ID is padded with blanks to 10 CP932 bytes, with at least one blank after it.
constexpr int kColumnBytes = 10;
constexpr std::size_t kIdsPerRow = 6;
constexpr const char* kInternetCheck = "< internetの送り先IDを確認して >";

std::string Joined(const std::vector<std::string>& ids, const char* separator)
{
    std::string out;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) out += separator;
        out += ids[i];
    }
    return out;
}

// The recipient lines of BIG-Model and ピディウス: ID, "Y", and when asked
// for, "Y" before another recipient or "N" after the last.
void AddRecipientLines(std::vector<std::string>& lines, const std::vector<std::string>& ids, bool withFollow)
{
    // Example: IDs A and B with withFollow give A, Y, Y, B, Y, N; without it A, Y, B, Y.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        lines.push_back(ids[i]);
        lines.emplace_back("Y");
        if (withFollow) lines.emplace_back(i + 1 < ids.size() ? "Y" : "N");
    }
}

} // namespace

std::vector<std::string> MailCommandLines(app::HostType host, const std::vector<std::string>& recipients,
                                          const std::string& title, int groupMail, bool internetForm)
{
    // Hosts that take one recipient use the first; with none it is empty.
    const std::string first = recipients.empty() ? std::string() : recipients.front();
    std::vector<std::string> lines;
    switch (host) {
    case app::HostType::BigModel:
        lines = {"M", "W"};
        // The follow answers are added only when groupMail is 1.
        AddRecipientLines(lines, recipients, groupMail == 1);
        lines.push_back(title);
        break;
    case app::HostType::Pidius:
        lines = {"M", "W"};
        AddRecipientLines(lines, recipients, true);
        lines.emplace_back("1");
        lines.push_back(title);
        break;
    // Example: recipients A and B give "EM;A;B;0".
    case app::HostType::Ktbbs: lines = {"EM;" + Joined(recipients, ";") + ";0", title, "Y"}; break;
    case app::HostType::Rtbbs: lines = {"ME|" + first, title, "Y"}; break;
    case app::HostType::Vs: lines = {"DM;" + Joined(recipients, ";") + ";0", title, "Y"}; break;
    case app::HostType::Nifty: {
        const std::string list = Joined(recipients, ",");
        // "INT" is ASCII: its three bytes are the list's first three characters.
        if (internetForm && list.compare(0, 3, "INT") == 0) lines.push_back("TO:INET:" + list + kInternetCheck);
        else lines.push_back("TO:" + list);
        lines.push_back("SUB:" + title);
        break;
    }
    case app::HostType::Mash: lines = {"postm " + first, title}; break;
    // ErikaK's form ends with an empty line after the blank-led title.
    case app::HostType::ErikaK: lines = {"   MW " + first, " " + title, ""}; break;
    }
    return lines;
}

std::vector<std::string> BroadcastList(const std::vector<std::string>& recipients)
{
    std::vector<std::string> lines{kBroadcastOpening};
    // Six IDs go on each row; a last short row holds the rest.
    for (std::size_t row = 0; row < recipients.size(); row += kIdsPerRow) {
        std::string line;
        for (std::size_t i = row; i < std::min(row + kIdsPerRow, recipients.size()); ++i) {
            // Example: an 8-byte ID gets 2 blanks; a 12-byte ID still gets 1.
            const int pad = std::max(1, kColumnBytes - app::SjisLength(recipients[i]));
            line += recipients[i] + std::string(static_cast<std::size_t>(pad), ' ');
        }
        lines.push_back(std::move(line));
    }
    lines.emplace_back(static_cast<std::size_t>(kRuleBytes), '-');
    return lines;
}

std::vector<std::string> QuotedLines(const std::vector<std::string>& lines, const std::string& quoteMark,
                                     int trimQuoted)
{
    std::vector<std::string> quoted;
    quoted.reserve(lines.size() + 1);
    for (const std::string& line : lines)
        quoted.push_back(quoteMark + (trimQuoted != 0 ? app::LTrimBlanks(line) : line));
    // One empty line follows the quote, so the reserve counts lines plus one.
    quoted.emplace_back();
    return quoted;
}

std::vector<std::string> MailEntry::Lines() const
{
    const bool internetForm = replyKind == kMailKind;
    std::vector<std::string> lines = MailCommandLines(host, recipients, title, groupMail, internetForm);
    // A single recipient gets no broadcast list.
    if (recipients.size() > 1)
        for (std::string& line : BroadcastList(recipients)) lines.push_back(std::move(line));
    if (greeting) lines.push_back(*greeting);
    lines.insert(lines.end(), body.begin(), body.end());
    lines.insert(lines.end(), signature.begin(), signature.end());
    lines.insert(lines.end(), endLines.begin(), endLines.end());
    return lines;
}

bool AppendMailEntry(const std::string& composeFile, const MailEntry& entry, std::string* error)
{
    // The whole entry is appended as one block; failure is reported through the return value and
    // the error text.
    return app::textfile::AppendTextBlock(composeFile, entry.Lines(), error);
}

} // namespace mailwriter
