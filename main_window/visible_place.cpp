/*
 * Works on each axis separately: startOnScreen clamps a start, placeOn joins the two, and
 * visiblePlace picks the screen. A frame that a screen leaves unmoved ends the search.
 */
#include "main_window/visible_place.h"

#include <algorithm>

namespace {

// The nearest start of a span of the given length on a screen's span from `from`, `room` long.
int startOnScreen(int start, int length, int from, int room)
{
    // With room 800 from 0, length 300 allows starts 0 to 500; length 1000 must show 500, so 0 to
    // 300.
    const int mustShow = length <= room ? length : (length + 1) / 2;
    return std::clamp(start, from, std::max(from, from + room - mustShow));
}

QPoint placeOn(const QRect &frame, const QRect &screen)
{
    return {startOnScreen(frame.left(), frame.width(), screen.left(), screen.width()),
            startOnScreen(frame.top(), frame.height(), screen.top(), screen.height())};
}

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

QPoint visiblePlace(const QRect &frame, const QList<QRect> &screens, const QRect &mainScreen)
{
    const QRect *showsMost = nullptr;
    for (const QRect &screen : screens) {
        if (placeOn(frame, screen) == frame.topLeft())
            return frame.topLeft();
        // Strictly greater, so a tie keeps the earlier screen and no overlap leaves the pointer
        // null.
        if (area(frame.intersected(screen)) > (showsMost ? area(frame.intersected(*showsMost)) : 0))
            showsMost = &screen;
    }
    return placeOn(frame, showsMost ? *showsMost : mainScreen);
}
