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

class Form12;

// The board-header test of a registration dialog: tells for each message
// kind whether the list header being registered occurs in a sample log,
// and collects candidate header lines from the sample for the header
// editor. Works on the draft of the registration dialog that opened it.
class HEDER : public ui::Form {
public:
    explicit HEDER(app::Application& app);

    // The registration dialog the test is run for, told before the showing.
    void SetCaller(HeaderTestCaller& caller);

    ui::Label Label11{*this, "Label11", "ﾎﾞｰﾄﾞ種別"};
    ui::Label Label12{*this, "Label12", "結果"};
    ui::Label Label1{*this, "Label1", "掲示板（非ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ）"};
    ui::Label Label2{*this, "Label2", "掲示板(ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label Label3{*this, "Label3", "電子ﾒｰﾙ"};
    ui::Label Label4{*this, "Label4", "電報"};
    ui::Label Label5{*this, "Label5", "ｿﾌﾄｺｰﾅｰ(非ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label Label6{*this, "Label6", "ｿﾌﾄｺｰﾅｰ(ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label Label7{*this, "Label7", "質問ｺｰﾅｰ(質問)"};
    ui::Label Label8{*this, "Label8", "質問ｺｰﾅｰ(回答)"};
    ui::Label Label13{*this, "Label13"};
    ui::Label Label14{*this, "Label14"};
    ui::Label Label15{*this, "Label15"};
    ui::Label Label16{*this, "Label16"};
    ui::Label Label17{*this, "Label17"};
    ui::Label Label18{*this, "Label18"};
    ui::Label Label19{*this, "Label19"};
    ui::Label Label20{*this, "Label20"};
    ui::Label Label21{*this, "Label21"};
    ui::Label Label10{*this, "Label10", "ﾛｸﾞﾌｧｲﾙ名"};
    ui::Label Label9{*this, "Label9"};
    ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    ui::ListBox List1{*this, "List1"};
    ui::CommandButton Command2{*this, "Command2", "開始"};
    ui::CommandButton Command1{*this, "Command1", "終了"};
    ui::CommandButton Command3{*this, "Command3", "変更"};
    ui::CommandButton Command9{*this, "Command9", "ﾍﾙﾌﾟ(&H)"};

    void Form_Load() override;
    void Command1_Click(); // close
    void Command2_Click(); // run the test
    void Command3_Click(); // collect candidates and open the header editor
    void Command9_Click(); // help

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
    Form12& Editor();

    app::Application& app_;
    HeaderTestCaller* caller_ = nullptr;
    std::array<ui::Label*, 8> kindLabels_;
    std::array<ui::Label*, 8> resultLabels_;
    std::int64_t progressScale_ = 1;
};

} // namespace network
