#include "qt/FormWindows.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace qtui {

namespace {

void Close(const WindowHooks& hooks, QCloseEvent* event)
{
    if (!hooks.close || hooks.close()) {
        event->accept();
        return;
    }
    event->ignore();
}

void Notify(const std::function<void()>& hook)
{
    if (hook) hook();
}

} // namespace

void MainWindow::closeEvent(QCloseEvent* event) { Close(hooks, event); }

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    Notify(hooks.geometryChanged);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Notify(hooks.geometryChanged);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Notify(hooks.stateChanged);
}

void ChildWindow::closeEvent(QCloseEvent* event) { Close(hooks, event); }

void ChildWindow::moveEvent(QMoveEvent* event)
{
    QMdiSubWindow::moveEvent(event);
    Notify(hooks.geometryChanged);
}

void ChildWindow::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    Notify(hooks.geometryChanged);
}

void ChildWindow::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Notify(hooks.stateChanged);
}

void DialogWindow::reject()
{
    // Escape with no cancel button does nothing; the form closes itself.
}

void DialogWindow::closeEvent(QCloseEvent* event) { Close(hooks, event); }

void DialogWindow::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    Notify(hooks.geometryChanged);
}

void DialogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Notify(hooks.geometryChanged);
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (hooks.key && hooks.key(event)) return;
    // Not QDialog's own handling: it would press buttons or close the
    // dialog behind the form's back.
    QWidget::keyPressEvent(event);
}

void FormSurface::keyPressEvent(QKeyEvent* event)
{
    if (hooks.key && hooks.key(event)) return;
    QWidget::keyPressEvent(event);
}

void FormSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Notify(hooks.geometryChanged);
}

} // namespace qtui
