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

// What the two registration dialogs, add (Cfg_Edit) and view-and-change
// (Cfg_Sel), have in common: the fields of a network's settings, their
// byte limits, the validation, the browse commands and the board-header
// test. The host type and list headers being edited are the dialog's own
// draft, never the active network's values.
class RegistrationDialog : public ui::Form, public HeaderTestCaller {
public:
    ui::Label Label1{*this, "Label1", "ﾈｯﾄ名(&N):"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label2{*this, "Label2", "ﾊﾝﾄﾞﾙ(&H):"};
    ui::TextBox Text6{*this, "Text6"};
    ui::Label Label4{*this, "Label4", "ｱｯﾌﾟﾌｧｲﾙ名(&U):"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CommandButton Command4{*this, "Command4", "参照(&C)"};
    ui::Label Label6{*this, "Label6", "ﾛｸﾞﾃﾞｨﾚｸﾄﾘｰ(&L):"};
    ui::TextBox Text8{*this, "Text8"};
    ui::CommandButton Command3{*this, "Command3", "参照(&B)"};
    ui::Label Label7{*this, "Label7", "ホストプログラムの種類"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::Label Label8{*this, "Label8", "最終文字列指定"};
    ui::TextBox Text3{*this, "Text3"};
    ui::Frame Frame1{*this, "Frame1", "同報ﾒｰﾙ機能(&M):"};
    ui::OptionButton Option1{*this, "Option1", "有り"};
    ui::OptionButton Option2{*this, "Option2", "無し"};
    ui::Frame Frame2{*this, "Frame2", "読み出しﾓｰﾄﾞ(&Y):"};
    ui::OptionButton Option3{*this, "Option3", "標準(ﾒﾝﾊﾞｰ)"};
    ui::OptionButton Option4{*this, "Option4", "特殊(SYSOP)"};
    ui::Frame Frame3{*this, "Frame3", "ﾎﾞｰﾄﾞﾍｯﾀﾞｰの設定"};
    ui::Label Label3{*this, "Label3"};
    ui::CommandButton Command5{*this, "Command5", "ﾃｽﾄ(&T)/変更"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2", "ｷｬﾝｾﾙ"};
    ui::CommandButton Command8{*this, "Command8", "ﾍﾙﾌﾟ(&H)"};

    // Centres the dialog and fills the host choice.
    void Form_Load() override;
    // The close box counts as Cancel.
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    virtual void Command1_Click() = 0;
    virtual void Command2_Click() = 0;
    virtual void Combo1_Click() = 0;
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command8_Click();

    // The host program of the host choice; nothing while none is chosen.
    std::optional<app::HostType> ChosenHost() const { return app::HostFromNumber(Combo1.ListIndex()); }
    void ChooseHost(app::HostType host) { Combo1.SetListIndex(app::HostNumber(host)); }
    // Fills the fields, the draft and the host choice from a network's
    // settings.
    void SetValues(const NetSettings& values);

    // Shows the network list again, read afresh; told by the list that
    // opens the dialog.
    std::function<void()> returnToList;

    // What the board-header test works on.
    ui::Form& Window() override { return *this; }
    HeaderDraft& Draft() override { return draft_; }
    void SetHeaderStateText(const std::string& text) override { Label3.SetCaption(text); }

protected:
    RegistrationDialog(app::Application& app, const std::string& name, bool addDialog);

    // Name given, upload path not a folder, and every field writable in
    // Shift-JIS; otherwise the user is told and the field in question gets
    // the focus.
    bool Validate();
    // The fields and the draft, as the writers take them (the name is
    // Text1).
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
