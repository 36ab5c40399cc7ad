#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "ui/Forward.h"
#include "ui/Observable.h"

namespace ui {

enum class FormKind {
    Main,   // the frame window that holds the document windows
    Child,  // a document window inside the main window
    Dialog, // a window of its own, usually modal
};

// Units of control positions: twips (1/1440 inch) or millimetres.
enum class ScaleMode { Twips, Millimetres };

constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;

constexpr int kPointerDefault = 0;
constexpr int kPointerHourglass = 11;

constexpr int kWindowNormal = 0;
constexpr int kWindowMinimized = 1;
constexpr int kWindowMaximized = 2;

// Why a window is asked to close.
constexpr int kCloseByUser = 0; // its close box
constexpr int kCloseByCode = 1;
constexpr int kCloseByMain = 4; // the main window closes

// A window: its controls are members of the derived class, its handlers
// virtual functions named after the events.
//
// Lifecycle: Load runs Form_Load once; a document window shows itself when
// loaded. Show / ShowModal / Hide change visibility (ShowModal returns when
// the window is hidden or unloaded); Unload runs Form_Unload and leaves the
// window unloaded, so that its owner builds a fresh one on the next use.
class Form : public Observable {
public:
    Form(Desktop& desktop, std::string name, FormKind kind);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Desktop& GetDesktop() const { return desktop_; }
    Platform& GetPlatform() const;
    const std::string& Name() const { return name_; }
    FormKind Kind() const { return kind_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // Outer placement, always in twips.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v) { Move(v, top_, width_, height_); }
    void SetTop(double v) { Move(left_, v, width_, height_); }
    void SetWidth(double v) { Move(left_, top_, v, height_); }
    void SetHeight(double v) { Move(left_, top_, width_, v); }
    void Move(double left, double top, double width, double height);
    // Puts the window in the middle of the primary screen.
    void CentreOnScreen();

    // Inner area, in the form's scale units.
    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    double ScaleWidth() const { return ToScale(InnerWidthTwips()); }
    double ScaleHeight() const { return ToScale(InnerHeightTwips()); }
    double InnerWidthTwips() const;
    double InnerHeightTwips() const;
    double ToScale(double twips) const;
    double ToTwips(double units) const;
    // The frame around the inner area (caption, borders, menus, bars), in
    // twips; the front end tells the real sizes.
    void SetChrome(double horizontal, double vertical);
    double ChromeWidth() const { return chromeW_; }
    double ChromeHeight() const { return chromeH_; }

    int WindowState() const { return windowState_; }
    void SetWindowState(int state);

    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer);

    int HelpContextID() const { return helpContext_; }
    void SetHelpContextID(int id) { helpContext_ = id; }

    // A fixed dialog frame (not resizable) or a sizable one.
    bool Sizable() const { return sizable_; }
    void SetSizable(bool sizable) { sizable_ = sizable; }
    // Whether the window has a control box: its system menu and its close,
    // minimise and maximise buttons. A document window without one is
    // closed by the program only (the message viewers, the upload-file
    // checker); the front end honours it.
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool on) { controlBox_ = on; }
    // Whether a dialog belongs to the main window (stays above it and goes
    // with it) or stands on its own as a window of the desktop.
    bool Owned() const { return owned_; }
    void SetOwned(bool owned) { owned_ = owned; }
    // A tool window: a small window beside its owner's work that floats
    // above the owner and the document windows in it, with a thin caption
    // and no task-bar entry of its own.
    bool ToolWindow() const { return toolWindow_; }
    void SetToolWindow(bool on) { toolWindow_ = on; }

    bool Visible() const { return visible_; }
    bool Loaded() const { return loaded_; }
    // Whether this window was loaded and unloaded again.
    bool Retired() const { return retired_; }
    bool IsModal() const { return modal_; }

    void Load();
    void Show();
    void ShowModal();
    void Hide();
    void Unload();

    // User actions, entered by the front end or a test.
    // The close box: asks Form_QueryUnload, then unloads. Nothing happens
    // for a window without a control box.
    void userClose();
    // The user resized the window (outer size in twips).
    void userResize(double width, double height);
    // The user moved and perhaps resized the window (twips).
    void userMove(double left, double top, double width, double height) { Move(left, top, width, height); }
    // The user maximised, minimised or restored the window; the layout
    // follows as after a resize.
    void userSetWindowState(int state);
    // The window became the active document window.
    void userActivate();
    // The front end found the frame to be of another size than assumed: the
    // inner area changed, and the layout follows as after a resize.
    void userChromeChanged(double horizontal, double vertical);
    // The help key (F1) pressed anywhere in the window.
    void userHelpKey() { Form_HelpKey(); }

    const std::vector<Control*>& Controls() const { return controls_; }
    const std::vector<MenuItem*>& Menus() const { return menus_; }
    Control* FindControl(const std::string& name, int index = -1) const;
    // The order of the Tab key: the listed controls in turn, then the
    // others in the order they were made.
    void SetTabOrder(std::initializer_list<Control*> order);

    // Called by each control's constructor.
    void Register(Control* control) { controls_.push_back(control); }

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
    virtual void Form_Unload(int& /*cancel*/) {}
    // The help key: nothing, unless the window opens its help topic.
    virtual void Form_HelpKey() {}

protected:
    void AddMenu(MenuItem& menu) { menus_.push_back(&menu); }

private:
    friend class Desktop;
    void RunResize();

    Desktop& desktop_;
    std::string name_;
    FormKind kind_;
    std::string caption_;
    double left_ = 0, top_ = 0, width_ = 6000, height_ = 4500;
    double chromeW_ = 120, chromeH_ = 465;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    int windowState_ = kWindowNormal;
    int mousePointer_ = kPointerDefault;
    int helpContext_ = 0;
    bool sizable_ = false;
    bool controlBox_ = true;
    bool owned_ = true;
    bool toolWindow_ = false;
    bool visible_ = false;
    bool loaded_ = false;
    bool retired_ = false;
    bool modal_ = false;
    bool shownOnce_ = false;
    bool inResize_ = false;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menus_;
};

} // namespace ui
