#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "ui/Control.h"
#include "ui/Observable.h"

class QEvent;
class QKeyEvent;

namespace qtui {

class FormView;
class Renderer;

// The event filters of one view, and the receiver of its signal
// connections (they go with it). Disabling it stops every filter at once,
// so a view whose form is gone hears no more events; its slots check the
// view themselves. It may be disabled from inside one of its own filters
// or slots (the model unloaded the form); it is deleted later, with its
// view.
class ViewContext : public QObject {
public:
    using Filter = std::function<bool(QEvent*)>;
    // Runs filter on every event of target; true eats the event.
    void Watch(QObject* target, Filter filter);
    // Stops every filter.
    void Disable();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::pair<QObject*, Filter>> filters_;
    bool enabled_ = true;
};

// The key code a KeyUp / KeyDown handler gets for a key (0: none), and the
// shift state (1 Shift, 2 Ctrl, 4 Alt).
int KeyCodeOf(const QKeyEvent* event);
int ShiftOf(const QKeyEvent* event);
// Keys that move or act rather than type (Return, Escape, arrows, pages,
// function keys): their release goes to a text field's KeyUp handler.
bool IsActionKey(const QKeyEvent* event);

// One control mirrored by one Qt widget. The view observes the control and
// keeps the widget in step; what the user does goes back through the
// control's entry points.
class ControlView {
public:
    ControlView(FormView& form, ui::Control& control);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    ui::Control& Control() const { return control_; }
    QWidget* Widget() const { return widget_; }
    bool Attached() const { return attached_; }

    // Builds the widget under parent and mirrors the control's state.
    void Create(QWidget* parent);
    // Stops mirroring: no observer, no filter, no connection.
    void Detach();

    // For frames and tab strips: the widget that holds the controls of a
    // page, and where that widget sits inside this one.
    virtual QWidget* ContainerWidget(int /*tab*/) { return widget_; }
    virtual QPoint ContainerOffset(int /*tab*/) const { return {}; }
    void AddChild(ControlView* child) { children_.push_back(child); }
    // The view this control lies in (nullptr: the form).
    void SetContainer(ControlView* container) { container_ = container; }

    // Places the widget from the control's position (unless the form
    // places it itself: toolbars, status bars).
    void ApplyGeometry();
    void SetPlacedByForm(bool on) { placedByForm_ = on; }
    // A label's partner for its "&" key.
    virtual void SetBuddy(QWidget* /*buddy*/) {}
    // Whether the widget takes the keyboard focus (for the tab order).
    virtual bool TakesFocus() const { return false; }

protected:
    virtual QWidget* MakeWidget(QWidget* parent) = 0;
    // Mirrors everything kind-specific.
    virtual void SyncAll() {}
    // Mirrors one kind-specific change.
    virtual void OnChange(const ui::Change& /*change*/) {}
    // After the user's action ran in the model: make the widget show what
    // the model holds now.
    virtual void AfterUserAction() {}
    // The widget was placed or resized from the model.
    virtual void GeometryApplied() {}
    // Colours: whether BackColor paints the widget's field (text and lists)
    // or its whole area (labels, frames, check boxes).
    virtual bool ColoursField() const { return false; }

    // Runs a user action in the model, then AfterUserAction. Nothing runs
    // while the renderer is mirroring the model.
    void UserAction(const std::function<void()>& action);
    bool Syncing() const;
    // Whether the action running now came from this view.
    bool OwnAction() const { return ownAction_; }
    ViewContext& Context() { return *context_; }
    Renderer& GetRenderer() const;
    FormView& Form() const { return form_; }
    // Sends focus changes of w to the control's GotFocus / LostFocus.
    void ForwardFocus(QWidget* w);
    // Sends key presses and releases of w to the handlers.
    void ForwardKeys(QWidget* w, std::function<void(int, int)>* keyDown, std::function<void(int, int)>* keyUp,
                     bool actionKeysOnly);

    QPointer<QWidget> widget_;

private:
    void Changed(const ui::Change& change);
    void ApplyFont();
    void ApplyColours();

    FormView& form_;
    ui::Control& control_;
    std::unique_ptr<ViewContext> context_;
    ControlView* container_ = nullptr;
    std::vector<ControlView*> children_;
    int observer_ = 0;
    bool attached_ = false;
    bool placedByForm_ = false;
    bool ownAction_ = false;

    friend class TabStripView;
};

// The view for a control of any kind.
std::unique_ptr<ControlView> MakeControlView(FormView& form, ui::Control& control);

} // namespace qtui
