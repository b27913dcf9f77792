/*
 * Filters the window's events and calls keepOnScreen() after a resize, provided the window is
 * visible, framed and has no place pending; the event itself still goes on to the window.
 */
#include "app/on_screen_keeper.h"

#include "main_window/frame_place.h"

#include <QEvent>
#include <QWidget>

OnScreenKeeper::OnScreenKeeper(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    m_window.installEventFilter(this);
}

bool OnScreenKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // A place still pending ends on screen of its own.
    if (watched == &m_window && event->type() == QEvent::Resize && m_window.isVisible()
        && isFramed(m_window) && !isFramePlacePending(m_window))
        keepOnScreen(m_window);
    return QObject::eventFilter(watched, event);
}
