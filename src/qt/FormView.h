#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QMdiArea>
#include <QPointer>
#include <QSize>

#include "qt/FormWindows.h"
#include "ui/Form.h"

class QAction;
class QKeyEvent;
class QWidget;

namespace qtui {

class ControlView;
class MenuView;
class Renderer;
class ViewContext;

// One loaded form and its Qt window: a main window with its document
// area, a document window inside it, or a dialog. The view builds the
// window, its controls and its menus when the form loads, mirrors the
// form's caption, placement, state and mouse pointer, and sends the close
// box, moves, resizes and activation back to the form.
class FormView {
public:
    FormView(Renderer& renderer, ui::Form& form);
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    ui::Form& Form() const { return form_; }
    Renderer& GetRenderer() const { return renderer_; }
    bool Attached() const { return attached_; }

    // The window: QMainWindow, QMdiSubWindow or QDialog.
    QWidget* Window() const { return window_; }
    // The document area of the main window (nullptr for other forms).
    QMdiArea* MdiArea() const { return mdiArea_; }
    // The widget that shows a control, or nullptr.
    QWidget* WidgetOf(const ui::Control& control) const;
    ControlView* ViewOf(const ui::Control* control) const;
    // The actions of the form's top-level menus (for a menu bar).
    std::vector<QAction*> TopActions() const;
    // Whether the form has a menu to show.
    bool HasMenus() const;

    void Build();
    void Show();
    void Hide();
    void Activate();
    // The form is gone: stop mirroring, hide the window and let Qt delete
    // it when it is safe.
    void Detach();
    // Detaches and deletes the window now (the program is ending and no
    // event loop will run again).
    void DestroyWindow();

private:
    // Places the window from the form's twips.
    void ApplyGeometry();
    void BuildMain();
    void BuildChild();
    void BuildDialog();
    void BuildControls(QWidget* surface);
    void BuildMenus(QWidget* owner);
    void LinkLabels();
    void SetTabOrder();
    void HookSurface();

    void OnFormChange(const ui::Change& change);
    void ApplyCaption();
    void ApplyWindowState();
    void ApplyPointer();
    // The user moved or resized the window.
    void WindowGeometryChanged();
    void WindowStateChanged();
    // The inner area changed size: tell the form its frame.
    void InnerAreaChanged();
    bool CloseBox();
    bool Key(QKeyEvent* event);

    Renderer& renderer_;
    ui::Form& form_;
    QPointer<QWidget> window_;
    QPointer<FormSurface> surface_;
    QPointer<QMdiArea> mdiArea_;
    std::unique_ptr<ViewContext> context_;
    std::vector<std::unique_ptr<ControlView>> controls_;
    std::map<const ui::Control*, ControlView*> byControl_;
    std::vector<std::unique_ptr<MenuView>> menus_;
    int observer_ = 0;
    bool attached_ = false;
    bool waitCursor_ = false;
    // The main window's placement before its latest run of moves and
    // resizes, and the time of the last of them: a window manager may move
    // and resize the window for maximising before it tells the new state.
    struct Placement {
        double left, top, width, height;
    };
    Placement settled_{};
    // The frame the main window had when it was last placed, and the inner
    // size it was given then.
    QSize placedFrame_;
    QSize placedSize_;
    QElapsedTimer lastMove_;
};

} // namespace qtui
