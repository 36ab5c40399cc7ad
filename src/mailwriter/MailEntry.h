#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/HostType.h"

// One mail as the mail writers put it into the composition file: a script
// in the batch-upload mail syntax of the network's host program. The
// composition file is appended to the upload file by the editor hand-over,
// so the entry must read there as the host expects it.
namespace mailwriter {

// The lines that open a mail on a host: the mail command with the
// recipients, the title line and what the host wants after it.
//   BIG-Model    "M" / "W" / per ID: ID, "Y", and with broadcast mail on
//                "Y" (another follows) or "N" (the last) / title
//   ピディウス   "M" / "W" / per ID: ID, "Y", "Y" or "N" / "1" / title
//   KTBBS        "EM;" ID ";" ID ... ";0" / title / "Y"
//   RTBBS        "ME|" ID / title / "Y"
//   ＶＳ         "DM;" ID ";" ID ... ";0" / title / "Y"
//   NIFTY-Serve  "TO:" IDs joined by "," / "SUB:" title; in the internet
//                form, for a list starting "INT", "TO:INET:" list
//                "< internetの送り先IDを確認して >"
//   MASH         "postm " ID / title
//   絵理香K版    "   MW " ID / " " title / ""
// RTBBS, MASH and 絵理香K版 take one recipient: only the first is written.
std::vector<std::string> MailCommandLines(app::HostType host, const std::vector<std::string>& recipients,
                                          const std::string& title, int groupMail, bool internetForm);

// The broadcast list of a mail to several recipients: an opening rule, the
// IDs six to a row in columns of 10 bytes (an ID of 10 bytes or more is
// followed by one blank), and a closing rule of 58 hyphens.
std::vector<std::string> BroadcastList(const std::vector<std::string>& recipients);

// The quoted text of a reply from the lines of the answered text: each line
// after the quote mark (without its leading blanks when trimQuoted is not
// 0), then one empty line.
std::vector<std::string> QuotedLines(const std::vector<std::string>& lines, const std::string& quoteMark,
                                     int trimQuoted);

// The message kind of a mail answered by mail.
inline constexpr int kMailKind = 2;

// What one mail entry is made of.
struct MailEntry {
    app::HostType host = app::HostType::BigModel;
    std::vector<std::string> recipients; // at least one, in the recipient dialog's order
    std::string title;
    // The kind of the answered message; nothing for a new mail. Only a
    // reply to a mail takes the NIFTY-Serve internet form.
    std::optional<int> replyKind;
    int groupMail = 0;                   // the network's broadcast-mail switch (1: on)
    std::optional<std::string> greeting; // replies: the greeting line
    std::vector<std::string> body;       // the quoted text, or the body markers of a new mail
    std::vector<std::string> signature;
    std::vector<std::string> endLines;

    // The command lines, the broadcast list when there is more than one
    // recipient, the greeting, the body, the signature and the end lines.
    std::vector<std::string> Lines() const;
};

// Adds the entry's lines to the composition file in one write; a failure
// leaves the file as it was and gives the reason.
bool AppendMailEntry(const std::string& composeFile, const MailEntry& entry, std::string* error = nullptr);

} // namespace mailwriter
