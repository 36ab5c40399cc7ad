/*
 * Guards a question about a file the user named, so that its answer never reaches a file the
 * program keeps. KeptFiles judges the file before the question is asked, and the question names a
 * link's target. The file is judged again after the answer, which then acts only on that same
 * target.
 */
#include "app/UsersFileQuestion.h"

#include "app/Application.h"
#include "app/Shared.h"

namespace app {

std::optional<KeptFiles::Judged> JudgeUsersFile(Application& app, const UsersFile& file)
{
    KeptFiles::Judged judged = KeptFilesOf(app.shared).Judge(file.as, file.name);
    // A set kept means the name is, or leads to, a kept file, so the refusal is shown and nothing
    // is returned.
    if (!judged.kept) return judged;
    app.MsgBox(file.refusal(*judged.kept), ui::kMbExclamation, file.title);
    return std::nullopt;
}

int AskOfUsersFile(Application& app, const UsersFile& file, const KeptFiles::Judged& judged,
                   const std::string& question, int style, const std::string& title, const std::string& yesDoes)
{
    // The extra line is added only for a link whose target differs from the name; a plain file's
    // question goes out as given.
    const std::string target = judged.link && judged.file != file.name
                                   ? "\n\n「" + file.name + "」はリンクです。[はい]で" + yesDoes + "のは、リンク先「" +
                                         judged.file + "」です。"
                                   : std::string();
    return app.MsgBox(question + target, style, title);
}

std::optional<KeptFiles::Judged> JudgeAfterAnswer(Application& app, const UsersFile& file,
                                                  const KeptFiles::Judged& asked)
{
    std::optional<KeptFiles::Judged> now = JudgeUsersFile(app, file);
    // A failed second judgement has already told its refusal and passes through as it is. A
    // matching target returns the fresh judgement.
    if (!now || now->file == asked.file) return now;
    app.MsgBox("「" + file.name + "」の指す先が、問い合わせている間に「" + asked.file + "」から「" + now->file +
                   "」に変わりました。\n答えはどちらのファイルにも使わず、何も変えていません。",
               ui::kMbExclamation, file.title);
    return std::nullopt;
}

void OfferToClear(Application& app, const UsersFile& file, const std::string& question, int style)
{
    const std::optional<KeptFiles::Judged> judged = JudgeUsersFile(app, file);
    if (!judged || AskOfUsersFile(app, file, *judged, question, style, file.title, "ごみ箱へ移す") != ui::kAnswerYes)
        return;
    if (const std::optional<KeptFiles::Judged> now = JudgeAfterAnswer(app, file, *judged))
        app.MoveToTrash(file.name, now->file, {});
}

} // namespace app
