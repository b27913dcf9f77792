#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

class QWidget;

// Puts a window's frame flush into the bottom-right corner of an area. The window manager adds
// the frame only after the window shows, and Qt tells nobody when it learns the frame's size: so
// while that size is unknown the window goes there by its inside, and a look every few frames
// takes the corner again once the size is known and the window is where it was put.
class CornerPlacement : public QObject
{
public:
    static void placeBottomRight(QWidget &window, const QRect &area);

private:
    CornerPlacement(QWidget &window, const QRect &area);
    void look();

    QWidget &m_window;
    QRect m_area;
    QPoint m_placedInside;
    QTimer m_looks;
    int m_looksLeft;
};
