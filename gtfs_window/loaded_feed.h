#pragma once

#include "gtfs/gtfs_feed.h"
#include "gtfs/gtfs_pattern.h"
#include "gtfs_window/gtfs_feed_summary.h"

#include <QString>

#include <vector>

// A feed read whole for the import window: its routes and fares, its stop patterns in the
// order `unario-tool gtfs list` gives them, and what its top tells.
struct LoadedFeed
{
    QString path;
    GtfsFeed feed;
    std::vector<GtfsPattern> patterns;
    GtfsFeedSummary summary;
};
