#pragma once

#include <array>
#include <string>

#include "network/HeaderTestCaller.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/OptionButton.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace network {

// The board-header editor: the eight list headers of a BIG-Model or
// ピディウス network being registered, with candidate lines from a sample
// log. OK stores them into the registration dialog's draft and tells that
// dialog whether they are still the host's defaults.
class BoardHeaderEditor : public ui::Form {
public:
    explicit BoardHeaderEditor(app::Application& app);

    // The registration dialog whose draft the editor changes, told before
    // the showing.
    void SetCaller(HeaderTestCaller& caller);

    ui::OptionButton articleTargetOption{*this, "articleTargetOption"};
    ui::OptionButton responseTargetOption{*this, "responseTargetOption"};
    ui::OptionButton mailTargetOption{*this, "mailTargetOption"};
    ui::OptionButton telegramTargetOption{*this, "telegramTargetOption"};
    ui::OptionButton softwareTargetOption{*this, "softwareTargetOption"};
    ui::OptionButton softwareResponseTargetOption{*this, "softwareResponseTargetOption"};
    ui::OptionButton questionTargetOption{*this, "questionTargetOption"};
    ui::OptionButton answerTargetOption{*this, "answerTargetOption"};
    ui::Label articleKindLabel{*this, "articleKindLabel", "掲示板(非ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label responseKindLabel{*this, "responseKindLabel", "掲示板(ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label mailKindLabel{*this, "mailKindLabel", "電子ﾒｰﾙ"};
    ui::Label telegramKindLabel{*this, "telegramKindLabel", "電報"};
    ui::Label softwareKindLabel{*this, "softwareKindLabel", "ｿﾌﾄｺｰﾅｰ(非ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label softwareResponseKindLabel{*this, "softwareResponseKindLabel", "ｿﾌﾄｺｰﾅｰ(ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label questionKindLabel{*this, "questionKindLabel", "質問ｺｰﾅｰ(質問)"};
    ui::Label answerKindLabel{*this, "answerKindLabel", "質問ｺｰﾅｰ(回答)"};
    ui::TextBox articleHeaderBox{*this, "articleHeaderBox"};
    ui::TextBox responseHeaderBox{*this, "responseHeaderBox"};
    ui::TextBox mailHeaderBox{*this, "mailHeaderBox"};
    ui::TextBox telegramHeaderBox{*this, "telegramHeaderBox"};
    ui::TextBox softwareHeaderBox{*this, "softwareHeaderBox"};
    ui::TextBox softwareResponseHeaderBox{*this, "softwareResponseHeaderBox"};
    ui::TextBox questionHeaderBox{*this, "questionHeaderBox"};
    ui::TextBox answerHeaderBox{*this, "answerHeaderBox"};
    ui::Label candidateHeading{*this, "candidateHeading", "ﾎﾞｰﾄﾞﾍｯﾀﾞｰの候補"};
    ui::ComboBox candidateCombo{*this, "candidateCombo", 2};
    ui::Label candidateCountLabel{*this, "candidateCountLabel"};
    ui::CommandButton copyCandidateButton{*this, "copyCandidateButton", "候補をｺﾋﾟｰ"};
    ui::CommandButton restoreDefaultButton{*this, "restoreDefaultButton", "標準に戻す"};
    ui::CommandButton okButton{*this, "okButton", "OK"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};

    void Form_Load() override;
    void ChooseArticleTarget() { ChooseTarget(0); }
    void ChooseResponseTarget() { ChooseTarget(1); }
    void ChooseMailTarget() { ChooseTarget(2); }
    void ChooseTelegramTarget() { ChooseTarget(3); }
    void ChooseSoftwareTarget() { ChooseTarget(4); }
    void ChooseSoftwareResponseTarget() { ChooseTarget(5); }
    void ChooseQuestionTarget() { ChooseTarget(6); }
    void ChooseAnswerTarget() { ChooseTarget(7); }
    void Cancel();               // cancel
    void CopyCandidate();        // copy the candidate
    void StoreHeaders();         // OK
    void RestoreDefaultHeader(); // the host's default
    void ShowHelpTopic();        // help

    // Row k (0..7): the header box, its kind name and its option.
    ui::TextBox& HeaderBox(int k) { return *boxes_[static_cast<std::size_t>(k)]; }
    ui::Label& KindLabel(int k) { return *kindLabels_[static_cast<std::size_t>(k)]; }
    ui::OptionButton& TargetOption(int k) { return *options_[static_cast<std::size_t>(k)]; }
    // The row the copy and restore commands write to.
    int Target() const { return target_; }

private:
    void ChooseTarget(int k);
    int Rows() const; // the rows the host uses

    app::Application& app_;
    HeaderTestCaller* caller_ = nullptr;
    std::array<ui::TextBox*, 8> boxes_;
    std::array<ui::Label*, 8> kindLabels_;
    std::array<ui::OptionButton*, 8> options_;
    int target_ = 0;
};

} // namespace network
