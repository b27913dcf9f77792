#pragma once

#include "gtfs/gtfs_feed_files.h"
#include "gtfs_window/loaded_feed.h"
#include "tests/gtfs/gtfs_test_feed.h"

#include <QString>

#include <memory>

#include <gtest/gtest.h>

// A test feed written into folder and read there as the window's loader reads it, on the test's
// own thread; null when it cannot be.
inline std::shared_ptr<const LoadedFeed> loadedTestFeed(const GtfsTestFeed &testFeed, const QString &folder)
{
    if (!testFeed.writeFolder(folder))
        return nullptr;
    QString error;
    const std::unique_ptr<GtfsFeedFiles> files = GtfsFeedFiles::open(folder, &error);
    if (!files)
        return nullptr;
    auto loaded = std::make_shared<LoadedFeed>();
    loaded->path = folder;
    loaded->summary = GtfsFeedSummary::read(*files);
    std::optional<GtfsFeed> feed = GtfsFeed::read(*files, GtfsFeed::Fares::Read, &error);
    EXPECT_TRUE(feed) << error.toStdString();
    if (!feed)
        return nullptr;
    loaded->feed = std::move(*feed);
    loaded->patterns = loaded->feed.patterns();
    return loaded;
}

// The index of the pattern whose first trip is tripId, or the number of patterns.
inline size_t patternOfTrip(const LoadedFeed &feed, const QString &tripId)
{
    size_t index = 0;
    while (index < feed.patterns.size() && feed.patterns[index].tripId != tripId)
        ++index;
    return index;
}
