/*
 * Declares the U-command dialog as a ui::Form. Its members are public controls, and the
 * implementation file lays them out and connects their clicks. Each setting has a checkbox
 * followed by the controls for its values. The Show* members react to those checkboxes, SaveScript
 * handles OK, and ScriptLines turns the current ticks into script lines. A single reference to the
 * application supplies the time, message boxes, help and saving.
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
class UCommandScriptDialog : public ui::Form {
public:
    // Keeps app for the clock in Form_Load, message boxes and help, and for SaveCommandScript.
    explicit UCommandScriptDialog(app::Application& app);

    ui::Label introLabel{*this, "introLabel",
                         "「Ｕコマンド」(端末環境変更)の各設定をオフラインで設定し、一括設定用ﾌｧｲﾙを作成します。"};
    ui::Label searchListNote{*this, "searchListNote",
                             "※[Ｕ]－[６]の「探索ﾘｽﾄ登録」は、「ﾎﾞｰﾄﾞﾘｽﾄ・ﾒﾝﾃﾅﾝｽ」の方で作成します。"};

    // The captions of these groups are the visible labels; ScriptLines maps the selected option of
    // each group to a fixed answer string.
    ui::CheckBox menuModeCheck{*this, "menuModeCheck", "ﾒﾆｭｰﾓｰﾄﾞ"};
    ui::Frame menuModeFrame{*this, "menuModeFrame", "ﾒﾆｭｰﾓｰﾄﾞ"};
    ui::OptionButton ankOption{*this, "ankOption", "ANK"};
    ui::OptionButton shiftJisOption{*this, "shiftJisOption", "ｼﾌﾄJIS"};
    ui::OptionButton ansiOption{*this, "ansiOption", "ANSI"};

    ui::CheckBox profileCheck{*this, "profileCheck", "ﾌﾟﾛﾌｨｰﾙ変更"};
    ui::TextBox profileBox{*this, "profileBox"};

    // The six date and time text boxes are limited to two characters and placed inside the two
    // frames by PlaceFields.
    ui::CheckBox lastLoginCheck{*this, "lastLoginCheck", "最終ﾛｸﾞｲﾝ日時仮設定"};
    ui::Frame loginDateFrame{*this, "loginDateFrame", "年-月-日"};
    ui::TextBox yearBox{*this, "yearBox"};
    ui::Label yearMonthSeparator{*this, "yearMonthSeparator", "-"};
    ui::TextBox monthBox{*this, "monthBox"};
    ui::Label monthDaySeparator{*this, "monthDaySeparator", "-"};
    ui::TextBox dayBox{*this, "dayBox"};
    ui::Frame loginTimeFrame{*this, "loginTimeFrame", "時：分：秒"};
    ui::TextBox hourBox{*this, "hourBox"};
    ui::Label hourMinuteSeparator{*this, "hourMinuteSeparator", "："};
    ui::TextBox minuteBox{*this, "minuteBox"};
    ui::Label minuteSecondSeparator{*this, "minuteSecondSeparator", "："};
    ui::TextBox secondBox{*this, "secondBox"};

    ui::CheckBox telegramCheck{*this, "telegramCheck", "電報受信制限"};
    ui::Frame telegramFrame{*this, "telegramFrame", "電報受信制限"};
    ui::OptionButton acceptAllTelegramsOption{*this, "acceptAllTelegramsOption", "全電報を受信"};
    ui::OptionButton membersOnlyTelegramsOption{*this, "membersOnlyTelegramsOption", "会員からのみ受信"};
    ui::OptionButton refuseAllTelegramsOption{*this, "refuseAllTelegramsOption", "全電報を拒否"};

    ui::CheckBox protocolCheck{*this, "protocolCheck", "ﾌﾟﾛﾄｺﾙ設定"};
    ui::Frame protocolFrame{*this, "protocolFrame", "ﾌﾟﾛﾄｺﾙ設定"};
    ui::OptionButton ymodemGOption{*this, "ymodemGOption", "Ymodem-G"};
    ui::OptionButton ymodemOption{*this, "ymodemOption", "Ymodem"};
    ui::OptionButton quickVanOption{*this, "quickVanOption", "QuickVAN"};
    ui::OptionButton xmodemOption{*this, "xmodemOption", "Xmodem-128SUM"};

    ui::CommandButton okButton{*this, "okButton", "OK"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};

    // Overrides ui::Form and runs each time the form opens; it sets defaults and hides every value
    // group.
    void Form_Load() override;
    // These five are called on checkbox clicks; each shows its value controls only while the box's
    // value is 1.
    void ShowMenuModeChoice();
    void ShowProfileBox();
    void ShowLoginChoice();
    void ShowTelegramChoice();
    void ShowProtocolChoice();
    // Refuses to save with nothing ticked, and unloads the form only after SaveCommandScript
    // returns true.
    void SaveScript();
    void Cancel();
    void ShowHelpTopic();

    // The lines of the script for the items ticked now.
    std::vector<std::string> ScriptLines() const;

private:
    // A non-owning reference, so the application must outlive this form.
    app::Application& app_;
};

} // namespace network
