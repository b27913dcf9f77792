#pragma once

#include "tests/gtfs/gtfs_test_feed.h"

// The city's feed with rows of stop_times.txt for trips trips.txt does not have, read and passed
// over, so that a reading takes many pieces.
inline GtfsTestFeed largeTestFeed(int extraRows)
{
    GtfsTestFeed feed = GtfsTestFeed::city();
    QByteArray &stopTimes = feed.files[QStringLiteral("stop_times.txt")];
    stopTimes.reserve(stopTimes.size() + extraRows * 48);
    for (int row = 0; row < extraRows; ++row)
        stopTimes += "\"EXTRA" + QByteArray::number(row / 40) + "\",\"08:00:00\",\"08:00:00\",\"ST01_01\","
            + QByteArray::number(row % 40 + 1) + "\r\n";
    return feed;
}
