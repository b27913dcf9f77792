/*
 * Runs GtfsFeedLoader on real files and collects what its three signals tell: progress in
 * thousandths, the loaded feed, or an error text. The fixture connects before any start, so no
 * signal is missed, and the tests run the event loop until an outcome arrives. The generated feeds
 * are large so that the reading takes several pieces and can be cancelled in the middle.
 */
#include "gtfs_window/gtfs_feed_loader.h"

#include "gtfs_window/loaded_feed.h"
#include "large_test_feed.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

class GtfsFeedLoaderTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    GtfsFeedLoader loader;
    QList<int> progress;
    std::shared_ptr<const LoadedFeed> loaded;
    QString failure;

    void SetUp() override
    {
        QObject::connect(&loader, &GtfsFeedLoader::progressed, [this](int permille) { progress << permille; });
        QObject::connect(&loader, &GtfsFeedLoader::loaded,
                         [this](std::shared_ptr<const LoadedFeed> feed) { loaded = std::move(feed); });
        QObject::connect(&loader, &GtfsFeedLoader::failed, [this](const QString &error) { failure = error; });
    }
};

TEST_F(GtfsFeedLoaderTest, ReadsAZipBesideTheWindowThreadAndTellsItsProgress)
{
    const QString zip = folder.filePath(QStringLiteral("feed.zip"));
    ASSERT_TRUE(largeTestFeed(100000).writeZip(zip));
    loader.start(zip);
    // Waits for either outcome, so a failed reading ends the wait at once and its text appears in
    // the next check.
    ASSERT_TRUE(QTest::qWaitFor([this] { return loaded || !failure.isEmpty(); }, 20000));
    ASSERT_TRUE(loaded) << failure.toStdString();
    EXPECT_EQ(loaded->patterns.size(), 5u);
    EXPECT_EQ(loaded->summary.agencyText(), QStringLiteral("北部交通株式会社"));
    EXPECT_EQ(loaded->path, zip);
    ASSERT_GE(progress.size(), 3) << "a reading of several pieces is told piece by piece";
    // Equal neighbours pass as well; progress may stand still but not go back.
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
    // Slots run in the order they were connected, so the fixture notes the first value before this
    // one cancels. That is why exactly one value is expected below.
    QObject::connect(&loader, &GtfsFeedLoader::progressed, &loader, &GtfsFeedLoader::cancel);
    loader.start(zip);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !progress.isEmpty(); }, 10000));
    QThreadPool::globalInstance()->waitForDone();
    // Handles whatever the reading had queued before it saw the cancel, which must not reach the
    // slots any more.
    QTest::qWait(50);
    EXPECT_EQ(progress.size(), 1);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

} // namespace
