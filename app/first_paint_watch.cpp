/*
 * Emits painted() at the window's first Paint event, before the window itself handles it, then
 * unhooks and deletes itself.
 */
#include "app/first_paint_watch.h"

#include <QEvent>
#include <QWidget>

FirstPaintWatch::FirstPaintWatch(QWidget &window)
    : QObject(&window)
{
    window.installEventFilter(this);
}

bool FirstPaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        Q_EMIT painted();
        deleteLater();
    }
    return false;
}
