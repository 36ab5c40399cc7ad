#include "qt/FormWindows.h"

#include <QKeyEvent>

namespace qtui {

void DialogWindow::reject()
{
    // Escape with no cancel button does nothing; the form closes itself.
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
    if (hooks.geometryChanged) hooks.geometryChanged();
}

} // namespace qtui
