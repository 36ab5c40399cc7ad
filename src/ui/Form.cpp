/*
 * Keeps a window's placement, settings and lifecycle. Each setter stores its value and notifies
 * observers only when the value changes. Load, Show, ShowModal, Hide and Unload keep the loaded
 * and visible flags consistent and report each step to the Desktop, which tracks the loaded
 * windows, the active document window and the modal stack. Form_Resize runs only after the first
 * show and never reenters itself. The user* entry points for the front end go through the same
 * paths as calls from code.
 */
#include "ui/Form.h"

#include "ui/Control.h"
#include "ui/Desktop.h"
#include "ui/Menu.h"
#include "ui/Platform.h"

namespace ui {

Form::Form(Desktop& desktop, std::string name, FormKind kind) : desktop_(desktop), name_(std::move(name)), kind_(kind)
{
    // Dialogs start with a fixed frame; main and document windows start sizable.
    sizable_ = kind != FormKind::Dialog;
}

Form::~Form() = default;

Platform& Form::GetPlatform() const { return desktop_.GetPlatform(); }

void Form::SetCaption(const std::string& caption)
{
    if (caption_ == caption) return;
    caption_ = caption;
    Notify(What::Caption);
}

void Form::Move(double left, double top, double width, double height)
{
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    bool resized = width != width_ || height != height_;
    // A call that changes nothing sends no Geometry notice.
    if (!resized && left == left_ && top == top_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Notify(What::Geometry);
    // Only a change of size runs Form_Resize, not a move. Before the first show there is none;
    // Show runs it then.
    if (resized && loaded_ && shownOnce_) RunResize();
}

void Form::CentreOnScreen()
{
    Platform& p = GetPlatform();
    // Example: on a screen 19200 twips wide, a window 6000 wide gets left 6600.
    Move((p.ScreenWidthTwips() - width_) / 2, (p.ScreenHeightTwips() - height_) / 2, width_, height_);
}

double Form::InnerWidthTwips() const
{
    // With the default chrome of 120 by 465, the default 6000 by 4500 window has an inner area of
    // 5880 by 4035.
    double w = width_ - chromeW_;
    return w > 0 ? w : 0;
}

double Form::InnerHeightTwips() const
{
    double h = height_ - chromeH_;
    return h > 0 ? h : 0;
}

double Form::ToScale(double twips) const
{
    // There are about 56.69 twips to a millimetre, so 5880 twips is about 103.7 mm.
    return scaleMode_ == ScaleMode::Millimetres ? twips / kTwipsPerMillimetre : twips;
}

double Form::ToTwips(double units) const
{
    return scaleMode_ == ScaleMode::Millimetres ? units * kTwipsPerMillimetre : units;
}

void Form::SetChrome(double horizontal, double vertical)
{
    chromeW_ = horizontal;
    chromeH_ = vertical;
}

void Form::SetWindowState(int state)
{
    if (windowState_ == state) return;
    windowState_ = state;
    Notify(What::WindowState);
}

void Form::SetMousePointer(int pointer)
{
    if (mousePointer_ == pointer) return;
    mousePointer_ = pointer;
    Notify(What::MousePointer);
}

Control* Form::FindControl(const std::string& name, int index) const
{
    // Name and index must both match; the default index -1 finds a control that was made without
    // an index.
    for (Control* control : controls_)
        if (control->Name() == name && control->Index() == index) return control;
    return nullptr;
}

void Form::SetTabOrder(std::initializer_list<Control*> order)
{
    // Every control first gets order.size(), then the listed ones get 0 upward: with order {a, b}
    // among four controls, a is 0, b is 1 and the other two are 2.
    for (Control* control : controls_) control->SetTabIndex(static_cast<int>(order.size()));
    int tab = 0;
    for (Control* control : order) control->SetTabIndex(tab++);
}

void Form::RunResize()
{
    // A Form_Resize that resizes its own window does not run again inside itself.
    if (inResize_) return;
    inResize_ = true;
    Form_Resize();
    inResize_ = false;
}

void Form::Load()
{
    if (loaded_) return;
    loaded_ = true;
    retired_ = false;
    // The window is registered as loaded before Form_Load runs.
    desktop_.FormLoaded(*this);
    Form_Load();
    // Form_Load may unload the window or show it already, so both flags are checked again.
    if (kind_ == FormKind::Child && loaded_ && !visible_) Show();
}

void Form::Show()
{
    if (!loaded_) Load();
    // Load may end unloaded if Form_Load unloaded the window.
    if (!loaded_) return;
    if (!visible_) {
        // A document window shows whole inside the main window.
        if (kind_ == FormKind::Child) desktop_.FitInMainWindow(*this);
        visible_ = true;
        desktop_.FormShown(*this);
        // The first show runs Form_Resize even without a size change, so the layout fits the
        // starting size.
        if (!shownOnce_) {
            shownOnce_ = true;
            RunResize();
        }
    }
    // Activation runs even when the window was already visible, so showing it again makes it
    // active.
    if (kind_ == FormKind::Child && loaded_) desktop_.ActivateChild(*this);
}

void Form::ShowModal()
{
    if (!loaded_) Load();
    if (!loaded_) return;
    // The flag is set only while RunModal runs.
    modal_ = true;
    if (!visible_) {
        visible_ = true;
        desktop_.FormShown(*this);
    }
    if (!shownOnce_) {
        shownOnce_ = true;
        RunResize();
    }
    // Form_Resize may have hidden or unloaded the window; then there is no modal run.
    if (visible_ && loaded_) desktop_.RunModal(*this);
    modal_ = false;
}

void Form::Hide()
{
    if (!visible_) return;
    visible_ = false;
    desktop_.FormHidden(*this);
}

void Form::Unload()
{
    if (!loaded_) return;
    int cancel = 0;
    // Form_Unload may cancel, or may unload the window itself, which already ran this.
    Form_Unload(cancel);
    if (cancel || !loaded_) return;
    visible_ = false;
    loaded_ = false;
    retired_ = true;
    // Clearing it makes the next Load and show run Form_Resize again.
    shownOnce_ = false;
    desktop_.FormUnloaded(*this);
}

void Form::userClose()
{
    // A window without a control box has no close box to press.
    if (!loaded_ || !controlBox_) return;
    int cancel = 0;
    // Form_QueryUnload can veto with kCloseByUser before Form_Unload gets its own chance to
    // cancel.
    Form_QueryUnload(cancel, kCloseByUser);
    if (cancel) return;
    Unload();
}

// The position is kept; only the size changes.
void Form::userResize(double width, double height) { Move(left_, top_, width, height); }

void Form::userSetWindowState(int state)
{
    if (state == windowState_) return;
    SetWindowState(state);
    // Minimising skips the layout; restoring or maximising runs it.
    if (loaded_ && shownOnce_ && state != kWindowMinimized) RunResize();
}

void Form::userChromeChanged(double horizontal, double vertical)
{
    // Sizes equal to the current chrome do nothing, not even a resize.
    if (horizontal == chromeW_ && vertical == chromeH_) return;
    SetChrome(horizontal, vertical);
    if (loaded_ && shownOnce_ && windowState_ != kWindowMinimized) RunResize();
}

void Form::userActivate()
{
    // Only a loaded, visible document window becomes active.
    if (kind_ == FormKind::Child && loaded_ && visible_) desktop_.ActivateChild(*this);
}

} // namespace ui
