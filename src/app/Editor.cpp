/*
 * Passes the shared editor path and the file to platform().StartProgram; when that fails, its
 * error text, the settings hint and any non-empty kept note go into an exclamation box.
 */
#include "app/Editor.h"

#include "app/Application.h"

namespace app {

bool StartEditor(Application& app, const std::string& path, const std::string& kept)
{
    std::string error;
    if (app.platform().StartProgram(app.shared.editorPath, path, &error)) return true;
    app.MsgBox("エディター【" + app.shared.editorPath + "】でファイル【" + path + "】を開けませんでした。\n" + error +
                   "\n[設定]-[環境設定]の「エディター」を確認して下さい。" + (kept.empty() ? "" : "\n" + kept),
               ui::kMbExclamation, kGuidanceTitle);
    return false;
}

} // namespace app
