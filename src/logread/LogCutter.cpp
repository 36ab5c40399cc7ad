#include "logread/LogCutter.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "app/Application.h"
#include "app/HostType.h"
#include "app/MDIForm1.h"
#include "app/TextFile.h"
#include "logread/CutLines.h"
#include "logread/LogParser.h"
#include "logread/LogViewerPort.h"
#include "logread/MessageText.h"
#include "ui/Cp932.h"
#include "ui/ListControl.h"
#include "ui/ProgressPacer.h"

namespace logread {

namespace {

using app::HostType;

void AppendLine(std::string& out, const std::string& utf8)
{
    out += ui::cp932::Encode(utf8);
    out += "\r\n";
}

// Creates the folder when nothing of its name exists; the failure when it
// cannot be had.
std::optional<CutFailure> NeedFolder(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) std::filesystem::create_directory(path, ec);
    if (std::filesystem::is_directory(path)) return std::nullopt;
    return CutFailure{path, ec ? ec.message() : "フォルダではありません。"};
}

// The bytes to append to one cut file.
struct CutFile {
    std::string path;
    std::string bytes;
};

} // namespace

std::string CutFolder(const app::Shared& g) { return g.gAppPath + "LOGCUT/" + g.gNetBase + "/"; }

std::string CutFileName(std::string_view code)
{
    std::string name(code);
    for (char& c : name)
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
    return name + ".LOG";
}

std::optional<CutFailure> CutLog(const app::Shared& g, int count, const std::function<void(int done)>& progress)
{
    count = std::min(count, g.MsgCount());
    for (const std::string& folder : {g.gAppPath + "LOGCUT", CutFolder(g)})
        if (std::optional<CutFailure> failure = NeedFolder(folder)) return failure;

    app::textfile::LineReader reader;
    if (!reader.Open(g.gCurLogPath)) return CutFailure{g.gCurLogPath, reader.error()};
    const HostType host = g.gNet.hostType;
    const CutEndMarks marks(g);
    const std::string folder = CutFolder(g);

    // Each file's messages are collected first, so that each file is
    // written once; the log is read once, in the order of its messages.
    std::vector<CutFile> files;
    std::unordered_map<std::string, std::size_t> fileOf;
    std::optional<CutFailure> failure;
    for (int i = 0; i < count; ++i) {
        const app::Message& message = g.gMessages[static_cast<std::size_t>(i)];
        const std::string code = BoardCode(message.title);
        const auto [it, added] = fileOf.try_emplace(CutFileName(code), files.size());
        if (added) files.push_back({folder + it->first, {}});
        std::string& out = files[it->second].bytes;
        const std::size_t before = out.size();
        // A new file starts with its board; on MASH only a board message
        // names one.
        if (added && !app::textfile::FileExists(files.back().path) &&
            (host != HostType::Mash || message.kind == kBoardResponse)) {
            if (std::optional<std::string> entry = BoardEntryLine(host, code, message.boardName))
                AppendLine(out, *entry);
        }
        for (const std::string& line : ListHeaderLines(host, message.kind, message.title, g.gNet.listHeader))
            AppendLine(out, line);
        std::string error;
        const std::size_t text = out.size();
        if (!CopyMessageText(reader, message.pos, marks, out, &error)) {
            out.resize(before);
            failure = CutFailure{g.gCurLogPath, error};
            break;
        }
        if (host == HostType::Pidius && message.kind == kSoftware) {
            if (std::optional<std::string> list =
                    PidiusSoftwareListLine(message.title, std::string_view(out).substr(text)))
                out.insert(text, ui::cp932::Encode(*list) + "\r\n");
        }
        out += "\r\n"; // an empty line after each message
        if (host == HostType::Pidius) out += "^\r\n";
        if (progress && i % 64 == 63) progress(i + 1);
    }
    reader.Close();

    for (CutFile& file : files) {
        if (file.bytes.empty()) continue;
        std::string error;
        if (!app::textfile::AppendBytes(file.path, file.bytes, &error)) return CutFailure{file.path, error};
        std::string().swap(file.bytes);
    }
    return failure;
}

void LOG_CUT_Click(app::Application& app)
{
    app::Shared& g = app.g;
    LogViewerPort* viewer = LoadedViewer(app);
    // Only a read log is cut; a copy of 絵理香K版 would run to the end of
    // the log for every message (the command is off for it).
    if (!viewer || g.gSearchViewOpen == 1 || g.gNet.hostType == HostType::ErikaK) return;
    const int count = std::min(viewer->TitleList(0).ListCount(), g.MsgCount());

    const int answer =
        app.MsgBox("ログファイルをボード毎に分割します。\n" + CutFolder(g) + "\nのディレクトリー格納します。",
                   ui::kMbYesNo | ui::kMbQuestion, "簡易ログカッター");
    if (answer != ui::kAnswerYes) return;

    app::MDIForm1& mdi = app.main();
    mdi.SetMousePointer(ui::kPointerHourglass);
    mdi.ProgressBar1.SetMin(0);
    mdi.ProgressBar1.SetMax(std::max(count, 1));
    mdi.ProgressBar1.SetValue(0);
    mdi.ProgressBar1.SetVisible(true);
    ui::ProgressPacer pacer(mdi.ProgressBar1, app.platform());
    const std::optional<CutFailure> failure = CutLog(g, count, [&](int done) { pacer.Reached(done); });
    mdi.ProgressBar1.SetVisible(false);
    mdi.ProgressBar1.SetValue(0);
    mdi.SetMousePointer(ui::kPointerDefault);
    if (failure) {
        app.MsgBox("ログの分割を中断しました。\n【" + failure->path + "】を使えません。\n" + failure->error +
                       "\nそれまでに書き込んだファイルはそのまま残っています。",
                   ui::kMbExclamation, "簡易ログカッター");
    }
}

} // namespace logread
