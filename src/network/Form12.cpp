/*
 * Builds and drives the board-header editor: eight rows of option, kind label and header box, a
 * candidate combo, and the copy, restore, OK, cancel and help buttons. SetCaller must come before
 * anything reads Rows(), since the row count comes from the caller's draft host type: ピディウス uses
 * the first five rows, other hosts all eight. The chosen option sets the target row that the copy
 * and restore commands write to. OK writes the boxes into the caller's draft only when none of the
 * used rows is empty.
 */
#include "network/Form12.h"

#include <cstdint>

#include "app/Application.h"
#include "network/HostTable.h"

namespace network {

namespace {

constexpr int kHelpContextHeaderEditor = 27;

constexpr std::int32_t kTargetColor = 0xFFFFFF;
constexpr std::int32_t kOtherColor = 0xC0C0C0;
constexpr std::int32_t kEmptyColor = 0xFF0000;

} // namespace

Form12::Form12(app::Application& app)
    : ui::Form(app.desktop(), "Form12", ui::FormKind::Dialog),
      app_(app),
      boxes_{&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8},
      kindLabels_{&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9},
      options_{&Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7, &Option8}
{
    SetCaption("ﾎﾞｰﾄﾞﾍｯﾀﾞｰの変更");
    SetHelpContextID(kHelpContextHeaderEditor);
    Move(0, 0, 13320, 5880);
    // Rows sit 390 apart from 240: row 0 at 240, row 7 at 2970, its box ending at 3300, above the
    // candidate row at 3450.
    for (int k = 0; k < 8; ++k) {
        double y = 240 + 390 * k;
        TargetOption(k).Move(120, y, 300, 330);
        KindLabel(k).Move(480, y + 30, 3120, 285);
        HeaderBox(k).Move(3660, y, 9420, 330);
        HeaderBox(k).SetFontName(ui::kFixedFont);
        // The headers go into the settings file, in Shift-JIS.
        HeaderBox(k).SetShiftJisOnly(true);
    }
    Label10.Move(480, 3480, 3120, 285);
    Combo1.Move(3660, 3450, 9420, 330);
    Combo1.SetFontName(ui::kFixedFont);
    Label1.Move(3660, 3900, 6000, 285);
    Command2.Move(480, 4560, 1680, 420);
    Command4.Move(2280, 4560, 1680, 420);
    Command3.Move(7440, 4560, 1680, 420);
    Command3.SetDefault(true);
    Command1.Move(9240, 4560, 1680, 420);
    Command1.SetCancel(true);
    Command9.Move(11040, 4560, 1680, 420);

    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    Option3.onClick = [this] { Option3_Click(); };
    Option4.onClick = [this] { Option4_Click(); };
    Option5.onClick = [this] { Option5_Click(); };
    Option6.onClick = [this] { Option6_Click(); };
    Option7.onClick = [this] { Option7_Click(); };
    Option8.onClick = [this] { Option8_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
}

int Form12::Rows() const { return caller_->Draft().hostType == app::HostType::Pidius ? 5 : 8; }

void Form12::Form_Load()
{
    ChooseTarget(0);
    CentreOnScreen();
}

void Form12::SetCaller(HeaderTestCaller& caller)
{
    caller_ = &caller;
    // Only rows 5 to 7 depend on the host; with ピディウス Rows() is 5, so all three are hidden,
    // otherwise all are shown.
    for (int k = 5; k < 8; ++k) {
        bool shown = k < Rows();
        KindLabel(k).SetVisible(shown);
        HeaderBox(k).SetVisible(shown);
        TargetOption(k).SetVisible(shown);
    }
}

void Form12::ChooseTarget(int k)
{
    target_ = k;
    TargetOption(k).SetValue(true);
    // Every box is repainted, so a box marked empty by OK loses that mark as soon as a target is
    // chosen again.
    for (int i = 0; i < 8; ++i) HeaderBox(i).SetBackColor(i == k ? kTargetColor : kOtherColor);
}

void Form12::Command1_Click() { Unload(); }

void Form12::Command2_Click()
{
    if (Combo1.ListCount() == 0) {
        app_.MsgBox("【ボードヘッダー候補】がありません。ログファイル中から自動抽出できませんでした。",
                    ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    // With candidates present but none chosen, the command does nothing.
    if (Combo1.ListIndex() < 0) return;
    HeaderBox(target_).SetText(Combo1.Text());
}

void Form12::Command4_Click()
{
    // A target beyond the host's rows has no default to restore.
    if (target_ >= Rows()) return;
    HeaderBox(target_).SetText(hosts::DefaultHeaders(caller_->Draft().hostType)[static_cast<std::size_t>(target_)]);
}

void Form12::Command3_Click()
{
    HeaderDraft& draft = caller_->Draft();
    int rows = Rows();
    bool complete = true;
    for (int k = 0; k < rows; ++k) {
        // Each empty box among the used rows is marked with kEmptyColor, and nothing is stored
        // until all are filled.
        if (!HeaderBox(k).Text().empty()) continue;
        HeaderBox(k).SetBackColor(kEmptyColor);
        complete = false;
    }
    if (!complete) return;

    const app::ListHeaders& defaults = hosts::DefaultHeaders(draft.hostType);
    bool standard = true;
    // Example: a ピディウス draft whose five boxes all match DefaultHeaders keeps standard true;
    // changing one box makes it false. Draft rows 5 to 7 are not touched.
    for (int k = 0; k < rows; ++k) {
        std::size_t i = static_cast<std::size_t>(k);
        draft.listHeader[i] = HeaderBox(k).Text();
        if (draft.listHeader[i] != defaults[i]) standard = false;
    }
    // The registration dialog that opened the test shows the new state.
    if (draft.hostType == app::HostType::Pidius)
        caller_->SetHeaderStateText(standard ? "ピディウス 標準設定" : "ピディウス 非標準");
    else caller_->SetHeaderStateText(standard ? "BIG-Model 標準設定" : "非標準");
    Unload();
}

void Form12::Command9_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
