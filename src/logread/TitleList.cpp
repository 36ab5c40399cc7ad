/*
 * Writes the titles that the loaded viewer lists for the current display order to the network's
 * title-list file, then opens that list in the editor. The path is first judged against the files
 * the program keeps. If the file exists, the user chooses between replacing it, with the old copy
 * going to the trash first, and appending to it. The file is judged again after the answer, and
 * the file then judged is the one written. The hourglass pointer is set after the first judgement,
 * and every return after that point restores the default pointer.
 */
#include "logread/TitleList.h"

#include <vector>

#include "app/Application.h"
#include "app/Editor.h"
#include "app/KeptFiles.h"
#include "app/MainWindow.h"
#include "app/TextFile.h"
#include "app/UsersFileQuestion.h"
#include "logread/LogChooser.h"
#include "logread/LogViewerPort.h"
#include "ui/ListControl.h"

namespace logread {

std::string TitleListPath(const app::Application& app)
{
    return ResolveLogPath(app.shared.netSettings.logDir, kTitleListFile);
}

void WriteTitleList(app::Application& app)
{
    const app::Shared& shared = app.shared;
    LogViewerPort* viewer = LoadedViewer(app);
    // No viewer, or a display order outside 0-2 (the three title lists), means nothing is asked or
    // written.
    if (!viewer || shared.displayOrder < 0 || shared.displayOrder > 2) return;
    const ui::ComboBox& list = viewer->TitleList(shared.displayOrder);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.ListCount()));
    // The lines are copied as the list holds them, one per title.
    for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));

    app::MainWindow& mainWindow = app.main();
    const std::string path = TitleListPath(app);
    // Never a file the program keeps (the log shown among them): named, and
    // nothing asked or written; after the question, the file judged then is
    // the one replaced or added to.
    const app::UsersFile file{app::TakenAs::TitleList, path, app::kGuidanceTitle, [&](const app::KeptFile& kept) {
                                  // A kept file is refused with its reason and the note that no
                                  // list was written.
                                  return kept.Reason(path, "タイトルリスト用ファイル「" + path + "」") +
                                         "、使えません。\nタイトルリストは書き込みませんでした。";
                              }};
    const std::optional<app::KeptFiles::Judged> judged = app::JudgeUsersFile(app, file);
    if (!judged) return;
    mainWindow.SetMousePointer(ui::kPointerHourglass);
    bool replace = false;
    std::string target = path;
    if (app::textfile::FileExists(path)) {
        // The second button, No, is the default, so confirming without choosing appends.
        const int answer = app::AskOfUsersFile(app, file, *judged,
                                               "タイトルリスト用ファイルが存在します。\n\n削除し上書きしますか？ 　→ "
                                               "[はい]\n追加（アペンド）しますか？ → [いいえ]",
                                               ui::kMbYesNo | ui::kMbQuestion | ui::kMbDefaultButton2, "ｵﾍﾟﾚｰﾀｶﾞｲﾀﾞﾝｽ",
                                               "削除し上書きする");
        // Any answer but Yes appends.
        replace = answer == ui::kAnswerYes;
        const std::optional<app::KeptFiles::Judged> now = app::JudgeAfterAnswer(app, file, *judged);
        if (!now) {
            mainWindow.SetMousePointer(ui::kPointerDefault);
            return;
        }
        // The answer may take time, so the file judged afterwards becomes the one written.
        target = now->file;
    }
    // A list that cannot go to the trash stays, and nothing is written.
    if (replace && !app.MoveToTrash(path, target, "タイトルリストは書き込みませんでした。")) {
        mainWindow.SetMousePointer(ui::kPointerDefault);
        return;
    }
    std::string error;
    // Replacing rewrites the whole file with the lines; otherwise they are appended as one block.
    const bool written = replace ? app::textfile::RewriteTextFile(target, lines, &error)
                                 : app::textfile::AppendTextBlock(target, lines, &error);
    mainWindow.SetMousePointer(ui::kPointerDefault);
    if (!written) {
        app.MsgBox("タイトルリスト【" + path + "】を書き込めませんでした。\n" + error, ui::kMbExclamation,
                   app::kGuidanceTitle);
        return;
    }
    app::StartEditor(app, path);
}

} // namespace logread
