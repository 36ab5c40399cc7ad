#pragma once

#include <optional>
#include <string>

#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListControl.h"
#include "ui/TextBox.h"

namespace app {

class Application;

// The footer tab of the environment settings as the full display shows it.
struct FooterDraft {
    bool line1On = false; // footerLine1Check
    bool line4On = false; // footerLine4Check
    std::string line1;    // footerLine1Box
    std::string line4;    // footerLine4Box
};

// A footer line corrected and saved in the full display: line 1 or 4.
struct FooterCorrection {
    int line;
    std::string text;
};

// The footer at its full width of 80 columns under two rulers, opened from
// the footer tab of the environment settings. The handle, footer line 1 or
// footer line 4 can be corrected here; "保存" stores the correction and
// rewrites the network's settings file at once, and a corrected footer line
// goes back to the settings dialog (Correction).
class FullFooterDialog : public ui::Form {
public:
    static constexpr const char* kTensRuler =
        "         1         2         3         4         5         6         7         8";
    static constexpr const char* kUnitsRuler =
        "12345678901234567890123456789012345678901234567890123456789012345678901234567890";

    explicit FullFooterDialog(Application& app);

    // The settings dialog's footer, told before the showing.
    void SetFooter(const FooterDraft& footer);
    // The footer line saved, if one was.
    const std::optional<FooterCorrection>& Correction() const { return correction_; }

    ui::Label rulerNote{*this, "rulerNote", "２行目までは、ゲージ表示です。"};
    ui::ListBox footerRows{*this, "footerRows"};
    ui::TextBox handleBox{*this, "handleBox"};
    ui::TextBox firstLineBox{*this, "firstLineBox"};
    ui::TextBox lastLineBox{*this, "lastLineBox"};
    ui::CommandButton editHandleButton{*this, "editHandleButton", "ハンドルの修正"};
    ui::CommandButton editFirstLineButton{*this, "editFirstLineButton", "先頭行の修正"};
    ui::CommandButton editLastLineButton{*this, "editLastLineButton", "最終行の修正"};
    ui::CommandButton saveButton{*this, "saveButton", "保存"};
    ui::CommandButton cancelButton{*this, "cancelButton", "ｷｬﾝｾﾙ"};

    void Form_Load() override;
    void Form_Resize() override;
    void EditHandle();
    void EditFirstLine();
    void EditLastLine();
    void SaveCorrection();
    void Cancel();
    void ShowTypedHandle();
    void ShowTypedFirstLine();
    void ShowTypedLastLine();

    // 0 nothing chosen, 1 the handle, 2 footer line 1, 3 footer line 4.
    int EditMode() const { return editMode_; }

private:
    int HandleRow() const;
    void ReplaceRow(int row, const std::string& text);
    void ChooseEdit(ui::CommandButton& button, ui::TextBox& field, const std::string& text, int mode);

    Application& app_;
    FooterDraft footer_;
    std::optional<FooterCorrection> correction_;
    int editMode_ = 0;
};

} // namespace app
