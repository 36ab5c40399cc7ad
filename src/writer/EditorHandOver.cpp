#include "writer/EditorHandOver.h"

#include <algorithm>
#include <vector>

#include "app/Application.h"
#include "app/Editor.h"
#include "app/InterruptedAppends.h"
#include "app/KeptFiles.h"
#include "app/TextFile.h"
#include "ui/Cp932.h"
#include "writer/CompositionEvidence.h"
#include "writer/EditorText.h"
#include "writer/KeptCompositions.h"

namespace writer {
namespace {

constexpr const char* kHandOverQuestion =
    "起動したエディターを終了してから操作して下さい。\n\n作成文章を一括アップロード用ファイルに追加しますか？";
constexpr const char* kCompositionKept = "\n作成文章は、そのまま残っています。";
constexpr const char* kUploadFileWhat = "一括アップロード用ファイル";
// The journal's source of a hand-over: whether the composition was read as
// UTF-8.
constexpr const char* kUtf8Source = "UTF8";

std::string UploadFileText(const std::string& path) { return "一括アップロード用ファイル【" + path + "】"; }

// What is said of a composition an editor did not get to show: it goes to
// no upload file now, and waits for the next one of its network.
std::string KeptInCompositionText(const std::optional<CompositionNetwork>& network)
{
    return "作成文章は、一括アップロード用ファイルに追加せず、作成文章ファイルに残しました。\n" + GoesOutText(network);
}

// Appends the composition file to the upload file, journaled, and retires
// it; false with what to tell the user when it could not, mend set when the
// user has to mend the composition in the editor first.
bool AppendComposition(app::Application& app, std::string& problem, bool& mend)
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
    const bool utf8 = SavedAsUtf8(raw, ReadCompositionRecord(CompositionEvidencePath(shared.compositionFile)).lines);
    const std::optional<std::string> bytes = UploadForm(raw, utf8, "作成文章", &refusal);
    if (!bytes) {
        problem =
            refusal + "\n一括アップロード用ファイルに追加できません。\n作成文章ファイル【" + shared.compositionFile +
            "】をエディターで開きます。エディターで直して保存し、エディターを終了してから、次の問いに答えて下さい。";
        mend = true;
        return false;
    }
    UploadFileMark standing;
    if (!RestoreUploadFileEncoding(app, problem, &standing)) return false;

    const std::string& upload = shared.netSettings.uploadFile;
    std::string error;
    app::JournalAppend plan;
    app::AppendJournal journal = app::ProgramJournal(app);
    const auto cannotAppend = [&] {
        problem = UploadFileText(upload) + "に追加できませんでした。\n" + error;
        return false;
    };
    // One pass over the bytes: the checksums of what goes out, of the
    // composition and of the upload file once it is appended.
    app::PlanSums sums{raw, standing.checksum};
    if (!app::PlanAppend(upload, *bytes, plan, &error, &sums)) return cannotAppend();
    // What makes the append again, should it have to be settled: the
    // composition as it stands and how it was read.
    app::JournalRecord record;
    record.kind = app::kHandOverJournal;
    record.what = app::kHandOverWhat;
    record.appends = {plan};
    record.source = {{kUtf8Source, utf8 ? "1" : "0"}};
    record.retire =
        app::JournalRetire{shared.compositionFile, static_cast<std::int64_t>(raw.size()), sums.sourceChecksum};
    if (!journal.Write(record, &error)) return cannotAppend();
    bool pieceLeft = false;
    if (!journal.Append(plan, *bytes, &error, &pieceLeft)) {
        if (!pieceLeft) {
            journal.Remove();
            return cannotAppend();
        }
        // What stands in the upload file (a piece that could not be taken
        // out, or the whole append of a file that could not be closed) is
        // the journal's to prove, at once: appended whole, the composition
        // goes as after any hand-over, and the hand-over is done (what
        // became of a composition that could not go was told with it); else
        // what was found is told, and that it was not added.
        bool whole = false;
        app::FinishAppends(app, journal, raw, &whole);
        if (whole || !app::textfile::FileExists(shared.compositionFile)) return true;
        return cannotAppend();
    }
    // The upload file as the program left it: what stood there, and the
    // bytes that went out after it.
    if (standing.size == std::max<std::int64_t>(plan.before, 0))
        RecordUploadFileState(app, upload, {plan.after, sums.fileAfter});
    // Whole: recorded before the composition goes, so that a crash from
    // here on retires it whatever the terminal makes of the upload file.
    // Should the record fail, the settling finds the append whole all the
    // same.
    journal.WriteWhole(record);
    app::FinishAppends(app, journal, raw);
    return true;
}

} // namespace

std::optional<std::string> UploadBytesOfComposition(std::string_view raw, std::string* refusal,
                                                    const std::vector<WrittenLine>& written)
{
    return UploadForm(raw, SavedAsUtf8(raw, written), "作成文章", refusal);
}

bool RemakeHandOver(const app::JournalRecord& record, const app::EmitAppended& emit)
{
    if (!record.retire || record.source.size() != 1 || record.source[0].size() != 2 ||
        record.source[0][0] != kUtf8Source || record.appends.size() != 1)
        return false;
    std::string raw;
    if (!app::textfile::ReadFileBytes(record.retire->path, raw) ||
        static_cast<std::int64_t>(raw.size()) != record.retire->size || app::Checksum(raw) != record.retire->checksum)
        return false;
    const std::optional<std::string> bytes = UploadForm(raw, record.source[0][1] == "1", "作成文章");
    if (!bytes) return false;
    emit(0, *bytes);
    return true;
}

std::optional<std::string> KeptUploadFileText(const app::Application& app)
{
    const std::string& path = app.shared.netSettings.uploadFile;
    const std::optional<app::KeptFile> kept = app::KeptFilesOf(app.shared).Which(app::TakenAs::UploadFile, path);
    if (!kept) return std::nullopt;
    return kept->Reason(path, UploadFileText(path)) +
           "、使えません。\nネットワークの設定で、アップロード用ファイルを直して下さい。";
}

bool RestoreUploadFileEncoding(app::Application& app, std::string& problem, UploadFileMark* standing)
{
    UploadFileMark unused;
    UploadFileMark& mark = standing ? *standing : unused;
    mark = UploadFileMark{};
    const std::string& path = app.shared.netSettings.uploadFile;
    // Never a file the program keeps (the composition itself, a record, a
    // kept composition, a log a viewer has open): refused before anything is
    // read or written.
    if (const std::optional<std::string> kept = KeptUploadFileText(app)) {
        problem = *kept;
        return false;
    }
    const std::optional<FileIdentity> identity = IdentityOf(path);
    if (!identity) return true;
    const std::optional<UploadFileState> recorded = RecordedUploadFileState(app, path);
    if (recorded && recorded->identity == *identity) {
        mark = recorded->mark;
        return true;
    }
    std::string raw;
    std::string error;
    // The checksum is taken block by block as the file comes in.
    std::uint64_t checksum = app::kChecksumStart;
    if (!app::textfile::ReadFileBytes(path, raw, &error,
                                      [&](std::string_view block) { checksum = app::Checksum(block, checksum); })) {
        problem = UploadFileText(path) + "を読み込めませんでした。\n" + error;
        return false;
    }
    mark = UploadFileMark{static_cast<std::int64_t>(raw.size()), checksum};
    if (recorded && recorded->mark == mark) {
        // As the program left it, touched since or copied: known again
        // without reading it next time.
        RecordUploadFileState(app, path, mark);
        return true;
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
    mark = UploadFileMark{static_cast<std::int64_t>(sjis->size()), app::Checksum(*sjis)};
    RecordUploadFileState(app, path, mark);
    app.MsgBox(UploadFileText(path) + "は、エディターで UTF-8 に変えられていたため、Shift-JIS に戻しました。",
               ui::kMbInformation, app::kGuidanceTitle);
    return true;
}

EditorStart HandToEditor(app::Application& app, const std::vector<std::string>& composition)
{
    app::Shared& shared = app.shared;
    const std::string& path = shared.compositionFile;
    const auto cannotWrite = [&](const std::string& error) {
        app.MsgBox("作成文章ファイル【" + path + "】に書き込めませんでした。\n" + error, ui::kMbExclamation,
                   app::kGuidanceTitle);
        return EditorStart::NoComposition;
    };
    // A composition already appended goes before anything is added to it,
    // and one of another network goes apart.
    if (!app::SettleInterruptedAppends(app) || !GatherComposition(app, true)) return EditorStart::NoComposition;
    std::string bytes;
    std::string error;
    const bool leftover = app::textfile::FileExists(path);
    if (leftover && !app::textfile::ReadFileBytes(path, bytes, &error)) return cannotWrite(error);
    const std::string recordPath = CompositionEvidencePath(path);
    CompositionRecord record = leftover ? ReadCompositionRecord(recordPath) : CompositionRecord{};
    record.network = NetworkInUse(app);
    std::vector<WrittenLine>& written = record.lines;
    // After a leftover an editor saved in UTF-8 the lines go in UTF-8 too,
    // so the file stays in one encoding.
    const bool utf8 = leftover && SavedAsUtf8(bytes, written);
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    for (const std::string& line : composition) {
        const std::string encoded = ui::cp932::Encode(line);
        bytes += utf8 ? line : encoded;
        bytes += "\r\n";
        if (!HasNonAscii(utf8 ? line : encoded)) continue;
        const WrittenLine evidence = utf8 ? WrittenLineOf(encoded, line) : WrittenLineOf(encoded);
        if (std::find(written.begin(), written.end(), evidence) == written.end()) written.push_back(evidence);
    }
    // The record first: a crash before the composition is written leaves
    // lines in it that the file does not hold, which tell nothing. Without
    // it the composition is of unknown network: it is written all the same
    // only where such a one goes with the network in use (one network
    // registered), and with no record of another composition left to speak
    // for it; the hand-over then decides its encoding by the bytes alone.
    if (!WriteCompositionRecord(recordPath, record, &error, app.writeStep)) {
        // Only a file there is a record to speak for another composition:
        // something else in its place (a folder) is left alone.
        const bool stale = app::textfile::FileExists(recordPath) && !RemoveCompositionRecord(recordPath);
        if (stale || !GoesWithNetworkInUse(app, CompositionRecord{})) return cannotWrite(error);
    }
    if (!app::textfile::RewriteBytes(path, bytes, &error, app.writeStep)) return cannotWrite(error);
    // An upload file the hand-over would refuse: no editor is started on a
    // composition that could not go out; it waits in the composition file,
    // as told, for the upload file to be set right.
    if (const std::optional<std::string> kept = KeptUploadFileText(app)) {
        app.MsgBox(*kept + "\n" + KeptInCompositionText(record.network), ui::kMbExclamation, app::kGuidanceTitle);
        return EditorStart::Failed;
    }
    return app::StartEditor(app, path, KeptInCompositionText(record.network)) ? EditorStart::Started
                                                                              : EditorStart::Failed;
}

void HandOverComposition(app::Application& app, EditorStart started)
{
    // An editor that did not start: nothing to ask of it, and nothing goes
    // out; the composition stays as told.
    if (started == EditorStart::Failed) return;
    app::Shared& shared = app.shared;
    const std::string& composition = shared.compositionFile;
    // A composition an interrupted hand-over appended is retired here; one
    // whose append cannot be settled is not offered again, nor one of
    // another network, which is only looked at: moving it apart is the
    // writer's and the activation's, which told any failure already.
    if (!app::SettleInterruptedAppends(app)) return;
    if (app::textfile::FileExists(composition) &&
        !GoesWithNetworkInUse(app, ReadCompositionRecord(CompositionEvidencePath(composition))))
        return;
    // An upload file that is a file the program keeps takes nothing: said
    // before anything is asked, the composition kept.
    if (app::textfile::FileExists(composition)) {
        if (const std::optional<std::string> kept = KeptUploadFileText(app)) {
            app.MsgBox(*kept + kCompositionKept, ui::kMbExclamation, app::kGuidanceTitle);
            return;
        }
    }
    const auto network = [&] { return ReadCompositionRecord(CompositionEvidencePath(composition)).network; };
    bool appendFailed = false;
    while (app::textfile::FileExists(composition)) {
        const int answer = app.MsgBox(kHandOverQuestion, ui::kMbYesNo | ui::kMbQuestion);
        if (answer != ui::kAnswerYes) {
            if (appendFailed) {
                app.MsgBox("作成文章ファイル【" + composition + "】は、ごみ箱へ移さずに残しました。\n" +
                               GoesOutText(network()),
                           ui::kMbInformation, app::kGuidanceTitle);
                return;
            }
            app.MoveToTrash(composition, GoesOutText(network()));
            break;
        }
        std::string problem;
        bool mend = false;
        if (AppendComposition(app, problem, mend)) break;
        appendFailed = true;
        app.MsgBox(problem + kCompositionKept, ui::kMbExclamation, app::kGuidanceTitle);
        if (mend && !app::StartEditor(app, composition, KeptInCompositionText(network()))) return;
    }
    if (!app::textfile::FileExists(composition)) RemoveCompositionRecord(CompositionEvidencePath(composition));
}

void EditUploadFile(app::Application& app)
{
    const std::string& upload = app.shared.netSettings.uploadFile;
    if (const std::optional<std::string> kept = KeptUploadFileText(app)) {
        app.MsgBox(*kept, ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    if (!app::textfile::FileExists(upload)) {
        // A folder, a FIFO or a device is no file to edit: named, and no
        // editor started on it.
        const std::string notFile = app::textfile::NotRegularAt(upload, "をエディターで開けません");
        if (!notFile.empty()) app.MsgBox(notFile, ui::kMbExclamation, app::kGuidanceTitle);
        else app.MsgBox("『アップロードファイル』が見つかりません。", ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    app::StartEditor(app, upload);
}

} // namespace writer
