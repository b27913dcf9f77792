#pragma once

#include <functional>

class QPoint;
class QRect;
class QSize;
class QWidget;

// Where a window's frame goes for the frame's size (a corner, say).
using FramePlace = std::function<QPoint(const QSize &frame)>;

// Puts a top-level window's frame, title bar and borders included, at the place. QWidget::move()
// takes the frame it knows: a window shown a moment ago has none yet, so its inside would go
// to the place and the frame, when the window manager adds it, above and left of it. Such a
// window is asked for the frame's place through its native window, and once the window manager
// has framed it, it goes where the place is for the frame's real size, whole on a screen.
void moveFrameTo(QWidget &window, const QPoint &place);
void moveFrameTo(QWidget &window, const FramePlace &place);

// Whether Qt knows the frame the window manager put around the window.
bool isFramed(const QWidget &window);

// Whether a place asked before the window manager framed the window is still to be taken. Till
// then the window manager's answers to earlier requests may show the window at passing places.
bool isFramePlacePending(const QWidget &window);

// Where the whole window shows on a screen, nearest to where its frame is now (visiblePlace).
QPoint placeOnScreen(const QRect &frame);

// Moves a window of which part lies off every screen to the nearest place where it shows whole.
void keepOnScreen(QWidget &window);

// The same for a window just shown, once the window manager has framed it: it puts the frame
// where it will, and beside an edge that may be partly off the screen.
void keepOnScreenOnceFramed(QWidget &window);
