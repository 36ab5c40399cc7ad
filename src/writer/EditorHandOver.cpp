#include "writer/EditorHandOver.h"

#include <vector>

#include "app/Application.h"
#include "app/Editor.h"
#include "app/InterruptedAppends.h"
#include "app/TextFile.h"
#include "ui/Cp932.h"
#include "writer/EditorText.h"

namespace writer {
namespace {

constexpr const char* kHandOverQuestion =
    "起動したエディターを終了してから操作して下さい。\n\n作成文章を一括アップロード用ファイルに追加しますか？";
constexpr const char* kCompositionKept = "\n作成文章は、そのまま残っています。";
// The hand-over as its journal names it to the user.
constexpr const char* kHandOverWhat = "作成文章の一括アップロード用ファイルへの追加";
constexpr const char* kUploadFileWhat = "一括アップロード用ファイル";

std::string UploadFileText(const std::string& path) { return "一括アップロード用ファイル【" + path + "】"; }

// Appends the composition file to the upload file, journaled, and retires
// it; false with what to tell the user when it could not.
bool AppendComposition(app::Application& app, std::string& problem)
{
    const app::Shared& shared = app.shared;
    // The journal left may be another operation's (a log cut).
    std::string unsettled;
    if (!app::SettleInterruptedAppends(app, &unsettled)) {
        problem = "前回の" + unsettled + "の後始末が済んでいないため、追加できません。";
        return false;
    }
    std::string raw;
    if (!app::textfile::ReadFileBytes(shared.compositionFile, raw)) {
        problem = "作成文章ファイル【" + shared.compositionFile + "】を読み込めませんでした。";
        return false;
    }
    std::string refusal;
    const std::optional<std::string> bytes = UploadBytesOfComposition(raw, &refusal, shared.writtenCompositionLines);
    if (!bytes) {
        problem = refusal + "\n一括アップロード用ファイルに追加できません。エディターで直して下さい。";
        return false;
    }
    if (!RestoreUploadFileEncoding(app, problem)) return false;

    const std::string& upload = shared.netSettings.uploadFile;
    std::string error;
    app::JournalAppend plan;
    app::AppendJournal journal = app::ProgramJournal(app);
    if (!app::PlanAppend(upload, *bytes, plan, &error)) {
        problem = UploadFileText(upload) + "に追加できませんでした。\n" + error;
        return false;
    }
    const app::JournalRecord record{
        kHandOverWhat,
        {plan},
        app::JournalRetire{shared.compositionFile, static_cast<std::int64_t>(raw.size()), app::Checksum(raw)}};
    if (!journal.Write(record, &error)) {
        problem = UploadFileText(upload) + "に追加できませんでした。\n" + error;
        return false;
    }
    if (!journal.Append(plan, &error)) {
        journal.Remove();
        problem = UploadFileText(upload) + "に追加できませんでした。\n" + error;
        return false;
    }
    // Done: the composition goes, then the journal.
    app::SettleInterruptedAppends(app);
    return true;
}

} // namespace

std::optional<std::string> UploadBytesOfComposition(std::string_view raw, std::string* refusal,
                                                    const std::vector<std::string>& programLines)
{
    return UploadForm(raw, SavedAsUtf8(raw, programLines), "作成文章", refusal);
}

bool RestoreUploadFileEncoding(app::Application& app, std::string& problem)
{
    const std::string& path = app.shared.netSettings.uploadFile;
    if (!app::textfile::FileExists(path)) return true;
    std::string raw;
    std::string error;
    if (!app::textfile::ReadFileBytes(path, raw, &error)) {
        problem = UploadFileText(path) + "を読み込めませんでした。\n" + error;
        return false;
    }
    if (!SavedAsUtf8(raw)) return true;
    std::string refusal;
    std::optional<std::string> sjis = UploadForm(raw, true, kUploadFileWhat, &refusal);
    if (!sjis) {
        problem = UploadFileText(path) + "は、エディターで UTF-8 に変えられています。\n" + refusal +
                  "\nShift-JIS に戻せません。エディターで直して下さい。";
        return false;
    }
    // A byte-order mark alone is an empty file.
    if (raw.size() == 3) sjis->clear();
    if (!app::textfile::RewriteBytes(path, *sjis, &error, app.writeStep)) {
        problem = UploadFileText(path) + "を Shift-JIS に戻せませんでした。\n" + error;
        return false;
    }
    app.MsgBox(UploadFileText(path) + "は、エディターで UTF-8 に変えられていたため、Shift-JIS に戻しました。",
               ui::kMbInformation, app::kGuidanceTitle);
    return true;
}

bool HandToEditor(app::Application& app, const std::vector<std::string>& composition)
{
    app::Shared& shared = app.shared;
    const std::string& path = shared.compositionFile;
    const auto cannotWrite = [&](const std::string& error) {
        app.MsgBox("作成文章ファイル【" + path + "】に書き込めませんでした。\n" + error, ui::kMbExclamation,
                   app::kGuidanceTitle);
        return false;
    };
    // A composition already appended goes before anything is added to it.
    if (!app::SettleInterruptedAppends(app)) return false;
    std::string bytes;
    std::string error;
    const bool leftover = app::textfile::FileExists(path);
    if (leftover && !app::textfile::ReadFileBytes(path, bytes, &error)) return cannotWrite(error);
    if (!leftover) shared.writtenCompositionLines.clear();
    // After a leftover an editor saved in UTF-8 the lines go in UTF-8 too,
    // so the file stays in one encoding.
    const bool utf8 = leftover && SavedAsUtf8(bytes, shared.writtenCompositionLines);
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    std::vector<std::string> written;
    for (const std::string& line : composition) {
        const std::string encoded = utf8 ? line : ui::cp932::Encode(line);
        bytes += encoded;
        bytes += "\r\n";
        if (!utf8 && HasNonAscii(encoded)) written.push_back(encoded);
    }
    if (!app::textfile::RewriteBytes(path, bytes, &error, app.writeStep)) return cannotWrite(error);
    shared.writtenCompositionLines.insert(shared.writtenCompositionLines.end(), written.begin(), written.end());
    return app::StartEditor(app, path);
}

void HandOverComposition(app::Application& app)
{
    app::Shared& shared = app.shared;
    const std::string& composition = shared.compositionFile;
    // A composition an interrupted hand-over appended is retired here; one
    // whose append cannot be settled is not offered again.
    if (!app::SettleInterruptedAppends(app)) return;
    bool appendFailed = false;
    while (app::textfile::FileExists(composition)) {
        const int answer = app.MsgBox(kHandOverQuestion, ui::kMbYesNo | ui::kMbQuestion);
        if (answer != ui::kAnswerYes) {
            if (appendFailed) {
                app.MsgBox("作成文章ファイル【" + composition +
                               "】は、ごみ箱へ移さずに残しました。\n次に一括アップロード用ファイルへ追加する時に、"
                               "一緒に追加されます。",
                           ui::kMbInformation, app::kGuidanceTitle);
                return;
            }
            app.MoveToTrash(composition);
            break;
        }
        std::string problem;
        if (AppendComposition(app, problem)) break;
        appendFailed = true;
        app.MsgBox(problem + kCompositionKept, ui::kMbExclamation, app::kGuidanceTitle);
    }
    if (!app::textfile::FileExists(composition)) shared.writtenCompositionLines.clear();
}

void EditUploadFile(app::Application& app)
{
    if (!app::textfile::FileExists(app.shared.netSettings.uploadFile)) {
        app.MsgBox("『アップロードファイル』が見つかりません。", ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    app::StartEditor(app, app.shared.netSettings.uploadFile);
}

} // namespace writer
