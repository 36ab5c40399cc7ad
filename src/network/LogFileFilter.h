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
class LogFileFilter : public ui::Form {
public:
    explicit LogFileFilter(app::Application& app);

    ui::Label samplePathLabel{*this, "samplePathLabel"}; // the sample's full path
    ui::Label folderHeading{*this, "folderHeading", "ログファイルのパス"};
    ui::Label folderLabel{*this, "folderLabel"};         // its folder
    ui::Label sampleNameLabel{*this, "sampleNameLabel"}; // its file name
    ui::Label initialsHeading{*this, "initialsHeading", "ログファイルの頭文字設定"};
    ui::Label initialsLabel{*this, "initialsLabel"};             // the initial letters
    ui::Label initialsLengthLabel{*this, "initialsLengthLabel"}; // how many bytes of them
    ui::UpDown initialsLengthUpDown{*this, "initialsLengthUpDown"};
    ui::Label extensionHeading{*this, "extensionHeading", "ログファイルの拡張子"};
    ui::ComboBox extensionCombo{*this, "extensionCombo"};
    ui::Label maskHeading{*this, "maskHeading",
                          "設定フィルターのワイルドカードファイル名（このファイル名で登録します）"};
    ui::Label maskLabel{*this, "maskLabel"}; // the mask
    ui::Label matchingFilesHeading{*this, "matchingFilesHeading", "フィルター設定によって対象となるログファイルリスト"};
    ui::FileListBox matchingFiles{*this, "matchingFiles"};
    ui::CommandButton okButton{*this, "okButton", "OK"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};

    void Form_Load() override;
    // Takes the sample log chosen in the opener's browse and the field
    // that receives the result.
    void Prefill(const std::string& samplePath, ui::TextBox& target);

    void ChangeExtension();
    void ChangeInitialsLength();
    void ApplyFilter();
    void Cancel() { Unload(); }
    void ShowHelpTopic();

    static constexpr int kMaxInitialBytes = 8;

private:
    // A new mask; the preview follows it.
    void SetMask(const std::string& mask);

    app::Application& app_;
    ui::TextBox* target_ = nullptr;
};

} // namespace network
