/*
 * Times the whole way from a GTFS archive to a route's files. A generated line of 77 stops is
 * zipped once, outside the timing; each timed pass then opens the archive, reads it with its fares
 * and builds files from the first pattern.
 */
#include "../tests/gtfs/gtfs_test_feed.h"

#include "gtfs/gtfs_feed.h"
#include "gtfs/gtfs_feed_files.h"
#include "gtfs/gtfs_route_import.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A long route with a zone per stop: the shape that makes the importer look up every pair.
void importSeventySevenStops(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("feed.zip"));
    if (!GtfsTestFeed::line(77).writeZip(zip)) {
        state.SkipWithError("cannot write the feed");
        return;
    }
    for (auto _ : state) {
        QString error;
        const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(zip, &error);
        const std::optional<GtfsFeed> feed = GtfsFeed::read(*files, GtfsFeed::Fares::Read, &error);
        const GtfsRouteImport::Files imported
            = GtfsRouteImport::build(*feed, feed->patterns().front(), std::nullopt);
        // A build without tickets has skipped the work to be measured, so it ends the run as an
        // error instead of giving a flattering time.
        if (!imported.error.isEmpty() || imported.ticketCount == 0) {
            state.SkipWithError("the import failed");
            return;
        }
        benchmark::DoNotOptimize(imported.fareFile.data());
    }
}
BENCHMARK(importSeventySevenStops)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
