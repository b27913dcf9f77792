#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// One moment of a ride, at its simulated time.
struct RideEvent
{
    enum class Kind {
        Departure,   // leaves stop; the display moves on to shownStop, the next stop announced
        Approach,    // "まもなく": stop is a little ahead
        StopRequest, // someone asked to get off at stop
        Arrival,     // at stop, the doors open for the dwell
        LastStop,    // at the last stop, "終点"
        End,         // the ride is over; the display stays on the last stop
    };

    Kind kind = Kind::Departure;
    qint64 time = 0;   // milliseconds after the service day's midnight
    int stop = 0;      // 0-based position in the route: the one left, else the one reached
    int shownStop = 0; // the stop the display shows after the event
    QStringList japanese;              // what is said, in order
    QString english;                   // the English line after it, empty for none
    std::vector<int> announcementEntries; // of the route's announcement file, from 1, said here
    bool byPassenger = false;          // a stop request of the passenger model, not the button
    bool stopRequested = false;        // at an arrival: the request lamp was lit, and now clears
};
