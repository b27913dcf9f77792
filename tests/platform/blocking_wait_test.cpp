#include "platform/blocking_wait.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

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
        event->ignore();
    }
};

TEST(BlockingWait, KeepsACloseRequestUntilTheWaitEnds)
{
    CountingWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // One from the window system, one from the program.
    QTimer::singleShot(20, [&] {
        QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
    });
    QTimer::singleShot(40, [&] { window.close(); });

    BlockingWait::forMilliseconds(100);
    EXPECT_EQ(window.closeRequests, 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(window.closeRequests, 2);
}

TEST(BlockingWait, UntilReturnsWhenTheConditionHolds)
{
    bool ended = false;
    QTimer::singleShot(40, [&] { ended = true; });
    BlockingWait::until([&] { return ended; });
    EXPECT_TRUE(ended);
}

} // namespace
