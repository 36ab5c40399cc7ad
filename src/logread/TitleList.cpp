#include "logread/TitleList.h"

#include <vector>

#include "app/Application.h"
#include "app/Editor.h"
#include "app/KeptFiles.h"
#include "app/MainWindow.h"
#include "app/TextFile.h"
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
    if (!viewer || shared.displayOrder < 0 || shared.displayOrder > 2) return;
    const ui::ComboBox& list = viewer->TitleList(shared.displayOrder);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));

    app::MainWindow& mainWindow = app.main();
    const std::string path = TitleListPath(app);
    // Never a file the program keeps (the log shown among them): named, and
    // nothing asked or written.
    if (const std::optional<app::KeptFile> kept = app::KeptFilesOf(shared).Which(app::TakenAs::TitleList, path)) {
        app.MsgBox(kept->Reason(path, "タイトルリスト用ファイル「" + path + "」") +
                       "、使えません。\nタイトルリストは書き込みませんでした。",
                   ui::kMbExclamation, app::kGuidanceTitle);
        return;
    }
    mainWindow.SetMousePointer(ui::kPointerHourglass);
    bool replace = false;
    if (app::textfile::FileExists(path)) {
        const int answer = app.MsgBox("タイトルリスト用ファイルが存在します。\n\n削除し上書きしますか？ 　→ "
                                      "[はい]\n追加（アペンド）しますか？ → [いいえ]",
                                      ui::kMbYesNo | ui::kMbQuestion | ui::kMbDefaultButton2, "ｵﾍﾟﾚｰﾀｶﾞｲﾀﾞﾝｽ");
        replace = answer == ui::kAnswerYes;
    }
    // A list that cannot go to the trash stays, and nothing is written.
    if (replace && !app.MoveToTrash(path, "タイトルリストは書き込みませんでした。")) {
        mainWindow.SetMousePointer(ui::kPointerDefault);
        return;
    }
    std::string error;
    const bool written = replace ? app::textfile::RewriteTextFile(path, lines, &error)
                                 : app::textfile::AppendTextBlock(path, lines, &error);
    mainWindow.SetMousePointer(ui::kPointerDefault);
    if (!written) {
        app.MsgBox("タイトルリスト【" + path + "】を書き込めませんでした。\n" + error, ui::kMbExclamation,
                   app::kGuidanceTitle);
        return;
    }
    app::StartEditor(app, path);
}

} // namespace logread
