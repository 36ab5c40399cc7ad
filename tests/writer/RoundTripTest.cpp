// A title written here at the host's limit comes back unchanged: the host
// lists the message with it, the log reader reads that list line into the
// TitleLine, and answering the message cuts the same title again.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "logread/HostLogHarness.h"
#include "support/AppFixture.h"
#include "writer/ArticleLines.h"
#include "writer/ReplyLines.h"
#include "writer/TitleDialogs.h"

namespace {

using Lines = std::vector<std::string>;
using app::HostType;
using writer::ReplyForm;

// The host's log of one message carrying title t.
using LogOf = std::function<Lines(const std::string& t)>;

std::string BigModelInfo(const std::string& t) { return InfoLine("00013", "TARO0001", t); }

// A board response (kind 1) lists its title after the answered number in brackets, which the kind
// 1 cut drops again. The header is picked by kind from the default list, so kind must index into
// it.
Lines BigModelLog(int kind, const std::string& t)
{
    const std::string info = kind == 1 ? BigModelInfo("[00012] " + t) : BigModelInfo(t);
    // The info line sits at index 2, where the test later reads it for the BIG-Model cut.
    return {"\";TEST\"", network::hosts::BigModelDefaultHeaders()[static_cast<std::size_t>(kind)], info, "", "本文"};
}

Lines PidiusLog(const std::string& t)
{
    // The list line has the number, the ID and the handle padded to 16, and then the title with no
    // reply field between them.
    return {";FREE     フリートーク",
            network::hosts::PidiusDefaultHeaders()[0],
            "-----  -------- ---------------- ------------------------------",
            "00001  PID00001 " + app::PadRight("たろう", 16) + " " + t,
            std::string(16, ' ') + "97/05/18 21:30:15",
            "-------< 本文 >-----------------",
            "本文",
            "** 以上 **"};
}

Lines KtbbsLog(const std::string& t)
{
    return {"0001: FREE     フリーボード", "Message No  12 97/05/18 TARO01 たろう",
            "日付: 97/05/18 21:30",        "題名: " + t,
            std::string(40, '-'),          "本文"};
}

Lines RtbbsLog(const std::string& t)
{
    return {"#001 FREE     フリーボード",
            "Read summary #12/30",
            "",
            "Date    : 97/05/18 21:30",
            "From    : TARO01    たろう",
            "To      : ALL",
            "Subject : " + t,
            "",
            "本文",
            "[RET]:"};
}

Lines VsLog(const std::string& t)
{
    // "Mes:    %4d" takes 12 characters plus the terminator, which fits in 16. The number 12 is
    // right-aligned in 4 places.
    char mes[16];
    std::snprintf(mes, sizeof mes, "Mes:    %4d", 12);
    return {"  Mess:    [FREE    ] フリーボード",
            mes + app::PadRight("  97/05/18 21:30", 40) + "TARO01 たろう",
            std::string(48, '-'),
            "Subject     : " + t,
            "",
            "本文"};
}

Lines NiftyLog(const std::string& t)
{
    return {"＜会議室 ３ パソコン通信全般 ＞ FCOMM03", "00012/00034 GAA01234  " + app::PadRight("たろう", 16) + " " + t,
            "     97/05/18 21:30", "本文", "表示終了"};
}

Lines MashLog(const std::string& t)
{
    return {"<PC98>",
            "Note    12",
            std::string(60, '-'),
            "Title: " + t,
            app::PadRight("Date : 97/05/18 21:30:00", 48) + "ABC00012 (たろう)",
            "",
            "本文"};
}

Lines ErikaLog(const std::string& t)
{
    return {"MAIN> B", "(BJ\\PC98) R", "01   12 97/05/18 21:30 ABC00012 (3) " + t, std::string(26, '-'),
            "本文",    "MAIN> G"};
}

using Write = std::function<Lines(const std::string& t)>;

Write NewArticle(HostType host, const std::string& board)
{
    return [host, board](const std::string& t) { return writer::NewMessageCommandLines(host, board, "BJ\\PC98", t); };
}

Write Response(HostType host, int kind, const std::string& board)
{
    return [host, kind, board](const std::string& t) {
        // The answered number is fixed at "00012" and append is off, so ErikaK writes the title
        // line. MASH takes "PC98" as its long name and every other host takes "BJ\\PC98".
        return writer::ResponseCommandLines(host, kind, board, "00012", t, host == HostType::Mash ? "PC98" : "BJ\\PC98",
                                            false);
    };
}

struct Case {
    const char* what;
    HostType host;
    int kind;                  // the message kind the log lists it as
    bool responseManagerBoard; // the limit the dialog held the title to
    Write write;               // the command lines written with title t
    // Examples are ETB for a BIG-Model board response, "SUB:" for NIFTY-Serve and one blank for
    // ErikaK.
    std::string mark;          // what stands before the title in its line
    LogOf log;
};

TEST(RoundTripTest, TitleAtTheLimitComesBackUnchanged)
{
    const Case cases[] = {
        {"BIG-Model new article", HostType::BigModel, 0, true, NewArticle(HostType::BigModel, ";TEST"), "",
         [](auto& t) { return BigModelLog(0, t); }},
        {"BIG-Model article response", HostType::BigModel, 0, false, Response(HostType::BigModel, 0, "TEST"), "",
         [](auto& t) { return BigModelLog(0, t); }},
        {"BIG-Model board response", HostType::BigModel, 1, true, Response(HostType::BigModel, 1, "TEST"), "\x17",
         [](auto& t) { return BigModelLog(1, t); }},
        {"BIG-Model question response", HostType::BigModel, 6, false, Response(HostType::BigModel, 6, "TEST"), "",
         [](auto& t) { return BigModelLog(6, t); }},
        {"ピディウス new article", HostType::Pidius, 0, true, NewArticle(HostType::Pidius, ";FREE"), "", PidiusLog},
        {"ピディウス article response", HostType::Pidius, 0, false, Response(HostType::Pidius, 0, "FREE"), "",
         PidiusLog},
        {"KTBBS new article", HostType::Ktbbs, 1, false, NewArticle(HostType::Ktbbs, "FREE"), "", KtbbsLog},
        {"RTBBS new article", HostType::Rtbbs, 1, false, NewArticle(HostType::Rtbbs, "FREE"), "", RtbbsLog},
        {"RTBBS response", HostType::Rtbbs, 1, false, Response(HostType::Rtbbs, 1, "FREE"), "", RtbbsLog},
        {"ＶＳ new article", HostType::Vs, 1, false, NewArticle(HostType::Vs, "FREE"), "", VsLog},
        {"NIFTY-Serve new article", HostType::Nifty, 1, false, NewArticle(HostType::Nifty, ""), "SUB:", NiftyLog},
        {"MASH new article", HostType::Mash, 1, false, NewArticle(HostType::Mash, "PC98"), "", MashLog},
        {"MASH response", HostType::Mash, 1, false, Response(HostType::Mash, 1, "PC98"), "", MashLog},
        {"絵理香K版 new article", HostType::ErikaK, 1, false, NewArticle(HostType::ErikaK, "01"), " ", ErikaLog},
        {"絵理香K版 response", HostType::ErikaK, 1, false, Response(HostType::ErikaK, 1, "01"), " ", ErikaLog},
    };
    for (const Case& c : cases) {
        // Each "漢" is two bytes, so a limit of 40 bytes gives 20 characters. The assert holds only
        // when maxBytes is even.
        const writer::TitleLimit limit = writer::TitleLimitOf(c.host, c.responseManagerBoard);
        const std::string t = Repeat("漢", limit.maxBytes / 2);
        ASSERT_EQ(app::SjisLength(t), limit.maxBytes);

        // The writer puts the title in a line of its own, unchanged.
        const Lines written = c.write(t);
        // The lines must hold one line that is exactly the mark followed by the title, so the
        // title was neither cut nor padded.
        EXPECT_NE(std::find(written.begin(), written.end(), c.mark + t), written.end()) << c.what;

        // The host lists it; the reader reads it back into the TitleLine.
        app::Shared shared;
        // A fresh Shared gets the Pidius default headers for Pidius and the BIG-Model ones
        // otherwise. These match the header lines that the logs above carry.
        shared.netSettings.listHeader = c.host == HostType::Pidius ? network::hosts::PidiusDefaultHeaders()
                                                                   : network::hosts::BigModelDefaultHeaders();
        const Lines log = c.log(t);
        const hostlog::CollectingSink sink = hostlog::Parse(c.host, log, shared);
        ASSERT_EQ(sink.found.size(), 1u) << c.what;
        // The parsed entry's title field is the TitleLine that the cut reads.
        const std::string& titleLine = sink.found[0].title;
        // Only BIG-Model's cut reads the info line. The other hosts get an empty one, as in the
        // ReplyLinesTest rows.
        const std::string infoLine = c.host == HostType::BigModel ? log[2] : std::string();

        // Answering it cuts the same title, as a response (where the host's
        // response carries one) and on another board.
        for (ReplyForm form : {ReplyForm::Response, ReplyForm::OtherBoard}) {
            // In these Response cuts the title comes out empty, just as in the ReplyLinesTest rows
            // for KTBBS, ＶＳ, NIFTY-Serve and Pidius kind 1. They are checked only on another
            // board.
            const bool untitled = c.host == HostType::Ktbbs || c.host == HostType::Vs || c.host == HostType::Nifty ||
                                  (c.host == HostType::Pidius && c.kind != 0);
            if (form == ReplyForm::Response && untitled) continue;
            const writer::ReplyFields f = writer::ReplyFieldCuts(c.host, c.kind, form, titleLine, infoLine);
            EXPECT_EQ(f.title, t) << c.what << (form == ReplyForm::Response ? " (response)" : " (other board)");
        }
    }
}

} // namespace
