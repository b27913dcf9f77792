/*
 * Loads a GTFS-JP feed into memory and answers questions about its trips, stop patterns, fares and
 * kana readings. GtfsFeed::read fills the members table by table, and the order matters: stop
 * times refer to stops and trips by their position in m_stops and m_trips, so both have to be
 * complete first. m_stopIndex and m_tripIndex turn feed ids into those positions. Fares and
 * translations are loaded on request. After that the const methods only look things up, and a load
 * that fails yields no feed at all.
 */
#include "tools/gtfs_feed.h"

#include "tools/gtfs_feed_files.h"
#include "tools/gtfs_table.h"

#include <QMap>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

enum class Presence { Required, Optional };

// No table and an empty *error for an optional file the feed lacks.
std::optional<GtfsTable> readTable(const GtfsFeedFiles &files, const QString &name,
                                   const QStringList &columns, Presence presence, QString *error)
{
    // GtfsFeedFiles::read clears *error first, so no bytes with an empty *error means that the
    // feed lacks the file. A file that is there but cannot be read brings its own message, which
    // is kept even for an optional one.
    const std::optional<QByteArray> bytes = files.read(name, error);
    if (!bytes) {
        if (error->isEmpty() && presence == Presence::Required)
            *error = u"the feed has no " + name;
        return std::nullopt;
    }
    return GtfsTable::parse(name, *bytes, columns, error);
}

// The tab keeps the parts apart: without it, zones "1" and "23" would give the same key as "12"
// and "3". An empty routeId leaves the key starting with the tab, which is how a fare for no
// particular route is stored.
QString fareKey(const QString &routeId, const QString &origin, const QString &destination)
{
    return routeId + u'\t' + origin + u'\t' + destination;
}

} // namespace

std::optional<GtfsFeed> GtfsFeed::read(const GtfsFeedFiles &files, Fares fares, QString *error)
{
    GtfsFeed feed;
    if (!feed.readStops(files, error) || !feed.readRoutes(files, error)
        || !feed.readTrips(files, error) || !feed.readStopTimes(files, error))
        return std::nullopt;
    // A feed without fare files still loads unless Fares::Read is asked for; fare() and
    // readingOf() then find nothing.
    if (fares == Fares::Read
        && (!feed.readFares(files, error) || !feed.readTranslations(files, error)))
        return std::nullopt;
    return feed;
}

// Works in two passes, because a stop may stand above its parent station in the file: the first
// stores the stops, the second fills gaps from the parents.
bool GtfsFeed::readStops(const GtfsFeedFiles &files, QString *error)
{
    const std::optional<GtfsTable> table = readTable(
        files, QStringLiteral("stops.txt"), {u"stop_id"_s, u"stop_name"_s}, Presence::Required,
        error);
    if (!table)
        return false;
    const int id = table->column(u"stop_id"_s);
    const int name = table->column(u"stop_name"_s);
    const int zone = table->column(u"zone_id"_s);
    const int parent = table->column(u"parent_station"_s);
    for (qsizetype row = 0; row < table->rowCount(); ++row) {
        Stop stop{table->field(row, id), table->field(row, name), table->field(row, zone),
                  table->field(row, parent)};
        // With no blank id in the index, a stop whose parent_station is blank finds no parent in
        // the second pass.
        if (stop.id.isEmpty())
            continue;
        // The size before push_back is the position the stop is about to take. If an id is
        // repeated, the index ends up pointing to its last row.
        m_stopIndex.insert(stop.id, static_cast<int>(m_stops.size()));
        m_stops.push_back(std::move(stop));
    }
    for (Stop &stop : m_stops) {
        const int station = m_stopIndex.value(stop.parentId, -1);
        if (station < 0)
            continue;
        // Only blanks are filled. A platform with no zone whose parent is in zone "Z5" gets "Z5",
        // while a name or zone of its own stays.
        if (stop.name.isEmpty())
            stop.name = m_stops[static_cast<size_t>(station)].name;
        if (stop.zoneId.isEmpty())
            stop.zoneId = m_stops[static_cast<size_t>(station)].zoneId;
    }
    return true;
}

bool GtfsFeed::readRoutes(const GtfsFeedFiles &files, QString *error)
{
    const std::optional<GtfsTable> table = readTable(files, QStringLiteral("routes.txt"),
                                                     {u"route_id"_s}, Presence::Required, error);
    if (!table)
        return false;
    const int id = table->column(u"route_id"_s);
    const int shortName = table->column(u"route_short_name"_s);
    const int longName = table->column(u"route_long_name"_s);
    // The name columns are not required: column() gives -1 for a missing one, and field() turns
    // that into an empty text.
    for (qsizetype row = 0; row < table->rowCount(); ++row)
        m_routes.insert(table->field(row, id),
                        {table->field(row, shortName), table->field(row, longName)});
    return true;
}

bool GtfsFeed::readTrips(const GtfsFeedFiles &files, QString *error)
{
    const std::optional<GtfsTable> table
        = readTable(files, QStringLiteral("trips.txt"), {u"route_id"_s, u"trip_id"_s},
                    Presence::Required, error);
    if (!table)
        return false;
    const int route = table->column(u"route_id"_s);
    const int id = table->column(u"trip_id"_s);
    const int direction = table->column(u"direction_id"_s);
    const int headsign = table->column(u"trip_headsign"_s);
    for (qsizetype row = 0; row < table->rowCount(); ++row) {
        // The empty last member is the stop list, which readStopTimes fills.
        Trip trip{table->field(row, id), table->field(row, route), table->field(row, direction),
                  table->field(row, headsign), {}};
        // The first row of a repeated trip_id wins. Skipping the others keeps one entry in m_trips
        // for each entry in m_tripIndex.
        if (trip.id.isEmpty() || m_tripIndex.contains(trip.id))
            continue;
        m_tripIndex.insert(trip.id, static_cast<int>(m_trips.size()));
        m_trips.push_back(std::move(trip));
    }
    return true;
}

// Gathers the calls of each trip first and orders them afterwards, since the rows of a trip may be
// scattered over the file in any order.
bool GtfsFeed::readStopTimes(const GtfsFeedFiles &files, QString *error)
{
    const std::optional<GtfsTable> table = readTable(
        files, QStringLiteral("stop_times.txt"),
        {u"trip_id"_s, u"stop_id"_s, u"stop_sequence"_s}, Presence::Required, error);
    if (!table)
        return false;
    const int tripColumn = table->column(u"trip_id"_s);
    const int stopColumn = table->column(u"stop_id"_s);
    const int sequenceColumn = table->column(u"stop_sequence"_s);
    // Runs parallel to m_trips: calls[i] belongs to m_trips[i]. Each pair is the stop_sequence and
    // the stop's position in m_stops.
    std::vector<std::vector<std::pair<qint64, int>>> calls(m_trips.size());
    for (qsizetype row = 0; row < table->rowCount(); ++row) {
        const int trip = m_tripIndex.value(table->field(row, tripColumn), -1);
        if (trip < 0)
            continue; // a trip trips.txt does not have runs on no route
        const QString stopId = table->field(row, stopColumn);
        const int stop = m_stopIndex.value(stopId, -1);
        // An unknown stop ends the load. Dropping the call instead would shorten the trip's stop
        // list and put the trip under another pattern in patterns().
        if (stop < 0) {
            *error = table->where(row) + u": stop \"" + stopId + u"\" is not in stops.txt";
            return false;
        }
        bool isNumber = false;
        // Read as a number so that 10 sorts after 9; as text it would come before.
        const qint64 sequence = table->field(row, sequenceColumn).toLongLong(&isNumber);
        if (!isNumber) {
            *error = table->where(row) + u": stop_sequence \"" + table->field(row, sequenceColumn)
                + u"\" is not a whole number";
            return false;
        }
        calls[static_cast<size_t>(trip)].emplace_back(sequence, stop);
    }
    for (size_t i = 0; i < calls.size(); ++i) {
        // Rows with sequences 20, 5, 10 for stops C, A, B come out as A, B, C. Only the order is
        // kept, so gaps in the numbering do not matter, and the stable sort leaves equal numbers
        // in file order.
        std::stable_sort(calls[i].begin(), calls[i].end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &call : calls[i])
            m_trips[i].stops.push_back(call.second);
    }
    return true;
}

// Joins two tables: fare_attributes.txt gives the price of each fare id, and fare_rules.txt says
// between which zones that id applies. The prices must be complete before the rules are gone
// through.
bool GtfsFeed::readFares(const GtfsFeedFiles &files, QString *error)
{
    const std::optional<GtfsTable> attributes
        = readTable(files, QStringLiteral("fare_attributes.txt"), {u"fare_id"_s, u"price"_s},
                    Presence::Required, error);
    if (!attributes)
        return false;
    QHash<QString, double> prices;
    const int fareColumn = attributes->column(u"fare_id"_s);
    const int priceColumn = attributes->column(u"price"_s);
    for (qsizetype row = 0; row < attributes->rowCount(); ++row) {
        bool isNumber = false;
        const double price = attributes->field(row, priceColumn).toDouble(&isNumber);
        if (!isNumber) {
            *error = attributes->where(row) + u": price \"" + attributes->field(row, priceColumn)
                + u"\" is not a number";
            return false;
        }
        prices.insert(attributes->field(row, fareColumn), price);
    }

    const std::optional<GtfsTable> rules = readTable(
        files, QStringLiteral("fare_rules.txt"),
        {u"fare_id"_s, u"origin_id"_s, u"destination_id"_s}, Presence::Required, error);
    if (!rules)
        return false;
    const int ruleFare = rules->column(u"fare_id"_s);
    const int route = rules->column(u"route_id"_s);
    const int origin = rules->column(u"origin_id"_s);
    const int destination = rules->column(u"destination_id"_s);
    for (qsizetype row = 0; row < rules->rowCount(); ++row) {
        const QString fareId = rules->field(row, ruleFare);
        // Checked explicitly, because prices.value() would answer 0 for an unknown id and the rule
        // would pass for a free ride.
        if (!prices.contains(fareId)) {
            *error = rules->where(row) + u": fare \"" + fareId + u"\" is not in fare_attributes.txt";
            return false;
        }
        // A blank route_id, or a table without that column, gives a key with an empty route, the
        // one fare() tries second.
        m_fares.insert(fareKey(rules->field(row, route), rules->field(row, origin),
                               rules->field(row, destination)),
                       {fareId, prices.value(fareId)});
    }
    return true;
}

// Accepts two layouts, told apart by the trans_id column, so no column is demanded from readTable
// and each branch checks its own.
bool GtfsFeed::readTranslations(const GtfsFeedFiles &files, QString *error)
{
    std::optional<GtfsTable> table = readTable(files, QStringLiteral("translations.txt"), {},
                                               Presence::Optional, error);
    // An empty *error means that the feed has no translations, which is fine; any other text is a
    // real failure.
    if (!table)
        return error->isEmpty();
    // The language tag for Japanese written in kana; rows in other languages are passed over.
    const QString kana = QStringLiteral("ja-Hrkt");
    if (table->column(u"trans_id"_s) >= 0) {
        const int text = table->column(u"trans_id"_s);
        const int language = table->column(u"lang"_s);
        const int translation = table->column(u"translation"_s);
        if (language < 0 || translation < 0) {
            *error = QStringLiteral("translations.txt has no column ")
                + (language < 0 ? u"lang" : u"translation");
            return false;
        }
        for (qsizetype row = 0; row < table->rowCount(); ++row) {
            // In this layout trans_id is the text being translated itself, so the reading is filed
            // under the name and not under a stop id.
            if (table->field(row, language) == kana)
                m_readingByName.insert(table->field(row, text), table->field(row, translation));
        }
        return true;
    }
    const QStringList columns{u"table_name"_s, u"field_name"_s, u"language"_s,
                              u"translation"_s};
    for (const QString &name : columns) {
        if (table->column(name) < 0) {
            *error = u"translations.txt has no column " + name;
            return false;
        }
    }
    const int tableName = table->column(u"table_name"_s);
    const int fieldName = table->column(u"field_name"_s);
    const int language = table->column(u"language"_s);
    const int translation = table->column(u"translation"_s);
    const int recordId = table->column(u"record_id"_s);
    const int fieldValue = table->column(u"field_value"_s);
    for (qsizetype row = 0; row < table->rowCount(); ++row) {
        if (table->field(row, tableName) != u"stops" || table->field(row, fieldName) != u"stop_name"
            || table->field(row, language) != kana)
            continue;
        // A row names its stop either by record_id or by the text in field_value. The id is more
        // exact, so it is taken first; a row with neither is ignored.
        if (const QString id = table->field(row, recordId); !id.isEmpty())
            m_readingByStopId.insert(id, table->field(row, translation));
        else if (const QString value = table->field(row, fieldValue); !value.isEmpty())
            m_readingByName.insert(value, table->field(row, translation));
    }
    return true;
}

// Null for an unknown id. The pointer leads into m_trips, so it must not outlive the feed.
const GtfsFeed::Trip *GtfsFeed::trip(const QString &tripId) const
{
    const int index = m_tripIndex.value(tripId, -1);
    return index < 0 ? nullptr : &m_trips[static_cast<size_t>(index)];
}

// Groups trips that share route, direction and the exact sequence of stops. Trips without any stop
// times are left out.
std::vector<GtfsPattern> GtfsFeed::patterns() const
{
    std::map<std::tuple<QString, QString, std::vector<int>>, GtfsPattern> byStops;
    for (const Trip &trip : m_trips) {
        if (trip.stops.empty())
            continue;
        GtfsPattern &pattern = byStops[{trip.routeId, trip.direction, trip.stops}];
        // A count of 0 marks an entry that operator[] has just made. Otherwise the smallest trip
        // id takes over as representative, so the choice does not depend on file order: T3, T1, T2
        // give T1 with a count of 3. Ids compare as text, so "T10" comes before "T9".
        if (pattern.tripCount == 0 || trip.id < pattern.tripId) {
            pattern.routeId = trip.routeId;
            pattern.direction = trip.direction;
            pattern.tripId = trip.id;
            pattern.stops = trip.stops;
        }
        ++pattern.tripCount;
    }
    std::vector<GtfsPattern> patterns;
    for (auto &entry : byStops)
        patterns.push_back(std::move(entry.second));
    // The map is ordered by stop positions, which mean nothing to a reader, so the result is
    // sorted again by route, direction and representative trip.
    std::sort(patterns.begin(), patterns.end(), [](const GtfsPattern &a, const GtfsPattern &b) {
        return std::tie(a.routeId, a.direction, a.tripId) < std::tie(b.routeId, b.direction, b.tripId);
    });
    return patterns;
}

QString GtfsFeed::headsignOf(const Trip &trip) const
{
    // Without a headsign the name of the last stop stands in. The check for an empty stop list
    // also protects back() below.
    if (!trip.headsign.isEmpty() || trip.stops.empty())
        return trip.headsign;
    return m_stops[static_cast<size_t>(trip.stops.back())].name;
}

std::optional<GtfsFeed::Fare> GtfsFeed::fare(const QString &routeId, const QString &originZone,
                                             const QString &destinationZone) const
{
    // A fare given for this very route goes before one whose rule names no route. Origin and
    // destination are not swapped, so a fare for A to B does not answer for B to A.
    for (const QString &route : {routeId, QString()}) {
        const auto found = m_fares.constFind(fareKey(route, originZone, destinationZone));
        if (found != m_fares.constEnd())
            return *found;
    }
    return std::nullopt;
}

// Goes from the most exact source to the least: the stop's own id, its parent station's id, then
// its name. The result is empty when none of them has a reading.
QString GtfsFeed::readingOf(const Stop &stop) const
{
    for (const QString &id : {stop.id, stop.parentId}) {
        // An empty translation counts as none, so the search goes on to the next source.
        if (const QString reading = m_readingByStopId.value(id); !id.isEmpty() && !reading.isEmpty())
            return reading;
    }
    return m_readingByName.value(stop.name);
}
