#pragma once

#include <string>

#include "ui/CommandButton.h"
#include "ui/FileControls.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"
#include "ui/UpDown.h"

namespace app {
class Application;
} // namespace app

namespace network {

// The log-file filter: builds a network's log folder and file mask from one
// sample log (the first letters of its name, "*", an extension) and
// previews the files the mask selects. OK puts folder and mask, joined,
// into the log-folder field of the registration dialog that opened it.
class FILTER : public ui::Form {
public:
    explicit FILTER(app::Application& app);

    ui::Label Label1{*this, "Label1"}; // the sample's full path
    ui::Label Label10{*this, "Label10", "ログファイルのパス"};
    ui::Label Label2{*this, "Label2"}; // its folder
    ui::Label Label3{*this, "Label3"}; // its file name
    ui::Label Label7{*this, "Label7", "ログファイルの頭文字設定"};
    ui::Label Label4{*this, "Label4"}; // the initial letters
    ui::Label Label5{*this, "Label5"}; // how many bytes of them
    ui::UpDown UpDown1{*this, "UpDown1"};
    ui::Label Label9{*this, "Label9", "ログファイルの拡張子"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::Label Label11{*this, "Label11", "設定フィルターのワイルドカードファイル名（このファイル名で登録します）"};
    ui::Label Label8{*this, "Label8"}; // the mask
    ui::Label Label6{*this, "Label6", "フィルター設定によって対象となるログファイルリスト"};
    ui::FileListBox File1{*this, "File1"};
    ui::CommandButton Command1{*this, "Command1", "OK"};
    ui::CommandButton Command2{*this, "Command2", "ｷｬﾝｾﾙ"};
    ui::CommandButton Command14{*this, "Command14", "ﾍﾙﾌﾟ(&H)"};

    void Form_Load() override;
    // Takes the sample log chosen in the opener's browse and the field
    // that receives the result.
    void Prefill(const std::string& samplePath, ui::TextBox& target);

    void Combo1_Click();
    void UpDown1_Change();
    void Command1_Click();
    void Command2_Click() { Unload(); }
    void Command14_Click();

    static constexpr int kMaxInitialBytes = 8;

private:
    // A new mask; the preview follows it.
    void SetMask(const std::string& mask);

    app::Application& app_;
    ui::TextBox* target_ = nullptr;
};

} // namespace network
