/*
 * Turns a timetable into CSV text and back, giving up at the first row that breaks a rule. load
 * tells a missing file from an unreadable one and passes the bytes to parse, which goes through
 * the rows once: the last trip in the list is the one being filled, and it is complete when it has
 * a call for each stop of the route. A failure comes back as a Read of its own, without the trips
 * read so far. parseTime and timeText convert the times in the two directions.
 */
#include "ride/trip_timetable_file.h"

#include "platform/input_file.h"
#include "platform/regular_file_reader.h"
#include "text/csv_format.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace TripTimetableFile {

namespace {

const QStringList Header{u"trip_id"_s,      u"weekdays"_s, u"start_date"_s,
                         u"end_date"_s,     u"added_dates"_s, u"removed_dates"_s,
                         u"stop"_s,         u"arrival_time"_s, u"departure_time"_s};
// Indexes into a row's fields, so the order must stay that of Header.
enum Column { TripId, Weekdays, StartDate, EndDate, AddedDates, RemovedDates, Stop, Arrival, Departure };

// The counterpart of parse, which leaves a time at -1 when its field is empty.
QString timeOrEmpty(qint32 seconds)
{
    return seconds < 0 ? QString() : timeText(seconds);
}

bool isWeekdays(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (text.size() != 7)
        return false;
    for (const QChar c : text) {
        if (c != u'0' && c != u'1')
            return false;
    }
    return true;
}

// Checks the form only, eight digits, not whether the calendar has such a day. isDigit also
// accepts the digits of other scripts, hence the ASCII limit.
bool isDate(QStringView text)
{
    if (text.size() != 8)
        return false;
    for (const QChar c : text) {
        if (!c.isDigit() || c.unicode() > 0x7f)
            return false;
    }
    return true;
}

QString datesProblem(const QStringList &dates)
{
    for (const QString &date : dates) {
        if (!isDate(date))
            return u"\"" + date + u"\" is not a date YYYYMMDD";
    }
    return {};
}

// Skipping empty parts makes an empty field an empty list, not a list of one empty date that
// datesProblem would refuse.
QStringList datesOf(const QString &text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

Read failure(int line, const QString &what)
{
    Read read;
    read.error = u"line " + QString::number(line) + u": " + what;
    return read;
}

} // namespace

QString fileNameOf(const QString &routeFileName)
{
    return routeFileName + u"trips.csv";
}

// The place of the first colon fixes the rest: "7:05:00" has it at 1, so the length must be 7 and
// the second colon at 4. The length is compared before that second colon is read, which keeps the
// index inside the text. "25:10:00" gives 25 * 3600 + 10 * 60 = 90600.
std::optional<qint32> parseTime(QStringView text)
{
    const qsizetype firstColon = text.indexOf(u':');
    if (firstColon < 1 || firstColon > 2 || text.size() != firstColon + 6 || text[firstColon + 3] != u':')
        return std::nullopt;
    // Gives -1 for anything but ASCII digits, which the range checks below turn into a refusal.
    const auto number = [&](qsizetype from, qsizetype size) -> int {
        int value = 0;
        for (qsizetype i = from; i < from + size; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const int hours = number(0, firstColon);
    const int minutes = number(firstColon + 1, 2);
    const int seconds = number(firstColon + 4, 2);
    if (hours < 0 || hours > MaxHours || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return std::nullopt;
    return hours * 3600 + minutes * 60 + seconds;
}

// The hours are not wrapped at 24: 90600 gives 25, then 1510 % 60 = 10, then 0, so "25:10:00".
// Seconds must not be negative; timeOrEmpty keeps the -1 of an untimed call away from here.
QString timeText(qint32 seconds)
{
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, u'0'); };
    return twoDigits(seconds / 3600) + u':' + twoDigits(seconds / 60 % 60) + u':'
        + twoDigits(seconds % 60);
}

QByteArray format(const TripTimetable &timetable)
{
    QString text = Csv::formatRow(Header);
    for (const TripTimetable::Trip &trip : timetable.trips) {
        const QString added = trip.addedDates.join(u' ');
        const QString removed = trip.removedDates.join(u' ');
        // A trip is written through its calls, so one without calls leaves no row.
        for (size_t stop = 0; stop < trip.calls.size(); ++stop) {
            const TripTimetable::Call &call = trip.calls[stop];
            text += Csv::formatRow({trip.id, trip.weekdays, trip.startDate, trip.endDate, added,
                                    removed, QString::number(stop + 1), timeOrEmpty(call.arrival),
                                    timeOrEmpty(call.departure)});
        }
    }
    return text.toUtf8();
}

// The checks build on each other: the number of fields before any field is used, the trip before
// its stop number, and the call's own times before they are compared with earlier stops.
Read parse(QByteArrayView utf8, int stopCount)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Held as a QString so that the decoding is done before hasError is asked.
    const QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        Read read;
        read.error = QStringLiteral("the file is not UTF-8");
        return read;
    }
    const Csv::Parsed parsed = Csv::parse(text, Csv::BlanksAroundQuotes::Ignored, Csv::LeadingBom::Skipped);
    if (!parsed.error.isEmpty()) {
        Read read;
        read.error = parsed.error;
        return read;
    }
    if (parsed.rows.empty() || parsed.rows.front().fields != Header)
        return failure(parsed.rows.empty() ? 1 : parsed.rows.front().line,
                       u"the header is not \"" + Header.join(u',') + u'"');
    Read read;
    std::vector<TripTimetable::Trip> &trips = read.timetable.trips;
    int tripStartLine = 0;
    for (size_t r = 1; r < parsed.rows.size(); ++r) {
        const Csv::Row &row = parsed.rows[r];
        if (row.fields.size() != Header.size())
            return failure(row.line, u"a row has " + QString::number(Header.size()) + u" fields, this one "
                                         + QString::number(row.fields.size()));
        const QStringList &f = row.fields;
        bool isNumber = false;
        const int stop = f[Stop].toInt(&isNumber);
        // With 3 stops, rows 1 to 3 fill the first trip and row 4 must start another. A fourth row
        // with the same trip_id is therefore reported as a trip that comes twice.
        const bool startsTrip = trips.empty() || static_cast<int>(trips.back().calls.size()) == stopCount;
        if (startsTrip) {
            if (f[TripId].isEmpty())
                return failure(row.line, QStringLiteral("the trip_id is empty"));
            for (const TripTimetable::Trip &trip : trips) {
                if (trip.id == f[TripId])
                    return failure(row.line, u"trip \"" + f[TripId] + u"\" comes twice");
            }
            if (!isWeekdays(f[Weekdays]))
                return failure(row.line, u"weekdays \"" + f[Weekdays]
                                             + u"\" is not seven of 0 and 1, Monday first");
            // Either date may be empty by itself.
            for (const int column : {StartDate, EndDate}) {
                if (!f[column].isEmpty() && !isDate(f[column]))
                    return failure(row.line, u"\"" + f[column] + u"\" is not a date YYYYMMDD");
            }
            TripTimetable::Trip trip{f[TripId], f[Weekdays], f[StartDate], f[EndDate],
                                     datesOf(f[AddedDates]), datesOf(f[RemovedDates]), {}};
            for (const QStringList *dates : {&trip.addedDates, &trip.removedDates}) {
                if (const QString problem = datesProblem(*dates); !problem.isEmpty())
                    return failure(row.line, problem);
            }
            trips.push_back(std::move(trip));
            // Kept for messages about the whole trip, which may only be found wrong many rows
            // later.
            tripStartLine = row.line;
        } else {
            const TripTimetable::Trip &trip = trips.back();
            // A new trip_id before the current trip is full means that trip has too few stops.
            if (f[TripId] != trip.id)
                return failure(row.line, u"trip \"" + trip.id + u"\" of line "
                                             + QString::number(tripStartLine) + u" has "
                                             + QString::number(trip.calls.size()) + u" stops; the route has "
                                             + QString::number(stopCount));
            // The dates are compared as lists, so extra blanks between them make no difference.
            if (f[Weekdays] != trip.weekdays || f[StartDate] != trip.startDate
                || f[EndDate] != trip.endDate || datesOf(f[AddedDates]) != trip.addedDates
                || datesOf(f[RemovedDates]) != trip.removedDates)
                return failure(row.line, u"the service days differ from those of trip \"" + trip.id
                                             + u"\" on line " + QString::number(tripStartLine));
        }
        TripTimetable::Trip &trip = trips.back();
        // The calls so far plus one: stop numbers must run 1, 2, 3 with no gap or repeat, which
        // lets a call's index stand for its stop.
        const int expected = static_cast<int>(trip.calls.size()) + 1;
        if (!isNumber || stop != expected)
            return failure(row.line, u"stop \"" + f[Stop] + u"\" of trip \"" + trip.id + u"\" should be "
                                         + QString::number(expected));
        TripTimetable::Call call;
        for (const int column : {Arrival, Departure}) {
            if (f[column].isEmpty())
                continue;
            const std::optional<qint32> time = parseTime(f[column]);
            if (!time)
                return failure(row.line, u"\"" + f[column] + u"\" is not a time H:MM:SS up to "
                                             + QString::number(MaxHours) + u":59:59");
            (column == Arrival ? call.arrival : call.departure) = *time;
        }
        // On a route of one stop the same row is both first and last. Requiring a time at the
        // first stop means firstDeparture has one to give for every trip that parse returns.
        const bool endStop = expected == 1 || expected == stopCount;
        if (endStop && call.arrival < 0 && call.departure < 0)
            return failure(row.line, u"trip \"" + trip.id + u"\" has no time at its "
                                         + (expected == 1 ? u"first" : u"last") + u" stop");
        // Equal times pass, for a bus that does not wait.
        if (call.arrival >= 0 && call.departure >= 0 && call.departure < call.arrival)
            return failure(row.line, QStringLiteral("the departure comes before the arrival"));
        // The time the bus is last known at a stop, to be held against the first known time at a
        // later one.
        const auto timeOf = [](const TripTimetable::Call &c) { return c.departure >= 0 ? c.departure : c.arrival; };
        // Goes back over untimed stops to the nearest timed one and compares with that alone, as
        // it was itself checked against those before it. If stop 2 is left at 08:10 (29400), stop
        // 3 has no time and stop 4 is reached at 08:05 (29100), stop 4 is refused. An untimed call
        // passes.
        for (auto before = trip.calls.rbegin(); before != trip.calls.rend(); ++before) {
            if (timeOf(*before) < 0)
                continue;
            const qint32 here = call.arrival >= 0 ? call.arrival : call.departure;
            if (here >= 0 && here < timeOf(*before))
                return failure(row.line, u"trip \"" + trip.id + u"\" goes back in time at stop "
                                             + QString::number(expected));
            break;
        }
        trip.calls.push_back(call);
    }
    // The loop notices a short trip only when another trip_id follows, so the last trip is checked
    // here.
    if (!trips.empty() && static_cast<int>(trips.back().calls.size()) != stopCount)
        return failure(tripStartLine, u"trip \"" + trips.back().id + u"\" has "
                                          + QString::number(trips.back().calls.size())
                                          + u" stops; the route has " + QString::number(stopCount));
    if (trips.empty())
        return failure(parsed.rows.front().line, QStringLiteral("the file has no trips"));
    return read;
}

Read load(const QString &path, int stopCount)
{
    // Looked at first so that a missing file sets missing and leaves error empty; a file that is
    // there but cannot be read sets error.
    const RegularFileReader::Problem problem = RegularFileReader(path).problem();
    if (problem == RegularFileReader::Problem::Missing
        || problem == RegularFileReader::Problem::FolderMissing) {
        Read read;
        read.missing = true;
        return read;
    }
    QString error;
    const std::optional<QByteArray> bytes = readInputFile(path, MaxBytes, QStringLiteral("16 MiB"), &error);
    if (!bytes) {
        Read read;
        read.error = error;
        return read;
    }
    Read read = parse(*bytes, stopCount);
    // parse knows only the line, so the path is added here.
    if (!read.error.isEmpty())
        read.error = path + u": " + read.error;
    return read;
}

} // namespace TripTimetableFile
