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
class Form12 : public ui::Form {
public:
    explicit Form12(app::Application& app);

    // The registration dialog whose draft the editor changes, told before
    // the showing.
    void SetCaller(HeaderTestCaller& caller);

    ui::OptionButton Option1{*this, "Option1"};
    ui::OptionButton Option2{*this, "Option2"};
    ui::OptionButton Option3{*this, "Option3"};
    ui::OptionButton Option4{*this, "Option4"};
    ui::OptionButton Option5{*this, "Option5"};
    ui::OptionButton Option6{*this, "Option6"};
    ui::OptionButton Option7{*this, "Option7"};
    ui::OptionButton Option8{*this, "Option8"};
    ui::Label Label2{*this, "Label2", "掲示板(非ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label Label3{*this, "Label3", "掲示板(ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label Label4{*this, "Label4", "電子ﾒｰﾙ"};
    ui::Label Label5{*this, "Label5", "電報"};
    ui::Label Label6{*this, "Label6", "ｿﾌﾄｺｰﾅｰ(非ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label Label7{*this, "Label7", "ｿﾌﾄｺｰﾅｰ(ﾚｽﾎﾟﾝｽﾏﾈｰｼﾞｬｰ)"};
    ui::Label Label8{*this, "Label8", "質問ｺｰﾅｰ(質問)"};
    ui::Label Label9{*this, "Label9", "質問ｺｰﾅｰ(回答)"};
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::TextBox Text3{*this, "Text3"};
    ui::TextBox Text4{*this, "Text4"};
    ui::TextBox Text5{*this, "Text5"};
    ui::TextBox Text6{*this, "Text6"};
    ui::TextBox Text7{*this, "Text7"};
    ui::TextBox Text8{*this, "Text8"};
    ui::Label Label10{*this, "Label10", "ﾎﾞｰﾄﾞﾍｯﾀﾞｰの候補"};
    ui::ComboBox Combo1{*this, "Combo1", 2};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command2{*this, "Command2", "候補をｺﾋﾟｰ"};
    ui::CommandButton Command4{*this, "Command4", "標準に戻す"};
    ui::CommandButton Command3{*this, "Command3", "OK"};
    ui::CommandButton Command1{*this, "Command1", "ｷｬﾝｾﾙ"};
    ui::CommandButton Command9{*this, "Command9", "ﾍﾙﾌﾟ(&H)"};

    void Form_Load() override;
    void Option1_Click() { ChooseTarget(0); }
    void Option2_Click() { ChooseTarget(1); }
    void Option3_Click() { ChooseTarget(2); }
    void Option4_Click() { ChooseTarget(3); }
    void Option5_Click() { ChooseTarget(4); }
    void Option6_Click() { ChooseTarget(5); }
    void Option7_Click() { ChooseTarget(6); }
    void Option8_Click() { ChooseTarget(7); }
    void Command1_Click(); // cancel
    void Command2_Click(); // copy the candidate
    void Command3_Click(); // OK
    void Command4_Click(); // the host's default
    void Command9_Click(); // help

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
