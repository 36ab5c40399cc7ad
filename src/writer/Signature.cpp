/*
 * Builds the closing lines of a composition from the settings in Shared: the body markers, the
 * signature block with its dated second footer line, and each host's end lines. The plain
 * functions turn copied settings into line lists. The Add* functions read the running program's
 * settings and append those lists, so callers set the order of the sections by the order of their
 * calls. AddSignature also stores the newly aligned dated line in shared.footerLine2 before the
 * block is built from it.
 */
#include "writer/Signature.h"

#include "app/Application.h"
#include "app/DateText.h"
#include "app/Sjis.h"

namespace writer {

SignatureSettings SignatureSettingsOf(const app::Shared& shared)
{
    SignatureSettings s;
    const app::NetSettings& net = shared.netSettings;
    s.text1 = net.signText[0];
    s.text2 = net.signText[1];
    s.text3 = net.signText[2];
    s.text4 = net.signText[3];
    s.footerOn1 = net.footerOn[0];
    s.footerOn2 = net.footerOn[1];
    s.footerOn3 = net.footerOn[2];
    s.align = net.signAlign;
    s.handle = net.handle;
    return s;
}

BodyMarkers BodyMarkersOf(const app::Shared& shared)
{
    return {shared.bodyMark1,    shared.bodyMark2,    shared.bodyMark3,
            shared.bodyMarkOff1, shared.bodyMarkOff2, shared.bodyMarkOff3};
}

std::string DatedFooterLine(const std::string& text2, const std::string& text3, const std::tm& now)
{
    return text2 + " " + app::DateYYMMDD(now) + app::WeekdayMark(now) + " " + app::TimeHHNN(now) + " " + text3;
}

std::optional<std::string> AlignedDatedLine(const SignatureSettings& s, const std::tm& now)
{
    std::string line = DatedFooterLine(s.text2, s.text3, now);
    if (s.align == 0) return line;
    // Any alignment other than 0, 1 or 2 yields nothing, so the caller keeps the footer line it
    // already has.
    if (s.align != 1 && s.align != 2) return std::nullopt;
    const int width = app::SjisLength(line);
    // A line wider than 79 bytes is returned uncut and unpadded. For example, a 59-byte line
    // leaves room 20, so centring adds 10 blanks and right alignment adds 20; a 79-byte line gets
    // none.
    if (width > kFooterColumns) return line;
    const int room = kFooterColumns - width;
    const int blanks = s.align == 1 ? room / 2 : room;
    return std::string(static_cast<std::size_t>(blanks), ' ') + line;
}

std::vector<std::string> SignatureBlock(const SignatureSettings& s, const std::string& footerLine2)
{
    std::vector<std::string> lines;
    if (s.footerOn1 == 1) lines.push_back(s.text1);
    if (s.footerOn2 == 1) lines.push_back(footerLine2);
    // The handle has no switch and is written in every block, even when all three footer lines are
    // off.
    lines.push_back(s.handle);
    if (s.footerOn3 == 1) lines.push_back(s.text4);
    return lines;
}

std::vector<std::string> BodyMarkerLines(const BodyMarkers& m)
{
    std::vector<std::string> lines;
    // Each marker is written only when its switch is 0; any other value drops it.
    if (m.off1 == 0) lines.push_back(m.mark1);
    if (m.off2 == 0) lines.push_back(m.mark2);
    if (m.off3 == 0) lines.push_back(m.mark3);
    return lines;
}

std::vector<std::string> ArticleEndLines(app::HostType host)
{
    using app::HostType;
    switch (host) {
    case HostType::BigModel:
    // BIG-Model and Pidius close an article with the same three lines.
    case HostType::Pidius: return {"^", "Y", ";"};
    case HostType::Ktbbs: return {"//", "S"};
    case HostType::Rtbbs: return {"//", "W|0|Q"};
    case HostType::Vs: return {"/ES"};
    case HostType::Nifty: return {"/POST"};
    case HostType::Mash: return {".", "w"};
    case HostType::ErikaK: return {"..", "   BJ\\"};
    }
    return {};
}

std::vector<std::string> MailEndLines(app::HostType host)
{
    using app::HostType;
    switch (host) {
    case HostType::BigModel:
    case HostType::Pidius: return {"^", "Y"};
    case HostType::ErikaK: return {"..", "   Y"};
    // Hosts without a mail form of their own close a mail exactly as an article.
    default: return ArticleEndLines(host);
    }
}

namespace {

void Add(std::vector<std::string>& composition, const std::vector<std::string>& lines)
{
    composition.insert(composition.end(), lines.begin(), lines.end());
}

} // namespace

void AddBodyMarkers(app::Application& app, std::vector<std::string>& composition)
{
    Add(composition, BodyMarkerLines(BodyMarkersOf(app.shared)));
}

void AddSignature(app::Application& app, std::vector<std::string>& composition)
{
    const SignatureSettings s = SignatureSettingsOf(app.shared);
    // Only a valid alignment overwrites shared.footerLine2. Otherwise the block reuses whatever
    // that field held before, which is not the current time.
    if (std::optional<std::string> line = AlignedDatedLine(s, app.Now())) app.shared.footerLine2 = *line;
    Add(composition, SignatureBlock(s, app.shared.footerLine2));
}

void AddArticleEndLines(app::Application& app, std::vector<std::string>& composition)
{
    Add(composition, ArticleEndLines(app.shared.netSettings.hostType));
}

void AddMailEndLines(app::Application& app, std::vector<std::string>& composition)
{
    Add(composition, MailEndLines(app.shared.netSettings.hostType));
}

} // namespace writer
