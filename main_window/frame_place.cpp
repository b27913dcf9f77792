/*
 * Places windows by their outer frame, which may not exist yet when a place is asked for. Moves go
 * through the overload taking a function of the frame's size; if the frame is still to come, that
 * function is handed to PendingFramePlace to be followed up.
 */
#include "main_window/frame_place.h"

#include "main_window/pending_frame_place.h"
#include "main_window/visible_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void moveFrameTo(QWidget &window, const QPoint &place)
{
    moveFrameTo(window, [place](const QSize &) { return place; });
}

void moveFrameTo(QWidget &window, const FramePlace &place)
{
    // Ends the following of an earlier request, so that two places do not compete for one window.
    PendingFramePlace::cancel(window);
    const QPoint at = place(window.frameGeometry().size());
    // Moved as well, so that whoever asks before the window manager answers learns the place.
    window.move(at);
    QWindow *handle = window.windowHandle();
    if (!handle || !window.isVisible() || isFramed(window) || window.windowFlags() & Qt::FramelessWindowHint)
        return;
    // Asked through its native window, the window manager puts the frame there once it adds it.
    handle->setFramePosition(at);
    PendingFramePlace::follow(window, place, at);
}

bool isFramed(const QWidget &window)
{
    // The two rectangles are equal until a frame is known, so a frameless window counts as
    // unframed too.
    return window.frameGeometry() != window.geometry();
}

bool isFramePlacePending(const QWidget &window)
{
    return PendingFramePlace::isFollowing(window);
}

QPoint placeOnScreen(const QRect &frame)
{
    const QScreen *main = QGuiApplication::primaryScreen();
    if (!main)
        return frame.topLeft();
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return visiblePlace(frame, screens, main->availableGeometry());
}

void keepOnScreen(QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QPoint place = placeOnScreen(frame);
    // A window already at its place is not moved, which also leaves a pending place alone.
    if (place != frame.topLeft())
        moveFrameTo(window, place);
}

void keepOnScreenOnceFramed(QWidget &window)
{
    if (isFramed(window) || !window.isVisible()) {
        keepOnScreen(window);
        return;
    }
    // The function reads the frame's position when called, not now, and holds the window by
    // reference, so the window must still exist then.
    PendingFramePlace::follow(window, [&window](const QSize &) { return window.frameGeometry().topLeft(); },
                              window.pos());
}
