#pragma once

#include "gtfs/gtfs_pattern.h"

#include <QHash>
#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class GtfsFeedFiles;

// What the importer takes from a feed: stops with their zones and readings, routes, the trips
// with their stops in order, and the fares between zones.
class GtfsFeed
{
public:
    struct Stop
    {
        QString id;
        QString name;   // a child stop without a name of its own has its station's
        QString zoneId; // likewise
        QString parentId;
    };
    struct Route
    {
        QString shortName;
        QString longName;
    };
    struct Trip
    {
        QString id;
        QString routeId;
        QString direction;
        QString headsign;
        QString serviceId;
        std::vector<int> stops; // in stop_sequence order
        // Beside stops, read for an import only: seconds after the service day's midnight, -1
        // where the feed leaves a time out.
        std::vector<std::pair<qint32, qint32>> times; // arrival, departure
        QString timeProblem; // the first time of the trip that is none, which keeps it off a timetable
    };
    // When a service runs: calendar.txt's week and dates, calendar_dates.txt's exceptions.
    struct Service
    {
        QString weekdays; // "1111100", Monday first; empty without a line in calendar.txt
        QString startDate;
        QString endDate;
        QStringList addedDates;
        QStringList removedDates;
    };
    struct Fare
    {
        QString fareId;
        double price = 0;
    };

    // Listing needs no fares; an import does.
    enum class Fares { Skipped, Read };

    // No feed, and in *error the one line that names the missing file or column, or the line
    // at fault.
    static std::optional<GtfsFeed> read(const GtfsFeedFiles &files, Fares fares, QString *error);
    // The files read() reads, those it may go without too.
    static QStringList fileNames(Fares fares);

    const std::vector<Stop> &stops() const { return m_stops; }
    const std::vector<Trip> &trips() const { return m_trips; }
    Route route(const QString &routeId) const { return m_routes.value(routeId); }
    // Read for an import only; a service neither calendar names runs on no day given.
    Service service(const QString &serviceId) const { return m_services.value(serviceId); }
    const Trip *trip(const QString &tripId) const;

    // One per distinct sequence of stops of a route and direction, by route, direction and trip.
    std::vector<GtfsPattern> patterns() const;
    // The trip's own headsign, else the name of its last stop.
    QString headsignOf(const Trip &trip) const;

    // The fare of the most specific rule that matches the ride: a rule matches when each of its
    // route, origin and destination is empty or the ride's. A rule naming the route comes before
    // one that does not; of either, one naming both zones, then the origin alone, then the
    // destination alone, then neither. A rule naming zones the ride passes through (contains_id)
    // is read by its route and zones alone, an empty one matching only a ride without it.
    std::optional<Fare> fare(const QString &routeId, const QString &originZone,
                             const QString &destinationZone) const;
    // A feed without fare_rules.txt and with one fare: that fare, which every ride then costs.
    std::optional<Fare> soleFareWithoutRules() const { return m_soleFareWithoutRules; }
    // The kana reading of the stop's name, empty when the feed has none.
    QString readingOf(const Stop &stop) const;
    // The English name of the stop, empty when the feed has none.
    QString englishNameOf(const Stop &stop) const;

private:
    bool readStops(const GtfsFeedFiles &files, QString *error);
    bool readRoutes(const GtfsFeedFiles &files, QString *error);
    bool readTrips(const GtfsFeedFiles &files, QString *error);
    bool readStopTimes(const GtfsFeedFiles &files, Fares fares, QString *error);
    bool readCalendars(const GtfsFeedFiles &files, QString *error);
    bool readFares(const GtfsFeedFiles &files, QString *error);
    bool readTranslations(const GtfsFeedFiles &files, QString *error);

    std::vector<Stop> m_stops;
    QHash<QString, int> m_stopIndex;
    QHash<QString, Route> m_routes;
    QHash<QString, Service> m_services;
    std::vector<Trip> m_trips;
    QHash<QString, int> m_tripIndex;
    // A fare rule by the numbers of its route and zones, which large feeds repeat in millions of
    // rules.
    struct RuleKey
    {
        int route = 0;
        int origin = 0;
        int destination = 0;
        friend bool operator==(const RuleKey &, const RuleKey &) = default;
        friend size_t qHash(const RuleKey &key, size_t seed) noexcept
        {
            return qHashMulti(seed, key.route, key.origin, key.destination);
        }
    };
    QHash<QString, int> m_ruleTextNumbers; // route and zone ids of the rules, the empty one too
    QHash<RuleKey, int> m_rules;           // into m_fareList
    QHash<RuleKey, int> m_containsRules;   // likewise, for rules with a contains_id
    std::optional<Fare> m_soleFareWithoutRules;
    std::vector<Fare> m_fareList;
    // A translation of stop names by the stop (or station) it names, or by the name.
    struct Translated
    {
        QHash<QString, QString> byStopId;
        QHash<QString, QString> byName;
        QString of(const Stop &stop) const;
    };
    Translated m_readings;
    Translated m_englishNames;
};
