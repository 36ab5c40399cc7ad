#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/Forward.h"
#include "ui/Observable.h"

namespace ui {

enum class ControlKind {
    Label,
    CommandButton,
    TextBox,
    CheckBox,
    OptionButton,
    Frame,
    TabStrip,
    UpDown,
    ListBox,
    ComboBox,
    DriveListBox,
    DirListBox,
    FileListBox,
    PictureBox,
    Toolbar,
    StatusBar,
    ProgressBar,
};

// Colours are 0xRRGGBB; kDefaultColor leaves the front end's own colour.
constexpr std::int32_t kDefaultColor = -1;
constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kRed = 0xFF0000;
constexpr std::int32_t kBlue = 0x0000FF;
constexpr std::int32_t kGreen = 0x008000;

// Key codes handed to KeyUp / KeyDown handlers.
constexpr int kKeyReturn = 13;
constexpr int kKeyEscape = 27;

// The fixed-pitch font of lists and fields whose columns matter.
inline constexpr const char* kFixedFont = "FixedSys";

// Base of every control: a named member of one form, with the properties
// common to all kinds. Positions are in the owning form's scale units.
class Control : public Observable {
public:
    Control(Form& owner, std::string name, ControlKind kind, int index = -1);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    // Index within a control array, -1 for a single control.
    int Index() const { return index_; }
    ControlKind Kind() const { return kind_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double left, double top, double width, double height);

    const std::string& FontName() const { return fontName_; }
    void SetFontName(const std::string& name);
    double FontSize() const { return fontSize_; }
    void SetFontSize(double points);
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool bold);

    std::int32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::int32_t color);
    std::int32_t BackColor() const { return backColor_; }
    void SetBackColor(std::int32_t color);

    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(const std::string& text) { toolTip_ = text; }

    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index) { tabIndex_ = index; }

    // The frame or tab strip that holds this control (nullptr: the form).
    // For a tab strip, containerTab is the page (0-based).
    Control* Container() const { return container_; }
    int ContainerTab() const { return containerTab_; }
    void SetContainer(Control* container, int tab = -1);

    // Asks the front end to give this control the keyboard focus.
    void SetFocus();

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

protected:
    void Changed(What what, int index = -1) { Notify(what, index); }
    bool CanAct() const { return enabled_; }
    // For the fields that take Shift-JIS only (TextBox, ComboBox): whether
    // the user's edit of the text from kept into text brings a character
    // the user may not enter (cp932::FirstNotEnterable), which is then told.
    bool RefusesEdit(const std::string& text, const std::string& kept) const;
    // Tells the user, through the desktop, of a character the field refused.
    void TellRefused(char32_t refused) const;

private:
    Form& owner_;
    std::string name_;
    ControlKind kind_;
    int index_;
    bool enabled_ = true;
    bool visible_ = true;
    double left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
    std::string fontName_;
    double fontSize_ = 9;
    bool fontBold_ = false;
    std::int32_t foreColor_ = kDefaultColor;
    std::int32_t backColor_ = kDefaultColor;
    std::string toolTip_;
    int tabIndex_ = 0;
    Control* container_ = nullptr;
    int containerTab_ = -1;
};

} // namespace ui
