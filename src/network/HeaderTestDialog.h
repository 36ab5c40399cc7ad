#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "network/HeaderTestCaller.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/ProgressBar.h"

namespace app {
class Application;
} // namespace app

namespace network {

class BoardHeaderEditor;

// The board-header test of a registration dialog: tells for each message
// kind whether the list header being registered occurs in a sample log,
// and collects candidate header lines from the sample for the header
// editor. Works on the draft of the registration dialog that opened it.
class HeaderTestDialog : public ui::Form {
public:
    explicit HeaderTestDialog(app::Application& app);

    // The registration dialog the test is run for, told before the showing.
    void SetCaller(HeaderTestCaller& caller);

    ui::Label kindHeading{*this, "kindHeading", "ﾎﾞｰﾄﾞ種別"};
    ui::Label resultHeading{*this, "resultHeading", "結果"};
    ui::Label articleKindLabel{*this, "articleKindLabel", "掲示板（非ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ）"};
    ui::Label responseKindLabel{*this, "responseKindLabel", "掲示板(ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label mailKindLabel{*this, "mailKindLabel", "電子ﾒｰﾙ"};
    ui::Label telegramKindLabel{*this, "telegramKindLabel", "電報"};
    ui::Label softwareKindLabel{*this, "softwareKindLabel", "ｿﾌﾄｺｰﾅｰ(非ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label softwareResponseKindLabel{*this, "softwareResponseKindLabel", "ｿﾌﾄｺｰﾅｰ(ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label questionKindLabel{*this, "questionKindLabel", "質問ｺｰﾅｰ(質問)"};
    ui::Label answerKindLabel{*this, "answerKindLabel", "質問ｺｰﾅｰ(回答)"};
    ui::Label articleResultLabel{*this, "articleResultLabel"};
    ui::Label responseResultLabel{*this, "responseResultLabel"};
    ui::Label mailResultLabel{*this, "mailResultLabel"};
    ui::Label telegramResultLabel{*this, "telegramResultLabel"};
    ui::Label softwareResultLabel{*this, "softwareResultLabel"};
    ui::Label softwareResponseResultLabel{*this, "softwareResponseResultLabel"};
    ui::Label questionResultLabel{*this, "questionResultLabel"};
    ui::Label answerResultLabel{*this, "answerResultLabel"};
    ui::Label verdictLabel{*this, "verdictLabel"};
    ui::Label sampleLogHeading{*this, "sampleLogHeading", "ﾛｸﾞﾌｧｲﾙ名"};
    ui::Label sampleLogLabel{*this, "sampleLogLabel"};
    ui::ProgressBar progressBar{*this, "progressBar"};
    ui::ListBox candidateList{*this, "candidateList"};
    ui::CommandButton startButton{*this, "startButton", "開始"};
    ui::CommandButton closeButton{*this, "closeButton", "終了"};
    ui::CommandButton changeHeadersButton{*this, "changeHeadersButton", "変更"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};

    void Form_Load() override;
    void Close();            // close
    void RunTest();          // run the test
    void OpenHeaderEditor(); // collect candidates and open the header editor
    void ShowHelpTopic();    // help

    // The kind name and the result of kind k (0..7).
    ui::Label& KindLabel(int k) { return *kindLabels_[static_cast<std::size_t>(k)]; }
    ui::Label& ResultLabel(int k) { return *resultLabels_[static_cast<std::size_t>(k)]; }

private:
    // Hands each raw line of the sample to onLine, moving the progress bar
    // along; false (and the user told) when the sample cannot be read.
    template <class OnLine>
    bool ReadSample(OnLine onLine);
    void ProgressBegin(std::int64_t fileSize);
    void ProgressAt(std::int64_t position);
    void ProgressEnd();
    std::vector<std::string> CollectCandidates(bool* ok);
    // The header editor, told the caller.
    BoardHeaderEditor& Editor();

    app::Application& app_;
    HeaderTestCaller* caller_ = nullptr;
    std::array<ui::Label*, 8> kindLabels_;
    std::array<ui::Label*, 8> resultLabels_;
    std::int64_t progressScale_ = 1;
};

} // namespace network
