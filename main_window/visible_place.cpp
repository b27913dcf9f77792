#include "main_window/visible_place.h"

#include <algorithm>

namespace {

// Enough of a window to see it and drag it back.
constexpr int GrabSize = 32;

} // namespace

QPoint visiblePlace(const QRect &frame, const QList<QRect> &screens, const QRect &mainScreen)
{
    const int needWidth = std::min(GrabSize, frame.width());
    const int needHeight = std::min(GrabSize, frame.height());
    for (const QRect &screen : screens) {
        const QRect shown = frame.intersected(screen);
        if (shown.width() >= needWidth && shown.height() >= needHeight)
            return frame.topLeft();
    }
    const int left = std::clamp(frame.left(), mainScreen.left(),
                                std::max(mainScreen.left(), mainScreen.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), mainScreen.top(),
                               std::max(mainScreen.top(), mainScreen.bottom() + 1 - frame.height()));
    return {left, top};
}
