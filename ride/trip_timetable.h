#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// The trips of a route along its stops, as an import takes them from a feed's timetable.
struct TripTimetable
{
    // Seconds after the midnight that starts the trip's service day: a trip that runs past
    // midnight goes on past 24 hours. -1 where the feed gives no time, between timed stops.
    struct Call
    {
        qint32 arrival = -1;
        qint32 departure = -1;
    };
    struct Trip
    {
        QString id;
        // Monday to Sunday, "1" on the days the service runs ("1111100"); empty when the feed
        // has no weekly calendar for it.
        QString weekdays;
        QString startDate; // YYYYMMDD, empty with no weekly calendar
        QString endDate;
        QStringList addedDates;   // days it runs besides, YYYYMMDD
        QStringList removedDates; // days it does not run
        std::vector<Call> calls;  // one per stop of the route, in order
        // The time the trip leaves its first stop.
        qint32 firstDeparture() const;
    };

    std::vector<Trip> trips; // as the file has them, which an import writes by first departure

    // nullptr when there is no trip with the id.
    const Trip *trip(const QString &id) const;
};
