/*
 * Builds a log folder and a wildcard mask from one sample log and previews the files they select.
 * Prefill splits the sample path into folder, name, initials and extension and sets the first
 * mask. The extension combo and the up-down rebuild the mask from the initials caption. Every mask
 * change goes through SetMask, which also repoints the preview. OK writes folder plus mask into
 * the text box Prefill was given and unloads.
 */
#include "network/LogFileFilter.h"

#include "app/Application.h"
#include "app/Sjis.h"

namespace network {

namespace {
constexpr int kHelpContextFilter = 23;
// The initials start as the first 2 bytes of the sample's name stem.
constexpr int kInitialBytes = 2;
} // namespace

LogFileFilter::LogFileFilter(app::Application& app)
    : ui::Form(app.desktop(), "LogFileFilter", ui::FormKind::Dialog), app_(app)
{
    SetCaption("ﾌｧｲﾙ検索用ﾌｨﾙﾀｰの設定");
    SetHelpContextID(kHelpContextFilter);
    Move(0, 0, 7500, 6480);
    samplePathLabel.Move(120, 120, 7140, 255);
    folderHeading.Move(120, 480, 2400, 255);
    folderLabel.Move(2640, 480, 4620, 255);
    folderLabel.SetBorderStyle(1);
    sampleNameLabel.Move(2640, 840, 4620, 255);
    initialsHeading.Move(120, 1200, 2400, 255);
    initialsLabel.Move(2640, 1200, 1800, 255);
    initialsLabel.SetBorderStyle(1);
    initialsLengthLabel.Move(4560, 1200, 480, 255);
    initialsLengthUpDown.Move(5100, 1170, 255, 315);
    extensionHeading.Move(120, 1620, 2400, 255);
    extensionCombo.Move(2640, 1560, 1800, 315);
    maskHeading.Move(120, 2040, 7140, 255);
    maskLabel.Move(2640, 2340, 4620, 255);
    maskLabel.SetBorderStyle(1);
    matchingFilesHeading.Move(120, 2760, 7140, 255);
    matchingFiles.Move(120, 3060, 7140, 2220);
    okButton.Move(2580, 5460, 1440, 420);
    okButton.SetDefault(true);
    cancelButton.Move(4140, 5460, 1440, 420);
    cancelButton.SetCancel(true);
    helpButton.Move(5700, 5460, 1440, 420);
    for (ui::Label* label :
         {&samplePathLabel, &folderLabel, &sampleNameLabel, &initialsLabel, &initialsLengthLabel, &maskLabel})
        label->SetFontName(ui::kFixedFont);
    matchingFiles.SetFontName(ui::kFixedFont);
    // The initials may be 0 to kMaxInitialBytes bytes long, starting at kInitialBytes.
    initialsLengthUpDown.SetRange(0, kMaxInitialBytes);
    initialsLengthUpDown.SetValue(kInitialBytes);

    extensionCombo.onClick = [this] { ChangeExtension(); };
    initialsLengthUpDown.onUpClick = [this] { ChangeInitialsLength(); };
    initialsLengthUpDown.onDownClick = [this] { ChangeInitialsLength(); };
    okButton.onClick = [this] { ApplyFilter(); };
    cancelButton.onClick = [this] { Cancel(); };
    helpButton.onClick = [this] { ShowHelpTopic(); };
}

void LogFileFilter::Form_Load()
{
    CentreOnScreen();
    initialsLengthLabel.SetCaption(std::to_string(kInitialBytes));
    for (const char* pattern : {"*.LOG", "*.*", "*.TXT"}) extensionCombo.AddItem(pattern);
    extensionCombo.SetListIndex(0);
}

void LogFileFilter::SetMask(const std::string& mask)
{
    maskLabel.SetCaption(mask);
    matchingFiles.SetPattern(mask);
}

void LogFileFilter::Prefill(const std::string& samplePath, ui::TextBox& target)
{
    target_ = &target;
    const std::string& p = samplePath;
    // A path ending in "/" names a folder only: no file name, no initials, an empty mask.
    if (!p.empty() && p.back() == '/') {
        folderLabel.SetCaption(p);
        sampleNameLabel.SetCaption("");
        initialsLabel.SetCaption("");
        SetMask("");
    } else {
        std::size_t slash = p.rfind('/');
        // With no "/", the whole path is the file name and the folder is empty.
        std::string folder = slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
        std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
        // The extension runs from the last "." of the file name; a name
        // without one has none.
        std::size_t dot = name.rfind('.');
        std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
        std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
        folderLabel.SetCaption(folder);
        sampleNameLabel.SetCaption(name);
        // For "C:/LOG/AB0101.LOG" this gives folder "C:/LOG/", name "AB0101.LOG", stem "AB0101",
        // extension ".LOG", initials "AB" and mask "AB*.LOG"; a name without "." gives "AB*".
        initialsLabel.SetCaption(app::SjisLeft(stem, kInitialBytes));
        SetMask(initialsLabel.Caption() + "*" + extension);
    }
    samplePathLabel.SetCaption(p);
    // The preview lists files of the sample's folder, filtered by the pattern SetMask gave it.
    matchingFiles.SetPath(folderLabel.Caption());
}

void LogFileFilter::ChangeExtension()
{
    // The combo's items already carry the "*", so initials "AB" and "*.TXT" give "AB*.TXT".
    SetMask(initialsLabel.Caption() + extensionCombo.Text());
    matchingFiles.SetPattern(extensionCombo.Text());
}

void LogFileFilter::ChangeInitialsLength()
{
    int n = initialsLengthUpDown.Value();
    initialsLengthLabel.SetCaption(" " + std::to_string(n));
    initialsLabel.SetCaption(app::SjisLeft(sampleNameLabel.Caption(), n));
    SetMask(initialsLabel.Caption() + extensionCombo.Text());
}

void LogFileFilter::ApplyFilter()
{
    // The result is folder and mask joined, e.g. "C:/LOG/AB*.LOG"; without a Prefill there is no
    // target and OK only closes the window.
    if (target_) target_->SetText(folderLabel.Caption() + maskLabel.Caption());
    Unload();
}

void LogFileFilter::ShowHelpTopic() { app_.ShowHelp(ui::kHelpContext, HelpContextID()); }

} // namespace network
