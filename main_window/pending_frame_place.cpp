#include "main_window/pending_frame_place.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Ten seconds, long enough for a window manager on a loaded machine; a window never framed
// stays as it is.
constexpr int LookIntervalMilliseconds = 50;
constexpr int Looks = 200;
// How long a framed window must stand still before it is taken for placed: the window manager
// may still be answering an earlier request.
constexpr int StillLooks = 4;

} // namespace

void PendingFramePlace::follow(QWidget &window, FramePlace place, const QPoint &asked)
{
    cancel(window);
    new PendingFramePlace(window, std::move(place), asked);
}

void PendingFramePlace::cancel(QWidget &window)
{
    delete window.findChild<PendingFramePlace *>(QString(), Qt::FindDirectChildrenOnly);
}

bool PendingFramePlace::isFollowing(const QWidget &window)
{
    return window.findChild<PendingFramePlace *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

PendingFramePlace::PendingFramePlace(QWidget &window, FramePlace place, const QPoint &asked)
    : QObject(&window)
    , m_window(window)
    , m_place(std::move(place))
    , m_asked(asked)
    , m_looksLeft(Looks)
{
    m_window.installEventFilter(this);
    m_looks.setInterval(LookIntervalMilliseconds);
    connect(&m_looks, &QTimer::timeout, this, &PendingFramePlace::look);
    m_looks.start();
}

bool PendingFramePlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Resize && !isFramed(m_window)) {
        if (QWindow *handle = m_window.windowHandle())
            handle->setFramePosition(m_asked);
    }
    return QObject::eventFilter(watched, event);
}

void PendingFramePlace::look()
{
    if (--m_looksLeft == 0) {
        deleteLater();
        return;
    }
    const QRect frame = m_window.frameGeometry();
    if (!isFramed(m_window) || frame != m_lastSeen) {
        m_lastSeen = frame;
        m_stillLooks = 0;
        return;
    }
    if (++m_stillLooks < StillLooks)
        return;
    m_looks.stop();
    QWidget &window = m_window;
    const QPoint place = placeOnScreen(QRect(m_place(frame.size()), frame.size()));
    deleteLater();
    if (place != frame.topLeft())
        window.move(place);
}
