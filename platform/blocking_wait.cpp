#include "platform/blocking_wait.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace BlockingWait {
namespace {

constexpr int PollInterval = 5;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    // A key bound to a shortcut arrives as this, not as a key press.
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Swallows input while it lives, and shows that it does with the busy cursor over every window.
// A close request cannot be dropped like a click (the user could not end the program), so it
// is held and handed to its window once the wait is over; a second click on the same close box
// adds nothing, or its request would close the window under the question the first one asks.
class InputSwallower : public QObject
{
public:
    InputSwallower()
    {
        QCoreApplication::instance()->installEventFilter(this);
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~InputSwallower() override
    {
        QGuiApplication::restoreOverrideCursor();
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QObject> &target : m_closeRequests) {
            if (target)
                QCoreApplication::postEvent(target, new QCloseEvent);
        }
    }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            if (!isHeld(target))
                m_closeRequests.emplace_back(target);
            return true;
        }
        return isUserInput(event->type());
    }

private:
    bool isHeld(QObject *target) const
    {
        return std::any_of(m_closeRequests.begin(), m_closeRequests.end(),
                           [target](const QPointer<QObject> &held) { return held == target; });
    }

    std::vector<QPointer<QObject>> m_closeRequests;
};

void run(const std::function<bool()> &done)
{
    if (done())
        return;
    const InputSwallower swallower;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(PollInterval);
    loop.exec();
}

} // namespace

void forMilliseconds(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    run([&] { return deadline.hasExpired(); });
}

void until(const std::function<bool()> &done)
{
    run(done);
}

} // namespace BlockingWait
