#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where a window saved at frame goes back to: where it was while enough of it shows on one of
// the screens to grab it, else the nearest place inside the main screen (its monitor is gone).
QPoint visiblePlace(const QRect &frame, const QList<QRect> &screens, const QRect &mainScreen);
