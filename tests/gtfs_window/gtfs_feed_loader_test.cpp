/*
 * Runs a GtfsFeedLoader on real zip files in a temporary folder and checks what it signals: rising
 * progress, then a loaded feed or an error text. The fixture's lambdas copy the signals into
 * members, and the tests run the event loop until one of those members changes. Cancelling and
 * restarting are checked by what does not arrive, so those tests first wait for the global thread
 * pool and then run the event loop a little longer before they look.
 */
#include "gtfs_window/gtfs_feed_loader.h"

#include "gtfs_window/loaded_feed.h"
#include "large_test_feed.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

class GtfsFeedLoaderTest : public ::testing::Test
{
protected:
    // Declared before the loader, so the zip's folder is removed only after the loader has been
    // destroyed.
    QTemporaryDir folder;
    GtfsFeedLoader loader;
    QList<int> progress;
    std::shared_ptr<const LoadedFeed> loaded;
    QString failure;

    void SetUp() override
    {
        // Connected without a context object, the lambdas run directly on the thread that emits.
        // They fill the members without a lock, which relies on the loader emitting on the test's
        // own thread.
        QObject::connect(&loader, &GtfsFeedLoader::progressed, [this](int permille) { progress << permille; });
        QObject::connect(&loader, &GtfsFeedLoader::loaded,
                         [this](std::shared_ptr<const LoadedFeed> feed) { loaded = std::move(feed); });
        QObject::connect(&loader, &GtfsFeedLoader::failed, [this](const QString &error) { failure = error; });
    }
};

TEST_F(GtfsFeedLoaderTest, ReadsAZipBesideTheWindowThreadAndTellsItsProgress)
{
    const QString zip = folder.filePath(QStringLiteral("feed.zip"));
    // Rows 0 to 99999 make 2500 unknown trips of 40 stops each. They lengthen the reading but add
    // no pattern, so the city's five remain.
    ASSERT_TRUE(largeTestFeed(100000).writeZip(zip));
    loader.start(zip);
    // Ends on either outcome, so that a failure shows its text at once instead of using up the 20
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return loaded || !failure.isEmpty(); }, 20000));
    ASSERT_TRUE(loaded) << failure.toStdString();
    EXPECT_EQ(loaded->patterns.size(), 5u);
    EXPECT_EQ(loaded->summary.agencyText(), QStringLiteral("北部交通株式会社"));
    EXPECT_EQ(loaded->path, zip);
    ASSERT_GE(progress.size(), 3) << "a reading of several pieces is told piece by piece";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1000);
}

TEST_F(GtfsFeedLoaderTest, TellsWhyAFeedCannotBeRead)
{
    loader.start(folder.filePath(QStringLiteral("missing.zip")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !failure.isEmpty(); }, 10000));
    EXPECT_TRUE(failure.startsWith(u"cannot read ")) << failure.toStdString();
    EXPECT_FALSE(loaded);
}

TEST_F(GtfsFeedLoaderTest, ACancelledReadingTellsNothingMore)
{
    const QString zip = folder.filePath(QStringLiteral("feed.zip"));
    ASSERT_TRUE(largeTestFeed(400000).writeZip(zip));
    // Slots run in the order they were connected, so the fixture's lambda has recorded the first
    // progress before this one cancels the reading. That is why exactly one value is expected
    // below.
    QObject::connect(&loader, &GtfsFeedLoader::progressed, &loader, &GtfsFeedLoader::cancel);
    loader.start(zip);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !progress.isEmpty(); }, 10000));
    // The worker has to end first, and the event loop then delivers whatever it had queued.
    // Checked earlier, silence would prove nothing.
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(50);
    EXPECT_EQ(progress.size(), 1);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

// What the loader tells reaches its own thread, and a new start drops the reading before, even
// what that reading had told and was still on its way.
TEST_F(GtfsFeedLoaderTest, ANewStartCancelsTheReadingBefore)
{
    const QString first = folder.filePath(QStringLiteral("first.zip"));
    const QString second = folder.filePath(QStringLiteral("second.zip"));
    ASSERT_TRUE(largeTestFeed(400000).writeZip(first));
    ASSERT_TRUE(largeTestFeed(0).writeZip(second));
    QList<QThread *> toldOn;
    int loadings = 0;
    QObject::connect(&loader, &GtfsFeedLoader::progressed, [&] { toldOn << QThread::currentThread(); });
    QObject::connect(&loader, &GtfsFeedLoader::loaded, [&] {
        toldOn << QThread::currentThread();
        ++loadings;
    });
    loader.start(first);
    // Without the event loop, so the first reading's progress is still on its way at the start.
    QThread::msleep(50);
    loader.start(second);
    ASSERT_TRUE(QTest::qWaitFor([this] { return loaded || !failure.isEmpty(); }, 20000));
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(50);
    ASSERT_TRUE(loaded) << failure.toStdString();
    EXPECT_EQ(loaded->path, second);
    EXPECT_EQ(loadings, 1);
    EXPECT_EQ(progress.back(), 1000);
    // Either reading would report 1000 at its end, so a second 1000 would mean that the dropped
    // one had run through.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1000), 1) << "the first reading never ends";
    EXPECT_EQ(toldOn, QList<QThread *>(toldOn.size(), QThread::currentThread()));
}

} // namespace
