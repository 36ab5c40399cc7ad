#pragma once

#include <string>

#include "ui/Cp932.h"

namespace loggen {

// A log being written: CP932 lines, each ended by CR LF.
class LogText {
public:
    void Line(const std::string& utf8)
    {
        bytes_ += ui::cp932::Encode(utf8);
        bytes_ += "\r\n";
    }
    // The text of message i: 20 to 40 lines of mixed full-width and ASCII
    // text, then an empty line.
    void Body(int i)
    {
        static const std::string kText =
            ui::cp932::Encode("　本文の行です。Shift-JIS の全角文字と ASCII が混ざった、よくある長さの一行。");
        const int lines = 20 + i % 21;
        for (int t = 0; t < lines; ++t) {
            bytes_ += kText;
            bytes_ += std::to_string(t);
            bytes_ += "\r\n";
        }
        bytes_ += "\r\n";
    }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// The share of a log's messages that are mail, read first as a host shows
// them at log-in; the board messages follow, 100 to a board.
inline int MailCount(int messages) { return messages / 20; }
inline constexpr int kMessagesPerBoard = 100;

} // namespace loggen
