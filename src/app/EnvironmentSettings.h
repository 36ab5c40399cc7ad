/*
 * Declares the environment settings form. All its controls are public members, each built with the
 * form as owner and a name, and some with a caption, grouped by the tab page that Layout puts them
 * on. The public methods are the form's load, its four previews and the button actions. Layout and
 * Bind are private and run once, from the constructor. Settings are read and written through app_.
 */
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

// Only referenced here, so a declaration is enough.
class Application;

// The environment settings: the editor, the response header, the quote
// mark and honorific, the active network's footer, the list auto-update
// switches and the body-marker lines. Four tabs preview, while the user
// types, what a composition will look like. Nothing is stored before OK.
class EnvironmentSettings : public ui::Form {
public:
    explicit EnvironmentSettings(Application& app);

    ui::Label titleLabel{*this, "titleLabel", "環境設定"};
    // The caption order gives the page indices 0 to 5 that Layout passes to SetContainer.
    ui::TabStrip tabs{*this, "tabs", {"エディター", "ヘッダー", "引用マーク", "フッター", "リスト更新", "本文位置"}};
    ui::CommandButton okButton{*this, "okButton", "OK"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};
    ui::CommandButton helpButton{*this, "helpButton", "ﾍﾙﾌﾟ(&H)"};

    // "エディター"
    ui::Label editorHeading{*this, "editorHeading", "使用するエディターの設定"};
    // Shows the editor path and also holds it, since SaveSettings reads the caption back.
    ui::Label editorPathLabel{*this, "editorPathLabel"};
    ui::CommandButton browseEditorButton{*this, "browseEditorButton", "参照(&B)"};
    ui::Label editorCommonNote{*this, "editorCommonNote", "（各ネットに共通）"};

    // "ヘッダー"
    ui::Label replyHead1Label{*this, "replyHead1Label", "文字列１"};
    ui::TextBox replyHead1Box{*this, "replyHead1Box"};
    ui::Label replyHeadBoardLabel{*this, "replyHeadBoardLabel", "ボード名"};
    // Board slot: the items are symbol, board name and hidden, and their indices are the values
    // stored in replyHeadBoard.
    ui::ComboBox replyHeadBoardCombo{*this, "replyHeadBoardCombo", 2};
    ui::Label replyHead2Label{*this, "replyHead2Label", "文字列２"};
    ui::TextBox replyHead2Box{*this, "replyHead2Box"};
    ui::Label replyHeadNumberLabel{*this, "replyHeadNumberLabel", "ﾒｯｾｰｼﾞ番号"};
    // The number and ID combos list "show" then "hide"; the stored replyHeadHide values are these
    // indices.
    ui::ComboBox replyHeadNumberCombo{*this, "replyHeadNumberCombo", 2};
    ui::Label replyHead3Label{*this, "replyHead3Label", "文字列３"};
    ui::TextBox replyHead3Box{*this, "replyHead3Box"};
    ui::Label replyHeadIdLabel{*this, "replyHeadIdLabel", "ID(ﾊﾝﾄﾞﾙ)"};
    ui::ComboBox replyHeadIdCombo{*this, "replyHeadIdCombo", 2};
    ui::Label replyHead4Label{*this, "replyHead4Label", "文字列４"};
    ui::TextBox replyHead4Box{*this, "replyHead4Box"};
    // Shows the order in which ShowReplyHeadSample joins the header parts.
    ui::Label replyHeadLegend{*this, "replyHeadLegend",
                              "文字列１ [ボード名] 文字列２ [メッセージ番号] 文字列３ [ID(ﾊﾝﾄﾞﾙ)] 文字列４"};
    ui::Label replyHeadSampleHeading{*this, "replyHeadSampleHeading", "表示スタイルのサンプル"};
    // Header preview, rebuilt by ShowReplyHeadSample.
    ui::ListBox replyHeadSample{*this, "replyHeadSample"};
    ui::Label replyHeadCommonNote{*this, "replyHeadCommonNote", "（各ネットに共通）"};

    // "引用マーク"
    ui::Label quoteMarkLabel{*this, "quoteMarkLabel", "引用マーク"};
    ui::TextBox quoteMarkBox{*this, "quoteMarkBox"};
    ui::Label honorificLabel{*this, "honorificLabel", "敬称"};
    // Item 0 is the saved honorific, with the stock list after it; its text, typed or chosen, is
    // what gets saved.
    ui::ComboBox honorificCombo{*this, "honorificCombo", 0};
    ui::CheckBox trimQuotedCheck{*this, "trimQuotedCheck", "引用文の左側スペース削除"};
    ui::Label quoteSampleHeading{*this, "quoteSampleHeading", "表示スタイルのサンプル"};
    ui::ListBox quoteSample{*this, "quoteSample"};
    ui::Label quoteCommonNote{*this, "quoteCommonNote", "（各ネットに共通）"};

    // "フッター"
    ui::CheckBox footerLine1Check{*this, "footerLine1Check", "[１行目]　文字列１"};
    // Its caption is set in Form_Load with the current date and time.
    ui::CheckBox footerLine2Check{*this, "footerLine2Check"};
    // A label, not a check box, because FooterRuleLines always includes the handle line.
    ui::Label footerHandleLineLabel{*this, "footerHandleLineLabel", "[３行目]　ハンドル行"};
    ui::CheckBox footerLine4Check{*this, "footerLine4Check", "[４行目]　文字列４"};
    ui::Label footerLine1Label{*this, "footerLine1Label", "文字列１"};
    ui::TextBox footerLine1Box{*this, "footerLine1Box"};
    ui::Label footerDatePrefixLabel{*this, "footerDatePrefixLabel", "文字列２"};
    ui::TextBox footerDatePrefixBox{*this, "footerDatePrefixBox"};
    ui::Label footerDateSuffixLabel{*this, "footerDateSuffixLabel", "文字列３"};
    ui::TextBox footerDateSuffixBox{*this, "footerDateSuffixBox"};
    ui::Label footerLine4Label{*this, "footerLine4Label", "文字列４"};
    ui::TextBox footerLine4Box{*this, "footerLine4Box"};
    // Its three options choose where the dated line sits; FooterRuleLines pads the line to match.
    ui::Frame footerAlignFrame{*this, "footerAlignFrame", "配置　(２行目)"};
    ui::OptionButton alignLeftOption{*this, "alignLeftOption", "左詰め"};
    ui::OptionButton alignCentreOption{*this, "alignCentreOption", "中央"};
    ui::OptionButton alignRightOption{*this, "alignRightOption", "右詰め"};
    // Opens the full-footer dialog through ShowFullFooter.
    ui::CommandButton showFullFooterButton{*this, "showFullFooterButton", "全体表示"};
    ui::Label footerSampleHeading{*this, "footerSampleHeading", "表示スタイルのサンプル"};
    // Footer preview, filled row by row from FooterRuleLines.
    ui::ListBox footerSample{*this, "footerSample"};

    // "リスト更新"
    ui::Label listUpdateHeading{*this, "listUpdateHeading",
                                "通信ログファイル読み込み時、「IDﾘｽﾄ」「ﾎﾞｰﾄﾞﾘｽﾄ」の更新処理を行うかの設定"};
    ui::CheckBox autoIdListCheck{*this, "autoIdListCheck", "IDリストの自動更新機能（有効）"};
    ui::CheckBox autoBoardListCheck{*this, "autoBoardListCheck", "ﾎﾞｰﾄﾞﾘｽﾄの自動更新機能（有効）"};
    ui::Label listUpdateCommonNote{*this, "listUpdateCommonNote", "（各ネットに共通）"};

    // "本文位置"
    ui::Label bodyMarkHeadingTop{*this, "bodyMarkHeadingTop", "ボード／メールのオリジナル書き込み時の"};
    ui::Label bodyMarkHeadingBottom{*this, "bodyMarkHeadingBottom", "本文位置を示す文字列の指定"};
    ui::CheckBox bodyMark1Check{*this, "bodyMark1Check", "[１行目]　文字列１"};
    ui::CheckBox bodyMark2Check{*this, "bodyMark2Check", "[２行目]　文字列２"};
    ui::CheckBox bodyMark3Check{*this, "bodyMark3Check", "[３行目]　文字列３"};
    ui::Label bodyMark1Label{*this, "bodyMark1Label", "文字列１"};
    ui::TextBox bodyMark1Box{*this, "bodyMark1Box"};
    ui::Label bodyMark2Label{*this, "bodyMark2Label", "文字列２"};
    ui::TextBox bodyMark2Box{*this, "bodyMark2Box"};
    ui::Label bodyMark3Label{*this, "bodyMark3Label", "文字列３"};
    ui::TextBox bodyMark3Box{*this, "bodyMark3Box"};
    ui::Label bodyMarkSampleHeading{*this, "bodyMarkSampleHeading", "表示スタイルのサンプル"};
    ui::ListBox bodyMarkSample{*this, "bodyMarkSample"};
    ui::Label bodyMarkCommonNote{*this, "bodyMarkCommonNote", "（各ネットに共通）"};

    // Fills the controls from app_.shared, then fills every preview.
    void Form_Load() override;

    // The previews: each clears its list and fills it from the controls.
    void ShowQuoteSample();     // quote
    void ShowBodyMarkSample();  // body markers
    void ShowReplyHeadSample(); // response header
    void ShowFooterSample();    // footer

    // The footer as the controls now stand: line 1, the dated line (once
    // per alignment that holds), the handle line, line 4.
    std::vector<std::string> FooterRuleLines() const;

    // Copies everything to app_.shared, saves it and closes.
    void SaveSettings();    // OK
    // Closes without touching app_.shared.
    void Cancel();          // Cancel
    void BrowseForEditor(); // editor browse
    void ShowFullFooter();  // full footer display
    void ShowHelpTopic();   // help

private:
    // Sets positions, containers, fonts, input limits and tab order; it sets no values.
    void Layout();
    // Attaches the button handlers and the preview handlers.
    void Bind();

    // The application whose shared settings, platform and hooks the form uses; being a reference,
    // it must outlive the form.
    Application& app_;
};

// The editor browse's open dialog, starting in initDir: a program here is
// a file with the executable bit, not an .EXE.
ui::FileDialogOptions EditorBrowseOptions(const std::string& initDir);

} // namespace app
