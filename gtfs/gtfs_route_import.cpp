/*
 * Turns one stop pattern of a feed into the contents of the simulator's files: fares,
 * announcements, timetable, readings and English names. build() settles the ticket numbers first,
 * because the fare columns are laid out by them, then goes through the stops by their position in
 * the pattern. The list of stop names is shared by the later steps and may be shortened while the
 * fares are written, so the order of the steps matters. What cannot be written at all sets
 * files.error and ends the build, while what can be replaced or left out adds a warning.
 */
#include "gtfs/gtfs_route_import.h"

#include "announce/reading_dictionary.h"
#include "fare/fare_file_format.h"
#include "fare/fare_table.h"
#include "ride/trip_timetable_file.h"
#include "text/cp932_codec.h"
#include "text/csv_format.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

using TicketNumbering = GtfsRouteImport::TicketNumbering;

// The largest value of the qint16 that a fare is stored in.
constexpr double MaxPrice = 32767;

// The fares between the stops of a pattern, origin before destination, each looked up once.
class FareMatrix
{
public:
    // Fills only the cells with to at or after from. With 3 stops that is 6 of 9 cells, and at(1,
    // 2) reads cell 5; asking for a ride backwards gives no fare.
    FareMatrix(const GtfsFeed &feed, const GtfsPattern &pattern)
        : m_size(pattern.stops.size())
        , m_fares(m_size * m_size)
    {
        for (size_t from = 0; from < m_size; ++from) {
            for (size_t to = from; to < m_size; ++to)
                m_fares[from * m_size + to]
                    = feed.fare(pattern.routeId, zoneOf(feed, pattern, from), zoneOf(feed, pattern, to));
        }
    }

    const std::optional<GtfsFeed::Fare> &at(size_t from, size_t to) const
    {
        return m_fares[from * m_size + to];
    }

    // position counts along the pattern; the pattern's entry there is the index into the feed's
    // stops.
    static QString zoneOf(const GtfsFeed &feed, const GtfsPattern &pattern, size_t position)
    {
        return feed.stops()[static_cast<size_t>(pattern.stops[position])].zoneId;
    }

private:
    // Has to stay declared before m_fares, whose initializer uses it.
    size_t m_size;
    std::vector<std::optional<GtfsFeed::Fare>> m_fares;
};

// Two missing fares count as the same price, and fares with different ids are the same when they
// cost the same.
bool samePrice(const std::optional<GtfsFeed::Fare> &a, const std::optional<GtfsFeed::Fare> &b)
{
    return a.has_value() == b.has_value() && (!a || a->price == b->price);
}

// The announcement file holds one entry a line and the strip shows one line: a name written
// into our files never breaks the line.
QString onOneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // CR LF is one line break
        const bool lineBreak = c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'
            || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
        // Each break becomes one space, so the result differs from the input exactly when there
        // was a break; build() relies on that for its warnings.
        line += lineBreak ? QChar(u' ') : c;
    }
    return line;
}

// The longest start of the name whose code page 932 bytes a fare file's record holds.
QString cutToFareFileName(const Cp932Codec &codec, const QString &name)
{
    qsizetype bytes = 0;
    qsizetype kept = 0;
    while (kept < name.size()) {
        // Measured a character at a time, so a two-byte character is never split: with room for 5
        // bytes, a name of three such characters keeps two. The caller has already made sure that
        // the whole name can be encoded.
        const qsizetype size = codec.encode(QStringView(name).mid(kept, 1)).bytes.size();
        if (bytes + size > FareFile::MaxNameSize)
            break;
        bytes += size;
        ++kept;
    }
    return name.left(kept);
}

// Positions are shown counting from 1. The name and id go in with one arg() call, so a %3 inside a
// name is not taken for a placeholder.
QString stopNamed(const GtfsFeed::Stop &stop, const QString &name, size_t position)
{
    return QCoreApplication::translate("GtfsRouteImport", "stop %1 \"%2\" (%3)").arg(position + 1).arg(name, stop.id);
}

// These are the words of the --ticket-by option, so they are not translated.
QString numberingName(TicketNumbering numbering)
{
    switch (numbering) {
    case TicketNumbering::ByStop: return QStringLiteral("stop");
    case TicketNumbering::ByZone: return QStringLiteral("zone");
    case TicketNumbering::ByStage: break;
    }
    return QStringLiteral("stage");
}

// Adds one wherever a stop does not continue the one before: flags 0 1 0 0 1 give 1 1 2 3 3. The
// first stop gets 1 whatever its flag. Numbers rise without gaps, so the last one is also how many
// there are.
std::vector<int> numbersFrom(const std::vector<int> &sameAsBefore)
{
    std::vector<int> numbers;
    int number = 0;
    for (size_t p = 0; p < sameAsBefore.size(); ++p) {
        if (p == 0 || !sameAsBefore[p])
            ++number;
        numbers.push_back(number);
    }
    return numbers;
}

// The trips that have the pattern, by first departure, with the days of their services. A trip
// whose times a ride cannot follow is left out with a warning.
TripTimetable timetableOf(const GtfsFeed &feed, const GtfsPattern &pattern, QStringList &warnings)
{
    TripTimetable timetable;
    const int stopCount = static_cast<int>(pattern.stops.size());
    // The feed's trips are matched again by route, direction and stops, since a pattern keeps the
    // id of just one of them. Trips read without times are passed over silently.
    for (const GtfsFeed::Trip &trip : feed.trips()) {
        if (trip.routeId != pattern.routeId || trip.direction != pattern.direction
            || trip.stops != pattern.stops || trip.times.size() != trip.stops.size())
            continue;
        if (!trip.timeProblem.isEmpty()) {
            warnings.append(QCoreApplication::translate("GtfsRouteImport", "trip %1 is left out of the timetable: %2").arg(trip.id, trip.timeProblem));
            continue;
        }
        const GtfsFeed::Service service = feed.service(trip.serviceId);
        // Filled by position, so this list has to follow the order of the fields in
        // TripTimetable::Trip.
        TripTimetable::Trip timed{trip.id,           service.weekdays,   service.startDate,
                                  service.endDate,   service.addedDates, service.removedDates,
                                  {}};
        for (const auto &[arrival, departure] : trip.times)
            timed.calls.push_back({arrival, departure});
        // Each trip is written as a timetable of its own and parsed back, so the file format's own
        // rules decide whether it is usable and a bad trip costs only itself.
        TripTimetable one;
        one.trips.push_back(timed);
        if (const TripTimetableFile::Read read
            = TripTimetableFile::parse(TripTimetableFile::format(one), stopCount);
            !read.error.isEmpty()) {
            // Drops the parser's prefix up to the first colon and the character after it, as a
            // line number in the one-trip text would mean nothing to the user.
            warnings.append(QCoreApplication::translate("GtfsRouteImport", "trip %1 is left out of the timetable: %2")
                                .arg(trip.id, read.error.mid(read.error.indexOf(u':') + 2)));
            continue;
        }
        timetable.trips.push_back(std::move(timed));
    }
    // Trips that leave at the same time are ordered by id, so the result does not hang on the
    // order of the feed.
    std::stable_sort(timetable.trips.begin(), timetable.trips.end(),
                     [](const TripTimetable::Trip &a, const TripTimetable::Trip &b) {
                         return std::pair(a.firstDeparture(), a.id) < std::pair(b.firstDeparture(), b.id);
                     });
    return timetable;
}

} // namespace

// By stop, the flags stay 0 and each stop gets its own number. The other two numberings compare a
// stop with the one just before it.
std::vector<int> GtfsRouteImport::ticketNumbers(const GtfsFeed &feed, const GtfsPattern &pattern,
                                                TicketNumbering numbering)
{
    const size_t count = pattern.stops.size();
    std::vector<int> sameAsBefore(count, 0);
    if (numbering == TicketNumbering::ByZone) {
        // Only neighbours are compared, so a zone entered again gets a new number: zones A A B A
        // give 1 1 2 3.
        for (size_t p = 1; p < count; ++p)
            sameAsBefore[p] = FareMatrix::zoneOf(feed, pattern, p - 1)
                              == FareMatrix::zoneOf(feed, pattern, p);
    } else if (numbering == TicketNumbering::ByStage) {
        const FareMatrix fares(feed, pattern);
        // A stop shares the number before it when both cost the same to each stop after it. Take
        // stops A to D: A and B both cost 150 to C and 200 to D, and C costs 150 to D. B joins A,
        // C starts a new number, and the last stop, with nothing after it to compare, joins C: 1 1
        // 2 2.
        for (size_t p = 1; p < count; ++p) {
            bool same = true;
            for (size_t later = p + 1; later < count && same; ++later)
                same = samePrice(fares.at(p - 1, later), fares.at(p, later));
            sameAsBefore[p] = same;
        }
    }
    return numbersFrom(sameAsBefore);
}

// Stages can still come out above the limit on a long route, so build() checks the count whichever
// numbering is used.
GtfsRouteImport::TicketNumbering GtfsRouteImport::defaultNumbering(const GtfsPattern &pattern)
{
    return pattern.stops.size() <= static_cast<size_t>(MaxTicketNumbers) ? TicketNumbering::ByStop
                                                                         : TicketNumbering::ByStage;
}

GtfsRouteImport::Files GtfsRouteImport::build(const GtfsFeed &feed, const GtfsPattern &pattern,
                                              std::optional<TicketNumbering> numbering)
{
    Files files;
    const size_t count = pattern.stops.size();
    if (count > static_cast<size_t>(FareTable::Size)) {
        files.error = QCoreApplication::translate("GtfsRouteImport", "the pattern has %1 stops; the simulator holds at most %2").arg(count).arg(FareTable::Size);
        return files;
    }
    files.numbering = numbering.value_or(defaultNumbering(pattern));
    const std::vector<int> tickets = ticketNumbers(feed, pattern, files.numbering);
    // The numbers never fall along the pattern, so the last is the highest.
    files.ticketCount = tickets.empty() ? 0 : tickets.back();
    if (files.ticketCount > MaxTicketNumbers) {
        files.error = QCoreApplication::translate("GtfsRouteImport", "numbering by %1 gives %2 ticket numbers; the panel shows at most %3")
                          .arg(numberingName(files.numbering))
                          .arg(files.ticketCount)
                          .arg(MaxTicketNumbers)
            + (files.numbering == TicketNumbering::ByStage ? QString() : QCoreApplication::translate("GtfsRouteImport", "; try --ticket-by stage"));
        return files;
    }

    // Slot 0 is unused, as ticket numbers start at 1. Walking backwards lets the earliest stop of
    // a number be written last and win: tickets 1 1 2 leave 0 for number 1 and 2 for number 2.
    std::vector<size_t> firstStopOf(static_cast<size_t>(files.ticketCount) + 1, 0);
    for (size_t p = count; p-- > 0;)
        firstStopOf[static_cast<size_t>(tickets[p])] = p;

    std::vector<QString> names;
    // By stop id, so a stop the pattern serves twice is warned about once.
    QSet<QString> brokenNames;
    for (size_t p = 0; p < count; ++p) {
        const GtfsFeed::Stop &stop = feed.stops()[static_cast<size_t>(pattern.stops[p])];
        names.push_back(onOneLine(stop.name));
        if (names.back() != stop.name && !brokenNames.contains(stop.id)) {
            brokenNames.insert(stop.id);
            files.warnings.append(QCoreApplication::translate("GtfsRouteImport", "%1: the line break in its name is written as a space")
                                      .arg(stopNamed(stop, names.back(), p)));
        }
    }

    if (const std::optional<GtfsFeed::Fare> sole = feed.soleFareWithoutRules())
        files.warnings.append(QCoreApplication::translate("GtfsRouteImport", "the feed has no fare_rules.txt: its only fare, %1 (%2 yen), is taken for every trip")
                                  .arg(sole->fareId)
                                  .arg(sole->price));
    const FareMatrix fares(feed, pattern);
    const Cp932Codec codec;
    std::vector<FareFile::Record> records(count);
    QStringList missing;
    for (size_t p = 0; p < count; ++p) {
        const GtfsFeed::Stop &stop = feed.stops()[static_cast<size_t>(pattern.stops[p])];
        Cp932Codec::Encoded name = codec.encode(names[p]);
        if (!name.ok()) {
            files.error = QCoreApplication::translate("GtfsRouteImport", "%1: %2 is not in code page 932").arg(stopNamed(stop, names[p], p), name.failedCharDescription());
            return files;
        }
        if (name.bytes.size() > FareFile::MaxNameSize) {
            // The short name replaces the full one in names, so the announcements, readings and
            // English names below use the name the fare file holds.
            names[p] = cutToFareFileName(codec, names[p]);
            name = codec.encode(names[p]);
            files.warnings.append(QCoreApplication::translate("GtfsRouteImport", "%1: the name is cut to the %2 bytes a fare file holds")
                                      .arg(stopNamed(stop, names[p].left(20) + u"…", p))
                                      .arg(FareFile::MaxNameSize));
        }
        FareFile::Record &record = records[p];
        record.name = name.bytes;
        record.ticketNumber = static_cast<qint16>(tickets[p]);
        // One column per ticket number, holding the fare from the first stop of that number to
        // this stop. With tickets 1 1 2 2, the last stop takes the fares from positions 0 and 2.
        for (int k = 1; k <= files.ticketCount; ++k) {
            const size_t origin = firstStopOf[static_cast<size_t>(k)];
            // This number is first given out further along, so nobody can hold it here yet.
            if (p < origin)
                continue;
            const std::optional<GtfsFeed::Fare> &fare = fares.at(origin, p);
            if (!fare) {
                // A ride from a stop to itself needs no rule. Other gaps are kept as the stop's
                // position, from 0, with the ticket number, from 1.
                if (origin != p) {
                    files.missingFares.emplace_back(static_cast<int>(p), k);
                    missing.append(FareMatrix::zoneOf(feed, pattern, origin) + u" → "
                                   + FareMatrix::zoneOf(feed, pattern, p));
                }
                continue;
            }
            // Written as a negated range so that NaN, which fails both comparisons, is refused
            // too; the floor test refuses a price such as 210.5. After this the cast to qint16 is
            // exact.
            if (!(fare->price >= 0 && fare->price <= MaxPrice) || std::floor(fare->price) != fare->price) {
                files.error = QCoreApplication::translate("GtfsRouteImport", "fare %1 costs %2; a fare column holds whole yen from 0 to 32767")
                                  .arg(fare->fareId)
                                  .arg(fare->price);
                return files;
            }
            record.fares[static_cast<size_t>(k - 1)] = static_cast<qint16>(fare->price);
        }
    }
    // Many stops can share a pair of zones; the warning counts and lists each pair once.
    missing.removeDuplicates();
    if (!missing.isEmpty())
        files.warnings.append(QCoreApplication::translate("GtfsRouteImport", "no fare rule for %1 zone pairs, whose fares are 0: %2")
                                  .arg(missing.size())
                                  .arg(missing.join(u", ")));
    files.fareFile = FareFile::write(records);

    // The pattern must come from this feed, as its trip is used without a check for null.
    const GtfsFeed::Trip *trip = feed.trip(pattern.tripId);
    const QString givenHeadsign = feed.headsignOf(*trip);
    const QString headsign = onOneLine(givenHeadsign);
    // A headsign taken from the last stop's name has been said with that stop.
    if (headsign != givenHeadsign && (names.empty() || headsign != names.back()))
        files.warnings.append(QCoreApplication::translate("GtfsRouteImport", "the headsign \"%1\": the line break in it is written as a space").arg(headsign));
    // The opening line stands in for the first stop, so the loop below starts at the second and a
    // pattern with stops gets one line for each.
    QString lines
        = Csv::formatField(QString(u"このバスは、" + headsign + u"行きです。")) + u",0,0\r\n";
    for (size_t p = 1; p < count; ++p) {
        const QString &name = names[p];
        const QString text = p + 1 == count ? QString(u"次は、終点、" + name + u"です。")
                                            : QString(u"次は、" + name + u"です。");
        lines += Csv::formatField(text)
            + u",1,1\r\n";
    }
    // The stop names were encoded one by one above, so a failure here is put down to the headsign.
    const Cp932Codec::Encoded announcements = codec.encode(lines);
    if (!announcements.ok()) {
        files.error = QCoreApplication::translate("GtfsRouteImport", "the headsign \"%1\": %2 is not in code page 932")
                          .arg(headsign, announcements.failedCharDescription());
        return files;
    }
    files.announcements = announcements.bytes;

    const TripTimetable timetable = timetableOf(feed, pattern, files.warnings);
    files.timetableTrips = static_cast<int>(timetable.trips.size());
    // Without a usable trip the timetable is left as it was made, rather than written with no
    // trips.
    if (!timetable.trips.empty())
        files.timetable = TripTimetableFile::format(timetable);

    // Readings are kept by name, not by stop: of stops sharing a name, the first usable reading
    // wins. A refused one is not recorded here, so a later stop of that name can still supply it.
    QSet<QString> named;
    for (size_t p = 0; p < count; ++p) {
        const GtfsFeed::Stop &stop = feed.stops()[static_cast<size_t>(pattern.stops[p])];
        QString reading = feed.readingOf(stop);
        reading.remove(u' ');
        reading.remove(u'\u3000');
        if (reading.isEmpty() || named.contains(names[p]))
            continue;
        // The pair is tried as a line of the reading dictionary, whose parser decides what counts
        // as a reading. A comma in the name would move the border between the two fields, so such
        // a name is refused beforehand.
        const QString line = names[p] + u',' + reading;
        if (names[p].contains(u',')
            || !ReadingDictionary::parse(line.toUtf8()).problems().isEmpty()) {
            files.warnings.append(QCoreApplication::translate("GtfsRouteImport", "%1: the reading \"%2\" is not kana alone and is left out")
                                      .arg(stopNamed(stop, names[p], p), reading));
            continue;
        }
        named.insert(names[p]);
        files.readings.emplace_back(names[p], reading);
    }

    QSet<QString> namedInEnglish;
    for (size_t p = 0; p < count; ++p) {
        const GtfsFeed::Stop &stop = feed.stops()[static_cast<size_t>(pattern.stops[p])];
        // Trimmed before the test, so a name of blanks alone counts as missing and a later stop of
        // the same name may give one.
        const QString english = onOneLine(feed.englishNameOf(stop)).trimmed();
        if (english.isEmpty() || namedInEnglish.contains(names[p]))
            continue;
        namedInEnglish.insert(names[p]);
        files.englishNames.emplace_back(names[p], english);
    }
    return files;
}
