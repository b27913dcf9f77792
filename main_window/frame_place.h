#pragma once

class QPoint;
class QWidget;

// Puts a top-level window's frame, title bar and borders included, at the place. QWidget::move()
// takes the frame it knows: a window shown a moment ago has none yet, so its inside would go
// to the place and the frame, when the window manager adds it, above and left of it.
void moveFrameTo(QWidget &window, const QPoint &place);

// Whether Qt knows the frame the window manager put around the window.
bool isFramed(const QWidget &window);
