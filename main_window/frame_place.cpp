#include "main_window/frame_place.h"

#include <QWidget>
#include <QWindow>

void moveFrameTo(QWidget &window, const QPoint &place)
{
    // Asked through its native window, the window manager puts the frame there once it adds it.
    QWindow *handle = window.windowHandle();
    if (handle && window.isVisible() && !isFramed(window))
        handle->setFramePosition(place);
    else
        window.move(place);
}

bool isFramed(const QWidget &window)
{
    return window.frameGeometry() != window.geometry();
}
