/*
 * Computes the frame's top-left corner from its size; QRect::right() is left + width - 1, hence
 * each + 1.
 */
#include "app/corner_placement.h"

#include "main_window/frame_place.h"

#include <QRect>

void placeInBottomRightCorner(QWidget &window, const QRect &area)
{
    moveFrameTo(window, [area](const QSize &frame) {
        return QPoint(area.right() + 1 - frame.width(), area.bottom() + 1 - frame.height());
    });
}
