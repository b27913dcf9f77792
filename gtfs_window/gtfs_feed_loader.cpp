/*
 * Runs the whole reading in one pool task and turns what its future reports into signals on the
 * loader's thread. The task adds one Outcome, holding either the feed or an error, or none when it
 * was cancelled. Progress and cancelling share one callback, which the feed's files call as they
 * are read.
 */
#include "gtfs_window/gtfs_feed_loader.h"

#include "gtfs/gtfs_feed_files.h"
#include "gtfs_window/loaded_feed.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

GtfsFeedLoader::GtfsFeedLoader(QObject *parent)
    : QObject(parent)
{
    // What a cancelled reading still hands back is dropped on arrival.
    connect(&m_reading, &QFutureWatcherBase::progressValueChanged, this, [this](int permille) {
        if (!m_reading.isCanceled())
            Q_EMIT progressed(permille);
    });
    connect(&m_reading, &QFutureWatcherBase::finished, this, [this] {
        // A future that ends without a result would make result() invalid, so the count is checked
        // first.
        if (m_reading.isCanceled() || m_reading.future().resultCount() == 0)
            return;
        const Outcome outcome = m_reading.result();
        if (outcome.feed)
            Q_EMIT loaded(outcome.feed);
        else
            Q_EMIT failed(outcome.error);
    });
}

void GtfsFeedLoader::cancel()
{
    m_reading.cancel();
}

void GtfsFeedLoader::start(const QString &path)
{
    cancel();
    m_reading.setFuture(QtConcurrent::run([path](QPromise<Outcome> &promise) {
        QString error;
        const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(path, &error);
        if (!files) {
            promise.addResult(Outcome{nullptr, error});
            return;
        }
        auto reading = std::make_shared<LoadedFeed>();
        reading->path = path;
        // Read before watchReads(), so the summary's bytes do not count towards the progress and a
        // cancel does not interrupt it.
        reading->summary = GtfsFeedSummary::read(*files);
        qint64 total = 0;
        for (const QString &name : GtfsFeed::fileNames(GtfsFeed::Fares::Read))
            total += files->sizeOf(name);
        qint64 done = 0;
        promise.setProgressRange(0, 1000);
        files->watchReads(
            [&](qint64 bytes) {
                done += bytes;
                // With 2000 bytes in all and 500 done this gives 250; reading more than the total
                // stays at 1000, and a total of zero gives 0.
                const int permille = total > 0 ? static_cast<int>(std::min<qint64>(done * 1000 / total, 1000)) : 0;
                promise.setProgressValue(permille);
                return !promise.isCanceled();
            },
            QStringLiteral("the reading was cancelled"));
        std::optional<GtfsFeed> feed = GtfsFeed::read(*files, GtfsFeed::Fares::Read, &error);
        // A cancel makes the read fail too, so this comes before the error is looked at.
        if (promise.isCanceled())
            return;
        if (!feed) {
            promise.addResult(Outcome{nullptr, error});
            return;
        }
        reading->feed = std::move(*feed);
        reading->patterns = reading->feed.patterns();
        promise.addResult(Outcome{std::move(reading), QString()});
    }));
}
