#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/HostType.h"

namespace app {
class Application;
} // namespace app
namespace app {
struct Shared;
} // namespace app

// The tail of every composition: the body markers of a new article or mail,
// the signature block with its dated footer line, and the host's end lines.
// A composition is built as a list of UTF-8 lines and written in one block.
namespace writer {

// The footer of the active network (".NET" keys "SIGN_MOJI1:" to
// "SIGN_MOJI4:", "FUTER1:" to "FUTER3:", "SIGN_SEE:", "Handle:").
struct SignatureSettings {
    std::string text1; // footer line 1
    std::string text2; // before the date in footer line 2
    std::string text3; // after the time in footer line 2
    std::string text4; // footer line 4
    int footerOn1 = 1; // 1 writes line 1, line 2, line 4; any other value leaves it out
    int footerOn2 = 1;
    int footerOn3 = 1;
    int align = 1; // footer line 2: 0 left, 1 centre, 2 right in 79 columns
    std::string handle;
};

SignatureSettings SignatureSettingsOf(const app::Shared& shared);

// The body markers of the settings (registry "ARTIC_M1" to "ARTIC_M3"):
// each written when its "ARTIC" switch is 0.
struct BodyMarkers {
    std::string mark1, mark2, mark3;
    int off1 = 0, off2 = 0, off3 = 0;
};

BodyMarkers BodyMarkersOf(const app::Shared& shared);

// The width footer line 2 is aligned in.
inline constexpr int kFooterColumns = 79;

// text2, blank, "yy/mm/dd", weekday mark, blank, "hh:nn", blank, text3.
std::string DatedFooterLine(const std::string& text2, const std::string& text3, const std::tm& now);
// The dated line aligned as the settings say (CP932 bytes; a line of 80
// bytes or more stays as it is, never cut); nothing for an alignment other
// than 0, 1 or 2, which keeps the line built before.
std::optional<std::string> AlignedDatedLine(const SignatureSettings& s, const std::tm& now);
// Footer line 1, line 2, the handle (always) and line 4, each under its switch.
std::vector<std::string> SignatureBlock(const SignatureSettings& s, const std::string& footerLine2);
std::vector<std::string> BodyMarkerLines(const BodyMarkers& m);
// The lines that close a board write and a mail on the host; none for a
// number outside 0 to 7.
std::vector<std::string> ArticleEndLines(app::HostType host);
std::vector<std::string> MailEndLines(app::HostType host);

// The same on the running program, added to a composition. AddSignature
// builds footer line 2 afresh from the clock (footerLine2) every time.
void AddBodyMarkers(app::Application& app, std::vector<std::string>& composition);
void AddSignature(app::Application& app, std::vector<std::string>& composition);
void AddArticleEndLines(app::Application& app, std::vector<std::string>& composition);
void AddMailEndLines(app::Application& app, std::vector<std::string>& composition);

} // namespace writer
