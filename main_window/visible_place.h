#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where a window with this frame goes: where it is while the whole of it shows on one of the
// screens, else the nearest place where it does on the screen that shows most of it (the main
// screen when none shows any: its monitor is gone). A window larger than a screen shows its
// left and top edges, where its title bar begins, and at least half of it.
QPoint visiblePlace(const QRect &frame, const QList<QRect> &screens, const QRect &mainScreen);
