#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QObject>

// Desktop.h needs Form complete for its inline constructor.
#include "ui/Desktop.h"
#include "ui/Form.h"

class QEventLoop;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace qtui {

class FormView;
class QtPlatform;

// Shows the forms of one desktop as Qt windows and keeps both sides in
// step. It observes the desktop to create, show, hide and destroy the
// windows; each form's view observes its form, controls and menus.
//
// Model code runs only through Dispatch, one user event at a time; while
// the renderer mirrors a change of the model it does not listen to the
// widgets, so that nothing the model did comes back to it as a user action.
class Renderer : public QObject {
public:
    Renderer(ui::Desktop& desktop, QtPlatform& platform);
    ~Renderer() override;

    ui::Desktop& GetDesktop() const { return desktop_; }
    QtPlatform& GetPlatform() const { return platform_; }

    // The main form's window, once loaded.
    QMainWindow* MainWindow() const;
    QMdiArea* MdiArea() const;
    // The window of a loaded form (a QMdiSubWindow for a document window).
    QWidget* WindowOf(const ui::Form& form) const;
    // The widget that shows a control of a loaded form.
    QWidget* WidgetOf(const ui::Control& control) const;

    // Runs form as a modal dialog until it is hidden or unloaded.
    void RunModal(ui::Form& form);

    // Runs a user action in the model. When the outermost action has
    // ended, the windows the model retired are collected.
    void Dispatch(const std::function<void()>& action);
    // Whether the renderer is mirroring a change of the model now.
    bool Syncing() const { return syncDepth_ > 0; }
    // Whether the program was ended: windows then close without asking.
    bool Ending() const;

    // Marks the time the renderer mirrors the model.
    class SyncScope {
    public:
        explicit SyncScope(const Renderer& renderer) : renderer_(renderer) { ++renderer_.syncDepth_; }
        ~SyncScope() { --renderer_.syncDepth_; }
        SyncScope(const SyncScope&) = delete;
        SyncScope& operator=(const SyncScope&) = delete;

    private:
        const Renderer& renderer_;
    };

    // The user activated a document window in the document area.
    void ChildActivatedByUser(QMdiSubWindow* window);
    // Shows the menus of the active document window, or the main form's.
    void UpdateMenuBar();

private:
    void OnFormEvent(const ui::FormEvent& event);
    void Loaded(ui::Form& form);
    void Unloaded(ui::Form& form);
    void EndModal(const ui::Form& form);
    void ScheduleCollect();
    void Collect();
    FormView* ViewOf(const ui::Form* form) const;
    FormView* MainView() const;

    ui::Desktop& desktop_;
    QtPlatform& platform_;
    int formsObserver_ = 0;
    std::map<const ui::Form*, std::unique_ptr<FormView>> views_;
    std::vector<std::unique_ptr<FormView>> detached_;
    std::map<const ui::Form*, QEventLoop*> modalLoops_;
    const ui::Form* mainForm_ = nullptr;
    int dispatchDepth_ = 0;
    mutable int syncDepth_ = 0;
    bool collectPending_ = false;
};

} // namespace qtui
