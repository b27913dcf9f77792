/*
 * Compares the free columns on both sides of the neighbour with the frame's width.
 */
#include "main_window/beside_place.h"

QPoint placeBeside(const QSize &frame, const QRect &neighbour, const QRect &screen)
{
    const int roomLeft = neighbour.left() - screen.left();
    const int roomRight = screen.right() - neighbour.right();
    const bool left = roomLeft >= frame.width() || (roomRight < frame.width() && roomLeft >= roomRight);
    // QRect::right() is the last column inside, so the next one is free.
    return {left ? neighbour.left() - frame.width() : neighbour.right() + 1, neighbour.top()};
}
