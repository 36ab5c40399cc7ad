/*
 * Offers a save dialog for a command script, writes the script's lines and reports the outcome;
 * StartFolderOf picks the folder the dialog starts in.
 */
#include "network/CommandScript.h"

#include "app/Application.h"
#include "app/TextFile.h"

namespace network {

std::string StartFolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    // "/net/up/a.txt" gives "/net/up/"; keeping the slash leaves a folder path the dialog can
    // start in.
    return path.substr(0, slash + 1);
}

bool SaveCommandScript(app::Application& app, ui::Form& owner, const CommandScript& script,
                       const std::vector<std::string>& lines)
{
    ui::FileDialogOptions options;
    options.title = script.dialogTitle;
    options.filter = "ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT|すべてのﾌｧｲﾙ(*.*)|*.*|";
    options.filterIndex = 1;
    options.flags = ui::kOfnHideReadOnly;
    options.fileName = script.fileName;
    options.initDir = StartFolderOf(app.shared.netSettings.uploadFile);
    std::optional<std::string> path = app.platform().ShowSave(options);
    if (!path) return false;

    owner.SetMousePointer(ui::kPointerHourglass);
    // An empty path counts as a failed write, so the fail message is shown instead of a success
    // report with no path.
    bool written = !path->empty() && app::textfile::RewriteTextFile(*path, lines);
    owner.SetMousePointer(ui::kPointerDefault);
    if (!written) {
        app.MsgBox(script.failMessage);
        return false;
    }
    app.MsgBox(std::string(script.donePrefix) + *path + "】に作成しました。");
    return true;
}

} // namespace network
