#include "app/corner_placement.h"

#include "main_window/frame_place.h"

#include <QWidget>

namespace {

// Ten seconds, long enough for a window manager on a loaded machine; a window never framed
// stays as it is.
constexpr int LookIntervalMilliseconds = 50;
constexpr int Looks = 200;

QPoint bottomRightFor(const QSize &frame, const QRect &area)
{
    return {area.right() + 1 - frame.width(), area.bottom() + 1 - frame.height()};
}

} // namespace

void CornerPlacement::placeBottomRight(QWidget &window, const QRect &area)
{
    window.move(bottomRightFor(window.frameGeometry().size(), area));
    if (window.isVisible() && !isFramed(window))
        new CornerPlacement(window, area);
}

CornerPlacement::CornerPlacement(QWidget &window, const QRect &area)
    : QObject(&window)
    , m_window(window)
    , m_area(area)
    , m_placedInside(window.geometry().topLeft())
    , m_looksLeft(Looks)
{
    m_looks.setInterval(LookIntervalMilliseconds);
    connect(&m_looks, &QTimer::timeout, this, &CornerPlacement::look);
    m_looks.start();
}

void CornerPlacement::look()
{
    // A window manager may show the window elsewhere before it takes the place asked for.
    if (isFramed(m_window) && m_window.geometry().topLeft() == m_placedInside) {
        m_window.move(bottomRightFor(m_window.frameGeometry().size(), m_area));
        deleteLater();
    } else if (--m_looksLeft == 0) {
        deleteLater();
    }
}
