/*
 * Gathers what a ride along one route needs from the files of a folder and fills a ride's setup
 * from it. The fare file gives the stops and must load, and a failure to load the wording also
 * ends the load; a faulty announcement file or timetable only adds a warning. load comes first,
 * then fillSetup picks the trip and copies the data, so one loaded route can serve several rides.
 */
#include "ride/ride_route.h"

#include "announce/announcement_file.h"
#include "announce/reading_dictionary.h"
#include "fare/route_data.h"
#include "lcd_display/english_names_file.h"
#include "platform/regular_file_reader.h"
#include "ride/trip_timetable_file.h"

namespace {

QString readingOf(const ReadingDictionary &readings, const QString &name)
{
    // The longest match may cover just the start of the name, and the reading of a part would be
    // wrong for the whole, so the entry must equal the name.
    const ReadingDictionary::Entry *entry = readings.longestMatch(name, 0);
    return entry && entry->writing == name ? entry->reading : QString();
}

bool exists(const QString &path)
{
    // A file that is there but cannot be read still counts as existing, so that loading it leads
    // to a warning instead of silence.
    const RegularFileReader::Problem problem = RegularFileReader(path).problem();
    return problem != RegularFileReader::Problem::Missing
        && problem != RegularFileReader::Problem::FolderMissing;
}

} // namespace

std::optional<RideRoute> RideRoute::load(const QString &folder, const QString &routeNumber,
                                         const Romanisation &romanisation, QString *error)
{
    RouteData route;
    route.SectionNumber = 1;
    const QString base = folder + u'/' + RouteData::routeFileNameOf(routeNumber);
    const QString farePath = base + u".hy3";
    const FareLoadResult loaded = route.loadFareFile(farePath);
    if (loaded.outcome != FareLoadOutcome::Loaded) {
        *error = loaded.outcome == FareLoadOutcome::Missing
            ? QString(u"there is no fare file " + farePath)
            : QString(u"cannot read " + farePath
                      + (loaded.description.isEmpty() ? QString() : QString(u": " + loaded.description)));
        return std::nullopt;
    }
    RideRoute ride;
    const ReadingDictionary readings = ReadingDictionary::load(folder + u"/readings.csv");
    const EnglishNamesFile::Names english
        = EnglishNamesFile::load(folder + u'/' + EnglishNamesFile::FileName);
    for (const QString &name : route.stopNames()) {
        RideStop stop{name, readingOf(readings, name), english.byWriting.value(name)};
        // A name from the English names file wins; the romanised reading fills a gap only when
        // there is a reading and the caller gave a function. Otherwise the English name stays
        // empty.
        if (stop.english.isEmpty() && !stop.reading.isEmpty() && romanisation)
            stop.english = romanisation(stop.reading);
        ride.stops.push_back(std::move(stop));
    }

    const QString announcementPath = announcementFilePath(folder + u'/', RouteData::routeFileNameOf(routeNumber));
    if (exists(announcementPath)) {
        AnnouncementFileRead read = loadAnnouncementFile(announcementPath);
        if (read.ok())
            ride.announcements = std::move(read.entries);
        else
            ride.warnings.append(announcementPath + u": " + read.error + u"; the built-in wording is said");
    }
    const std::optional<RideWording> wording = RideWording::load(
        folder + u'/' + RideWording::fileNameOf(RouteData::routeFileNameOf(routeNumber)), error);
    if (!wording)
        return std::nullopt;
    ride.wording = *wording;

    // The timetable is loaded against the number of stops, so the stops must be complete by now.
    TripTimetableFile::Read timetable = TripTimetableFile::load(
        folder + u'/' + TripTimetableFile::fileNameOf(RouteData::routeFileNameOf(routeNumber)),
        static_cast<int>(ride.stops.size()));
    // A missing timetable is normal and passes without a warning.
    if (timetable.ok())
        ride.timetable = std::move(timetable.timetable);
    else if (!timetable.missing)
        ride.warnings.append(timetable.error + u"; the ride keeps the fixed times between stops");
    return ride;
}

bool RideRoute::fillSetup(Ride::Setup &setup, const std::optional<QString> &tripId, const QString &routeNumber,
                          QString *error) const
{
    setup.trip = nullptr;
    if (tripId) {
        if (!timetable) {
            *error = u"route " + routeNumber + u" has no timetable to take trip \"" + *tripId + u"\" from";
            return false;
        }
        // The setup points into this route's timetable, so the route must stay alive and unchanged
        // until Ride::make has read the trip.
        setup.trip = timetable->trip(*tripId);
        if (!setup.trip) {
            *error = u"the route's timetable has no trip \"" + *tripId + u'"';
            return false;
        }
    } else if (timetable) {
        // Without a trip asked for, the first one in the timetable is taken.
        setup.trip = &timetable->trips.front();
    }
    // With a trip, its first departure replaces the caller's start time: 28800 s becomes 28800000
    // ms. Without one, the caller's value stays, as do timing and passengers in both cases.
    if (setup.trip)
        setup.startTime = qint64(setup.trip->firstDeparture()) * 1000;
    setup.stops = stops;
    setup.announcements = announcements;
    setup.wording = wording;
    return true;
}
