#include "app/InterruptedAppends.h"

#include <string>
#include <vector>

#include "app/Application.h"

namespace app {
namespace {

std::string Quoted(const std::string& path) { return "「" + path + "」"; }

// The operation of a journal, as the user is told of it.
std::string WhatOf(const JournalSettled& s) { return s.record.what.empty() ? std::string("操作") : s.record.what; }

// What became of a file of an operation that did not finish.
enum class Undone { Failed, Restored, Removed, Untouched, Changed };

Undone UndoneOf(const AppendSettled& a)
{
    if (!a.error.empty()) return Undone::Failed;
    if (a.restored) return a.append.before == JournalAppend::kAbsent ? Undone::Removed : Undone::Restored;
    return a.found == AppendFound::Untouched ? Undone::Untouched : Undone::Changed;
}

// What is said of a file (after its name) or of the files (after
// "次のファイル") that came to that.
const char* Sentence(Undone undone)
{
    switch (undone) {
    case Undone::Failed: return "を追加前の状態に戻せませんでした。";
    case Undone::Restored: return "を追加前の状態に戻しました。";
    case Undone::Removed: return "は追加前にはなかったため、削除しました。";
    case Undone::Untouched: return "は、追加前のままです。";
    case Undone::Changed: return "は、その後に変更されているため、そのままにしました。内容を確認して下さい。";
    }
    return "";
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
        return "\n" + (undone == Undone::Failed ? a.error + "\n" : std::string()) + Quoted(a.append.path) +
               Sentence(undone);
    }
    for (const Undone undone :
         {Undone::Failed, Undone::Restored, Undone::Removed, Undone::Changed, Undone::Untouched}) {
        std::size_t count = 0;
        for (const AppendSettled& a : appends) {
            if (UndoneOf(a) != undone) continue;
            if (count == 0) text += std::string("\n次のファイル") + Sentence(undone);
            // What stopped each is told, however many there are.
            if (++count <= kNamed || undone == Undone::Failed) {
                text += "\n" + Quoted(a.append.path);
                if (undone == Undone::Failed) text += "\n" + a.error;
            }
        }
        if (count > kNamed && undone != Undone::Failed)
            text += "\nほか " + std::to_string(count - kNamed) + " 個のファイルも同じです。";
    }
    return text;
}

// What the user is told of a journal settled; "" when there is nothing to
// tell.
std::string Report(const JournalSettled& s, const std::string& journalPath)
{
    if (s.unreadable)
        return Quoted(journalPath) +
               "が読み取れないため、削除しました。\n前回の操作が途中で終わっていた場合は、関係するファイルの内容を"
               "確認して下さい。";
    if (!s.error.empty() && s.record.appends.empty())
        return Quoted(journalPath) + "を片付けられませんでした。\n" + s.error;
    const std::string what = WhatOf(s);
    std::string text;
    if (s.rolledForward) {
        const std::string retire = s.record.retire ? Quoted(s.record.retire->path) : std::string();
        switch (s.retire) {
        case RetireDone::NotAsked:
        case RetireDone::Trashed:
        case RetireDone::AlreadyGone: break;
        case RetireDone::Deleted:
            text = retire + "をごみ箱へ移動できませんでした。\n" + s.trashError + "\n" + what +
                   "は済んでいるため、削除しました。";
            break;
        case RetireDone::Changed:
            text = what + "は済んでいますが、" + retire +
                   "はその後に変更されているため、そのまま残しました。\n二重にならないよう、内容を確認して下さい。";
            break;
        case RetireDone::Failed:
            text = retire + "をごみ箱へ移動できませんでした。\n" + s.trashError + "\n" + s.error + "\n" + what +
                   "は済んでいます。二重にならないよう、このファイルを削除して下さい。";
            break;
        }
    } else {
        text = "前回の" + what + "は、途中で終わっていました。" + UndoneFiles(s.appends);
        if (s.record.retire) text += "\n" + Quoted(s.record.retire->path) + "は、そのまま残っています。";
    }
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
    std::string folder = app.ProgramFolder();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return AppendJournal(AppendJournal::PathIn(folder), app.writeStep);
}

bool SettleInterruptedAppends(Application& app, std::string* unsettled)
{
    AppendJournal journal = ProgramJournal(app);
    if (!journal.Exists()) return true;
    const JournalSettled settled = journal.Settle(
        [&app](const std::string& path, std::string* error) { return app.platform().MoveToTrash(path, error); });
    if (const std::string text = Report(settled, journal.Path()); !text.empty())
        app.MsgBox(text, ui::kMbExclamation, kGuidanceTitle);
    if (!settled.cleared && unsettled) *unsettled = WhatOf(settled);
    return settled.cleared;
}

} // namespace app
