#pragma once

#include <QRegion>
#include <QSize>

// The main window's rounded outline: its client rectangle with a 2 x 2 corner ellipse, which
// takes one pixel off each corner.
QRegion roundedWindowRegion(const QSize &clientSize);
