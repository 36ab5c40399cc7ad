#include "viewer/MarkFile.h"

#include "app/Application.h"
#include "app/TextFile.h"
#include "logread/CutLines.h"
#include "logread/LogParser.h"
#include "ui/Cp932.h"
#include "viewer/MessageViewer.h"

namespace viewer {

using app::HostType;

std::string MarkFilePath(const app::Shared& g)
{
    std::string folder = g.gNet.logDir.empty() ? g.gAppPath : g.gNet.logDir;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + "TOMAL97.MRK";
}

std::vector<std::string> MarkBlock(HostType host, int kind, const std::string& titleLine, const std::string& boardName,
                                   const std::array<std::string, 8>& listHeaders, std::string_view text)
{
    std::vector<std::string> lines;
    const bool personal = kind == logread::kMail || kind == logread::kTelegram;
    if (host == HostType::BigModel || !personal) {
        if (auto entry = logread::BoardEntryLine(host, logread::BoardCode(titleLine), boardName))
            lines.push_back(std::move(*entry));
    }
    for (std::string& line : logread::ListHeaderLines(host, kind, titleLine, listHeaders))
        lines.push_back(std::move(line));
    // The text ends with its line end: written as a line, an empty line follows.
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        lines.push_back(ui::cp932::Decode(text.substr(0, end)));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    lines.emplace_back();
    if (host == HostType::Pidius) lines.emplace_back("^");
    return lines;
}

void MessageViewer::Command6_Click()
{
    const app::Shared& g = app_.g;
    const auto host = g.gNet.hostType;
    if (host == app::HostType::ErikaK) {
        app_.MsgBox("現在のﾊﾞｰｼﾞｮﾝでは、絵理香Ｋ版のログファイルは、【マーク】出来ません。", ui::kMbInformation,
                    app::kGuidanceTitle);
        return;
    }
    if (g.gViewMode < 0 || g.gViewMode > 2) return;
    // The message the selected entry shows.
    const int k = SelectedMessage(g.gViewMode);
    if (k < 0 || k >= g.MsgCount()) return;
    const auto i = static_cast<std::size_t>(k);

    SetMousePointer(ui::kPointerHourglass);
    std::string text;
    std::string error;
    if (!logread::ReadMessageText(LogOf(k), g.gMessages[i].pos, logread::CutEndMarks(g), text, &error)) {
        SetMousePointer(ui::kPointerDefault);
        app_.MsgBox("【マーク】できませんでした。\nログファイル【" + LogOf(k) + "】を読み込めませんでした。\n" + error,
                    ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    const std::string path = MarkFilePath(g);
    const bool written = app::textfile::AppendTextBlock(
        path,
        MarkBlock(host, g.gMessages[i].kind, g.gMessages[i].title, g.gMessages[i].boardName, g.gNet.listHeader, text),
        &error);
    SetMousePointer(ui::kPointerDefault);
    if (!written) {
        app_.MsgBox("【マーク】できませんでした。\nマークファイル【" + path + "】に書き込めませんでした。\n" + error,
                    ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    app_.MsgBox("【マーク】しました。", ui::kMbInformation, app::kGuidanceTitle);
}

} // namespace viewer
