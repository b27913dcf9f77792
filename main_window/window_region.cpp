/*
 * Builds the full client rectangle, then subtracts a one-pixel region at each corner.
 */
#include "main_window/window_region.h"

QRegion roundedWindowRegion(const QSize &clientSize)
{
    // Last column and row inside the rectangle, hence the minus one.
    const int right = clientSize.width() - 1;
    const int bottom = clientSize.height() - 1;
    QRegion region(0, 0, clientSize.width(), clientSize.height());
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        region -= QRegion(corner.x(), corner.y(), 1, 1);
    return region;
}
