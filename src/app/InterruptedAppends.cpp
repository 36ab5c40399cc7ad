#include "app/InterruptedAppends.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/KeptFiles.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& path) { return "「" + path + "」"; }

// The operation of a journal, as the user is told of it: what its kind
// does, whatever the record says; an operation of a kind this program does
// not know as recorded.
std::string WhatOf(const JournalRecord& r)
{
    if (r.kind == kHandOverJournal) return kHandOverWhat;
    if (r.kind == kLogCutJournal) return kLogCutWhat;
    if (r.kind == kMarkJournal) return kMarkWhat;
    return r.what.empty() ? std::string("操作") : r.what;
}

// Whether the record is a hand-over's: the only kind that appends a
// composition, retires its file and is recorded whole.
bool HandOverOf(const JournalRecord& r) { return r.kind == kHandOverJournal && r.retire.has_value(); }

// The networks whose files an operation may have appended to: every
// registered one, and the one in force.
std::vector<NetSettings> Networks(Application& app)
{
    std::vector<NetSettings> networks;
    if (app.hooks.registeredNetworks) networks = app.hooks.registeredNetworks();
    if (app.shared.netActive == 1) networks.push_back(app.shared.netSettings);
    return networks;
}

// The program folder, ending in "/".
std::string ProgramFolderOf(const Application& app) { return textfile::FolderPath(app.ProgramFolder()); }

// A name of a file or a folder that is neither empty, "." nor "..".
bool PlainName(const fs::path& name) { return !name.empty() && name != "." && name != ".."; }

bool HasDotDot(const fs::path& path)
{
    return std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// Whether two names lead to the same file: the same name in the same
// folder, the folders compared where the system takes them (through links
// and ".."). Two names of folders that are not there lead to the same file
// only as the same text.
bool SameFile(const std::string& a, const std::string& b)
{
    if (a == b) return true;
    const fs::path pa(a);
    const fs::path pb(b);
    if (!PlainName(pa.filename()) || pa.filename() != pb.filename()) return false;
    std::error_code ea;
    std::error_code eb;
    const fs::path folderA = fs::canonical(pa.has_parent_path() ? pa.parent_path() : fs::path("."), ea);
    const fs::path folderB = fs::canonical(pb.has_parent_path() ? pb.parent_path() : fs::path("."), eb);
    return !ea && !eb && folderA == folderB;
}

// A file of the cut folder: "LOGCUT/<network>/<file>" of the program folder,
// its folder leading there (through no link or ".." that leads elsewhere).
bool InCutFolder(const std::string& programFolder, const std::string& path)
{
    const fs::path file(path);
    const fs::path network = file.parent_path().filename();
    if (!PlainName(file.filename()) || !PlainName(network)) return false;
    const fs::path cut(programFolder + "LOGCUT");
    std::error_code ec;
    const fs::path realFolder = fs::canonical(file.parent_path(), ec);
    if (ec) {
        // A folder that is not there holds nothing to act on: the name as
        // the program writes it is one of the cut folder's.
        return !HasDotDot(file) && file.lexically_normal().parent_path() == cut.lexically_normal() / network;
    }
    const fs::path realCut = fs::canonical(cut, ec);
    return !ec && realFolder == realCut / network;
}

// ---- What the user is told.

// The operation that did not finish, told at the next start or at once.
std::string NotFinished(const JournalRecord& r, bool interrupted)
{
    return interrupted ? "前回の" + WhatOf(r) + "は、途中で終わっていました。" : WhatOf(r) + "は、途中で終わりました。";
}

// What a journal set aside says of a hand-over it records whole: the
// composition went out, and where.
std::string WholeHandOverOf(const JournalRecord& r)
{
    if (!r.whole || !HandOverOf(r) || r.appends.empty()) return "";
    return "\nこの記録によれば、作成文章ファイル【" + r.retire->path + "】は、一括アップロード用ファイル【" +
           r.appends.front().path + "】に追加済みです。二重にならないよう、内容を確認して下さい。";
}

// What became of a file of an operation that did not finish.
enum class Undone { Failed, Restored, Removed, Untouched, Changed, Unproven, NotOurs, Elsewhere, Record };

Undone UndoneOf(const AppendSettled& a)
{
    if (!a.error.empty()) return Undone::Failed;
    if (a.restored) return a.append.before == JournalAppend::kAbsent ? Undone::Removed : Undone::Restored;
    switch (a.found) {
    case AppendFound::Untouched: return Undone::Untouched;
    case AppendFound::Unproven: return Undone::Unproven;
    case AppendFound::NotOurs: return Undone::NotOurs;
    case AppendFound::Elsewhere: return Undone::Elsewhere;
    case AppendFound::Record: return Undone::Record;
    default: return Undone::Changed;
    }
}

// What is said of a file (after its name) or of the files (after
// "次のファイル") that came to that.
const char* Sentence(Undone undone)
{
    switch (undone) {
    case Undone::Failed:
        return "を追加前の状態に戻せませんでした。途中まで書き込んだ部分が残っています。次に起動した時に、もう一度"
               "戻してみます。";
    case Undone::Restored: return "を追加前の状態に戻しました。";
    case Undone::Removed: return "は追加前にはなかったため、削除しました。";
    case Undone::Untouched: return "は、追加前のままです。";
    case Undone::Changed: return "は、その後に変更されているため、そのままにしました。内容を確認して下さい。";
    case Undone::Unproven: return "は、書き込んだ内容を確かめられないため、そのままにしました。内容を確認して下さい。";
    case Undone::NotOurs: return "は、このプログラムが書き込むファイルではないため、何もしていません。";
    case Undone::Elsewhere:
        return "は、追加した時とは別のファイルを指しているため、何もしていません。追加した時のファイルの内容を確認して"
               "下"
               "さい。";
    case Undone::Record:
        return "は、このプログラムが使うファイルか、開いているログを指しているため、何もしていません。";
    }
    return "";
}

// Whether the name reached the file through a link (its own, or a
// folder's on its way): "..", "." and a doubled "/" lead nowhere else.
bool ThroughALink(const std::string& name, const std::string& file)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(name, ec);
    return !ec && absolute.lexically_normal() != fs::path(file).lexically_normal();
}

// A file of an operation as it is named: one whose name leads elsewhere now
// with the file the append reached, one reached through a link with the
// file acted on.
std::string NameOf(const AppendSettled& a)
{
    if (a.found == AppendFound::Elsewhere)
        return Quoted(a.append.path) + "（追加した時のファイル【" + a.append.reached + "】）";
    if (!a.file.empty() && ThroughALink(a.append.path, a.file))
        return Quoted(a.append.path) + "（リンク先【" + a.file + "】）";
    return Quoted(a.append.path);
}

// The lines that tell what became of each file of an operation that did not
// finish: a line for a file; for several (a log cut appends to a file per
// board) a line per outcome with the files under it, each outcome naming
// at most kNamed of them.
std::string UndoneFiles(const std::vector<AppendSettled>& appends)
{
    constexpr std::size_t kNamed = 8;
    std::string text;
    if (appends.size() == 1) {
        const AppendSettled& a = appends.front();
        const Undone undone = UndoneOf(a);
        return "\n" + (undone == Undone::Failed ? a.error + "\n" : std::string()) + NameOf(a) + Sentence(undone);
    }
    for (const Undone undone : {Undone::Failed, Undone::Restored, Undone::Removed, Undone::Changed, Undone::Unproven,
                                Undone::Elsewhere, Undone::Record, Undone::NotOurs, Undone::Untouched}) {
        std::size_t count = 0;
        for (const AppendSettled& a : appends) {
            if (UndoneOf(a) != undone) continue;
            if (count == 0) text += std::string("\n次のファイル") + Sentence(undone);
            // What stopped each is told, however many there are.
            if (++count <= kNamed || undone == Undone::Failed) {
                text += "\n" + NameOf(a);
                if (undone == Undone::Failed) text += "\n" + a.error;
            }
        }
        if (count > kNamed && undone != Undone::Failed)
            text += "\nほか " + std::to_string(count - kNamed) + " 個のファイルも同じです。";
    }
    return text;
}

// Why a hand-over that did not finish cannot be told appended or not.
std::string UnknownBecause(const AppendSettled& a)
{
    switch (a.found) {
    case AppendFound::NotOurs: return "登録されたネットワークのアップロード用ファイルではないため、何もしていません";
    case AppendFound::Unproven: return "追加した内容を確かめる作成文章ファイルが、その後に変更されています";
    case AppendFound::Elsewhere:
        return "アップロード用ファイルが、追加した時のファイル【" + a.append.reached +
               "】とは別のファイルを指しているため、何もしていません";
    case AppendFound::Record:
        return "アップロード用ファイルが、このプログラムが使うファイル【" + a.file +
               "】を指しているため、何もしていません";
    case AppendFound::Untouched:
    case AppendFound::Partial: return "追加の後に送信されて、消されたか空にされた場合と区別できません";
    default: return "その後にファイルが変更されています";
    }
}

// A hand-over settled: whether it completed, was undone, or cannot be told.
std::string HandOverReport(const JournalSettled& s, bool interrupted)
{
    const JournalRetire& retire = *s.record.retire;
    const std::string composition = "作成文章ファイル【" + retire.path + "】";
    const std::string upload = s.appends.empty() ? std::string() : s.appends.front().append.path;
    if (s.rolledForward) {
        std::string text =
            interrupted
                ? composition + "は、アップロード用ファイルに追加済みです。\nアップロード用ファイル：【" + upload + "】"
                : std::string();
        const std::string add = text.empty() ? "" : "\n";
        switch (s.retire) {
        case RetireDone::NotAsked:
        case RetireDone::AlreadyGone: break;
        case RetireDone::Trashed:
            if (interrupted) text += "\n作成文章ファイルは、ごみ箱へ移しました。";
            break;
        case RetireDone::Deleted:
            text += add + composition + "をごみ箱へ移動できませんでした。\n" + s.trashError +
                    "\n追加は済んでいるため、削除しました。";
            break;
        case RetireDone::NotOurs:
            text += add + Quoted(retire.path) + "は、このプログラムの作成文章ファイルではないため、何もしていません。";
            break;
        case RetireDone::Changed:
            text += add + "追加は済んでいますが、" + composition +
                    "はその後に変更されているため、そのまま残しました。\n二重にならないよう、内容を確認して下さい。";
            break;
        case RetireDone::Failed:
            text += add + composition + "をごみ箱へ移動できませんでした。\n" + s.trashError + "\n" + s.error +
                    "\n追加は済んでいます。二重にならないよう、このファイルを削除して下さい。";
            break;
        }
        return text;
    }
    const std::string head = NotFinished(s.record, interrupted);
    const std::string kept =
        textfile::FileExists(retire.path) ? "\n" + Quoted(retire.path) + "は、そのまま残っています。"
        : textfile::Exists(retire.path) ? "\n" + Quoted(retire.path) + "は、通常のファイルではありません。"
                                        : "\n" + Quoted(retire.path) + "はありません。";
    if (s.appends.size() != 1) return head + UndoneFiles(s.appends) + kept;
    const AppendSettled& a = s.appends.front();
    const Undone undone = UndoneOf(a);
    // Only an upload file proved as it was before, or truncated, tells that
    // nothing was added.
    const bool known = undone == Undone::Failed || undone == Undone::Restored || undone == Undone::Removed ||
                       (undone == Undone::Untouched && a.append.before > 0);
    if (known) return head + UndoneFiles(s.appends) + kept;
    return head + "\n" + composition + "が、一括アップロード用ファイル【" + upload +
           "】に追加されたかどうか確かめられません（" + UnknownBecause(a) + "）。" + kept +
           "\n二重にならないよう、内容を確認して下さい。";
}

// What the user is told of a journal settled; "" when there is nothing to
// tell.
std::string Report(const JournalSettled& s, const std::string& journalPath, bool interrupted)
{
    if (s.damaged || s.foreign) {
        if (s.setAside.empty())
            return Quoted(journalPath) +
                   (s.damaged ? "が壊れていて読み取れません。\n" : "を片付けられませんでした。\n") + s.error +
                   WholeHandOverOf(s.salvaged);
        if (s.foreign)
            return Quoted(journalPath) + "は、別のデータフォルダ【" + s.salvaged.folder +
                   "】のために書かれたものなので、何もせずに" + Quoted(s.setAside) + "へ移しました。" +
                   WholeHandOverOf(s.salvaged);
        std::string text = Quoted(journalPath) + "が壊れていて読み取れないため、" + Quoted(s.setAside) +
                           "へ移しました。\n前回の" + WhatOf(s.salvaged) + "が途中で終わっているかもしれません。";
        if (s.salvaged.appends.empty() && !s.salvaged.retire) return text + "関係するファイルの内容を確認して下さい。";
        text += "次のファイルの内容を確認して下さい。";
        for (const JournalAppend& a : s.salvaged.appends) text += "\n" + Quoted(a.path);
        if (s.salvaged.retire) text += "\n" + Quoted(s.salvaged.retire->path);
        return text;
    }
    if (!s.error.empty() && s.record.appends.empty())
        return Quoted(journalPath) + "を片付けられませんでした。\n" + s.error;
    std::string text = HandOverOf(s.record) ? HandOverReport(s, interrupted)
                                            : NotFinished(s.record, interrupted) + UndoneFiles(s.appends);
    // A journal that stays for no reason told above: its removal failed.
    bool told = s.retire == RetireDone::Failed;
    for (const AppendSettled& a : s.appends) told = told || !a.error.empty();
    if (!s.cleared && !told)
        text += (text.empty() ? "" : "\n") + Quoted(journalPath) + "を片付けられませんでした。\n" + s.error;
    return text;
}

} // namespace

AppendJournal ProgramJournal(Application& app)
{
    return AppendJournal(AppendJournal::PathIn(ProgramFolderOf(app)), app.writeStep, app.journalSystem);
}

bool MayTouch(Application& app, std::string_view kind, const std::string& path)
{
    const std::string folder = ProgramFolderOf(app);
    if (kind == kLogCutJournal) return InCutFolder(folder, path);
    if (kind != kHandOverJournal && kind != kMarkJournal) return false;
    for (const NetSettings& network : Networks(app)) {
        const std::string ours = kind == kHandOverJournal ? network.uploadFile : MarkFilePathOf(folder, network);
        if (!ours.empty() && SameFile(ours, path)) return true;
    }
    return false;
}

bool MayRetire(Application& app, std::string_view kind, const std::string& path)
{
    return kind == kHandOverJournal && SameFile(CompositionFileIn(ProgramFolderOf(app)), path);
}

SettleContext SettleContextOf(Application& app)
{
    SettleContext context;
    context.trash = [&app](const std::string& path, std::string* error) {
        return app.platform().MoveToTrash(path, error);
    };
    context.mayTouch = [&app](const JournalRecord& record, const std::string& path) {
        return MayTouch(app, record.kind, path);
    };
    // The files the program keeps, resolved once for the settling: the
    // program folder's, the logs its viewers have open, and the log a cut or
    // a mark read.
    auto kept = std::make_shared<std::optional<KeptFiles>>();
    context.kept = [&app, kept](const JournalRecord& record, const std::string& name, const std::string& file,
                                const FileId& identity, std::uint64_t links) -> std::optional<std::string> {
        if (!*kept) {
            kept->emplace(ProgramFolderOf(app), OpenLogs(app.shared));
            if (!record.source.empty() && record.source[0].size() == 2 && record.source[0][0] == kLogSource)
                (*kept)->AlsoKeep(record.source[0][1]);
        }
        const TakenAs as = record.kind == kHandOverJournal ? TakenAs::UploadFile
                           : record.kind == kMarkJournal   ? TakenAs::MarkFile
                                                           : TakenAs::CutFile;
        const std::optional<KeptFile> found = (*kept)->Which(as, name, file, identity, links);
        if (!found) return std::nullopt;
        return found->path;
    };
    context.mayRetire = [&app](const JournalRecord& record, const std::string& path) {
        return MayRetire(app, record.kind, path);
    };
    context.regenerate = [&app](const JournalRecord& record, const EmitAppended& emit) {
        const auto source = app.hooks.journalSources.find(record.kind);
        return source != app.hooks.journalSources.end() && source->second && source->second(record, emit);
    };
    return context;
}

bool SettleInterruptedAppends(Application& app, std::string* unsettled, bool* named)
{
    AppendJournal journal = ProgramJournal(app);
    if (!journal.Exists()) return true;
    const JournalSettled settled = journal.Settle(SettleContextOf(app));
    if (const std::string text = Report(settled, journal.Path(), true); !text.empty())
        app.MsgBox(text, ui::kMbExclamation, kGuidanceTitle);
    if (named) *named = settled.record.retire.has_value() || settled.salvaged.retire.has_value();
    if (!settled.cleared && unsettled) *unsettled = WhatOf(settled.record);
    return settled.cleared;
}

bool FinishAppends(Application& app, AppendJournal& journal, std::string_view retiring, bool* whole)
{
    SettleContext context = SettleContextOf(app);
    context.retiring = retiring;
    const JournalSettled settled = journal.Settle(context);
    if (whole) *whole = settled.rolledForward;
    if (const std::string text = Report(settled, journal.Path(), false); !text.empty())
        app.MsgBox(text, ui::kMbExclamation, kGuidanceTitle);
    return settled.cleared;
}

} // namespace app
