/*
 * Edits the list headers of a network being registered. Each of the eight rows has an option, a
 * kind label and a header box. One row at a time is the target: its box is highlighted, and the
 * copy-candidate and restore-default commands write into it. The caller set by SetCaller supplies
 * the draft whose host decides how many rows are used, five for ピディウス and eight otherwise, and it
 * receives the stored headers. SetCaller must run before the form is used, since Rows and the
 * commands go through the caller pointer. OK stores only when every used row has text.
 */
#include "network/BoardHeaderEditor.h"

#include <cstdint>

#include "app/Application.h"
#include "network/HostTable.h"

namespace network {

namespace {

constexpr int kHelpContextHeaderEditor = 27;

// These are the background colours of the target row's box, the other boxes, and a used box found
// empty on OK.
constexpr std::int32_t kTargetColor = 0xFFFFFF;
constexpr std::int32_t kOtherColor = 0xC0C0C0;
constexpr std::int32_t kEmptyColor = 0xFF0000;

} // namespace

BoardHeaderEditor::BoardHeaderEditor(app::Application& app)
    : ui::Form(app.desktop(), "BoardHeaderEditor", ui::FormKind::Dialog),
      app_(app),
      boxes_{&articleHeaderBox,  &responseHeaderBox,         &mailHeaderBox,     &telegramHeaderBox,
             &softwareHeaderBox, &softwareResponseHeaderBox, &questionHeaderBox, &answerHeaderBox},
      kindLabels_{&articleKindLabel,  &responseKindLabel,         &mailKindLabel,     &telegramKindLabel,
                  &softwareKindLabel, &softwareResponseKindLabel, &questionKindLabel, &answerKindLabel},
      options_{&articleTargetOption,  &responseTargetOption,         &mailTargetOption,     &telegramTargetOption,
               &softwareTargetOption, &softwareResponseTargetOption, &questionTargetOption, &answerTargetOption}
{
    SetCaption("ﾎﾞｰﾄﾞﾍｯﾀﾞｰの変更");
    SetHelpContextID(kHelpContextHeaderEditor);
    Move(0, 0, 13320, 5880);
    // The rows are 390 apart from 240 down, so the eighth row starts at 240 + 390 × 7 = 2970,
    // above the candidate heading at 3480.
    for (int k = 0; k < 8; ++k) {
        double y = 240 + 390 * k;
        TargetOption(k).Move(120, y, 300, 330);
        KindLabel(k).Move(480, y + 30, 3120, 285);
        HeaderBox(k).Move(3660, y, 9420, 330);
        HeaderBox(k).SetFontName(ui::kFixedFont);
        // The headers go into the settings file, in Shift-JIS.
        HeaderBox(k).SetShiftJisOnly(true);
    }
    candidateHeading.Move(480, 3480, 3120, 285);
    candidateCombo.Move(3660, 3450, 9420, 330);
    candidateCombo.SetFontName(ui::kFixedFont);
    candidateCountLabel.Move(3660, 3900, 6000, 285);
    copyCandidateButton.Move(480, 4560, 1680, 420);
    restoreDefaultButton.Move(2280, 4560, 1680, 420);
    okButton.Move(7440, 4560, 1680, 420);
    okButton.SetDefault(true);
    cancelButton.Move(9240, 4560, 1680, 420);
    cancelButton.SetCancel(true);
    helpButton.Move(11040, 4560, 1680, 420);
    // Row by row: each kind's option beside its header.
    SetTabOrder({&articleTargetOption,  &articleHeaderBox,    &responseTargetOption,         &responseHeaderBox,
                 &mailTargetOption,     &mailHeaderBox,       &telegramTargetOption,         &telegramHeaderBox,
                 &softwareTargetOption, &softwareHeaderBox,   &softwareResponseTargetOption, &softwareResponseHeaderBox,
                 &questionTargetOption, &questionHeaderBox,   &answerTargetOption,           &answerHeaderBox,
                 &candidateCombo,       &copyCandidateButton, &restoreDefaultButton,         &okButton,
                 &cancelButton,         &helpButton});

    articleTargetOption.onClick = [this] { ChooseArticleTarget(); };
    responseTargetOption.onClick = [this] { ChooseResponseTarget(); };
    mailTargetOption.onClick = [this] { ChooseMailTarget(); };
    telegramTargetOption.onClick = [this] { ChooseTelegramTarget(); };
    softwareTargetOption.onClick = [this] { ChooseSoftwareTarget(); };
    softwareResponseTargetOption.onClick = [this] { ChooseSoftwareResponseTarget(); };
    questionTargetOption.onClick = [this] { ChooseQuestionTarget(); };
    answerTargetOption.onClick = [this] { ChooseAnswerTarget(); };
    cancelButton.onClick = [this] { Cancel(); };
    copyCandidateButton.onClick = [this] { CopyCandidate(); };
    okButton.onClick = [this] { StoreHeaders(); };
    restoreDefaultButton.onClick = [this] { RestoreDefaultHeader(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
}

int BoardHeaderEditor::Rows() const { return caller_->Draft().hostType == app::HostType::Pidius ? 5 : 8; }

void BoardHeaderEditor::Form_Load()
{
    ChooseTarget(0);
    CentreOnScreen();
}

void BoardHeaderEditor::SetCaller(HeaderTestCaller& caller)
{
    caller_ = &caller;
    // Only rows 5 to 7 can be unused: for ピディウス, Rows gives 5 and hides them; any other host shows
    // all eight.
    for (int k = 5; k < 8; ++k) {
        bool shown = k < Rows();
        KindLabel(k).SetVisible(shown);
        HeaderBox(k).SetVisible(shown);
        TargetOption(k).SetVisible(shown);
    }
}

void BoardHeaderEditor::ChooseTarget(int k)
{
    target_ = k;
    TargetOption(k).SetValue(true);
    // All eight boxes are recoloured, hidden ones included, which also clears an empty-box mark
    // left by an earlier OK.
    for (int i = 0; i < 8; ++i) HeaderBox(i).SetBackColor(i == k ? kTargetColor : kOtherColor);
}

void BoardHeaderEditor::Cancel() { Unload(); }

void BoardHeaderEditor::CopyCandidate()
{
    // An empty candidate list is explained to the user, while a list with nothing chosen just does
    // nothing.
    if (candidateCombo.ListCount() == 0) {
        app_.MsgBox("【ボードヘッダー候補】がありません。ログファイル中から自動抽出できませんでした。",
                    ui::kMbInformation, app::kGuidanceTitle);
        return;
    }
    if (candidateCombo.ListIndex() < 0) return;
    HeaderBox(target_).SetText(candidateCombo.Text());
}

void BoardHeaderEditor::RestoreDefaultHeader()
{
    // This guard keeps the row index inside the host's default list, which supplies the header for
    // each used row.
    if (target_ >= Rows()) return;
    HeaderBox(target_).SetText(hosts::DefaultHeaders(caller_->Draft().hostType)[static_cast<std::size_t>(target_)]);
}

void BoardHeaderEditor::StoreHeaders()
{
    HeaderDraft& draft = caller_->Draft();
    int rows = Rows();
    bool complete = true;
    // The first pass marks every empty used box and returns before anything is copied, so the
    // draft is never left half updated.
    for (int k = 0; k < rows; ++k) {
        if (!HeaderBox(k).Text().empty()) continue;
        HeaderBox(k).SetBackColor(kEmptyColor);
        complete = false;
    }
    if (!complete) return;

    const app::ListHeaders& defaults = hosts::DefaultHeaders(draft.hostType);
    bool standard = true;
    // The second pass copies each used row into the draft; a single row differing from the host's
    // default makes the set non-standard.
    for (int k = 0; k < rows; ++k) {
        std::size_t i = static_cast<std::size_t>(k);
        draft.listHeader[i] = HeaderBox(k).Text();
        if (draft.listHeader[i] != defaults[i]) standard = false;
    }
    // The registration dialog that opened the test shows the new state.
    if (draft.hostType == app::HostType::Pidius)
        caller_->SetHeaderStateText(standard ? "ピディウス 標準設定" : "ピディウス 非標準");
    else caller_->SetHeaderStateText(standard ? "BIG-Model 標準設定" : "非標準");
    // The form closes only after a complete store; an incomplete one stays open with the empty
    // boxes marked.
    Unload();
}

void BoardHeaderEditor::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
