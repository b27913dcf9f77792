/*
 * Checks that BackgroundTask runs its work on another thread and passes results back through the
 * event loop of the starting thread, and that a stop or a new start cuts off the results of the
 * earlier work. The work captures locals of the test by reference, so the tests with a stop wait
 * for the thread pool before those locals go away, and then run the event loop once more to catch
 * a delivery that should not come.
 */
#include "gtfs_window/background_task.h"

#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>

#include <gtest/gtest.h>

namespace {

TEST(BackgroundTask, DeliversOnItsOwnThread)
{
    BackgroundTask task;
    QThread *deliveredOn = nullptr;
    QThread *workedOn = nullptr;
    task.start([&](const BackgroundTask::Deliver &deliver, const BackgroundTask::Stopped &) {
        workedOn = QThread::currentThread();
        deliver([&] { deliveredOn = QThread::currentThread(); });
    });
    // The wait runs the event loop, without which the delivery would stay queued. workedOn is
    // written before the delivery is queued, so it can be read once deliveredOn is set.
    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveredOn != nullptr; }, 5000));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    EXPECT_NE(workedOn, QThread::currentThread());
}

// The work goes on until it sees stopped(); nothing it hands back after the stop arrives, even
// what it handed back just before.
TEST(BackgroundTask, AStopDropsWhatTheWorkStillHandsBack)
{
    std::atomic<bool> handedBack = false;
    std::atomic<bool> sawStop = false;
    int delivered = 0;
    {
        BackgroundTask task;
        task.start([&](const BackgroundTask::Deliver &deliver, const BackgroundTask::Stopped &stopped) {
            deliver([&] { ++delivered; });
            handedBack = true;
            while (!stopped())
                QThread::msleep(1);
            sawStop = true;
            deliver([&] { ++delivered; });
        });
        // Without the event loop, so the first delivery is still on its way at the stop.
        while (!handedBack)
            QThread::msleep(1);
        // The task is destroyed right after this while its work may still be in the loop, so the
        // work has to manage with the two functions it was given.
        task.stop();
    }
    QThreadPool::globalInstance()->waitForDone();
    // Gives a delivery that slipped past the stop its chance to run and be counted; without this
    // the count would be 0 in either case.
    QTest::qWait(20);
    EXPECT_TRUE(sawStop);
    EXPECT_EQ(delivered, 0);
}

TEST(BackgroundTask, ANewStartStopsTheWorkBefore)
{
    BackgroundTask task;
    std::atomic<bool> firstStopped = false;
    QStringList delivered;
    task.start([&](const BackgroundTask::Deliver &deliver, const BackgroundTask::Stopped &stopped) {
        while (!stopped())
            QThread::msleep(1);
        firstStopped = true;
        deliver([&] { delivered << QStringLiteral("first"); });
    });
    task.start([&](const BackgroundTask::Deliver &deliver, const BackgroundTask::Stopped &) {
        deliver([&] { delivered << QStringLiteral("second"); });
    });
    // The two conditions can come true in either order: the second work may deliver before the
    // first has woken from its sleep and seen the stop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered.isEmpty() && firstStopped; }, 5000));
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(20);
    EXPECT_EQ(delivered, QStringList{QStringLiteral("second")});
}

} // namespace
