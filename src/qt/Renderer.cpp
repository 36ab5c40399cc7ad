/*
 * Keeps one FormView per loaded form of the desktop and follows the desktop's form events. A
 * Loaded event builds a view; Shown, Hidden and Activated are passed on to it. An unload detaches
 * the view and parks it in detached_ until Collect deletes it. Model code runs through Dispatch,
 * which counts nesting depth. Deletion waits for a zero-delay timer and happens only when neither
 * a dispatch nor a desktop modal is under way. RunModal spins a nested QEventLoop per form,
 * recorded in modalLoops_ so that hiding or unloading the form ends it. The main window's menu bar
 * shows the active document window's menus when it has any.
 */
#include "qt/Renderer.h"

#include <exception>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "qt/FormView.h"
#include "qt/QtPlatform.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace qtui {

Renderer::Renderer(ui::Desktop& desktop, QtPlatform& platform) : desktop_(desktop), platform_(platform)
{
    // From here the platform parents its dialogs to these windows and runs its modal forms through
    // this renderer.
    platform_.SetRenderer(this);
    formsObserver_ = desktop_.ObserveForms([this](const ui::FormEvent& event) { OnFormEvent(event); });
    // Forms loaded before the renderer came.
    for (ui::Form* form : desktop_.LoadedForms()) {
        Loaded(*form);
        if (form->Visible())
            if (FormView* view = ViewOf(form)) view->Show();
    }
}

Renderer::~Renderer()
{
    desktop_.UnobserveForms(formsObserver_);
    platform_.SetRenderer(nullptr);
    for (auto& [form, loop] : modalLoops_) loop->quit();
    // No event loop runs any more: the windows go now, the main window last
    // (it holds the document windows and parents the dialogs).
    FormView* main = MainView();
    // Children go first and the main window last, since it holds the document windows.
    for (auto& [form, view] : views_)
        if (view.get() != main) view->DestroyWindow();
    for (auto& view : detached_) view->DestroyWindow();
    if (main) main->DestroyWindow();
    views_.clear();
    detached_.clear();
}

QMainWindow* Renderer::MainWindow() const
{
    FormView* main = MainView();
    return main ? qobject_cast<QMainWindow*>(main->Window()) : nullptr;
}

QMdiArea* Renderer::MdiArea() const
{
    FormView* main = MainView();
    return main ? main->MdiArea() : nullptr;
}

QWidget* Renderer::WindowOf(const ui::Form& form) const
{
    FormView* view = ViewOf(&form);
    return view ? view->Window() : nullptr;
}

QWidget* Renderer::WidgetOf(const ui::Control& control) const
{
    FormView* view = ViewOf(&control.Owner());
    return view ? view->WidgetOf(control) : nullptr;
}

bool Renderer::Ending() const { return platform_.Ended(); }

FormView* Renderer::ViewOf(const ui::Form* form) const
{
    auto it = views_.find(form);
    return it == views_.end() ? nullptr : it->second.get();
}

FormView* Renderer::MainView() const { return ViewOf(mainForm_); }

void Renderer::OnFormEvent(const ui::FormEvent& event)
{
    ui::Form& form = *event.form;
    switch (event.type) {
    case ui::FormEvent::Loaded: Loaded(form); break;
    case ui::FormEvent::Shown:
        if (FormView* view = ViewOf(&form)) view->Show();
        break;
    case ui::FormEvent::Hidden:
        EndModal(form);
        if (FormView* view = ViewOf(&form)) view->Hide();
        break;
    case ui::FormEvent::Unloaded:
        EndModal(form);
        Unloaded(form);
        break;
    case ui::FormEvent::Activated:
        if (FormView* view = ViewOf(&form)) view->Activate();
        UpdateMenuBar();
        break;
    }
}

void Renderer::Loaded(ui::Form& form)
{
    if (ViewOf(&form)) return;
    SyncScope scope(*this);
    auto view = std::make_unique<FormView>(*this, form);
    // Only the first Main form loaded becomes the main form; later ones do not replace it.
    if (form.Kind() == ui::FormKind::Main && !mainForm_) mainForm_ = &form;
    FormView* raw = view.get();
    views_[&form] = std::move(view);
    raw->Build();
    UpdateMenuBar();
}

void Renderer::Unloaded(ui::Form& form)
{
    auto it = views_.find(&form);
    if (it == views_.end()) return;
    SyncScope scope(*this);
    // The view may still be running the handler that unloaded its form:
    // it is only detached now and deleted at the next safe point.
    it->second->Detach();
    detached_.push_back(std::move(it->second));
    views_.erase(it);
    if (&form == mainForm_) {
        mainForm_ = nullptr;
        // Unloading the main form ends the event loop with code 0.
        QCoreApplication::exit(0);
    } else {
        UpdateMenuBar();
    }
    // Detached views are freed later by Collect, not here.
    ScheduleCollect();
}

void Renderer::EndModal(const ui::Form& form)
{
    auto it = modalLoops_.find(&form);
    if (it != modalLoops_.end() && it->second) it->second->quit();
}

void Renderer::RunModal(ui::Form& form)
{
    FormView* view = ViewOf(&form);
    if (!view || !view->Window() || Ending()) return;
    QPointer<QWidget> window = view->Window();
    QEventLoop loop;
    // The loop lives on this stack frame, so its entry is erased as soon as exec returns.
    modalLoops_[&form] = &loop;
    {
        SyncScope scope(*this);
        // Qt applies a modality change only while the window is hidden, hence hide, set, then show
        // again.
        window->hide();
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        window->raise();
        window->activateWindow();
    }
    // A quit from EndModal before exec would not stop a loop that had not started, so the loop
    // runs only while the form is still loaded and visible.
    if (form.Loaded() && form.Visible()) loop.exec(QEventLoop::DialogExec);
    modalLoops_.erase(&form);
    // The window may be deleted, or the form reloaded under a new view; modality is reset only on
    // the same, still-existing, now hidden window.
    if (window && ViewOf(&form) == view && !form.Visible()) {
        SyncScope scope(*this);
        window->hide();
        window->setWindowModality(Qt::NonModal);
    }
}

void Renderer::Dispatch(const std::function<void()>& action)
{
    if (Ending()) return;
    ++dispatchDepth_;
    try {
        action();
    } catch (const std::exception& error) {
        QMessageBox::critical(MainWindow(), QStringLiteral("TOMAL97"),
                              QStringLiteral("内部エラーが発生しました。\n") + QString::fromUtf8(error.what()));
    }
    --dispatchDepth_;
    // Only the outermost Dispatch schedules a collection; nested ones leave it to it.
    if (dispatchDepth_ == 0) ScheduleCollect();
}

void Renderer::ScheduleCollect()
{
    // Many requests before the timer fires share a single collection.
    if (collectPending_) return;
    collectPending_ = true;
    // With this as context, Qt drops the call if the renderer is destroyed first.
    QTimer::singleShot(0, this, [this] {
        collectPending_ = false;
        Collect();
    });
}

void Renderer::Collect()
{
    // Only when no model code is running: a handler of a retired form may
    // still be on the stack inside a modal loop.
    if (dispatchDepth_ > 0 || desktop_.ModalDepth() > 0) return;
    detached_.clear();
    desktop_.CollectRetired();
}

void Renderer::ChildActivatedByUser(QMdiSubWindow* window)
{
    ui::Form* child = nullptr;
    for (auto& [form, view] : views_)
        if (view->Window() == window) child = const_cast<ui::Form*>(form);
    // Only a real change of active child reaches the model, so an activation the model made itself
    // does not trigger userActivate again.
    if (child && desktop_.ActiveChild() != child) Dispatch([child] { child->userActivate(); });
    UpdateMenuBar();
}

void Renderer::UpdateMenuBar()
{
    FormView* main = MainView();
    QMainWindow* window = MainWindow();
    if (!main || !window) return;
    // The active document window's menus stand in for the main window's.
    FormView* source = main;
    if (FormView* child = ViewOf(desktop_.ActiveChild()); child && child->HasMenus()) source = child;
    QMenuBar* bar = window->menuBar();
    const std::vector<QAction*> wanted = source->TopActions();
    // An unchanged set of actions leaves the bar alone rather than clearing and refilling it on
    // each activation.
    if (bar->actions() == QList<QAction*>(wanted.begin(), wanted.end())) return;
    bar->clear();
    for (QAction* action : wanted) bar->addAction(action);
}

} // namespace qtui
