#pragma once

#include <functional>

#include <QDialog>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QWidget>

class QKeyEvent;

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

// The main window: menus, toolbar, the document area and the status bar.
class MainWindow : public QMainWindow {
public:
    WindowHooks hooks;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// A document window inside the main window's document area.
class ChildWindow : public QMdiSubWindow {
public:
    WindowHooks hooks;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// A dialog window. Escape and the close box go to the form; the dialog
// never closes itself.
class DialogWindow : public QDialog {
public:
    explicit DialogWindow(QWidget* parent) : QDialog(parent) {}
    WindowHooks hooks;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
