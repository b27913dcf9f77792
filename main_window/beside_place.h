#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window with a frame of this size goes so as not to cover its neighbour: left of it
// where the screen has room for the whole frame there, else right of it where it has, else on
// the side with more room; its top at the neighbour's. Whether it then shows whole is for
// visiblePlace to say.
QPoint placeBeside(const QSize &frame, const QRect &neighbour, const QRect &screen);
