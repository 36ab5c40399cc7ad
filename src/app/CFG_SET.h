#pragma once

#include <string>
#include <vector>

#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/OptionButton.h"
#include "ui/Platform.h"
#include "ui/TabStrip.h"
#include "ui/TextBox.h"

namespace app {

class Application;

// The environment settings: the editor, the response header, the quote
// mark and honorific, the active network's footer, the list auto-update
// switches and the body-marker lines. Four tabs preview, while the user
// types, what a composition will look like. Nothing is stored before OK.
class CFG_SET : public ui::Form {
public:
    explicit CFG_SET(Application& app);

    ui::Label Label5{*this, "Label5", "環境設定"};
    ui::TabStrip SSTab1{
        *this, "SSTab1", {"エディター", "ヘッダー", "引用マーク", "フッター", "リスト更新", "本文位置"}};
    ui::CommandButton Command1{*this, "Command1", "OK"};
    ui::CommandButton Command2{*this, "Command2", "ｷｬﾝｾﾙ"};
    ui::CommandButton Command14{*this, "Command14", "ﾍﾙﾌﾟ(&H)"};

    // "エディター"
    ui::Label Label2{*this, "Label2", "使用するエディターの設定"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command3{*this, "Command3", "参照(&B)"};
    ui::Label Label3{*this, "Label3", "（各ネットに共通）"};

    // "ヘッダー"
    ui::Label Label4{*this, "Label4", "文字列１"};
    ui::TextBox Text3{*this, "Text3"};
    ui::Label Label6{*this, "Label6", "ボード名"};
    ui::ComboBox Combo2{*this, "Combo2", 2};
    ui::Label Label7{*this, "Label7", "文字列２"};
    ui::TextBox Text4{*this, "Text4"};
    ui::Label Label8{*this, "Label8", "ﾒｯｾｰｼﾞ番号"};
    ui::ComboBox Combo3{*this, "Combo3", 2};
    ui::Label Label9{*this, "Label9", "文字列３"};
    ui::TextBox Text5{*this, "Text5"};
    ui::Label Label10{*this, "Label10", "ID(ﾊﾝﾄﾞﾙ)"};
    ui::ComboBox Combo4{*this, "Combo4", 2};
    ui::Label Label11{*this, "Label11", "文字列４"};
    ui::TextBox Text6{*this, "Text6"};
    ui::Label Label12{*this, "Label12", "文字列１ [ボード名] 文字列２ [メッセージ番号] 文字列３ [ID(ﾊﾝﾄﾞﾙ)] 文字列４"};
    ui::Label Label13{*this, "Label13", "表示スタイルのサンプル"};
    ui::ListBox List3{*this, "List3"};
    ui::Label Label14{*this, "Label14", "（各ネットに共通）"};

    // "引用マーク"
    ui::Label Label15{*this, "Label15", "引用マーク"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label16{*this, "Label16", "敬称"};
    ui::ComboBox Combo1{*this, "Combo1", 0};
    ui::CheckBox Check9{*this, "Check9", "引用文の左側スペース削除"};
    ui::Label Label17{*this, "Label17", "表示スタイルのサンプル"};
    ui::ListBox List1{*this, "List1"};
    ui::Label Label18{*this, "Label18", "（各ネットに共通）"};

    // "フッター"
    ui::CheckBox Check3{*this, "Check3", "[１行目]　文字列１"};
    ui::CheckBox Check4{*this, "Check4"};
    ui::Label Label19{*this, "Label19", "[３行目]　ハンドル行"};
    ui::CheckBox Check5{*this, "Check5", "[４行目]　文字列４"};
    ui::Label Label20{*this, "Label20", "文字列１"};
    ui::TextBox Text7{*this, "Text7"};
    ui::Label Label21{*this, "Label21", "文字列２"};
    ui::TextBox Text8{*this, "Text8"};
    ui::Label Label22{*this, "Label22", "文字列３"};
    ui::TextBox Text2{*this, "Text2"};
    ui::Label Label23{*this, "Label23", "文字列４"};
    ui::TextBox Text9{*this, "Text9"};
    ui::Frame Frame1{*this, "Frame1", "配置　(２行目)"};
    ui::OptionButton Option3{*this, "Option3", "左詰め"};
    ui::OptionButton Option4{*this, "Option4", "中央"};
    ui::OptionButton Option5{*this, "Option5", "右詰め"};
    ui::CommandButton Command4{*this, "Command4", "全体表示"};
    ui::Label Label24{*this, "Label24", "表示スタイルのサンプル"};
    ui::ListBox List2{*this, "List2"};

    // "リスト更新"
    ui::Label Label25{*this, "Label25", "通信ログファイル読み込み時、「IDﾘｽﾄ」「ﾎﾞｰﾄﾞﾘｽﾄ」の更新処理を行うかの設定"};
    ui::CheckBox Check1{*this, "Check1", "IDリストの自動更新機能（有効）"};
    ui::CheckBox Check2{*this, "Check2", "ﾎﾞｰﾄﾞﾘｽﾄの自動更新機能（有効）"};
    ui::Label Label26{*this, "Label26", "（各ネットに共通）"};

    // "本文位置"
    ui::Label Label27{*this, "Label27", "ボード／メールのオリジナル書き込み時の"};
    ui::Label Label28{*this, "Label28", "本文位置を示す文字列の指定"};
    ui::CheckBox Check6{*this, "Check6", "[１行目]　文字列１"};
    ui::CheckBox Check7{*this, "Check7", "[２行目]　文字列２"};
    ui::CheckBox Check8{*this, "Check8", "[３行目]　文字列３"};
    ui::Label Label29{*this, "Label29", "文字列１"};
    ui::TextBox Text10{*this, "Text10"};
    ui::Label Label30{*this, "Label30", "文字列２"};
    ui::TextBox Text11{*this, "Text11"};
    ui::Label Label31{*this, "Label31", "文字列３"};
    ui::TextBox Text12{*this, "Text12"};
    ui::Label Label32{*this, "Label32", "表示スタイルのサンプル"};
    ui::ListBox List4{*this, "List4"};
    ui::Label Label33{*this, "Label33", "（各ネットに共通）"};

    void Form_Load() override;

    // The previews: each clears its list and fills it from the controls.
    void SAMPLE_SV();  // quote
    void SAMPLE_SV4(); // body markers
    void SAMPLE_SV3(); // response header
    void SAMPLE_SV2(); // footer

    // The footer as the controls now stand: line 1, the dated line (once
    // per alignment that holds), the handle line, line 4.
    std::vector<std::string> FooterRuleLines() const;

    void Command1_Click();  // OK
    void Command2_Click();  // Cancel
    void Command3_Click();  // editor browse
    void Command4_Click();  // full footer display
    void Command14_Click(); // help

private:
    void Layout();
    void Bind();

    Application& app_;
};

// The editor browse's open dialog, starting in initDir: a program here is
// a file with the executable bit, not an .EXE.
ui::FileDialogOptions EditorBrowseOptions(const std::string& initDir);

} // namespace app
