/*
 * Checks waits that keep the event loop running, so timers fire, while the user's input is held
 * off. Single-shot timers started before each wait act in the middle of it, and the checks
 * afterwards tell what was dropped, what was postponed and what was restored. Clicks are dropped,
 * whereas close requests are kept and delivered after the wait.
 */
#include "platform/blocking_wait.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(BlockingWait, KeepsTimersRunningButSwallowsClicks)
{
    QPushButton button;
    button.show();
    QSignalSpy clicks(&button, &QPushButton::clicked);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    // A click that arrives during the pause.
    QTimer::singleShot(30, [&] { QTest::mouseClick(&button, Qt::LeftButton); });

    QElapsedTimer elapsed;
    elapsed.start();
    BlockingWait::forMilliseconds(150);
    EXPECT_GE(elapsed.elapsed(), 150);
    EXPECT_GT(ticks, 3);
    EXPECT_EQ(clicks.count(), 0);

    // Input works again once the wait has ended, and the earlier click is not made up for: the
    // count is 1, not 2.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

// A window that counts the close requests it was asked to handle.
class CountingWindow : public QWidget
{
public:
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeRequests;
        // Refusing the event keeps the window open, so further requests can arrive and be counted.
        event->ignore();
    }
};

TEST(BlockingWait, KeepsOneCloseRequestPerWindowUntilTheWaitEnds)
{
    CountingWindow window;
    CountingWindow other;
    for (QWidget *shown : {static_cast<QWidget *>(&window), static_cast<QWidget *>(&other)}) {
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    }
    // Two clicks on the close box, one close from the program, and the other window's close box.
    QTimer::singleShot(20, [&] { QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent); });
    // A close event posted to the QWindow comes in as one from the window system would, while
    // close() goes through the widget. All three requests for this window fall within the 100 ms
    // wait and must merge into one.
    QTimer::singleShot(30, [&] { QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent); });
    QTimer::singleShot(40, [&] { window.close(); });
    QTimer::singleShot(50, [&] { QCoreApplication::postEvent(other.windowHandle(), new QCloseEvent); });

    BlockingWait::forMilliseconds(100);
    EXPECT_EQ(window.closeRequests, 0);
    EXPECT_TRUE(window.isVisible());

    // The kept requests are delivered by the event loop after the wait, so it has to run once
    // before they can be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.closeRequests, 1);
    EXPECT_EQ(other.closeRequests, 1);
}

TEST(BlockingWait, ShowsTheBusyCursorWhileItSwallowsInput)
{
    const std::vector<std::pair<const char *, std::function<void(std::function<void()>)>>> waits{
        {"for milliseconds", [](const std::function<void()> &meanwhile) {
             QTimer::singleShot(10, meanwhile);
             BlockingWait::forMilliseconds(50);
         }},
        {"until", [](const std::function<void()> &meanwhile) {
             bool ended = false;
             QTimer::singleShot(10, [&] {
                 meanwhile();
                 ended = true;
             });
             BlockingWait::until([&] { return ended; });
         }},
    };
    for (const auto &[name, wait] : waits) {
        // Stays empty if no override cursor was set during the wait, which then fails the
        // comparison with the wait cursor.
        std::optional<Qt::CursorShape> during;
        wait([&] {
            if (const QCursor *cursor = QGuiApplication::overrideCursor())
                during = cursor->shape();
        });
        EXPECT_EQ(during, Qt::WaitCursor) << name;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << name;
    }
}

TEST(BlockingWait, UntilReturnsWhenTheConditionHolds)
{
    bool ended = false;
    QTimer::singleShot(40, [&] { ended = true; });
    BlockingWait::until([&] { return ended; });
    EXPECT_TRUE(ended);
}

} // namespace
