/*
 * Holds the properties common to every control: each setter stores a new value only when it
 * differs and then notifies observers with a What tag for the changed property, so setting an
 * equal value raises nothing. The owning form registers each control on construction and supplies
 * the desktop that reports characters a field refuses.
 */
#include "ui/Control.h"

#include "ui/Cp932.h"
#include "ui/Desktop.h"
#include "ui/Form.h"

namespace ui {

Control::Control(Form& owner, std::string name, ControlKind kind, int index)
    : owner_(owner), name_(std::move(name)), kind_(kind), index_(index)
{
    owner_.Register(this);
}

Control::~Control() = default;

void Control::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Changed(What::Enabled);
}

void Control::SetVisible(bool visible)
{
    if (visible_ == visible) return;
    visible_ = visible;
    Changed(What::Visible);
}

bool Control::RefusesEdit(const std::string& text, const std::string& kept) const
{
    const char32_t refused = cp932::FirstNotEnterable(text, kept);
    // Zero means every character of the edit may be entered; otherwise the first refused one is
    // told and the edit is refused.
    if (refused == 0) return false;
    TellRefused(refused);
    return true;
}

void Control::TellRefused(char32_t refused) const
{
    const Desktop& desktop = owner_.GetDesktop();
    // With no handler set, the character is still refused, only not reported.
    if (desktop.onCharRefused) desktop.onCharRefused(*this, refused);
}

void Control::SetLeft(double v) { Move(v, top_, width_, height_); }
void Control::SetTop(double v) { Move(left_, v, width_, height_); }
void Control::SetWidth(double v) { Move(left_, top_, v, height_); }
void Control::SetHeight(double v) { Move(left_, top_, width_, v); }

void Control::Move(double left, double top, double width, double height)
{
    // Sizes clamp before the comparison, so SetWidth(-5) on a control already 0 wide raises no
    // Geometry notice.
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(What::Geometry);
}

void Control::SetFontName(const std::string& name)
{
    if (fontName_ == name) return;
    fontName_ = name;
    Changed(What::Font);
}

void Control::SetFontSize(double points)
{
    if (fontSize_ == points) return;
    fontSize_ = points;
    Changed(What::Font);
}

void Control::SetFontBold(bool bold)
{
    if (fontBold_ == bold) return;
    fontBold_ = bold;
    Changed(What::Font);
}

void Control::SetForeColor(std::int32_t color)
{
    if (foreColor_ == color) return;
    foreColor_ = color;
    Changed(What::Color);
}

void Control::SetBackColor(std::int32_t color)
{
    if (backColor_ == color) return;
    backColor_ = color;
    Changed(What::Color);
}

void Control::SetContainer(Control* container, int tab)
{
    container_ = container;
    containerTab_ = tab;
}

// Stores nothing, so each call notifies, with no check against earlier calls.
void Control::SetFocus() { Changed(What::Focus); }

} // namespace ui
