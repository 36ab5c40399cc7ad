#pragma once

#include <functional>

#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QWidget>

class QKeyEvent;
class QMoveEvent;
class QResizeEvent;

namespace qtui {

// What a form's window reports back. A window whose hooks are empty (its
// form is gone) behaves as a plain Qt window.
struct WindowHooks {
    // The close box: true lets the window close now; false keeps it (the
    // form decides).
    std::function<bool()> close;
    std::function<void()> geometryChanged;
    std::function<void()> stateChanged;
    // Return and Escape not taken by a control: true when handled.
    std::function<bool(QKeyEvent*)> key;
};

// A Qt window that reports its close box, moves, resizes and state changes
// through its hooks.
template <class Base>
class HookedWindow : public Base {
public:
    using Base::Base;
    WindowHooks hooks;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (!hooks.close || hooks.close()) event->accept();
        else event->ignore();
    }
    void moveEvent(QMoveEvent* event) override
    {
        Base::moveEvent(event);
        if (hooks.geometryChanged) hooks.geometryChanged();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        Base::resizeEvent(event);
        if (hooks.geometryChanged) hooks.geometryChanged();
    }
    void changeEvent(QEvent* event) override
    {
        Base::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && hooks.stateChanged) hooks.stateChanged();
    }
};

// The main window: menus, toolbar, the document area and the status bar.
using MainWindow = HookedWindow<QMainWindow>;

// A document window inside the main window's document area.
using ChildWindow = HookedWindow<QMdiSubWindow>;

// A dialog window. Escape and the close box go to the form; the dialog
// never closes itself.
class DialogWindow : public HookedWindow<QDialog> {
public:
    explicit DialogWindow(QWidget* parent) : HookedWindow<QDialog>(parent) {}

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The inner area of a form that holds its controls at fixed positions.
// Return presses the default button, Escape the cancel button.
class FormSurface : public QWidget {
public:
    explicit FormSurface(QWidget* parent = nullptr) : QWidget(parent) {}
    WindowHooks hooks;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace qtui
