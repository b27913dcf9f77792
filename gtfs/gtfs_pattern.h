#pragma once

#include <QString>

#include <vector>

// The stops that trips of one route and direction serve, in order, and how many trips do.
struct GtfsPattern
{
    QString routeId;
    QString direction;
    QString tripId; // the lowest of the trips that have the pattern
    int tripCount = 0;
    std::vector<int> stops; // indices into GtfsFeed::stops()
};
