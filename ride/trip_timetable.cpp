/*
 * Finds a trip by its id and tells when it starts: its first call's departure, or the arrival
 * without one.
 */
#include "ride/trip_timetable.h"

qint32 TripTimetable::Trip::firstDeparture() const
{
    if (calls.empty())
        return -1;
    return calls.front().departure >= 0 ? calls.front().departure : calls.front().arrival;
}

const TripTimetable::Trip *TripTimetable::trip(const QString &id) const
{
    for (const Trip &trip : trips) {
        if (trip.id == id)
            return &trip;
    }
    return nullptr;
}
