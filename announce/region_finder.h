#pragma once

#include "announce/place_name_readings.h"

#include <QStringList>

// The prefecture a route's stops lie in, told by the places their names hold: each place counts
// for the prefectures that have a town so written, a rarer one and a longer one for more, and
// only the longest place starting at a character counts (横手山, not 横手 and 手山 as well).
class RegionFinder
{
public:
    explicit RegionFinder(const PlaceNameReadings &places);

    // The JIS X 0401 code of the prefecture that stands out among names, 0 where none does.
    int prefectureOf(const QStringList &names) const;

private:
    const PlaceNameReadings &m_places;
};
