/*
 * Writes a ride event as a line of UTF-8 text, either tab-separated columns or a compact JSON
 * object. Both take the stop's name from the ride, so the event must belong to the ride passed
 * with it, and both end in a line feed.
 */
#include "ride/ride_event_line.h"

#include "ride/trip_timetable_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace RideEventLine {

QString kindName(RideEvent::Kind kind)
{
    switch (kind) {
    case RideEvent::Kind::Departure: return u"departure"_s;
    case RideEvent::Kind::Approach: return u"approach"_s;
    case RideEvent::Kind::StopRequest: return u"stop-request"_s;
    case RideEvent::Kind::Arrival: return u"arrival"_s;
    case RideEvent::Kind::LastStop: return u"last-stop"_s;
    case RideEvent::Kind::End: break;
    }
    return u"end"_s;
}

namespace {

QString timeOf(const RideEvent &event)
{
    // The milliseconds are cut, not rounded: 28800999 gives the text for 28800 s.
    return TripTimetableFile::timeText(static_cast<qint32>(event.time / 1000));
}

// A tab or a line end in a name or a text would break the line into columns that are not there.
QString oneColumn(QString text)
{
    text.replace(u'\t', u' ');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

QByteArray of(const RideEvent &event, const Ride &ride, bool json)
{
    const QString name = ride.stops()[static_cast<size_t>(event.stop)].name;
    if (json) {
        // Positions count from 0 in the event and from 1 in the output, so stop 0 is written as 1.
        // The entries further down count from 1 already and go out unchanged.
        QJsonObject object{{u"time"_s, timeOf(event)},
                           {u"event"_s, kindName(event.kind)},
                           {u"stop"_s, event.stop + 1},
                           {u"name"_s, name},
                           {u"shownStop"_s, event.shownStop + 1},
                           {u"japanese"_s, QJsonArray::fromStringList(event.japanese)},
                           {u"english"_s, event.english}};
        // The lamp's state is set at arrivals only, so other kinds leave the key out rather than
        // report false.
        if (event.kind == RideEvent::Kind::Arrival || event.kind == RideEvent::Kind::LastStop)
            object.insert(u"stopRequested"_s, event.stopRequested);
        QJsonArray entries;
        for (const int entry : event.announcementEntries)
            entries.append(entry);
        if (!entries.isEmpty())
            object.insert(u"announcementEntries"_s, entries);
        return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    }
    // The number of columns varies: each Japanese text has its own, and the English line comes
    // last if there is one.
    QStringList columns{timeOf(event), kindName(event.kind), QString::number(event.stop + 1), name};
    columns += event.japanese;
    if (!event.english.isEmpty())
        columns.append(event.english);
    for (QString &column : columns)
        column = oneColumn(column);
    return (columns.join(u'\t') + u'\n').toUtf8();
}

} // namespace RideEventLine
