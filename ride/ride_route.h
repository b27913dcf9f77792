#pragma once

#include "announce/announcement_entry.h"
#include "ride/ride.h"
#include "ride/ride_stop.h"
#include "ride/ride_wording.h"
#include "ride/trip_timetable.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// What a ride takes from a route's files in a folder: the stops of its fare file with their
// readings (readings.csv) and English names (english_names.csv), its announcement file, its
// wording file and its timetable, each optional but the fare file.
struct RideRoute
{
    // The reading in Latin letters, for a stop the route names in no English.
    using Romanisation = std::function<QString(const QString &reading)>;

    std::vector<RideStop> stops;
    std::vector<AnnouncementEntry> announcements;
    RideWording wording;
    std::optional<TripTimetable> timetable;
    QStringList warnings; // a file left out, and why

    // No route, and in *error why, when the fare file or the wording file cannot be read.
    static std::optional<RideRoute> load(const QString &folder, const QString &routeNumber,
                                         const Romanisation &romanisation, QString *error);

    // Puts the stops, announcements and wording into setup, with the trip named (else the
    // timetable's first, else the fixed times) and its start. False, with *error why, for a trip
    // the route does not have. The setup points into this route's timetable.
    bool fillSetup(Ride::Setup &setup, const std::optional<QString> &tripId, const QString &routeNumber,
                   QString *error) const;
};
