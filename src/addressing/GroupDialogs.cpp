#include "addressing/GroupDialogs.h"

#include "addressing/GroupFiles.h"
#include "app/Application.h"
#include "app/Sjis.h"

namespace addressing {

MGPNAME::MGPNAME(app::Application& app) : ui::Form(app.desktop(), "MGPNAME", ui::FormKind::Dialog), app_(app)
{
    SetCaption("同報ﾒｰﾙｸﾞﾙｰﾌﾟのグループ名設定");
    Move(0, 0, 5880, 1500);
    Text1.Move(120, 240, 4200, 330);
    Text1.SetMaxChars(kGroupNameBytes);
    Text1.SetShiftJisOnly(true); // the name goes into the group index
    Text1.SetFontName(ui::kFixedFont);
    Command1.Move(4440, 210, 1200, 375);
    Command1.SetDefault(true);
    Command1.onClick = [this] { Command1_Click(); };
}

void MGPNAME::Form_Load() { CentreOnScreen(); }

std::optional<std::string> MGPNAME::Ask()
{
    name_.reset();
    ShowModal();
    return name_;
}

// OK: any name of 1 to 40 bytes, blanks too, as typed.
void MGPNAME::Command1_Click()
{
    const std::string& name = Text1.Text();
    const int bytes = app::SjisLength(name);
    if (bytes == 0) {
        app_.MsgBox("同報ﾒｰﾙｸﾞﾙｰﾌﾟのグループ名が入力されていません。", ui::kMbExclamation);
        return;
    }
    if (bytes > kGroupNameBytes) {
        app_.MsgBox("グループ名は、半角４０文字までです。【" + std::to_string(bytes) + "】文字ありました。",
                    ui::kMbExclamation);
        return;
    }
    name_ = name;
    Unload();
}

IDNAIYOU::IDNAIYOU(app::Application& app) : ui::Form(app.desktop(), "IDNAIYOU", ui::FormKind::Dialog)
{
    SetCaption("同報ﾒｰﾙｸﾞﾙｰﾌﾟのＩＤ確認");
    Move(0, 0, 3360, 4560);
    List1.Move(120, 120, 3000, 3300);
    List1.SetSorted(true);
    List1.SetFontName(ui::kFixedFont);
    Command1.Move(960, 3600, 1320, 375);
    Command1.SetDefault(true);
    Command1.SetCancel(true);
    Command1.onClick = [this] { Command1_Click(); };
}

void IDNAIYOU::Form_Load() { CentreOnScreen(); }

} // namespace addressing
