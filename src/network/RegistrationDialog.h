#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/HostType.h"

#include "network/HeaderTestCaller.h"
#include "network/NetSettings.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/OptionButton.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace network {

// What the two registration dialogs, add (AddNetworkDialog) and view-and-change
// (ChangeNetworkDialog), have in common: the fields of a network's settings, their
// byte limits, the validation, the browse commands and the board-header
// test. The host type and list headers being edited are the dialog's own
// draft, never the active network's values.
class RegistrationDialog : public ui::Form, public HeaderTestCaller {
public:
    ui::Label nameLabel{*this, "nameLabel", "ﾈｯﾄ名(&N):"};
    ui::TextBox nameBox{*this, "nameBox"};
    ui::Label handleLabel{*this, "handleLabel", "ﾊﾝﾄﾞﾙ(&H):"};
    ui::TextBox handleBox{*this, "handleBox"};
    ui::Label uploadFileLabel{*this, "uploadFileLabel", "ｱｯﾌﾟﾌｧｲﾙ名(&U):"};
    ui::TextBox uploadFileBox{*this, "uploadFileBox"};
    ui::CommandButton browseUploadFileButton{*this, "browseUploadFileButton", "参照(&C)"};
    ui::Label logFolderLabel{*this, "logFolderLabel", "ﾛｸﾞﾃﾞｨﾚｸﾄﾘｰ(&L):"};
    ui::TextBox logFolderBox{*this, "logFolderBox"};
    ui::CommandButton browseLogFolderButton{*this, "browseLogFolderButton", "参照(&B)"};
    ui::Label hostLabel{*this, "hostLabel", "ホストプログラムの種類"};
    ui::ComboBox hostCombo{*this, "hostCombo"};
    ui::Label endMarkerLabel{*this, "endMarkerLabel", "最終文字列指定"};
    ui::TextBox endMarkerBox{*this, "endMarkerBox"};
    ui::Frame groupMailFrame{*this, "groupMailFrame", "同報ﾒｰﾙ機能(&M):"};
    ui::OptionButton groupMailOnOption{*this, "groupMailOnOption", "有り"};
    ui::OptionButton groupMailOffOption{*this, "groupMailOffOption", "無し"};
    ui::Frame readModeFrame{*this, "readModeFrame", "読み出しﾓｰﾄﾞ(&Y):"};
    ui::OptionButton memberModeOption{*this, "memberModeOption", "標準(ﾒﾝﾊﾞｰ)"};
    ui::OptionButton sysopModeOption{*this, "sysopModeOption", "特殊(SYSOP)"};
    ui::Frame headerFrame{*this, "headerFrame", "ﾎﾞｰﾄﾞﾍｯﾀﾞｰの設定"};
    ui::Label headerStateLabel{*this, "headerStateLabel"};
    ui::CommandButton testHeadersButton{*this, "testHeadersButton", "ﾃｽﾄ(&T)/変更"};
    ui::CommandButton okButton{*this, "okButton"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};

    // Centres the dialog and fills the host choice.
    void Form_Load() override;
    // The close box counts as Cancel.
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    virtual void StoreNetwork() = 0;
    virtual void Cancel() = 0;
    virtual void ApplyChosenHost() = 0;
    void BrowseLogFolder();
    void BrowseUploadFile();
    void TestHeaders();
    void ShowHelpTopic();

    // The host program of the host choice; nothing while none is chosen.
    std::optional<app::HostType> ChosenHost() const { return app::HostFromNumber(hostCombo.ListIndex()); }
    void ChooseHost(app::HostType host) { hostCombo.SetListIndex(app::HostNumber(host)); }
    // Fills the fields, the draft and the host choice from a network's
    // settings.
    void SetValues(const NetSettings& values);

    // Shows the network list again, read afresh; told by the list that
    // opens the dialog.
    std::function<void()> returnToList;

    // What the board-header test works on.
    ui::Form& Window() override { return *this; }
    HeaderDraft& Draft() override { return draft_; }
    void SetHeaderStateText(const std::string& text) override { headerStateLabel.SetCaption(text); }

protected:
    RegistrationDialog(app::Application& app, const std::string& name, bool addDialog);

    // Name given, upload path not a folder, and every field writable in
    // Shift-JIS; otherwise the user is told and the field in question gets
    // the focus.
    bool Validate();
    // The fields and the draft, as the writers take them (the name is
    // nameBox).
    NetSettings Values() const;
    // Shows the frames the chosen host offers.
    void ShowFramesFor(app::HostType host);
    // The header-state text of the headers being edited for a host 0 or 1.
    void SetHeaderState(app::HostType host);
    // Closes the dialog and shows the network list again (returnToList).
    void ReturnToList();

    app::Application& app_;

private:
    // Whether every field can be written in Shift-JIS: what a browse or the
    // log filter put into a field is not checked as it comes; a character
    // without a CP932 form is named and its field gets the focus.
    bool Writable();

    bool addDialog_;
    HeaderDraft draft_;
};

} // namespace network
