#include "gtfs_window/gtfs_feed_loader.h"

#include "gtfs/gtfs_feed_files.h"
#include "gtfs_window/loaded_feed.h"

void GtfsFeedLoader::start(const QString &path)
{
    m_task.start([this, path](const BackgroundTask::Deliver &deliver, const BackgroundTask::Stopped &stopped) {
        QString error;
        const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(path, &error);
        if (!files) {
            deliver([this, error] { Q_EMIT failed(error); });
            return;
        }
        auto reading = std::make_shared<LoadedFeed>();
        reading->path = path;
        reading->summary = GtfsFeedSummary::read(*files);
        qint64 total = 0;
        for (const QString &name : GtfsFeed::fileNames(GtfsFeed::Fares::Read))
            total += files->sizeOf(name);
        qint64 done = 0;
        int told = -1;
        files->watchReads(
            [&](qint64 bytes) {
                done += bytes;
                const int permille = total > 0 ? static_cast<int>(std::min<qint64>(done * 1000 / total, 1000)) : 0;
                if (permille != told) {
                    told = permille;
                    deliver([this, permille] { Q_EMIT progressed(permille); });
                }
                return !stopped();
            },
            QStringLiteral("the reading was cancelled"));
        std::optional<GtfsFeed> feed = GtfsFeed::read(*files, GtfsFeed::Fares::Read, &error);
        if (stopped())
            return;
        if (!feed) {
            deliver([this, error] { Q_EMIT failed(error); });
            return;
        }
        reading->feed = std::move(*feed);
        reading->patterns = reading->feed.patterns();
        std::shared_ptr<const LoadedFeed> result = std::move(reading);
        deliver([this, result] { Q_EMIT loaded(result); });
    });
}
