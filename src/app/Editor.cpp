#include "app/Editor.h"

#include "app/Application.h"

namespace app {

bool StartEditor(Application& app, const std::string& path)
{
    std::string error;
    if (app.platform().StartProgram(app.shared.editorPath, path, &error)) return true;
    app.MsgBox("エディター「" + app.shared.editorPath + "」を起動できませんでした。\n" + error +
                   "\n環境設定の【エディター】（設定「Editor」）を確かめてください。\nファイル：" + path,
               ui::kMbExclamation, kGuidanceTitle);
    return false;
}

} // namespace app
