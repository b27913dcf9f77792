#pragma once

class QRect;
class QWidget;

// Puts a window's frame flush into the bottom-right corner of an area: the console's place on
// a first run. The window manager adds the frame only after the window shows, so the corner is
// taken again once the frame's size is known.
void placeInBottomRightCorner(QWidget &window, const QRect &area);
