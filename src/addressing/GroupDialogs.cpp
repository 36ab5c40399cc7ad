/*
 * Two small dialogs for broadcast groups. The name prompt's Ask clears the stored name, shows the
 * prompt modally, and returns whatever AcceptName stored on OK, so closing it any other way
 * returns nothing. The members viewer is a sorted list that its OK button closes.
 */
#include "addressing/GroupDialogs.h"

#include "addressing/GroupFiles.h"
#include "app/Application.h"
#include "app/Sjis.h"

namespace addressing {

GroupNamePrompt::GroupNamePrompt(app::Application& app)
    : ui::Form(app.desktop(), "GroupNamePrompt", ui::FormKind::Dialog), app_(app)
{
    SetCaption("同報ﾒｰﾙｸﾞﾙｰﾌﾟのグループ名設定");
    Move(0, 0, 5880, 1500);
    nameBox.Move(120, 240, 4200, 330);
    nameBox.SetMaxChars(kGroupNameBytes);
    nameBox.SetShiftJisOnly(true); // the name goes into the group index
    nameBox.SetFontName(ui::kFixedFont);
    okButton.Move(4440, 210, 1200, 375);
    okButton.SetDefault(true);
    okButton.onClick = [this] { AcceptName(); };
}

void GroupNamePrompt::Form_Load() { CentreOnScreen(); }

std::optional<std::string> GroupNamePrompt::Ask()
{
    // Cleared first so that a name accepted in an earlier showing doesn't come back when this one
    // is closed without OK.
    name_.reset();
    ShowModal();
    return name_;
}

// OK: any name of 1 to 40 bytes, blanks too, as typed.
void GroupNamePrompt::AcceptName()
{
    const std::string& name = nameBox.Text();
    // Counted in Shift JIS bytes, not characters, so 21 full-width characters make 42 bytes and
    // are refused even if the box took them.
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
    // Only a name within the limit is stored before the prompt unloads and Ask returns it.
    name_ = name;
    Unload();
}

GroupMembersViewer::GroupMembersViewer(app::Application& app)
    : ui::Form(app.desktop(), "GroupMembersViewer", ui::FormKind::Dialog)
{
    SetCaption("同報ﾒｰﾙｸﾞﾙｰﾌﾟのＩＤ確認");
    Move(0, 0, 3360, 4560);
    memberList.Move(120, 120, 3000, 3300);
    memberList.SetSorted(true);
    memberList.SetFontName(ui::kFixedFont);
    okButton.Move(960, 3600, 1320, 375);
    okButton.SetDefault(true);
    // Default and cancel both, so Enter and Escape close the viewer as OK does.
    okButton.SetCancel(true);
    okButton.onClick = [this] { Close(); };
}

void GroupMembersViewer::Form_Load() { CentreOnScreen(); }

} // namespace addressing
