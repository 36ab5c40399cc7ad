#include "viewer/MarkFile.h"

#include "app/Application.h"
#include "app/InterruptedAppends.h"
#include "app/KeptFiles.h"
#include "app/TextFile.h"
#include "logread/CopyJournal.h"
#include "logread/CutLines.h"
#include "logread/LogParser.h"
#include "logread/MessageFiles.h"
#include "viewer/MessageViewer.h"

namespace viewer {

using app::HostType;

std::string MarkFilePath(const app::Shared& shared)
{
    return app::MarkFilePathOf(shared.programFolder, shared.netSettings);
}

namespace {

// Each block names its board, but for mail and telegrams of hosts other
// than BIG-Model.
bool MarkEntryLine(const app::Shared& shared, const app::Message& message)
{
    const bool personal = message.kind == logread::kMail || message.kind == logread::kTelegram;
    return shared.netSettings.hostType == HostType::BigModel || !personal;
}

// Copies the message of the item into the mark file, up to its stop at the
// latest.
std::optional<MarkFailure> CopyMessage(const app::Shared& shared, const logread::CopyItem& item,
                                       const std::string& logPath, app::textfile::LineReader& reader,
                                       logread::MessageFiles& files)
{
    std::string error;
    logread::CopyEnds ends(shared, logPath);
    if (!logread::WriteMessageAsLog(reader, shared, ends, item, files.Begin(item.file), &error)) {
        // A log that fails takes what was written of the block out again.
        if (!files.failed() && files.Drop()) return MarkFailure{false, logPath, error};
        return MarkFailure{true, files.failedPath(), files.error()};
    }
    if (!files.End() || !files.Finish()) return MarkFailure{true, files.failedPath(), files.error()};
    return std::nullopt;
}

} // namespace

std::optional<MarkFailure> MarkMessage(const app::Shared& shared, int k, const std::string& logPath,
                                       app::AppendJournal* journal)
{
    app::Message message = shared.messages[static_cast<std::size_t>(k)];
    // The copy stops where the next message of its log begins; the table of
    // a search holds its hits alone, so for a hit the log is read again.
    const auto at = static_cast<std::size_t>(k);
    std::int64_t stopAt = logread::CopyStops(shared.messages)[at];
    // A message recorded after another in one pass is marked alone; the
    // first of a pass holds the others, whose lines its own begin.
    bool after = logread::RecordedAfterAnother(shared.messages, at);
    std::vector<std::int64_t> later = logread::LaterInPass(shared.messages, at);
    if (!message.srcFile.empty()) {
        logread::PassPlace place = logread::PlaceInLog(shared, logPath, message);
        if (place.next != 0 && (stopAt == 0 || place.next < stopAt)) stopAt = place.next;
        after = after || place.after;
        if (place.later.size() > later.size()) later = std::move(place.later);
        if (message.passStart <= 0) message.passStart = place.passStart;
    }
    app::textfile::LineReader reader(16 * 1024, app::textfile::kLogLineBytes);
    if (!reader.Open(logPath)) return MarkFailure{false, logPath, reader.error()};
    logread::MessageFiles files;
    logread::CopyItem item{files.Add(MarkFilePath(shared)), &message, stopAt, MarkEntryLine(shared, message)};
    logread::LeadOnItsOwn(item, after, std::move(later));
    // Never a file the program keeps: the log read and any log a viewer
    // has open among them.
    app::KeptFiles kept = app::KeptFilesOf(shared);
    kept.AlsoKeep(logPath);
    if (!files.Refuse(kept, app::TakenAs::MarkFile)) return MarkFailure{true, files.failedPath(), files.error()};
    std::string error;
    const std::vector<logread::CopyItem> items{item};
    if (journal && !files.WriteJournal(*journal, app::kMarkJournal, app::kMarkWhat,
                                       logread::CopySourceLines(shared, logPath, items), &error))
        return MarkFailure{true, journal->Path(), error};
    std::optional<MarkFailure> failure = CopyMessage(shared, item, logPath, reader, files);
    if (!files.RemoveJournal(&error) && !failure) failure = MarkFailure{true, journal->Path(), error};
    return failure;
}

void MessageViewer::MarkSelectedMessage()
{
    const app::Shared& shared = app_.shared;
    const auto host = shared.netSettings.hostType;
    if (host == app::HostType::ErikaK) {
        app_.MsgBox("現在のﾊﾞｰｼﾞｮﾝでは、絵理香Ｋ版のログファイルは、【マーク】出来ません。", ui::kMbInformation,
                    app::kGuidanceTitle);
        return;
    }
    if (shared.displayOrder < 0 || shared.displayOrder > 2) return;
    // The message the selected entry shows.
    const int k = SelectedMessage(shared.displayOrder);
    if (k < 0 || k >= shared.MessageCount()) return;

    // A mark killed halfway is undone before this one follows it.
    std::string unsettled;
    if (!app::SettleInterruptedAppends(app_, &unsettled)) {
        app_.MsgBox("前回の" + unsettled + "の後始末が済んでいないため、【マーク】できません。", ui::kMbExclamation,
                    app::kGuidanceTitle);
        return;
    }
    SetMousePointer(ui::kPointerHourglass);
    app::AppendJournal journal = app::ProgramJournal(app_);
    const std::optional<MarkFailure> failure = MarkMessage(shared, k, LogOf(k), &journal);
    SetMousePointer(ui::kPointerDefault);
    if (failure && !failure->markFile) {
        app_.MsgBox("【マーク】できませんでした。\nログファイル【" + failure->path + "】を読み込めませんでした。\n" +
                        failure->error,
                    ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    if (failure && failure->path != MarkFilePath(shared)) {
        // The journal of the mark: its error names it.
        app_.MsgBox("【マーク】できませんでした。\n" + failure->error, ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    if (failure) {
        app_.MsgBox("【マーク】できませんでした。\nマークファイル【" + failure->path + "】に書き込めませんでした。\n" +
                        failure->error,
                    ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    app_.MsgBox("【マーク】しました。", ui::kMbInformation, app::kGuidanceTitle);
}

} // namespace viewer
