#include "app/InterruptedAppends.h"

#include "app/Application.h"

namespace app {
namespace {

std::string Quoted(const std::string& path) { return "「" + path + "」"; }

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
    const std::string what = s.record.what.empty() ? std::string("操作") : s.record.what;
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
        text = "前回の" + what + "は、途中で終わっていました。";
        for (const AppendSettled& a : s.appends) {
            const std::string path = Quoted(a.append.path);
            text += "\n";
            if (!a.error.empty()) text += a.error + "\n" + path + "を追加前の状態に戻せませんでした。";
            else if (a.restored && a.append.before == JournalAppend::kAbsent)
                text += path + "は追加前にはなかったため、削除しました。";
            else if (a.restored) text += path + "を追加前の状態に戻しました。";
            else if (a.found == AppendFound::Untouched) text += path + "は、追加前のままです。";
            else text += path + "は、その後に変更されているため、そのままにしました。内容を確認して下さい。";
        }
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

bool SettleInterruptedAppends(Application& app)
{
    AppendJournal journal = ProgramJournal(app);
    if (!journal.Exists()) return true;
    const JournalSettled settled = journal.Settle(
        [&app](const std::string& path, std::string* error) { return app.platform().MoveToTrash(path, error); });
    if (const std::string text = Report(settled, journal.Path()); !text.empty())
        app.MsgBox(text, ui::kMbExclamation, kGuidanceTitle);
    return settled.cleared;
}

} // namespace app
