#pragma once

#include "ride/ride.h"
#include "ride/trip_timetable_file.h"

#include <QStringList>

#include <gtest/gtest.h>

// A route of stops named A, B, C ... with English names, and the events of a ride told as
// "HH:MM:SS kind stop" lines (stop from 1) to compare with tables.
inline std::vector<RideStop> lettersRoute(int count)
{
    std::vector<RideStop> stops;
    for (int i = 0; i < count; ++i) {
        const QString letter(QChar(u'A' + i));
        stops.push_back({letter, QString(), letter + letter});
    }
    return stops;
}

inline QString kindName(RideEvent::Kind kind)
{
    switch (kind) {
    case RideEvent::Kind::Departure: return QStringLiteral("departure");
    case RideEvent::Kind::Approach: return QStringLiteral("approach");
    case RideEvent::Kind::StopRequest: return QStringLiteral("request");
    case RideEvent::Kind::Arrival: return QStringLiteral("arrival");
    case RideEvent::Kind::LastStop: return QStringLiteral("last");
    case RideEvent::Kind::End: break;
    }
    return QStringLiteral("end");
}

inline QStringList told(const std::vector<RideEvent> &events)
{
    QStringList lines;
    for (const RideEvent &event : events)
        lines.append(TripTimetableFile::timeText(static_cast<qint32>(event.time / 1000)) + u' '
                     + kindName(event.kind) + u' ' + QString::number(event.stop + 1));
    return lines;
}

inline Ride makeRide(Ride::Setup setup)
{
    QString error;
    std::optional<Ride> ride = Ride::make(std::move(setup), &error);
    EXPECT_TRUE(ride) << error.toStdString();
    return std::move(*ride);
}
