#pragma once

#include "main_window/frame_place.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

// A frame's place asked before the window manager framed the window, kept until it has. Qt
// tells nobody when it learns the frame's size, and the window manager answers in its own time
// (it may show the window elsewhere first), so a look every few frames waits until the window
// is framed and stands still, then puts the frame where the place is for its real size, whole
// on a screen. Until then a resize asks for the frame's place again: Qt would send the inside
// there.
class PendingFramePlace : public QObject
{
    Q_OBJECT

public:
    static void follow(QWidget &window, FramePlace place, const QPoint &asked);
    // A newer place takes over.
    static void cancel(QWidget &window);
    static bool isFollowing(const QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PendingFramePlace(QWidget &window, FramePlace place, const QPoint &asked);
    void look();

    QWidget &m_window;
    FramePlace m_place;
    QPoint m_asked;
    QTimer m_looks;
    int m_looksLeft;
    QRect m_lastSeen;
    int m_stillLooks = 0;
};
