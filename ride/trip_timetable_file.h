#pragma once

#include "ride/trip_timetable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The timetable file of a route beside its fare file, "NNtrips.csv": UTF-8 CSV, a header, then
// one row per stop of each trip, the trips one after another and each trip's stops in order:
// trip_id,weekdays,start_date,end_date,added_dates,removed_dates,stop,arrival_time,departure_time
// The service fields repeat on every row of their trip; stop is the stop's position in the
// fare file, from 1; the times are H:MM:SS as a feed writes them, past 24 hours after
// midnight, or empty between timed stops.
namespace TripTimetableFile {

// A timetable of every trip of a busy route is well under a megabyte.
constexpr qint64 MaxBytes = 16 * 1024 * 1024;
// Hours after the service day's midnight a time may name: a trip of the night runs into the
// next day, never into the one after.
constexpr int MaxHours = 47;

struct Read
{
    TripTimetable timetable;
    bool missing = false; // there is no file, which is no fault: the route rides without one
    QString error;        // "line N: ...", or why the file cannot be read
    bool ok() const { return error.isEmpty() && !missing; }
};

// "12trips.csv" for the route file name "12".
QString fileNameOf(const QString &routeFileName);

// Seconds after midnight, or nothing when text is not H:MM:SS up to MaxHours.
std::optional<qint32> parseTime(QStringView text);
// "07:05:00", "25:10:00".
QString timeText(qint32 seconds);

QByteArray format(const TripTimetable &timetable);
// stopCount: the route's stops, which every trip must call at.
Read parse(QByteArrayView utf8, int stopCount);
Read load(const QString &path, int stopCount);

} // namespace TripTimetableFile
