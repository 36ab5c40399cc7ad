#include "logread/LogCutter.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "app/Application.h"
#include "app/HostType.h"
#include "app/InterruptedAppends.h"
#include "app/KeptFiles.h"
#include "app/MainWindow.h"
#include "app/TextFile.h"
#include "logread/CopyJournal.h"
#include "logread/CutLines.h"
#include "logread/LogParser.h"
#include "logread/LogViewerPort.h"
#include "logread/MessageText.h"
#include "ui/ListControl.h"
#include "ui/ProgressPacer.h"

namespace logread {

namespace {

using app::HostType;

// Creates the folder when nothing of its name exists; the failure when it
// cannot be had.
std::optional<CutFailure> NeedFolder(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) std::filesystem::create_directory(path, ec);
    if (std::filesystem::is_directory(path)) return std::nullopt;
    return CutFailure{path, ec ? ec.message() : "フォルダではありません。"};
}

CutFailure FilesFailure(const MessageFiles& files) { return CutFailure{files.failedPath(), files.error()}; }

// Copies every message of the plan from the log into its file.
std::optional<CutFailure> CutMessages(const app::Shared& shared, CutPlan& plan, app::textfile::LineReader& reader,
                                      const std::function<void(int done)>& progress)
{
    CopyEnds ends(shared, shared.logPath);
    MessageFiles& files = plan.files;
    // The log is read once, in the order of its messages.
    for (std::size_t i = 0; i < plan.items.size(); ++i) {
        const CopyItem& item = plan.items[i];
        if (item.lead == CopyLead::WithTheFirst) continue; // in the copy before
        std::string error;
        if (!WriteMessageAsLog(reader, shared, ends, item, files.Begin(item.file), &error)) {
            if (files.failed()) return FilesFailure(files);
            // The log fails: the whole messages before go out all the same.
            if (!files.Finish()) return FilesFailure(files);
            return CutFailure{shared.logPath, error};
        }
        if (!files.End()) return FilesFailure(files);
        if (progress && i % 64 == 63) progress(static_cast<int>(i) + 1);
    }
    reader.Close();
    if (!files.Finish()) return FilesFailure(files);
    return std::nullopt;
}

} // namespace

std::string CutFolder(const app::Shared& shared) { return shared.programFolder + "LOGCUT/" + shared.netBaseName + "/"; }

std::string CutFileName(std::string_view code)
{
    std::string name(code);
    for (char& c : name)
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
    return name + ".LOG";
}

CutPlan PlanCut(const app::Shared& shared, int count)
{
    CutPlan plan;
    count = std::max(0, std::min(count, shared.MessageCount()));
    plan.fileOf.reserve(static_cast<std::size_t>(count));
    plan.items.reserve(static_cast<std::size_t>(count));
    const std::string folder = CutFolder(shared);
    // Per file, the board code it is on where that is known: a file that
    // holds messages is on the code of its name, unless another code can
    // have that name ("_" stands for a character a name cannot hold, as in
    // "a/b" and "a_b"); a new or empty file is on none.
    struct FileBoard {
        std::optional<std::string> code;
        bool sharedName = false;
    };
    std::vector<FileBoard> boardOf;
    std::unordered_map<std::string, std::size_t> fileOf;
    // Each copy stops where the next message the reader found begins. The
    // board entry line goes before a message whose board the file is not
    // on (on MASH only a board message names one), and after a copy that
    // leaves the reader on another board.
    const std::vector<std::int64_t> stops = CopyStops(shared.messages);
    // The files that hold a copy of the pass under way: its first message's,
    // and those of its later messages of other boards.
    std::vector<std::size_t> passFiles;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const app::Message& message = shared.messages[at];
        // A message recorded in the pass of the one before goes out in its
        // copy, in its file. One of another board's file is copied alone
        // into its own too, as a mark of it alone is written; that copy
        // holds the rest of the pass, so a later one of that file goes out
        // in it.
        const bool after = RecordedAfterAnother(shared.messages, at);
        if (!after) passFiles.clear();
        std::string code = BoardCode(message.title);
        std::string name = CutFileName(code);
        if (after) {
            const auto made = fileOf.find(name);
            if (made != fileOf.end() &&
                std::find(passFiles.begin(), passFiles.end(), made->second) != passFiles.end()) {
                plan.fileOf.push_back(made->second);
                plan.items.push_back({made->second, &message, stops[at], false, false});
                plan.items.back().lead = CopyLead::WithTheFirst;
                continue;
            }
        }
        const auto [it, added] = fileOf.try_emplace(std::move(name), plan.files.Count());
        if (added) {
            const std::size_t file = plan.files.Add(folder + it->first);
            const bool sharedName = it->first.find('_') != std::string::npos;
            const bool known = plan.files.LengthBefore(file) > 0 && !sharedName;
            boardOf.push_back({known ? std::optional<std::string>(code) : std::nullopt, sharedName});
        }
        const std::size_t file = it->second;
        plan.fileOf.push_back(file);
        FileBoard& board = boardOf[file];
        const bool names = shared.netSettings.hostType != HostType::Mash || message.kind == kBoardResponse;
        // A file of a name no other code has is on no other board once on one.
        const bool entryLine = names && (!board.code || (board.sharedName && *board.code != code));
        if (entryLine) board.code = std::move(code);
        plan.items.push_back({file, &message, stops[at], entryLine, true});
        passFiles.push_back(file);
        if (after) {
            plan.items.back().lead = CopyLead::Alone;
            continue;
        }
        if (PassRecordsMore(shared.messages, at)) {
            plan.items.back().lead = CopyLead::PassWithMore;
            plan.items.back().alsoShown = LaterInPass(shared.messages, at);
        }
    }
    return plan;
}

std::optional<CutFailure> CutLog(const app::Shared& shared, int count, const std::function<void(int done)>& progress,
                                 app::AppendJournal* journal)
{
    for (const std::string& folder : {shared.programFolder + "LOGCUT", CutFolder(shared)})
        if (std::optional<CutFailure> failure = NeedFolder(folder)) return failure;
    CutPlan plan = PlanCut(shared, count);
    // Every file is known to take the cut before the first write: none is
    // a file the program keeps (the log being cut among them), and each
    // that stands is a regular file it can read.
    app::KeptFiles kept = app::KeptFilesOf(shared);
    kept.AlsoKeep(shared.logPath);
    kept.CutInto(CutFolder(shared));
    if (!plan.files.Refuse(kept, app::TakenAs::CutFile)) {
        CutFailure failure = FilesFailure(plan.files);
        failure.beforeAnyWrite = true;
        return failure;
    }

    app::textfile::LineReader reader(app::textfile::LineReader::kDefaultBlockSize, app::textfile::kLogLineBytes);
    if (!reader.Open(shared.logPath)) return CutFailure{shared.logPath, reader.error()};
    std::string error;
    if (journal && !plan.files.WriteJournal(*journal, app::kLogCutJournal, app::kLogCutWhat,
                                            CopySourceLines(shared, shared.logPath, plan.items), &error))
        return CutFailure{journal->Path(), error};
    std::optional<CutFailure> failure = CutMessages(shared, plan, reader, progress);
    if (!plan.files.RemoveJournal(&error) && !failure) failure = CutFailure{journal->Path(), error};
    return failure;
}

void CutReadLog(app::Application& app)
{
    app::Shared& shared = app.shared;
    LogViewerPort* viewer = LoadedViewer(app);
    // Only a read log is cut; a copy of 絵理香K版 would run to the end of
    // the log for every message (the command is off for it).
    if (!viewer || shared.searchViewerOpen == 1 || shared.netSettings.hostType == HostType::ErikaK) return;
    const int count = std::min(viewer->TitleList(0).ListCount(), shared.MessageCount());

    const int answer =
        app.MsgBox("ログファイルをボード毎に分割します。\n" + CutFolder(shared) + "\nのディレクトリー格納します。",
                   ui::kMbYesNo | ui::kMbQuestion, "簡易ログカッター");
    if (answer != ui::kAnswerYes) return;
    // What an interrupted operation left is undone first: a cut killed
    // halfway leaves no piece of a message for this one to follow.
    std::string unsettled;
    if (!app::SettleInterruptedAppends(app, &unsettled)) {
        app.MsgBox("前回の" + unsettled + "の後始末が済んでいないため、ログを分割できません。", ui::kMbExclamation,
                   "簡易ログカッター");
        return;
    }

    app::MainWindow& mainWindow = app.main();
    mainWindow.SetMousePointer(ui::kPointerHourglass);
    mainWindow.progressBar.SetMin(0);
    mainWindow.progressBar.SetMax(std::max(count, 1));
    mainWindow.progressBar.SetValue(0);
    mainWindow.progressBar.SetVisible(true);
    ui::ProgressPacer pacer(mainWindow.progressBar, app.platform());
    const auto reached = [&](int done) { pacer.Reached(done); };
    app::AppendJournal journal = app::ProgramJournal(app);
    const std::optional<CutFailure> failure = CutLog(shared, count, reached, &journal);
    mainWindow.progressBar.SetVisible(false);
    mainWindow.progressBar.SetValue(0);
    mainWindow.SetMousePointer(ui::kPointerDefault);
    if (failure && failure->beforeAnyWrite) {
        app.MsgBox("ログを分割できません。\n【" + failure->path + "】を使えません。\n" + failure->error +
                       "\nどのファイルにも書き込んでいません。",
                   ui::kMbExclamation, "簡易ログカッター");
    } else if (failure) {
        app.MsgBox("ログの分割を中断しました。\n【" + failure->path + "】を使えません。\n" + failure->error +
                       "\nそれまでに書き込んだファイルはそのまま残っています。",
                   ui::kMbExclamation, "簡易ログカッター");
    }
}

} // namespace logread
