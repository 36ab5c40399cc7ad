/*
 * Builds a log folder and mask from a sample log. Prefill splits the sample into folder, name,
 * initials and extension. Each change of the up-down or the extension combo rebuilds the initials
 * and mask through SetMask, which also updates the File1 preview. Label2 (folder) and Label8
 * (mask) are the state Command1_Click joins into the opener's field; Prefill must run first or
 * there is no field.
 */
#include "network/FILTER.h"

#include "app/Application.h"
#include "app/Sjis.h"

namespace network {

namespace {
constexpr int kHelpContextFilter = 23;
constexpr int kInitialBytes = 2;
} // namespace

FILTER::FILTER(app::Application& app) : ui::Form(app.desktop(), "FILTER", ui::FormKind::Dialog), app_(app)
{
    SetCaption("ﾌｧｲﾙ検索用ﾌｨﾙﾀｰの設定");
    SetHelpContextID(kHelpContextFilter);
    Move(0, 0, 7500, 6480);
    Label1.Move(120, 120, 7140, 255);
    Label10.Move(120, 480, 2400, 255);
    Label2.Move(2640, 480, 4620, 255);
    Label2.SetBorderStyle(1);
    Label3.Move(2640, 840, 4620, 255);
    Label7.Move(120, 1200, 2400, 255);
    Label4.Move(2640, 1200, 1800, 255);
    Label4.SetBorderStyle(1);
    Label5.Move(4560, 1200, 480, 255);
    UpDown1.Move(5100, 1170, 255, 315);
    Label9.Move(120, 1620, 2400, 255);
    Combo1.Move(2640, 1560, 1800, 315);
    Label11.Move(120, 2040, 7140, 255);
    Label8.Move(2640, 2340, 4620, 255);
    Label8.SetBorderStyle(1);
    Label6.Move(120, 2760, 7140, 255);
    File1.Move(120, 3060, 7140, 2220);
    Command1.Move(2580, 5460, 1440, 420);
    Command1.SetDefault(true);
    Command2.Move(4140, 5460, 1440, 420);
    Command2.SetCancel(true);
    Command14.Move(5700, 5460, 1440, 420);
    for (ui::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label8}) label->SetFontName(ui::kFixedFont);
    File1.SetFontName(ui::kFixedFont);
    // The up-down counts initial bytes from 0 to kMaxInitialBytes (8) and starts at kInitialBytes
    // (2).
    UpDown1.SetRange(0, kMaxInitialBytes);
    UpDown1.SetValue(kInitialBytes);

    Combo1.onClick = [this] { Combo1_Click(); };
    UpDown1.onUpClick = [this] { UpDown1_Change(); };
    UpDown1.onDownClick = [this] { UpDown1_Change(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command14.onClick = [this] { Command14_Click(); };
}

void FILTER::Form_Load()
{
    CentreOnScreen();
    Label5.SetCaption(std::to_string(kInitialBytes));
    // These are the extension patterns offered; the first, "*.LOG", is selected.
    for (const char* pattern : {"*.LOG", "*.*", "*.TXT"}) Combo1.AddItem(pattern);
    Combo1.SetListIndex(0);
}

void FILTER::SetMask(const std::string& mask)
{
    Label8.SetCaption(mask);
    File1.SetPattern(mask);
}

void FILTER::Prefill(const std::string& samplePath, ui::TextBox& target)
{
    target_ = &target;
    const std::string& p = samplePath;
    // A sample ending in "/" names a folder only, so there is no name, no initials and an empty
    // mask.
    if (!p.empty() && p.back() == '/') {
        Label2.SetCaption(p);
        Label3.SetCaption("");
        Label4.SetCaption("");
        SetMask("");
    } else {
        std::size_t slash = p.rfind('/');
        std::string folder = slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
        std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
        // The extension runs from the last "." of the file name; a name
        // without one has none.
        std::size_t dot = name.rfind('.');
        // For "/log/AB0301.LOG" this gives folder "/log/", name "AB0301.LOG", stem "AB0301" and
        // extension ".LOG". With 2 bytes the initials are "AB" and the mask is "AB*.LOG".
        std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
        std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
        Label2.SetCaption(folder);
        Label3.SetCaption(name);
        Label4.SetCaption(app::SjisLeft(stem, kInitialBytes));
        SetMask(Label4.Caption() + "*" + extension);
    }
    Label1.SetCaption(p);
    File1.SetPath(Label2.Caption());
}

void FILTER::Combo1_Click()
{
    SetMask(Label4.Caption() + Combo1.Text());
    File1.SetPattern(Combo1.Text());
}

void FILTER::UpDown1_Change()
{
    int n = UpDown1.Value();
    Label5.SetCaption(" " + std::to_string(n));
    // Here the initials come from the whole name, not the stem, and the extension comes from the
    // combo: 3 bytes with "*.LOG" turn "AB0301.LOG" into "AB0" and mask "AB0*.LOG".
    Label4.SetCaption(app::SjisLeft(Label3.Caption(), n));
    SetMask(Label4.Caption() + Combo1.Text());
}

void FILTER::Command1_Click()
{
    // Without a Prefill there is no field, and OK only closes. Otherwise the field gets folder +
    // mask, such as "/log/AB*.LOG".
    if (target_) target_->SetText(Label2.Caption() + Label8.Caption());
    Unload();
}

void FILTER::Command14_Click() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
