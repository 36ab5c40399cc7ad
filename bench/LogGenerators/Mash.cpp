// A MASH capture: board lines between prompts, notes and responses of 20
// to 40 lines of text, now and then a mail.
#include <cstdio>

#include "Generators.h"
#include "app/Sjis.h"
#include "ui/Cp932.h"

std::string GenerateMashLog(int messages)
{
    std::string bytes;
    auto line = [&](const std::string& text) { bytes += ui::cp932::Encode(text) + "\r\n"; };
    char buf[128];
    // The notes are counted here; a response reuses the number of the latest note instead of
    // advancing it.
    int note = 0;
    for (int i = 1; i <= messages; ++i) {
        // Each hundred messages open with the main prompt and a board line, starting at board 0.
        if (i % 100 == 1) {
            line("<<MASH>> ﾒｲﾝｺﾏﾝﾄﾞ (? でﾍﾙﾌﾟ) : R");
            line("<ボード" + std::to_string(i / 100) + "-パソコン通信>");
        }
        const std::string id = "ID" + std::to_string(100000 + i % 977);
        const std::string handle = "ハンドル" + std::to_string(i % 977);
        // Every fiftieth message is a mail: Number, From, Date, To and Subject lines take the
        // place of the note's lines.
        if (i % 50 == 0) {
            std::snprintf(buf, sizeof buf, "Number : %5d", i);
            line(buf);
            line("From   : " + app::PadRight(id, 8) + " (" + handle + ")");
            line("Date   : 97/05/19 08:00:00");
            line("To     : MYID0001");
            line("Subject: メールの件名その" + std::to_string(i));
        } else {
            // Responses are the multiples of five that are not multiples of fifty. Messages 1 to 4
            // are notes 1 to 4, so message 5 is a response to note 4.
            const bool response = i % 5 == 0;
            if (!response) ++note;
            std::snprintf(buf, sizeof buf, "Note %5d", note);
            line(buf);
            // A response carries its RESPONSE line where a note carries the 60-dash rule.
            line(response ? "[ RESPONSE: " + std::to_string(note) + " ]" : std::string(60, '-'));
            line("Title: " + std::string(response ? "Re: " : "") + "通信ログの題名その" + std::to_string(i));
            // Only responses whose number is also a multiple of three add a Subject line; message
            // 15 is the first.
            if (response && i % 3 == 0) line("Subject: 追伸");
            std::snprintf(buf, sizeof buf, "Date : 97/05/%02d 21:%02d:%02d", i % 28 + 1, i % 60, i % 60);
            // The date is padded to 48 columns before the ID and handle.
            line(app::PadRight(buf, 48) + id + " (" + handle + ")");
        }
        line("");
        const int textLines = 20 + i % 21;
        for (int t = 0; t < textLines; ++t)
            line("　本文の行です。Shift-JIS の全角文字と ASCII が混ざった、よくある長さの一行。" + std::to_string(t));
        line("");
    }
    // The final prompt, answered with G, follows the last message.
    line("<<MASH>> ﾒｲﾝｺﾏﾝﾄﾞ (? でﾍﾙﾌﾟ) : G");
    return bytes;
}
