/*
 * Declares the UCOMMD dialog form: labels, five checkboxes, each followed by the frame, option
 * buttons or text boxes for that setting's values, and OK, cancel and help buttons, all
 * constructed with the form as owner. It also declares a load override, one click handler per
 * checkbox and button, and ScriptLines, which builds the script text from whichever checkboxes are
 * ticked when it is called.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/OptionButton.h"
#include "ui/TextBox.h"

namespace app {
class Application;
} // namespace app

namespace network {

// The U-command script: BIG-Model terminal settings (menu mode, profile,
// last login, telegram reception, transfer protocol) chosen offline and
// saved as a batch file ("UCOMMAND.TXT") for the next call. Every opening
// starts from the defaults.
class UCOMMD : public ui::Form {
public:
    // Stores the application in app_ by reference; the application is not owned and must outlive
    // the form.
    explicit UCOMMD(app::Application& app);

    // Every control below is built with *this as its owner and a name string, so members are
    // created in declaration order, after the ui::Form base.
    ui::Label Label1{*this, "Label1",
                     "「Ｕコマンド」(端末環境変更)の各設定をオフラインで設定し、一括設定用ﾌｧｲﾙを作成します。"};
    ui::Label Label2{*this, "Label2", "※[Ｕ]－[６]の「探索ﾘｽﾄ登録」は、「ﾎﾞｰﾄﾞﾘｽﾄ・ﾒﾝﾃﾅﾝｽ」の方で作成します。"};

    // Each setting group starts with its checkbox; the controls declared after it hold that
    // setting's values.
    ui::CheckBox Check1{*this, "Check1", "ﾒﾆｭｰﾓｰﾄﾞ"};
    ui::Frame Frame1{*this, "Frame1", "ﾒﾆｭｰﾓｰﾄﾞ"};
    ui::OptionButton Option1{*this, "Option1", "ANK"};
    ui::OptionButton Option2{*this, "Option2", "ｼﾌﾄJIS"};
    ui::OptionButton Option3{*this, "Option3", "ANSI"};

    ui::CheckBox Check2{*this, "Check2", "ﾌﾟﾛﾌｨｰﾙ変更"};
    ui::TextBox Text1{*this, "Text1"};

    // Date and time are six separate text boxes, with separator labels between them and frames
    // grouping each set of three.
    ui::CheckBox Check3{*this, "Check3", "最終ﾛｸﾞｲﾝ日時仮設定"};
    ui::Frame Frame2{*this, "Frame2", "年-月-日"};
    ui::TextBox Text2{*this, "Text2"};
    ui::Label Label3{*this, "Label3", "-"};
    ui::TextBox Text3{*this, "Text3"};
    ui::Label Label4{*this, "Label4", "-"};
    ui::TextBox Text4{*this, "Text4"};
    ui::Frame Frame3{*this, "Frame3", "時：分：秒"};
    ui::TextBox Text5{*this, "Text5"};
    ui::Label Label5{*this, "Label5", "："};
    ui::TextBox Text6{*this, "Text6"};
    ui::Label Label6{*this, "Label6", "："};
    ui::TextBox Text7{*this, "Text7"};

    ui::CheckBox Check4{*this, "Check4", "電報受信制限"};
    ui::Frame Frame4{*this, "Frame4", "電報受信制限"};
    ui::OptionButton Option4{*this, "Option4", "全電報を受信"};
    ui::OptionButton Option5{*this, "Option5", "会員からのみ受信"};
    ui::OptionButton Option6{*this, "Option6", "全電報を拒否"};

    ui::CheckBox Check5{*this, "Check5", "ﾌﾟﾛﾄｺﾙ設定"};
    ui::Frame Frame5{*this, "Frame5", "ﾌﾟﾛﾄｺﾙ設定"};
    ui::OptionButton Option7{*this, "Option7", "Ymodem-G"};
    ui::OptionButton Option8{*this, "Option8", "Ymodem"};
    ui::OptionButton Option9{*this, "Option9", "QuickVAN"};
    ui::OptionButton Option10{*this, "Option10", "Xmodem-128SUM"};

    ui::CommandButton Command1{*this, "Command1", "OK"};
    ui::CommandButton Command2{*this, "Command2", "ｷｬﾝｾﾙ"};
    ui::CommandButton Command3{*this, "Command3", "ﾍﾙﾌﾟ(&H)"};

    // Form_Load overrides ui::Form; the *_Click members are the per-control handlers.
    void Form_Load() override;
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Check5_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The lines of the script for the items ticked now.
    std::vector<std::string> ScriptLines() const;

private:
    // Held by reference, so the form cannot be reseated to another application.
    app::Application& app_;
};

} // namespace network
