/*
 * Reads the tables of a GTFS feed into lists and indexes, then answers from them which patterns,
 * fares and translated names the feed holds. Stops and trips have to be read before the calls,
 * because a kept call is matched to a trip and stored as a position in the stop list. Fares,
 * translations and calendars come last and only when asked for. A row that cannot be accepted is
 * handed to its table's refuse, and the reading method then returns what finish reports.
 */
#include "gtfs/gtfs_feed.h"

#include "gtfs/gtfs_feed_files.h"
#include "gtfs/gtfs_table.h"
#include "ride/trip_timetable_file.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <limits>
#include <map>

using namespace Qt::StringLiterals;

namespace {

enum class Presence { Required, Optional };

constexpr qint64 MiB = 1024 * 1024;

// The most a file may hold once unpacked. The timetable of a large operator runs to a few hundred
// megabytes; it is read row by row and only the calls of known trips are kept. Fare rules (one
// per pair of stops of each route, for some operators) run to tens of megabytes, the other files
// to a few. Every file is read row by row; what is kept of it grows with the file.
qint64 maxBytesOf(const QString &name)
{
    if (name == u"stop_times.txt")
        return 1024 * MiB;
    if (name == u"fare_rules.txt")
        return 256 * MiB;
    return 64 * MiB;
}

// The key of a hash looked up with text of a row, without a copy.
QString lookupKey(QStringView text)
{
    // The result borrows the view's characters, so it serves only for a lookup while the row is
    // current; a key that is stored is made with toString instead.
    return QString::fromRawData(text.data(), text.size());
}

// One copy of each text that many rows repeat, shared by them.
class SharedTexts
{
public:
    // QString shares its data between copies, so a thousand trips of one route hold one text for
    // the route id between them.
    QString of(QStringView text)
    {
        if (const auto found = m_texts.constFind(lookupKey(text)); found != m_texts.constEnd())
            return *found;
        return *m_texts.insert(text.toString());
    }

private:
    QSet<QString> m_texts;
};

// No table and an empty *error for an optional file the feed lacks.
std::optional<GtfsTable> openTable(const GtfsFeedFiles &files, const QString &name,
                                   const QStringList &columns, Presence presence, QString *error)
{
    std::unique_ptr<QIODevice> device = files.openFile(name, maxBytesOf(name), error);
    if (!device) {
        if (error->isEmpty() && presence == Presence::Required)
            *error = QCoreApplication::translate("GtfsFeed", "the feed has no %1").arg(name);
        return std::nullopt;
    }
    return std::optional<GtfsTable>(std::in_place, name, std::move(device), columns);
}

} // namespace

std::optional<GtfsFeed> GtfsFeed::read(const GtfsFeedFiles &files, Fares fares, QString *error)
{
    GtfsFeed feed;
    if (!feed.readStops(files, error) || !feed.readRoutes(files, error)
        || !feed.readTrips(files, error) || !feed.readStopTimes(files, fares, error))
        return std::nullopt;
    if (fares == Fares::Read
        && (!feed.readFares(files, error) || !feed.readTranslations(files, error)
            || !feed.readCalendars(files, error)))
        return std::nullopt;
    return feed;
}

// Has to name the same files that read opens for the same Fares value, the optional ones included.
QStringList GtfsFeed::fileNames(Fares fares)
{
    QStringList names{u"stops.txt"_s, u"routes.txt"_s, u"trips.txt"_s, u"stop_times.txt"_s};
    if (fares == Fares::Read)
        names << u"fare_attributes.txt"_s << u"fare_rules.txt"_s << u"translations.txt"_s
              << u"calendar.txt"_s << u"calendar_dates.txt"_s;
    return names;
}

bool GtfsFeed::readStops(const GtfsFeedFiles &files, QString *error)
{
    std::optional<GtfsTable> table = openTable(
        files, QStringLiteral("stops.txt"), {u"stop_id"_s, u"stop_name"_s}, Presence::Required,
        error);
    if (!table)
        return false;
    const int id = table->column(u"stop_id"_s);
    const int name = table->column(u"stop_name"_s);
    // zone_id and parent_station are not required: for a column the file lacks, column gives a
    // negative position and the field is empty in every row.
    const int zone = table->column(u"zone_id"_s);
    const int parent = table->column(u"parent_station"_s);
    while (table->next()) {
        Stop stop{table->field(id), table->field(name), table->field(zone), table->field(parent)};
        if (stop.id.isEmpty())
            continue;
        // The size before push_back is the position the stop is about to take. For a repeated
        // stop_id both rows stay in the list and the index points at the later one.
        m_stopIndex.insert(stop.id, static_cast<int>(m_stops.size()));
        m_stops.push_back(std::move(stop));
    }
    if (!table->finish(error))
        return false;
    // Stations may be listed below their stops, so missing names and zones are filled in only once
    // the whole file is read.
    for (Stop &stop : m_stops) {
        const int station = m_stopIndex.value(stop.parentId, -1);
        if (station < 0)
            continue;
        if (stop.name.isEmpty())
            stop.name = m_stops[static_cast<size_t>(station)].name;
        if (stop.zoneId.isEmpty())
            stop.zoneId = m_stops[static_cast<size_t>(station)].zoneId;
    }
    return true;
}

bool GtfsFeed::readRoutes(const GtfsFeedFiles &files, QString *error)
{
    std::optional<GtfsTable> table = openTable(files, QStringLiteral("routes.txt"),
                                               {u"route_id"_s}, Presence::Required, error);
    if (!table)
        return false;
    const int id = table->column(u"route_id"_s);
    const int shortName = table->column(u"route_short_name"_s);
    const int longName = table->column(u"route_long_name"_s);
    while (table->next())
        m_routes.insert(table->field(id), {table->field(shortName), table->field(longName)});
    return table->finish(error);
}

bool GtfsFeed::readTrips(const GtfsFeedFiles &files, QString *error)
{
    std::optional<GtfsTable> table
        = openTable(files, QStringLiteral("trips.txt"), {u"route_id"_s, u"trip_id"_s},
                    Presence::Required, error);
    if (!table)
        return false;
    const int route = table->column(u"route_id"_s);
    const int id = table->column(u"trip_id"_s);
    const int direction = table->column(u"direction_id"_s);
    const int headsign = table->column(u"trip_headsign"_s);
    const int service = table->column(u"service_id"_s);
    SharedTexts shared;
    while (table->next()) {
        // Trip ids differ from trip to trip and get a text each, while the other four repeat and
        // are shared. The stops, times and time problem start empty for readStopTimes to fill.
        Trip trip{table->field(id), shared.of(table->view(route)), shared.of(table->view(direction)),
                  shared.of(table->view(headsign)), shared.of(table->view(service)), {}, {}, {}};
        // The first row of a repeated trip_id wins, so each position in m_tripIndex belongs to one
        // trip and no trip lacks an index entry.
        if (trip.id.isEmpty() || m_tripIndex.contains(trip.id))
            continue;
        m_tripIndex.insert(trip.id, static_cast<int>(m_trips.size()));
        m_trips.push_back(std::move(trip));
    }
    return table->finish(error);
}

// Gathers the calls by trip, then sorts each trip's calls and hands their stops and times to it.
// An unknown stop or an unusable stop_sequence refuses the feed; an unreadable time is only noted
// on its trip.
bool GtfsFeed::readStopTimes(const GtfsFeedFiles &files, Fares fares, QString *error)
{
    std::optional<GtfsTable> table = openTable(
        files, QStringLiteral("stop_times.txt"),
        {u"trip_id"_s, u"stop_id"_s, u"stop_sequence"_s}, Presence::Required, error);
    if (!table)
        return false;
    const int tripColumn = table->column(u"trip_id"_s);
    const int stopColumn = table->column(u"stop_id"_s);
    const int sequenceColumn = table->column(u"stop_sequence"_s);
    // The times only for an import, which writes them: a listing of a large feed keeps only
    // the stops of its millions of calls.
    const bool withTimes = fares == Fares::Read;
    const int arrivalColumn = withTimes ? table->column(u"arrival_time"_s) : -1;
    const int departureColumn = withTimes ? table->column(u"departure_time"_s) : -1;
    // Four bytes for each number: a feed of millions of calls keeps them all until the end.
    struct Call
    {
        qint32 sequence;
        qint32 stop;
        // As parseTime gives it, or -1 for a time that is empty, unreadable or not asked for;
        // departure is the same.
        qint32 arrival;
        qint32 departure;
    };
    // Runs beside m_trips, position for position, so the rows of one trip may lie scattered
    // through the file.
    std::vector<std::vector<Call>> calls(m_trips.size());
    // Publishers list the calls of a trip together: its id is looked up once per run of rows.
    QString runTripId;
    int runTrip = -1;
    while (table->next()) {
        // Rows of trips A, A, B, A cost three lookups, and all three calls of A still land in one
        // list.
        if (const QStringView tripId = table->view(tripColumn); tripId != runTripId) {
            runTripId = tripId.toString();
            runTrip = m_tripIndex.value(runTripId, -1);
        }
        if (runTrip < 0)
            continue; // a trip trips.txt does not have runs on no route
        const QStringView stopId = table->view(stopColumn);
        // The trip is checked first, so a row that is skipped may name an unknown stop without
        // refusing the feed.
        const int stop = m_stopIndex.value(lookupKey(stopId), -1);
        if (stop < 0) {
            table->refuse(QCoreApplication::translate("GtfsFeed", "%1: stop \"%2\" is not in stops.txt").arg(table->where(), stopId.toString()));
            break;
        }
        bool isNumber = false;
        // Parsed wider than it is stored, so 3000000000 gets the range message below instead of
        // being called no number.
        const qint64 sequence = table->view(sequenceColumn).toLongLong(&isNumber);
        if (!isNumber) {
            table->refuse(QCoreApplication::translate("GtfsFeed", "%1: stop_sequence \"%2\" is not a whole number")
                              .arg(table->where(), table->field(sequenceColumn)));
            break;
        }
        if (sequence < std::numeric_limits<qint32>::min()
            || sequence > std::numeric_limits<qint32>::max()) {
            table->refuse(QCoreApplication::translate("GtfsFeed", "%1: stop_sequence \"%2\" is out of range; a stop_sequence is from "
                                                         "-2147483648 to 2147483647")
                              .arg(table->where(), table->field(sequenceColumn)));
            break;
        }
        qint32 times[2] = {-1, -1};
        for (int t = 0; t < 2 && withTimes; ++t) {
            const int column = t == 0 ? arrivalColumn : departureColumn;
            const QStringView text = table->view(column);
            if (text.isEmpty())
                continue;
            const std::optional<qint32> time = TripTimetableFile::parseTime(text);
            QString &problem = m_trips[static_cast<size_t>(runTrip)].timeProblem;
            // Only the first unreadable time of a trip is described. The call itself is kept, with
            // -1 in place of that time, so the trip's stop list stays whole.
            if (!time && problem.isEmpty())
                problem = QCoreApplication::translate("GtfsFeed", "%1: %2 \"%3\" is not a time H:MM:SS up to %4:59:59")
                              .arg(table->where(), t == 0 ? u"arrival_time"_s : u"departure_time"_s, text.toString())
                              .arg(TripTimetableFile::MaxHours);
            times[t] = time.value_or(-1);
        }
        calls[static_cast<size_t>(runTrip)].push_back(
            {static_cast<qint32>(sequence), stop, times[0], times[1]});
    }
    if (!table->finish(error))
        return false;
    const auto bySequence = [](const Call &a, const Call &b) { return a.sequence < b.sequence; };
    for (size_t i = 0; i < calls.size(); ++i) {
        // The sort is skipped for calls already in order. It is stable, so equal numbers keep the
        // file's order: 10, 5, 5 becomes 5, 5, 10 with the two fives as they were listed.
        if (!std::is_sorted(calls[i].begin(), calls[i].end(), bySequence))
            std::stable_sort(calls[i].begin(), calls[i].end(), bySequence);
        m_trips[i].stops.reserve(calls[i].size());
        if (withTimes)
            m_trips[i].times.reserve(calls[i].size());
        for (const Call &call : calls[i]) {
            m_trips[i].stops.push_back(call.stop);
            if (withTimes)
                m_trips[i].times.emplace_back(call.arrival, call.departure);
        }
        // Swapping with an empty vector gives the memory back at once, which clear need not do, so
        // the calls and the finished trips are not both held in full.
        std::vector<Call>().swap(calls[i]);
    }
    return true;
}

// Prices go to m_fareList first, since a rule stores only the position of its fare there. Rules
// are keyed by three numbers standing for the route, origin and destination texts.
bool GtfsFeed::readFares(const GtfsFeedFiles &files, QString *error)
{
    std::optional<GtfsTable> attributes
        = openTable(files, QStringLiteral("fare_attributes.txt"), {u"fare_id"_s, u"price"_s},
                    Presence::Required, error);
    if (!attributes)
        return false;
    QHash<QString, int> fareNumbers; // into m_fareList
    const int fareColumn = attributes->column(u"fare_id"_s);
    const int priceColumn = attributes->column(u"price"_s);
    while (attributes->next()) {
        bool isNumber = false;
        const double price = attributes->view(priceColumn).toDouble(&isNumber);
        if (!isNumber) {
            attributes->refuse(QCoreApplication::translate("GtfsFeed", "%1: price \"%2\" is not a number")
                                   .arg(attributes->where(), attributes->field(priceColumn)));
            break;
        }
        const QString fareId = attributes->field(fareColumn);
        // A repeated fare_id keeps its position and takes the later price.
        if (const auto known = fareNumbers.constFind(fareId); known != fareNumbers.constEnd()) {
            m_fareList[static_cast<size_t>(*known)].price = price;
            continue;
        }
        fareNumbers.insert(fareId, static_cast<int>(m_fareList.size()));
        m_fareList.push_back({fareId, price});
    }
    if (!attributes->finish(error))
        return false;

    // Routes and zones share one numbering from 0, in the order the texts are first met: rules
    // (R1, Z1, Z2) and (R1, Z2, Z1) become (0, 1, 2) and (0, 2, 1). Nothing may be taken out of
    // the hash, or a number already in use would be given out again.
    const auto numberOf = [this](QStringView text) {
        const auto found = m_ruleTextNumbers.constFind(lookupKey(text));
        if (found != m_ruleTextNumbers.constEnd())
            return *found;
        const int number = static_cast<int>(m_ruleTextNumbers.size());
        m_ruleTextNumbers.insert(text.toString(), number);
        return number;
    };
    // Only fare_id is required of a rule; a column the file lacks is empty in every row.
    std::optional<GtfsTable> rules = openTable(files, QStringLiteral("fare_rules.txt"),
                                               {u"fare_id"_s}, Presence::Optional, error);
    if (!rules) {
        // A rules file that is there but cannot be opened has left a message and must not pass for
        // a flat fare.
        if (!error->isEmpty())
            return false;
        // Publishers of one flat fare leave the rules out; of several fares none can be chosen.
        if (m_fareList.size() != 1) {
            *error = QStringLiteral("the feed has no fare_rules.txt");
            return false;
        }
        // The one fare becomes a rule with all three texts empty, the last key that fare tries, so
        // it is found whatever route and zones are asked for.
        const int any = numberOf({});
        m_rules.insert({any, any, any}, 0);
        m_soleFareWithoutRules = m_fareList.front();
        return true;
    }
    const int ruleFare = rules->column(u"fare_id"_s);
    const int route = rules->column(u"route_id"_s);
    const int origin = rules->column(u"origin_id"_s);
    const int destination = rules->column(u"destination_id"_s);
    const int contains = rules->column(u"contains_id"_s);
    while (rules->next()) {
        const QStringView fareId = rules->view(ruleFare);
        const auto fare = fareNumbers.constFind(lookupKey(fareId));
        if (fare == fareNumbers.constEnd()) {
            rules->refuse(QCoreApplication::translate("GtfsFeed", "%1: fare \"%2\" is not in fare_attributes.txt").arg(rules->where(), fareId.toString()));
            break;
        }
        // Rules with a contains_id are kept apart, since fare uses them only for origin and
        // destination together and after a plain rule of the same key. The contained zone itself
        // is not stored.
        QHash<RuleKey, int> &kept = rules->view(contains).isEmpty() ? m_rules : m_containsRules;
        kept.insert({numberOf(rules->view(route)), numberOf(rules->view(origin)),
                     numberOf(rules->view(destination))},
                    *fare);
    }
    return rules->finish(error);
}

bool GtfsFeed::readTranslations(const GtfsFeedFiles &files, QString *error)
{
    // No column is required at opening, because the two layouts handled below need different ones.
    std::optional<GtfsTable> table = openTable(files, QStringLiteral("translations.txt"), {},
                                               Presence::Optional, error);
    if (!table)
        return error->isEmpty();
    const QString kana = QStringLiteral("ja-Hrkt");
    const QString english = QStringLiteral("en");
    // The translation's language picks the names it goes to; other languages are left out.
    const auto namesIn = [&](QStringView language) -> Translated * {
        if (language == kana)
            return &m_readings;
        if (language == english)
            return &m_englishNames;
        return nullptr;
    };
    // The trans_id column marks the layout where a row translates a text wherever it occurs;
    // without it a row says which table, field and record it is for.
    if (table->column(u"trans_id"_s) >= 0) {
        const int text = table->column(u"trans_id"_s);
        const int language = table->column(u"lang"_s);
        const int translation = table->column(u"translation"_s);
        if (language < 0 || translation < 0) {
            table->refuse(QCoreApplication::translate("GtfsFeed", "translations.txt has no column %1").arg(language < 0 ? u"lang"_s : u"translation"_s));
        }
        while (table->next()) {
            if (Translated *names = namesIn(table->view(language)))
                names->byName.insert(table->field(text), table->field(translation));
        }
        return table->finish(error);
    }
    const QStringList columns{u"table_name"_s, u"field_name"_s, u"language"_s,
                              u"translation"_s};
    for (const QString &name : columns) {
        if (table->column(name) < 0) {
            table->refuse(QCoreApplication::translate("GtfsFeed", "translations.txt has no column %1").arg(name));
            break;
        }
    }
    const int tableName = table->column(u"table_name"_s);
    const int fieldName = table->column(u"field_name"_s);
    const int language = table->column(u"language"_s);
    const int translation = table->column(u"translation"_s);
    const int recordId = table->column(u"record_id"_s);
    const int fieldValue = table->column(u"field_value"_s);
    while (table->next()) {
        Translated *names = namesIn(table->view(language));
        if (table->view(tableName) != u"stops" || table->view(fieldName) != u"stop_name" || !names)
            continue;
        // A record_id ties the translation to one stop, a field_value to the stops of that name.
        // The id is looked at first, so a row with both counts for its stop alone.
        if (const QString id = table->field(recordId); !id.isEmpty())
            names->byStopId.insert(id, table->field(translation));
        else if (const QString value = table->field(fieldValue); !value.isEmpty())
            names->byName.insert(value, table->field(translation));
    }
    return table->finish(error);
}

bool GtfsFeed::readCalendars(const GtfsFeedFiles &files, QString *error)
{
    const QStringList days{u"monday"_s, u"tuesday"_s, u"wednesday"_s, u"thursday"_s,
                           u"friday"_s, u"saturday"_s, u"sunday"_s};
    std::optional<GtfsTable> calendar
        = openTable(files, QStringLiteral("calendar.txt"),
                    QStringList{u"service_id"_s, u"start_date"_s, u"end_date"_s} + days,
                    Presence::Optional, error);
    if (!calendar && !error->isEmpty())
        return false;
    if (calendar) {
        const int id = calendar->column(u"service_id"_s);
        const int start = calendar->column(u"start_date"_s);
        const int end = calendar->column(u"end_date"_s);
        std::vector<int> dayColumns;
        for (const QString &day : days)
            dayColumns.push_back(calendar->column(day));
        while (calendar->next()) {
            Service &service = m_services[calendar->field(id)];
            // Without this a repeated service_id would append seven more marks to the first seven;
            // as it is, the later row replaces the earlier.
            service.weekdays.clear();
            // Marks run from Monday to Sunday, so a Monday to Friday service reads 1111100; any
            // value other than 1 counts as 0.
            for (const int column : dayColumns)
                service.weekdays += calendar->view(column) == u"1" ? u'1' : u'0';
            service.startDate = calendar->field(start);
            service.endDate = calendar->field(end);
        }
        if (!calendar->finish(error))
            return false;
    }
    std::optional<GtfsTable> dates = openTable(
        files, QStringLiteral("calendar_dates.txt"),
        {u"service_id"_s, u"date"_s, u"exception_type"_s}, Presence::Optional, error);
    if (!dates)
        return error->isEmpty();
    const int id = dates->column(u"service_id"_s);
    const int date = dates->column(u"date"_s);
    const int type = dates->column(u"exception_type"_s);
    while (dates->next()) {
        const QStringView exception = dates->view(type);
        if (exception != u"1" && exception != u"2") {
            dates->refuse(QCoreApplication::translate("GtfsFeed", "%1: exception_type \"%2\" is neither 1 (added) nor 2 (removed)")
                              .arg(dates->where(), exception.toString()));
            break;
        }
        // A service that calendar.txt does not have is created here, with no weekday marks and no
        // period, only its dates.
        Service &service = m_services[dates->field(id)];
        (exception == u"1" ? service.addedDates : service.removedDates).append(dates->field(date));
    }
    return dates->finish(error);
}

// The pointer leads into m_trips, so it must not outlive the feed's list; an id not found gives
// null.
const GtfsFeed::Trip *GtfsFeed::trip(const QString &tripId) const
{
    const int index = m_tripIndex.value(tripId, -1);
    return index < 0 ? nullptr : &m_trips[static_cast<size_t>(index)];
}

std::vector<GtfsPattern> GtfsFeed::patterns() const
{
    // Trips fall into one pattern only when route, direction and the whole stop sequence are
    // equal, so a trip that skips one stop makes a pattern of its own.
    std::map<std::tuple<QString, QString, std::vector<int>>, GtfsPattern> byStops;
    for (const Trip &trip : m_trips) {
        if (trip.stops.empty())
            continue;
        GtfsPattern &pattern = byStops[{trip.routeId, trip.direction, trip.stops}];
        // A count of 0 marks an entry just created. The trip with the smallest id stands for the
        // pattern, so the order of trips.txt does not matter; ids compare as text, so T10 comes
        // before T9.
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
    // The map orders by stop positions, which depend on the row order of stops.txt. Sorting by
    // trip id does not, and as a trip is in one pattern only, there are no ties.
    std::sort(patterns.begin(), patterns.end(), [](const GtfsPattern &a, const GtfsPattern &b) {
        return std::tie(a.routeId, a.direction, a.tripId) < std::tie(b.routeId, b.direction, b.tripId);
    });
    return patterns;
}

QString GtfsFeed::headsignOf(const Trip &trip) const
{
    if (!trip.headsign.isEmpty() || trip.stops.empty())
        return trip.headsign;
    return m_stops[static_cast<size_t>(trip.stops.back())].name;
}

std::optional<GtfsFeed::Fare> GtfsFeed::fare(const QString &routeId, const QString &originZone,
                                             const QString &destinationZone) const
{
    // Numbers start at 0, so -1 for a text no rule uses matches no key. A stop without a zone is
    // looked up by the empty text and so matches only rules that leave that side blank.
    const int any = m_ruleTextNumbers.value(QString(), -1);
    const int route = m_ruleTextNumbers.value(routeId, -1);
    const int origin = m_ruleTextNumbers.value(originZone, -1);
    const int destination = m_ruleTextNumbers.value(destinationZone, -1);
    struct Candidate
    {
        RuleKey key;
        bool bothZones; // a rule with a contains_id can match it too
    };
    // A rule that names the route beats one that does not, whatever its zones: (R1, blank, blank)
    // is taken before (blank, Z1, Z2). Within each half, an origin alone goes before a destination
    // alone.
    const Candidate mostSpecificFirst[] = {
        {{route, origin, destination}, true}, {{route, origin, any}, false},
        {{route, any, destination}, false},   {{route, any, any}, false},
        {{any, origin, destination}, true},   {{any, origin, any}, false},
        {{any, any, destination}, false},     {{any, any, any}, false},
    };
    for (const Candidate &candidate : mostSpecificFirst) {
        for (const QHash<RuleKey, int> *rules : {&m_rules, &m_containsRules}) {
            if (rules == &m_containsRules && !candidate.bothZones)
                continue;
            if (const auto found = rules->constFind(candidate.key); found != rules->constEnd())
                return m_fareList[static_cast<size_t>(*found)];
        }
    }
    return std::nullopt;
}

QString GtfsFeed::readingOf(const Stop &stop) const
{
    return m_readings.of(stop);
}

QString GtfsFeed::englishNameOf(const Stop &stop) const
{
    return m_englishNames.of(stop);
}

QString GtfsFeed::Translated::of(const Stop &stop) const
{
    for (const QString &id : {stop.id, stop.parentId}) {
        // The stop's own id goes before its station's. An empty translation counts as none and
        // lets the search go on.
        if (const QString translation = byStopId.value(id); !id.isEmpty() && !translation.isEmpty())
            return translation;
    }
    // A stop that took its name from its station in readStops is looked up by that name here.
    return byName.value(stop.name);
}
